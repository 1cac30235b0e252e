#pragma once

#include <QBrush>
#include <QGraphicsObject>
#include <QPen>
#include <QPointer>
#include <QRectF>

class GXChart;
class Z_Object;

// An insertion and selection dot of an icon: a 12 by 12 circle, hidden until
// the chart offers it, painted in the colour of its role.
class ZDot : public QGraphicsObject
{
    Q_OBJECT
public:
    // Side codes of locAtMaster.
    enum Side { SideNone = 0, SideRight = 1, SideLeft = 2, SideBelow = 3, SideAbove = 4 };

    explicit ZDot(Z_Object* master);

    Z_Object* master() const;
    void setMaster(Z_Object* master);
    int locAtMaster() const;
    void setLocAtMaster(int code);
    int role() const;
    int setRole(int role);
    bool isMarked() const;
    void setMarked(bool marked);
    bool isPressed() const;
    void setPressed(bool pressed);
    void setRect(const QRectF& rect);
    QPen pen() const;
    QBrush brush() const;

    // The fill colour paint uses for a role.
    static QColor roleColor(int role);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QRectF boundingRect() const override;
    virtual void setDotVisible(bool visible);
    // Hidden, unmarked and of no role: as every dot is until its chart
    // offers it, and as hiding the chart's dots leaves it.
    bool isAtRest() const { return !isVisible() && !m_marked && m_role == 0; }
    void putToRest();
    // The chart that lists the dot among those not at rest, or null.
    GXChart* trackedBy() const;
    // Puts to rest the dots that left their rest before their icon belonged
    // to a chart and now belong to this one.
    static void restUnplaced(GXChart* chart);

    // In Block mode: writes the fragment from the selected icon to this dot
    // to the clipboard under the type of its kind; a cut (copy false) then
    // takes it out of the chart as one undo step. A whole chart, cut from
    // its Begin, goes to the clipboard only with clipWholeChart.
    void copyOrCut(bool copy, bool clipWholeChart);

protected:
    // A change from outside the layout makes every chart lay out again.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // A dot leaving its rest is listed with its chart, so that hiding the
    // chart's dots touches only those.
    void track();

    // The presses that point at an icon rather than insert: the start of a
    // route link (or a silhouette End shown or hidden), its target, and the
    // support of a go-to-beginning collector.
    void pressRouteBreak();
    void pressRouteLink();
    void pressSupport();

    QPen m_pen;
    QBrush m_brush;
    QRectF m_rect;
    bool m_pressed = false;
    QPointer<Z_Object> m_master;
    bool m_marked = false;
    int m_locAtMaster = 0;
    int m_role = 0;
    QPointer<GXChart> m_trackedBy;
};
