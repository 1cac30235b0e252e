#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class CommandShell;
class ChartView;

// A new view in a new tab. Undone, the command holds the view.
class CmdAddView : public CmdBase
{
public:
    // prev: the tab current before (-1 for none); pos: the new tab's index.
    CmdAddView(CommandShell* shell, int prev, int pos, ChartView* view,
               QUndoCommand* parent = nullptr);
    ~CmdAddView() override;
    bool isViewStep() const override { return true; }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int prev;
    int pos;
    QPointer<ChartView> view;
    bool undone = false;
};
