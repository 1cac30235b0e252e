#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class CommandShell;
class ChartView;

// The removal of the current tab. While it is in force the command holds
// the tab's view.
class CmdTabMinus : public CmdBase
{
public:
    // index: the removed tab; newCurrent: the tab to make current afterwards.
    CmdTabMinus(CommandShell* shell, int index, int newCurrent, ChartView* view,
                QUndoCommand* parent = nullptr);
    ~CmdTabMinus() override;
    bool isViewStep() const override { return true; }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    int index;
    int newCurrent;
    QPointer<ChartView> view;
    bool removed = false;
};
