#pragma once

#include "editing/cmdbase.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>

class GXChart;
class MainWindow;
class Viewer;
class Z_Object;

// Fits the chart of an icon into the current view. The fit is computed on
// the first redo and replayed afterwards.
class CmdFitChart : public CmdBase
{
public:
    // obj: any icon of the chart to fit.
    CmdFitChart(MainWindow* mainWindow, Z_Object* obj, QUndoCommand* parent = nullptr);

    // The scene rectangle of the whole chart as of its last layout.
    static QRectF chartBoundary(GXChart* chart);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    QPointer<Z_Object> obj;
    bool fitPending = true;
    QPointer<Viewer> view;
    QTransform oldTransform;
    QTransform newTransform;
    QPointF oldCenter;
    QPointF newCenter;
};
