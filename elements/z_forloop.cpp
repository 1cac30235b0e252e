#include "elements/z_forloop.h"

#include "elements/itemxml.h"
#include "elements/z_joins.h"
#include "model/z_vline.h"

#include <QBrush>
#include <QGraphicsPolygonItem>
#include <QPen>
#include <QPolygonF>

namespace {

// The strict form while its loop line exists and is shown.
bool hasVisibleLoopLine(const Z_ObjectVertical* start)
{
    return start && start->leftline && start->leftline->isVisible();
}

} // namespace

Z_Forstart::Z_Forstart(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idForstart);
    setHasInset(true);
}

Z_Forstart::~Z_Forstart()
{
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_Forstart::createArrow()
{
    if (m_arrowHead)
        return;
    m_arrowHead = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(-14, -5), QPointF(-14, 5), QPointF(0, 0)}), this);
    m_arrowHead->setPen(QPen(Qt::black, 1));
    m_arrowHead->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

void Z_Forstart::createLoop()
{
}

void Z_Forstart::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("for"), out, level, asItem);
}

QString Z_Forstart::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ")
        + (hasVisibleLoopLine(this) ? tr("Start STRICT FOR loop") : tr("Start SIMPLE FOR loop"));
}

void Z_Forstart::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Forend::Z_Forend(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idForend);
    setHasInset(true);
}

Z_Forend::~Z_Forend() = default;

void Z_Forend::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("for_end"), out, level, asItem);
}

QString Z_Forend::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ")
        + (hasVisibleLoopLine(partner.data()) ? tr("End STRICT FOR loop") : tr("End SIMPLE FOR loop"));
}

void Z_Forend::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
