#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class CommandShell;
class ChartView;

// Moves the current repository's group of tabs one group to the left.
class CmdGroupTabsToLeft : public CmdBase
{
public:
    // The two indexes, as the main window's grouping slot computed them, and
    // the current tab's view, which stays current; they go back to its
    // callbacks unchanged.
    CmdGroupTabsToLeft(CommandShell* shell, int oldStart, int newStart, ChartView* curView,
                       QUndoCommand* parent = nullptr);
    bool isViewStep() const override { return true; }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int _idxOldStart;
    int _idxNewStart;
    QPointer<ChartView> _curView;
};
