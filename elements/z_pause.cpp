/*
 * Draws the trapezoid-shaped icons: a pause and its timer subclass on a line, a synchroniser on
 * the left of an icon and a wait on the right. All of them draw through drawTrapezoid, whose slant
 * is the icon's inset width. The timer adds two inner lines parallel to the slanted sides. The
 * left and right icons share one setup of ID, inset and a 60 by 25 bound. A pause on a strict
 * deadline's side line narrows its downward links to a comment.
 */
#include "elements/z_pause.h"

#include "elements/itemxml.h"
#include "elements/z_deadlines.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// The shared shape: a trapezoid whose bottom edge is the inset width in
// from both sides.
void drawTrapezoid(QPainter* painter, Z_Object* icon)
{
    painter->setPen(icon->pen);
    painter->setBrush(icon->brush);
    const QRectF r = icon->boundingRect();
    const double d = icon->inset().width();
    // Example: r (0,0,60,25) with inset width 10 gives a top edge from 0 to 60 and a bottom edge
    // from 10 to 50.
    const QPolygonF shape({QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y()),
                           QPointF(r.x() + r.width() - d, r.y() + r.height()),
                           QPointF(r.x() + d, r.y() + r.height())});
    painter->drawConvexPolygon(shape);
}

// The timer's text keeps clear of its inner lines.
const double timerMargin = 6.0;
// The inner lines run this far inside the slanted sides.
const double timerLineInset = 8.0;

void setUpSideTrapezoid(Z_Object* icon, Defs::DRIdents id)
{
    icon->setID(id);
    icon->setHasInset(true);
    icon->minWidth = 60;
    // The bound starts at the origin rather than being centred on x 0.
    icon->setBound(QRectF(0, 0, 60, 25));
}

} // namespace

Z_Pause::Z_Pause(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idPause);
    setHasInset(true);
}

Z_Pause::~Z_Pause() = default;

void Z_Pause::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("pause"), out, level, asItem);
}

void Z_Pause::generateLins()
{
    // The base links come first; on a strict deadline line the downward ones are then replaced by
    // the comment alone.
    Z_ObjectVertical::generateLins();
    if (onStrictDeadlineLine(this))
        setLinsDown({Defs::ibComment});
}

void Z_Pause::showDotsForBlock()
{
    Z_ObjectVertical::showDotsForBlock();
    if (onStrictDeadlineLine(this))
        showDownDotForPastedComment(this);
}

QString Z_Pause::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Pause");
}

void Z_Pause::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    drawTrapezoid(painter, this);
}

Z_Timer::Z_Timer(QGraphicsItem* parent)
    : Z_Pause(parent)
{
    setID(Defs::idTimer);
    setHasInset(true);
}

Z_Timer::~Z_Timer() = default;

void Z_Timer::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("start_timer"), out, level, asItem);
}

void Z_Timer::geometry()
{
    // One main text, kept 6 clear of the inner lines.
    settleMainTexts(1, timerMargin);
}

QString Z_Timer::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Start timer");
}

void Z_Timer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    drawTrapezoid(painter, this);
    const QRectF r = boundingRect();
    const double d = inset().width();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    // Each inner line is its slanted side shifted 8 inward, so it stays parallel to it.
    painter->drawLine(QPointF(x + timerLineInset, y), QPointF(x + d + timerLineInset, y + h));
    painter->drawLine(QPointF(x + w - timerLineInset, y), QPointF(x + w - d - timerLineInset, y + h));
}

Z_Synchro::Z_Synchro(QGraphicsItem* parent)
    : Z_ObjectLeft(parent)
{
    setUpSideTrapezoid(this, Defs::idSynchro);
}

Z_Synchro::~Z_Synchro() = default;

void Z_Synchro::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectLeft>(this, QStringLiteral("synchro"), out, level, asItem);
}

void Z_Synchro::geometry()
{
    settleMainTexts(1, 0);
}

void Z_Synchro::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    drawTrapezoid(painter, this);
}

Z_Wait::Z_Wait(QGraphicsItem* parent)
    : Z_ObjectRight(parent)
{
    setUpSideTrapezoid(this, Defs::idWait);
}

Z_Wait::~Z_Wait() = default;

void Z_Wait::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectRight>(this, QStringLiteral("wait"), out, level, asItem);
}

void Z_Wait::showDotsForButton()
{
    hideDots();
}

void Z_Wait::generateLins()
{
    // Clearing all three sides leaves nothing to attach, matching the dot handlers that hide every
    // dot.
    setLinsDown({});
    setLinsLeft({});
    setLinsRight({});
}

void Z_Wait::showDotsForLeft()
{
    hideDots();
}

void Z_Wait::geometry()
{
    settleMainTexts(1, 0);
}

void Z_Wait::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    drawTrapezoid(painter, this);
}
