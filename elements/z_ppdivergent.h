#pragma once

#include "model/z_objectvertical.h"

// The divergence of parallel processes.
class Z_PPDivergent : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_PPDivergent(QGraphicsItem* parent = nullptr);
    ~Z_PPDivergent() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The convergence of parallel processes.
class Z_PPConvergent : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_PPConvergent(QGraphicsItem* parent = nullptr);
    ~Z_PPConvergent() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
