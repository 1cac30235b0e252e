#pragma once

#include "editing/cmdfitview.h"

// Fits every chart of the current view's repository into the view.
class CmdFitAllCharts : public CmdFitView
{
public:
    explicit CmdFitAllCharts(CommandShell* shell, QUndoCommand* parent = nullptr);

protected:
    QRectF fitRect() const override;
};
