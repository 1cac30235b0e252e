#pragma once

#include "editing/cmdroutelink.h"

// The lines right of the source's line in its merge chain leave that chain
// and follow the target end's line in its chain, in front of that line's
// former right neighbours; they merge where it merges.
class CmdLinkRouteFromVTermRightToHorizontalVTerm : public CmdRouteLink
{
public:
    CmdLinkRouteFromVTermRightToHorizontalVTerm(CommandShell* shell, const TRouteLink& route,
                                                QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_VLine> m_line;
    QPointer<Z_ObjectVertical> m_node;
    // The first and the last of the lines that move.
    QPointer<Z_VLine> m_first;
    QPointer<Z_VLine> m_last;
    QPointer<Z_VLine> m_targetLine;
    QPointer<Z_VLine> m_targetRight;
};
