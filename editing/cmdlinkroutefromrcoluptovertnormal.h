#pragma once

#include "editing/cmdroutelink.h"

class Z_DownCollector;
class Z_LCollector;
class Z_Question;
class Z_RCollector;
class Z_VPrimary;
class Z_VTerminator;

// Re-routes the flow that comes down a jump node's line from above it: the
// line is cut above the jump node, ends there and merges at a new collector
// below the target. What stood below the jump node becomes the right branch
// of the jumping question, in the line's place in its merge chain. When a
// go-to-beginning collector stood right below the jump node, it goes too and
// the question becomes the condition of its loop.
class CmdLinkRouteFromRColUpToVertNormal : public CmdRouteLink
{
public:
    // route: the jump node as source (dot above), the element the new
    // collector is to stand below as target.
    CmdLinkRouteFromRColUpToVertNormal(CommandShell* shell, const TRouteLink& route,
                                       QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_RCollector> m_jump;
    Place m_jumpPlace;
    // The line's place in its merge chain.
    QPointer<Z_ObjectVertical> m_lineInto;
    QPointer<Z_VLine> m_lineDownLeft;
    QPointer<Z_VLine> m_lineDownRight;
    Place m_target;
    QPointer<Z_Question> m_question;
    QPointer<Z_VTerminator> m_end;
    QPointer<Z_LCollector> m_collector;
    // Either the go-to-beginning collector below the jump node, or the new
    // branch with its head.
    QPointer<Z_DownCollector> m_jumpBack;
    QPointer<Z_VLine> m_branch;
    QPointer<Z_VPrimary> m_branchHead;
};
