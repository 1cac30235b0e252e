/*
 * Puts a chart read from the clipboard into its repository and takes it out on undo; ownsChart
 * tells whether the command or the repository frees the chart.
 */
#include "editing/cmdinsertchart.h"

#include "editing/cmdchartops.h"
#include "editing/commandshell.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdInsertChart::CmdInsertChart(CommandShell* shell, GXChart* chart, QUndoCommand* parent)
    : CmdBase(shell, parent), chart(chart), rep(chart ? chart->rep() : nullptr)
{
    if (chart && chart->startVLine())
        firstObj = chart->startVLine()->firstObjV();
    // The selection is cleared when the command is built, before any redo.
    if (rep) {
        rep->grabber()->detachZObject(false);
        rep->grabber()->resetPrevZObject();
    }
    hideDots(nullptr);
}

CmdInsertChart::~CmdInsertChart()
{
    // Freed only while the repository does not hold it: before the first redo or after an undo.
    if (ownsChart && chart)
        delete chart.data();
}

void CmdInsertChart::redoCommand()
{
    CommandShell* window = mainWindow();
    if (!chart || !rep)
        return;
    CmdChartOps::putIn(chart, rep);
    ownsChart = false;
    if (firstObj) {
        rep->grabber()->attachZObject(firstObj, true);
        rep->grabber()->setPrevZObject(firstObj);
    }
    if (window)
        window->setRepMode(Defs::rmActual, 0);
    chart->doRefresh(true);
}

void CmdInsertChart::undoCommand()
{
    // Ownership comes back only when removeChart reports the chart removed.
    if (removeChart(chart, rep))
        ownsChart = true;
}
