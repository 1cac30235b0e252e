#pragma once

#include "editing/cmdbase.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>

class CommandShell;
class ChartView;

// Fits a scene rectangle into the current view. The fit is computed on the
// first redo and replayed afterwards.
class CmdFitView : public CmdBase
{
public:
    explicit CmdFitView(CommandShell* shell, QUndoCommand* parent = nullptr);
    bool isViewStep() const override { return true; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    // The rectangle to fit, asked once on the first redo; an empty one leaves
    // the view as it is.
    virtual QRectF fitRect() const = 0;

    QPointer<ChartView> view;

private:
    bool fitPending = true;
    QTransform oldTransform;
    QTransform newTransform;
    QPointF oldCenter;
    QPointF newCenter;
};
