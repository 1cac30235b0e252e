#pragma once

#include "model/zprimaobject.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QPointer>

class Z_ObjectVertical;
class Z_VLine;

// One stretch of a line's profile, in scene coordinates.
struct LineSegment {
    double top = 0.0;
    double bottom = 0.0;
    double leftWidth = 0.0;
    double rightWidth = 0.0;
    Z_VLine* branchVLine = nullptr;
};

// The rectangle shown for one stretch of a line while line borders are on.
class ZBorder : public QGraphicsRectItem
{
public:
    explicit ZBorder(QGraphicsItem* parent) : QGraphicsRectItem(parent) {}
};

// An invisible vertical line of a chart. Icons stand on it one below the
// other; the line knows the first of them, the icons link each other.
class Z_VLine : public ZPrimaObject
{
    Q_OBJECT
public:
    explicit Z_VLine(QGraphicsItem* parent = nullptr);
    ~Z_VLine() override;

    Z_ObjectVertical* firstObjV() const;
    Z_ObjectVertical* aboveObjV() const;
    Z_ObjectVertical* belowObjV() const;
    Z_VLine* leftVLine() const;
    Z_VLine* rightVLine() const;
    Z_VLine* downLeftVLine() const;
    Z_VLine* downRightVLine() const;

    // The last icon down the chain from the first one; null on an empty line.
    Z_ObjectVertical* lastObjV() const;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    double leftExtent() const override;
    double rightExtent() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF boundingRect() const override;
    // For a chart's start line: where the whole chart paints, in the line's
    // coordinates. The line then covers it, so that a view passes over a
    // chart out of sight at once instead of over each of its items; it
    // takes no mouse button. An empty area gives the line back its own
    // bound.
    void setPaintedArea(const QRectF& area);
    bool hasPaintedArea() const { return !m_paintedArea.isNull(); }

    void makeBorders();
    void clearBorders();

    QString firstObjVName;
    QString aboveObjVName;
    QString belowObjVName;
    QString leftVLineName;
    QString rightVLineName;
    QString downLeftVLineName;
    QString downRightVLineName;
    QList<LineSegment> profile;
    QList<ZBorder*> borders;
    bool loopLine = false;

public slots:
    void setFirstObjV(Z_ObjectVertical* obj);
    void setAboveObjV(Z_ObjectVertical* obj);
    void setBelowObjV(Z_ObjectVertical* obj);
    void setLeftVLine(Z_VLine* line);
    void setRightVLine(Z_VLine* line);
    void setDownLeftVLine(Z_VLine* line);
    void setDownRightVLine(Z_VLine* line);

private:
    QRectF m_paintedArea;
    QPointer<Z_ObjectVertical> m_firstObjV;
    QPointer<Z_ObjectVertical> m_aboveObjV;
    QPointer<Z_ObjectVertical> m_belowObjV;
    QPointer<Z_VLine> m_leftVLine;
    QPointer<Z_VLine> m_rightVLine;
    QPointer<Z_VLine> m_downLeftVLine;
    QPointer<Z_VLine> m_downRightVLine;
};
