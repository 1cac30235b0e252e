/*
 * Records a chart move that has already been made on screen, from the chart's saved start position
 * to where its start line stands now.
 */
#include "editing/cmdmovechart.h"

#include "model/gxchart.h"
#include "model/z_vline.h"

CmdMoveChart::CmdMoveChart(CommandShell* shell, GXChart* chart, QUndoCommand* parent)
    : CmdBase(shell, parent), chart(chart)
{
    if (!chart)
        return;
    oldPos = chart->savedStartPos();
    if (chart->startVLine())
        newPos = chart->startVLine()->pos();
}

void CmdMoveChart::placeAt(const QPointF& pos)
{
    if (chart && chart->startVLine())
        chart->startVLine()->setPos(pos);
}

void CmdMoveChart::redoCommand()
{
    // The push runs redo at once, while the chart already stands at newPos. Only later redos move
    // it.
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    placeAt(newPos);
}

void CmdMoveChart::undoCommand()
{
    placeAt(oldPos);
}

const QObject* CmdMoveChart::mergeTarget() const
{
    return chart.data();
}

void CmdMoveChart::takeNewValues(const CmdBase* later)
{
    // A merge keeps this command's oldPos, so a run of moves undoes to where the first one began.
    newPos = static_cast<const CmdMoveChart*>(later)->newPos;
}
