// The silhouette's keys of the chart view: the End branch hidden and shown,
// and an address taking the name of the branch right or left of it.
#include "view/viewer.h"

#include "elements/z_begin.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "ui_mainwindow.h"
#include "view/viewshell.h"

namespace {

// The remembered branch name, while it still names a branch of the chart.
Z_ObjectVertical* rememberedBranch(GXChart* chart)
{
    Z_ObjectVertical* name = chart ? chart->lastNameBranch.data() : nullptr;
    // The remembered name counts only while it belongs to this chart, lies in a scene, is a branch
    // name and has a silhouette head above it; any other case yields null, and the caller falls
    // back to the address's own branch.
    if (!name || name->masterChart() != chart || !name->scene() || name->id() != Defs::idNameBranch
        || !qobject_cast<Z_SilhouetteUp*>(name->aboveObjV()))
        return nullptr;
    return name;
}

} // namespace

void Viewer::doKey_Alt_Ctrl_C()
{
    // The path runs from the selected icon to its chart, the chart's finish, that finish's line
    // and the line's first vertical object, which must be a silhouette head; a null at any step
    // ends the key.
    if (inTrace() || !mainWindow() || !mainWindow()->isToolEnabled(ViewShell::Tool::EndHideShow))
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    Z_ObjectVertical* finish = chart ? chart->finish() : nullptr;
    Z_VLine* line = finish ? finish->vLine() : nullptr;
    auto* node = line ? qobject_cast<Z_SilhouetteUp*>(line->firstObjV()) : nullptr;
    if (!node)
        return;
    auto* end = qobject_cast<Z_End*>(finish);
    // A hidden End is shown at the right dot of the previous head, and with no previous head
    // nothing happens; an End that is shown, or a finish that is no End, is hidden at this head's
    // right dot.
    if (end && end->isHidden()) {
        if (node->sup_prev)
            mainWindow()->cmd_showEnd(node->sup_prev->dotRight());
    } else {
        mainWindow()->cmd_hideEnd(node->dotRight());
    }
}

void Viewer::takeBranchName(bool right)
{
    if (inTrace() || !mainWindow())
        return;
    auto* address = qobject_cast<Z_Address*>(selectedIcon());
    GXChart* chart = address ? address->masterChart() : nullptr;
    if (!address || !chart)
        return;
    Z_ObjectVertical* remembered = rememberedBranch(chart);
    Z_ObjectVertical* own = address->ownNameBranch();
    Z_ObjectVertical* target = nullptr;
    // Stepping starts from a valid remembered name, else from the address's own branch when it
    // already names one; with neither, the address simply takes its own branch's name.
    if (remembered || address->nameBranch) {
        Z_ObjectVertical* start = remembered ? remembered : own;
        target = right ? GXChart::rightBranchHead(start) : GXChart::leftBranchHead(start);
    } else {
        target = own;
    }
    if (target) {
        Z_Textbox* from = target->text_icon();
        address->text_icon()->baseText()->setHtml(from->baseText()->toHtml());
        address->text_icon()->upText()->setHtml(from->upText()->toHtml());
        // The target becomes the remembered name, so repeated presses keep walking in the same
        // direction.
        chart->lastNameBranch = target;
        chart->doRefresh(true);
    } else {
        report(tr("Tarvix"),
               right ? tr("The branch on the right is missing.") : tr("The branch on the left is missing."),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, m_mainWindow.data());
    }
    // Runs on both outcomes, so the color follows the texts whether or not they changed.
    address->refreshBrushColor();
}

void Viewer::doKey_Alt_Enter()
{
    // Alt+Enter walks to the right, Ctrl+Enter to the left.
    takeBranchName(true);
}

void Viewer::doKey_Ctrl_Enter()
{
    takeBranchName(false);
}
