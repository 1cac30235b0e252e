#pragma once

#include "model/z_objectleft.h"
#include "model/z_objectright.h"

// A comment on the left of its host: a bracket facing the host, linked to
// it by a dashed line. Nothing is ever attached further out.
class Z_CommentLeft : public Z_ObjectLeft
{
    Q_OBJECT
public:
    explicit Z_CommentLeft(QGraphicsItem* parent = nullptr);
    ~Z_CommentLeft() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void generateLins() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// An impact on the left of its host: a filled rectangle, linked by a solid
// line; a comment may be attached further out.
class Z_Impact : public Z_ObjectLeft
{
    Q_OBJECT
public:
    explicit Z_Impact(QGraphicsItem* parent = nullptr);
    ~Z_Impact() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A comment on the right of its host, the mirror of Z_CommentLeft.
class Z_CommentRight : public Z_ObjectRight
{
    Q_OBJECT
public:
    explicit Z_CommentRight(QGraphicsItem* parent = nullptr);
    ~Z_CommentRight() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void generateLins() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The parameters on the right of their host: a filled rounded rectangle,
// linked by a solid line; a comment may be attached further out.
class Z_Param : public Z_ObjectRight
{
    Q_OBJECT
public:
    explicit Z_Param(QGraphicsItem* parent = nullptr);
    ~Z_Param() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void generateLins() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
