#pragma once

#include "tests/elements/elementfixtures.h"

#include "elements/z_joins.h"
#include "model/z_vline.h"

// A chart to build loops in: icons are put on lines below a given icon, and
// side lines hang from the icon they start at.
struct LoopChart : ChartFixture {
    Z_ObjectVertical* begin() const { return line()->firstObjV(); }

    // A new icon on the line right below `above` (first on the line without it).
    template <class T>
    T* put(Z_VLine* on, Z_ObjectVertical* above)
    {
        auto* icon = new T(on);
        icon->setParent(on);
        icon->setVLine(on);
        icon->setMasterChart(chart);
        Z_ObjectVertical* below = above ? above->belowObjV() : on->firstObjV();
        icon->setAboveObjV(above);
        icon->setBelowObjV(below);
        if (above)
            above->setBelowObjV(icon);
        else
            on->setFirstObjV(icon);
        if (below)
            below->setAboveObjV(icon);
        return icon;
    }

    template <class T>
    T* below(Z_ObjectVertical* above)
    {
        return put<T>(above->vLine(), above);
    }

    // A new empty line hanging from `from`.
    Z_VLine* hang(Z_ObjectVertical* from)
    {
        auto* side = new Z_VLine(from);
        side->setParent(from);
        side->setMasterChart(chart);
        side->setAboveObjV(from);
        return side;
    }

    // A line hanging from `from` with a head node and an end node.
    Z_VLine* branch(Z_ObjectVertical* from)
    {
        Z_VLine* side = hang(from);
        auto* head = put<Z_VPrimary>(side, nullptr);
        put<Z_VTerminator>(side, head);
        return side;
    }
};
