#include "editing/cmdlinkroutefromarrowtorcol.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/z_vline.h"

CmdLinkRouteFromArrowToRCol::CmdLinkRouteFromArrowToRCol(MainWindow* mainWindow, const TRouteLink& route,
                                                         QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent),
      m_head(route.routeSource),
      m_target(route.routeTarget)
{
    if (m_head) {
        m_above = m_head->aboveObjV();
        m_below = m_head->belowObjV();
        m_headLine = m_head->vLine();
        auto* sideLine = qobject_cast<Z_VLine*>(m_head->rightline.data());
        Z_ObjectVertical* loopEnd = sideLine ? sideLine->belowObjV() : nullptr;
        // A loop ended by a go-to-beginning collector has no condition to
        // carry the jump.
        if (loopEnd && loopEnd->id() == Defs::idQuestionCycle)
            m_condition = qobject_cast<Z_Question*>(loopEnd);
    }
    if (m_target) {
        m_targetBelow = m_target->belowObjV();
        m_targetLine = m_target->vLine();
    }
    m_jump = create<Z_RCollector>();
    ownWhenLinked(m_head);
}

bool CmdLinkRouteFromArrowToRCol::ready() const
{
    return m_head && m_headLine && m_condition && m_target && m_targetLine && m_jump;
}

void CmdLinkRouteFromArrowToRCol::link()
{
    if (!ready()) {
        setObsolete(true);
        return;
    }
    detach(m_head);
    join(m_above, m_below);
    insertBelow(m_jump, m_target);
    m_condition->rightline = m_jump.data();
    m_jump->questionLeft = m_condition.data();
    reattach(m_jump, m_targetLine);
    m_condition->setCycle(false);
}

void CmdLinkRouteFromArrowToRCol::unlink()
{
    if (!ready())
        return;
    detach(m_jump);
    join(m_target, m_targetBelow);
    linkBetween(m_head, m_above, m_below, m_headLine);
    m_condition->rightline = m_head->rightline;
    m_condition->setCycle(true);
}
