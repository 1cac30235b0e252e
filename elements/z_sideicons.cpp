#include "elements/z_sideicons.h"

#include "elements/itemxml.h"

#include <QGraphicsLineItem>
#include <QPen>

namespace {

void makeSideBox(Z_Object* icon)
{
    icon->minWidth = 60;
    icon->setBound(QRectF(0, 0, 60, 25));
}

// Comments are linked to their host by a dashed line.
void dashLinkLine(Z_Object* icon)
{
    QPen dashed(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    dashed.setDashPattern({4, 4, 4, 4});
    icon->lineItem()->setPen(dashed);
}

} // namespace

Z_CommentLeft::Z_CommentLeft(QGraphicsItem* parent)
    : Z_ObjectLeft(parent)
{
    setID(Defs::idCommentLeft);
    setHasInset(false);
    makeSideBox(this);
    dashLinkLine(this);
}

Z_CommentLeft::~Z_CommentLeft() = default;

void Z_CommentLeft::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectLeft>(this, QStringLiteral("comment_left"), out, level, asItem);
}

void Z_CommentLeft::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Impact::Z_Impact(QGraphicsItem* parent)
    : Z_ObjectLeft(parent)
{
    setID(Defs::idImpact);
    setHasInset(false);
    makeSideBox(this);
}

Z_Impact::~Z_Impact() = default;

void Z_Impact::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectLeft>(this, QStringLiteral("impact"), out, level, asItem);
}

void Z_Impact::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_CommentRight::Z_CommentRight(QGraphicsItem* parent)
    : Z_ObjectRight(parent)
{
    setID(Defs::idCommentRight);
    setHasInset(false);
    makeSideBox(this);
    dashLinkLine(this);
}

Z_CommentRight::~Z_CommentRight() = default;

void Z_CommentRight::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectRight>(this, QStringLiteral("comment_right"), out, level, asItem);
}

void Z_CommentRight::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Param::Z_Param(QGraphicsItem* parent)
    : Z_ObjectRight(parent)
{
    setID(Defs::idParam);
    setHasInset(false);
    makeSideBox(this);
}

Z_Param::~Z_Param() = default;

void Z_Param::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectRight>(this, QStringLiteral("param"), out, level, asItem);
}

void Z_Param::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
