#include "elements/z_comments.h"

#include "elements/itemxml.h"

namespace {

QPen thinPen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

Z_Comment::Z_Comment(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    innerPen = thinPen(Qt::gray);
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

void Z_Comment::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_CommentLabel::Z_CommentLabel(QGraphicsItem* parent)
    : Z_Comment(parent)
{
    setID(Defs::idCommentLabel);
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
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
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

void Z_Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
