/*
 * Declares the command. Its fields hold the collector's old neighbours and the target's old
 * successor, which are all that unlink() needs to reverse the move.
 */
#pragma once

#include "editing/cmdroutelink.h"

// Moves a parallel collector below the target.
class CmdLinkRouteFromParaCollectorRightToHorizontal : public CmdRouteLink
{
public:
    CmdLinkRouteFromParaCollectorRightToHorizontal(CommandShell* shell, const TRouteLink& route,
                                                   QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_collector;
    QPointer<Z_ObjectVertical> m_above;
    QPointer<Z_ObjectVertical> m_below;
    QPointer<Z_ObjectVertical> m_target;
    // What followed the target before link(), and what the target is joined to again on unlink().
    QPointer<Z_ObjectVertical> m_targetBelow;
};
