#include "editing/cmdroutelinkmovenode.h"

#include "model/z_vline.h"

CmdRouteLinkMoveNode::CmdRouteLinkMoveNode(MainWindow* mainWindow, const TRouteLink& route,
                                           Z_ObjectVertical* node, QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent),
      m_node(node),
      m_target(route.routeTarget)
{
    if (m_node) {
        m_above = m_node->aboveObjV();
        m_below = m_node->belowObjV();
        m_line = m_node->vLine();
    }
    if (m_target)
        m_targetLine = m_target->vLine();
}

void CmdRouteLinkMoveNode::link()
{
    if (!m_node || !m_line || !m_target || !m_targetLine) {
        setObsolete(true);
        return;
    }
    join(m_above, m_below);
    insertBelow(m_node, m_target);
    reattach(m_node, m_targetLine);
}

void CmdRouteLinkMoveNode::unlink()
{
    if (!m_node || !m_line || !m_target || !m_targetLine)
        return;
    takeOutOfLine(m_node);
    linkBetween(m_node, m_above, m_below, m_line);
}
