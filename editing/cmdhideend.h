#pragma once

#include "editing/cmdbase.h"

#include <QPointer>

class Z_ObjectVertical;
class Z_SilhouetteUp;

// Shows or hides the branch of a silhouette that ends with the chart's End,
// given by its top node: the End is marked hidden with its whole line.
// Returns the icon the selection moves to: the name of the branch left of it
// when hidden, its own name when shown; null when head has no End below.
Z_ObjectVertical* showEndBranch(Z_SilhouetteUp* head, bool shown);

// Hides or shows the End branch of a silhouette; undo does the opposite.
class CmdEndBranch : public CmdBase
{
public:
    // head: the top node of the branch whose line ends with the End;
    // hideOnRedo: whether redo hides it (else redo shows it).
    CmdEndBranch(CommandShell* shell, Z_SilhouetteUp* head, bool hideOnRedo);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    void apply(bool shown);

    QPointer<Z_SilhouetteUp> head;
    const bool hideOnRedo;
};

// Hides the silhouette's End branch.
class CmdHideEnd : public CmdEndBranch
{
public:
    CmdHideEnd(CommandShell* shell, Z_SilhouetteUp* head) : CmdEndBranch(shell, head, true) {}
};
