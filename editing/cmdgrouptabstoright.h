#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class MainWindow;
class Viewer;

// Moves the current repository's group of tabs one group to the right.
class CmdGroupTabsToRight : public CmdBase
{
public:
    // The two indexes, as the main window's grouping slot computed them, and
    // the current tab's view, which stays current; they go back to its
    // callbacks unchanged.
    CmdGroupTabsToRight(MainWindow* mainWindow, int oldStart, int newStart, Viewer* curView,
                       QUndoCommand* parent = nullptr);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int _idxOldStart;
    int _idxNewStart;
    QPointer<Viewer> _curView;
};
