/*
 * Draws the divergence and convergence icons of parallel processes as the same pointed box with
 * two cross lines near the point. Divergence paints the point down and passes false to
 * PointedBox::layout. Convergence paints the point up and passes true.
 */
#include "elements/z_ppdivergent.h"

#include "elements/itemxml.h"
#include "elements/pointedbox.h"

#include <QPainter>

namespace {

// The pointed end is 17 high; the two cross lines are 8 apart, the nearer
// one where the point begins.
const double crossPoint = 17.0;
// 25 is the 17 of the point plus the 8 between the lines.
const double crossBand = 25.0;

// The shape with its two cross lines, measured from the pointed end.
void paintCrossed(QPainter* painter, const Z_Object* icon, bool pointDown)
{
    const QRectF r = icon->boundingRect();
    const double x = r.x();
    const double w = r.width();
    painter->setPen(icon->pen);
    painter->setBrush(icon->brush);
    painter->drawPolygon(PointedBox::shape(r, pointDown, crossPoint));
    for (double d : {crossPoint, crossBand}) {
        // Example: a box 50 high with the point down gets lines at 33 and 25 from the top. With
        // the point up they fall at 17 and 25.
        const double y = pointDown ? r.y() + r.height() - d : r.y() + d;
        painter->drawLine(QPointF(x + w, y), QPointF(x, y));
    }
}

} // namespace

Z_PPDivergent::Z_PPDivergent(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idPPDivergent);
    setHasInset(false);
    // Centred on x 0, minWidth wide and 50 high, until geometry lays it out.
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_PPDivergent::~Z_PPDivergent() = default;

void Z_PPDivergent::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("ppdivergent"), out, level, asItem);
}

void Z_PPDivergent::geometry()
{
    PointedBox::layout(this, false);
}

QString Z_PPDivergent::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Divergence");
}

void Z_PPDivergent::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintCrossed(painter, this, true);
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_PPConvergent::Z_PPConvergent(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idPPConvergent);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_PPConvergent::~Z_PPConvergent() = default;

void Z_PPConvergent::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("ppconvergent"), out, level, asItem);
}

void Z_PPConvergent::geometry()
{
    PointedBox::layout(this, true);
}

QString Z_PPConvergent::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Convergence");
}

void Z_PPConvergent::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintCrossed(painter, this, false);
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
