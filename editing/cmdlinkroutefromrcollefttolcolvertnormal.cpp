#include "editing/cmdlinkroutefromrcollefttolcolvertnormal.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/z_vline.h"

CmdLinkRouteFromRColLeftToLColVertNormal::CmdLinkRouteFromRColLeftToLColVertNormal(MainWindow* mainWindow,
                                                                                   const TRouteLink& route,
                                                                                   QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent),
      m_question(qobject_cast<Z_Question*>(route.routeSource.data())),
      m_target(route.routeTarget)
{
    if (m_question)
        m_jump = qobject_cast<Z_RCollector*>(m_question->rightline.data());
    if (m_jump) {
        m_jumpAbove = m_jump->aboveObjV();
        m_jumpBelow = m_jump->belowObjV();
        m_jumpLine = m_jump->vLine();
    }
    if (m_jumpAbove && m_jumpAbove->id() == Defs::idVPrimary && m_jumpBelow
        && m_jumpBelow->id() == Defs::idDownCollector) {
        m_loopLine = m_jumpAbove->vLine();
        m_loopQuestion = m_loopLine ? qobject_cast<Z_Question*>(m_loopLine->aboveObjV()) : nullptr;
        if (!m_loopQuestion)
            m_loopLine = nullptr;
    }
    if (m_target) {
        m_targetBelow = m_target->belowObjV();
        m_targetLine = m_target->vLine();
    }

    // The new empty branch, merging at the new collector.
    m_branch = createEmptyLine();
    m_collector = create<Z_LCollector>();
    m_collector->rightline = m_branch.data();
    leadInto(m_branch, m_collector);
    ownWhenLinked(m_jump);
    ownWhenLinked(m_loopLine);
}

bool CmdLinkRouteFromRColLeftToLColVertNormal::ready() const
{
    return m_question && m_jump && m_jumpLine && m_target && m_targetLine && m_branch && m_collector;
}

void CmdLinkRouteFromRColLeftToLColVertNormal::link()
{
    if (!ready()) {
        setObsolete(true);
        return;
    }
    join(m_jumpAbove, m_jumpBelow);
    insertBelow(m_collector, m_target);
    reattach(m_collector, m_targetLine);
    m_question->rightline = m_branch.data();
    hangFrom(m_branch, m_question);
    detach(m_jump);
    if (m_loopLine) {
        // The loop line's go-to-beginning collector hands its return line
        // back to the question.
        auto* returnLine = qobject_cast<Z_VLine*>(m_jumpBelow->rightline.data());
        m_loopQuestion->rightline = returnLine;
        if (returnLine)
            leadInto(returnLine, m_loopQuestion);
        m_loopQuestion->setCycle(true);
        detach(m_loopLine);
    }
}

void CmdLinkRouteFromRColLeftToLColVertNormal::unlink()
{
    if (!ready())
        return;
    if (m_loopLine) {
        auto* returnLine = qobject_cast<Z_VLine*>(m_loopQuestion->rightline.data());
        m_jumpBelow->rightline = returnLine;
        if (returnLine)
            leadInto(returnLine, m_jumpBelow);
        m_loopQuestion->rightline = m_loopLine.data();
        hangFrom(m_loopLine, m_loopQuestion);
        m_loopQuestion->setCycle(false);
    }
    join(m_target, m_targetBelow);
    linkBetween(m_jump, m_jumpAbove, m_jumpBelow, m_jumpLine);
    m_question->rightline = m_jump.data();
    detach(m_collector);
    detach(m_branch);
}
