#pragma once

#include "editing/cmdroutelink.h"

class Z_LCollector;

// The flow down the side line of the end joins the next line of its merge
// chain below the target: that line's icons below the target move onto the
// side line behind a new collector, and the next line, ending right after
// the target, leaves the chain and merges at the new collector.
class CmdLinkRouteFromVTermUpToRightNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromVTermUpToRightNormal(CommandShell* shell, const TRouteLink& route,
                                         QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_end;
    QPointer<Z_ObjectVertical> m_endAbove;
    QPointer<Z_VLine> m_line;
    QPointer<Z_ObjectVertical> m_node;
    QPointer<Z_VLine> m_right;
    QPointer<Z_VLine> m_rightRight;
    QPointer<Z_LCollector> m_collector;
    QPointer<Z_ObjectVertical> m_target;
    QPointer<Z_ObjectVertical> m_targetEnd;
    // Both null when the target stands directly above its line's end.
    QPointer<Z_ObjectVertical> m_targetBelow;
    QPointer<Z_ObjectVertical> m_targetEndAbove;
    // The target stood on the next line of the end's merge chain; else there
    // is no link to make.
    bool m_onNextLine = false;
};
