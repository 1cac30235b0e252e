/*
 * Adds a new chart to its repository on redo and removes it on undo. Ownership of the chart passes
 * between the command and the repository.
 */
#include "editing/cmdnewprimitive.h"

#include "editing/cmdchartops.h"
#include "editing/commandshell.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdNewPrimitive::CmdNewPrimitive(CommandShell* shell, GXChart* chart, QUndoCommand* parent)
    : CmdBase(shell, parent), chart(chart), rep(chart ? chart->rep() : nullptr)
{
}

CmdNewPrimitive::~CmdNewPrimitive()
{
    // The chart is deleted only while it is out of the repository: never redone, or undone.
    if (ownsChart && chart)
        delete chart.data();
}

void CmdNewPrimitive::redoCommand()
{
    CommandShell* window = mainWindow();
    hideDots(nullptr);
    if (!chart || !rep)
        return;
    CmdChartOps::putIn(chart, rep);
    ownsChart = false;
    chart->doRefresh(true);
    Z_VLine* line = chart->startVLine();
    // The handles go onto the first icon of the start line, which also becomes the grabber's
    // previous icon.
    if (Z_ObjectVertical* begin = line ? line->firstObjV() : nullptr) {
        rep->grabber()->attachZObject(begin, true);
        rep->grabber()->setPrevZObject(begin);
    }
    if (window)
        window->setRepMode(Defs::rmActual, 0);
}

void CmdNewPrimitive::undoCommand()
{
    // Ownership comes back only if the removal succeeds; otherwise the destructor leaves the chart
    // alone.
    if (removeChart(chart, rep))
        ownsChart = true;
}
