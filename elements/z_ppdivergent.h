#pragma once

#include "model/z_objectvertical.h"

// The divergence of parallel processes: a box pointing down under two
// cross lines, its text at the top.
class Z_PPDivergent : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_PPDivergent(QGraphicsItem* parent = nullptr);
    ~Z_PPDivergent() override;

    void writeXml(QString& out, int level, bool asItem) override;
    // The text band grows with the text, never below the minimum height.
    void geometry() override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The convergence of parallel processes: the divergence upside down, its
// text at the bottom.
class Z_PPConvergent : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_PPConvergent(QGraphicsItem* parent = nullptr);
    ~Z_PPConvergent() override;

    void writeXml(QString& out, int level, bool asItem) override;
    // The text band grows with the text, never below the minimum height.
    void geometry() override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
