#pragma once

#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QPointer>

// A collector's place on its line and the branch that merges at it, as a
// route command finds them when it is made.
struct CollectorBranch {
    explicit CollectorBranch(Z_ObjectVertical* collector)
    {
        if (!collector)
            return;
        above = collector->aboveObjV();
        below = collector->belowObjV();
        branch = qobject_cast<Z_VLine*>(collector->rightline.data());
        if (!branch)
            return;
        branchNext = branch->downRightVLine();
        end = branch->lastObjV();
        aboveEnd = end ? end->aboveObjV() : nullptr;
    }

    // All but the collector's below and the next merging line are there.
    bool complete() const { return above && branch && end && aboveEnd; }
    // Complete, and the branch is the only line merging at the collector: a
    // route that takes the collector out would leave a later line merging
    // at nothing.
    bool onlyBranch() const { return complete() && !branchNext; }

    QPointer<Z_ObjectVertical> above;
    QPointer<Z_ObjectVertical> below;
    // The collector's first merging line, and the one that merges after it.
    QPointer<Z_VLine> branch;
    QPointer<Z_VLine> branchNext;
    // The branch's end and the icon right above it.
    QPointer<Z_ObjectVertical> end;
    QPointer<Z_ObjectVertical> aboveEnd;
};
