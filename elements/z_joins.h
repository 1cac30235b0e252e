#pragma once

#include "model/z_objectvertical.h"

#include <QPointer>
#include <QString>

// The base of every join node: a 10 by 10 node on its line, without a shape
// of its own, with four small text blocks and only the body handle.
class Z_Join : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Join(QGraphicsItem* parent = nullptr);
    ~Z_Join() override;

    // A join's outline starts at its line.
    double outlineLeftX() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The node in which side lines end on their way back to the main line.
class Z_LCollector : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_LCollector(QGraphicsItem* parent = nullptr);
    ~Z_LCollector() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
};

// The head node of a side line.
class Z_VPrimary : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_VPrimary(QGraphicsItem* parent = nullptr);
    ~Z_VPrimary() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
};

// The end node of a side line; nothing stands below it on its line.
class Z_VTerminator : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_VTerminator(QGraphicsItem* parent = nullptr);
    ~Z_VTerminator() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
};

// The node a question's right exit jumps to.
class Z_RCollector : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_RCollector(QGraphicsItem* parent = nullptr);
    ~Z_RCollector() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;

    // The question's object name as a chart document gives it.
    QString questionName;
    // The question whose right exit leads into this node.
    QPointer<Z_ObjectVertical> questionLeft;
};
