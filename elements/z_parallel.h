#pragma once

#include "elements/z_joins.h"

#include <QList>

class QGraphicsLineItem;
class QGraphicsPolygonItem;

// The fork of parallel processes; its process lines hang from it. It shows
// two bars reaching the rightmost process line.
class Z_ParaEmitter : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_ParaEmitter(QGraphicsItem* parent = nullptr);
    ~Z_ParaEmitter() override;

    QGraphicsLineItem* lowerBar() const { return m_lowerBar; }
    // The process lines from left to right.
    QList<Z_VLine*> processLines() const;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForThread() override;
    QPointF topPoint() const override;
    QPointF bottomMidPoint() const override;
    QString title() override;
    // The process the user chooses: 0 the main line, i the i-th process line.
    Z_ObjectVertical* traceNext() override;
    void placeLinkLine() override;

public slots:
    void generateLins() override;

private:
    QGraphicsLineItem* m_lowerBar = nullptr;
};

// The join of a group of parallel process lines: one bar with an arrowhead
// in the one-line look, two bars otherwise.
class Z_ParaCollector : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_ParaCollector(QGraphicsItem* parent = nullptr);
    ~Z_ParaCollector() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }
    QGraphicsLineItem* lowerBar() const { return m_lowerBar; }

    void writeXml(QString& out, int level, bool asItem) override;
    QPointF topPoint() const override;
    QPointF bottomMidPoint() const override;
    QString title() override;
    void showDotsForRouteLink() override;
    void placeLinkLine() override;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
    QGraphicsLineItem* m_lowerBar = nullptr;
};

// The head node of a parallel process line.
class Z_ParaVPrimary : public Z_VPrimary
{
    Q_OBJECT
public:
    explicit Z_ParaVPrimary(QGraphicsItem* parent = nullptr);
    ~Z_ParaVPrimary() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForThread() override;
    QPointF bottomMidPoint() const override;
    QString title() override;
    void placeLinkLine() override;

public slots:
    void generateLins() override;
};

// The end node of a parallel process line; in the one-line look it ends in
// an arrowhead and stands 10 lower than its place.
class Z_ParaVTerminator : public Z_VTerminator
{
    Q_OBJECT
public:
    explicit Z_ParaVTerminator(QGraphicsItem* parent = nullptr);
    ~Z_ParaVTerminator() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }

    void writeXml(QString& out, int level, bool asItem) override;
    QPointF topPoint() const override;
    QString title() override;
    void showDotsForRouteLink() override;
    void layoutAttachments() override;
    void placeLinkLine() override;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
};
