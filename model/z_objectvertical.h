#pragma once

#include "model/z_object.h"

#include <QList>
#include <QPointF>
#include <QPointer>

class QGraphicsLineItem;
class Z_VLine;

// The base of every icon that stands on a vertical line. The icons of a line
// form a doubly linked list through aboveObjV and belowObjV.
class Z_ObjectVertical : public Z_Object
{
    Q_OBJECT
public:
    explicit Z_ObjectVertical(QGraphicsItem* parent = nullptr);
    ~Z_ObjectVertical() override;

    Z_VLine* vLine() const;
    Z_ObjectVertical* aboveObjV() const;
    void setAboveObjV(Z_ObjectVertical* obj);
    Z_ObjectVertical* belowObjV() const;
    void setBelowObjV(Z_ObjectVertical* obj);
    QGraphicsLineItem* connector() const { return m_connector; }

    // The rightmost line branching off to the right, or the collector a
    // question jumps to; null without a right side line.
    ZPrimaObject* rightmostVLine() const;
    // The last line of the chain going down-right from the right side line.
    Z_VLine* lastDownRightVLine() const;

    void setConnectorTo(const QPointF& scenePoint);
    // In item coordinates; also stores the left and right extents.
    QRectF rectWithAttachments();

    // Centres the icon on its line when it is at most 10 off.
    void snapToCentre();
    // Widens (d > 0) or narrows the icon at the side it reaches further to,
    // or at both sides when it is centred; never below the minimum width.
    void changeWidth(double d, int side);

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    bool isTextTag(const QString& tag) override;
    void hideDots() override;
    void placeDots() override;
    void showDotsForBlock() override;
    void showDotsForButton() override;
    void showDots() override;
    Z_Object* nextObject() override;
    Z_Object* prevObject() override;

    virtual QString traceText();
    virtual QString title();
    virtual Z_ObjectVertical* traceNext();
    // Copies texts (and side icons, when asked) into the target; side icons
    // the target had on a side that gets copies are released.
    virtual void cloneTo(Z_ObjectVertical* target, bool withAttachments);
    // cloneTo with side icons, the target keeping its bound and minimum height.
    void cloneKeepingSize(Z_ObjectVertical* target);
    virtual void showDotsForRouteLink() {}
    // 1 when the icon reaches further to the left of its line, 2 further to
    // the right, 0 when it is centred and may be widened on both sides.
    virtual int offsetSide();
    // Keeps the line at least 20 inside both edges of the icon.
    virtual void keepMargins();
    virtual void layoutAttachments();
    virtual void placeLinkLine();
    virtual QPointF naturalPos();
    void addLayoutInputs(LayoutDigest& digest) const override;

    QString vLineName;
    QString aboveObjVName;
    QString belowObjVName;
    QString leftlineName;
    QString rightlineName;
    // Down collectors that loop back to this icon; rebuilt on every refresh.
    QList<QPointer<Z_ObjectVertical>> dc;
    QPointF manual;
    QPointF oldManual;
    QPointF natural;
    QPointer<Z_VLine> leftline;
    QPointer<ZPrimaObject> rightline;
    int segmentIndex = -1;

public slots:
    void setVLine(Z_VLine* line);
    void generateLins() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointer<Z_VLine> m_vLine;
    QGraphicsLineItem* m_connector = nullptr;
    QPointer<Z_ObjectVertical> m_aboveObjV;
    QPointer<Z_ObjectVertical> m_belowObjV;
};
