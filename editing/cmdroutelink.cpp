/*
 * Base for commands that relink a chart's icon chains and merge chains along a route. redoCommand
 * checks ready, calls the subclass's link or else marks itself obsolete, and then notes which
 * listed elements stand outside the chart. ownedElements reports those as the command's own. The
 * helpers rewire above and below neighbours, line membership and the merge chains: lists joined by
 * downLeft and downRight whose first line is a node's rightline.
 */
#include "editing/cmdroutelink.h"

#include "editing/chainops.h"
#include "elements/z_joins.h"
#include "model/gxchart.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdRouteLink::CmdRouteLink(CommandShell* shell, const TRouteLink& route, QUndoCommand* parent)
    : CmdBase(shell, parent),
      m_routeKind(route.routeKind),
      m_targetRole(route.targetRole),
      m_routeSource(route.routeSource),
      m_routeTarget(route.routeTarget),
      m_chart(route.routeSource ? route.routeSource->masterChart() : nullptr)
{
}

CmdRouteLink::~CmdRouteLink()
{
    releaseOwned();
}

GXChart* CmdRouteLink::chart() const
{
    return m_chart;
}

QList<ZPrimaObject*> CmdRouteLink::ownedElements() const
{
    // Only what the last redo or undo left out of the chart: an element a
    // command listed may have been kept in the chart by the way its redo
    // went, and a later command may take it out, owning it then.
    const QList<QPointer<ZPrimaObject>> listed = m_ran ? m_out : m_ownedWhenUndone;
    QList<ZPrimaObject*> owned;
    for (const QPointer<ZPrimaObject>& element : listed) {
        // An element counts as out only if it has neither a scene nor a parent item. Each element
        // is listed once.
        if (element && !element->scene() && !element->parentItem() && !owned.contains(element.data()))
            owned.append(element);
    }
    return owned;
}

void CmdRouteLink::ownWhenLinked(ZPrimaObject* element)
{
    // Null and duplicate elements are ignored.
    if (element && !m_ownedWhenLinked.contains(element))
        m_ownedWhenLinked.append(element);
}

void CmdRouteLink::ownWhenUndone(ZPrimaObject* element)
{
    if (element && !m_ownedWhenUndone.contains(element))
        m_ownedWhenUndone.append(element);
}

void CmdRouteLink::disownWhenLinked(ZPrimaObject* element)
{
    m_ownedWhenLinked.removeAll(element);
}

Z_VLine* CmdRouteLink::createEmptyLine()
{
    // The head becomes the line's first icon and is joined straight to the end.
    auto* line = create<Z_VLine>();
    auto* head = create<Z_VPrimary>();
    auto* end = create<Z_VTerminator>();
    reattach(head, line);
    reattach(end, line);
    line->setFirstObjV(head);
    join(head, end);
    return line;
}

void CmdRouteLink::prepareCreated(ZPrimaObject* element)
{
    // Each made element gets the route's chart and counts as the command's when undone, until a
    // redo places it.
    element->setMasterChart(m_chart);
    ownWhenUndone(element);
}

bool CmdRouteLink::ready() const
{
    // Subclasses narrow this to the elements their link needs.
    return true;
}

void CmdRouteLink::redoCommand()
{
    if (ready())
        link();
    else
        setObsolete(true);
    // A made element the redo left out (the route's elements gone or not
    // fitting) stays the command's; one it placed belongs to the chart, and
    // to whichever later command takes it out.
    m_leftOut.clear();
    for (const QPointer<ZPrimaObject>& element : qAsConst(m_ownedWhenUndone)) {
        if (element && !element->scene() && !element->parentItem())
            m_leftOut.append(element);
    }
    // A command that found nothing to link marks itself obsolete: it keeps
    // what it made, and the stack drops it.
    m_linked = !isObsolete();
    m_undone = false;
    // When linked, the out list is the elements owned while linked plus the made ones left out.
    // When obsolete, it is every made element.
    noteOut(m_linked ? m_ownedWhenLinked + m_leftOut : m_ownedWhenUndone);
    finish();
}

void CmdRouteLink::undoCommand()
{
    unlink();
    m_linked = false;
    m_undone = true;
    noteOut(m_ownedWhenUndone);
    finish();
}

void CmdRouteLink::noteOut(const QList<QPointer<ZPrimaObject>>& listed)
{
    m_ran = true;
    m_out.clear();
    for (const QPointer<ZPrimaObject>& element : listed) {
        if (element && !element->scene() && !element->parentItem())
            m_out.append(element);
    }
}

void CmdRouteLink::finish()
{
    refresh(m_chart);
    forgetRemoved(m_chart);
    hideDots(m_chart);
}

void CmdRouteLink::insertBelow(Z_ObjectVertical* x, Z_ObjectVertical* t)
{
    // t must be non-null. For example, with t above b the order becomes t, x, b. x's line is not
    // set here.
    Z_ObjectVertical* b = t->belowObjV();
    x->setAboveObjV(t);
    x->setBelowObjV(b);
    t->setBelowObjV(x);
    if (b)
        b->setAboveObjV(x);
}

void CmdRouteLink::join(Z_ObjectVertical* p, Z_ObjectVertical* n)
{
    // A null end only updates the other side. For example, join(p, nullptr) makes p the last icon.
    if (p)
        p->setBelowObjV(n);
    if (n)
        n->setAboveObjV(p);
}

void CmdRouteLink::linkBetween(Z_ObjectVertical* x, Z_ObjectVertical* above, Z_ObjectVertical* below,
                               Z_VLine* line)
{
    join(above, x);
    join(x, below);
    reattach(x, line);
}

CmdRouteLink::Place::Place(Z_ObjectVertical* x)
    : element(x)
{
    // The neighbours and line are read once, so putBack restores them even after later rewiring.
    if (!x)
        return;
    above = x->aboveObjV();
    below = x->belowObjV();
    line = x->vLine();
}

void CmdRouteLink::putBack(const Place& place)
{
    linkBetween(place.element, place.above, place.below, place.line);
}

Z_RCollector* CmdRouteLink::jumpOf(Z_ObjectVertical* question)
{
    return question ? qobject_cast<Z_RCollector*>(question->rightline.data()) : nullptr;
}

void CmdRouteLink::takeOutOfLine(Z_ObjectVertical* x)
{
    // x keeps its own above and below links.
    join(x->aboveObjV(), x->belowObjV());
}

void CmdRouteLink::putOnLine(Z_ObjectVertical* x, Z_VLine* line)
{
    // x gets its QObject parent, its graphics parent and its line pointer, all set to the same
    // line.
    x->setParent(line);
    x->setParentItem(line);
    x->setVLine(line);
}

void CmdRouteLink::putRunOnLine(Z_ObjectVertical* first, Z_VLine* line)
{
    for (Z_ObjectVertical* x : ChainOps::chainFrom(first))
        putOnLine(x, line);
}

void CmdRouteLink::detach(ZPrimaObject* element)
{
    if (element)
        ChainOps::takeOut(element);
}

void CmdRouteLink::reattach(Z_ObjectVertical* x, Z_VLine* line)
{
    ChainOps::putOnLine(x, line);
}

void CmdRouteLink::hangFrom(Z_VLine* line, Z_ObjectVertical* above)
{
    ChainOps::putInto(line, above);
    line->setAboveObjV(above);
}

void CmdRouteLink::leadInto(Z_VLine* line, Z_ObjectVertical* node)
{
    line->setBelowObjV(node);
}

void CmdRouteLink::chainLeadsInto(Z_VLine* first, Z_ObjectVertical* node, Z_VLine* last)
{
    // A chain that loops is cut where it repeats.
    QList<Z_VLine*> seen;
    // The walk stops after last and includes it. For example, with A → B → A and no last, A and B
    // are each set once, and the walk stops when A comes round again.
    for (Z_VLine* line = first; line && !seen.contains(line); line = line->downRightVLine()) {
        seen.append(line);
        line->setBelowObjV(node);
        if (line == last)
            break;
    }
}

void CmdRouteLink::takeOutOfChain(Z_VLine* line)
{
    Z_VLine* downLeft = line->downLeftVLine();
    Z_VLine* downRight = line->downRightVLine();
    // The line's own pointers stay as they were, so callers reset them. A line with no downLeft
    // was the first in the chain, so its node's rightline moves on to downRight.
    if (downRight)
        downRight->setDownLeftVLine(downLeft);
    if (downLeft)
        downLeft->setDownRightVLine(downRight);
    else if (Z_ObjectVertical* node = line->belowObjV())
        node->rightline = downRight;
}

void CmdRouteLink::giveChainPlace(Z_VLine* k, Z_VLine* l)
{
    // k takes l's neighbours and node, and those neighbours now point to k. l's own pointers are
    // left as they were.
    placeInChain(k, l->downLeftVLine(), l->downRightVLine(), l->belowObjV());
}

void CmdRouteLink::placeInChain(Z_VLine* line, Z_VLine* downLeft, Z_VLine* downRight, Z_ObjectVertical* node)
{
    // This undoes takeOutOfChain when given the neighbours recorded before the cut. With no
    // downLeft, the line becomes the node's rightline.
    line->setDownLeftVLine(downLeft);
    line->setDownRightVLine(downRight);
    line->setBelowObjV(node);
    if (downLeft)
        downLeft->setDownRightVLine(line);
    else if (node)
        node->rightline = line;
    if (downRight)
        downRight->setDownLeftVLine(line);
}
