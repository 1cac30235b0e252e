#pragma once

#include "elements/z_joins.h"

#include <QList>
#include <QPointer>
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
    QString title() override;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
};

// The end of a branch whose flow goes back to the beginning of a loop; the
// layout keeps its support below it.
class Z_DownCollector : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_DownCollector(QGraphicsItem* parent = nullptr);
    ~Z_DownCollector() override;

    // Gathers the icons this collector may return to and keeps or picks its
    // support among them.
    void refreshSupport(bool interactive);

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;

    // The support's object name as a chart document gives it.
    QString supportName;
    QList<QPointer<Z_ObjectVertical>> candidates;
    QPointer<Z_ObjectVertical> support;
};
