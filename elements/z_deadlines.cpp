/*
 * Implements the deadline icons: the strict deadline's upper and lower nodes, built on the join
 * and collector nodes, and the simple deadline's start and end boxes with an arched end. A strict
 * node's id decides which side its side line is on, and that side picks its tag name, its
 * attachment sets and how its dashed link is placed. The free helpers at the top let comment icons
 * find out whether they stand on a strict deadline's line. The two simple boxes share a fixed
 * inset of 6 and one geometry routine that differs only in where the text's top sits, and both
 * paint white whatever brush colour they were given.
 */
#include "elements/z_deadlines.h"

#include "elements/itemxml.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsLineItem>
#include <QMimeData>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {

void dashLinkLine(Z_Object* node)
{
    QPen dashed(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A 1-wide black pen dashed 8 on, 4 off, set once in each strict node's constructor.
    dashed.setDashPattern({8, 4, 8, 4});
    node->lineItem()->setPen(dashed);
}

// Both simple deadline icons keep a fixed margin around their text.
const QSizeF intervalInset(6, 6);

bool sideLineOnLeft(const Z_Object* node)
{
    // Only the two left ids count; a node of either class that carries a right-side id gets the
    // right-side behaviour.
    return node->id() == Defs::idLeftUpper || node->id() == Defs::idLeftDowner;
}

// The link of a left deadline node runs from its side line in to the node's
// axis: the upper node's where the side line begins, the lower node's at its
// own mid-height.
void linkFromLeftSideLine(Z_ObjectVertical* node, bool upper)
{
    QGraphicsLineItem* link = node->lineItem();
    Z_VLine* side = node->leftline.data();
    // Without a side line the link is hidden rather than left where it was last placed.
    if (!side) {
        link->setVisible(false);
        return;
    }
    // The side line's origin in node coordinates, from which the link runs back to x = 0: a side
    // line at x = -50 gives a line from 0 to 50 placed at x = -50.
    const QPointF p = node->mapFromItem(side, QPointF(0, 0));
    link->setLine(0, 0, -p.x(), 0);
    link->setPos(p.x(), upper ? p.y() : node->boundingRect().height() / 2);
    link->setVisible(true);
}

// The text block of a simple deadline icon, 6 clear of both sides and top
// below the top; the icon as high as the text and the arched end's rest.
void intervalGeometry(Z_Object* icon, double arcHeight, double textInArc, double top)
{
    const QRectF r = icon->boundingRect();
    // The text is 12 narrower than the icon: 70 wide gives 58.
    icon->text_icon()->setWidth(r.width() - 2 * intervalInset.width());
    const double t = icon->text_icon()->boundingRect().height();
    // The height holds the text, 1 more, and the part of the arch the text does not reach: text 20
    // high with the defaults 28 and 24 gives max(25, minHeight()).
    const double h = std::max(t + 1 + (arcHeight - textInArc), icon->minHeight());
    icon->setBound(QRectF(r.x(), r.y(), r.width(), h));
    // Only top differs between the two boxes: the start passes 28 - 24 = 4, the end passes 0.
    icon->text_icon()->setPos(r.x() + intervalInset.width(), top);
}

// Simple deadline icons are always white, whatever colour they were given.
void useWhiteBrush(QPainter* painter, Z_Object* icon)
{
    // The colour is written into the icon's own brush, not only into the painter.
    icon->brush.setColor(Qt::white);
    painter->setBrush(icon->brush);
}

} // namespace

bool onStrictDeadlineLine(const Z_ObjectVertical* icon)
{
    // A null icon, a missing line or no node above it all give false; only an upper strict node,
    // left or right, at the head of the line counts.
    const Z_VLine* line = icon ? icon->vLine() : nullptr;
    const Z_ObjectVertical* head = line ? line->aboveObjV() : nullptr;
    return head && (head->id() == Defs::idLeftUpper || head->id() == Defs::idRightUpper);
}

void showDownDotForPastedComment(Z_ObjectVertical* icon)
{
    // The default clipboard mode, the same clipboard Z_Comment::showDotsForBlock reads.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data && data->hasFormat(QStringLiteral("text/gx-vcomment")))
        icon->dotDown()->setDotVisible(true);
}

Z_LeftUpper::Z_LeftUpper(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idLeftUpper);
    dashLinkLine(this);
}

Z_LeftUpper::~Z_LeftUpper() = default;

void Z_LeftUpper::writeXml(QString& out, int level, bool asItem)
{
    // The tag follows the current id, so a node of this class that carries the right-side id is
    // saved as right_upper.
    const QString name = id() == Defs::idLeftUpper ? QStringLiteral("left_upper") : QStringLiteral("right_upper");
    writeElementItem<Z_ObjectVertical>(this, name, out, level, asItem);
}

QString Z_LeftUpper::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Start STRICT deadline");
}

void Z_LeftUpper::generateLins()
{
    // Passes the side of the side line, so the join's rules keep attachments off that side.
    joinLins(sideLineOnLeft(this));
}

void Z_LeftUpper::placeLinkLine()
{
    // A left node draws its link from the side line; a right node keeps the join's own placement.
    if (sideLineOnLeft(this))
        linkFromLeftSideLine(this, true);
    else
        Z_Join::placeLinkLine();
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

void Z_LeftDowner::generateLins()
{
    joinLins(sideLineOnLeft(this));
}

void Z_LeftDowner::placeLinkLine()
{
    // The lower node's link meets the node at its own mid-height rather than at the side line's
    // start.
    if (sideLineOnLeft(this))
        linkFromLeftSideLine(this, false);
    else
        Z_LCollector::placeLinkLine();
}

Z_IntervalUp::Z_IntervalUp(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idIntervalUp);
    setHasInset(false);
    minWidth = 70;
    // A 70-wide bound centred on x = 0 and 37.5 high, until geometry recomputes the height from
    // the text.
    setBound(QRectF(-35, 0, 70, 37.5));
}

Z_IntervalUp::~Z_IntervalUp() = default;

QSizeF Z_IntervalUp::inset() const
{
    return intervalInset;
}

void Z_IntervalUp::geometry()
{
    // The text top is arcHeight - textInArc, 4 with the defaults, so the text starts inside the
    // arched top.
    intervalGeometry(this, arcHeight, textInArc, arcHeight - textInArc);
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
    Q_UNUSED(option)
    Q_UNUSED(widget)
    useWhiteBrush(painter, this);
    const QRectF r = boundingRect();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    const double a = arcHeight;
    painter->setPen(Qt::NoPen);
    // Only the rectangle under the arch is filled, with no outline; drawArc fills nothing, so the
    // arched cap stays unfilled.
    painter->drawRect(QRectF(x, y + a, w, h - a));
    painter->setPen(pen);
    // The upper half of an ellipse 2a high spanning the full width; Qt counts the angles in
    // sixteenths of a degree.
    painter->drawArc(QRectF(x, y, w, 2 * a), 0, 180 * 16);
    painter->drawLine(QPointF(x, y + a), QPointF(x, y + h));
    painter->drawLine(QPointF(x, y + h), QPointF(x + w, y + h));
    painter->drawLine(QPointF(x + w, y + h), QPointF(x + w, y + a));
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

void Z_IntervalDown::geometry()
{
    // The text starts at the top edge, since the arch of this box is at the bottom.
    intervalGeometry(this, arcHeight, textInArc, 0);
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
    Q_UNUSED(option)
    Q_UNUSED(widget)
    useWhiteBrush(painter, this);
    const QRectF r = boundingRect();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    const double a = arcHeight;
    painter->setPen(Qt::NoPen);
    // Fills only the rectangle above the arch, with no outline.
    painter->drawRect(QRectF(x, y, w, h - a));
    painter->setPen(pen);
    // The negative span draws the lower half of the ellipse filling the bottom 2a of the box.
    painter->drawArc(QRectF(x, y + h - 2 * a, w, 2 * a), 0, -180 * 16);
    painter->drawLine(QPointF(x, y + h - a), QPointF(x, y));
    painter->drawLine(QPointF(x, y), QPointF(x + w, y));
    painter->drawLine(QPointF(x + w, y), QPointF(x + w, y + h - a));
}
