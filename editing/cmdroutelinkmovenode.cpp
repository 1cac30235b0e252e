#include "editing/cmdroutelinkmovenode.h"

#include "model/z_vline.h"

CmdRouteLinkMoveNode::CmdRouteLinkMoveNode(CommandShell* shell, const TRouteLink& route,
                                           Z_ObjectVertical* node, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_node(node),
      m_target(route.routeTarget)
{
}

// The node moves from between two neighbours to a place above another
// icon: the first and last icons of a line never move nor take one below.
bool CmdRouteLinkMoveNode::ready() const
{
    return m_node.element && m_node.above && m_node.below && m_node.line && m_target.element && m_target.below
           && m_target.line;
}

void CmdRouteLinkMoveNode::link()
{
    join(m_node.above, m_node.below);
    insertBelow(m_node.element, m_target.element);
    reattach(m_node.element, m_target.line);
}

void CmdRouteLinkMoveNode::unlink()
{
    if (!ready())
        return;
    takeOutOfLine(m_node.element);
    putBack(m_node);
}
