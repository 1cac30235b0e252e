#pragma once

#include "model/z_objectvertical.h"

#include <QBrush>
#include <QPen>

// A comment standing on a line: a framed panel.
class Z_Comment : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Comment(QGraphicsItem* parent = nullptr);
    ~Z_Comment() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForBlock() override;
    void generateLins() override;
    void geometry() override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // True when the icon's line hangs from the start of a strict deadline.
    bool onStrictDeadlineLine() const;

    // The distance between the frame and the inner panel, and the radius of
    // the panel's corners.
    double margin = 5;
    QPen innerPen;
    QBrush frameBrush;
};

// A comment label: the comment's frame in red.
class Z_CommentLabel : public Z_Comment
{
    Q_OBJECT
public:
    explicit Z_CommentLabel(QGraphicsItem* parent = nullptr);
    ~Z_CommentLabel() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A label: a red pentagon pointing left.
class Z_Label : public Z_CommentLabel
{
    Q_OBJECT
public:
    explicit Z_Label(QGraphicsItem* parent = nullptr);
    ~Z_Label() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void geometry() override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // How far the tag's point reaches into the label.
    double pointLength() const;
};
