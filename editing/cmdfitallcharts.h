#pragma once

#include "editing/cmdbase.h"

#include <QPointF>
#include <QPointer>
#include <QTransform>

class MainWindow;
class Viewer;

// Fits every chart of the current view's repository into the view. The fit
// is computed on the first redo and replayed afterwards.
class CmdFitAllCharts : public CmdBase
{
public:
    explicit CmdFitAllCharts(MainWindow* mainWindow, QUndoCommand* parent = nullptr);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool fitPending = true;
    QPointer<Viewer> view;
    QTransform oldTransform;
    QTransform newTransform;
    QPointF oldCenter;
    QPointF newCenter;
};
