#pragma once

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QString>

// A repository holding one new chart; deleting the repository deletes all.
struct ChartFixture {
    GXRep rep{nullptr};
    GXChart* chart = nullptr;

    ChartFixture()
    {
        chart = new GXChart(&rep, 0, 0, 1, QString());
        rep.addChart(chart);
    }

    Z_VLine* line() const { return chart->startVLine(); }

    // A new icon on the start line, in the chart, not linked to its neighbours.
    template <class T>
    T* make()
    {
        auto* icon = new T(line());
        icon->setParent(line());
        icon->setVLine(line());
        icon->setMasterChart(chart);
        return icon;
    }

    // A new side attachment of the host, in the chart.
    template <class T>
    T* attach(Z_Object* host)
    {
        auto* attachment = new T(host);
        attachment->setParent(host);
        attachment->setMasterChart(chart);
        return attachment;
    }
};
