#include "editing/cmdroutelinkmovenode.h"

#include "model/z_vline.h"

CmdRouteLinkMoveNode::CmdRouteLinkMoveNode(CommandShell* shell, const TRouteLink& route,
                                           Z_ObjectVertical* node, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_node(node),
      m_target(route.routeTarget)
{
}

void CmdRouteLinkMoveNode::link()
{
    if (!m_node.element || !m_node.line || !m_target.element || !m_target.line) {
        setObsolete(true);
        return;
    }
    join(m_node.above, m_node.below);
    insertBelow(m_node.element, m_target.element);
    reattach(m_node.element, m_target.line);
}

void CmdRouteLinkMoveNode::unlink()
{
    if (!m_node.element || !m_node.line || !m_target.element || !m_target.line)
        return;
    takeOutOfLine(m_node.element);
    putBack(m_node);
}
