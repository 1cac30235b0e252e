#pragma once

#include "model/z_objectvertical.h"

// An action: one main text in a plain rectangle.
class Z_Action : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Action(QGraphicsItem* parent = nullptr);
    ~Z_Action() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// An insertion: a rectangle with double sides 8 inside its edges.
class Z_Insertion : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Insertion(QGraphicsItem* parent = nullptr);
    ~Z_Insertion() override;

    void writeXml(QString& out, int level, bool asItem) override;
    // The double sides stay 8 apart, whatever the height.
    QSizeF inset() const override;
    void geometry() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A parse: a parallelogram leaning right.
class Z_Parse : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Parse(QGraphicsItem* parent = nullptr);
    ~Z_Parse() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A gathering: a parallelogram leaning left.
class Z_Gathering : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Gathering(QGraphicsItem* parent = nullptr);
    ~Z_Gathering() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A function: the parse's parallelogram with two inner slanted sides.
class Z_Function : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Function(QGraphicsItem* parent = nullptr);
    ~Z_Function() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
