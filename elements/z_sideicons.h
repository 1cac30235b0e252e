#pragma once

#include "model/z_objectleft.h"
#include "model/z_objectright.h"

// A comment on the left of an icon: a bracket open to the left.
class Z_CommentLeft : public Z_ObjectLeft
{
    Q_OBJECT
public:
    explicit Z_CommentLeft(QGraphicsItem* parent = nullptr);
    ~Z_CommentLeft() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// An impact: an action on the left of an icon.
class Z_Impact : public Z_ObjectLeft
{
    Q_OBJECT
public:
    explicit Z_Impact(QGraphicsItem* parent = nullptr);
    ~Z_Impact() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A comment on the right of an icon: a bracket open to the right.
class Z_CommentRight : public Z_ObjectRight
{
    Q_OBJECT
public:
    explicit Z_CommentRight(QGraphicsItem* parent = nullptr);
    ~Z_CommentRight() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// Parameters on the right of an icon.
class Z_Param : public Z_ObjectRight
{
    Q_OBJECT
public:
    explicit Z_Param(QGraphicsItem* parent = nullptr);
    ~Z_Param() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
