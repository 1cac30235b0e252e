/*
 * Orders a chart's vertical lines and lays out its silhouette. createOrderVLines builds
 * listOrderVLines by setting each new line right after its anchor. numberConnectors and
 * spreadSilhouetteBranches both walk the silhouette heads from the start line through sup_next and
 * stop when a head repeats. numberConnectors numbers the connector pairs and drops their lower
 * halves to the closing shape, while spreadSilhouetteBranches sets the heads' lines side by side.
 */
#include "model/gxchart.h"

#include "elements/z_connectors.h"
#include "elements/z_silhouette.h"
#include "model/layoutgeometry.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QHash>
#include <QSet>
#include <vector>

using namespace layout;

namespace {

// The first silhouette head of a silhouette chart, or null.
Z_SilhouetteUp* silhouetteHead(Z_VLine* start)
{
    if (!start || !start->firstObjV())
        return nullptr;
    Z_ObjectVertical* head = start->firstObjV()->belowObjV();
    if (!head || head->id() != Defs::idSilhouetteUp)
        return nullptr;
    return qobject_cast<Z_SilhouetteUp*>(head);
}

} // namespace

void GXChart::createOrderVLines()
{
    listOrderVLines.clear();
    Z_VLine* start = startVLine();
    if (!start)
        return;
    // Each line goes right after the first occurrence of its anchor. A singly
    // linked list with an index of first occurrences keeps that linear.
    std::vector<Z_VLine*> lines{start};
    std::vector<int> next{-1};
    QHash<Z_VLine*, int> firstAt;
    firstAt.insert(start, 0);
    // Pairs beyond the shorter list are ignored. Inserting right after the anchor puts the newest
    // line first: pairs (S,A) then (S,B) give S, B, A.
    const int pairs = std::min(listAnchorVLines.size(), listNewVLines.size());
    for (int i = 0; i < pairs; ++i) {
        const auto found = firstAt.constFind(listAnchorVLines.at(i));
        if (found == firstAt.constEnd()) {
            report(QStringLiteral("GXChart::createOrderVLines"), QStringLiteral("NOT FOUND line"),
                   ReportKind::Critical);
            // An anchor that is not yet placed stops the build, and the lines inserted so far
            // still form the order.
            break;
        }
        const int anchor = found.value();
        Z_VLine* line = listNewVLines.at(i);
        const int node = int(lines.size());
        lines.push_back(line);
        next.push_back(next[anchor]);
        next[anchor] = node;
        // firstAt must point at a line's earliest node because later anchors resolve to it; a
        // repeated line can land before its earlier copy, so the list is walked from the head.
        if (!firstAt.contains(line)) {
            firstAt.insert(line, node);
        } else {
            // A line listed twice (a damaged chart): find which copy comes first.
            for (int n = 0; n != -1; n = next[n]) {
                if (lines[n] == line) {
                    firstAt.insert(line, n);
                    break;
                }
            }
        }
    }
    listOrderVLines.reserve(int(lines.size()));
    for (int n = 0; n != -1; n = next[n])
        listOrderVLines.append(lines[n]);
}

void GXChart::numberConnectors()
{
    Z_VLine* start = startVLine();
    Z_SilhouetteUp* first = silhouetteHead(start);
    if (!first)
        return;
    // The closing shape is the start line's last object or the one above it; without one, nothing
    // is numbered.
    Z_ObjectVertical* closing = start->lastObjV();
    if (closing && closing->id() != Defs::idSilhouetteDown)
        closing = closing->aboveObjV();
    if (!closing || closing->id() != Defs::idSilhouetteDown)
        return;

    // The last object of the closing shape's left line is brought up to the closing shape's top
    // and reconnected, unless that object is the closing shape itself.
    if (closing->leftline) {
        Z_ObjectVertical* loopEnd = closing->leftline->lastObjV();
        if (loopEnd && loopEnd != closing) {
            moveToSceneY(loopEnd, top(closing));
            reconnectAbove(loopEnd);
        }
    }

    int number = 1;
    QSet<Z_SilhouetteUp*> seen;
    for (Z_SilhouetteUp* head = first; head && !seen.contains(head); head = head->sup_next.data()) {
        seen.insert(head);
        auto* up = qobject_cast<Z_ConnectorUp*>(head);
        // Only connector heads take numbers, so the count rises by two per connector: the first
        // gets 1 on its upper circles and 2 on its lower ones, and the next gets 3 and 4.
        if (!up || head->id() != Defs::idConnectorUp)
            continue;
        const QString upText = QString::number(number);
        const QString downText = QString::number(number + 1);
        up->leftCircle()->setText(upText);
        up->rightCircle()->setText(upText);
        Z_ObjectVertical* below = head->belowObjV();
        if (auto* down = qobject_cast<Z_ConnectorDown*>(below)) {
            down->leftCircle()->setText(downText);
            down->rightCircle()->setText(downText);
        }
        number += 2;
        if (below)
            moveToSceneY(below, top(closing));
    }
}

void GXChart::spreadSilhouetteBranches()
{
    Z_SilhouetteUp* first = silhouetteHead(startVLine());
    if (!first || !first->vLine())
        return;
    calcVLineExtents(first->vLine());
    QSet<Z_SilhouetteUp*> seen{first};
    for (Z_SilhouetteUp* head = first->sup_next.data(); head && !seen.contains(head);
         head = head->sup_next.data()) {
        seen.insert(head);
        Z_VLine* branch = head->vLine();
        Z_SilhouetteUp* previous = head->sup_prev.data();
        if (!branch || !previous || !previous->vLine())
            continue;
        calcVLineExtents(branch);
        // Each branch line sits 48 units right of the previous head, plus both extents: a previous
        // head at x 100 with right extent 30 and a branch left extent of 20 gives 198. The target
        // is in scene coordinates, so it is mapped into the parent's.
        const double x = previous->scenePos().x() + 48.0 + previous->vLine()->rightExtent()
            + branch->leftExtent();
        const QPointF target(x, branch->scenePos().y());
        QGraphicsItem* parent = branch->parentItem();
        branch->setPos(parent ? parent->mapFromScene(target) : target);
    }
}
