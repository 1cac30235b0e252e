#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_DownCollector;
class Z_UpCollector;
class Z_VLine;

// A branch no longer merges at its collector: it ends in a jump back that
// returns, along a new loop line, to a new loop head below the target.
class CmdLinkRouteFromLColRightToArrowForQuestionFull : public CmdRouteLink
{
public:
    // route: the collector is its source, the icon the loop head goes below
    // its target.
    CmdLinkRouteFromLColRightToArrowForQuestionFull(CommandShell* shell, const TRouteLink& route,
                                                    QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToArrowForQuestionFull() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    QPointer<Z_UpCollector> m_loopHead;
    QPointer<Z_DownCollector> m_jumpBack;
};
