#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class CommandShell;

// The user's change of the current tab.
class CmdChangeCurTab : public CmdBase
{
public:
    // from and to: the tab current before and after the change.
    CmdChangeCurTab(CommandShell* shell, int from, int to, QUndoCommand* parent = nullptr);
    bool isViewStep() const override { return true; }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int from;
    int to;
};
