#pragma once

#include "elements/z_joins.h"

class QGraphicsLineItem;
class QGraphicsPolygonItem;

// The fork of parallel processes; its process lines hang from it.
class Z_ParaEmitter : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_ParaEmitter(QGraphicsItem* parent = nullptr);
    ~Z_ParaEmitter() override;

    QGraphicsLineItem* lowerBar() const { return m_lowerBar; }

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;

private:
    QGraphicsLineItem* m_lowerBar = nullptr;
};

// The join of a group of parallel process lines.
class Z_ParaCollector : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_ParaCollector(QGraphicsItem* parent = nullptr);
    ~Z_ParaCollector() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }
    QGraphicsLineItem* lowerBar() const { return m_lowerBar; }

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
    QGraphicsLineItem* m_lowerBar = nullptr;
};

// The head node of a parallel process line.
class Z_ParaVPrimary : public Z_VPrimary
{
    Q_OBJECT
public:
    explicit Z_ParaVPrimary(QGraphicsItem* parent = nullptr);
    ~Z_ParaVPrimary() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
};

// The end node of a parallel process line.
class Z_ParaVTerminator : public Z_VTerminator
{
    Q_OBJECT
public:
    explicit Z_ParaVTerminator(QGraphicsItem* parent = nullptr);
    ~Z_ParaVTerminator() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
};
