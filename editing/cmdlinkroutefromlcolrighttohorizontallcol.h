#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_VLine;

// Every line that merges at a collector merges at the target collector
// instead, nearest to it and in its order, and the collector goes.
class CmdLinkRouteFromLColRightToHorizontalLCol : public CmdRouteLink
{
public:
    // route: the collector is its source, the other collector its target.
    CmdLinkRouteFromLColRightToHorizontalLCol(CommandShell* shell, const TRouteLink& route,
                                              QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToHorizontalLCol() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    // The first line merging at the target and the last merging at the
    // source.
    QPointer<Z_VLine> m_targetFirst;
    QPointer<Z_VLine> m_sourceLast;
};
