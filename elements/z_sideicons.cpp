/*
 * Defines the four side attachments: left comment and impact, right comment and parameters. Every
 * constructor goes through setUpSide for the ID and the starting 60 by 25 bound, and the two
 * comments also get a dashed link line. Comments paint a three-stroke bracket through drawBracket,
 * the impact a rectangle and the parameters a rounded rectangle. The comment overrides of
 * generateLins allow nothing further out, Z_Param derives its rules from generateOutwardLins, and
 * Z_Impact keeps the inherited rules.
 */
#include "elements/z_sideicons.h"

#include "elements/itemxml.h"

#include <QGraphicsLineItem>
#include <QPainter>
#include <QVector>

namespace {

// Starting width and also the minimum width of every side attachment.
const double sideWidth = 60.0;
// Length of the short horizontal arms of a comment bracket.
const double bracketArm = 12.0;

// Every side attachment starts 60 wide and 25 high at its own origin,
// without an inset.
void setUpSide(Z_Object* icon, Defs::DRIdents id)
{
    icon->setID(id);
    icon->setHasInset(false);
    icon->minWidth = sideWidth;
    icon->setBound(QRectF(0, 0, sideWidth, 25));
}

void dashLinkLine(Z_Object* icon)
{
    QPen pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Four units drawn, four left blank, repeated along the link line.
    pen.setDashPattern(QVector<qreal>{4, 4, 4, 4});
    icon->lineItem()->setPen(pen);
}

// The brackets are drawn on whole pixels, each value truncated toward zero.
QPointF whole(double x, double y)
{
    // Truncation toward zero: 12.7 becomes 12 and -3.6 becomes -3.
    return QPointF(int(x), int(y));
}

void drawBracket(QPainter* painter, const Z_Object* icon, bool openToLeft)
{
    painter->setPen(icon->pen);
    painter->setBrush(icon->brush);
    const QRectF r = icon->boundingRect();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    // Open to the left means the spine is on the right edge; for r = (0,0,60,25) the strokes are
    // (48,0)-(60,0), (60,0)-(60,25) and (60,25)-(48,25).
    if (openToLeft) {
        painter->drawLine(whole(x + w - bracketArm, y), whole(x + w, y));
        painter->drawLine(whole(x + w, y), whole(x + w, y + h));
        painter->drawLine(whole(x + w, y + h), whole(x + w - bracketArm, y + h));
    } else {
        // The mirror case keeps the spine on the left edge with arms reaching 12 to the right.
        painter->drawLine(whole(x + bracketArm, y), whole(x, y));
        painter->drawLine(whole(x, y), whole(x, y + h));
        painter->drawLine(whole(x, y + h), whole(x + bracketArm, y + h));
    }
}

} // namespace

Z_CommentLeft::Z_CommentLeft(QGraphicsItem* parent)
    : Z_ObjectLeft(parent)
{
    setUpSide(this, Defs::idCommentLeft);
    dashLinkLine(this);
}

Z_CommentLeft::~Z_CommentLeft() = default;

void Z_CommentLeft::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectLeft>(this, QStringLiteral("comment_left"), out, level, asItem);
}

void Z_CommentLeft::generateLins()
{
    // An empty set: nothing may attach on the outer side of a left comment.
    setLinsLeft(QSet<int>());
}

void Z_CommentLeft::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                          QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    drawBracket(painter, this, true);
}

Z_Impact::Z_Impact(QGraphicsItem* parent)
    : Z_ObjectLeft(parent)
{
    setUpSide(this, Defs::idImpact);
}

Z_Impact::~Z_Impact() = default;

void Z_Impact::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectLeft>(this, QStringLiteral("impact"), out, level, asItem);
}

void Z_Impact::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    // A plain rectangle over the whole bound, in the item's own pen and brush.
    painter->drawRect(boundingRect());
}

Z_CommentRight::Z_CommentRight(QGraphicsItem* parent)
    : Z_ObjectRight(parent)
{
    setUpSide(this, Defs::idCommentRight);
    dashLinkLine(this);
}

Z_CommentRight::~Z_CommentRight() = default;

void Z_CommentRight::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectRight>(this, QStringLiteral("comment_right"), out, level, asItem);
}

void Z_CommentRight::generateLins()
{
    // An empty set: nothing may attach on the outer side of a right comment.
    setLinsRight(QSet<int>());
}

void Z_CommentRight::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                           QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    drawBracket(painter, this, false);
}

Z_Param::Z_Param(QGraphicsItem* parent)
    : Z_ObjectRight(parent)
{
    setUpSide(this, Defs::idParam);
}

Z_Param::~Z_Param() = default;

void Z_Param::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectRight>(this, QStringLiteral("param"), out, level, asItem);
}

void Z_Param::generateLins()
{
    // Unlike the comments, parameters take their outward rules from the shared helper, passing
    // this method's name.
    generateOutwardLins(QStringLiteral("Z_Param::generateLins"));
}

void Z_Param::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    // Corners have a fixed radius of 9 units regardless of the rectangle's size.
    painter->drawRoundedRect(boundingRect(), 9, 9, Qt::AbsoluteSize);
}
