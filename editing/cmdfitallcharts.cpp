/*
 * Supplies CmdFitView with the union of the boundaries of all charts in the view's repository, so
 * the whole repository is fitted into the view.
 */
#include "editing/cmdfitallcharts.h"

#include "editing/chartview.h"
#include "editing/cmdfitchart.h"
#include "model/gxchart.h"
#include "model/gxrep.h"

CmdFitAllCharts::CmdFitAllCharts(CommandShell* shell, QUndoCommand* parent)
    : CmdFitView(shell, parent)
{
}

QRectF CmdFitAllCharts::fitRect() const
{
    // United with a null rectangle, the first boundary comes back unchanged. The result is
    // therefore just the union of the charts, and an empty one when there are none.
    QRectF rect;
    if (GXRep* rep = view->rep()) {
        for (GXChart* chart : rep->charts())
            rect = rect.united(CmdFitChart::chartBoundary(chart));
    }
    return rect;
}
