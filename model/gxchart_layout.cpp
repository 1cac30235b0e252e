/*
 * Lays out one chart by walking its lines from top to bottom and then levelling rows. layoutVLine
 * starts a walk; walkVLine places each icon below the one before it. It walks loop lines and
 * branch side lines recursively, depth first, and fills the chart's work lists (icons, lines,
 * joins, addresses, down collectors, loop pairs) that the later passes read. The levelling passes
 * move heads, line ends and addresses in scene coordinates to a common row, and reconnect each
 * moved icon to the icon above it. m_walkedIcons and m_dcIndex are shared by nested walks and
 * reset only when a walk starts at depth 0.
 */
#include "model/gxchart.h"

#include "elements/z_begin.h"
#include "elements/z_forloop.h"
#include "elements/z_joins.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "model/layoutgeometry.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QGraphicsPolygonItem>
#include <QHash>
#include <QSet>
#include <algorithm>

using namespace layout;

namespace {

// The icon and its side attachments, two levels on each side, left first.
void appendWithAttachments(QList<Z_Object*>& list, Z_Object* icon)
{
    list.append(icon);
    if (Z_Object* left = icon->leftObjL()) {
        list.append(left);
        if (Z_Object* further = left->leftObjL())
            list.append(further);
    }
    if (Z_Object* right = icon->rightObjR()) {
        list.append(right);
        if (Z_Object* further = right->rightObjR())
            list.append(further);
    }
}

// Trimmed so that case texts differing only in surrounding spaces count as the same.
QString plainUp(const Z_Object* icon)
{
    return icon->text_icon()->upPlainText().trimmed();
}

QString plainBase(const Z_Object* icon)
{
    return icon->text_icon()->basePlainText().trimmed();
}

} // namespace

// Two reports match only when title and text both match; the newline keeps, say, title "a" with
// text "bc" apart from title "ab" with text "c".
void GXChart::reportOnce(const QString& title, const QString& text, ReportKind kind)
{
    const QString key = title + QLatin1Char('\n') + text;
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    report(title, text, kind);
}

void GXChart::layoutVLine(ZPrimaObject* from)
{
    if (!from)
        return;
    if (m_layoutDepth == 0) {
        // A walk started from outside: lines already listed stay listed once,
        // and every icon may be walked once more.
        m_walkedIcons.clear();
        m_laidOutLines = QSet<Z_VLine*>(listVLines.begin(), listVLines.end());
        m_dcIndex.clear();
        // The index maps each down collector to the supports whose dc list names it. It is rebuilt
        // from the supports the last walk found, and walkVLine adds those it finds now.
        for (Z_ObjectVertical* support : qAsConst(listSupportObjV))
            indexDcList(support);
    }
    // The depth count keeps a layoutVLine reached again before this one returns from resetting the
    // state the running walk relies on.
    ++m_layoutDepth;
    walkVLine(from);
    --m_layoutDepth;
}

void GXChart::indexDcList(Z_ObjectVertical* support)
{
    for (const QPointer<Z_ObjectVertical>& collector : qAsConst(support->dc)) {
        if (collector)
            m_dcIndex[collector.data()].append(support);
    }
}

// Started from a line, the walk begins at the line's first icon and resets the line's extents (to
// 12) and its profile. Started from an icon, it goes on below that icon and keeps what the line
// holds.
void GXChart::walkVLine(ZPrimaObject* from)
{
    Z_VLine* line = nullptr;
    Z_ObjectVertical* icon = nullptr;
    if (from->id() == Defs::idVLine) {
        line = qobject_cast<Z_VLine*>(from);
        if (!line)
            return;
        Z_ObjectVertical* first = line->firstObjV();
        // A silhouette line whose End is hidden is hidden too, and neither it nor its icons are
        // laid out.
        if (first && first->id() == Defs::idSilhouetteUp) {
            auto* end = qobject_cast<Z_End*>(line->lastObjV());
            if (end && end->id() == Defs::idEnd && end->isHidden())
                line->setVisible(false);
        }
        if (!line->isVisible())
            return;
        if (Z_ObjectVertical* hang = line->aboveObjV())
            placeAt(line, hang, QPointF(0, 0.5 * height(hang)));
        listVLines.append(line);
        m_laidOutLines.insert(line);
        line->setLeftExtent(12.0);
        line->setRightExtent(12.0);
        line->profile.clear();
        icon = first;
    } else {
        auto* start = qobject_cast<Z_ObjectVertical*>(from);
        if (!start || !start->vLine())
            return;
        line = start->vLine();
        if (!m_laidOutLines.contains(line)) {
            listVLines.append(line);
            m_laidOutLines.insert(line);
        }
        icon = start->belowObjV();
    }

    QList<Z_VLine*> openLoopLines;
    bool loopEntered = false;
    for (; icon; icon = icon->belowObjV()) {
        // Meeting an icon twice in one layout means its links form a cycle; the walk of this line
        // stops there.
        if (m_walkedIcons.contains(icon)) {
            reportOnce(QStringLiteral("GXChart::layoutVLine"), QStringLiteral("CYCLE"), ReportKind::Critical);
            break;
        }
        m_walkedIcons.insert(icon);
        const int kind = icon->id();

        // Each up collector's loop members form one group of listLoopMembers, head first, in the
        // order findLooperItems climbs.
        if (kind == Defs::idUpCollector) {
            QList<Z_ObjectVertical*> members;
            for (Z_Object* member : findLooperItems(icon))
                members.append(static_cast<Z_ObjectVertical*>(member));
            listLoopMembers.append(members);
        }
        listObjV.append(icon);
        appendWithAttachments(listObj, icon);
        // An icon with down collectors is a support: it is listed for pruneDcLists and indexed so
        // that a collector met later in this walk finds it.
        if (!icon->dc.isEmpty()) {
            listSupportObjV.append(icon);
            indexDcList(icon);
        }

        switch (kind) {
        // Under a VPrimary, the icon that counts as above is the one the line hangs from; with
        // none, the variant is not laid out here.
        case Defs::idVariant: {
            Z_ObjectVertical* above = icon->aboveObjV();
            bool place = true;
            if (above && above->id() == Defs::idVPrimary) {
                above = line->aboveObjV();
                place = above != nullptr;
            }
            // Case heads under a switch emitter were placed with their row.
            if (place && above && above->id() == Defs::idChoiceEmitter)
                place = false;
            if (place)
                icon->layoutAttachments();
            break;
        }
        case Defs::idNameBranch:
            listBranchAddresses.append(qMakePair(static_cast<Z_NameBranch*>(icon), QList<Z_Address*>()));
            break;
        case Defs::idAddress:
            // An address before any branch head belongs to no branch.
            if (!listBranchAddresses.isEmpty())
                listBranchAddresses.last().second.append(static_cast<Z_Address*>(icon));
            icon->layoutAttachments();
            break;
        // A collector met by the walk is first taken out of every dc list the index names for it,
        // and then refreshSupport(false) runs. pruneDcLists later drops entries naming collectors
        // this walk never met or whose support differs.
        case Defs::idDownCollector: {
            listDownCollectors.append(icon);
            for (Z_ObjectVertical* support : m_dcIndex.take(icon))
                support->dc.removeAll(QPointer<Z_ObjectVertical>(icon));
            if (auto* collector = qobject_cast<Z_DownCollector*>(icon))
                collector->refreshSupport(false);
            icon->layoutAttachments();
            break;
        }
        case Defs::idChoiceEmitter:
            icon->layoutAttachments();
            layoutSwitchCases(icon);
            break;
        // levelBranchHeads returns at once for a head without a left line, so such a head gets no
        // layoutAttachments here.
        case Defs::idSilhouetteUp: {
            auto* head = qobject_cast<Z_SilhouetteUp*>(icon);
            if (head && !icon->leftline && head->arrowHead() && head->arrowHead()->isVisible())
                head->arrowHead()->hide();
            levelBranchHeads(icon);
            break;
        }
        default:
            icon->layoutAttachments();
            break;
        }

        // A question levels with the node its exit jumps to when the walk
        // has placed that node; one that hangs below the question is placed
        // later, and where the last layout left it says nothing of this one.
        if (kind == Defs::idQuestion && icon->rightline && icon->rightline->id() == Defs::idRCollector) {
            auto* target = qobject_cast<Z_ObjectVertical*>(icon->rightline.data());
            if (target && isPlacedInLayout(target)) {
                // The smaller middle moves to the larger: a question middle at 40 and a target
                // middle at 55 move the question down by 15. The other way round, the target moves
                // and is reconnected; the question is reconnected in the common step below.
                const double mX = middle(icon);
                const double mR = middle(target);
                if (mX < mR) {
                    moveToSceneY(icon, top(icon) + (mR - mX));
                } else {
                    moveToSceneY(target, top(target) + (mX - mR));
                    reconnectAbove(target);
                }
            }
        }

        icon->placeDots();
        if (kind == Defs::idAddress)
            listAddresses.append(static_cast<Z_Address*>(icon));

        // Join icons and loop ends are listed for levelJoinLines. A loop end also closes the
        // innermost open loop line, and the next loop starts out unentered.
        if (isJoinKind(kind)) {
            listJoinObjV.append(icon);
        } else if (isLoopEnd(icon)) {
            listJoinObjV.append(icon);
            closeLoop(icon, line, openLoopLines, loopEntered);
            loopEntered = false;
        }

        icon->rectWithAttachments();
        reconnectAbove(icon);

        // A loop head's left line is recorded as open and walked at once, so the loop body is
        // placed before the icons below the head; a Forstart that lacks its arrow gets one first.
        if (isLoopLineKind(kind) && icon->leftline) {
            if (kind == Defs::idForstart) {
                auto* start = qobject_cast<Z_Forstart*>(icon);
                if (start && !start->arrowHead())
                    start->createArrow();
            }
            openLoopLines.append(icon->leftline.data());
            walkVLine(icon->leftline.data());
            loopEntered = true;
        }

        if (isBranchingKind(kind)) {
            ZPrimaObject* side = icon->rightmostVLine();
            if (side && side->id() == Defs::idRCollector) {
                // What follows the node is walked from whichever of the two
                // the walk meets second, so that it goes below both.
                if (isPlacedInLayout(static_cast<Z_ObjectVertical*>(side)))
                    walkVLine(side);
            } else {
                // Otherwise every side line, from the rightmost leftwards, is placed level with
                // the icon's middle and walked. Each side line goes to listNewVLines at the same
                // time as the current line goes to listAnchorVLines, so both lists keep matching
                // indexes.
                QSet<Z_VLine*> seen;
                for (auto* sub = qobject_cast<Z_VLine*>(side); sub; sub = sub->leftVLine()) {
                    if (seen.contains(sub)) {
                        reportOnce(QStringLiteral("GXChart::layoutVLine"), QStringLiteral("CYCLE"),
                                   ReportKind::Critical);
                        break;
                    }
                    seen.insert(sub);
                    listAnchorVLines.append(line);
                    listNewVLines.append(sub);
                    placeAt(sub, icon, QPointF(0, 0.5 * height(icon)));
                    walkVLine(sub);
                }
            }
        }

        if (kind != Defs::idBegin) {
            if (icon->leftExtent() > line->ZPrimaObject::leftExtent())
                line->setLeftExtent(icon->leftExtent());
            if (icon->rightExtent() > line->ZPrimaObject::rightExtent())
                line->setRightExtent(icon->rightExtent());
        }

        // The walk stops at a jump collector unless its question links back to it and is already
        // placed; then it goes on below. This way the code after a question is walked once, from
        // whichever of the two the walk meets second.
        if (kind == Defs::idRCollector) {
            auto* jump = qobject_cast<Z_RCollector*>(icon);
            Z_ObjectVertical* question = jump ? jump->questionLeft.data() : nullptr;
            if (!question || question->rightline != icon || !isPlacedInLayout(question))
                break;
        }
    }
}

// Pairs loop lines for later passes, drops the innermost open loop line, then aligns the end with
// the last icon of its loop line.
void GXChart::closeLoop(Z_ObjectVertical* end, Z_VLine* line, QList<Z_VLine*>& openLoopLines,
                        bool loopEntered)
{
    // Only when this line's loop body was entered: each open loop line is paired with the next,
    // and the last with this line.
    if (loopEntered && !openLoopLines.isEmpty()) {
        for (int i = 0; i + 1 < openLoopLines.size(); ++i)
            listLoopVLinePairs.append(qMakePair(openLoopLines.at(i), openLoopLines.at(i + 1)));
        listLoopVLinePairs.append(qMakePair(openLoopLines.last(), line));
    }
    Z_VLine* loop = end->leftline.data();
    if (!openLoopLines.isEmpty())
        openLoopLines.removeLast();
    // A deadline end read from a damaged document may come without its loop line.
    if (!loop) {
        reportOnce(QStringLiteral("GXChart::layoutVLine"), QStringLiteral("NO LOOP LINE"), ReportKind::Critical);
        return;
    }
    Z_ObjectVertical* host = loop->aboveObjV();
    if (host && host->vLine())
        listLoopVLinePairs.append(qMakePair(loop, host->vLine()));

    Z_ObjectVertical* loopEnd = loop->lastObjV();
    if (!loopEnd || loopEnd == end)
        return;
    Z_ObjectVertical* moved = nullptr;
    // A Forend aligns middles and the lower one wins: middles at 100 and 80 move the loop line's
    // last icon so that its middle is at 100.
    if (end->id() == Defs::idForend) {
        const double mX = middle(end);
        const double mE = middle(loopEnd);
        if (mX > mE) {
            moveToSceneY(loopEnd, mX - 0.5 * height(loopEnd));
            moved = loopEnd;
        } else {
            moveToSceneY(end, mE - 0.5 * height(end));
            moved = end;
        }
    } else if (middle(end) > top(loopEnd)) {
        moveToSceneY(loopEnd, top(end));
        moved = loopEnd;
    } else {
        moveToSceneY(end, top(loopEnd));
        moved = end;
    }
    reconnectAbove(moved);
}

// Climbs from the icon below the collector's return line to the loop head, listing every icon
// passed. A line's primary leads to the icon the line hangs from (past a switch emitter), and a
// jump collector leads to its question, so nested structures are crossed whole. A break or a
// repeat reports once and gives an empty list.
QList<Z_Object*> GXChart::findLooperItems(Z_ObjectVertical* loopHead)
{
    if (!loopHead)
        return {};
    QList<Z_Object*> result{loopHead};
    auto* returnLine = qobject_cast<Z_VLine*>(loopHead->rightline.data());
    Z_ObjectVertical* current = returnLine ? returnLine->belowObjV() : nullptr;
    QSet<Z_ObjectVertical*> seen;
    while (current && !seen.contains(current)) {
        seen.insert(current);
        Z_ObjectVertical* above = current->aboveObjV();
        if (above == loopHead)
            return result;
        if (!above)
            break;
        result.append(above);
        if (above->id() == Defs::idVPrimary) {
            Z_ObjectVertical* hang = above->vLine() ? above->vLine()->aboveObjV() : nullptr;
            if (hang && hang->id() == Defs::idChoiceEmitter)
                hang = hang->aboveObjV();
            current = hang;
        } else if (above->id() == Defs::idRCollector) {
            auto* jump = qobject_cast<Z_RCollector*>(above);
            current = jump ? jump->questionLeft.data() : nullptr;
        } else {
            current = above;
        }
    }
    reportOnce(QStringLiteral("findLooperItems"), QStringLiteral("CRASH"), ReportKind::Critical);
    return {};
}

// The heads are the icon below the emitter and the second icon of each case column. All of them
// move to the lowest top among them, and those that share both texts are marked.
void GXChart::layoutSwitchCases(Z_ObjectVertical* emitter)
{
    if (!emitter)
        return;
    QList<Z_ObjectVertical*> heads;
    if (Z_ObjectVertical* first = emitter->belowObjV()) {
        first->layoutAttachments();
        heads.append(first);
    }
    QSet<Z_VLine*> seen;
    for (auto* column = qobject_cast<Z_VLine*>(emitter->rightline.data()); column;
         column = column->rightVLine()) {
        if (seen.contains(column))
            break;
        seen.insert(column);
        // The column keeps its x in the emitter's coordinates; only its height is set, to the
        // emitter's middle.
        const QPointF current = emitter->mapFromItem(column->parentItem(), column->pos());
        placeAt(column, emitter, QPointF(current.x(), 0.5 * height(emitter)));
        Z_ObjectVertical* primary = column->firstObjV();
        if (!primary)
            continue;
        primary->layoutAttachments();
        if (Z_ObjectVertical* head = primary->belowObjV()) {
            head->layoutAttachments();
            heads.append(head);
        }
    }
    if (heads.isEmpty())
        return;

    // For example, tops of 10, 30 and 20 move all three heads to 30.
    double lowest = top(heads.first());
    for (Z_ObjectVertical* head : qAsConst(heads))
        lowest = std::max(lowest, top(head));
    for (Z_ObjectVertical* head : qAsConst(heads)) {
        // Clearing the mark first lets a head whose text is no longer shared lose it.
        head->setMarkFlag(false);
        moveToSceneY(head, lowest);
        reconnectAbove(head);
    }

    // Cases that say the same thing are all marked.
    QHash<QPair<QString, QString>, QList<Z_ObjectVertical*>> byText;
    for (Z_ObjectVertical* head : qAsConst(heads)) {
        const QPair<QString, QString> text(plainUp(head), plainBase(head));
        if (!text.first.isEmpty() || !text.second.isEmpty())
            byText[text].append(head);
    }
    for (const QList<Z_ObjectVertical*>& same : qAsConst(byText)) {
        if (same.size() < 2)
            continue;
        for (Z_ObjectVertical* head : same)
            head->setMarkFlag(true);
    }
}

// Only branches whose first icon is a silhouette head add a head, the icon below that one; the
// first head is the icon below this silhouette head.
void GXChart::levelBranchHeads(Z_ObjectVertical* silhouetteUp)
{
    if (!silhouetteUp || !silhouetteUp->leftline)
        return;
    silhouetteUp->layoutAttachments();
    QList<Z_ObjectVertical*> heads;
    if (Z_ObjectVertical* first = silhouetteUp->belowObjV()) {
        first->layoutAttachments();
        heads.append(first);
    }
    QSet<Z_VLine*> seen;
    for (auto* branch = qobject_cast<Z_VLine*>(silhouetteUp->rightline.data()); branch;
         branch = branch->rightVLine()) {
        if (seen.contains(branch))
            break;
        seen.insert(branch);
        // The branch line goes to its height first, as the walk will put it
        // there: its heads are levelled in scene coordinates.
        const QPointF current = silhouetteUp->mapFromItem(branch->parentItem(), branch->pos());
        placeAt(branch, silhouetteUp, QPointF(current.x(), 0.5 * height(silhouetteUp)));
        Z_ObjectVertical* top = branch->firstObjV();
        if (!top)
            continue;
        top->layoutAttachments();
        if (qobject_cast<Z_SilhouetteUp*>(top)) {
            if (Z_ObjectVertical* head = top->belowObjV()) {
                head->layoutAttachments();
                heads.append(head);
            }
        }
    }
    if (heads.isEmpty())
        return;
    double lowest = layout::top(heads.first());
    for (Z_ObjectVertical* head : qAsConst(heads))
        lowest = std::max(lowest, layout::top(head));
    for (Z_ObjectVertical* head : qAsConst(heads)) {
        moveToSceneY(head, lowest);
        reconnectAbove(head);
    }
}

// Keeps in each support's dc list only the down collectors this layout met whose support is that
// icon; entries for deleted collectors and all others are removed. Each stale entry is gathered
// once, since removeAll drops every copy.
void GXChart::pruneDcLists()
{
    if (listSupportObjV.isEmpty())
        return;
    const QSet<Z_ObjectVertical*> met(listDownCollectors.begin(), listDownCollectors.end());
    const QList<Z_ObjectVertical*> supports = listSupportObjV;
    for (Z_ObjectVertical* support : supports) {
        if (support->dc.isEmpty())
            continue;
        QList<QPointer<Z_ObjectVertical>> stale;
        for (const QPointer<Z_ObjectVertical>& entry : qAsConst(support->dc)) {
            auto* collector = qobject_cast<Z_DownCollector*>(entry.data());
            const bool valid = collector && met.contains(collector) && collector->support == support;
            if (!valid && !stale.contains(entry))
                stale.append(entry);
        }
        for (const QPointer<Z_ObjectVertical>& entry : qAsConst(stale))
            support->dc.removeAll(entry);
    }
}

// For each join, follows its side line and the lines to its lower right, moving each line's last
// icon level with the join: centred on a cycle question's middle, otherwise to the join's top.
void GXChart::levelJoinLines()
{
    const QList<Z_ObjectVertical*> joins = listJoinObjV;
    for (Z_ObjectVertical* join : joins) {
        reconnectAbove(join);
        QSet<Z_VLine*> seen;
        for (auto* side = qobject_cast<Z_VLine*>(join->rightline.data()); side; side = side->downRightVLine()) {
            if (seen.contains(side))
                break;
            seen.insert(side);
            Z_ObjectVertical* end = side->lastObjV();
            if (!end || end == join)
                continue;
            if (join->id() == Defs::idQuestionCycle)
                moveToSceneY(end, middle(join) - 0.5 * height(end));
            else
                moveToSceneY(end, top(join));
            reconnectAbove(end);
        }
    }
}

// Three rows: all addresses share the lowest top, then the lowest bottom; then the icons below
// them share the lowest top, and each address's connector is drawn to its icon below.
void GXChart::levelAddresses()
{
    if (listAddresses.isEmpty())
        return;
    double commonTop = top(listAddresses.first());
    for (Z_Address* address : qAsConst(listAddresses))
        commonTop = std::max(commonTop, top(address));
    for (Z_Address* address : qAsConst(listAddresses))
        moveToSceneY(address, commonTop);

    double commonBottom = -1e300;
    for (Z_Address* address : qAsConst(listAddresses)) {
        const QRectF r = address->boundingRect();
        commonBottom = std::max(commonBottom, address->mapToScene(QPointF(r.x(), r.y() + r.height())).y());
    }
    // After the first row, two addresses at top 20 with heights 30 and 40 have bottoms 50 and 60;
    // both now end at 60, so the shorter one moves to top 30.
    for (Z_Address* address : qAsConst(listAddresses)) {
        moveToSceneY(address, commonBottom - height(address));
        if (Z_ObjectVertical* below = address->belowObjV())
            below->layoutAttachments();
    }

    bool anyBelow = false;
    double rowBelow = 0.0;
    for (Z_Address* address : qAsConst(listAddresses)) {
        if (Z_ObjectVertical* below = address->belowObjV()) {
            rowBelow = anyBelow ? std::max(rowBelow, top(below)) : top(below);
            anyBelow = true;
        }
    }
    for (Z_Address* address : qAsConst(listAddresses)) {
        Z_ObjectVertical* below = address->belowObjV();
        if (below)
            moveToSceneY(below, rowBelow);
        reconnectAbove(address);
        if (below)
            address->setConnectorTo(below->topPoint());
    }
}
