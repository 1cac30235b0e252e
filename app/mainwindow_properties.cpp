// The undoable changes of one icon's properties.
#include "app/mainwindow.h"

#include "editing/cmdproperties.h"
#include "editing/cmdupperleftright.h"
#include "elements/z_question.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"

#include <QColor>
#include <QUndoStack>

namespace {

// Does nothing when the icon is null or has no master chart; otherwise refreshes that chart,
// passing true.
void refreshChartOf(const Z_Object* icon)
{
    if (icon && icon->masterChart())
        icon->masterChart()->doRefresh(true);
}

} // namespace

void MainWindow::cmd_setWidthObj(double _deltaX, int _sideFactor)
{
    GXRep* rep = curRep();
    // The icon to resize is whatever the current repository's grabber holds, and it is null when
    // there is no repository or no grabber.
    Z_Object* icon = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    if (!icon)
        return;
    // The bounds are saved before resizing so the check below can tell whether the resize changed
    // anything.
    icon->setOldBound(icon->boundingRect());
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
    // Only a kind-1 icon that casts to Z_ObjectVertical uses the side factor. Every other icon
    // grows by the delta alone through addWidth.
    if (icon->kindObject() == 1 && vertical)
        vertical->changeWidth(_deltaX, _sideFactor);
    else
        icon->addWidth(_deltaX);
    // At its narrowest the icon refuses the step: nothing to record.
    if (icon->boundingRect() == icon->oldBound())
        return;
    // The command is built after the icon has already been resized.
    auto* command = new CmdWidthObj(this, icon);
    command->setText(tr("New object's width"));
    CmdBase::push(undoStack, command);
    refreshChartOf(icon);
}

void MainWindow::cmd_setMinHeightObj(double _deltaY)
{
    GXRep* rep = curRep();
    Z_Object* icon = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    if (!icon)
        return;
    // Unlike the width change, there is no check that the value actually changed, so a command is
    // pushed every time.
    icon->setOldMinHeight(icon->minHeight());
    // The new minimum comes from the current drawn height, not the old minimum. For example, a
    // height of 40 with a delta of 10 gives 50.
    icon->setMinHeight(icon->boundingRect().height() + _deltaY);
    auto* command = new CmdMinHeightObj(this, icon);
    command->setText(tr("New object's minimal height"));
    CmdBase::push(undoStack, command);
    refreshChartOf(icon);
}

void MainWindow::cmd_setCmdZ_GText(Z_GText* text)
{
    if (!text)
        return;
    auto* command = new CmdTextEdit(this, text);
    command->setText(tr("Text change"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_changeYesNo(Z_ObjectVertical* question)
{
    // Any vertical icon that is not a Z_Question, including null, is dropped without a command.
    auto* asQuestion = qobject_cast<Z_Question*>(question);
    if (!asQuestion)
        return;
    auto* command = new CmdChangeYesNo(asQuestion);
    command->setText(tr("YesNo change"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_setCmdObjectVerticalShift(Z_ObjectVertical* icon)
{
    if (!icon)
        return;
    auto* command = new CmdObjVerticalShift(this, icon);
    command->setText(tr("Object vertical shift"));
    CmdBase::push(undoStack, command);
    refreshChartOf(icon);
}

void MainWindow::cmd_setCmdObjectHorizontalShift(Z_Object* icon)
{
    if (!icon)
        return;
    auto* command = new CmdObjGorizontalShift(this, icon);
    command->setText(tr("Object horizontal shift"));
    CmdBase::push(undoStack, command);
    refreshChartOf(icon);
}

void MainWindow::cmd_changeBrushColorSelectObject(Z_Object* icon, const QColor& colour)
{
    if (!icon)
        return;
    // The colour is handed to the command and is not applied to the icon here.
    auto* command = new CmdChangeBrushColorSelectObject(this, icon, colour);
    command->setText(tr("Change color"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_UpperLeftRight(Z_LeftUpper* upper)
{
    if (!upper)
        return;
    // Unlike the shifts, this push is not followed by a chart refresh.
    auto* command = new CmdUpperLeftRight(this, upper);
    command->setText(tr("Revert upper left right"));
    CmdBase::push(undoStack, command);
}
