/*
 * Turns a question's jump into a simple loop whose head stands below the target. The constructor
 * builds the loop head and an empty return line that hangs from the head and leads into the
 * question. link() then only removes the jump node, places the head and points the question's
 * right exit at the return line. unlink() takes the head out and restores the jump node and its
 * links to the question.
 */
#include "editing/cmdlinkroutefromrcoltoarrow.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromRColToArrow::CmdLinkRouteFromRColToArrow(CommandShell* shell, const TRouteLink& route,
                                                         QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_question(qobject_cast<Z_Question*>(route.routeSource.data())),
      m_jump(jumpOf(route.routeSource)),
      m_jumpPlace(m_jump),
      m_target(route.routeTarget)
{
    // The new loop head with its return line, which leads into the question.
    m_head = create<Z_UpCollector>();
    m_sideLine = createEmptyLine();
    hangFrom(m_sideLine, m_head);
    m_head->rightline = m_sideLine.data();
    leadInto(m_sideLine, m_question);
    // The jump node leaves the chart on link() and has to stay alive for unlink().
    ownWhenLinked(m_jump);
}

bool CmdLinkRouteFromRColToArrow::ready() const
{
    return m_question && m_jump && m_jumpPlace.line && m_target.element && m_target.line && m_head && m_sideLine;
}

void CmdLinkRouteFromRColToArrow::link()
{
    // Detaching the node and joining its old neighbours closes its place on the line.
    detach(m_jump);
    join(m_jumpPlace.above, m_jumpPlace.below);
    insertBelow(m_head, m_target.element);
    m_question->rightline = m_sideLine.data();
    reattach(m_head, m_target.line);
    // The question becomes the loop's condition.
    m_question->setCycle(true);
}

void CmdLinkRouteFromRColToArrow::unlink()
{
    if (!ready())
        return;
    // The head leaves both the chart and its line, so the return line goes with it.
    detach(m_head);
    takeOutOfLine(m_head);
    putBack(m_jumpPlace);
    m_question->rightline = m_jump.data();
    // The jump node's link back to its question is set again along with the question's right exit.
    m_jump->questionLeft = m_question.data();
    m_question->setCycle(false);
}
