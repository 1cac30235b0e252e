#include "elements/z_simpleloop.h"

#include "elements/itemxml.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPen>
#include <QPolygonF>

Z_UpCollector::Z_UpCollector(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idUpCollector);
    m_arrowHead = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(14, -5), QPointF(14, 5), QPointF(0, 0)}), this);
    m_arrowHead->setPos(0, boundingRect().height() / 2);
    m_arrowHead->setPen(QPen(Qt::black, 1));
    m_arrowHead->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

Z_UpCollector::~Z_UpCollector()
{
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_UpCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("arrow_emitter"), out, level, asItem);
}

QString Z_UpCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("SIMPLE loop");
}

Z_DownCollector::Z_DownCollector(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idDownCollector);
    connector()->setVisible(false);
}

Z_DownCollector::~Z_DownCollector() = default;

void Z_DownCollector::refreshSupport(bool interactive)
{
    Q_UNUSED(interactive)
}

void Z_DownCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("down_collector"), out, level, asItem);
}

QString Z_DownCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Go to beginning of cycle");
}
