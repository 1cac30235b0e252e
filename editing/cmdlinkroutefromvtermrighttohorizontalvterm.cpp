/*
 * Moves the lines that sit right of the source's line in its merge chain over to the target's
 * line. The constructor records the source line, the object it merges into, the first and the last
 * moving line, the target line and its right neighbour. link() splices the moved lines in between
 * the target line and that neighbour. unlink() splices them back and restores both chains.
 */
#include "editing/cmdlinkroutefromvtermrighttohorizontalvterm.h"

#include "model/z_vline.h"

CmdLinkRouteFromVTermRightToHorizontalVTerm::CmdLinkRouteFromVTermRightToHorizontalVTerm(
    CommandShell* shell, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    Z_ObjectVertical* source = routeSource();
    m_line = source ? source->vLine() : nullptr;
    if (m_line) {
        // The object below a line is where the line merges. The moving lines merge there before
        // link().
        m_node = m_line->belowObjV();
        m_first = m_line->downRightVLine();
    }
    // The last moving line is found from the merge node's chain.
    m_last = m_node ? m_node->lastDownRightVLine() : nullptr;
    Z_ObjectVertical* target = routeTarget();
    m_targetLine = target ? target->vLine() : nullptr;
    m_targetRight = m_targetLine ? m_targetLine->downRightVLine() : nullptr;
}

bool CmdLinkRouteFromVTermRightToHorizontalVTerm::ready() const
{
    return m_line && m_first && m_last && m_targetLine;
}

void CmdLinkRouteFromVTermRightToHorizontalVTerm::link()
{
    // The moved lines now lead into the target line's merge node, so they merge where it merges.
    chainLeadsInto(m_first, m_targetLine->belowObjV(), m_last);
    m_targetLine->setDownRightVLine(m_first);
    m_first->setDownLeftVLine(m_targetLine);
    m_last->setDownRightVLine(m_targetRight);
    if (m_targetRight)
        m_targetRight->setDownLeftVLine(m_last);
    // The source line is left with no lines to its right.
    m_line->setDownRightVLine(nullptr);
}

void CmdLinkRouteFromVTermRightToHorizontalVTerm::unlink()
{
    if (!ready())
        return;
    // The moved lines lead into the recorded merge node again, and the chain is cut after m_last.
    chainLeadsInto(m_first, m_node, m_last);
    m_line->setDownRightVLine(m_first);
    m_first->setDownLeftVLine(m_line);
    m_last->setDownRightVLine(nullptr);
    m_targetLine->setDownRightVLine(m_targetRight);
    if (m_targetRight)
        m_targetRight->setDownLeftVLine(m_targetLine);
}
