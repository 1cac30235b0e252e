/*
 * Defines five box icons on a vertical line: action, insertion, parse, gathering and function.
 * Each one sets its id and whether it has an inset, writes its XML item under its own name with no
 * extra children, and titles itself with the base title plus its kind. Each paints its outline
 * with the icon's pen and brush. Insertion also defines here its inset, its text layout between
 * its two inner sides and its outline edges.
 */
#include "elements/z_action.h"

#include "elements/itemxml.h"
#include "elements/shapes.h"
#include "model/z_textbox.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

// The inner sides of the insertion stand 8 inside.
const double innerSide = 8.0;

// Each paint starts from the icon's current pen and brush.
void usePenAndBrush(QPainter* painter, const Z_Object* icon)
{
    painter->setPen(icon->pen);
    painter->setBrush(icon->brush);
}

} // namespace

Z_Action::Z_Action(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idAction);
    // A plain box, the only one of the five with no inset.
    setHasInset(false);
}

Z_Action::~Z_Action() = default;

void Z_Action::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("action"), out, level, asItem);
}

QString Z_Action::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Action");
}

void Z_Action::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    painter->drawRect(boundingRect());
}

Z_Insertion::Z_Insertion(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idInsertion);
    setHasInset(true);
}

Z_Insertion::~Z_Insertion() = default;

void Z_Insertion::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("insertion"), out, level, asItem);
}

QSizeF Z_Insertion::inset() const
{
    // Both inset dimensions equal the 8-unit inner side.
    return QSizeF(innerSide, innerSide);
}

void Z_Insertion::geometry()
{
    // Both splits are zeroed first, so splitY2 stays 0 unless the second block is shown.
    splitY1 = 0;
    splitY2 = 0;
    const QRectF r = boundingRect();
    const double left = r.x() + innerSide;
    const double width = r.width() - 2 * innerSide;

    text_icon()->setPos(left, 0);
    text_icon()->setWidth(width);
    double total = text_icon()->boundingRect().height();
    // Each split sits 1 below the blocks above it: a first block 40 high gives splitY1 41, and a
    // shown second block 30 high then gives total 71 and splitY2 72.
    splitY1 = total + 1;
    if (isBlockShown(BlockIcon2)) {
        text_icon2()->setWidth(width);
        text_icon2()->setPos(left, splitY1);
        total = splitY1 + text_icon2()->boundingRect().height();
        splitY2 = total + 1;
    }
    if (isBlockShown(BlockIcon3)) {
        text_icon3()->setWidth(width);
        text_icon3()->setPos(left, splitY2);
        total = splitY2 + text_icon3()->boundingRect().height();
    }
    // The icon becomes as tall as its text but never lower than minHeight; its width and position
    // are kept.
    setBound(QRectF(r.x(), r.y(), r.width(), std::max(total, minHeight())));
}

double Z_Insertion::outlineLeftX() const
{
    // The outline edges are the bounding box edges, not the inner sides.
    return boundingRect().x();
}

double Z_Insertion::outlineRightX() const
{
    const QRectF r = boundingRect();
    return r.x() + r.width();
}

QString Z_Insertion::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Insertion");
}

void Z_Insertion::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const QRectF r = boundingRect();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    painter->drawPolygon(QPolygonF(
        {QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)}));
    // The inner sides stand innerSide in from each edge, where geometry starts and ends the text.
    painter->drawLine(QPointF(x + innerSide, y), QPointF(x + innerSide, y + h));
    painter->drawLine(QPointF(x + w - innerSide, y), QPointF(x + w - innerSide, y + h));
}

Z_Parse::Z_Parse(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idParse);
    setHasInset(true);
}

Z_Parse::~Z_Parse() = default;

void Z_Parse::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("parse"), out, level, asItem);
}

QString Z_Parse::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Parse");
}

void Z_Parse::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    // The plain right-leaning parallelogram; the function icon draws the same outline and adds
    // strokes.
    painter->drawPolygon(Shapes::leaningRight(boundingRect(), inset().width()));
}

Z_Gathering::Z_Gathering(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idGathering);
    setHasInset(true);
}

Z_Gathering::~Z_Gathering() = default;

void Z_Gathering::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("gathering"), out, level, asItem);
}

QString Z_Gathering::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Gathering");
}

void Z_Gathering::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const QRectF r = boundingRect();
    const double iw = inset().width();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    // Leans the other way from leaningRight: the top runs from the left edge to iw short of the
    // right, and the bottom from iw in to the right edge. For w 100 and iw 10, the top spans x 0
    // to 90 and the bottom 10 to 100.
    painter->drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w - iw, y), QPointF(x + w, y + h),
                                    QPointF(x + iw, y + h), QPointF(x, y)}));
}

Z_Function::Z_Function(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idFunction);
    setHasInset(true);
}

Z_Function::~Z_Function() = default;

void Z_Function::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("function"), out, level, asItem);
}

QString Z_Function::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Function");
}

void Z_Function::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const QRectF r = boundingRect();
    const double iw = inset().width();
    painter->drawPolygon(Shapes::leaningRight(r, iw));
    // The strokes are drawn after the outline with the same pen, so they lie on top of the fill.
    Shapes::drawFunctionStrokes(painter, r, iw);
}
