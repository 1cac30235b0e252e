#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class GXChart;

// Switches a chart's parallel processes between the one-line and the
// two-bar look; its undo is the same switch.
class CmdParaOneLine : public CmdBase
{
public:
    CmdParaOneLine(CommandShell* shell, GXChart* chart, QUndoCommand* parent = nullptr);
    ~CmdParaOneLine() override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    void flip();

    QPointer<GXChart> chart;
};
