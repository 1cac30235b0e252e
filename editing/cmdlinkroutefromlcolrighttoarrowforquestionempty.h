#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_Question;
class Z_UpCollector;
class Z_VLine;

// A question whose empty branch merges at a collector becomes the condition
// of a simple loop: a new loop head goes below the target, the empty branch
// becomes the loop's return line and the collector goes.
class CmdLinkRouteFromLColRightToArrowForQuestionEmpty : public CmdRouteLink
{
public:
    // route: the collector of the empty branch is its source, the icon the
    // loop head goes below its target.
    CmdLinkRouteFromLColRightToArrowForQuestionEmpty(CommandShell* shell, const TRouteLink& route,
                                                     QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToArrowForQuestionEmpty() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    QPointer<Z_Question> m_question;
    QPointer<Z_UpCollector> m_loopHead;
};
