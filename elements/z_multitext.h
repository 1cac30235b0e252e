#pragma once

#include "model/z_objectvertical.h"

// A shelf: two main texts in a rectangle divided by one line.
class Z_Shelf : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Shelf(QGraphicsItem* parent = nullptr);
    ~Z_Shelf() override;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isTextTag(const QString& tag) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A triple shelf: three main texts divided by two lines.
class Z_Shelf3 : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Shelf3(QGraphicsItem* parent = nullptr);
    ~Z_Shelf3() override;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isTextTag(const QString& tag) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// An input: a notched flag over a box.
class Z_Input : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Input(QGraphicsItem* parent = nullptr);
    ~Z_Input() override;

    QSizeF inset() const override;
    void writeXml(QString& out, int level, bool asItem) override;
    bool isTextTag(const QString& tag) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// An output: an arrow-ended flag over a box.
class Z_Output : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Output(QGraphicsItem* parent = nullptr);
    ~Z_Output() override;

    QSizeF inset() const override;
    void writeXml(QString& out, int level, bool asItem) override;
    bool isTextTag(const QString& tag) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// An interaction of parallel processes: two offset boxes.
class Z_ParallelProccess : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_ParallelProccess(QGraphicsItem* parent = nullptr);
    ~Z_ParallelProccess() override;

    QSizeF inset() const override;
    void writeXml(QString& out, int level, bool asItem) override;
    bool isTextTag(const QString& tag) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
