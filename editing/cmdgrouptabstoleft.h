#pragma once

#include "editing/cmdbase.h"

#include <QPointer>
#include <QString>

class MainWindow;

// Moves the current repository's group of tabs one group to the left.
class CmdGroupTabsToLeft : public CmdBase
{
public:
    // The two indexes and the current tab's label, as the main window's
    // grouping slot computed them; they go back to its callbacks unchanged.
    CmdGroupTabsToLeft(MainWindow* mainWindow, int oldStart, int newStart, const QString& curNameTab,
                       QUndoCommand* parent = nullptr);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int _idxOldStart;
    int _idxNewStart;
    QString _curNameTab;
};
