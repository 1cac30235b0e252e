#pragma once

#include "model/defs.h"
#include "model/layoutstamp.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>
#include <QString>

class GXChart;

// The root of every chart item: icons and vertical lines. It gives an item its
// identity (the object name), its kind, its chart, its rectangle and the two
// extents the layout stores, and declares the interface all items share.
class ZPrimaObject : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ZPrimaObject(QGraphicsItem* parent = nullptr);
    ~ZPrimaObject() override;

    int id() const { return m_id; }
    bool isAkaIcon() const { return m_akaIcon; }
    GXChart* masterChart() const;
    void setLeftExtent(double value) { m_leftExtent = value; }
    void setRightExtent(double value) { m_rightExtent = value; }

    // The four hex digits after "obj{": what the user sees of an item's name.
    QString shortId() const;

    virtual void writeXml(QString& out, int level, bool asItem);
    virtual bool isOwnTag(const QString& tag);
    virtual void showDotsForBranch() {}
    virtual void showDotsForVariant() {}
    virtual void showDotsForThread() {}
    virtual void showDotsForBlock() {}
    virtual void showDotsForButton() {}
    virtual void hideDots() {}
    virtual void setBound(const QRectF& rect);
    QRectF boundingRect() const override;
    virtual double leftExtent() const;
    virtual double rightExtent() const;

    QString name;

protected:
    // A place, parent, visibility or child changed from outside the layout
    // makes every chart lay out again at its next refresh.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

public slots:
    void setID(Defs::DRIdents id)
    {
        if (m_id != id)
            LayoutStamp::bump();
        m_id = id;
    }
    void setAkaIcon()
    {
        if (!m_akaIcon)
            LayoutStamp::bump();
        m_akaIcon = true;
    }
    virtual void setMasterChart(GXChart* chart);
    virtual void generateLins() {}

private:
    QPointer<GXChart> m_masterChart;
    int m_id = -1;
    bool m_akaIcon = false;
    QRectF m_bound;
    double m_leftExtent = 0.0;
    double m_rightExtent = 0.0;
};
