/*
 * Lays out and draws comment-like icons: a framed comment panel, a red comment label, and a red
 * label shaped as a pentagon pointing left. Z_Comment holds the margin, inner pen and frame brush
 * that both subclasses reuse. Each geometry pass sizes the text box from the current bound and
 * then sets the height from the text, and paint draws from whatever bound geometry left. A comment
 * on a strict deadline's line allows only comments below it, both in the generated down set and in
 * the down dot shown for a pasted comment.
 */
#include "elements/z_comments.h"

#include "elements/itemxml.h"
#include "elements/z_deadlines.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

// A 1-wide pen with square caps and bevel joins, used to outline the inner panel.
QPen thinPen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

Z_Comment::Z_Comment(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    innerPen = thinPen(Qt::gray);
    // Only a starting value: Z_Comment::paint recomputes the frame brush each time it draws.
    frameBrush = QBrush(Qt::gray, Qt::SolidPattern);
    margin = 5;
    setID(Defs::idComment);
    setHasInset(false);
}

Z_Comment::~Z_Comment() = default;

void Z_Comment::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("comment"), out, level, asItem);
}

QString Z_Comment::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Comment");
}

bool Z_Comment::onStrictDeadlineLine() const
{
    // The :: prefix calls the free function from the deadlines code, not this member of the same
    // name.
    return ::onStrictDeadlineLine(this);
}

void Z_Comment::generateLins()
{
    Z_ObjectVertical::generateLins();
    // Below a comment on a strict deadline's line only comments follow.
    if (onStrictDeadlineLine())
        setLinsDown({Defs::ibComment});
}

void Z_Comment::showDotsForBlock()
{
    Z_ObjectVertical::showDotsForBlock();
    // The system clipboard is read each time the block dots are shown; after the base pass, the
    // down dot is forced visible only on a strict deadline's line and only while a vertical
    // comment is on the clipboard.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (onStrictDeadlineLine() && data && data->hasFormat(QStringLiteral("text/gx-vcomment")))
        dotDown()->setDotVisible(true);
}

void Z_Comment::geometry()
{
    QRectF r = boundingRect();
    // A bound narrower than minWidth is widened and recentred on x = 0: with minWidth 80 and width
    // 50 the bound becomes x = -40, width 80.
    if (minWidth > r.width()) {
        r = QRectF(-minWidth / 2, r.y(), minWidth, r.height());
        setBound(r);
    }
    // The text sits margin in from the left and top and fills the width between the margins: width
    // 80 with margin 5 gives 70-wide text at x + 5.
    text_icon()->setPos(r.x() + margin, margin);
    text_icon()->setWidth(r.width() - 2 * margin);
    // The height follows the text plus a margin above and below, never below minHeight(): text 30
    // high gives max(minHeight(), 40).
    setBound(QRectF(r.x(), r.y(), r.width(),
                    std::max(minHeight(), text_icon()->boundingRect().height() + 2 * margin)));
}

void Z_Comment::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    // The frame colour is derived from the current brush colour on every paint, using Qt's darker
    // with factor 150, so a changed brush colour also changes the frame.
    frameBrush = QBrush(getBrushColor().darker(150), Qt::SolidPattern);
    painter->setBrush(frameBrush);
    const QRectF r = boundingRect();
    painter->drawRect(r);
    painter->setPen(innerPen);
    painter->setBrush(brush);
    // The inner panel is inset by margin on every side, and margin is also its corner radius in
    // absolute units.
    painter->drawRoundedRect(r.adjusted(margin, margin, -margin, -margin), margin, margin, Qt::AbsoluteSize);
}

Z_CommentLabel::Z_CommentLabel(QGraphicsItem* parent)
    : Z_Comment(parent)
{
    setID(Defs::idCommentLabel);
    // Label colours replace the comment defaults: a 2-wide red outline, a pink fill, and a red
    // inner pen and frame.
    pen = QPen(QBrush(QColor(255, 0, 0)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    brush = QBrush(QColor(255, 190, 190, 255), Qt::SolidPattern);
    innerPen = thinPen(QColor(255, 0, 0));
    frameBrush = QBrush(QColor(255, 0, 0), Qt::SolidPattern);
}

Z_CommentLabel::~Z_CommentLabel() = default;

void Z_CommentLabel::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("comment_label"), out, level, asItem);
}

QString Z_CommentLabel::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Comment label");
}

void Z_CommentLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    // The frame is filled with the pen's colour rather than a darkened brush colour; no inner pen
    // is set here, so the inner panel is outlined with the 2-wide frame pen.
    frameBrush = QBrush(pen.color(), Qt::SolidPattern);
    painter->setBrush(frameBrush);
    const QRectF r = boundingRect();
    painter->drawRect(r);
    painter->setBrush(brush);
    painter->drawRoundedRect(r.adjusted(margin, margin, -margin, -margin), margin, margin, Qt::AbsoluteSize);
}

Z_Label::Z_Label(QGraphicsItem* parent)
    : Z_CommentLabel(parent)
{
    setID(Defs::idLabel);
    setAllowedControls(false, true, true, true, true);
}

Z_Label::~Z_Label() = default;

void Z_Label::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("label"), out, level, asItem);
}

QString Z_Label::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Label");
}

double Z_Label::pointLength() const
{
    // The point depends on minWidth, not on the current width: minWidth 80 with margin 5 gives 80
    // / 4 + 5 = 25.
    return minWidth / 4 + margin;
}

void Z_Label::geometry()
{
    const QRectF r = boundingRect();
    const double point = pointLength();
    // The text starts where the point ends and stops margin short of the right edge; in y only the
    // top margin applies.
    text_icon()->setPos(r.x() + point, margin);
    text_icon()->setWidth(r.width() - margin - point);
    setBound(QRectF(r.x(), r.y(), r.width(),
                    std::max(minHeight(), text_icon()->boundingRect().height() + 2 * margin)));
}

void Z_Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF r = boundingRect();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    const double point = pointLength();
    painter->setPen(pen);
    // Z_Label::paint does not recompute the frame brush, so it keeps the red set in the
    // Z_CommentLabel constructor.
    painter->setBrush(frameBrush);
    // For x = -40, w = 80, h = 40 and a point of 25 the corners are (-40, 20), (-15, 0), (40, 0),
    // (40, 40) and (-15, 40).
    painter->drawConvexPolygon(QPolygonF({QPointF(x, y + h / 2), QPointF(x + point, y), QPointF(x + w, y),
                                          QPointF(x + w, y + h), QPointF(x + point, y + h)}));
    painter->setPen(innerPen);
    painter->setBrush(brush);
    // The inner panel starts where the point ends and keeps margin only at the top, bottom and
    // right.
    painter->drawRoundedRect(QRectF(x + point, y + margin, w - point - margin, h - 2 * margin), margin, margin,
                             Qt::AbsoluteSize);
}
