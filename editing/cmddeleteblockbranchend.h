#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_ObjectVertical;
class Z_NameBranch;
class Z_VLine;

// Empties the last branch of a silhouette: its name and body go, an empty
// name takes their place above the End; the branch's column stays.
class CmdDeleteBlockBranchEnd_akaBlockDown : public CmdBase
{
public:
    // block: {tbBlock, the last branch's name icon, any icon}; the run taken
    // out reaches from that name down to the icon above the End.
    CmdDeleteBlockBranchEnd_akaBlockDown(CommandShell* shell, TBlock block);
    ~CmdDeleteBlockBranchEnd_akaBlockDown() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool restored = false;
    bool inEffect = false;
    QPointer<Z_ObjectVertical> lastHead;
    QPointer<Z_ObjectVertical> end;
    QPointer<Z_NameBranch> newName;
    QPointer<Z_ObjectVertical> first;
    QPointer<Z_ObjectVertical> last;
};
