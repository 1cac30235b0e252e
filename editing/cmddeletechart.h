#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class GXChart;
class GXRep;
class CommandShell;
class Z_Object;

// Takes a whole chart out of its repository. The chart stays a Qt child of
// the repository and is never deleted by the command.
class CmdDeleteChart : public CmdBase
{
public:
    // The icon selected now is selected again by undo.
    CmdDeleteChart(CommandShell* shell, GXChart* chart, QUndoCommand* parent = nullptr);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    QPointer<GXChart> chart;
    QPointer<Z_Object> selected;
    QPointer<GXRep> rep;
    // The chart's place in the repository's list, where undo puts it back.
    int place = -1;
};
