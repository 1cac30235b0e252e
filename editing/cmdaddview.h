#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class MainWindow;
class Viewer;

// A new view in a new tab. Undone, the command holds the view.
class CmdAddView : public CmdBase
{
public:
    // prev: the tab current before (-1 for none); pos: the new tab's index.
    CmdAddView(MainWindow* mainWindow, int prev, int pos, Viewer* view,
               QUndoCommand* parent = nullptr);
    ~CmdAddView() override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int prev;
    int pos;
    QPointer<Viewer> view;
    bool undone = false;
};
