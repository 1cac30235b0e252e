#pragma once

#include "editing/cmdroutelink.h"

class Z_LCollector;
class Z_Question;
class Z_RCollector;

// Turns a jump into an ordinary branch: the question gets a new empty
// branch that merges at a new collector below the target, and the jump node
// goes. A loop line that held nothing but the jump node is dissolved, its
// question becoming the loop's condition again.
class CmdLinkRouteFromRColLeftToLColVertNormal : public CmdRouteLink
{
public:
    // route: the question with a jump as source (right dot), the element
    // the new collector is to stand below as target.
    CmdLinkRouteFromRColLeftToLColVertNormal(CommandShell* shell, const TRouteLink& route,
                                             QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_Question> m_question;
    QPointer<Z_RCollector> m_jump;
    Place m_jumpPlace;
    // The loop line the jump node stood alone on, and its question.
    QPointer<Z_VLine> m_loopLine;
    QPointer<Z_Question> m_loopQuestion;
    Place m_target;
    QPointer<Z_VLine> m_branch;
    QPointer<Z_LCollector> m_collector;
};
