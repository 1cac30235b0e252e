#pragma once

#include "model/z_objectvertical.h"

// The outline of the flag icons (input, output, interaction) as their last
// layout left it, in item coordinates; drawing and the outline queries read
// it, so a drawing always matches the layout.
struct FlagOutline {
    double upperLeftX = 0;
    double lowerLeftX = 0;
    double topY = 0;
    double separatorY = 0;
    double bottomY = 0;
    double rightX = 0;
    double boxRightX = 0;
    double tailBottomY = 0;
    // The notch of the input or the point of the output.
    double tipX = 0;
    double tipY = 0;
    double b = 0;
    double a = 0;
};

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
    QString traceText() override;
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
    QString traceText() override;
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
    QString traceText() override;
    void geometry() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    FlagOutline outline;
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
    QString traceText() override;
    void geometry() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    FlagOutline outline;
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
    QString traceText() override;
    void geometry() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    FlagOutline outline;
};
