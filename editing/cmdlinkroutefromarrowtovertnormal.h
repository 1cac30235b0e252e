#pragma once

#include "editing/cmdroutelink.h"

class Z_DownCollector;
class Z_LCollector;
class Z_Question;
class Z_VTerminator;

// Opens a simple loop: its return line becomes a branch that merges below
// the target at a new collector, and the loop head goes. A loop ended by a
// loop condition gives the condition a plain right branch; one ended by a
// go-to-beginning collector gets a side-line end in the collector's place.
class CmdLinkRouteFromArrowToVertNormal : public CmdRouteLink
{
public:
    // route: the loop head as source (right dot), the element the new
    // collector is to stand below as target.
    CmdLinkRouteFromArrowToVertNormal(CommandShell* shell, const TRouteLink& route,
                                      QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    // The chart still holds what the command needs.
    bool ready() const override;

    Place m_head;
    QPointer<Z_VLine> m_sideLine;
    Place m_target;
    // The loop's end: its condition, or the go-to-beginning collector with
    // the line it ends and the element that line led into.
    QPointer<Z_Question> m_condition;
    QPointer<Z_DownCollector> m_jumpBack;
    QPointer<Z_VLine> m_mergeLine;
    QPointer<Z_ObjectVertical> m_mergeInto;
    QPointer<Z_LCollector> m_collector;
    QPointer<Z_VTerminator> m_end;
};
