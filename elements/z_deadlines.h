#pragma once

#include "elements/z_joins.h"

// Whether the icon stands on the side line of a strict deadline.
bool onStrictDeadlineLine(const Z_ObjectVertical* icon);
// Shows the icon's down dot when the clipboard holds a vertical comment: on
// a deadline's side line a copied comment may be pasted, a block may not.
void showDownDotForPastedComment(Z_ObjectVertical* icon);

// The upper node of a strict deadline: kind 56 with its side line on the
// left, 58 with it on the right.
class Z_LeftUpper : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_LeftUpper(QGraphicsItem* parent = nullptr);
    ~Z_LeftUpper() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    // No route link starts or ends at a deadline node.
    void showDotsForRouteLink() override {}
    void placeLinkLine() override;

public slots:
    // A comment only on the side away from the side line.
    void generateLins() override;
};

// The lower node of a strict deadline: kind 57 (left) or 59 (right).
class Z_LeftDowner : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_LeftDowner(QGraphicsItem* parent = nullptr);
    ~Z_LeftDowner() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void showDotsForRouteLink() override {}
    void placeLinkLine() override;

public slots:
    void generateLins() override;
};

// The start of a simple deadline, with an arched top.
class Z_IntervalUp : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_IntervalUp(QGraphicsItem* parent = nullptr);
    ~Z_IntervalUp() override;

    QSizeF inset() const override;
    void geometry() override;
    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Half the height of the ellipse whose half makes the arched end.
    double arcHeight = 28;
    // How far the text reaches into the arched end.
    double textInArc = 24;
};

// The end of a simple deadline, with an arched bottom.
class Z_IntervalDown : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_IntervalDown(QGraphicsItem* parent = nullptr);
    ~Z_IntervalDown() override;

    QSizeF inset() const override;
    void geometry() override;
    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double arcHeight = 28;
    double textInArc = 24;
};
