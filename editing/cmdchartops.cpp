/*
 * Moves a chart out of its repository and back. takeOut hides the start line, takes it out of the
 * scene, tells the chart it has no repository and drops it from the repository's list; putIn
 * undoes each of those steps, so the chart commands call the two as a pair.
 */
#include "editing/cmdchartops.h"

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_vline.h"
#include "model/zdot.h"

namespace CmdChartOps {

void takeOut(GXChart* chart, GXRep* rep)
{
    if (!chart)
        return;
    if (Z_VLine* line = chart->startVLine()) {
        line->hide();
        if (line->scene())
            line->scene()->removeItem(line);
        // Both the object parent and the parent item are cleared, so the line stands alone while
        // its chart is out.
        line->setParent(nullptr);
        line->setParentItem(nullptr);
    }
    chart->setRep(nullptr);
    if (rep) {
        rep->removeChart(chart);
        // A dot of the chart must not stay the repository's selected one.
        ZDot* dot = rep->selectedDot();
        if (dot && dot->scene() != rep)
            rep->setSelectedDot(nullptr);
    }
}

void putIn(GXChart* chart, GXRep* rep, int index)
{
    if (!chart || !rep)
        return;
    Z_VLine* line = chart->startVLine();
    if (line) {
        line->setParent(nullptr);
        line->setParentItem(nullptr);
    }
    chart->setRep(rep);
    if (line) {
        if (line->scene() != rep) {
            if (line->scene())
                line->scene()->removeItem(line);
            rep->addItem(line);
        }
        line->show();
    }
    // A chart already in the list is not added again, so a repeated putIn leaves the list as it
    // is.
    if (!rep->charts().contains(chart))
        rep->addChart(chart, index);
}

} // namespace CmdChartOps
