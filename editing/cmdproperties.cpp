/*
 * Undo commands that each change one icon property: width, minimum height, text, vertical shift,
 * horizontal gap, Yes/No swap and fill colour. Five of them read the value the icon remembered and
 * the value it holds now at construction. They skip their first redo, and afterwards write back
 * one value and refresh the icon's chart. Merging keeps the earliest old value and takes the
 * latest new one through mergeTarget and takeNewValues. The two shifts also put the grabber's
 * handles back on the icon.
 */
#include "editing/cmdproperties.h"

#include "editing/chartview.h"
#include "editing/commandshell.h"
#include "elements/z_question.h"
#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"

#include <algorithm>

namespace {

// A null icon or one without a chart is skipped, so callers may pass a text's owner, which can be
// null.
void refreshChartOf(const Z_Object* icon)
{
    if (icon && icon->masterChart())
        icon->masterChart()->doRefresh(true);
}

// The handles go back onto the icon after a shift, and the view repaints.
void reattach(CommandShell* shell, Z_Object* icon)
{
    // Callers check the icon first. With no repository or grabber the handles stay off, but the
    // view still repaints when there is a shell.
    GXChart* chart = icon->masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    if (rep && rep->grabber())
        rep->grabber()->attachZObject(icon, true);
    if (shell && shell->curChartView())
        shell->curChartView()->viewport()->update();
}

} // namespace

CmdWidthObj::CmdWidthObj(CommandShell* shell, Z_Object* icon, QUndoCommand* parent)
    : CmdBase(shell, parent), icon(icon)
{
    if (!icon)
        return;
    // The icon already holds the new bound, and the bound it remembered is the one from before the
    // resize.
    oldBound = icon->oldBound();
    newBound = icon->boundingRect();
}

void CmdWidthObj::apply(const QRectF& bound)
{
    if (!icon)
        return;
    icon->setBound(bound);
    refreshChartOf(icon);
}

void CmdWidthObj::redoCommand()
{
    // The push runs redo at once, when the icon already has the new value. The same skip is used
    // by the other four after-the-fact commands here.
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    apply(newBound);
}

void CmdWidthObj::undoCommand()
{
    apply(oldBound);
}

const QObject* CmdWidthObj::mergeTarget() const
{
    return icon.data();
}

void CmdWidthObj::takeNewValues(const CmdBase* later)
{
    // Only the new value moves over, so a merged run undoes to the bound from before its first
    // resize.
    newBound = static_cast<const CmdWidthObj*>(later)->newBound;
}

CmdMinHeightObj::CmdMinHeightObj(CommandShell* shell, Z_Object* icon, QUndoCommand* parent)
    : CmdBase(shell, parent), icon(icon)
{
    if (!icon)
        return;
    oldMinHeight = icon->oldMinHeight();
    newMinHeight = icon->minHeight();
}

void CmdMinHeightObj::apply(double height)
{
    if (!icon)
        return;
    icon->setMinHeight(height);
    refreshChartOf(icon);
}

void CmdMinHeightObj::redoCommand()
{
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    apply(newMinHeight);
}

void CmdMinHeightObj::undoCommand()
{
    apply(oldMinHeight);
}

const QObject* CmdMinHeightObj::mergeTarget() const
{
    return icon.data();
}

void CmdMinHeightObj::takeNewValues(const CmdBase* later)
{
    newMinHeight = static_cast<const CmdMinHeightObj*>(later)->newMinHeight;
}

CmdTextEdit::CmdTextEdit(CommandShell* shell, Z_GText* text, QUndoCommand* parent)
    : CmdBase(shell, parent), text(text)
{
    if (!text)
        return;
    oldHtml = text->oldHtml();
    newHtml = text->toHtml();
    // Only a branch name has followers. Of the texts recorded for the edit, only those whose html
    // really changed are kept.
    if (auto* branch = qobject_cast<Z_NameBranch*>(text->owner())) {
        for (const Z_NameBranch::FollowerText& follower : branch->takeFollowers()) {
            if (follower.text && follower.text->toHtml() != follower.oldHtml)
                followers.append({follower.text, follower.oldHtml, follower.text->toHtml()});
        }
    }
}

namespace {

void setTextHtml(Z_GText* text, const QString& html)
{
    text->setHtml(html);
    // An upper text that holds nothing stays switched off; one that holds
    // text again is shown again, since the end of its edit hid it.
    const bool shown = !text->isUpText() || !text->toPlainText().trimmed().isEmpty();
    // For example, an upper text holding only spaces trims to empty, so it is disabled and hidden.
    // A text that is not an upper text is always enabled, and its visibility is left alone.
    text->setEnabled(shown);
    if (text->isUpText())
        text->setVisible(shown);
    // An outer text of an icon that is not selected is shown only while it
    // holds something: the text that came back may be blank or not.
    if (Z_Object* owner = text->owner())
        owner->setSideTextsOff(!owner->isEditing());
}

} // namespace

void CmdTextEdit::apply(bool newValues)
{
    if (!text)
        return;
    // The addresses of a branch name get back the texts recorded with the
    // edit, and no others.
    QPointer<Z_NameBranch> branch = qobject_cast<Z_NameBranch*>(text->owner());
    // The hold covers only the main text. The followers then get their own recorded html.
    if (branch)
        branch->holdAddresses(true);
    setTextHtml(text, newValues ? newHtml : oldHtml);
    if (branch)
        branch->holdAddresses(false);
    // Followers move in the same direction as the main text, each to its own html.
    for (const Change& follower : qAsConst(followers)) {
        if (follower.text)
            setTextHtml(follower.text, newValues ? follower.newHtml : follower.oldHtml);
    }
    refreshChartOf(text->owner());
}

void CmdTextEdit::redoCommand()
{
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    apply(true);
}

void CmdTextEdit::undoCommand()
{
    apply(false);
}

const QObject* CmdTextEdit::mergeTarget() const
{
    return text.data();
}

void CmdTextEdit::takeNewValues(const CmdBase* later)
{
    const auto* edit = static_cast<const CmdTextEdit*>(later);
    newHtml = edit->newHtml;
    // A follower already listed keeps its first oldHtml and takes the later newHtml. One new to
    // the run is appended whole: no earlier edit in the run recorded it, so its oldHtml is still
    // the html from before the run.
    for (const Change& change : edit->followers) {
        auto own = std::find_if(followers.begin(), followers.end(),
                                [&change](const Change& c) { return c.text == change.text; });
        if (own != followers.end())
            own->newHtml = change.newHtml;
        else
            followers.append(change);
    }
}

CmdObjVerticalShift::CmdObjVerticalShift(CommandShell* shell, Z_ObjectVertical* icon,
                                         QUndoCommand* parent)
    : CmdBase(shell, parent), icon(icon)
{
    if (!icon)
        return;
    // The manual position and the bound are recorded and restored together.
    oldManual = icon->oldManual;
    newManual = icon->manual;
    oldBound = icon->oldBound();
    newBound = icon->boundingRect();
}

void CmdObjVerticalShift::apply(const QPointF& manual, const QRectF& bound)
{
    if (!icon)
        return;
    icon->manual = manual;
    icon->setBound(bound);
    refreshChartOf(icon);
    // If mainWindow() is null, the handles still move but the repaint is skipped.
    reattach(mainWindow(), icon);
}

void CmdObjVerticalShift::redoCommand()
{
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    apply(newManual, newBound);
}

void CmdObjVerticalShift::undoCommand()
{
    apply(oldManual, oldBound);
}

const QObject* CmdObjVerticalShift::mergeTarget() const
{
    return icon.data();
}

void CmdObjVerticalShift::takeNewValues(const CmdBase* later)
{
    const auto* other = static_cast<const CmdObjVerticalShift*>(later);
    newManual = other->newManual;
    newBound = other->newBound;
}

CmdObjGorizontalShift::CmdObjGorizontalShift(CommandShell* shell, Z_Object* icon,
                                             QUndoCommand* parent)
    : CmdBase(shell, parent), icon(icon)
{
    if (!icon)
        return;
    oldGap = icon->oldGap();
    newGap = icon->gap();
}

void CmdObjGorizontalShift::apply(double gap)
{
    if (!icon)
        return;
    icon->setGap(gap);
    refreshChartOf(icon);
    reattach(mainWindow(), icon);
}

void CmdObjGorizontalShift::redoCommand()
{
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    apply(newGap);
}

void CmdObjGorizontalShift::undoCommand()
{
    apply(oldGap);
}

const QObject* CmdObjGorizontalShift::mergeTarget() const
{
    return icon.data();
}

void CmdObjGorizontalShift::takeNewValues(const CmdBase* later)
{
    newGap = static_cast<const CmdObjGorizontalShift*>(later)->newGap;
}

// Made before the swap, so unlike the commands above, its first redo really swaps.
CmdChangeYesNo::CmdChangeYesNo(Z_Question* question, QUndoCommand* parent)
    : CmdBase(nullptr, parent), question(question)
{
}

void CmdChangeYesNo::swapIfOdd()
{
    // The push's redo swaps before a merge adds up the counts. For example, two swaps in a row
    // leave swaps at 2 and the question back as it was, so undo changes nothing; three leave 3,
    // and redo and undo each swap once.
    if (question && swaps % 2 == 1)
        question->changeYesNo();
}

void CmdChangeYesNo::redoCommand()
{
    swapIfOdd();
}

void CmdChangeYesNo::undoCommand()
{
    swapIfOdd();
}

const QObject* CmdChangeYesNo::mergeTarget() const
{
    return question.data();
}

void CmdChangeYesNo::takeNewValues(const CmdBase* later)
{
    swaps += static_cast<const CmdChangeYesNo*>(later)->swaps;
}

CmdChangeBrushColorSelectObject::CmdChangeBrushColorSelectObject(CommandShell* shell,
                                                                 Z_Object* icon,
                                                                 const QColor& colour,
                                                                 QUndoCommand* parent)
    : CmdBase(shell, parent), icon(icon), newColour(colour)
{
    // With a null icon the old colour stays invalid, but apply returns early in that case anyway.
    if (icon)
        oldColour = icon->getBrushColor();
}

void CmdChangeBrushColorSelectObject::apply(const QColor& colour)
{
    // For an address, both redo and undo leave it untouched.
    if (!icon || icon->id() == Defs::idAddress)
        return;
    icon->setBrushColor(Z_Object::colorToString(colour));
    auto* branch = qobject_cast<Z_NameBranch*>(icon.data());
    if (!branch)
        return;
    // Dead entries in the branch's address list are skipped.
    for (const QPointer<Z_Address>& address : qAsConst(branch->addresses)) {
        if (address)
            address->refreshBrushColor();
    }
}

void CmdChangeBrushColorSelectObject::redoCommand()
{
    apply(newColour);
}

void CmdChangeBrushColorSelectObject::undoCommand()
{
    apply(oldColour);
}
