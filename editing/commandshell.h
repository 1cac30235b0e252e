#pragma once

#include "model/defs.h"

#include <QString>

class ChartView;
class GXRep;
class QTabWidget;
class RepositoryList;
class Z_Object;

// What the undo commands ask of the main window. Commands never include the
// application's headers: the main window implements this interface and hands
// itself to each command it makes; a command made without one (in tests)
// leaves the window's share undone.
class CommandShell
{
public:
    virtual ~CommandShell();

    // The project's repositories and their tree; null before there is one.
    virtual RepositoryList* repositoryList() const = 0;
    // The tab widget that holds the chart views.
    virtual QTabWidget* projectTabs() const = 0;
    // The chart view of the current tab, or null.
    virtual ChartView* curChartView() const = 0;

    // Tab changes are recorded as undo steps only while this is set.
    virtual void setFixTabChanges(bool fix) = 0;
    // The tab the next recorded tab change starts from.
    virtual void setLastCurTab(int index) = 0;
    virtual void setCurTab(int index) = 0;
    // Every tab takes the name of its repository again.
    virtual void renamingAllTabs() = 0;
    // The status and the tools follow the current repository's mode.
    virtual void showCurRepMode() = 0;
    virtual void checkButtons() = 0;
    // Between a hold and its release the tools take only their last
    // enabled and shown states; holds nest.
    virtual void holdToolStates(bool hold) { Q_UNUSED(hold) }
    // The current repository's interaction mode; rmActual derives it anew.
    virtual void setRepMode(Defs::RepMode mode, int unused = 0) = 0;
    // Hides every dot of every chart of the current repository.
    virtual void refreshCurRepCharts() = 0;
    // Ends the edit of the text still open, if any, recording its step.
    virtual void endTextEdit() = 0;
    virtual void scrollToObject(Z_Object* obj) = 0;
    // Renames the repository with its tabs and tree item.
    virtual void setNameRep(GXRep* rep, const QString& newName) = 0;

    // The window's share of taking a tab out and putting it back.
    virtual void cmd_deleteTab_cmdRedo(int index, int newCurrent) = 0;
    virtual void cmd_deleteTab_cmdUndo(int index, int newCurrent, ChartView* view) = 0;
    // Moving the group of tabs of the current view's repository.
    virtual void cmd_leftGroupTabs_cmdRedo(int first, int target, ChartView* current) = 0;
    virtual void cmd_leftGroupTabs_cmdUndo(int first, int target, ChartView* current) = 0;
    virtual void cmd_rightGroupTabs_cmdRedo(int first, int lastOfNext, ChartView* current) = 0;
    virtual void cmd_rightGroupTabs_cmdUndo(int first, int lastOfNext, ChartView* current) = 0;
};
