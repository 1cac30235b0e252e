#include "editing/cmdchartops.h"

#include "app/mainwindow.h"
#include "app/zrepozitories.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_vline.h"
#include "view/zdot.h"

namespace CmdChartOps {

namespace {

void refreshTree(MainWindow* window)
{
    if (window && window->zRepozitories())
        window->zRepozitories()->refresh();
}

} // namespace

void takeOut(MainWindow* window, GXChart* chart, GXRep* rep)
{
    if (!chart)
        return;
    if (Z_VLine* line = chart->startVLine()) {
        line->hide();
        if (line->scene())
            line->scene()->removeItem(line);
        line->setParent(nullptr);
        line->setParentItem(nullptr);
    }
    chart->setRep(nullptr);
    if (rep)
        rep->removeChart(chart);
    refreshTree(window);
}

void putIn(MainWindow* window, GXChart* chart, GXRep* rep)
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
    if (!rep->charts().contains(chart))
        rep->addChart(chart);
    refreshTree(window);
}

void hideDots(MainWindow* window)
{
    GXRep* rep = window ? window->curRep() : nullptr;
    if (!rep)
        return;
    for (GXChart* chart : rep->charts()) {
        Z_VLine* line = chart->startVLine();
        if (!line)
            continue;
        // Every dot of the chart is a descendant item of its start line.
        QList<QGraphicsItem*> items = line->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem* item = items.takeLast();
            items += item->childItems();
            if (auto* dot = dynamic_cast<ZDot*>(item)) {
                dot->setDotVisible(false);
                dot->setMarked(false);
                dot->setRole(0);
            }
        }
        chart->listShownDots.clear();
        chart->currentDotIndex = 0;
    }
}

} // namespace CmdChartOps
