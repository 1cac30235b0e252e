#pragma once

#include "editing/cmdroutelink.h"

// The flow that reaches a collector on a side line from above goes straight
// down to the line's end; the collector's branch takes over the icons that
// stood between the collector and that end and follows the side line in its
// merge chain. The collector leaves the chart unless further lines merge at
// it: then it stays at the top of the moved run and keeps them.
class CmdLinkRouteFromLColUpToDownHorizontal : public CmdRouteLink
{
public:
    CmdLinkRouteFromLColUpToDownHorizontal(CommandShell* shell, const TRouteLink& route,
                                           QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_source;
    QPointer<Z_VLine> m_line;
    QPointer<Z_ObjectVertical> m_lineNode;
    QPointer<Z_VLine> m_lineDownRight;
    QPointer<Z_ObjectVertical> m_above;
    QPointer<Z_ObjectVertical> m_lineEnd;
    // Both null when nothing stands between the collector and the line's end.
    QPointer<Z_ObjectVertical> m_below;
    QPointer<Z_ObjectVertical> m_lineEndAbove;
    QPointer<Z_VLine> m_branch;
    QPointer<Z_VLine> m_branchDownRight;
    QPointer<Z_ObjectVertical> m_end;
    QPointer<Z_ObjectVertical> m_endAbove;
};
