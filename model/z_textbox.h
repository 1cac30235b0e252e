#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>

class QGraphicsLineItem;
class Z_GText;
class Z_Object;
class Z_TxtUpper;

// One text block of an icon: an optional UP text, a separator line and the
// BASE text, laid out for a given width or at the texts' natural width.
class Z_Textbox : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit Z_Textbox(QGraphicsItem* parent = nullptr);
    ~Z_Textbox() override;

    void setOwner(Z_Object* owner);
    Z_Object* owner() const;

    Z_GText* upText() const;
    Z_GText* baseText() const;
    QGraphicsLineItem* separator() const;
    Z_TxtUpper* upperHandle() const;

    bool isEmpty() const;
    void setWidth(double w);
    void fitLayout();
    void setUpperOff(bool off);
    bool isUpperOff() const;
    bool isHovered() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QRectF boundingRect() const override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void setRect(const QRectF& rect);

    QGraphicsLineItem* m_separator = nullptr;
    Z_GText* m_up = nullptr;
    Z_GText* m_base = nullptr;
    QPointer<Z_Object> m_owner;
    Z_TxtUpper* m_upperHandle = nullptr;
    QRectF m_rect;
    bool m_hovered = false;
    bool m_upperOff = false;
};
