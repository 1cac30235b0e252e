#pragma once

#include "elements/z_joins.h"

class Z_VLine;

// The header of a switch. Its emitter stands directly below it, and nothing
// is ever inserted or pasted between the two: it never offers its down dot.
class Z_Choice : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Choice(QGraphicsItem* parent = nullptr);
    ~Z_Choice() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // With func set the texts keep i + 6 off both slanted sides.
    void geometry() override;
    void showDotsForBlock() override;
    void showDotsForButton() override;
    void showDotsForLeft() override;
    void showDotsForRight() override;
    void showDots() override;
    // The user chooses the route, counted from the left: the emitter for the
    // first, the head of the matching column for the others. The step is
    // abandoned without an answer.
    Z_ObjectVertical* traceNext() override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // Drawn and laid out as a function header.
    bool func = false;

    bool isOwnTag(const QString& tag) override;

public slots:
    void generateLins() override;

private:
    void hideDownDot();
};

// The case icon at the top of a switch column. The switch levels its case
// icons, so a case icon keeps no vertical shift of its own.
class Z_Variant : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Variant(QGraphicsItem* parent = nullptr);
    ~Z_Variant() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void geometry() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A lone named route on a line, drawn like a case icon; it keeps its shift.
class Z_VariantOne : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_VariantOne(QGraphicsItem* parent = nullptr);
    ~Z_VariantOne() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void geometry() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The node below a switch header from which its further columns hang. Its
// only dot is the right one, where a new column goes in as column 2.
class Z_ChoiceEmitter : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_ChoiceEmitter(QGraphicsItem* parent = nullptr);
    ~Z_ChoiceEmitter() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void showDotsForVariant() override;
    // The bar from the node's centre to the centre of the rightmost column.
    void placeLinkLine() override;
    // The node stays where the layout puts it: its manual shift goes.
    QPointF naturalPos() override;

    // The further columns, left to right.
    QList<Z_VLine*> columns() const;

public slots:
    void generateLins() override;
};
