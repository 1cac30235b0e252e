#pragma once

#include "editing/cmdroutelink.h"

class Z_Question;
class Z_RCollector;
class Z_UpCollector;

// Turns a jump into a simple loop: the question becomes the loop's
// condition, a new loop head below the target carries a new return line
// that leads into it, and the jump node goes.
class CmdLinkRouteFromRColToArrow : public CmdRouteLink
{
public:
    // route: the question with a jump as source (right dot), the element
    // the loop head is to stand below as target.
    CmdLinkRouteFromRColToArrow(CommandShell* shell, const TRouteLink& route, QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_Question> m_question;
    QPointer<Z_RCollector> m_jump;
    Place m_jumpPlace;
    Place m_target;
    QPointer<Z_UpCollector> m_head;
    QPointer<Z_VLine> m_sideLine;
};
