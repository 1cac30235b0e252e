#include "elements/z_deadlines.h"

#include "elements/itemxml.h"

#include <QGraphicsLineItem>
#include <QPen>

namespace {

void dashLinkLine(Z_Object* node)
{
    QPen dashed(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    dashed.setDashPattern({8, 4, 8, 4});
    node->lineItem()->setPen(dashed);
}

// Both simple deadline icons keep a fixed margin around their text.
const QSizeF intervalInset(6, 6);

} // namespace

Z_LeftUpper::Z_LeftUpper(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idLeftUpper);
    dashLinkLine(this);
}

Z_LeftUpper::~Z_LeftUpper() = default;

void Z_LeftUpper::writeXml(QString& out, int level, bool asItem)
{
    const QString name = id() == Defs::idLeftUpper ? QStringLiteral("left_upper") : QStringLiteral("right_upper");
    writeElementItem<Z_ObjectVertical>(this, name, out, level, asItem);
}

QString Z_LeftUpper::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Start STRICT deadline");
}

Z_LeftDowner::Z_LeftDowner(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idLeftDowner);
    dashLinkLine(this);
}

Z_LeftDowner::~Z_LeftDowner() = default;

void Z_LeftDowner::writeXml(QString& out, int level, bool asItem)
{
    const QString name = id() == Defs::idLeftDowner ? QStringLiteral("left_downer") : QStringLiteral("right_downer");
    writeElementItem<Z_ObjectVertical>(this, name, out, level, asItem);
}

QString Z_LeftDowner::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("End STRICT deadline");
}

Z_IntervalUp::Z_IntervalUp(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idIntervalUp);
    setHasInset(false);
    minWidth = 70;
    setBound(QRectF(-35, 0, 70, 37.5));
}

Z_IntervalUp::~Z_IntervalUp() = default;

QSizeF Z_IntervalUp::inset() const
{
    return intervalInset;
}

void Z_IntervalUp::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("interval_up"), out, level, asItem);
}

QString Z_IntervalUp::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Start SIMPLE deadline");
}

void Z_IntervalUp::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_IntervalDown::Z_IntervalDown(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idIntervalDown);
    setHasInset(false);
    minWidth = 70;
    setBound(QRectF(-35, 0, 70, 37.5));
}

Z_IntervalDown::~Z_IntervalDown() = default;

QSizeF Z_IntervalDown::inset() const
{
    return intervalInset;
}

void Z_IntervalDown::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("interval_down"), out, level, asItem);
}

QString Z_IntervalDown::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("End SIMPLE deadline");
}

void Z_IntervalDown::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
