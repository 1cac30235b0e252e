#include "editing/cmdfitallcharts.h"

#include "editing/cmdfitchart.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "view/viewer.h"

CmdFitAllCharts::CmdFitAllCharts(MainWindow* mainWindow, QUndoCommand* parent)
    : CmdFitView(mainWindow, parent)
{
}

QRectF CmdFitAllCharts::fitRect() const
{
    QRectF rect;
    if (GXRep* rep = view->rep()) {
        for (GXChart* chart : rep->charts())
            rect = rect.united(CmdFitChart::chartBoundary(chart));
    }
    return rect;
}
