#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class GXChart;
class GXRep;
class CommandShell;

// A new minimal chart in its repository. Undone, the command owns the chart.
class CmdNewPrimitive : public CmdBase
{
public:
    // chart: made for its repository, not yet listed there.
    CmdNewPrimitive(CommandShell* shell, GXChart* chart, QUndoCommand* parent = nullptr);
    ~CmdNewPrimitive() override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    QPointer<GXChart> chart;
    QPointer<GXRep> rep;
    bool ownsChart = true;
};
