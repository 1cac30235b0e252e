#pragma once

#include <QGraphicsObject>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>

class Grabber;
class Z_Object;

// A selection handle: a child item of the selected icon, drawn half
// transparent above it. The base has the geometry and shape of the bar below
// the icon; the grabber makes only the five subclasses.
class Control : public QGraphicsObject
{
    Q_OBJECT
public:
    // parent: the icon to attach to, or null for a handle that starts
    // disabled and hidden.
    explicit Control(QGraphicsItem* parent = nullptr);
    ~Control() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    // Moves the handle onto the icon (null: onto nothing, disabled).
    virtual void setZObject(Z_Object* obj);
    virtual void updatePos();
    virtual void updateRect();
    QRectF boundingRect() const override;

    Z_Object* zObject() const { return m_zObject.data(); }
    void setGrabber(Grabber* grabber) { m_grabber = grabber; }
    Grabber* grabber() const { return m_grabber; }
    void setStartPos(const QPointF& pos) { m_startPos = pos; }
    QPointF startPos() const { return m_startPos; }

protected:
    // Green, dark green while the repository is in Insert mode.
    QColor handleColor() const;
    // The outline the handle is filled in, within m_rect.
    virtual QPolygonF handleShape() const;
    // The icon the grabber holds, else the handle's own.
    Z_Object* grabbedObject() const;
    void setHandleRect(const QRectF& rect);

    QRectF m_rect;

private:
    QPointer<Z_Object> m_zObject;
    QPointF m_startPos;
    Grabber* m_grabber = nullptr;
};

// The bar below the icon: its drag changes the icon's minimum height.
class ControlDown : public Control
{
    Q_OBJECT
public:
    explicit ControlDown(QGraphicsItem* parent = nullptr);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
};

// The bar at the icon's left edge: its drag changes the icon's width.
class ControlLeft : public Control
{
    Q_OBJECT
public:
    explicit ControlLeft(QGraphicsItem* parent = nullptr);

    void updatePos() override;
    void updateRect() override;

protected:
    QPolygonF handleShape() const override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
};

// The bar at the icon's right edge: its drag changes the icon's width.
class ControlRight : public Control
{
    Q_OBJECT
public:
    explicit ControlRight(QGraphicsItem* parent = nullptr);

    void updatePos() override;
    void updateRect() override;

protected:
    QPolygonF handleShape() const override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
};

// The square above the icon: its drag moves the whole chart.
class ControlMove : public Control
{
    Q_OBJECT
public:
    explicit ControlMove(QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    void updatePos() override;
    void updateRect() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The press had the chart remember where it stood.
    bool m_chartSaved = false;
};

// The frame over the whole icon: its drag shifts the icon, a click without
// motion opens the text under the pointer or selects the icon again.
class ControlBody : public Control
{
    Q_OBJECT
public:
    explicit ControlBody(QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    void updatePos() override;
    void updateRect() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void shiftVertical(double dx, double dy);

    QPointF m_pressPoint;
    QPointF m_pressScenePoint;
};
