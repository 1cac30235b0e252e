#pragma once

#include "editing/cmdroutelink.h"

class Z_Question;

// The flow that reaches a collector from above joins a line on the left: the
// collector moves below the target; its line, cut right below the icon above
// the collector, ends with the branch's end and becomes the branch that
// merges at the collector; the branch takes the line's tail and its place in
// its merge chain. A branch that then holds nothing but its head and the
// jump back of a loop stops being a loop line: its question becomes the
// loop's question again.
class CmdLinkRouteFromLColUpToLeftNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromLColUpToLeftNormal(CommandShell* shell, const TRouteLink& route,
                                       QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_source;
    QPointer<Z_ObjectVertical> m_above;
    QPointer<Z_ObjectVertical> m_below;
    QPointer<Z_VLine> m_line;
    QPointer<Z_ObjectVertical> m_lineNode;
    QPointer<Z_VLine> m_lineDownLeft;
    QPointer<Z_VLine> m_lineDownRight;
    QPointer<Z_VLine> m_branch;
    QPointer<Z_ObjectVertical> m_end;
    QPointer<Z_ObjectVertical> m_endAbove;
    QPointer<Z_ObjectVertical> m_target;
    QPointer<Z_ObjectVertical> m_targetBelow;
    // The branch while it may still become a bare loop line; forgotten for
    // good once a redo finds it holding more.
    QPointer<Z_VLine> m_loopLine;
    // Set while the loop line is dissolved: its question and its jump back.
    QPointer<Z_Question> m_loopQuestion;
    QPointer<Z_ObjectVertical> m_jumpBack;
    bool m_dissolved = false;
};
