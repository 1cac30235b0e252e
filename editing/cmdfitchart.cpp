/*
 * Supplies CmdFitView with the boundary of the chart that holds a given icon, computed from the
 * first icon on the chart's start line.
 */
#include "editing/cmdfitchart.h"

#include "model/gxchart.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdFitChart::CmdFitChart(CommandShell* shell, Z_Object* obj, QUndoCommand* parent)
    : CmdFitView(shell, parent), obj(obj)
{
}

QRectF CmdFitChart::chartBoundary(GXChart* chart)
{
    Z_VLine* line = chart ? chart->startVLine() : nullptr;
    Z_ObjectVertical* begin = line ? line->firstObjV() : nullptr;
    // A missing chart, start line or first icon yields an empty rectangle, which CmdFitView takes
    // as "leave the view as it is".
    if (!begin)
        return QRectF();
    return chart->calcBoundarySchema(begin);
}

QRectF CmdFitChart::fitRect() const
{
    return chartBoundary(obj ? obj->masterChart() : nullptr);
}
