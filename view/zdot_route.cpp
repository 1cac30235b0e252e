// Presses on a dot that point at an icon: the node a route link leaves, the
// place it arrives at, and the icon a go-to-beginning collector returns to.
#include "model/zdot.h"

#include "elements/z_simpleloop.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/troutelink.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QPointer>

namespace {

void reportPress(const QString& text)
{
    report(QStringLiteral("ZDot::mousePressEvent"), text, ReportKind::Information);
}

// The kinds a route may leave from at a right dot and at the dot above.
bool leavesRight(int kind)
{
    switch (kind) {
    case Defs::idQuestion:
    case Defs::idParaCollector:
    case Defs::idParaVTerminator:
    case Defs::idLCollector:
    case Defs::idVTerminator:
    case Defs::idUpCollector:
        return true;
    default:
        return false;
    }
}

bool leavesUp(int kind)
{
    switch (kind) {
    case Defs::idAddress:
    case Defs::idLCollector:
    case Defs::idVTerminator:
    case Defs::idRCollector:
        return true;
    default:
        return false;
    }
}

} // namespace

void ZDot::pressRouteBreak()
{
    ModelShell* shell = ModelShell::instance();
    TRouteLink* route = shell ? shell->routeLinkRecord() : nullptr;
    if (!route)
        return;
    shell->resetRouteLink();
    auto* source = qobject_cast<Z_ObjectVertical*>(m_master.data());
    const int kind = m_master ? int(m_master->id()) : -1;

    int routeKind = 0;
    if (m_locAtMaster == SideRight) {
        if (kind == Defs::idSilhouetteUp) {
            // The top node of a silhouette branch hides or shows the End.
            Z_VLine* line = source ? source->vLine() : nullptr;
            Z_ObjectVertical* last = line ? line->lastObjV() : nullptr;
            if (last && last->id() == Defs::idEnd)
                shell->cmd_hideEnd(this);
            else
                shell->cmd_showEnd(this);
            return;
        }
        if (!leavesRight(kind)) {
            reportPress(QStringLiteral("UNKNOW master id"));
            return;
        }
        routeKind = 5;
    } else if (m_locAtMaster == SideAbove) {
        if (!leavesUp(kind)) {
            reportPress(QStringLiteral("UNKNOW master id for UP"));
            return;
        }
        routeKind = 6;
    } else {
        reportPress(QStringLiteral("UNKNOW locAtMaster"));
        return;
    }

    QPointer<GXChart> chart = source ? source->masterChart() : nullptr;
    if (!chart)
        return;
    route->sourceSet = true;
    route->routeKind = routeKind;
    route->routeSource = source;
    route->searchOn = true;
    chart->hideDots();
    route->targetSet = false;
    chart->searchRouteLink();
    // The source stays shown among the candidates, marked by its role; a
    // source without any target says so by its colour alone, among the
    // other sources offered again, so that another one can be pressed.
    if (route->routeDots.isEmpty()) {
        chart->showAllDotsForRouteLink();
        setRole(15);
    } else {
        setRole(1);
        shell->setRepMode(Defs::rmRouteLink, 0);
    }
    setDotVisible(true);
}

void ZDot::pressRouteLink()
{
    if (m_role == 1)
        return;
    ModelShell* shell = ModelShell::instance();
    TRouteLink* route = shell ? shell->routeLinkRecord() : nullptr;
    if (!route)
        return;
    QPointer<GXChart> chart = m_master ? m_master->masterChart() : nullptr;
    route->targetSet = true;
    route->routeTarget = qobject_cast<Z_ObjectVertical*>(m_master.data());
    route->targetRole = m_role;
    shell->doRouteLink();
    if (chart)
        chart->hideDots();
    shell->setRepMode(Defs::rmNotSelected, 0);
}

void ZDot::pressSupport()
{
    QPointer<GXChart> chart = m_master ? m_master->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    Grabber* grabber = rep ? rep->grabber() : nullptr;
    auto* collector = qobject_cast<Z_DownCollector*>(grabber ? grabber->zObject() : nullptr);
    auto* support = qobject_cast<Z_ObjectVertical*>(m_master.data());
    // Not an undo step: the collector simply returns somewhere else now.
    if (m_role == 13 && collector && support) {
        if (collector->support)
            collector->support->dc.removeAll(QPointer<Z_ObjectVertical>(collector));
        collector->support = support;
        support->dc.append(collector);
        LayoutStamp::bump();
        if (chart)
            chart->setLastModifyDateTime();
    }
    if (chart)
        chart->hideDots();
    if (ModelShell* shell = ModelShell::instance())
        shell->setRepMode(Defs::rmActual, 0);
    if (chart)
        chart->doRefresh(true);
}
