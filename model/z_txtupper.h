#pragma once

#include <QBrush>
#include <QGraphicsObject>
#include <QPen>
#include <QPointer>
#include <QRectF>

class Z_Textbox;

// The small handle shown over a text block whose UP text is hidden; a click
// on it opens the UP text.
class Z_TxtUpper : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit Z_TxtUpper(QGraphicsItem* parent = nullptr);

    void setBlock(Z_Textbox* block);
    Z_Textbox* block() const;
    bool isHovered() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QRectF boundingRect() const override;

protected:
    // A change from outside the layout makes every chart lay out again.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF m_rect;
    QPen m_pen;
    QBrush m_brush;
    QPointer<Z_Textbox> m_block;
    bool m_hovered = false;
};
