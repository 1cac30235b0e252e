#pragma once

#include "editing/cmdfitview.h"

class GXChart;
class Z_Object;

// Fits the chart of an icon into the current view.
class CmdFitChart : public CmdFitView
{
public:
    // obj: any icon of the chart to fit.
    CmdFitChart(CommandShell* shell, Z_Object* obj, QUndoCommand* parent = nullptr);

    // The scene rectangle of the whole chart as of its last layout.
    static QRectF chartBoundary(GXChart* chart);

protected:
    QRectF fitRect() const override;

private:
    QPointer<Z_Object> obj;
};
