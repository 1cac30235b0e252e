/*
 * Opens a simple loop into a branch that merges at a new collector below the target. The
 * constructor decides the loop's end kind once. With a loop condition, the merging line is the
 * side line itself; with a go-to-beginning collector, it is that collector's line, and the element
 * that line led into is kept for unlink. Link and unlink each branch on m_jumpBack being set, so
 * both take the same path.
 */
#include "editing/cmdlinkroutefromarrowtovertnormal.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromArrowToVertNormal::CmdLinkRouteFromArrowToVertNormal(CommandShell* shell,
                                                                     const TRouteLink& route,
                                                                     QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_head(route.routeSource),
      m_target(route.routeTarget)
{
    if (m_head.element)
        m_sideLine = qobject_cast<Z_VLine*>(m_head.element->rightline.data());
    Z_ObjectVertical* loopEnd = m_sideLine ? m_sideLine->belowObjV() : nullptr;
    if (loopEnd && loopEnd->id() == Defs::idQuestionCycle) {
        m_condition = qobject_cast<Z_Question*>(loopEnd);
        m_mergeLine = m_sideLine;
    } else if ((m_jumpBack = qobject_cast<Z_DownCollector*>(loopEnd))) {
        m_mergeLine = m_jumpBack->vLine();
        m_mergeInto = m_mergeLine ? m_mergeLine->belowObjV() : nullptr;
    }
    m_collector = create<Z_LCollector>();
    // With a loop condition the new end is never placed.
    m_end = create<Z_VTerminator>();
    ownWhenLinked(m_head.element);
    ownWhenLinked(m_jumpBack);
}

bool CmdLinkRouteFromArrowToVertNormal::ready() const
{
    return m_head.element && m_head.line && m_sideLine && m_target.element && m_target.line && m_mergeLine
           && (m_condition || m_jumpBack) && m_collector && m_end;
}

void CmdLinkRouteFromArrowToVertNormal::link()
{
    join(m_head.above, m_head.below);
    insertBelow(m_collector, m_target.element);
    reattach(m_collector, m_target.line);
    if (m_jumpBack) {
        // The end terminator takes the go-to-beginning collector's place on the merge line.
        join(m_jumpBack->aboveObjV(), m_end);
        reattach(m_end, m_mergeLine);
        detach(m_jumpBack);
    } else {
        // The condition turns into a plain question, and the side line hangs from it as its right
        // branch.
        m_condition->setCycle(false);
        m_condition->rightline = m_sideLine.data();
        hangFrom(m_sideLine, m_condition);
    }
    leadInto(m_mergeLine, m_collector);
    m_collector->rightline = m_mergeLine.data();
    // With a go-to-beginning collector the return line still hangs from the
    // head and goes with it.
    detach(m_head.element);
}

void CmdLinkRouteFromArrowToVertNormal::unlink()
{
    if (!ready())
        return;
    join(m_target.element, m_target.below);
    putBack(m_head);
    hangFrom(m_sideLine, m_head.element);
    m_head.element->rightline = m_sideLine.data();
    detach(m_collector);
    // The collector goes back where the terminator stood; the side line leads into it once more,
    // and the merge line leads back into its old element.
    if (m_jumpBack) {
        join(m_end->aboveObjV(), m_jumpBack);
        reattach(m_jumpBack, m_mergeLine);
        detach(m_end);
        m_end->setVLine(nullptr);
        leadInto(m_sideLine, m_jumpBack);
        m_jumpBack->rightline = m_sideLine.data();
        leadInto(m_mergeLine, m_mergeInto);
    } else {
        // Here the side line leads back into the condition as the loop's return.
        m_condition->setCycle(true);
        m_condition->rightline = m_sideLine.data();
        leadInto(m_sideLine, m_condition);
    }
}
