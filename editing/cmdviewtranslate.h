#pragma once

#include "editing/cmdbase.h"

#include <QPointF>
#include <QPointer>

class CommandShell;
class ChartView;

// A move of a view made by the view itself before the push: from the centre
// the view saved to the one it shows now.
class CmdViewTranslate : public CmdBase
{
public:
    CmdViewTranslate(CommandShell* shell, ChartView* view, QUndoCommand* parent = nullptr);
    bool isViewStep() const override { return true; }

    int id() const override { return idViewTranslate; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    bool firstRedo = true;
    QPointer<ChartView> view;
    QPointF oldCenter;
    QPointF newCenter;
};
