#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_Address;
class Z_NameBranch;
class Z_ObjectVertical;
class Z_SilhouetteDown;
class Z_SilhouetteUp;
class Z_VLine;

// Takes the first branch of a silhouette out of the start line. The next
// branch's content takes its place, and that branch's column goes; when the
// next branch cannot take over (a connector branch, or the last branch), an
// empty name above an empty address takes the place instead.
class CmdDeleteBlockBranchMain_akaBlockDown : public CmdBase
{
public:
    // block: {tbBlock, the first branch's name icon, its address}.
    CmdDeleteBlockBranchMain_akaBlockDown(CommandShell* shell, TBlock block);
    ~CmdDeleteBlockBranchMain_akaBlockDown() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool emptying() const { return !nextHead; }
    // Whether every element the steps move is still there.
    bool isReady() const;

    bool restored = false;
    bool inEffect = false;
    QPointer<Z_ObjectVertical> mainHead;
    QPointer<Z_SilhouetteUp> headAfterNext;
    QPointer<Z_SilhouetteUp> nextHead;
    QPointer<Z_SilhouetteDown> firstFoot;
    QPointer<Z_SilhouetteDown> footAfterNext;
    QPointer<Z_SilhouetteDown> nextFoot;
    QPointer<Z_NameBranch> newName;
    QPointer<Z_Address> newAddress;
    QPointer<Z_ObjectVertical> nextName;
    QPointer<Z_ObjectVertical> nextAddress;
    QPointer<Z_ObjectVertical> first;
    QPointer<Z_ObjectVertical> last;
};
