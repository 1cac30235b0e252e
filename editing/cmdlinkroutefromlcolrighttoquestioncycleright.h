#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_DownCollector;
class Z_Question;
class Z_RCollector;
class Z_VLine;

// A loop question stops being a loop condition: its right exit jumps to the
// end of the collector's branch, which returns along the loop's former
// return line through a new jump back; the collector goes.
class CmdLinkRouteFromLColRightToQuestionCycleRight : public CmdRouteLink
{
public:
    // route: the collector is its source, the loop question its target.
    CmdLinkRouteFromLColRightToQuestionCycleRight(CommandShell* shell, const TRouteLink& route,
                                                  QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToQuestionCycleRight() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    QPointer<Z_Question> m_question;
    QPointer<Z_DownCollector> m_jumpBack;
    QPointer<Z_RCollector> m_jump;
};
