#pragma once

#include "editing/cmdbase.h"

#include <QPointF>
#include <QPointer>
#include <QTransform>

class CommandShell;
class ChartView;

// A change of a view's scale made by the view itself before the push: the
// old state is what the view saved, the new one what it shows now.
class CmdViewTransform : public CmdBase
{
public:
    CmdViewTransform(CommandShell* shell, ChartView* view, QUndoCommand* parent = nullptr);
    bool isViewStep() const override { return true; }

    int id() const override { return idViewTransform; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    bool firstRedo = true;
    QPointer<ChartView> view;
    QTransform oldTransform;
    QTransform newTransform;
    QPointF oldCenter;
    QPointF newCenter;
};
