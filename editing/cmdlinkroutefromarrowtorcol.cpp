/*
 * Turns a simple loop into a jump: the condition's right exit goes to a new jump node below the
 * target, and the head leaves the chart with its return line. The right-line and questionLeft
 * links tie the condition and jump node both ways, and unlink points the condition back at the
 * head's line.
 */
#include "editing/cmdlinkroutefromarrowtorcol.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/z_vline.h"

CmdLinkRouteFromArrowToRCol::CmdLinkRouteFromArrowToRCol(CommandShell* shell, const TRouteLink& route,
                                                         QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_head(route.routeSource),
      m_target(route.routeTarget)
{
    auto* sideLine = m_head.element ? qobject_cast<Z_VLine*>(m_head.element->rightline.data()) : nullptr;
    Z_ObjectVertical* loopEnd = sideLine ? sideLine->belowObjV() : nullptr;
    // A loop ended by a go-to-beginning collector has no condition to carry
    // the jump.
    if (loopEnd && loopEnd->id() == Defs::idQuestionCycle)
        m_condition = qobject_cast<Z_Question*>(loopEnd);
    m_jump = create<Z_RCollector>();
    ownWhenLinked(m_head.element);
}

bool CmdLinkRouteFromArrowToRCol::ready() const
{
    return m_head.element && m_head.line && m_condition && m_target.element && m_target.line && m_jump;
}

void CmdLinkRouteFromArrowToRCol::link()
{
    detach(m_head.element);
    join(m_head.above, m_head.below);
    insertBelow(m_jump, m_target.element);
    m_condition->rightline = m_jump.data();
    m_jump->questionLeft = m_condition.data();
    reattach(m_jump, m_target.line);
    m_condition->setCycle(false);
}

void CmdLinkRouteFromArrowToRCol::unlink()
{
    if (!ready())
        return;
    detach(m_jump);
    join(m_target.element, m_target.below);
    putBack(m_head);
    // The head's right line is the return line, which went out with the head.
    m_condition->rightline = m_head.element->rightline;
    m_condition->setCycle(true);
}
