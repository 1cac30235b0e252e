#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_RCollector;
class Z_VLine;

// The empty branch of a question and the collector it merges at give way to
// a jump: the question's right exit goes to a new jump node below the target.
class CmdLinkRouteLColQuestionRightToRightNormal : public CmdRouteLink
{
public:
    // route: the collector of the empty branch is its source, the icon the
    // jump node goes below its target.
    CmdLinkRouteLColQuestionRightToRightNormal(CommandShell* shell, const TRouteLink& route,
                                               QUndoCommand* parent = nullptr);
    ~CmdLinkRouteLColQuestionRightToRightNormal() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    QPointer<Z_ObjectVertical> m_question;
    QPointer<Z_RCollector> m_jump;
};
