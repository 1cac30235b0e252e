#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class GXRep;
class CommandShell;
class QTreeWidgetItem;

// A new repository of the project. Undone, the command holds the repository
// and its tree item.
class CmdAddRep : public CmdBase
{
public:
    CmdAddRep(CommandShell* shell, GXRep* rep, QUndoCommand* parent = nullptr);
    ~CmdAddRep() override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    void releaseItem();

    bool undone = false;
    QPointer<GXRep> rep;
    int itemIndex = -1;
    QTreeWidgetItem* item = nullptr;
};
