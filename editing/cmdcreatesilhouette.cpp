/*
 * Converts a chart into a two-branch silhouette and back. Redo puts the four new icons on the
 * start line under the chart's first icon, moves the chart's body between the first name and the
 * first address, and hangs the End under the last icon of the second branch. Undo reads the
 * current links to move the body and the End back to the start line, then takes the four icons
 * out. The undone flag decides whether the command owns those icons.
 */
#include "editing/cmdcreatesilhouette.h"

#include "editing/chainops.h"
#include "editing/commandshell.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

namespace {

// Links both ways; either side may be null, and then the other side's link is cleared.
void link(Z_ObjectVertical* above, Z_ObjectVertical* below)
{
    if (above)
        above->setBelowObjV(below);
    if (below)
        below->setAboveObjV(above);
}

} // namespace

CmdCreateSilhouette::CmdCreateSilhouette(CommandShell* shell, Z_VLine* start, TBlock head,
                                         TBlock foot, QUndoCommand* parent)
    : CmdBase(shell, parent),
      start(start),
      head(head),
      foot(foot),
      begin(start ? start->firstObjV() : nullptr),
      mainHead(qobject_cast<Z_ObjectVertical*>(head.first)),
      firstName(qobject_cast<Z_ObjectVertical*>(head.last)),
      firstAddress(qobject_cast<Z_ObjectVertical*>(foot.first)),
      firstFoot(qobject_cast<Z_ObjectVertical*>(foot.last))
{
    hideDots(start ? start->masterChart() : nullptr);
}

CmdCreateSilhouette::~CmdCreateSilhouette()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdCreateSilhouette::ownedElements() const
{
    // Only after an undo are the four icons out of the chart and owned here.
    if (!undone)
        return {};
    QList<ZPrimaObject*> owned;
    for (Z_ObjectVertical* icon : {mainHead.data(), firstName.data(), firstAddress.data(), firstFoot.data()}) {
        if (icon)
            owned.append(icon);
    }
    return owned;
}

void CmdCreateSilhouette::redoCommand()
{
    Z_ObjectVertical* first = start ? start->firstObjV() : nullptr;
    Z_ObjectVertical* end = start ? start->lastObjV() : nullptr;
    auto* secondBranch = mainHead ? qobject_cast<Z_VLine*>(mainHead->rightline.data()) : nullptr;
    Z_ObjectVertical* secondLast = secondBranch ? secondBranch->lastObjV() : nullptr;
    // first == end would leave no separate End to move to the second branch.
    if (!first || !end || first == end || !firstName || !firstAddress || !firstFoot || !secondLast) {
        report(QStringLiteral("CmdCreateSilhouette::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = start->masterChart();
    undone = false;
    begin = first;
    Z_ObjectVertical* bodyFirst = first->belowObjV();
    Z_ObjectVertical* bodyLast = end->aboveObjV();

    for (Z_ObjectVertical* icon : {mainHead.data(), firstName.data(), firstAddress.data(), firstFoot.data()})
        ChainOps::putOnLine(icon, start);
    link(first, mainHead);
    // Example: Begin, A, B, End becomes Begin, main head, first name, A, B, first address, first
    // foot on the start line; with no body, Begin, End gives the first name directly above the
    // first address.
    if (bodyFirst == end) {
        link(firstName, firstAddress);
    } else {
        link(firstName, bodyFirst);
        link(bodyLast, firstAddress);
    }
    firstFoot->setBelowObjV(nullptr);

    // The End closes the second branch.
    link(secondLast, end);
    end->setBelowObjV(nullptr);
    ChainOps::putOnLine(end, secondBranch);

    hideDots(chart);
    select(chart, firstName);
    refresh(chart);
    showNewIcons(secondLast);
}

void CmdCreateSilhouette::showNewIcons(Z_ObjectVertical* secondName)
{
    // The selection scrolled to the first name before the layout placed it:
    // bring the new icons into view where they stand now, the second
    // branch's name, the first name and the return line's top, the last one
    // first when the view cannot hold them all.
    CommandShell* window = mainWindow();
    if (!window)
        return;
    Z_VLine* back = mainHead ? mainHead->leftline.data() : nullptr;
    for (Z_Object* icon : {static_cast<Z_Object*>(secondName), static_cast<Z_Object*>(firstName.data()),
                           static_cast<Z_Object*>(back ? back->firstObjV() : nullptr)}) {
        if (icon)
            window->scrollToObject(icon);
    }
}

void CmdCreateSilhouette::undoCommand()
{
    ZPrimaObject* rightmost = mainHead ? mainHead->rightmostVLine() : nullptr;
    auto* lastBranch = qobject_cast<Z_VLine*>(rightmost);
    // The End is looked for at the bottom of the rightmost branch line, which need not be the
    // second branch that redo put it on.
    Z_ObjectVertical* end = lastBranch ? lastBranch->lastObjV() : nullptr;
    if (!start || !begin || !end || !firstName || !firstAddress || !firstFoot) {
        report(QStringLiteral("CmdCreateSilhouette::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = start->masterChart();
    hideDots(chart);
    undone = true;
    if (Z_ObjectVertical* aboveEnd = end->aboveObjV())
        aboveEnd->setBelowObjV(nullptr);
    // The body is read from the current links, so whatever stands between the first name and the
    // first address now goes back between begin and the End.
    if (firstName->belowObjV() == firstAddress) {
        link(begin, end);
    } else {
        link(begin, firstName->belowObjV());
        link(firstAddress->aboveObjV(), end);
    }
    ChainOps::putOnLine(end, start);

    // Only the outer links are cut; the main head stays linked to the first name and the first
    // address to the first foot, so the next redo finds them joined.
    mainHead->setAboveObjV(nullptr);
    firstName->setBelowObjV(nullptr);
    firstAddress->setAboveObjV(nullptr);
    firstFoot->setBelowObjV(nullptr);
    for (Z_ObjectVertical* icon : {mainHead.data(), firstName.data(), firstAddress.data(), firstFoot.data()})
        ChainOps::takeOut(icon);

    forgetRemoved(chart);
    if (Grabber* grabber = grabberOf(chart))
        grabber->detachZObject(false);
    select(chart, begin);
    refresh(chart);
}
