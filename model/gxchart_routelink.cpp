#include "model/gxchart.h"

#include "elements/z_joins.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/troutelink.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Deeper than any chart a user draws; a cycle of broken links ends here.
constexpr int maxRouteDepth = 2000;

int kindOf(const ZPrimaObject* item)
{
    return item ? int(item->id()) : -1;
}

Z_ObjectVertical* above(Z_ObjectVertical* x)
{
    return x ? x->aboveObjV() : nullptr;
}

Z_ObjectVertical* below(Z_ObjectVertical* x)
{
    return x ? x->belowObjV() : nullptr;
}

Z_VLine* lineOf(ZPrimaObject* item)
{
    return qobject_cast<Z_VLine*>(item);
}

// The element a line flows into at its end.
Z_ObjectVertical* leadsInto(ZPrimaObject* line)
{
    Z_VLine* l = lineOf(line);
    return l ? l->belowObjV() : nullptr;
}

// The element a line hangs from.
Z_ObjectVertical* hangsFrom(ZPrimaObject* line)
{
    Z_VLine* l = lineOf(line);
    return l ? l->aboveObjV() : nullptr;
}

Z_ObjectVertical* firstOf(ZPrimaObject* line)
{
    Z_VLine* l = lineOf(line);
    return l ? l->firstObjV() : nullptr;
}

Z_ObjectVertical* lastOf(ZPrimaObject* line)
{
    Z_VLine* l = lineOf(line);
    return l ? l->lastObjV() : nullptr;
}

// The element where the flow goes on after the end of a line: the last
// element of its down-left line when it has one, else what it leads into.
Z_ObjectVertical* afterLineEnd(Z_VLine* line)
{
    if (!line)
        return nullptr;
    if (Z_VLine* downLeft = line->downLeftVLine())
        return downLeft->lastObjV();
    return line->belowObjV();
}

double lineX(const Z_VLine* line)
{
    return line->mapToScene(QPointF(0, 0)).x();
}

// F is a's line or lies right of it.
bool atOrRightOf(const Z_VLine* f, const Z_VLine* a)
{
    return f && a && (f == a || lineX(f) > lineX(a));
}

Z_RCollector* asJump(ZPrimaObject* item)
{
    return qobject_cast<Z_RCollector*>(item);
}

ZDot* downDot(Z_ObjectVertical* x)
{
    return x ? x->dotDown() : nullptr;
}

ZDot* rightDot(Z_ObjectVertical* x)
{
    return x ? x->dotRight() : nullptr;
}

// A dot to drop from the route was shown, so made, if it is there at all.
ZDot* downDotIfMade(Z_ObjectVertical* x)
{
    return x ? x->dotIfMade(Z_Object::DotDown) : nullptr;
}

// x stands strictly above h: climbing from h, up its line and on from the
// element each line hangs from, reaches x before it leaves one of the lines
// that move along (whose own start is checked in its turn).
bool strictlyAbove(Z_ObjectVertical* x, Z_ObjectVertical* h, const QList<Z_VLine*>& moving)
{
    int steps = 0;
    for (Z_ObjectVertical* at = h; at && steps < maxRouteDepth; ++steps) {
        Z_ObjectVertical* up = at->aboveObjV();
        if (!up && moving.contains(at->vLine()))
            return false;
        at = up ? up : hangsFrom(at->vLine());
        if (at == x)
            return true;
    }
    return false;
}

// A merge chain from its first line on.
QList<Z_VLine*> chainFrom(Z_VLine* first)
{
    QList<Z_VLine*> lines;
    for (Z_VLine* line = first; line && !lines.contains(line) && lines.size() < maxRouteDepth;
         line = line->downRightVLine())
        lines << line;
    return lines;
}

// x is met climbing from h against the flow: up each line, from a line's
// first element on from the element it hangs from, and from a jump node also
// on from its question, whose flow enters there. The climb leaves no line
// that moves along.
bool flowsFromAbove(Z_ObjectVertical* x, Z_ObjectVertical* h, const QList<Z_VLine*>& moving)
{
    QList<Z_ObjectVertical*> todo{h};
    QSet<Z_ObjectVertical*> seen{h};
    while (!todo.isEmpty() && seen.size() < maxRouteDepth) {
        Z_ObjectVertical* at = todo.takeLast();
        Z_ObjectVertical* up = at->aboveObjV();
        if (!up && !moving.contains(at->vLine()))
            up = hangsFrom(at->vLine());
        auto* jump = asJump(at);
        for (Z_ObjectVertical* next : {up, jump ? jump->questionLeft.data() : nullptr}) {
            if (next == x && x)
                return true;
            if (next && !seen.contains(next)) {
                seen.insert(next);
                todo << next;
            }
        }
    }
    return false;
}

// The flow from x reaches h: x is met climbing from h, or x's line (or a
// line that one merges into, in turn) merges at an element met so or at h.
// Lines that move along are not followed.
bool flowsDownTo(Z_ObjectVertical* x, Z_ObjectVertical* h, const QList<Z_VLine*>& moving)
{
    if (flowsFromAbove(x, h, moving))
        return true;
    int steps = 0;
    for (Z_VLine* line = x ? x->vLine() : nullptr; line && !moving.contains(line) && steps < maxRouteDepth;
         ++steps) {
        Z_ObjectVertical* into = line->belowObjV();
        if (!into)
            return false;
        if (into == h || flowsFromAbove(into, h, moving))
            return true;
        line = into->vLine();
    }
    return false;
}

// The links that make lines merge below a target (role 8; from a
// collector's upper entry, role 10, which sets the collector below the target
// and merges the collector's line there), or jump into the target's line
// (role 9), cannot take them above the element they hang from, nor into a
// branch that merges there or above it, nor into one that a jump leads on
// to it from: the line would flow round into its own fork with no loop to
// return by. Such targets are not offered.
void dropTargetsAboveMergingLines(TRouteLink* route, const QList<Z_VLine*>& lines, int role = 8)
{
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (!target || dot->role() != role)
            continue;
        const bool upwards = std::any_of(lines.cbegin(), lines.cend(), [&](Z_VLine* line) {
            return flowsDownTo(target, line->aboveObjV(), lines);
        });
        if (upwards) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// The climb the layout finds a loop's body by, from the loop's end up to
// its head: up each line, from a line's first icon on from the icon it hangs
// from (from a case's, from above its switch), and from a jump node on from
// its question. A head set right below x is met when the climb passes x
// going up its line. `upOf` gives the icon above another, as a link would
// leave it.
bool loopClimbPasses(Z_ObjectVertical* x, Z_ObjectVertical* end,
                     const std::function<Z_ObjectVertical*(Z_ObjectVertical*)>& upOf = above)
{
    int steps = 0;
    for (Z_ObjectVertical* at = end; at && steps < maxRouteDepth; ++steps) {
        Z_ObjectVertical* up = upOf(at);
        if (!up)
            return false;
        if (up == x)
            return true;
        if (up->id() == Defs::idVPrimary) {
            at = hangsFrom(up->vLine());
            if (kindOf(at) == Defs::idChoiceEmitter)
                at = at->aboveObjV();
        } else if (auto* jump = asJump(up)) {
            at = jump->questionLeft.data();
        } else {
            at = up;
        }
    }
    return false;
}

// A loop made or moved by a route (role 7) puts its head below the target
// and returns to a question (the one a collector's branch hangs from, or the
// loop's end): the target must stand on the way up from it that finds the
// loop's body, else the loop has no body, or a jump node in it whose
// question stands outside enters the loop past its head.
void dropLoopTargetsOffTheWay(TRouteLink* route, Z_ObjectVertical* question)
{
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (!target || dot->role() != 7 || !question)
            continue;
        if (target != question && !loopClimbPasses(target, question)) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// A route from a collector's upper entry to a line that returns to a loop
// head (role 9, off the collector's own branch) sends the flow from above the
// collector round that loop, and the collector's branch takes the collector's
// old way on. The loop keeps an exit only through the fork the branch hangs
// from, so the loop head must stand above that fork; else the loop has no
// way out and its go-to-beginning collector no icon to return after.
void dropReturnTargetsOutsideTheirLoop(TRouteLink* route, Z_VLine* branch)
{
    Z_ObjectVertical* fork = hangsFrom(branch);
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (!target || dot->role() != 9 || target->vLine() == branch)
            continue;
        Z_ObjectVertical* end = lastOf(target->vLine());
        if (kindOf(end) != Defs::idDownCollector)
            continue;
        Z_ObjectVertical* head = hangsFrom(end->rightline);
        if (!fork || !head || !strictlyAbove(head, fork, {})) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// A route from a collector's upper entry to a line off its own branch (role
// 9) sends the flow from above the collector on down that line, which then
// ends where that line ends. When that line merges below the collector, the
// collector's line would flow into the branch that takes the collector's old
// way on, a line hanging from the collector itself: such targets are not
// offered.
void dropTargetsMergingBelow(TRouteLink* route, Z_ObjectVertical* collector)
{
    Z_VLine* branch = lineOf(collector->rightline);
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (!target || dot->role() != 9 || target->vLine() == branch)
            continue;
        Z_ObjectVertical* node = leadsInto(target->vLine());
        if (node && strictlyAbove(collector, node, {})) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// The same route gives the collector's line the way on of the target's line
// and the collector's branch the collector's old way on, down to the End when
// the collector stands on the chart's start line. That line keeps its End:
// from a collector on it no target off its branch is offered.
void dropTargetsOffBranchOfStartLine(TRouteLink* route, Z_ObjectVertical* collector, Z_VLine* start)
{
    Z_VLine* branch = lineOf(collector->rightline);
    if (!start || collector->vLine() != start)
        return;
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (target && dot->role() == 9 && target->vLine() != branch) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// The lines from `line` up: the line, the line its fork stands on, and so on.
QList<Z_VLine*> linesUpFrom(Z_VLine* line)
{
    QList<Z_VLine*> lines;
    for (; line && !lines.contains(line) && lines.size() < maxRouteDepth; line = lineOf(hangsFrom(line) ? hangsFrom(line)->vLine() : nullptr))
        lines << line;
    return lines;
}

// x stands on its line within the switch of `emitter` (the emitter on that
// line too): a case of the switch merges back into the line below x.
bool withinSwitch(Z_ObjectVertical* x, Z_ObjectVertical* emitter)
{
    Z_VLine* column = emitter->vLine();
    int steps = 0;
    for (Z_VLine* branch = lineOf(emitter->rightline); branch && steps < maxRouteDepth;
         branch = branch->rightVLine(), ++steps) {
        Z_ObjectVertical* join = branch->belowObjV();
        for (int on = 0; join && join->vLine() != column && on < maxRouteDepth; ++on)
            join = leadsInto(join->vLine());
        if (join && strictlyAbove(x, join, {}))
            return true;
    }
    return false;
}

// A line `merging` made to flow into the line `into` (by a merge below an
// icon of it or a jump into it) enters a switch from outside: on the way up
// from `into` to the line the two share, it passes a case of a switch that
// `merging` leaves above, or a fork inside a case of the switch `merging`
// is a case of, or, on the shared line, a fork standing within a switch
// below where `merging` leaves it.
// Cases of one switch may merge into each other's lines, and any line into
// the line it leaves; but the layout finds a switch's and a loop's body by
// its cases, and a flow that enters one of them past its head breaks it.
bool entersSwitchFromOutside(Z_VLine* merging, Z_VLine* into)
{
    const QList<Z_VLine*> from = linesUpFrom(merging);
    const QList<Z_VLine*> to = linesUpFrom(into);
    int k = 0;
    while (k < to.size() && !from.contains(to.at(k)))
        ++k;
    if (k == 0 || k == to.size())
        return false;
    Z_VLine* shared = to.at(k);
    const int j = from.indexOf(shared);
    if (j == 0)
        return false;
    Z_ObjectVertical* leaves = hangsFrom(from.at(j - 1));
    Z_ObjectVertical* enters = hangsFrom(to.at(k - 1));
    for (int i = 0; i < k; ++i) {
        Z_ObjectVertical* head = hangsFrom(to.at(i));
        if (kindOf(head) == Defs::idChoiceEmitter
            && (head == leaves ? i > 0 : strictlyAbove(leaves, head, {})))
            return true;
    }
    if (!leaves || !enters || !strictlyAbove(leaves, enters, {}))
        return false;
    int steps = 0;
    for (Z_ObjectVertical* at = leaves; at && at != enters && steps < maxRouteDepth; at = below(at), ++steps) {
        if (kindOf(at) == Defs::idChoiceEmitter && withinSwitch(enters, at))
            return true;
    }
    return false;
}

// Where x leaves the line of `on`: x itself when it stands on it, else the
// element its line, or a line that one hangs from, hangs from there.
Z_ObjectVertical* onLineOf(Z_ObjectVertical* x, Z_ObjectVertical* on)
{
    for (int up = 0; x && x->vLine() != on->vLine() && up < maxRouteDepth; ++up)
        x = x->aboveObjV() ? x->aboveObjV() : hangsFrom(x->vLine());
    return x;
}

// A route from a collector's upper entry down its own line (role 8) moves
// the icons between the collector and the target into the collector's
// branch. A collector among them whose merging line leaves the collector's
// line below the fork of that branch and above the source (itself or through
// the lines it hangs from) would then take that line into the branch from
// its left, a branch it is not nested in, and one whose line would so enter
// a switch from outside (see entersSwitchFromOutside) is no better: no target
// at or below that collector is offered. Lines leaving below the source move
// with the icons, and lines leaving above the fork lie right of the branch
// already.
void dropTargetsPastForeignMerges(TRouteLink* route, Z_ObjectVertical* collector)
{
    Z_ObjectVertical* fork = hangsFrom(collector->rightline);
    Z_ObjectVertical* stop = nullptr;
    int steps = 0;
    for (Z_ObjectVertical* y = below(collector); y && !stop && steps < maxRouteDepth; y = below(y), ++steps) {
        Z_VLine* merging = lineOf(y->rightline);
        if (!merging || merging->belowObjV() != y)
            continue;
        for (Z_VLine* line : chainFrom(merging)) {
            // Where the merging line's flow left the collector's line.
            Z_ObjectVertical* from = line->aboveObjV();
            for (int up = 0; from && from->vLine() != collector->vLine() && up < maxRouteDepth; ++up)
                from = from->aboveObjV() ? from->aboveObjV() : hangsFrom(from->vLine());
            if (fork && from && strictlyAbove(fork, from, {}) && !strictlyAbove(collector, from, {}))
                stop = y;
            if (line == merging && entersSwitchFromOutside(merging, lineOf(collector->rightline)))
                stop = y;
        }
    }
    if (!stop)
        return;
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (target && dot->role() == 8 && (target == stop || strictlyAbove(stop, target, {}))) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// The same route moves a jump node with the icons between the collector and
// the target but leaves its question, or the other way round: the jump would
// cross into or out of the collector's branch. Such targets are not offered.
void dropTargetsSplittingJumps(TRouteLink* route, Z_ObjectVertical* collector,
                               const QList<Z_ObjectVertical*>& icons)
{
    // The icons of the collector's line below it, in order.
    QList<Z_ObjectVertical*> run;
    for (Z_ObjectVertical* y = below(collector); y && run.size() < maxRouteDepth; y = below(y))
        run << y;
    // The places in the run whose targets split a jump: from the first of
    // its two ends to before the second (-1: not below the collector).
    QList<QPair<int, int>> splits;
    for (Z_ObjectVertical* icon : icons) {
        auto* jump = asJump(icon);
        Z_ObjectVertical* question = jump ? jump->questionLeft.data() : nullptr;
        if (!question)
            continue;
        const int a = run.indexOf(onLineOf(jump, collector));
        const int b = run.indexOf(onLineOf(question, collector));
        if (a == b)
            continue;
        if (a < 0 || b < 0)
            splits.append({qMax(a, b), run.size()});
        else
            splits.append({qMin(a, b), qMax(a, b)});
    }
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        const int at = target ? run.indexOf(target) : -1;
        const bool splitting = std::any_of(splits.cbegin(), splits.cend(), [at](const QPair<int, int>& split) {
            return at >= split.first && at < split.second;
        });
        if (target && dot->role() == 8 && at >= 0 && splitting) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// The same route sets the icons between the collector and the target in
// the collector's branch, before its end, and the collector below the
// target. A loop whose end goes into the branch while its head stays on the
// line between the branch's fork and the collector, or whose head goes while
// its end stays below, would lose its body: the climb from its end no longer
// meets its head. Such targets are not offered.
void dropTargetsLosingLoops(TRouteLink* route, Z_ObjectVertical* collector, const QList<Z_ObjectVertical*>& icons)
{
    Z_ObjectVertical* first = below(collector);
    Z_ObjectVertical* endAbove = above(lastOf(collector->rightline));
    QList<QPair<Z_ObjectVertical*, Z_ObjectVertical*>> loops;
    for (Z_ObjectVertical* icon : icons) {
        Z_ObjectVertical* end = kindOf(icon) == Defs::idUpCollector ? leadsInto(icon->rightline) : nullptr;
        if (end && loopClimbPasses(icon, end))
            loops.append(qMakePair(icon, end));
    }
    if (!first || !endAbove || loops.isEmpty())
        return;
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (!target || dot->role() != 8 || target->vLine() != collector->vLine())
            continue;
        Z_ObjectVertical* after = below(target);
        const auto upOf = [&](Z_ObjectVertical* x) {
            if (x == first)
                return endAbove;
            if (x == after)
                return collector;
            return x->aboveObjV();
        };
        const bool losing = std::any_of(loops.cbegin(), loops.cend(), [&](const auto& loop) {
            return !loopClimbPasses(loop.first, loop.second, upOf);
        });
        if (losing) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

// A collector's right exit sent to merge below a target (role 8) or jump
// into its line (role 9) makes the collector's branch flow into that line:
// not into a switch from outside. Such targets are not offered.
void dropTargetsEnteringSwitches(TRouteLink* route, Z_VLine* branch)
{
    for (const QPointer<ZDot>& dot : QList<QPointer<ZDot>>(route->routeDots)) {
        auto* target = dot ? qobject_cast<Z_ObjectVertical*>(dot->master()) : nullptr;
        if (!target || (dot->role() != 8 && dot->role() != 9))
            continue;
        Z_VLine* into = dot->locAtMaster() == ZDot::SideRight ? lineOf(target->rightline) : target->vLine();
        if (into && into != branch && entersSwitchFromOutside(branch, into)) {
            dot->setDotVisible(false);
            route->routeDots.removeAll(dot);
        }
    }
}

} // namespace

void GXChart::markRouteDot(ZDot* dot, int role)
{
    if (!dot || !m_route)
        return;
    dot->setRole(role);
    dot->setDotVisible(true);
    m_route->routeDots.append(dot);
    m_route->targetSet = true;
}

void GXChart::dropRouteDot(ZDot* dot)
{
    if (!dot || !m_route)
        return;
    dot->setDotVisible(false);
    m_route->routeDots.removeAll(QPointer<ZDot>(dot));
}

void GXChart::routeLinkOff()
{
    ModelShell* shell = ModelShell::instance();
    TRouteLink* route = shell ? shell->routeLinkRecord() : nullptr;
    if (!route || route->searchOn)
        return;
    hideDots();
    route->searchOn = true;
}

void GXChart::searchRouteLink()
{
    ModelShell* shell = ModelShell::instance();
    m_route = shell ? shell->routeLinkRecord() : nullptr;
    if (!m_route)
        return;
    m_routeDepth = 0;
    Z_ObjectVertical* s = m_route->routeSource;
    const int k = m_route->routeKind;
    if (!s) {
        m_route = nullptr;
        return;
    }
    auto* sRight = s->rightline.data();

    switch (kindOf(s)) {
    case Defs::idQuestion:
        if (k != 5)
            break;
        searchRL_DescentRight(s, true);
        searchRL_AscentLeft(above(s), nullptr, s->vLine(), true, false);
        searchRL_DescentBranch(leadsInto(sRight), nullptr, false, true, 9);
        m_route = nullptr;
        return;
    case Defs::idAddress: {
        Z_ObjectVertical* e = afterLineEnd(s->vLine());
        markRouteDot(downDot(above(above(e))), 8);
        dropTargetsAboveMergingLines(m_route, {s->vLine()});
        m_route = nullptr;
        return;
    }
    case Defs::idRCollector:
        if (k != 6)
            break;
        searchRL_AscentUp(above(static_cast<Z_RCollector*>(s)->questionLeft.data()), nullptr, 8);
        searchRL_DescentRight(below(s), false);
        dropTargetsAboveMergingLines(m_route, {s->vLine()});
        m_route = nullptr;
        return;
    case Defs::idUpCollector: {
        if (k != 5)
            break;
        Z_ObjectVertical* n = leadsInto(sRight);
        if (kindOf(n) == Defs::idQuestionCycle) {
            searchRL_AscentLeft(above(n), s, n->vLine(), false, true);
            searchRL_DescentRight(n, true);
        } else if (kindOf(n) == Defs::idDownCollector) {
            Z_ObjectVertical* top = hangsFrom(n->vLine());
            searchRL_AscentLeft(above(n), s, top ? top->vLine() : nullptr, false, true);
            // The loop start the collector returns to.
            Z_ObjectVertical* start = nullptr;
            bool flag = false;
            if (auto* jump = asJump(rcollectorAbove(n))) {
                start = jump->questionLeft.data();
                flag = true;
            } else if (kindOf(hangsFrom(n->vLine())) == Defs::idQuestion) {
                start = hangsFrom(n->vLine());
                flag = true;
            } else if (n->vLine() && n->vLine()->leftVLine()) {
                start = below(firstOf(n->vLine()->leftVLine()));
            } else {
                start = below(hangsFrom(n->vLine()));
            }
            searchRL_DescentRight(start, flag);
        } else {
            report(QStringLiteral("GXChart::searchRouteLink"), QStringLiteral("NOTHING do"),
                   ReportKind::Information);
        }
        dropLoopTargetsOffTheWay(m_route, n);
        for (const QPointer<ZDot>& dot : qAsConst(m_route->routeDots)) {
            auto* master = dot ? dot->master() : nullptr;
            if (kindOf(master) == Defs::idSilhouetteDown) {
                dot->setDotVisible(false);
                break;
            }
        }
        m_route = nullptr;
        return;
    }
    case Defs::idVTerminator:
        if (k == 5) {
            searchRL_DescentRight(leadsInto(s->vLine()), true);
            searchRL_AscentUp(above(s), s, 8);
            dropTargetsAboveMergingLines(m_route, chainFrom(s->vLine() ? s->vLine()->downRightVLine() : nullptr));
        } else if (k == 6) {
            searchRL_AscentUp(above(afterLineEnd(s->vLine())), s, 8);
            dropTargetsAboveMergingLines(m_route, {s->vLine()});
        }
        m_route = nullptr;
        return;
    case Defs::idLCollector: {
        if (k != 6)
            break;
        // Step A: down the branch below the collector.
        auto [e, ended] = searchRL_DescentBranch(below(s), nullptr, false, false, 8);
        if (e && ended) {
            switch (kindOf(e)) {
            case Defs::idVTerminator: {
                Z_ObjectVertical* z = above(afterLineEnd(s->vLine()));
                markRouteDot(rightDot(below(z)), 11);
                searchRL_AscentUp(z, nullptr, 10);
                break;
            }
            case Defs::idRCollector:
                searchRL_AscentUp(above(static_cast<Z_RCollector*>(e)->questionLeft.data()), nullptr, 10);
                break;
            case Defs::idAddress:
                if (kindOf(below(e)) == Defs::idVTerminator)
                    searchRL_AscentUp(above(above(afterLineEnd(e->vLine()))), nullptr, 10);
                break;
            default:
                break;
            }
        }
        // Step B: the loop the collector's line returns to.
        Z_ObjectVertical* last = s->vLine() ? s->vLine()->lastObjV() : nullptr;
        if (kindOf(last) == Defs::idDownCollector) {
            Z_ObjectVertical* start = nullptr;
            bool found = false;
            int steps = 0;
            for (Z_ObjectVertical* at = above(last); at && !found && steps < maxRouteDepth;
                 at = above(at), ++steps) {
                if (at->id() == Defs::idVPrimary) {
                    Z_VLine* line = at->vLine();
                    if (line && line->leftVLine())
                        start = below(line->leftVLine()->firstObjV());
                    else if (kindOf(hangsFrom(line)) == Defs::idQuestion)
                        start = hangsFrom(line);
                    else
                        start = below(hangsFrom(line));
                    found = true;
                } else if (at->id() == Defs::idRCollector) {
                    start = static_cast<Z_RCollector*>(at)->questionLeft.data();
                    found = true;
                }
            }
            if (start) {
                const QList<QPointer<ZDot>> before = m_route->routeDots;
                searchRL_DescentRight(start, true);
                for (const QPointer<ZDot>& dot : qAsConst(m_route->routeDots)) {
                    if (dot && !before.contains(dot))
                        dot->setRole(10);
                }
            }
        }
        // Step C: up and to the left.
        Z_ObjectVertical* top = hangsFrom(s->vLine());
        searchRL_AscentLeft(above(s), s, top ? top->vLine() : nullptr, true, false);
        // Step D: the icon just before the side line ends at the collector.
        dropRouteDot(downDotIfMade(above(lastOf(sRight))));
        dropReturnTargetsOutsideTheirLoop(m_route, lineOf(sRight));
        dropTargetsMergingBelow(m_route, s);
        dropTargetsOffBranchOfStartLine(m_route, s, startVLine());
        dropTargetsAboveMergingLines(m_route, {s->vLine()}, 10);
        dropTargetsPastForeignMerges(m_route, s);
        dropTargetsSplittingJumps(m_route, s, listObjV);
        dropTargetsLosingLoops(m_route, s, listObjV);
        m_route = nullptr;
        return;
    }
    case Defs::idParaVTerminator:
        if (k != 5)
            break;
        searchRL_DescentLine(leadsInto(s->vLine()), s->vLine(), true);
        searchRL_AscentLine(above(s), s, s->vLine(), 8);
        dropTargetsAboveMergingLines(m_route, chainFrom(s->vLine() ? s->vLine()->downRightVLine() : nullptr));
        m_route = nullptr;
        return;
    case Defs::idParaCollector:
        if (k != 5)
            break;
        searchRL_DescentLine(below(s), s->vLine(), false);
        searchRL_AscentLine(above(s), s, s->vLine(), 8);
        dropTargetsAboveMergingLines(m_route, chainFrom(lineOf(sRight)));
        m_route = nullptr;
        return;
    default:
        break;
    }

    // A collector's right exit, and every other source.
    searchRL_DescentRight(below(s), false);
    searchRL_AscentUp(above(s), s, 8);
    Z_VLine* right = lineOf(sRight);
    if (!right || !right->downRightVLine())
        searchRL_AscentLeft(s, s, s->vLine(), false, false);
    dropTargetsAboveMergingLines(m_route, chainFrom(right));
    dropTargetsAboveMergingLines(m_route, chainFrom(right), 9);
    if (kindOf(s) == Defs::idLCollector) {
        dropLoopTargetsOffTheWay(m_route, hangsFrom(right));
        dropTargetsEnteringSwitches(m_route, right);
    }
    m_route = nullptr;
}

void GXChart::searchRL_DescentRight(Z_ObjectVertical* x, bool jumped)
{
    Z_ObjectVertical* s = m_route->routeSource;
    const int sk = kindOf(s);
    const int k = m_route->routeKind;
    for (int steps = 0; x && steps < maxRouteDepth; ++steps) {
        const auto plain = [&]() {
            markRouteDot(x->dotDown(), 8);
            x = x->belowObjV();
            jumped = false;
        };
        const auto jumpTo = [&](Z_ObjectVertical* to, bool j) {
            x = to;
            jumped = j;
        };
        switch (x->id()) {
        case Defs::idEnd:
        case Defs::idParaVPrimary:
        case Defs::idParaVTerminator:
        case Defs::idDownCollector:
            return;
        case Defs::idQuestion:
            if (jumped)
                plain();
            else if (asJump(x->rightline))
                return;
            else
                jumpTo(firstOf(x->rightline), false);
            break;
        case Defs::idChoice:
            jumpTo(below(firstOf(below(x) ? below(x)->rightmostVLine() : nullptr)), false);
            break;
        case Defs::idAddress:
            // No link serves the end below the address from above a jump
            // node, from a side-line end, nor from a collector's upper entry
            // (whose route would set the collector below that end): the
            // lines it hands over would merge where the address's line ends,
            // the bottom of the silhouette, with no address of their own.
            if (sk == Defs::idUpCollector || sk == Defs::idVTerminator || (sk == Defs::idLCollector && k == 6)
                || (sk == Defs::idLCollector && lineOf(s->rightline) && lineOf(s->rightline)->downRightVLine())
                || (sk == Defs::idQuestion && asJump(s->rightline)) || (sk == Defs::idRCollector && k == 6))
                return;
            markRouteDot(rightDot(below(x)), 9);
            return;
        case Defs::idForstart:
            if (x->leftline)
                jumpTo(leadsInto(x->leftline), true);
            else
                plain();
            break;
        case Defs::idForend:
            if (x->leftline && !jumped)
                return;
            plain();
            break;
        case Defs::idParaEmitter:
            jumpTo(paraCollectorOf(x), true);
            break;
        case Defs::idParaCollector:
        case Defs::idLeftDowner:
        case Defs::idRightDowner:
            if (!jumped)
                return;
            plain();
            break;
        case Defs::idLCollector:
            if (jumped) {
                plain();
                break;
            }
            if (((sk == Defs::idQuestion || sk == Defs::idUpCollector || sk == Defs::idVTerminator) && k == 5)
                || (sk == Defs::idRCollector && k == 6))
                return;
            markRouteDot(x->dotRight(), 9);
            return;
        case Defs::idVTerminator: {
            if (kindOf(hangsFrom(x->vLine())) == Defs::idUpCollector) {
                jumpTo(leadsInto(x->vLine()), true);
                break;
            }
            const bool quiet = ((sk == Defs::idQuestion || sk == Defs::idUpCollector || sk == Defs::idVTerminator) && k == 5)
                               || ((sk == Defs::idLCollector || sk == Defs::idRCollector) && k == 6);
            if (!quiet)
                markRouteDot(x->dotRight(), 9);
            if (!x->vLine() || x->vLine()->downRightVLine())
                return;
            jumpTo(leadsInto(x->vLine()), true);
            break;
        }
        case Defs::idUpCollector: {
            if (jumped) {
                report(QStringLiteral("searchRL_DescentRight"), QStringLiteral("NOTHING !!!"),
                       ReportKind::Critical);
                return;
            }
            Z_ObjectVertical* n = leadsInto(x->rightline);
            if (!n)
                return;
            if (n->id() == Defs::idQuestionCycle)
                jumpTo(n, true);
            else if (kindOf(hangsFrom(n->vLine())) == Defs::idQuestion)
                jumpTo(hangsFrom(n->vLine()), true);
            else if (n->vLine() && n->vLine()->leftVLine())
                jumpTo(below(n->vLine()->leftVLine()->firstObjV()), false);
            else
                jumpTo(below(hangsFrom(n->vLine())), false);
            break;
        }
        case Defs::idQuestionCycle:
            if (jumped) {
                plain();
                break;
            }
            if (sk == Defs::idLCollector && k == 5 && !(lineOf(s->rightline) && lineOf(s->rightline)->downRightVLine()))
                markRouteDot(x->dotRight(), 9);
            return;
        case Defs::idLeftUpper:
            jumpTo(leadsInto(x->leftline), true);
            break;
        case Defs::idRightUpper:
            jumpTo(leadsInto(x->rightline), true);
            break;
        default:
            plain();
            break;
        }
    }
}

void GXChart::searchRL_AscentUp(Z_ObjectVertical* x, Z_ObjectVertical* source, int role)
{
    const int sk = kindOf(m_route->routeSource);
    for (int steps = 0; x && steps < maxRouteDepth; ++steps) {
        const bool adjacent = source && x->belowObjV() == source;
        if (adjacent && (sk == Defs::idVTerminator || sk == Defs::idParaVTerminator))
            markRouteDot(x->dotDown(), role);
        const auto markUnlessAdjacent = [&]() {
            if (!adjacent)
                markRouteDot(x->dotDown(), role);
        };
        switch (x->id()) {
        case Defs::idNameBranch:
        case Defs::idLeftUpper:
        case Defs::idRightUpper:
            return;
        case Defs::idParaVTerminator:
            markRouteDot(x->dotRight(), 9);
            x = x->aboveObjV();
            break;
        case Defs::idVTerminator:
            x = x->aboveObjV();
            break;
        case Defs::idVPrimary:
            markUnlessAdjacent();
            x = above(hangsFrom(x->vLine()));
            break;
        case Defs::idQuestion:
        case Defs::idVariant:
        case Defs::idQuestionCycle:
            markUnlessAdjacent();
            x = collectorSupport(x);
            break;
        case Defs::idForstart:
            markUnlessAdjacent();
            x = x->leftline ? nullptr : x->aboveObjV();
            break;
        case Defs::idForend:
            markUnlessAdjacent();
            x = x->leftline ? above(hangsFrom(x->leftline)) : x->aboveObjV();
            break;
        case Defs::idParaCollector:
            markUnlessAdjacent();
            x = paraEmitterAbove(x);
            break;
        case Defs::idLCollector:
            markUnlessAdjacent();
            x = lastOf(x->lastDownRightVLine());
            break;
        case Defs::idLeftDowner:
            markUnlessAdjacent();
            x = above(hangsFrom(x->leftline));
            break;
        case Defs::idRightDowner:
            markUnlessAdjacent();
            x = above(hangsFrom(x->rightline));
            break;
        default:
            markUnlessAdjacent();
            x = x->aboveObjV();
            break;
        }
    }
}

void GXChart::searchRL_DescentLine(Z_ObjectVertical* x, Z_VLine* line, bool jumped)
{
    const int sk = kindOf(m_route->routeSource);
    for (int steps = 0; x && steps < maxRouteDepth; ++steps) {
        const auto onLineStep = [&]() -> bool {
            if (x->vLine() != line)
                return false;
            markRouteDot(x->dotDown(), 8);
            x = x->belowObjV();
            jumped = false;
            return true;
        };
        const auto anyOther = [&]() {
            if (x->vLine() == line)
                markRouteDot(x->dotDown(), 8);
            x = x->belowObjV();
            jumped = false;
        };
        switch (x->id()) {
        case Defs::idEnd:
        case Defs::idAddress:
        case Defs::idDownCollector:
            return;
        case Defs::idParaVPrimary:
            markRouteDot(x->dotDown(), 8);
            x = x->belowObjV();
            jumped = false;
            break;
        case Defs::idQuestion:
            if (jumped) {
                if (!onLineStep())
                    return;
            } else if (asJump(x->rightline)) {
                return;
            } else {
                x = firstOf(x->rightline);
            }
            break;
        case Defs::idChoice:
            x = below(firstOf(below(x) ? below(x)->rightmostVLine() : nullptr));
            jumped = false;
            break;
        case Defs::idForstart:
            if (x->leftline) {
                searchRL_DescentRight(leadsInto(x->leftline), true);
                return;
            }
            if (!onLineStep())
                return;
            break;
        case Defs::idForend:
            if (x->leftline && !jumped)
                return;
            if (!onLineStep())
                return;
            break;
        case Defs::idQuestionCycle:
        case Defs::idLeftDowner:
        case Defs::idRightDowner:
            if (!jumped || !onLineStep())
                return;
            break;
        case Defs::idLCollector:
            if (!jumped)
                return;
            anyOther();
            break;
        case Defs::idParaEmitter: {
            Z_ObjectVertical* first = firstOf(x->rightmostVLine());
            x = first;
            line = first ? first->vLine() : nullptr;
            jumped = false;
            break;
        }
        case Defs::idParaCollector:
            if (!jumped)
                return;
            markRouteDot(x->dotDown(), 8);
            line = x->vLine();
            x = x->belowObjV();
            jumped = false;
            break;
        case Defs::idParaVTerminator: {
            if (!x->vLine() || x->vLine()->downRightVLine())
                return;
            if (sk == Defs::idParaCollector)
                markRouteDot(x->dotRight(), 9);
            Z_ObjectVertical* into = leadsInto(x->vLine());
            x = into;
            line = into ? into->vLine() : nullptr;
            jumped = true;
            break;
        }
        case Defs::idVTerminator:
            if (!x->vLine() || x->vLine()->downRightVLine())
                return;
            x = leadsInto(x->vLine());
            jumped = true;
            break;
        case Defs::idUpCollector:
            x = rightLineStart(x);
            jumped = true;
            break;
        case Defs::idLeftUpper:
            x = leadsInto(x->leftline);
            jumped = true;
            break;
        case Defs::idRightUpper:
            x = leadsInto(x->rightline);
            jumped = true;
            break;
        default:
            anyOther();
            break;
        }
    }
}

void GXChart::searchRL_AscentLine(Z_ObjectVertical* x, Z_ObjectVertical* source, Z_VLine* line, int role)
{
    const int sk = kindOf(m_route->routeSource);
    for (int steps = 0; x && steps < maxRouteDepth; ++steps) {
        const bool adjacent = source && x->belowObjV() == source;
        const auto markIfOnLine = [&]() {
            if (!adjacent && x->vLine() == line)
                markRouteDot(x->dotDown(), role);
        };
        switch (x->id()) {
        case Defs::idNameBranch:
        case Defs::idLeftUpper:
        case Defs::idRightUpper:
            return;
        case Defs::idVPrimary:
            x = above(hangsFrom(x->vLine()));
            break;
        case Defs::idQuestion:
        case Defs::idVariant:
        case Defs::idQuestionCycle:
            markIfOnLine();
            x = collectorSupport(x);
            break;
        case Defs::idForstart:
            markIfOnLine();
            x = x->leftline ? nullptr : x->aboveObjV();
            break;
        case Defs::idForend:
            markIfOnLine();
            x = x->leftline ? above(hangsFrom(x->leftline)) : x->aboveObjV();
            break;
        case Defs::idParaEmitter:
            markIfOnLine();
            return;
        case Defs::idParaCollector: {
            if (!adjacent && sk != Defs::idParaCollector)
                markRouteDot(x->dotDown(), role);
            Z_ObjectVertical* z = lastOf(x->lastDownRightVLine());
            if (sk == Defs::idParaCollector)
                markRouteDot(rightDot(z), 9);
            x = above(z);
            line = x ? x->vLine() : nullptr;
            break;
        }
        case Defs::idParaVPrimary: {
            if (!adjacent)
                markRouteDot(x->dotDown(), role);
            if (!x->vLine() || x->vLine()->rightVLine())
                return;
            x = above(hangsFrom(x->vLine()));
            line = x ? x->vLine() : nullptr;
            break;
        }
        case Defs::idParaVTerminator:
            if (x->vLine() && !x->vLine()->downRightVLine() && sk == Defs::idParaCollector)
                markRouteDot(x->dotRight(), 9);
            x = x->aboveObjV();
            break;
        case Defs::idLCollector:
            markIfOnLine();
            x = above(lastOf(x->lastDownRightVLine()));
            break;
        case Defs::idLeftDowner:
            markIfOnLine();
            x = above(hangsFrom(x->leftline));
            break;
        case Defs::idRightDowner:
            markIfOnLine();
            x = above(hangsFrom(x->rightline));
            break;
        default:
            markIfOnLine();
            x = x->aboveObjV();
            break;
        }
    }
}

QPair<Z_ObjectVertical*, bool> GXChart::searchRL_DescentBranch(Z_ObjectVertical* x, Z_VLine* reference,
                                                               bool noMark, bool jumped, int role)
{
    Z_ObjectVertical* s = m_route->routeSource;
    for (int steps = 0; x && steps < maxRouteDepth; ++steps) {
        // Members of a simple loop whose head is not above the source are
        // another loop's business.
        bool foreign = false;
        for (const QList<Z_ObjectVertical*>& members : qAsConst(listLoopMembers)) {
            if (!members.isEmpty() && members.contains(x) && !isLineAboveUntil(members.first(), s)) {
                foreign = true;
                break;
            }
        }
        bool loopAllows = true;
        Z_ObjectVertical* last = x->vLine() ? x->vLine()->lastObjV() : nullptr;
        if (reference && kindOf(last) == Defs::idDownCollector) {
            Z_ObjectVertical* back = hangsFrom(last->rightline);
            Z_VLine* q = back ? back->vLine() : nullptr;
            loopAllows = q && atOrRightOf(reference, q);
        }
        const bool mayMark = !noMark && !foreign && loopAllows;
        const auto anyOther = [&]() {
            if (mayMark)
                markRouteDot(x->dotDown(), role);
            x = x->belowObjV();
            jumped = false;
        };

        switch (x->id()) {
        case Defs::idEnd:
        case Defs::idAddress:
        case Defs::idParaVTerminator:
        case Defs::idVTerminator:
            return qMakePair(x, true);
        case Defs::idLeftDowner:
        case Defs::idRightDowner:
        case Defs::idParaCollector:
            if (!jumped)
                return qMakePair(nullptr, true);
            anyOther();
            break;
        case Defs::idForend:
            if (x->leftline && !jumped)
                return qMakePair(nullptr, true);
            anyOther();
            break;
        case Defs::idForstart:
            if (x->leftline) {
                x = leadsInto(x->leftline);
                jumped = true;
            } else {
                anyOther();
            }
            break;
        case Defs::idChoice:
            x = below(below(x));
            jumped = false;
            break;
        case Defs::idParaEmitter:
            x = paraCollectorOf(x);
            if (!x)
                return qMakePair(nullptr, true);
            jumped = true;
            break;
        case Defs::idRCollector:
            if (jumped && mayMark) {
                markRouteDot(x->dotDown(), role);
                x = x->belowObjV();
                noMark = false;
                jumped = false;
                break;
            }
            if (ZDot* down = s ? s->dotIfMade(Z_Object::DotDown) : nullptr; down && down->isVisible())
                dropRouteDot(downDotIfMade(x->aboveObjV()));
            return qMakePair(x, true);
        case Defs::idUpCollector:
            x = rightLineReturn(x);
            if (!x)
                return qMakePair(nullptr, true);
            jumped = false;
            break;
        case Defs::idDownCollector:
            return qMakePair(above(hangsFrom(x->rightline)), false);
        case Defs::idLeftUpper:
            x = leadsInto(x->leftline);
            jumped = true;
            break;
        case Defs::idRightUpper:
            x = leadsInto(x->rightline);
            jumped = true;
            break;
        default:
            anyOther();
            break;
        }
    }
    return qMakePair(nullptr, true);
}

void GXChart::searchRL_AscentLeft(Z_ObjectVertical* x, Z_ObjectVertical* source, Z_VLine* reference,
                                  bool noMarkHere, bool noMarkInBranches)
{
    for (int steps = 0; x && steps < maxRouteDepth; ++steps) {
        const bool isSource = x == source;
        const bool aboveSource = !isSource && source && x->belowObjV() == source;
        if (aboveSource && x->id() == Defs::idUpCollector)
            return;
        if (!isSource && !aboveSource && x->id() != Defs::idVTerminator && !noMarkHere
            && atOrRightOf(reference, x->vLine()))
            markRouteDot(x->dotDown(), 7);

        // Walks down a branch off to the right; the branch tells where to go on.
        const auto branch = [&](Z_ObjectVertical* from, bool jumped) -> bool {
            auto [e, ended] = searchRL_DescentBranch(from, reference, noMarkInBranches, jumped, 9);
            if (!e || ended)
                return false;
            x = e;
            return true;
        };

        switch (x->id()) {
        case Defs::idNameBranch:
        case Defs::idParaEmitter:
        case Defs::idParaVPrimary:
        case Defs::idLeftUpper:
        case Defs::idRightUpper:
            return;
        case Defs::idUpCollector:
            if (!isSource)
                return;
            x = x->aboveObjV();
            break;
        case Defs::idQuestion: {
            ZPrimaObject* right = x->rightline;
            const bool jump = asJump(right) != nullptr;
            Z_ObjectVertical* from = jump ? static_cast<Z_ObjectVertical*>(asJump(right)) : firstOf(right);
            if (!branch(from, jump))
                return;
            break;
        }
        case Defs::idVariant: {
            Z_ObjectVertical* up = x->aboveObjV();
            if (kindOf(up) == Defs::idChoiceEmitter) {
                if (!branch(below(firstOf(up->rightline)), true))
                    return;
            } else if (x->vLine() && x->vLine()->rightVLine()) {
                if (!branch(below(x->vLine()->rightVLine()->firstObjV()), true))
                    return;
            } else {
                x = above(above(hangsFrom(x->vLine())));
            }
            break;
        }
        case Defs::idForstart:
            if (x->leftline)
                return;
            x = x->aboveObjV();
            break;
        case Defs::idForend:
            x = x->leftline ? above(hangsFrom(x->leftline)) : x->aboveObjV();
            break;
        case Defs::idParaCollector:
            x = paraEmitterAbove(x);
            break;
        case Defs::idLCollector:
            x = lastOf(x->lastDownRightVLine());
            break;
        case Defs::idVPrimary: {
            Z_ObjectVertical* y = above(hangsFrom(x->vLine()));
            if (reference && y && y->vLine() && lineX(y->vLine()) < lineX(reference))
                reference = y->vLine();
            x = y;
            break;
        }
        case Defs::idRCollector: {
            Z_ObjectVertical* q = static_cast<Z_RCollector*>(x)->questionLeft.data();
            reference = q ? q->vLine() : nullptr;
            x = x->aboveObjV();
            break;
        }
        case Defs::idQuestionCycle:
            x = above(hangsFrom(x->rightline));
            break;
        case Defs::idLeftDowner:
            x = above(hangsFrom(x->leftline));
            break;
        case Defs::idRightDowner:
            x = above(hangsFrom(x->rightline));
            break;
        default:
            x = x->aboveObjV();
            break;
        }
    }
}
