#pragma once

#include "editing/cmdbase.h"

#include <QPointer>
#include <QString>

class GXRep;
class CommandShell;

// A new name for a repository, its tabs and its tree item.
class CmdRenameCurRepository : public CmdBase
{
public:
    // The repository's present name becomes the old name.
    CmdRenameCurRepository(CommandShell* shell, GXRep* rep, const QString& newName,
                           QUndoCommand* parent = nullptr);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    QPointer<GXRep> rep;
    QString oldName;
    QString newName;
};
