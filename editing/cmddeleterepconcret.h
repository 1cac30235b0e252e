#pragma once

#include "editing/cmdbase.h"

#include <QList>
#include <QPointer>
#include <QString>

class GXRep;
class CommandShell;
class QTreeWidgetItem;
class ChartView;

// The removal of a repository with all its tabs. While it is in force the
// command holds the repository, its tree item and its views.
class CmdDeleteRepConcret : public CmdBase
{
public:
    // Records the tabs that show rep and the current tab as they are now.
    CmdDeleteRepConcret(CommandShell* shell, GXRep* rep, QUndoCommand* parent = nullptr);
    ~CmdDeleteRepConcret() override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool undone = false;
    QPointer<GXRep> rep;
    QList<int> tabIndexes;
    QList<QPointer<ChartView>> views;
    int curIndex = -1;
    int indexAfter = -1;
    int itemIndex = -1;
    QTreeWidgetItem* item = nullptr;
};
