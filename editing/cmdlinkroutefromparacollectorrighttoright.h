#pragma once

#include "editing/cmdroutelink.h"

// A parallel collector hands all its process lines over to another group:
// the collector leaves the chart and its lines follow the target end's line
// in its group, in front of that line's former right neighbours, merging
// where it merges.
class CmdLinkRouteFromParaCollectorRightToRight : public CmdRouteLink
{
public:
    CmdLinkRouteFromParaCollectorRightToRight(CommandShell* shell, const TRouteLink& route,
                                              QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_collector;
    QPointer<Z_ObjectVertical> m_above;
    QPointer<Z_ObjectVertical> m_below;
    QPointer<Z_VLine> m_targetLine;
    QPointer<Z_VLine> m_targetRight;
    // The first and the last of the collector's lines.
    QPointer<Z_VLine> m_first;
    QPointer<Z_VLine> m_last;
};
