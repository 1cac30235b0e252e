#pragma once

#include <QList>
#include <QPointer>

#include "model/z_objectvertical.h"
#include "model/zdot.h"


// What the main window remembers between the press that starts a route link
// and the press on its target.
struct TRouteLink {
    // Candidate target dots in the order they were marked; one dot may be
    // listed twice when two walks reach it.
    QList<QPointer<ZDot>> routeDots;
    // A search has hidden the chart's dots since the last return to mode 3.
    bool searchOn = false;
    bool sourceSet = false;
    bool targetSet = false;
    // 5: the route leaves the source's right dot; 6: the dot above it.
    int routeKind = 0;
    QPointer<Z_ObjectVertical> routeSource;
    // The role (7 to 11) of the pressed target dot.
    int targetRole = 0;
    QPointer<Z_ObjectVertical> routeTarget;

    // Empties it all but searchOn.
    void reset()
    {
        routeDots.clear();
        sourceSet = false;
        targetSet = false;
        routeKind = 0;
        routeSource = nullptr;
        targetRole = 0;
        routeTarget = nullptr;
    }
};
