#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_Question;
class Z_VLine;

// A collector (or a parallel collector) with everything that merges at it
// moves from its place to right below the target: the branch then merges
// there. A loop line left holding only its head and its jump back is
// dissolved into a loop again.
class CmdLinkRouteFromLColRightToVertNormal : public CmdRouteLink
{
public:
    // route: the collector is its source, the icon to merge below its
    // target.
    CmdLinkRouteFromLColRightToVertNormal(CommandShell* shell, const TRouteLink& route,
                                          QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToVertNormal() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    // The loop line the collector stood on, until the first redo tells
    // whether it is dissolved (then kept with its question and jump back)
    // or not (then forgotten).
    QPointer<Z_VLine> m_loopLine;
    QPointer<Z_Question> m_loopQuestion;
    QPointer<Z_ObjectVertical> m_jumpBack;
    bool m_loopDecided = false;
};
