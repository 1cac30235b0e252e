#include "editing/cmdhideend.h"

#include "elements/z_begin.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/z_vline.h"

Z_ObjectVertical* showEndBranch(Z_SilhouetteUp* head, bool shown)
{
    Z_VLine* line = head ? head->vLine() : nullptr;
    auto* end = line ? qobject_cast<Z_End*>(line->lastObjV()) : nullptr;
    if (!end)
        return nullptr;
    end->setHidden(!shown);
    line->setVisible(shown);
    // The selection goes to a branch name that stays in sight.
    if (shown)
        return head->belowObjV();
    return head->sup_prev ? head->sup_prev->belowObjV() : nullptr;
}

CmdEndBranch::CmdEndBranch(CommandShell* shell, Z_SilhouetteUp* head, bool hideOnRedo)
    : CmdBase(shell), head(head), hideOnRedo(hideOnRedo)
{
}

void CmdEndBranch::redoCommand()
{
    // The node whose dot was pressed keeps no hover frame once hidden.
    if (hideOnRedo && head)
        head->hovered = false;
    apply(!hideOnRedo);
}

void CmdEndBranch::undoCommand()
{
    apply(hideOnRedo);
}

void CmdEndBranch::apply(bool shown)
{
    GXChart* chart = head ? head->masterChart() : nullptr;
    hideDots(chart);
    if (Z_ObjectVertical* selectAfter = showEndBranch(head, shown))
        select(chart, selectAfter);
    refresh(chart);
}
