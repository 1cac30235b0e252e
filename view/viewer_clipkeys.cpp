// The clipboard keys: copy or cut of the fragment from the selected icon to
// the chart's current dot, the one the Shift+arrow keys step through, and
// the paste of a whole chart.
#include "view/viewer.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "view/viewshell.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

void Viewer::copyOrCutAtCurrentDot(bool copy)
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    QPointer<ZDot> dot = chart ? chart->currentDot() : nullptr;
    if (!dot)
        return;
    // Taken before the copy or cut, which may take the dot away.
    QPoint global = mapToGlobal(mapFromScene(dot->mapToScene(QPointF(0, 0))));
    global += dot->locAtMaster() == ZDot::SideBelow ? QPoint(20, 0) : QPoint(0, 20);
    dot->copyOrCut(copy, true);
    QCursor::setPos(global);
}

void Viewer::doKey_Ctrl_C()
{
    copyOrCutAtCurrentDot(true);
}

void Viewer::doKey_Ctrl_X()
{
    copyOrCutAtCurrentDot(false);
}

void Viewer::doKey_Shift_Delete()
{
    copyOrCutAtCurrentDot(false);
}

void Viewer::doKey_Delete()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart)
        return;
    ZDot* dot = chart->currentDot();
    if (!dot) {
        report(tr("Tarvix"), tr("Need selected block."), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        return;
    }
    dot->copyOrCut(false, true);
    doKey_Escape();
}

void Viewer::doKey_Ctrl_V()
{
    if (inTrace())
        return;
    ViewShell* window = mainWindow();
    QPointer<GXRep> rep = m_rep.data();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (!window || !rep || !data || !data->hasFormat(QStringLiteral("text/gx-schema")))
        return;
    const QPoint centre(width() / 2, height() / 2);
    QCursor::setPos(viewport()->mapToGlobal(centre));
    pasteChartAt(mapToScene(centre));
}

void Viewer::pasteChartAt(const QPointF& scenePos)
{
    ViewShell* window = mainWindow();
    QPointer<GXRep> rep = m_rep.data();
    if (!window || !rep)
        return;
    const int charts = rep->charts().size();
    window->cmd_insertChartFromClipboard(scenePos);
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    window->setRepMode(Defs::rmActual, 0);
    // The insertion could not select the new chart's Begin while the chart
    // was still on the clipboard; now it can.
    if (!rep || rep->charts().size() <= charts)
        return;
    Z_VLine* line = rep->charts().last()->startVLine();
    if (Z_Object* begin = line ? line->firstObjV() : nullptr)
        rep->grabber()->attachZObject(begin, true);
}
