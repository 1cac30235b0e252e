#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class GXChart;
class GXRep;
class CommandShell;
class Z_ObjectVertical;

// A chart read from the clipboard, put into its repository. Undone, the
// command owns the chart.
class CmdInsertChart : public CmdBase
{
public:
    // chart: read for its repository and placed, not yet listed there.
    CmdInsertChart(CommandShell* shell, GXChart* chart, QUndoCommand* parent = nullptr);
    ~CmdInsertChart() override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    QPointer<GXChart> chart;
    QPointer<GXRep> rep;
    bool ownsChart = true;
    QPointer<Z_ObjectVertical> firstObj;
};
