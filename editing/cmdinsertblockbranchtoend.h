#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_Address;
class Z_End;
class Z_ObjectVertical;
class Z_SilhouetteDown;
class Z_SilhouetteUp;
class Z_VLine;

// Puts a pasted branch last in a silhouette. The pasted name and body go
// onto the last branch's line, which keeps its End; the former content of
// the last branch goes onto the pasted line, which stands just left of the
// last branch as an ordinary branch ending with an address.
class CmdInsertBlockBranchToEnd : public CmdBase
{
public:
    // block: {tbBranch, the pasted branch line, null}: a plain top node, a
    // name and a body ending with an address above a bottom node, or with an
    // End. lastHead: the top node of the silhouette's last branch, whose line
    // ends with the End. The caller has checked both shapes.
    CmdInsertBlockBranchToEnd(CommandShell* shell, TBlock block, Z_SilhouetteUp* lastHead,
                              QUndoCommand* parent = nullptr);
    ~CmdInsertBlockBranchToEnd() override;

    QList<ZPrimaObject*> ownedElements() const override;

    // Whether the pasted line and the last branch have the shapes the
    // command needs.
    static bool fitsBranch(const Z_VLine* branch);
    static Z_End* endBelow(const Z_SilhouetteUp* lastHead);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool undone = false;
    QPointer<Z_SilhouetteUp> lastHead;
    QPointer<Z_SilhouetteUp> prevHead;
    QPointer<Z_SilhouetteDown> prevFoot;
    QPointer<Z_VLine> branch;
    QPointer<Z_End> end;
    // The address that takes the End's texts on the moved branch.
    QPointer<Z_Address> address;
    // The pasted name and body, from the name down.
    QPointer<Z_ObjectVertical> runFirst;
    QPointer<Z_ObjectVertical> runLast;
};
