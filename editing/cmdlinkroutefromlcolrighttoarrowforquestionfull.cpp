/*
 * Redo, link(), reroutes the source collector's branch into a loop head placed right below the
 * target, and unlink() puts the collector and the branch's end back. The constructor builds the
 * loop head and the jump back once, joined by one return line, and passes the source and the
 * branch's end to ownWhenLinked; the destructor calls releaseOwned. link() marks the command
 * obsolete when the source, the target, the target's line or a lone branch is missing, while
 * unlink() only checks m_place.complete().
 */
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionfull.h"

#include "elements/z_joins.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToArrowForQuestionFull::CmdLinkRouteFromLColRightToArrowForQuestionFull(
    CommandShell* shell, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    // Without a source nothing is built, and link() then marks the command obsolete if it also
    // finds no source.
    if (!s)
        return;
    ownWhenLinked(s);
    ownWhenLinked(m_place.end);

    // The loop head with its return line, which leads into the jump back.
    m_loopHead = create<Z_UpCollector>();
    Z_VLine* returnLine = createEmptyLine();
    hangFrom(returnLine, m_loopHead);
    // Both new collectors keep the same return line as rightline: it hangs from the loop head and
    // leads into the jump back.
    m_loopHead->rightline = returnLine;
    m_jumpBack = create<Z_DownCollector>();
    leadInto(returnLine, m_jumpBack);
    m_jumpBack->rightline = returnLine;
}

CmdLinkRouteFromLColRightToArrowForQuestionFull::~CmdLinkRouteFromLColRightToArrowForQuestionFull()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToArrowForQuestionFull::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t || !t->vLine() || !m_place.onlyBranch()) {
        setObsolete(true);
        return;
    }
    // The collector's slot is closed before the loop head is inserted below the target on the
    // target's line.
    join(m_place.above, m_place.below);
    insertBelow(m_loopHead, t);
    reattach(m_loopHead, t->vLine());
    join(m_place.aboveEnd, m_jumpBack);
    reattach(m_jumpBack, m_place.branch);
    detach(s);
    detach(m_place.end);
    // The branch no longer leads into a node, because it now ends in the jump back.
    leadInto(m_place.branch, nullptr);
}

void CmdLinkRouteFromLColRightToArrowForQuestionFull::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.complete())
        return;
    takeOutOfLine(m_loopHead);
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
    leadInto(m_place.branch, s);
    linkBetween(m_place.end, m_place.aboveEnd, nullptr, m_place.branch);
    // The two created collectors are cut loose but kept, so a later redo can reuse them; a pointer
    // that has gone null is skipped.
    for (Z_ObjectVertical* created : {static_cast<Z_ObjectVertical*>(m_loopHead.data()),
                                      static_cast<Z_ObjectVertical*>(m_jumpBack.data())}) {
        if (!created)
            continue;
        detach(created);
        created->setVLine(nullptr);
        created->setAboveObjV(nullptr);
        created->setBelowObjV(nullptr);
    }
}
