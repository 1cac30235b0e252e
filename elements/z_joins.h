#pragma once

#include "model/z_objectvertical.h"

#include <QPointer>
#include <QString>

// The base of every join node: a 10 by 10 node on its line, without a shape
// of its own, with four small text blocks and only the body handle. It paints
// a green hot-spot, seen only under the pointer or while selected.
class Z_Join : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Join(QGraphicsItem* parent = nullptr);
    ~Z_Join() override;

    bool isTextTag(const QString& tag) override;
    // A join node never grows with its texts.
    void geometry() override;
    // A join's outline starts at its line.
    double outlineLeftX() const override;
    // Connectors end and start at the node's centre.
    QPointF topPoint() const override;
    QPointF bottomMidPoint() const override;
    void keepMargins() override;
    void placeLinkLine() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void generateLins() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

    // Keeps the main block and the outer blocks other than the four at the
    // centre hidden: a node shows only its small texts.
    void blockMade(Block which, Z_Textbox* block) override;

    // The link line of a join starts at its centre, not at its right edge.
    void linkFromCentre();
    // The insertion sets of a join; rightSide puts the comment on the right.
    void joinLins(bool rightSide);
};

// The node in which side lines end on their way back to the main line.
class Z_LCollector : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_LCollector(QGraphicsItem* parent = nullptr);
    ~Z_LCollector() override;

    void writeXml(QString& out, int level, bool asItem) override;
    Z_Object* nextObject() override;
    Z_Object* prevObject() override;
    QString title() override;
    void showDotsForRouteLink() override;
    void placeLinkLine() override;
    // Never above the ends of the side lines that lead into it.
    QPointF naturalPos() override;
};

// The head node of a side line.
class Z_VPrimary : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_VPrimary(QGraphicsItem* parent = nullptr);
    ~Z_VPrimary() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForVariant() override;
    void showDotsForBlock() override;
    Z_Object* nextObject() override;
    Z_Object* prevObject() override;
    QString title() override;
    Z_ObjectVertical* traceNext() override;
    // The head's centre sits on the origin of its line.
    void layoutAttachments() override;

public slots:
    void generateLins() override;
};

// The end node of a side line; nothing stands below it on its line.
class Z_VTerminator : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_VTerminator(QGraphicsItem* parent = nullptr);
    ~Z_VTerminator() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForButton() override;
    Z_Object* nextObject() override;
    Z_Object* prevObject() override;
    QString title() override;
    Z_ObjectVertical* traceNext() override;
    void showDotsForRouteLink() override;
    void placeLinkLine() override;

public slots:
    void generateLins() override;
};

// The node a question's right exit jumps to.
class Z_RCollector : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_RCollector(QGraphicsItem* parent = nullptr);
    ~Z_RCollector() override;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    double outlineLeftX() const override;
    QString title() override;
    void showDotsForRouteLink() override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // The question's object name as a chart document gives it.
    QString questionName;
    // The question whose right exit leads into this node.
    QPointer<Z_ObjectVertical> questionLeft;

public slots:
    void generateLins() override;
};
