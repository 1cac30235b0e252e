/*
 * Implements the four nodes of parallel processes: the fork whose process lines hang to its right,
 * the join that gathers them, and the head and end node of each process line. Every node asks
 * oneLine for the chart's look. In the one-line look, link points sit at the node's vertical
 * centre and the join draws a single bar with an arrowhead. Otherwise points sit on the top and
 * bottom edges and bars overhang by 5. placeLinkLine stretches bars to the rightmost line, found
 * by a walk that a seen-set stops on a cycle. Extra graphics items are created in constructors and
 * deleted in destructors.
 */
#include "elements/z_parallel.h"

#include "elements/itemxml.h"
#include "model/gxchart.h"
#include "model/lineitem.h"
#include "model/modelshell.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPen>
#include <QPointer>
#include <QPolygonF>
#include <QSet>

namespace {

// The bar starts with no line; placeBar later gives it its length and position and makes it
// visible.
QGraphicsLineItem* makeBar(QGraphicsItem* node)
{
    auto* bar = new LineItem(node);
    bar->setPen(QPen(Qt::black, 1));
    return bar;
}

// A downward arrowhead whose tip is at the node's centre.
QGraphicsPolygonItem* makeDownArrow(Z_Object* node)
{
    // A closed triangle 10 wide and 16 tall pointing down. Because its tip is the local origin,
    // setting the position to the centre puts the base 16 above it.
    auto* arrow = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(-5, -16), QPointF(5, -16), QPointF(0, 0)}), node);
    arrow->setPos(0, node->boundingRect().height() / 2);
    arrow->setPen(QPen(Qt::black, 1));
    arrow->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    return arrow;
}

// The chart's look: parallel processes on one line (the default) or
// between two bars.
bool oneLine(const Z_Object* node)
{
    // A missing chart counts as the one-line look.
    const GXChart* chart = node->masterChart();
    return !chart || chart->paraOneLine;
}

// The last line of a chain, following next from first; guarded against a
// damaged document's cycle.
Z_VLine* lastOfChain(Z_VLine* first, Z_VLine* (Z_VLine::*next)() const)
{
    // A null first yields null. For a chain A→B→A the walk stops on meeting A again and returns B.
    QSet<Z_VLine*> seen;
    Z_VLine* last = first;
    for (Z_VLine* line = first; line && !seen.contains(line); line = (line->*next)()) {
        seen.insert(line);
        last = line;
    }
    return last;
}

// A bar of a node from its centre to the centre of the last line; in the
// two-bar look it reaches 5 beyond both centres.
void placeBar(QGraphicsLineItem* bar, const Z_Object* node, const Z_VLine* last, bool one, double y)
{
    // Example: node at scene x 100 and last line at 300. One-line gives w 200 from local x 0.
    // Two-bar gives w 305 − 95 = 210 from local x −5.
    const double a = one ? 0.0 : -5.0;
    const double b = one ? 0.0 : 5.0;
    const double w = last->mapToScene(QPointF(b, 0)).x() - node->mapToScene(QPointF(a, 0)).x();
    bar->setLine(0, 0, w, 0);
    bar->setPos(a, y);
    bar->setVisible(true);
}

} // namespace

Z_ParaEmitter::Z_ParaEmitter(QGraphicsItem* parent)
    : Z_Join(parent)
{
    // The upper bar is the inherited lineItem; only the lower bar is created here.
    setID(Defs::idParaEmitter);
    m_lowerBar = makeBar(this);
}

Z_ParaEmitter::~Z_ParaEmitter()
{
    // Deleting the child item removes it from this item, so it is not destroyed a second time when
    // the base destructor runs.
    delete m_lowerBar;
    m_lowerBar = nullptr;
}

QList<Z_VLine*> Z_ParaEmitter::processLines() const
{
    QList<Z_VLine*> lines;
    QSet<Z_VLine*> seen;
    // Returns an empty list when rightline is null or is not a Z_VLine.
    for (auto* line = qobject_cast<Z_VLine*>(rightline.data()); line && !seen.contains(line);
         line = line->rightVLine()) {
        seen.insert(line);
        lines.append(line);
    }
    return lines;
}

void Z_ParaEmitter::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_emitter"), out, level, asItem);
}

void Z_ParaEmitter::showDotsForThread()
{
    // Only the right dot is offered, where a new process line is attached.
    dotRight()->setDotVisible(true);
}

QPointF Z_ParaEmitter::topPoint() const
{
    // Returns a scene point, whereas bottomMidPoint returns item coordinates.
    return mapToScene(QPointF(0, oneLine(this) ? boundingRect().height() / 2 : 0));
}

QPointF Z_ParaEmitter::bottomMidPoint() const
{
    const double h = boundingRect().height();
    return QPointF(0, oneLine(this) ? h / 2 : h);
}

QString Z_ParaEmitter::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaEmitter");
}

Z_ObjectVertical* Z_ParaEmitter::traceNext()
{
    ModelShell* shell = ModelShell::instance();
    QPointer<GXChart> chart = masterChart();
    if (!shell || !chart)
        return nullptr;
    QPointer<Z_ParaEmitter> self(this);
    // Offers lines+1 choices. Example: with 3 process lines, route 2 leads to the second line's
    // first object.
    const int route = shell->traceRoute(processLines().size() + 1, chart->traceColor);
    // The QPointers notice if the wait deleted this node or the chart, and return before either is
    // touched.
    if (!self || !chart)
        return nullptr;
    // The lines are looked at again: the wait ran the event loop.
    const QList<Z_VLine*> lines = processLines();
    Z_ObjectVertical* next = nullptr;
    if (route == 0)
        next = belowObjV();
    else if (route > 0 && route <= lines.size())
        next = lines.at(route - 1)->firstObjV();
    // A negative or out-of-range route, or a chosen line with no object, abandons the trace step.
    if (!next)
        chart->abandonTraceStep();
    return next;
}

void Z_ParaEmitter::placeLinkLine()
{
    const QList<Z_VLine*> lines = processLines();
    if (lines.isEmpty()) {
        lineItem()->setVisible(false);
        m_lowerBar->setVisible(false);
        return;
    }
    const bool one = oneLine(this);
    // Both bars are placed at the top and the bottom in either look; oneLine only decides whether
    // they overhang by 5.
    placeBar(lineItem(), this, lines.last(), one, 0);
    placeBar(m_lowerBar, this, lines.last(), one, boundingRect().height());
}

void Z_ParaEmitter::generateLins()
{
    // The right side then offers only a concurrent-process link.
    joinLins(false);
    setLinsRight({Defs::ibConcurrentProcess});
}

Z_ParaCollector::Z_ParaCollector(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idParaCollector);
    m_arrowHead = makeDownArrow(this);
    m_lowerBar = makeBar(this);
}

Z_ParaCollector::~Z_ParaCollector()
{
    delete m_lowerBar;
    m_lowerBar = nullptr;
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_ParaCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_collector"), out, level, asItem);
}

QPointF Z_ParaCollector::topPoint() const
{
    return mapToScene(QPointF(0, oneLine(this) ? boundingRect().height() / 2 : 0));
}

QPointF Z_ParaCollector::bottomMidPoint() const
{
    const double h = boundingRect().height();
    return QPointF(0, oneLine(this) ? h / 2 : h);
}

QString Z_ParaCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaCollector");
}

void Z_ParaCollector::showDotsForRouteLink()
{
    dotRight()->setDotVisible(true);
}

void Z_ParaCollector::placeLinkLine()
{
    const bool one = oneLine(this);
    const double h = boundingRect().height();
    m_arrowHead->setPos(0, h / 2);
    m_arrowHead->setVisible(one);
    // The chain here follows downRightVLine, unlike the emitter's processLines, which follows
    // rightVLine.
    Z_VLine* last = lastOfChain(qobject_cast<Z_VLine*>(rightline.data()), &Z_VLine::downRightVLine);
    if (!last) {
        lineItem()->setVisible(false);
        m_lowerBar->setVisible(false);
        return;
    }
    // The one-line look uses one bar at the centre, level with the arrowhead; the lower bar is
    // hidden.
    if (one) {
        placeBar(lineItem(), this, last, true, h / 2);
        m_lowerBar->setVisible(false);
    } else {
        placeBar(lineItem(), this, last, false, 0);
        placeBar(m_lowerBar, this, last, false, h);
    }
}

Z_ParaVPrimary::Z_ParaVPrimary(QGraphicsItem* parent)
    : Z_VPrimary(parent)
{
    setID(Defs::idParaVPrimary);
    // The head's own link line is never shown; placeLinkLine keeps it hidden after each layout.
    lineItem()->setVisible(false);
}

Z_ParaVPrimary::~Z_ParaVPrimary() = default;

void Z_ParaVPrimary::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_vprimary"), out, level, asItem);
}

void Z_ParaVPrimary::showDotsForThread()
{
    dotRight()->setDotVisible(true);
}

QPointF Z_ParaVPrimary::bottomMidPoint() const
{
    // In the one-line look the rightmost process line starts at the upper bar.
    const double h = boundingRect().height();
    const Z_VLine* own = vLine();
    // A missing own line also counts as rightmost here.
    if (oneLine(this) && !(own && own->rightVLine()))
        return QPointF(0, 0);
    return QPointF(0, h);
}

QString Z_ParaVPrimary::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaVPrimary");
}

void Z_ParaVPrimary::placeLinkLine()
{
    lineItem()->setVisible(false);
}

void Z_ParaVPrimary::generateLins()
{
    Z_VPrimary::generateLins();
    setLinsRight({Defs::ibConcurrentProcess});
}

Z_ParaVTerminator::Z_ParaVTerminator(QGraphicsItem* parent)
    : Z_VTerminator(parent)
{
    setID(Defs::idParaVTerminator);
    m_arrowHead = makeDownArrow(this);
    lineItem()->setVisible(false);
}

Z_ParaVTerminator::~Z_ParaVTerminator()
{
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_ParaVTerminator::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_vterminator"), out, level, asItem);
}

QPointF Z_ParaVTerminator::topPoint() const
{
    return mapToScene(QPointF(0, oneLine(this) ? boundingRect().height() / 2 : 0));
}

QString Z_ParaVTerminator::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("ParaVTerminator");
}

void Z_ParaVTerminator::showDotsForRouteLink()
{
    const Z_VLine* own = vLine();
    // The right dot appears only when this end node's line has a line below and to its right.
    if (own && own->downRightVLine())
        dotRight()->setDotVisible(true);
}

void Z_ParaVTerminator::layoutAttachments()
{
    // An end node keeps no shift of its own: its place comes from its line.
    manual = QPointF(0, 0);
    oldManual = QPointF(0, 0);
    // The shift is applied after the base layout, to the position that layout has just set.
    Z_VTerminator::layoutAttachments();
    if (oneLine(this))
        setPos(pos() + QPointF(0, 10));
}

void Z_ParaVTerminator::placeLinkLine()
{
    // The arrowhead is recentred here because the height may have changed since the constructor.
    m_arrowHead->setPos(0, boundingRect().height() / 2);
    m_arrowHead->setVisible(oneLine(this));
}
