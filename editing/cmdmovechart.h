#pragma once

#include "editing/cmdbase.h"

#include <QPointF>
#include <QPointer>

class GXChart;
class CommandShell;

// A move of a whole chart, made before the push: from the start position the
// chart remembered to where its start line stands now. Moves of one chart in
// a row merge into one entry.
class CmdMoveChart : public CmdBase
{
public:
    CmdMoveChart(CommandShell* shell, GXChart* chart, QUndoCommand* parent = nullptr);

    int id() const override { return idMoveChart; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    void placeAt(const QPointF& pos);

    bool firstRedo = true;
    QPointF oldPos;
    QPointF newPos;
    QPointer<GXChart> chart;
};
