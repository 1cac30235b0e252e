// Whole charts: made, inserted from the clipboard, deleted and moved.
#include "app/mainwindow.h"

#include "editing/cmddeletechart.h"
#include "editing/cmdinsertchart.h"
#include "editing/cmdmovechart.h"
#include "editing/cmdnewprimitive.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_vline.h"
#include "view/viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>

// Places a new chart 50 scene units to the right of the scene point under view pixel (20, 20), so
// it lands near the view's top-left corner whatever the scroll or zoom; with no view the fallback
// is scene point (50, 0).
QPointF MainWindow::newChartPos() const
{
    Viewer* view = curViewer();
    if (!view)
        return QPointF(50.0, 0.0);
    // Example: if pixel (20, 20) maps to scene (100, 30), the chart goes at (150, 30).
    return view->mapToScene(QPoint(20, 20)) + QPointF(50.0, 0.0);
}

void MainWindow::cmd_createNewPrimitive(const QPointF& pos)
{
    GXRep* rep = curRep();
    if (!rep)
        return;
    // The chart is made for the current repository at pos, and it reaches the repository only
    // through the pushed command; without a current repository nothing happens.
    auto* chart = new GXChart(rep, pos.x(), pos.y(), 0, QString());
    auto* command = new CmdNewPrimitive(this, chart);
    command->setText(tr("Create new primitive"));
    CmdBase::push(undoStack, command);
    if (Viewer* view = curViewer())
        view->setFocus();
}

void MainWindow::cmd_deleteCurrentChart()
{
    GXRep* rep = curRep();
    // The chart to delete is the one holding the grabber's selected object; with no repository, no
    // selection or no master chart, nothing is pushed.
    Z_Object* selected = rep ? rep->grabber()->zObject() : nullptr;
    GXChart* chart = selected ? selected->masterChart() : nullptr;
    if (!chart)
        return;
    auto* command = new CmdDeleteChart(this, chart);
    command->setText(tr("Delete current chart"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_insertChartFromClipboard(const QPointF& pos)
{
    GXRep* rep = curRep();
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!rep || !data)
        return;
    // Only the "text/gx-schema" format is read, so plain text on the clipboard or an empty entry
    // leaves the call without effect.
    const QString xml = QString::fromUtf8(data->data(QStringLiteral("text/gx-schema")));
    if (xml.isEmpty())
        return;
    // A document that cannot be read whole inserts nothing: neither what
    // was read of it nor an empty chart in its place.
    QString why;
    GXChart* chart = GXChart::readDocument(rep, xml, &why);
    if (!chart) {
        report(QStringLiteral("GXChart::GXChart 1"), QStringLiteral("reader.parse Error: ") + why,
               ReportKind::Information);
        return;
    }
    // The chart is tied to the current repository and its start line moved to pos before the
    // command is made, so the command receives the chart already in place.
    chart->setRep(rep);
    chart->startVLine()->setPos(pos);
    auto* command = new CmdInsertChart(this, chart);
    command->setText(tr("Insert chart"));
    CmdBase::push(undoStack, command);
    if (Viewer* view = curViewer())
        view->setFocus();
}

void MainWindow::cmd_movedChart(GXChart* chart)
{
    // A null chart or one without a start line pushes nothing.
    if (!chart || !chart->startVLine())
        return;
    auto* command = new CmdMoveChart(this, chart);
    command->setText(tr("Move chart"));
    CmdBase::push(undoStack, command);
}
