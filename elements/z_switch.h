#pragma once

#include "elements/z_joins.h"

// The header of a switch.
class Z_Choice : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Choice(QGraphicsItem* parent = nullptr);
    ~Z_Choice() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Drawn and laid out as a function header.
    bool func = false;

    bool isOwnTag(const QString& tag) override;
};

// The case icon at the top of a switch column.
class Z_Variant : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Variant(QGraphicsItem* parent = nullptr);
    ~Z_Variant() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A lone named route on a line.
class Z_VariantOne : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_VariantOne(QGraphicsItem* parent = nullptr);
    ~Z_VariantOne() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The node below a switch header from which its further columns hang.
class Z_ChoiceEmitter : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_ChoiceEmitter(QGraphicsItem* parent = nullptr);
    ~Z_ChoiceEmitter() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
};
