#include "elements/z_parallel.h"

#include "elements/itemxml.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPen>
#include <QPolygonF>

namespace {

QGraphicsLineItem* makeBar(QGraphicsItem* node)
{
    auto* bar = new QGraphicsLineItem(node);
    bar->setPen(QPen(Qt::black, 1));
    return bar;
}

// A downward arrowhead whose tip is at the node's centre.
QGraphicsPolygonItem* makeDownArrow(Z_Object* node)
{
    auto* arrow = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(-5, -16), QPointF(5, -16), QPointF(0, 0)}), node);
    arrow->setPos(0, node->boundingRect().height() / 2);
    arrow->setPen(QPen(Qt::black, 1));
    arrow->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    return arrow;
}

} // namespace

Z_ParaEmitter::Z_ParaEmitter(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idParaEmitter);
    m_lowerBar = makeBar(this);
}

Z_ParaEmitter::~Z_ParaEmitter()
{
    delete m_lowerBar;
    m_lowerBar = nullptr;
}

void Z_ParaEmitter::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_emitter"), out, level, asItem);
}

QString Z_ParaEmitter::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaEmitter");
}

Z_ParaCollector::Z_ParaCollector(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idParaCollector);
    m_arrowHead = makeDownArrow(this);
    m_lowerBar = makeBar(this);
}

Z_ParaCollector::~Z_ParaCollector()
{
    delete m_lowerBar;
    m_lowerBar = nullptr;
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_ParaCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_collector"), out, level, asItem);
}

QString Z_ParaCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaCollector");
}

Z_ParaVPrimary::Z_ParaVPrimary(QGraphicsItem* parent)
    : Z_VPrimary(parent)
{
    setID(Defs::idParaVPrimary);
    lineItem()->setVisible(false);
}

Z_ParaVPrimary::~Z_ParaVPrimary() = default;

void Z_ParaVPrimary::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_vprimary"), out, level, asItem);
}

QString Z_ParaVPrimary::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaVPrimary");
}

Z_ParaVTerminator::Z_ParaVTerminator(QGraphicsItem* parent)
    : Z_VTerminator(parent)
{
    setID(Defs::idParaVTerminator);
    m_arrowHead = makeDownArrow(this);
    lineItem()->setVisible(false);
}

Z_ParaVTerminator::~Z_ParaVTerminator()
{
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_ParaVTerminator::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_vterminator"), out, level, asItem);
}

QString Z_ParaVTerminator::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaVTerminator");
}
