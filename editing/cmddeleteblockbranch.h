#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_ObjectVertical;
class Z_SilhouetteDown;
class Z_SilhouetteUp;
class Z_VLine;

// Takes a silhouette branch that stands between two others out, with its
// whole line: the row of branch lines, the chain of top nodes and the chain
// of bottom nodes close over it.
class CmdDeleteBlockBranch : public CmdBase
{
public:
    // block: {tbBranch, the branch line, null}; the line hangs from the main
    // top node and its top node has a previous and a next one.
    CmdDeleteBlockBranch(CommandShell* shell, TBlock block);
    ~CmdDeleteBlockBranch() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool restored = false;
    QPointer<Z_ObjectVertical> mainHead;
    QPointer<Z_SilhouetteUp> prevHead;
    QPointer<Z_SilhouetteUp> nextHead;
    QPointer<Z_SilhouetteUp> head;
    QPointer<Z_SilhouetteDown> prevFoot;
    QPointer<Z_SilhouetteDown> nextFoot;
    QPointer<Z_SilhouetteDown> foot;
    QPointer<Z_VLine> leftLine;
    QPointer<Z_VLine> rightLine;
    QPointer<Z_VLine> branch;
};
