/*
 * Writes chart structures as XML fragments and answers questions about how a chart's lines and
 * icons link above, below, left and right. A Collector walks from a start item down each line and
 * into side lines and right-hand columns, filling a Collected record with lines, icons and each
 * icon's side attachments. It marks each line and icon it takes, and it caps nesting at
 * maxWalkDepth. structBlockToXml picks the range to write from the first item's id; for some lone
 * icons it builds a fresh block through ModelShell, copies the icon's content into it, writes that
 * block, then takes it out of the scene and deletes it. The navigation methods follow links the
 * same way, bounded by seen sets or step limits.
 */
#include "model/gxchart.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_silhouette.h"
#include "elements/z_switch.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/tblock.h"
#include "model/xmlwriter.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsScene>
#include <QSet>

namespace {

// Deeper than any chart is drawn: a walk that goes further follows links
// that run in a circle or a document built to exhaust the stack.
constexpr int maxWalkDepth = 400;

// A null item gives false, so callers can pass the result of a link such as belowObjV() without
// checking it first.
bool isKind(const ZPrimaObject* item, std::initializer_list<int> ids)
{
    if (!item)
        return false;
    for (int id : ids) {
        if (item->id() == id)
            return true;
    }
    return false;
}

// The collection walk. Every line and icon is taken at most once, so that
// links that run in a circle end the walk instead of repeating it.
class Collector
{
public:
    // Holds out by reference, so the Collected record must outlive the collector; until is the
    // icon whose arrival makes the walk report success.
    Collector(GXChart::Collected& out, Z_ObjectVertical* until) : m_out(out), m_until(until) {}

    // A null start counts as reached. Depth counts nested collect calls, not icons on one line, so
    // a walk nested 400 deep returns false without going further.
    bool collect(ZPrimaObject* from)
    {
        if (!from)
            return true;
        if (m_depth >= maxWalkDepth)
            return false;
        ++m_depth;
        const bool reached = walk(from);
        --m_depth;
        return reached;
    }

private:
    void addIcon(Z_Object* icon)
    {
        m_out.icons.append(icon);
        m_out.items.append(icon);
    }

    // Returns true only once the until icon is reached or a connector head is taken; returns false
    // when a line runs out, an item is met twice or a right collector ends the line.
    bool walk(ZPrimaObject* from)
    {
        // A connector head is taken with its line and the one icon below it, and the walk does not
        // go further down from there.
        if (from->id() == Defs::idConnectorUp) {
            auto* head = qobject_cast<Z_ObjectVertical*>(from);
            if (!head || m_seen.contains(head))
                return false;
            m_seen.insert(head);
            Z_VLine* line = head->vLine();
            Z_ObjectVertical* below = head->belowObjV();
            if (line) {
                m_out.lines.append(line);
                m_out.items.append(line);
            }
            addIcon(head);
            if (below && !m_seen.contains(below)) {
                m_seen.insert(below);
                addIcon(below);
            }
            return true;
        }

        // The walk starts at a line's first icon, at the icon below a right collector (the
        // collector itself is not taken), or at the item itself when it is a vertical icon.
        Z_ObjectVertical* current = nullptr;
        if (auto* line = qobject_cast<Z_VLine*>(from)) {
            if (m_seen.contains(line))
                return false;
            m_seen.insert(line);
            m_out.lines.append(line);
            m_out.items.append(line);
            current = line->firstObjV();
        } else if (from->id() == Defs::idRCollector) {
            auto* jump = qobject_cast<Z_ObjectVertical*>(from);
            current = jump ? jump->belowObjV() : nullptr;
        } else {
            current = qobject_cast<Z_ObjectVertical*>(from);
        }

        // Meeting an icon already taken ends this line unreached. Side attachments are taken two
        // levels out but are not marked, since they are not walked.
        while (current) {
            if (m_seen.contains(current))
                return false;
            m_seen.insert(current);
            addIcon(current);
            if (Z_Object* left = current->leftObjL()) {
                m_out.items.append(left);
                if (Z_Object* outer = left->leftObjL())
                    m_out.items.append(outer);
            }
            if (Z_Object* right = current->rightObjR()) {
                m_out.items.append(right);
                if (Z_Object* outer = right->rightObjR())
                    m_out.items.append(outer);
            }
            // The left line of a loop or branch head is walked first; if the until icon lies
            // inside it, the whole walk stops there as reached.
            if (isKind(current, {Defs::idSilhouetteUp, Defs::idLeftUpper, Defs::idForstart})
                && current->leftline && collect(current->leftline))
                return true;
            // For splitting icons, a rightmost right collector is walked from below it; otherwise
            // the columns are walked from the rightmost leftward, with passed ending circular left
            // links.
            if (isKind(current, {Defs::idQuestion, Defs::idParaEmitter, Defs::idUpCollector,
                                 Defs::idChoiceEmitter, Defs::idSilhouetteUp, Defs::idRightUpper})) {
                ZPrimaObject* rightmost = current->rightmostVLine();
                if (rightmost && rightmost->id() == Defs::idRCollector) {
                    if (collect(rightmost))
                        return true;
                } else {
                    QSet<Z_VLine*> passed;
                    for (auto* line = qobject_cast<Z_VLine*>(rightmost); line && !passed.contains(line);
                         line = line->leftVLine()) {
                        passed.insert(line);
                        if (collect(line))
                            return true;
                    }
                }
            }
            // Checked only after the icon's side lines are collected, so a block ending at a
            // splitting icon still takes all of its columns.
            if (m_until && current == m_until)
                return true;
            // A right collector is taken but ends the downward walk; its continuation is reached
            // only by starting a walk at the collector itself.
            if (current->id() == Defs::idRCollector)
                return false;
            current = current->belowObjV();
        }
        return false;
    }

    GXChart::Collected& m_out;
    Z_ObjectVertical* m_until;
    // Holds lines and icons of every kind together, so a line and an icon are each taken once
    // across all nested walks.
    QSet<const ZPrimaObject*> m_seen;
    int m_depth = 0;
};

// The first icon at or below the given one whose kind is one of the ids.
Z_ObjectVertical* firstBelow(Z_ObjectVertical* from, std::initializer_list<int> ids)
{
    // Checks from itself first; the seen set ends the search on below links that run in a circle.
    QSet<Z_ObjectVertical*> seen;
    for (Z_ObjectVertical* icon = from; icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        if (isKind(icon, ids))
            return icon;
    }
    return nullptr;
}

// Null when the item is not a vertical line.
Z_ObjectVertical* firstOnLine(ZPrimaObject* line, int id)
{
    auto* vline = qobject_cast<Z_VLine*>(line);
    return vline ? firstBelow(vline->firstObjV(), {id}) : nullptr;
}

// A question's copy takes its form and its Yes side along with its texts.
void copyQuestion(Z_ObjectVertical* source, ZPrimaObject* target)
{
    // Does nothing unless both source and target are questions.
    auto* from = qobject_cast<Z_Question*>(source);
    auto* to = qobject_cast<Z_Question*>(target);
    if (from && to)
        from->cloneTo(to, true);
}

// Kind 2 is written as a left structure and any other kind as right. Only first and last are
// written, last only when it differs; start names last.
void writeSideFragment(Z_Object* first, Z_Object* last, QString& out)
{
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<gxstruct version_format=\"0.1\" struct=\"")
        + (first->kindObject() == 2 ? QStringLiteral("left") : QStringLiteral("right"))
        + QStringLiteral("\" start=\"") + last->objectName() + QStringLiteral("\">\n");
    first->writeXml(out, 1, true);
    if (last != first)
        last->writeXml(out, 1, true);
    out += QStringLiteral("</gxstruct>\n");
}

// A case column right of previous, as a case added at previous's head puts
// it: its own collector stands on previous directly below previous's case.
Z_VLine* createCaseColumn(GXChart& chart, Z_VLine* previous)
{
    // Needs an emitter above previous and a case icon below previous's first icon; without them
    // nothing is created and null is returned.
    Z_ObjectVertical* emitter = previous->aboveObjV();
    Z_ObjectVertical* previousCase = previous->firstObjV() ? previous->firstObjV()->belowObjV() : nullptr;
    if (!emitter || !previousCase)
        return nullptr;
    // The new line is owned by the emitter, and its three icons are owned by the line.
    auto* line = new Z_VLine(emitter);
    line->setParent(emitter);
    line->setMasterChart(&chart);
    Z_ObjectVertical* icons[3] = {new Z_VPrimary(line), new Z_Variant(line), new Z_VTerminator(line)};
    for (Z_ObjectVertical* icon : icons) {
        icon->setParent(line);
        icon->setMasterChart(&chart);
        icon->setVLine(line);
    }
    // The new column runs primary, variant, terminator, linked both ways.
    line->setFirstObjV(icons[0]);
    icons[0]->setBelowObjV(icons[1]);
    icons[1]->setAboveObjV(icons[0]);
    icons[1]->setBelowObjV(icons[2]);
    icons[2]->setAboveObjV(icons[1]);
    line->setAboveObjV(emitter);

    // The collector is spliced into previous between its case and the icon that was below it:
    // case, collector, old below.
    auto* collector = new Z_LCollector(previous);
    collector->setParent(previous);
    collector->setMasterChart(&chart);
    collector->setVLine(previous);
    Z_ObjectVertical* below = previousCase->belowObjV();
    previousCase->setBelowObjV(collector);
    collector->setAboveObjV(previousCase);
    collector->setBelowObjV(below);
    if (below)
        below->setAboveObjV(collector);
    collector->rightline = line;
    line->setBelowObjV(collector);

    // Joining both side links lets a later call pass the result as previous to add the next column
    // further right.
    previous->setRightVLine(line);
    line->setLeftVLine(previous);
    return line;
}

// Copies a switch into a fresh switch block. For a source with three case columns, the first
// variant is copied into the fresh first column, and two columns are made, each right of the last
// one made, with their variants copied.
void copySwitchInto(GXChart& chart, Z_ObjectVertical* choice, const TBlock& fresh)
{
    // A fresh block whose first item is not a vertical icon is left as it was made.
    auto* freshChoice = qobject_cast<Z_ObjectVertical*>(fresh.first);
    if (!freshChoice)
        return;
    choice->cloneTo(freshChoice, true);
    Z_ObjectVertical* source = choice->belowObjV();
    Z_ObjectVertical* target = freshChoice->belowObjV();
    // Copies the two icons below the choice pairwise, stopping early if either side runs out.
    for (int i = 0; i < 2 && source && target; ++i) {
        source->cloneTo(target, true);
        source = source->belowObjV();
        target = target->belowObjV();
    }

    // The case columns hang from the switch's emitter, the first on its
    // right, the others each right of the one before.
    Z_ObjectVertical* emitter = choice->belowObjV();
    Z_ObjectVertical* freshEmitter = freshChoice->belowObjV();
    auto* column = emitter ? qobject_cast<Z_VLine*>(emitter->rightline.data()) : nullptr;
    auto* freshColumn = freshEmitter ? qobject_cast<Z_VLine*>(freshEmitter->rightline.data()) : nullptr;
    if (!column || !freshColumn)
        return;
    // A column's variant is the icon just below its first icon.
    auto variantOf = [](Z_VLine* line) {
        return line->firstObjV() ? line->firstObjV()->belowObjV() : nullptr;
    };
    if (variantOf(column) && variantOf(freshColumn))
        variantOf(column)->cloneTo(variantOf(freshColumn), true);

    // Seeded with the first column, so a right link leading back to it ends the loop.
    QSet<Z_VLine*> passed{column};
    for (Z_VLine* next = column->rightVLine(); next && !passed.contains(next); next = next->rightVLine()) {
        passed.insert(next);
        // If a column cannot be made, later source columns are left uncopied.
        Z_VLine* made = createCaseColumn(chart, freshColumn);
        if (!made)
            break;
        if (variantOf(next) && variantOf(made))
            variantOf(next)->cloneTo(variantOf(made), true);
        freshColumn = made;
    }
}

// A left attachment hangs on its right side and a right one on its left; any other kind has no
// host here.
Z_Object* sideHost(Z_Object* attachment)
{
    if (auto* left = qobject_cast<Z_ObjectLeft*>(attachment))
        return left->rightObj();
    if (auto* right = qobject_cast<Z_ObjectRight*>(attachment))
        return right->leftObj();
    return nullptr;
}

// Starts at the silhouette directly above object and steps along its neighbour chain, skipping
// connector heads; returns the icon below the first other head. Null when object is not under a
// silhouette, or when the chain ends or runs in a circle.
Z_ObjectVertical* neighbourBranchHead(Z_ObjectVertical* object, bool next)
{
    auto* head = object ? qobject_cast<Z_SilhouetteUp*>(object->aboveObjV()) : nullptr;
    QSet<Z_SilhouetteUp*> seen;
    while (head && !seen.contains(head)) {
        seen.insert(head);
        head = next ? head->sup_next.data() : head->sup_prev.data();
        if (head && head->id() != Defs::idConnectorUp)
            return head->belowObjV();
    }
    return nullptr;
}

} // namespace

// reached tells callers whether until was met, or whether from was null.
GXChart::Collected GXChart::collectItems(ZPrimaObject* from, Z_ObjectVertical* until)
{
    Collected out;
    Collector collector(out, until);
    out.reached = collector.collect(from);
    return out;
}

// Resets the default texts of every icon on the start line from its first icon to its last, side
// attachments included; with no start line or nothing collected it returns before refreshing.
void GXChart::doFillTexts()
{
    Z_VLine* line = startVLine();
    Z_ObjectVertical* first = line ? line->firstObjV() : nullptr;
    // Lines are taken as items too and are skipped below.
    const QList<ZPrimaObject*> items = first ? collectItems(first, line->lastObjV()).items : QList<ZPrimaObject*>();
    if (items.isEmpty())
        return;
    for (ZPrimaObject* item : items) {
        if (item && item->id() != Defs::idVLine) {
            if (auto* icon = qobject_cast<Z_Object*>(item))
                icon->defaultTexts();
        }
    }
    doRefresh(true);
}

// out is cleared first, so it stays empty on null input, an unknown kind or a block that cannot be
// built.
void GXChart::structBlockToXml(Z_Object* first, Z_Object* last, QString& out)
{
    out.clear();
    if (!first || !last)
        return;
    auto* top = qobject_cast<Z_ObjectVertical*>(first);
    auto* bottom = qobject_cast<Z_ObjectVertical*>(last);
    Z_VLine* line = top ? top->vLine() : nullptr;
    ModelShell* shell = ModelShell::instance();
    TBlock fresh;
    Collected collected;
    // Writing changes nothing in the chart: the fresh constructs made to
    // write a lone icon whole must not mark it as modified.
    struct StampHold {
        int& held;
        // The destructor runs on every return path, so the count held in m_stampsHeld always drops
        // back by one.
        explicit StampHold(int& count) : held(count) { ++held; }
        ~StampHold() { --held; }
    } hold(m_stampsHeld);

    switch (first->id()) {
    // The begin icon writes the whole start line as a schema.
    case Defs::idBegin:
        if (line)
            collected = collectItems(line, line->lastObjV());
        break;
    case Defs::idQuestion:
        // A lone question is written as a fresh fork with its content copied; a range is collected
        // from first to last.
        if (first == last && shell && top) {
            fresh = shell->createBlockFork(line);
            copyQuestion(top, fresh.first);
        } else {
            collected = collectItems(first, bottom);
        }
        break;
    case Defs::idChoice:
        if (first == last && shell && top) {
            fresh = shell->createBlockSwitch(line);
            copySwitchInto(*this, top, fresh);
        } else {
            collected = collectItems(first, bottom);
        }
        break;
    case Defs::idNameBranch:
        // A name branch runs down to the first address at or below it, or to the line's end if
        // there is none.
        collected = collectItems(first, firstBelow(top, {Defs::idAddress}));
        break;
    case Defs::idForstart:
        // A lone loop start with a left line is written as a fresh loop whose start and end copy
        // the icon and the icon below its left line; without a left line only the icon itself is
        // taken.
        if (first != last) {
            collected = collectItems(first, bottom);
        } else if (top && top->leftline) {
            if (shell) {
                fresh = shell->createBlockForLoop(line, true);
                auto* start = qobject_cast<Z_ObjectVertical*>(fresh.first);
                auto* end = qobject_cast<Z_ObjectVertical*>(fresh.last);
                if (start)
                    top->cloneTo(start, true);
                if (end && top->leftline->belowObjV())
                    top->leftline->belowObjV()->cloneTo(end, true);
            }
        } else {
            collected = collectItems(first, top);
        }
        break;
    case Defs::idParaVPrimary:
        collected = collectItems(first, bottom);
        break;
    case Defs::idQuestionCycle:
        // A cycle question is always written through a fresh simple loop, its content copied into
        // the block's last icon; without the shell nothing is written.
        if (shell && top) {
            fresh = shell->createBlockSimpleLoop(line);
            copyQuestion(top, fresh.last);
        }
        break;
    case Defs::idLeftUpper:
    case Defs::idRightUpper:
        // A lone deadline is made fresh on the same side, and its pause is copied from the pause
        // on the old side line; a pause missing on either side is reported instead, with " R"
        // marking the right variant.
        if (first == last && shell && top) {
            const bool left = first->id() == Defs::idLeftUpper;
            fresh = left ? shell->createBlockStrictDeadline(line)
                         : shell->createBlockStrictDeadlineRight(line);
            auto* freshTop = qobject_cast<Z_ObjectVertical*>(fresh.first);
            ZPrimaObject* oldSide = left ? static_cast<ZPrimaObject*>(top->leftline.data())
                                         : top->rightline.data();
            ZPrimaObject* newSide = nullptr;
            if (freshTop)
                newSide = left ? static_cast<ZPrimaObject*>(freshTop->leftline.data())
                               : freshTop->rightline.data();
            Z_ObjectVertical* oldPause = firstOnLine(oldSide, Defs::idPause);
            Z_ObjectVertical* newPause = firstOnLine(newSide, Defs::idPause);
            const QString suffix = left ? QString() : QStringLiteral(" R");
            if (!oldPause)
                report(QStringLiteral("structBlockToXML"),
                       (newPause ? QStringLiteral("NO old PAUSE") : QStringLiteral("NO new PAUSE")) + suffix + QLatin1Char('!'));
            else if (!newPause)
                report(QStringLiteral("structBlockToXML"), QStringLiteral("NO new PAUSE") + suffix + QLatin1Char('!'));
            else
                oldPause->cloneTo(newPause, true);
        } else {
            collected = collectItems(first, bottom);
        }
        break;
    default:
        // Side attachments of kinds 2 and 3 are written by themselves and return at once; other
        // vertical icons write the range; any other kind is reported and writes nothing.
        if (first->kindObject() == 2 || first->kindObject() == 3) {
            writeSideFragment(first, last, out);
            return;
        }
        if (first->kindObject() == 1) {
            collected = collectItems(first, bottom);
        } else {
            report(QStringLiteral("GXChart::structBlockToXml"), QStringLiteral("UNKNOW kind"));
            return;
        }
        break;
    }

    // When a fresh block was made, its items replace anything collected from the chart.
    if (fresh.first)
        collected = collectItems(fresh.first, qobject_cast<Z_ObjectVertical*>(fresh.last));
    if (!collected.items.isEmpty()) {
        QString structName = QStringLiteral("block");
        switch (first->id()) {
        case Defs::idBegin:
            structName = QStringLiteral("schema");
            break;
        case Defs::idVariant:
            structName = QStringLiteral("variant");
            break;
        case Defs::idNameBranch:
        case Defs::idConnectorUp:
            structName = QStringLiteral("branch");
            break;
        case Defs::idParaVPrimary:
            structName = QStringLiteral("linepp");
            break;
        default:
            break;
        }
        const bool schema = first->id() == Defs::idBegin;
        QString start;
        // A schema starts at its start line's name; other structures start at the first icon's
        // name.
        if (schema && line)
            start = line->objectName();
        else if (!collected.icons.isEmpty())
            start = collected.icons.first()->objectName();

        out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        // Every chart is of the one kind this program makes.
        out += QStringLiteral("<gxstruct version_format=\"0.1\" struct=\"") + structName
            + QStringLiteral("\" kind=\"sbs\" start=\"") + start + QLatin1Char('"');
        if (schema && line)
            out += QStringLiteral(" start_pos=\"") + xmlNumber(line->pos().x()) + QLatin1Char(' ')
                + xmlNumber(line->pos().y()) + QLatin1Char('"');
        if (!collected.icons.isEmpty())
            out += QStringLiteral(" sqty_objv=\"") + QString::number(collected.icons.size()) + QLatin1Char('"');
        if (!paraOneLine)
            out += QStringLiteral(" para_line=\"2") + QString::number(collected.icons.size()) + QLatin1Char('"');
        out += QStringLiteral(">\n");
        // Kept in scope for the whole writing loop below.
        const XmlWrittenElements written(collected.items);
        for (ZPrimaObject* item : qAsConst(collected.items))
            item->writeXml(out, 1, true);
        out += QStringLiteral("</gxstruct>\n");
    }

    // Items whose parent is also collected leave with that parent; every other item is detached
    // and taken out of the scene now, and every item is deleted later.
    if (fresh.first) {
        const QList<ZPrimaObject*> items = collected.items;
        // Out of the chart at once, not only when deleted later.
        const QSet<QGraphicsItem*> own(items.begin(), items.end());
        for (ZPrimaObject* item : items) {
            if (!own.contains(item->parentItem())) {
                item->setParentItem(nullptr);
                if (item->scene())
                    item->scene()->removeItem(item);
            }
            item->deleteLater();
        }
    }
}

// The start line's last icon if it is an end icon; otherwise, when a silhouette sits below the
// begin icon, the last icon of its rightmost branch line; otherwise the problem is reported and
// null returned.
Z_ObjectVertical* GXChart::finish()
{
    Z_VLine* line = startVLine();
    Z_ObjectVertical* last = line ? line->lastObjV() : nullptr;
    if (last && last->id() == Defs::idEnd)
        return last;
    Z_ObjectVertical* head = (line && line->firstObjV()) ? line->firstObjV()->belowObjV() : nullptr;
    if (head && head->id() == Defs::idSilhouetteUp) {
        auto* branch = qobject_cast<Z_VLine*>(head->rightmostVLine());
        if (branch && branch->lastObjV())
            return branch->lastObjV();
    }
    report(QStringLiteral("GXChart::finish"), QStringLiteral("NOT FINISH"), ReportKind::Information);
    return nullptr;
}

// Only for charts whose begin icon has a silhouette directly below it. Side attachments up to two
// levels out step to the vertical icon they hang on, and an icon on a loop line steps to the icon
// that line hangs from.
Z_ObjectVertical* GXChart::branchHead(Z_Object* object)
{
    if (!object)
        return nullptr;
    GXChart* chart = object->masterChart();
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    Z_ObjectVertical* begin = start ? start->firstObjV() : nullptr;
    if (!begin || !begin->belowObjV() || begin->belowObjV()->id() != Defs::idSilhouetteUp)
        return nullptr;

    Z_Object* host = object;
    for (int level = 0; level < 2 && host && host->kindObject() != 1; ++level)
        host = sideHost(host);
    auto* icon = qobject_cast<Z_ObjectVertical*>(host);
    if (!icon)
        return nullptr;
    if (icon->vLine() && icon->vLine()->loopLine && icon->vLine()->aboveObjV())
        icon = icon->vLine()->aboveObjV();

    Z_VLine* line = icon->vLine();
    // An icon on the start line itself gives the icon two below the begin icon.
    if (line && line->firstObjV() && line->firstObjV()->id() == Defs::idBegin) {
        Z_ObjectVertical* below = line->firstObjV()->belowObjV();
        return below ? below->belowObjV() : nullptr;
    }
    // Otherwise the walk climbs line by line to the line hanging from the start line and returns
    // the icon below that line's first icon.
    for (int steps = 0; line && steps < maxWalkDepth; ++steps) {
        Z_ObjectVertical* hangsFrom = line->aboveObjV();
        Z_VLine* upper = hangsFrom ? hangsFrom->vLine() : nullptr;
        if (!upper)
            return nullptr;
        if (upper->firstObjV() && upper->firstObjV()->id() == Defs::idBegin)
            return line->firstObjV() ? line->firstObjV()->belowObjV() : nullptr;
        line = upper;
    }
    return nullptr;
}

Z_ObjectVertical* GXChart::rightBranchHead(Z_ObjectVertical* object)
{
    return neighbourBranchHead(object, true);
}


Z_ObjectVertical* GXChart::leftBranchHead(Z_ObjectVertical* object)
{
    return neighbourBranchHead(object, false);
}

// Walks down from start: a parallel emitter jumps to the second icon of its rightmost line, and a
// terminator on a line with no down-right line continues two icons below that line's hang point.
// Only the terminator ending start's own line gives a filled block; a parallel collector or a
// circle gives an empty one.
TBlock GXChart::blockLinePP(Z_ObjectVertical* start)
{
    TBlock block;
    Z_VLine* startLine = start ? start->vLine() : nullptr;
    QSet<Z_ObjectVertical*> seen;
    Z_ObjectVertical* icon = start;
    while (icon && !seen.contains(icon)) {
        seen.insert(icon);
        switch (icon->id()) {
        case Defs::idParaEmitter: {
            auto* right = qobject_cast<Z_VLine*>(icon->rightmostVLine());
            icon = (right && right->firstObjV()) ? right->firstObjV()->belowObjV() : nullptr;
            continue;
        }
        case Defs::idParaCollector:
            return block;
        case Defs::idParaVTerminator: {
            if (startLine && startLine->lastObjV() == icon) {
                block.type = Defs::tbLinePP;
                block.first = start;
                block.last = icon;
                return block;
            }
            Z_VLine* line = icon->vLine();
            if (!line || line->downRightVLine())
                return block;
            icon = line->belowObjV() ? line->belowObjV()->belowObjV() : nullptr;
            continue;
        }
        default:
            icon = icon->belowObjV();
            continue;
        }
    }
    return block;
}

// True only for a variant on the same line as the dot's master when the icon below the master is a
// left collector or a terminator.
bool GXChart::isVariantAtDot(Z_ObjectVertical* object, ZDot* dot)
{
    auto* master = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
    if (!object || !master || object->id() != Defs::idVariant || object->vLine() != master->vLine())
        return false;
    Z_ObjectVertical* below = master->belowObjV();
    return isKind(below, {Defs::idLCollector, Defs::idVTerminator});
}

// Climbs from from's line through the icon each line hangs from. The target check comes first, so
// a target on a begin or silhouette line is still found before the climb stops there.
bool GXChart::isLineAboveUntil(Z_ObjectVertical* target, Z_ObjectVertical* from)
{
    Z_VLine* targetLine = target ? target->vLine() : nullptr;
    Z_VLine* line = from ? from->vLine() : nullptr;
    for (int steps = 0; line && steps < maxWalkDepth; ++steps) {
        if (line == targetLine)
            return true;
        if (isKind(line->firstObjV(), {Defs::idBegin, Defs::idSilhouetteUp}))
            return false;
        Z_ObjectVertical* hangsFrom = line->aboveObjV();
        line = hangsFrom ? hangsFrom->vLine() : nullptr;
    }
    return false;
}

// Starts below icon's right line and climbs until it reaches icon's own line or a line that hangs
// from nothing, returning the icon where that happens.
Z_ObjectVertical* GXChart::rightLineReturn(Z_ObjectVertical* icon)
{
    auto* right = icon ? qobject_cast<Z_VLine*>(icon->rightline.data()) : nullptr;
    Z_ObjectVertical* at = right ? right->belowObjV() : nullptr;
    for (int steps = 0; at && steps < maxWalkDepth; ++steps) {
        Z_VLine* line = at->vLine();
        if (!line || line == icon->vLine() || !line->aboveObjV())
            return at;
        at = line->aboveObjV();
        // A switch's columns hang from its emitter: the way back goes on below it.
        if (at->id() == Defs::idChoiceEmitter)
            at = at->belowObjV();
    }
    return nullptr;
}

// A variant starts below itself and a question at the first icon of its right line. An address,
// terminator or right collector met first gives null; a down collector gives the icon above the
// head its right line hangs from.
Z_ObjectVertical* GXChart::collectorSupport(Z_ObjectVertical* icon)
{
    Z_ObjectVertical* at = nullptr;
    if (isKind(icon, {Defs::idVariant})) {
        at = icon->belowObjV();
    } else if (isKind(icon, {Defs::idQuestion, Defs::idQuestionCycle})) {
        auto* right = qobject_cast<Z_VLine*>(icon->rightline.data());
        at = right ? right->firstObjV() : nullptr;
    }
    QSet<Z_ObjectVertical*> seen;
    for (; at && !seen.contains(at); at = at->belowObjV()) {
        seen.insert(at);
        if (isKind(at, {Defs::idAddress, Defs::idParaVTerminator, Defs::idVTerminator, Defs::idRCollector}))
            return nullptr;
        if (at->id() == Defs::idDownCollector) {
            auto* back = qobject_cast<Z_VLine*>(at->rightline.data());
            Z_ObjectVertical* head = back ? back->aboveObjV() : nullptr;
            return head ? head->aboveObjV() : nullptr;
        }
    }
    return nullptr;
}

Z_ObjectVertical* GXChart::rcollectorAbove(Z_ObjectVertical* icon)
{
    QSet<Z_ObjectVertical*> seen;
    // The icon itself counts, so a right collector returns itself.
    for (Z_ObjectVertical* at = icon; at && !seen.contains(at); at = at->aboveObjV()) {
        seen.insert(at);
        if (at->id() == Defs::idRCollector)
            return at;
    }
    return nullptr;
}

// In order: the left question of a right collector above; the question the line hangs from; the
// icon below the left neighbour's first icon; else the icon below the line's hang point.
Z_ObjectVertical* GXChart::routeStartOf(Z_ObjectVertical* icon)
{
    if (auto* jump = qobject_cast<Z_RCollector*>(rcollectorAbove(icon)))
        return jump->questionLeft.data();
    Z_VLine* line = icon ? icon->vLine() : nullptr;
    if (!line)
        return nullptr;
    Z_ObjectVertical* hangsFrom = line->aboveObjV();
    if (hangsFrom && hangsFrom->id() == Defs::idQuestion)
        return hangsFrom;
    if (Z_VLine* left = line->leftVLine())
        return left->firstObjV() ? left->firstObjV()->belowObjV() : nullptr;
    return hangsFrom ? hangsFrom->belowObjV() : nullptr;
}

Z_ObjectVertical* GXChart::rightLineStart(Z_ObjectVertical* icon)
{
    auto* right = icon ? qobject_cast<Z_VLine*>(icon->rightline.data()) : nullptr;
    Z_ObjectVertical* into = right ? right->belowObjV() : nullptr;
    if (!into)
        return nullptr;
    // A cycle question below the right line is its own start; anything else goes through
    // routeStartOf.
    return into->id() == Defs::idQuestionCycle ? into : routeStartOf(into);
}

Z_ObjectVertical* GXChart::paraCollectorOf(Z_ObjectVertical* icon)
{
    if (!icon)
        return nullptr;
    auto* rightmost = qobject_cast<Z_VLine*>(icon->rightmostVLine());
    Z_ObjectVertical* into = rightmost ? rightmost->belowObjV() : nullptr;
    // The icon below the rightmost line is used only when it is a parallel collector on icon's own
    // line; otherwise the first one at or below icon.
    if (into && into->id() == Defs::idParaCollector && into->vLine() == icon->vLine())
        return into;
    return firstBelow(icon, {Defs::idParaCollector});
}

Z_ObjectVertical* GXChart::paraEmitterAbove(Z_ObjectVertical* icon)
{
    // A non-null line implies icon is non-null, so the loop can use icon freely; it returns the
    // icon above the first parallel emitter found on icon's own line.
    Z_VLine* line = icon ? icon->lastDownRightVLine() : nullptr;
    for (int steps = 0; line && steps < maxWalkDepth; ++steps) {
        Z_ObjectVertical* head = line->aboveObjV();
        if (!head)
            return nullptr;
        if (head->id() == Defs::idParaEmitter && head->vLine() == icon->vLine())
            return head->aboveObjV();
        line = head->vLine();
    }
    return nullptr;
}
