#pragma once

#include "editing/cmdroutelink.h"

class Z_Question;
class Z_RCollector;

// Turns a simple loop into a jump: the loop's condition becomes a plain
// question whose right exit jumps to a new jump node below the target; the
// loop head goes with its return line.
class CmdLinkRouteFromArrowToRCol : public CmdRouteLink
{
public:
    // route: the loop head as source (right dot), the element the jump node
    // is to stand below as target. A loop that does not end at a loop
    // condition is left as it is.
    CmdLinkRouteFromArrowToRCol(CommandShell* shell, const TRouteLink& route, QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    Place m_head;
    Place m_target;
    QPointer<Z_Question> m_condition;
    QPointer<Z_RCollector> m_jump;
};
