/*
 * Checks and describes a chart's structure for tests. A Checker walks from the chart's start line
 * down each line's chain of icons, out along each icon's left and right side icons, and into every
 * line that hangs from an icon. It records each element it reaches in `seen`, and after the walk
 * it checks that every link it met leads to one of them. It then checks that elements held by undo
 * commands sit outside the scene and the chart, and that the selection and shown dots avoid them.
 * The other functions turn a chart into text: its links by object name, its layout after refreshes
 * against a whole layout, and its layout against a fresh reading of its own document.
 */
#include "tests/common/chartcheck.h"

#include "editing/cmdbase.h"
#include "elements/z_begin.h"
#include "elements/z_forloop.h"
#include "elements/z_joins.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/paintsegment.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsTextItem>
#include <QSet>
#include <QUndoStack>
#include <functional>

namespace {

// Gives null for a null item, for an item that is no QGraphicsObject, and for one that is no
// ZPrimaObject, so callers test a single pointer.
ZPrimaObject* asElement(QGraphicsItem* item)
{
    QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    return qobject_cast<ZPrimaObject*>(object);
}

// Class name without a leading "Z_", then characters four to seven of the object name in angle
// brackets. A Z_VLine named "abcdefghij" reads "VLine<efgh>". A shorter name gives fewer
// characters or none.
QString label(const QObject* object)
{
    if (!object)
        return QStringLiteral("null");
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (name.startsWith(QLatin1String("Z_")))
        name = name.mid(2);
    return name + QLatin1Char('<') + object->objectName().mid(4, 4) + QLatin1Char('>');
}

// The lines that follow one another through a neighbour link, each once.
template <class Next>
QList<Z_VLine*> lineChain(Z_VLine* first, Next next)
{
    // Stops at a null link or at the first line already listed, so a neighbour link that turns
    // back ends the list instead of looping. With A→B→A the result is [A, B].
    QList<Z_VLine*> lines;
    for (Z_VLine* line = first; line && !lines.contains(line); line = next(line))
        lines.append(line);
    return lines;
}

// Lines side by side through rightVLine, starting with `first`; an empty list for a null `first`.
QList<Z_VLine*> rightSiblings(Z_VLine* first)
{
    return lineChain(first, [](Z_VLine* l) { return l->rightVLine(); });
}

// Lines through downRightVLine, starting with `first`; an empty list for a null `first`, which
// checkLines relies on.
QList<Z_VLine*> downRightSiblings(Z_VLine* first)
{
    return lineChain(first, [](Z_VLine* l) { return l->downRightVLine(); });
}

// Collects faults for one chart in one run. The sets it fills during the walk are read by the
// checks that follow, so each Checker serves a single call of run.
class Checker
{
public:
    Checker(GXChart* chart) : chart(chart), rep(chart ? chart->rep() : nullptr) {}

    // The link checks come after the whole walk because a link may point forward to an element
    // that is reached only later.
    QStringList run(const QList<QList<ZPrimaObject*>>& owned)
    {
        // A null chart and a chart without a start line both give this single fault, and no other
        // check runs.
        Z_VLine* start = chart ? chart->startVLine() : nullptr;
        if (!start)
            return {QStringLiteral("the chart has no start line")};
        if (start->parentItem())
            fault(QStringLiteral("start line %1 has a parent item").arg(label(start)));
        if (start->aboveObjV() || start->belowObjV())
            fault(QStringLiteral("start line %1 hangs from or leads into an icon").arg(label(start)));
        walkLine(start);
        checkLines(start);
        // Each line named as a neighbour, side line or hanging line must have been walked from the
        // start line.
        for (const Z_VLine* line : qAsConst(referencedLines)) {
            if (!walkedLines.contains(line))
                fault(QStringLiteral("a link leads to line %1 outside the chart").arg(label(line)));
        }
        for (const ZPrimaObject* element : qAsConst(referencedElements)) {
            if (!seen.contains(element))
                fault(QStringLiteral("a link leads to %1 outside the chart").arg(label(element)));
        }
        for (const auto& link : qAsConst(namedLinks)) {
            if (!seen.contains(link.first))
                fault(QStringLiteral("the %1 is %2, outside the chart").arg(link.second, label(link.first)));
        }
        // checkOwned fills ownedNow, which checkSelection reads, so the two must stay in this
        // order.
        checkOwned(owned);
        checkSelection();
        return faults;
    }

private:
    void fault(const QString& text) { faults.append(text); }

    // Called on every element the walk reaches. The scene is compared only when the chart has a
    // repository.
    void checkPlace(ZPrimaObject* element)
    {
        if (element->masterChart() != chart)
            fault(QStringLiteral("%1 belongs to another chart").arg(label(element)));
        if (rep && element->scene() != rep)
            fault(QStringLiteral("%1 is not in the repository's scene").arg(label(element)));
    }

    // Every chart element among the item's children must have been reached.
    void checkChildren(QGraphicsItem* item)
    {
        // Paint segments are no chart elements. Their children are searched in turn, since icons
        // hang from them.
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() == PaintSegment::Type) {
                checkChildren(child);
                continue;
            }
            ZPrimaObject* element = asElement(child);
            // Plain graphics items, such as drawn lines and texts, give null here and are not
            // checked.
            if (element && !seen.contains(element))
                fault(QStringLiteral("stray %1 under %2").arg(label(element), label(asElement(item))));
        }
    }

    void walkLine(Z_VLine* line)
    {
        // A line met a second time is reported once and not walked again, which also keeps the
        // walk from recursing without end.
        if (walkedLines.contains(line)) {
            fault(QStringLiteral("line %1 reached twice").arg(label(line)));
            return;
        }
        walkedLines.insert(line);
        seen.insert(line);
        checkPlace(line);
        // Only a silhouette's End branch hides, with the End marked hidden.
        if (!line->isVisible()) {
            auto* end = qobject_cast<Z_End*>(line->lastObjV());
            if (!end || !end->isHidden())
                fault(QStringLiteral("line %1 is hidden").arg(label(line)));
        }

        // The icon just before, in chain order; each icon's aboveObjV must name it, and the first
        // icon's must be null.
        Z_ObjectVertical* above = nullptr;
        for (Z_ObjectVertical* icon = line->firstObjV(); icon; icon = icon->belowObjV()) {
            // An icon already seen means the chain loops or joins another chain. The walk of this
            // line stops there to avoid an endless loop.
            if (seen.contains(icon)) {
                fault(QStringLiteral("%1 reached twice: the chain of line %2 loops or crosses")
                          .arg(label(icon), label(line)));
                break;
            }
            walkIcon(icon, line, above);
            above = icon;
        }
        // Runs after the chain's icons have been marked seen, or every icon under the line would
        // count as stray.
        checkChildren(line);
    }

    // Icons on a line must report kindObject 1; walkSides expects 2 for left side icons and 3 for
    // right ones.
    void walkIcon(Z_ObjectVertical* icon, Z_VLine* line, Z_ObjectVertical* above)
    {
        seen.insert(icon);
        checkPlace(icon);
        if (icon->kindObject() != 1)
            fault(QStringLiteral("%1 on a line is not of kind 1").arg(label(icon)));
        if (icon->vLine() != line)
            fault(QStringLiteral("%1 stands on line %2 but names %3").arg(label(icon), label(line), label(icon->vLine())));
        // Icons of a long line hang in paint runs, which hang from the line.
        QGraphicsItem* parent = icon->parentItem();
        if (parent && parent->type() == PaintSegment::Type)
            parent = parent->parentItem();
        if (parent != line)
            fault(QStringLiteral("%1 is not a child item of its line %2").arg(label(icon), label(line)));
        if (icon->aboveObjV() != above)
            fault(QStringLiteral("%1 names %2 above, the chain has %3")
                      .arg(label(icon), label(icon->aboveObjV()), label(above)));
        // A hidden icon is accepted when it is an End, or when its whole line is hidden.
        if (!icon->isVisible() && icon->id() != Defs::idEnd && line->isVisible())
            fault(QStringLiteral("%1 is hidden").arg(label(icon)));
        // The sides and side lines are walked before checkChildren, so the side icons and hanging
        // lines under this icon already count as seen.
        walkSides(icon);
        walkSideLines(icon);
        walkChains(icon);
        walkNamedLinks(icon);
        checkChildren(icon);
    }

    // The links a chart document names an element by, apart from the
    // chain: a go-to-beginning collector's support and the collectors an
    // icon holds up, a FOR loop's partner, a jump target's question, an
    // address's branch. Each must lead to an element of the chart.
    void walkNamedLinks(Z_ObjectVertical* icon)
    {
        // Null targets are skipped. The rest are checked against `seen` only at the end of run,
        // each with a text that says which link of which icon named it.
        auto named = [&](ZPrimaObject* target, const char* link) {
            if (!target)
                return;
            namedLinks.append({target, QStringLiteral("%1 of %2").arg(QLatin1String(link), label(icon))});
        };
        for (const QPointer<Z_ObjectVertical>& collector : qAsConst(icon->dc))
            named(collector.data(), "dc");
        // Only the first class that matches adds its link, so an icon gives at most one of
        // support, partner, question or branch besides its dc entries.
        if (auto* collector = qobject_cast<Z_DownCollector*>(icon))
            named(collector->support.data(), "support");
        else if (auto* start = qobject_cast<Z_Forstart*>(icon))
            named(start->partner.data(), "partner");
        else if (auto* end = qobject_cast<Z_Forend*>(icon))
            named(end->partner.data(), "partner");
        else if (auto* jump = qobject_cast<Z_RCollector*>(icon))
            named(jump->questionLeft.data(), "question");
        else if (auto* address = qobject_cast<Z_Address*>(icon))
            named(address->nameBranch.data(), "branch");
    }

    // The top and bottom nodes of a silhouette name each other both ways,
    // and every node they name is in the chart.
    void walkChains(Z_ObjectVertical* icon)
    {
        // `back` is what `next` names as its predecessor and `forward` is what `prev` names as its
        // successor; both must be this icon. The neighbours also go to referencedElements, so each
        // must be in the chart.
        auto pair = [&](Z_ObjectVertical* next, Z_ObjectVertical* back, Z_ObjectVertical* prev,
                        Z_ObjectVertical* forward, const char* chain) {
            if (next) {
                referencedElements.append(next);
                if (back != icon)
                    fault(QStringLiteral("%1 chain: %2 follows %3, which does not name it back")
                              .arg(QLatin1String(chain), label(next), label(icon)));
            }
            if (prev) {
                referencedElements.append(prev);
                if (forward != icon)
                    fault(QStringLiteral("%1 chain: %2 comes before %3, which does not name it")
                              .arg(QLatin1String(chain), label(prev), label(icon)));
            }
        };
        if (auto* up = qobject_cast<Z_SilhouetteUp*>(icon)) {
            Z_SilhouetteUp* next = up->sup_next.data();
            Z_SilhouetteUp* prev = up->sup_prev.data();
            pair(next, next ? next->sup_prev.data() : nullptr, prev, prev ? prev->sup_next.data() : nullptr, "top");
        } else if (auto* down = qobject_cast<Z_SilhouetteDown*>(icon)) {
            Z_SilhouetteDown* next = down->sdn_next.data();
            Z_SilhouetteDown* prev = down->sdn_prev.data();
            pair(next, next ? next->sdn_prev.data() : nullptr, prev, prev ? prev->sdn_next.data() : nullptr,
                 "bottom");
        }
    }

    // Walks outward from the icon. The host of each side icon is the one nearer the icon, and each
    // side icon must be that host's child item.
    void walkSides(Z_ObjectVertical* icon)
    {
        QList<Z_Object*> chain;
        Z_Object* host = icon;
        for (Z_Object* side = icon->leftObjL(); side; side = side->leftObjL()) {
            if (seen.contains(side)) {
                fault(QStringLiteral("left side chain of %1 loops").arg(label(icon)));
                break;
            }
            seen.insert(side);
            checkPlace(side);
            auto* left = qobject_cast<Z_ObjectLeft*>(side);
            // The host is compared only when the side icon has the right kind and class, so one
            // bad element yields one fault here.
            if (side->kindObject() != 2 || !left)
                fault(QStringLiteral("%1 left of %2 is no left side icon").arg(label(side), label(host)));
            else if (left->rightObj() != host)
                fault(QStringLiteral("%1 names %2 as its host, not %3").arg(label(side), label(left->rightObj()), label(host)));
            if (side->parentItem() != host)
                fault(QStringLiteral("%1 is not a child item of %2").arg(label(side), label(host)));
            chain.append(side);
            host = side;
        }
        // The right chain starts again from the icon itself.
        host = icon;
        for (Z_Object* side = icon->rightObjR(); side; side = side->rightObjR()) {
            if (seen.contains(side)) {
                fault(QStringLiteral("right side chain of %1 loops").arg(label(icon)));
                break;
            }
            seen.insert(side);
            checkPlace(side);
            auto* right = qobject_cast<Z_ObjectRight*>(side);
            if (side->kindObject() != 3 || !right)
                fault(QStringLiteral("%1 right of %2 is no right side icon").arg(label(side), label(host)));
            else if (right->leftObj() != host)
                fault(QStringLiteral("%1 names %2 as its host, not %3").arg(label(side), label(right->leftObj()), label(host)));
            if (side->parentItem() != host)
                fault(QStringLiteral("%1 is not a child item of %2").arg(label(side), label(host)));
            chain.append(side);
            host = side;
        }
        // Each side icon is the parent item of the next one out: its children
        // are checked once the whole chain has been reached.
        for (Z_Object* side : qAsConst(chain))
            checkChildren(side);
    }

    // A line that hangs from an icon must be that icon's child item. It is walked here only if no
    // other link reached it first.
    void hangLine(Z_VLine* line, Z_ObjectVertical* icon)
    {
        if (line->parentItem() != icon)
            fault(QStringLiteral("line %1 hangs from %2 but is not its child item").arg(label(line), label(icon)));
        if (!walkedLines.contains(line))
            walkLine(line);
    }

    void walkSideLines(Z_ObjectVertical* icon)
    {
        // A left line either hangs from the icon, and is then walked as a branch, or leads into
        // it. A line that leads in is only noted here, since its own host reaches it.
        if (Z_VLine* left = icon->leftline.data()) {
            referencedLines.append(left);
            if (left->aboveObjV() == icon)
                hangLine(left, icon);
            else if (left->belowObjV() != icon)
                fault(QStringLiteral("leftline %1 of %2 neither hangs from it nor leads into it").arg(label(left), label(icon)));
        }
        ZPrimaObject* rightLink = icon->rightline.data();
        if (!rightLink)
            return;
        // A right link that is no line must be a Z_RCollector. Its questionLeft may be null, and
        // otherwise must be this icon.
        auto* right = qobject_cast<Z_VLine*>(rightLink);
        if (!right) {
            referencedElements.append(rightLink);
            auto* jump = qobject_cast<Z_RCollector*>(rightLink);
            if (!jump)
                fault(QStringLiteral("rightline of %1 is %2").arg(label(icon), label(rightLink)));
            else if (jump->questionLeft && jump->questionLeft != icon)
                fault(QStringLiteral("%1 jumps to %2, which names %3").arg(label(icon), label(jump), label(jump->questionLeft)));
            return;
        }
        // Lines hanging from the icon lie side by side from `right` through rightVLine, and each
        // of them must hang from this same icon.
        if (right->aboveObjV() == icon) {
            for (Z_VLine* line : rightSiblings(right)) {
                referencedLines.append(line);
                if (line->aboveObjV() != icon)
                    fault(QStringLiteral("line %1 right of %2 hangs from %3").arg(label(line), label(right), label(line->aboveObjV())));
                else
                    hangLine(line, icon);
            }
        } else if (right->belowObjV() == icon) {
            // Lines leading into the icon follow `right` through downRightVLine. They are only
            // recorded, not walked.
            for (Z_VLine* line : downRightSiblings(right)) {
                referencedLines.append(line);
                if (line->belowObjV() != icon)
                    fault(QStringLiteral("line %1 merging with %2 leads into %3").arg(label(line), label(right), label(line->belowObjV())));
            }
        } else {
            fault(QStringLiteral("rightline %1 of %2 neither hangs from it nor leads into it").arg(label(right), label(icon)));
        }
    }

    // Runs over the set of walked lines, so its faults come in the set's order, not in the walk's.
    void checkLines(Z_VLine* start)
    {
        for (const Z_VLine* constLine : qAsConst(walkedLines)) {
            auto* line = const_cast<Z_VLine*>(constLine);
            if (Z_ObjectVertical* first = line->firstObjV()) {
                if (first->aboveObjV())
                    fault(QStringLiteral("first icon %1 of line %2 has an icon above").arg(label(first), label(line)));
            }
            // Only the start line may hang from nothing and lead into nothing.
            if (line != start) {
                Z_ObjectVertical* host = line->aboveObjV();
                if (!host)
                    fault(QStringLiteral("line %1 hangs from nothing").arg(label(line)));
                else
                    referencedElements.append(host);
                if (Z_ObjectVertical* into = line->belowObjV()) {
                    referencedElements.append(into);
                    // The icon a line leads into must name it, as its leftline or among the
                    // down-right siblings of its rightline. A null or non-line rightline casts to
                    // null and gives an empty sibling list.
                    const bool named = into->leftline == line
                        || downRightSiblings(qobject_cast<Z_VLine*>(into->rightline.data())).contains(line);
                    if (!named)
                        fault(QStringLiteral("line %1 leads into %2, which does not name it").arg(label(line), label(into)));
                }
            }
            // Each neighbour link must be answered by the reverse link: right by left, down-right
            // by down-left, and the other way round.
            auto neighbour = [&](Z_VLine* other, Z_VLine* back, const char* what) {
                if (!other)
                    return;
                referencedLines.append(other);
                if (back != line)
                    fault(QStringLiteral("%1 neighbour %2 of line %3 does not name it back").arg(QLatin1String(what), label(other), label(line)));
            };
            neighbour(line->rightVLine(), line->rightVLine() ? line->rightVLine()->leftVLine() : nullptr, "right");
            neighbour(line->leftVLine(), line->leftVLine() ? line->leftVLine()->rightVLine() : nullptr, "left");
            neighbour(line->downRightVLine(), line->downRightVLine() ? line->downRightVLine()->downLeftVLine() : nullptr, "down-right");
            neighbour(line->downLeftVLine(), line->downLeftVLine() ? line->downLeftVLine()->downRightVLine() : nullptr, "down-left");
        }
    }

    // Null entries are skipped. An element may belong to one command only, must not be in the
    // chart, and must have neither a scene nor a parent item.
    void checkOwned(const QList<QList<ZPrimaObject*>>& owned)
    {
        QSet<ZPrimaObject*> all;
        for (const QList<ZPrimaObject*>& list : owned) {
            for (ZPrimaObject* element : list) {
                if (!element)
                    continue;
                if (all.contains(element))
                    fault(QStringLiteral("%1 is owned twice").arg(label(element)));
                all.insert(element);
                if (seen.contains(element))
                    fault(QStringLiteral("%1 is owned by a command and in the chart").arg(label(element)));
                if (element->scene() || element->parentItem())
                    fault(QStringLiteral("%1 is owned by a command and still placed").arg(label(element)));
            }
        }
        for (ZPrimaObject* element : qAsConst(all)) {
            QList<QGraphicsItem*> below = element->childItems();
            // `below` grows as it is consumed, so every descendant of an owned element is visited,
            // at any depth.
            while (!below.isEmpty()) {
                QGraphicsItem* item = below.takeFirst();
                below += item->childItems();
                ZPrimaObject* inner = asElement(item);
                if (inner && seen.contains(inner))
                    fault(QStringLiteral("%1 inside owned %2 is in the chart").arg(label(inner), label(element)));
            }
        }
        // Kept for checkSelection, which must not find the selection on an element that a command
        // holds.
        ownedNow = all;
    }

    // `chart` is not null here, because run returns early without a start line.
    void checkSelection()
    {
        if (!rep)
            return;
        auto placed = [&](QGraphicsItem* item, const char* what) {
            if (!item)
                return;
            if (item->scene() != rep)
                fault(QStringLiteral("the %1 is outside the repository's scene").arg(QLatin1String(what)));
            ZPrimaObject* element = asElement(item);
            if (element && ownedNow.contains(element))
                fault(QStringLiteral("the %1 is owned by a command").arg(QLatin1String(what)));
        };
        if (Grabber* grabber = rep->grabber()) {
            placed(grabber->zObject(), "selected icon");
            placed(grabber->prevZObject(), "previous icon");
        }
        placed(rep->selectedDot(), "selected dot");
        for (const QPointer<ZDot>& dot : qAsConst(chart->listShownDots))
            placed(dot.data(), "shown dot");
    }

    GXChart* chart;
    GXRep* rep;
    // Every element the walk reached: lines, icons and side icons.
    QSet<const ZPrimaObject*> seen;
    QSet<const Z_VLine*> walkedLines;
    // Lines and elements named by links, checked against walkedLines and `seen` once the walk
    // ends; a target may appear more than once.
    QList<const Z_VLine*> referencedLines;
    QList<const ZPrimaObject*> referencedElements;
    // Targets of named document links, each with the text used in its fault.
    QList<QPair<const ZPrimaObject*, QString>> namedLinks;
    QSet<ZPrimaObject*> ownedNow;
    QStringList faults;
};

// A dash for null, shorter than label's "null", keeps the lines of chartLinks compact.
QString name(const QObject* object)
{
    return object ? object->objectName() : QStringLiteral("-");
}

// What a walk of the chart says of each element it meets, by the part the
// element plays there.
enum class Role { Line, Icon, Left, Right };
using Say = std::function<QString(ZPrimaObject*, Role)>;

// An element's links by object names.
QString linksOf(ZPrimaObject* element, Role role)
{
    // The static casts trust the role: describeLine passes Line only for lines, Icon for icons on
    // a chain, and Left or Right for side icons.
    switch (role) {
    case Role::Line: {
        auto* line = static_cast<Z_VLine*>(element);
        // The multi-argument arg takes at most nine strings, so the loop flag fills %10 in a
        // second call.
        return QStringLiteral("line %1 parent=%2 first=%3 above=%4 below=%5 left=%6 right=%7 downleft=%8 downright=%9 loop=%10")
            .arg(name(line), name(asElement(line->parentItem())), name(line->firstObjV()),
                 name(line->aboveObjV()), name(line->belowObjV()), name(line->leftVLine()),
                 name(line->rightVLine()), name(line->downLeftVLine()), name(line->downRightVLine()))
            .arg(line->loopLine ? 1 : 0);
    }
    case Role::Icon: {
        auto* icon = static_cast<Z_ObjectVertical*>(element);
        // The id is an integer and cannot join the string arguments, so it fills %2 in its own
        // call before them.
        return QStringLiteral("icon %1 id=%2 line=%3 parent=%4 above=%5 below=%6 leftline=%7 rightline=%8 visible=%9")
            .arg(name(icon))
            .arg(icon->id())
            .arg(name(icon->vLine()), name(asElement(icon->parentItem())), name(icon->aboveObjV()),
                 name(icon->belowObjV()), name(icon->leftline.data()), name(icon->rightline.data()))
            .arg(icon->isVisible() ? 1 : 0);
    }
    case Role::Left:
    case Role::Right: {
        auto* side = static_cast<Z_Object*>(element);
        const bool left = role == Role::Left;
        // `out` is the next link outward: leftObjL for a left side icon, rightObjR for a right
        // one.
        return QStringLiteral("%1 %2 id=%3 kind=%4 parent=%5 out=%6")
            .arg(left ? QStringLiteral("left") : QStringLiteral("right"), name(side))
            .arg(side->id())
            .arg(side->kindObject())
            .arg(name(asElement(side->parentItem())), name(left ? side->leftObjL() : side->rightObjR()));
    }
    }
    // Reached only if a new Role is added without a case here.
    return QString();
}

void describeLine(Z_VLine* line, QStringList& out, QSet<const QObject*>& done, const Say& say);

// Each side icon is asked only for its outward link: a side icon refuses
// the link of the other side.
void describeSides(Z_Object* host, QStringList& out, QSet<const QObject*>& done, const Say& say)
{
    // The `done` set ends a side chain that loops back on itself.
    for (Z_Object* side = host->leftObjL(); side && !done.contains(side); side = side->leftObjL()) {
        done.insert(side);
        out << say(side, Role::Left);
    }
    for (Z_Object* side = host->rightObjR(); side && !done.contains(side); side = side->rightObjR()) {
        done.insert(side);
        out << say(side, Role::Right);
    }
}

void describeLine(Z_VLine* line, QStringList& out, QSet<const QObject*>& done, const Say& say)
{
    // Gives a line, then each of its icons followed by that icon's side icons, then, after the
    // whole chain, each line that hangs from those icons. A null line or one already given adds
    // nothing.
    if (!line || done.contains(line))
        return;
    done.insert(line);
    out << say(line, Role::Line);
    QList<Z_VLine*> next;
    for (Z_ObjectVertical* icon = line->firstObjV(); icon && !done.contains(icon); icon = icon->belowObjV()) {
        done.insert(icon);
        out << say(icon, Role::Icon);
        describeSides(icon, out, done, say);
        // A left line is followed only when it hangs from this icon. A line leading into the icon
        // is given from its own host.
        if (icon->leftline && icon->leftline->aboveObjV() == icon)
            next << icon->leftline.data();
        if (auto* right = qobject_cast<Z_VLine*>(icon->rightline.data())) {
            if (right->aboveObjV() == icon)
                next << rightSiblings(right);
        }
    }
    // The branches come only after the whole chain, so a line's icons are listed together.
    for (Z_VLine* sub : qAsConst(next))
        describeLine(sub, out, done, say);
}

// Where the layout put every element of the chart, in the order of the walk,
// measured from the chart's start line. A hidden element is not laid out,
// and a line's bound is left out: the start line's is the area to repaint,
// which takes in hidden items too.
QStringList placesOf(GXChart* chart)
{
    // The label is cut at '<', which drops the object-name part, so a chart and a fresh reading
    // compare by class, place and size alone.
    QStringList out;
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    if (!start)
        return out;
    // Places are taken relative to the start line, so two charts standing at different spots still
    // compare equal.
    const QPointF origin = start->scenePos();
    QSet<const QObject*> done;
    describeLine(start, out, done, [origin](ZPrimaObject* element, Role role) {
        if (!element->isVisible())
            return label(element).section(QLatin1Char('<'), 0, 0) + QStringLiteral(" hidden");
        const QPointF at = element->scenePos() - origin;
        const QRectF bound = role == Role::Line ? QRectF() : element->boundingRect();
        return QStringLiteral("%1 at %2,%3, bound %4,%5 %6x%7, extents %8 %9")
            .arg(label(element).section(QLatin1Char('<'), 0, 0))
            .arg(at.x())
            .arg(at.y())
            .arg(bound.x())
            .arg(bound.y())
            .arg(bound.width())
            .arg(bound.height())
            .arg(element->leftExtent())
            .arg(element->rightExtent());
    });
    return out;
}

// Commands that are not CmdBase own nothing here. A null stack gives an empty list.
QList<QList<ZPrimaObject*>> ownedByStack(const QUndoStack* stack)
{
    QList<QList<ZPrimaObject*>> owned;
    for (int i = 0; stack && i < stack->count(); ++i) {
        if (const auto* command = dynamic_cast<const CmdBase*>(stack->command(i)))
            owned.append(command->ownedElements());
    }
    return owned;
}

} // namespace

// An empty list means no fault was found.
QStringList checkChart(GXChart* chart, const QList<QList<ZPrimaObject*>>& owned)
{
    Checker checker(chart);
    return checker.run(owned);
}

// Checks against what every command on the stack owns, from the first command to the last.
QStringList checkChart(GXChart* chart, const QUndoStack* stack)
{
    return checkChart(chart, ownedByStack(stack));
}

// One line per element, in describeLine's order; a null chart gives an empty string.
QString chartLinks(GXChart* chart)
{
    QStringList out;
    QSet<const QObject*> done;
    describeLine(chart ? chart->startVLine() : nullptr, out, done, linksOf);
    return out.join(QLatin1Char('\n'));
}

namespace {

// One item of a chart as the layout leaves it, with its own shape where a
// stock item carries one.
struct LaidOut {
    // The parent pointer is kept so that an item moved under another parent counts as a change.
    const QGraphicsItem* item = nullptr;
    const QGraphicsItem* parent = nullptr;
    QPointF pos;
    QRectF bound;
    double z = 0.0;
    bool visible = false;
    QString shape;

    // Doubles are compared exactly, so any shift at all counts as drift.
    bool operator==(const LaidOut& o) const
    {
        return item == o.item && parent == o.parent && pos == o.pos && bound == o.bound && z == o.z
            && visible == o.visible && shape == o.shape;
    }
};

// Chart elements are tested first and give their extents, with a line's profile segments appended.
// Stock line, polygon and text items give their own geometry, and any other item gives an empty
// string.
QString shapeOf(const QGraphicsItem* item)
{
    if (const auto* element = dynamic_cast<const ZPrimaObject*>(item)) {
        QString out = QStringLiteral("extents %1 %2").arg(element->leftExtent()).arg(element->rightExtent());
        if (const auto* line = qobject_cast<const Z_VLine*>(element)) {
            for (const LineSegment& s : line->profile)
                out += QStringLiteral(" [%1 %2 %3 %4 %5]")
                           .arg(s.top)
                           .arg(s.bottom)
                           .arg(s.leftWidth)
                           .arg(s.rightWidth)
                           .arg(label(s.branchVLine));
        }
        return out;
    }
    if (const auto* line = dynamic_cast<const QGraphicsLineItem*>(item)) {
        const QLineF l = line->line();
        return QStringLiteral("line %1 %2 %3 %4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    }
    if (const auto* polygon = dynamic_cast<const QGraphicsPolygonItem*>(item)) {
        QString out = QStringLiteral("polygon");
        for (const QPointF& p : polygon->polygon())
            out += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
        return out;
    }
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
        return QStringLiteral("text width %1").arg(text->textWidth());
    return QString();
}

// Pre-order: the item first, then each child's whole subtree. compareLayouts matches entries by
// index, so one item added or lost shifts every entry after it.
void collectLaidOut(const QGraphicsItem* item, QVector<LaidOut>& out)
{
    out.append({item, item->parentItem(), item->pos(), item->boundingRect(), item->zValue(), item->isVisible(),
                shapeOf(item)});
    for (const QGraphicsItem* child : item->childItems())
        collectLaidOut(child, out);
}

QString describe(const LaidOut& l)
{
    const QGraphicsObject* object = const_cast<QGraphicsItem*>(l.item)->toGraphicsObject();
    QString name = object ? label(object) : QStringLiteral("item type %1").arg(l.item->type());
    // An item that is no chart element is named after its nearest chart element ancestor, as in
    // "item type N of VLine<…>".
    if (!object || !qobject_cast<const ZPrimaObject*>(object)) {
        for (const QGraphicsItem* up = l.item->parentItem(); up; up = up->parentItem()) {
            QGraphicsObject* owner = const_cast<QGraphicsItem*>(up)->toGraphicsObject();
            if (qobject_cast<ZPrimaObject*>(owner)) {
                name += QStringLiteral(" of ") + label(owner);
                break;
            }
        }
    }
    QGraphicsObject* parent = l.parent ? const_cast<QGraphicsItem*>(l.parent)->toGraphicsObject() : nullptr;
    const QString parentName = !l.parent ? QStringLiteral("none")
        : parent                          ? label(parent)
                                          : QStringLiteral("item type %1").arg(l.parent->type());
    return QStringLiteral("%1: parent %2, at %3,%4, bound %5,%6 %7x%8, z %9, %10, %11")
        .arg(name)
        .arg(parentName)
        .arg(l.pos.x())
        .arg(l.pos.y())
        .arg(l.bound.x())
        .arg(l.bound.y())
        .arg(l.bound.width())
        .arg(l.bound.height())
        .arg(l.z)
        .arg(l.visible ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(l.shape);
}

// The item entries in walk order, together with the chart's lists.
struct ChartLayout {
    QVector<LaidOut> items;
    // The chart's lists one after the other, and the name of the list each
    // entry belongs to.
    QList<const void*> lists;
    QStringList listNames;
};

ChartLayout chartLayout(GXChart* chart)
{
    ChartLayout layout;
    if (chart->startVLine())
        collectLaidOut(chart->startVLine(), layout.items);
    // A generic lambda, since the lists hold pointers of different types.
    auto add = [&layout](const auto& list, const char* name) {
        layout.lists.append(nullptr);
        layout.listNames.append(QString::fromLatin1(name));
        for (const auto* each : list) {
            layout.lists.append(each);
            layout.listNames.append(QString::fromLatin1(name));
        }
    };
    add(chart->listObjV, "icons");
    add(chart->listObj, "items");
    add(chart->listVLines, "lines");
    add(chart->listOrderVLines, "ordered lines");
    add(chart->listJoinObjV, "joins");
    add(chart->listAddresses, "addresses");
    add(chart->listSupportObjV, "supports");
    add(chart->listDownCollectors, "collectors");
    add(chart->listAnchorVLines, "anchor lines");
    add(chart->listNewVLines, "new lines");
    return layout;
}

// Up to `room` lines, one per item or list where the two layouts differ.
void compareLayouts(const ChartLayout& first, const ChartLayout& second, const QString& firstName,
                    const QString& secondName, int room, QStringList& out)
{
    // `room` counts from the lines already in `out`. With 3 lines already there and room 12, the
    // loop stops at 15.
    const int limit = out.size() + room;
    const int count = qMax(first.items.size(), second.items.size());
    for (int i = 0; i < count && out.size() < limit; ++i) {
        const LaidOut* a = i < first.items.size() ? &first.items.at(i) : nullptr;
        const LaidOut* b = i < second.items.size() ? &second.items.at(i) : nullptr;
        if (a && b && *a == *b)
            continue;
        out << QStringLiteral("%1 %2 / %3 %4")
                   .arg(firstName, a ? describe(*a) : QStringLiteral("nothing"), secondName,
                        b ? describe(*b) : QStringLiteral("nothing"));
    }
    // The first list entry that differs adds one line and ends the check. This line is not counted
    // against `room`.
    for (int i = 0; i < qMax(first.lists.size(), second.lists.size()); ++i) {
        if (first.lists.value(i) != second.lists.value(i)) {
            out << QStringLiteral("the chart's lists of %1 differ")
                       .arg(i < second.lists.size() ? second.listNames.at(i) : first.listNames.at(i));
            break;
        }
    }
}

} // namespace

// Gives nothing for a null chart. Otherwise it compares a whole layout with a whole layout done
// again, in up to 6 lines, and the refreshed layout with the whole one, in up to 12 lines, with a
// list line possible after each.
QStringList layoutDrift(GXChart* chart)
{
    QStringList drift;
    if (!chart)
        return drift;
    // The first refresh lays out what changed; once a layout moved nothing
    // the second keeps everything where it stands.
    chart->doRefresh(true);
    // After this refresh the layout should hold still, which is what `refreshed` records.
    chart->doRefresh(true);
    const ChartLayout refreshed = chartLayout(chart);
    // The refresh that follows forgetLayout gives the whole layout that the refreshed one is
    // measured against.
    chart->forgetLayout();
    chart->doRefresh(true);
    const ChartLayout whole = chartLayout(chart);
    // A whole layout of a chart that stands still moves nothing.
    chart->forgetLayout();
    chart->doRefresh(true);
    const ChartLayout again = chartLayout(chart);
    compareLayouts(whole, again, QStringLiteral("laid out"), QStringLiteral("laid out again"), 6, drift);
    compareLayouts(refreshed, whole, QStringLiteral("refreshed"), QStringLiteral("laid out again"), 12, drift);
    return drift;
}

// An empty list when the chart has no start line or no icon on it. Otherwise at most 12 lines,
// each giving a place where the layout differs from a fresh reading of the chart's own document.
QStringList layoutAgainstDocument(GXChart* chart)
{
    QStringList differ;
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    if (!start || !start->firstObjV())
        return differ;
    chart->doRefresh(true);
    QString document;
    // The document runs from the first icon of the start line to that same icon, the same call the
    // tests use to read a chart back.
    chart->structBlockToXml(start->firstObjV(), start->firstObjV(), document);
    // A separate repository, so the reading joins neither the checked chart's repository nor its
    // charts. The chart is read at the same position.
    GXRep scratch(chart->rep() ? chart->rep()->mainWindow() : nullptr);
    auto* read = new GXChart(&scratch, start->scenePos().x(), start->scenePos().y(), 0, document);
    scratch.addChart(read);
    read->doRefresh(true);
    const QStringList kept = placesOf(chart);
    const QStringList fresh = placesOf(read);
    // value gives an empty string past the end, so an element found in one chart only shows up
    // against an empty place.
    for (int i = 0; i < qMax(kept.size(), fresh.size()) && differ.size() < 12; ++i) {
        if (kept.value(i) != fresh.value(i))
            differ << QStringLiteral("laid out %1 / read from its document %2").arg(kept.value(i), fresh.value(i));
    }
    return differ;
}

// Every descendant of the item, each child followed at once by its own descendants; the item
// itself is left out.
QList<QGraphicsItem*> hanging(QGraphicsItem* item)
{
    QList<QGraphicsItem*> all;
    for (QGraphicsItem* child : item->childItems())
        all << child << hanging(child);
    return all;
}
