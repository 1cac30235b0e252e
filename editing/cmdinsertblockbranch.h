#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_SilhouetteUp;
class Z_VLine;

// Inserts a branch (or a connector branch) of a silhouette right of the
// branch of a top node that has a next one: into the row of branch lines,
// the chain of top nodes and the chain of bottom nodes.
class CmdInsertBlockBranch : public CmdBase
{
public:
    // anchor: the top node whose right dot was used; it has a next top node.
    // block: {tbBranch, the new branch line, null}; a line ending with an End
    // (a pasted last branch) gets an address and a bottom node in its place.
    CmdInsertBlockBranch(CommandShell* shell, Z_SilhouetteUp* anchor, TBlock block,
                         QUndoCommand* parent = nullptr);
    ~CmdInsertBlockBranch() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool undone = false;
    QPointer<Z_SilhouetteUp> anchor;
    QPointer<Z_SilhouetteUp> nextHead;
    QPointer<Z_VLine> branch;
};
