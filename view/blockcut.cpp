/*
 * Answers what a cut at a block dot takes out of the chart. branchPlace finds an icon's line, the
 * head icon at its top and whether that line starts at Begin. branchStays reads that place to see
 * whether the branch lies between two connector branches. caseGoes asks the deletion command for a
 * column and then checks the line's neighbours.
 */
#include "view/blockcut.h"

#include "editing/cmddeleteblockvariant_akablockdown.h"
#include "elements/z_silhouette.h"
#include "model/defs.h"
#include "model/gxchart.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

namespace BlockCut {

BranchPlace branchPlace(Z_ObjectVertical* icon)
{
    BranchPlace place;
    place.line = icon ? icon->vLine() : nullptr;
    Z_ObjectVertical* top = place.line ? place.line->firstObjV() : nullptr;
    if (!top)
        return place;
    place.first = top->id() == Defs::idBegin;
    // When the line starts at Begin, the head is the icon just below it. In either case the cast
    // leaves head null if that icon is not a Z_SilhouetteUp.
    place.head = qobject_cast<Z_SilhouetteUp*>(place.first ? top->belowObjV() : top);
    return place;
}

bool branchStays(const BranchPlace& place)
{
    if (place.first || !place.head)
        return false;
    const Z_SilhouetteUp* previous = place.head->sup_prev.data();
    const Z_SilhouetteUp* next = place.head->sup_next.data();
    return previous && next && previous->id() == Defs::idConnectorUp && next->id() == Defs::idConnectorUp;
}

bool caseGoes(Z_ObjectVertical* attached, ZDot* dot)
{
    if (!GXChart::isVariantAtDot(attached, dot))
        return false;
    // The deletion itself must find a column to take out with the case.
    if (!CmdDeleteBlockVariant_akaBlockDown::columnThatGoes(attached,
                                                            qobject_cast<Z_ObjectVertical*>(dot->master())))
        return false;
    Z_ObjectVertical* above = attached->aboveObjV();
    // Under a choice emitter, the line to the emitter's right must itself have a right line.
    // Elsewhere a neighbour line on either side is enough.
    if (above && above->id() == Defs::idChoiceEmitter) {
        auto* second = qobject_cast<Z_VLine*>(above->rightline.data());
        return second && second->rightVLine();
    }
    Z_VLine* line = attached->vLine();
    return line && (line->leftVLine() || line->rightVLine());
}

} // namespace BlockCut
