/*
 * Defines the head of a simple loop (Z_UpCollector) and the collector that ends a returning branch
 * (Z_DownCollector), with local helpers that walk the chart. The head draws a left-pointing black
 * arrowhead and accepts blocks below, a comment on its free left side and a pause on its free
 * right side. The collector's support is chosen in three steps. refreshSupport finds a starting
 * icon with flowBeside, collectSupports walks down from it and fills candidates through take, and
 * the chosen support records the collector in its dc list. The support is also written to the
 * document and added to the layout digest.
 */
#include "elements/z_simpleloop.h"

#include "elements/itemxml.h"
#include "model/gxchart.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/xmlwriter.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QBrush>
#include <QClipboard>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPen>
#include <QPolygonF>

namespace {

Z_ObjectVertical* below(const Z_ObjectVertical* obj)
{
    // Accepts null so that chained calls such as below(below(x)) give null at the first missing
    // icon.
    return obj ? obj->belowObjV() : nullptr;
}

Z_VLine* asLine(ZPrimaObject* obj)
{
    // Gives null when the object is not a line, for example when a rightmost link leads to an icon
    // rather than a column.
    return qobject_cast<Z_VLine*>(obj);
}

// The first jump target met walking up the line from `from`, itself included.
Z_RCollector* jumpTargetUpFrom(Z_ObjectVertical* from)
{
    // The seen set ends the walk if the above links form a circle; otherwise it ends at the top of
    // the line.
    QSet<Z_ObjectVertical*> seen;
    for (Z_ObjectVertical* obj = from; obj && !seen.contains(obj); obj = obj->aboveObjV()) {
        seen.insert(obj);
        if (obj->id() == Defs::idRCollector)
            return qobject_cast<Z_RCollector*>(obj);
    }
    return nullptr;
}

// Where the flow that a returning branch left goes on: below the question
// whose exit jumped to the branch, inside the column to the left, or below
// the icon the branch's line hangs from.
Z_ObjectVertical* flowBeside(Z_ObjectVertical* end, Z_ObjectVertical* upFrom, bool afterLoopHead)
{
    // Once a jump target is found above, the lines are not consulted at all.
    if (Z_RCollector* jump = jumpTargetUpFrom(upFrom))
        return below(jump->questionLeft.data());
    Z_VLine* line = end->vLine();
    if (!line)
        return nullptr;
    // Walks two icons down from the left column's first icon.
    if (Z_VLine* left = line->leftVLine())
        return below(below(left->firstObjV()));
    Z_ObjectVertical* hangsFrom = line->aboveObjV();
    if (!hangsFrom)
        return nullptr;
    // After a loop head, a question hanging point gives one step and any other icon gives two.
    // Otherwise a choice emitter gives two steps and any other icon gives one.
    if (afterLoopHead)
        return hangsFrom->id() == Defs::idQuestion ? below(hangsFrom) : below(below(hangsFrom));
    // A choice emitter: pass over the first case.
    return hangsFrom->id() == Defs::idChoiceEmitter ? below(below(hangsFrom)) : below(hangsFrom);
}

// The icon hangs, through its lines and the icons they hang from, from the
// start line of the collector's chart.
bool inChartOf(const Z_ObjectVertical* icon, const GXChart* chart)
{
    const Z_VLine* start = chart ? chart->startVLine() : nullptr;
    if (!icon || !start)
        return false;
    // The outermost graphics ancestor must be the chart's start line itself, so an icon detached
    // from that tree fails the test.
    return icon->topLevelItem() == start;
}

} // namespace

Z_UpCollector::Z_UpCollector(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idUpCollector);
    // A 14 by 10 triangle with its tip at the item's left edge, raised to half the icon's height
    // so the tip meets the return line at the icon's middle.
    m_arrowHead = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(14, -5), QPointF(14, 5), QPointF(0, 0)}), this);
    m_arrowHead->setPos(0, boundingRect().height() / 2);
    m_arrowHead->setPen(QPen(Qt::black, 1));
    m_arrowHead->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

Z_UpCollector::~Z_UpCollector()
{
    // Deleting a child item detaches it from this item, so the base destructor does not reach it
    // again.
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_UpCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("arrow_emitter"), out, level, asItem);
}

void Z_UpCollector::generateLins()
{
    setLinsDown(Defs::verticalBlockIds);
    // Each side accepts its one icon kind only while nothing is attached there.
    setLinsLeft(leftObjL() ? QSet<int>() : QSet<int>{Defs::ibComment});
    setLinsRight(rightObjR() ? QSet<int>() : QSet<int>{Defs::ibPause});
}

void Z_UpCollector::showDotsForRight()
{
    Z_Join::showDotsForRight();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // The right dot appears only when the clipboard holds a pause fragment and the right side is
    // still free.
    if (mime && mime->hasFormat(QStringLiteral("text/gx-rwait")) && linsRight().contains(Defs::ibPause))
        dotRight()->setDotVisible(true);
}

QString Z_UpCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("SIMPLE loop");
}

void Z_UpCollector::showDotsForRouteLink()
{
    // For route links the right dot is offered even when the right side is taken.
    dotRight()->setDotVisible(true);
}

Z_DownCollector::Z_DownCollector(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idDownCollector);
    connector()->setVisible(false);
}

Z_DownCollector::~Z_DownCollector() = default;

void Z_DownCollector::refreshSupport(bool markDots)
{
    // Candidates are rebuilt on every call, so the previous call's list never leaks into this one.
    candidates.clear();
    // The walk starts where the flow beside this branch goes on, looking for jump targets from the
    // icon above this collector.
    collectSupports(flowBeside(this, aboveObjV(), false), markDots);
    if (candidates.isEmpty()) {
        report(QStringLiteral("refreshSupport"), QStringLiteral("NOTHING"), ReportKind::Critical);
        // A support a command took out of the chart is not kept, even with
        // no other icon to take its place: the chart would name an element
        // it does not hold. Undo of that command gives it back.
        if (support && !inChartOf(support, masterChart())) {
            support->dc.removeAll(QPointer<Z_ObjectVertical>(this));
            support = nullptr;
        }
        return;
    }
    // A support that is still a candidate is kept; with markDots it gets role 14, while take gave
    // the other candidates role 13.
    if (support && candidates.contains(support)) {
        if (markDots)
            support->dotUp()->setRole(14);
    } else {
        // Otherwise the first candidate met on the walk becomes the support, and the chart's dots
        // are hidden.
        support = candidates.first();
        if (GXChart* chart = masterChart())
            chart->hideDots();
    }
    // The registration is skipped when present, so repeated refreshes leave one entry.
    if (!support->dc.contains(this))
        support->dc.append(this);
}

void Z_DownCollector::collectSupports(Z_ObjectVertical* start, bool markDots)
{
    // A damaged chart may link its icons in a circle: every icon is visited once.
    QSet<Z_ObjectVertical*> visited;
    Z_ObjectVertical* obj = start;
    while (obj) {
        if (visited.contains(obj)) {
            report(QStringLiteral("Z_DownCollector::collectSupports"), QStringLiteral("CYCLE"));
            return;
        }
        visited.insert(obj);
        Z_ObjectVertical* next = nullptr;
        // Variants are passed over. Ends, addresses, terminator-like collectors and question
        // cycles are taken and stop the walk. Other kinds are taken and the walk goes on from a
        // point chosen by kind.
        switch (obj->id()) {
        case Defs::idVariant:
            next = obj->belowObjV();
            break;
        case Defs::idEnd:
        case Defs::idAddress:
        case Defs::idParaCollector:
        case Defs::idParaVTerminator:
        case Defs::idLCollector:
        case Defs::idDownCollector:
        case Defs::idQuestionCycle:
            take(obj, markDots);
            return;
        case Defs::idVTerminator: {
            Z_VLine* line = obj->vLine();
            // A terminator whose line has a down-right line is taken and ends the walk; otherwise
            // it is passed over, continuing two icons down past its line.
            if (line && line->downRightVLine()) {
                take(obj, markDots);
                return;
            }
            next = line ? below(line->belowObjV()) : nullptr;
            break;
        }
        case Defs::idQuestion: {
            take(obj, markDots);
            ZPrimaObject* right = obj->rightmostVLine();
            if (Z_VLine* line = asLine(right))
                next = below(line->firstObjV());
            else // the right exit jumps: the flow goes on below the jump target
                next = below(qobject_cast<Z_ObjectVertical*>(right));
            break;
        }
        case Defs::idChoice: {
            take(obj, markDots);
            Z_ObjectVertical* emitter = obj->belowObjV();
            // The walk skips the whole switch and resumes below the head of its last column.
            Z_VLine* lastColumn = emitter ? asLine(emitter->rightmostVLine()) : nullptr;
            next = lastColumn ? below(lastColumn->firstObjV()) : nullptr;
            break;
        }
        case Defs::idParaEmitter: {
            take(obj, markDots);
            Z_VLine* line = asLine(obj->rightmostVLine());
            next = line ? below(line->belowObjV()) : nullptr;
            break;
        }
        case Defs::idUpCollector: {
            take(obj, markDots);
            Z_VLine* returnLine = asLine(obj->rightmostVLine());
            // The walk jumps past the loop by following the return line to its bottom icon.
            Z_ObjectVertical* bottom = returnLine ? returnLine->belowObjV() : nullptr;
            if (!bottom)
                next = nullptr;
            else if (bottom->id() == Defs::idQuestionCycle)
                next = bottom->belowObjV();
            else
                next = flowBeside(bottom, bottom, true);
            break;
        }
        default:
            take(obj, markDots);
            next = obj->belowObjV();
            break;
        }
        obj = next;
    }
}

// With markDots the candidate's up dot is shown with role 13, which refreshSupport raises to 14
// for the kept support.
void Z_DownCollector::take(Z_ObjectVertical* obj, bool markDots)
{
    if (markDots) {
        obj->dotUp()->setRole(13);
        obj->dotUp()->setDotVisible(true);
    }
    candidates.append(obj);
}

void Z_DownCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("down_collector"), out, level, asItem,
        [this](QString& text, int inner) {
            // The support goes out as a named link; supportName holds the name read back from a
            // document.
            writeNamedLink(text, inner, "support", support.data());
        });
}

bool Z_DownCollector::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("support") || Z_LCollector::isOwnTag(tag);
}

void Z_DownCollector::generateLins()
{
    // Nothing attaches to any side of this collector.
    setLinsDown({});
    setLinsLeft({});
    setLinsRight({});
}

QString Z_DownCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Go to beginning of cycle");
}

Z_ObjectVertical* Z_DownCollector::traceNext()
{
    // Tracing continues at the last icon of the right line; null when rightline is not a line.
    Z_VLine* returnLine = asLine(rightline.data());
    return returnLine ? returnLine->lastObjV() : nullptr;
}

// Offers no dot for route links.
void Z_DownCollector::showDotsForRouteLink()
{
}

void Z_DownCollector::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Z_LCollector::mousePressEvent(event);
    // Only a left press selects the collector, and the support is chosen
    // for the selected one.
    if (event->button() != Qt::LeftButton)
        return;
    // The shell enters support mode before the candidates' dots are shown and the chart is
    // redrawn.
    if (ModelShell* shell = ModelShell::instance())
        shell->setRepMode(Defs::rmSupport, 0);
    refreshSupport(true);
    if (GXChart* chart = masterChart())
        chart->doRefresh(true);
}

void Z_DownCollector::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    // The support pointer is part of the digest, so choosing another support changes the layout
    // inputs.
    digest.addPointer(support.data());
}
