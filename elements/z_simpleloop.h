#pragma once

#include "elements/z_joins.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class QGraphicsPolygonItem;

// The head of a simple loop, marked by an arrowhead pointing left where the
// loop's return line enters it.
class Z_UpCollector : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_UpCollector(QGraphicsItem* parent = nullptr);
    ~Z_UpCollector() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }

    void writeXml(QString& out, int level, bool asItem) override;
    void generateLins() override;
    void showDotsForRight() override;
    QString title() override;
    void showDotsForRouteLink() override;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
};

// The end of a branch whose flow goes back to the beginning of a loop. It
// chooses a support further down the chart, which the layout keeps below it.
class Z_DownCollector : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_DownCollector(QGraphicsItem* parent = nullptr);
    ~Z_DownCollector() override;

    // Gathers the icons this collector may return to, keeps its support when
    // it is still one of them, else takes the first, and registers itself in
    // the support's dc list. With markDots the candidates' up dots are shown.
    void refreshSupport(bool markDots);
    // Appends the icons that may serve as support, walking down from start.
    void collectSupports(Z_ObjectVertical* start, bool markDots);

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void generateLins() override;
    QString title() override;
    Z_ObjectVertical* traceNext() override;
    void showDotsForRouteLink() override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // A press selects the collector and offers the icons it may return to;
    // a press on one of their dots makes it the support.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

    // The support's object name as a chart document gives it.
    QString supportName;
    QList<QPointer<Z_ObjectVertical>> candidates;
    QPointer<Z_ObjectVertical> support;

private:
    void take(Z_ObjectVertical* obj, bool markDots);
};
