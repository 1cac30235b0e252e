/*
 * Runs the trace of a chart from the main window. traceStart checks that the selected icon is
 * vertical, asks for the start options, whitens the chart, locks the window and makes the first
 * trace step. The decisions a step needs come through traceDirection and traceRoute: each shows a
 * dialog and spins a local event loop in waitForTraceDecision until an answer, a dialog close, a
 * window close or traceStop ends it. m_tracedChart names the chart under trace and m_traceWait the
 * open wait. Each entry point checks m_traceWait, so only one decision is open at a time.
 * traceStop restores the colours and unlocks the window.
 */
#include "app/mainwindow.h"

#include "app/dlgtracechoice.h"
#include "app/dlgtracequestion.h"
#include "app/dlgtracestart.h"
#include "app/zcolordialog.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <utility>

namespace {

// chooseTraceColour offers this colour when no chart is selected.
const QColor defaultTraceColor(151, 178, 207, 255);

void paintTraceSwatch(QLabel* label, const QColor& colour)
{
    // The pixmap takes the label's size at the time of the call.
    QPixmap swatch(label->size());
    swatch.fill(colour);
    label->setPixmap(swatch);
}

// Ends a wait when the window it serves closes; a minimised window only
// hides spontaneously and keeps the wait.
class CloseWatcher : public QObject
{
public:
    // The filter sees the window's events until the watcher is destroyed, which in
    // waitForTraceDecision happens when the wait returns.
    CloseWatcher(QWidget* window, QEventLoop* loop) : m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
    }
    ~CloseWatcher() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous())
            m_loop->quit();
        // Returning false lets the window still receive every event.
        return false;
    }

private:
    // A QPointer, so the destructor skips removing the filter when the window is already gone.
    QPointer<QWidget> m_window;
    QEventLoop* m_loop;
};

MainWindow::TraceStartAnswerer& traceStartAnswerer()
{
    // Empty until setTraceStartAnswerer is called. traceStart then falls back to the dialog's
    // exec.
    static MainWindow::TraceStartAnswerer answerer;
    return answerer;
}

} // namespace

MainWindow::TraceStartAnswerer MainWindow::setTraceStartAnswerer(TraceStartAnswerer answerer)
{
    // Returns the previous answerer so the caller can put it back later.
    return std::exchange(traceStartAnswerer(), std::move(answerer));
}

QString MainWindow::traceLogLine(const QString& word, const QDateTime& at)
{
    // Joins the word, four spaces, the date as dd.MM.yyyy, three spaces, the time in Qt::TextDate
    // form, and a newline.
    return word + QStringLiteral("    ") + at.date().toString(QStringLiteral("dd.MM.yyyy"))
           + QStringLiteral("   ") + at.time().toString(Qt::TextDate) + QLatin1Char('\n');
}

GXChart* MainWindow::tracedChart() const
{
    return m_tracedChart;
}

void MainWindow::appendTraceText(const QString& text)
{
    ui->text_output->append(text);
}

Z_Object* MainWindow::selectedIcon() const
{
    GXRep* rep = curRep();
    return rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
}

void MainWindow::informTrace(const QString& text)
{
    report(tr("Tarvix"), text, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
}

void MainWindow::setTraceLocked(bool locked)
{
    const QList<QWidget*> widgets{ui->menuBar,   ui->mainToolBar,       ui->toolBar,
                                  ui->toolBarUndoRedo, ui->toolColor, ui->toolControlsFonts,
                                  ui->dockWidget_4, ui->dockWidget_5};
    for (QWidget* widget : widgets)
        widget->setEnabled(!locked);
    // The trace works on the current tab's repository: it stays current.
    ui->projectTabs->tabBar()->setEnabled(!locked);
}

void MainWindow::unlockAfterTrace(GXRep* rep)
{
    setTraceLocked(false);
    // The repository on screen goes back to the actual mode directly.
    if (!rep || rep == curRep()) {
        setRepMode(Defs::rmActual);
        return;
    }
    // A repository out of view: its mode follows its charts and selection.
    if (rep->charts().isEmpty())
        rep->setMode(Defs::rmNoCharts);
    else
        rep->setMode(rep->grabber() && rep->grabber()->zObject() ? Defs::rmBlock : Defs::rmNotSelected);
}

void MainWindow::reactOnTraceStart()
{
    if (ui->actionStart_trace->isChecked()) {
        // A decision of a step outside a trace is still open: finish it first.
        if (m_traceWait) {
            ui->actionStart_trace->setChecked(false);
            return;
        }
        traceStart();
    } else {
        traceStop();
    }
}

void MainWindow::traceStart()
{
    Z_Object* selected = selectedIcon();
    if (!selected) {
        informTrace(tr("Not found selected object."));
        ui->actionStart_trace->setChecked(false);
        return;
    }
    auto* icon = qobject_cast<Z_ObjectVertical*>(selected);
    GXChart* chart = selected->masterChart();
    // Three conditions must hold: the icon is a Z_ObjectVertical, its kindObject is 1, and it
    // belongs to a chart. Each failure is reported and unchecks the action.
    if (!icon || selected->kindObject() != 1 || !chart) {
        informTrace(tr("Trace ONLY vertical objects."));
        ui->actionStart_trace->setChecked(false);
        return;
    }

    paintTraceSwatch(dlgTraceStart->labelColor, chart->traceColor);
    // Running the dialog runs the event loop, so the chart may be deleted meanwhile. The guard
    // catches that.
    QPointer<GXChart> guard(chart);
    // When an answerer is set, its return value is taken as the dialog result and the dialog is
    // not executed.
    const int result = traceStartAnswerer() ? traceStartAnswerer()(dlgTraceStart) : dlgTraceStart->exec();
    if (result != QDialog::Accepted || !guard) {
        ui->actionStart_trace->setChecked(false);
        return;
    }
    GXRep* rep = chart->rep();

    chart->paintAllWhite();
    setRepMode(Defs::rmTrace);
    setTraceLocked(true);
    ui->dockWidget_2->setVisible(true);
    ui->tabUniversum->setCurrentIndex(3);

    Z_ObjectVertical* start = icon;
    // To start from the beginning, the first object of the chart's start line is attached to the
    // grabber and the selection is read again. If nothing is selected, the lock, the colours and
    // the action are all undone.
    if (dlgTraceStart->rbStartFromBegin->isChecked()) {
        Z_VLine* line = chart->startVLine();
        Z_ObjectVertical* first = line ? line->firstObjV() : nullptr;
        if (rep && rep->grabber())
            rep->grabber()->attachZObject(first, true);
        start = qobject_cast<Z_ObjectVertical*>(selectedIcon());
        if (!start) {
            informTrace(tr("Not found selected object."));
            unlockAfterTrace(rep);
            chart->restoreColors();
            ui->actionStart_trace->setChecked(false);
            return;
        }
    }

    // m_tracedChart is set only after every check has passed, so traceStop restores only a chart
    // whose trace really began.
    m_tracedChart = chart;
    ui->text_output->clear();
    appendTraceText(traceLogLine(tr("TRACE"), QDateTime::currentDateTime()));
    chart->traceStep(start);
}

void MainWindow::traceStop()
{
    // A waiting decision ends with the trace it serves.
    if (m_traceWait)
        m_traceWait->quit();
    GXChart* chart = m_tracedChart;
    m_tracedChart = nullptr;
    // Uses the traced chart's repository, or the current one when no chart is recorded.
    unlockAfterTrace(chart ? chart->rep() : curRep());
    if (chart)
        chart->restoreColors();
    appendTraceText(traceLogLine(tr("TRACE STOP"), QDateTime::currentDateTime()));
}

void MainWindow::reactOnTraceStep()
{
    // One step at a time: the open decision comes first.
    if (m_traceWait)
        return;
    Z_Object* selected = selectedIcon();
    if (!selected) {
        informTrace(tr("Not found selected object."));
        return;
    }
    // Passing null lets the chart continue from its own trace position.
    if (GXChart* chart = selected->masterChart())
        chart->traceStep(nullptr);
}

bool MainWindow::waitForTraceDecision(QDialog* dialog, const QList<QAbstractButton*>& answers)
{
    // An open wait is never nested: a second request returns false at once.
    if (m_traceWait || !dialog)
        return false;

    QEventLoop loop;
    bool closed = false;
    for (QAbstractButton* answer : answers) {
        // Only a button turning on ends the wait; turning off is ignored.
        connect(answer, &QAbstractButton::toggled, &loop, [&loop](bool on) {
            if (on)
                loop.quit();
        });
    }
    // closed records that the dialog itself finished, as opposed to a button answering it.
    connect(dialog, &QDialog::finished, &loop, [&loop, &closed] {
        closed = true;
        loop.quit();
    });
    // Hiding the main window, other than by minimising, also ends the wait.
    CloseWatcher watcher(this, &loop);

    // Outside a trace nothing else keeps the chart still while the user
    // decides: the window and its views are locked for the wait.
    const bool outsideTrace = !ui->actionStart_trace->isChecked();
    if (outsideTrace) {
        setTraceLocked(true);
        ui->projectTabs->setEnabled(false);
    }
    // The dialog may be deleted while the loop runs. The QPointer detects that before the dialog
    // is touched again.
    QPointer<QDialog> shown(dialog);
    m_traceWait = &loop;
    dialog->show();
    loop.exec();
    // The wait is cleared before unlocking, so handlers reached from here see no open decision.
    m_traceWait = nullptr;
    if (outsideTrace) {
        ui->projectTabs->setEnabled(true);
        setTraceLocked(false);
    }
    if (!shown)
        return false;
    dialog->hide();

    for (QAbstractButton* answer : answers) {
        if (answer->isChecked())
            return true;
    }
    // Closing the dialog without an answer ends the trace it belongs to.
    if (closed && ui->actionStart_trace->isChecked()) {
        ui->actionStart_trace->setChecked(false);
        traceStop();
    }
    return false;
}

ModelShell::TraceDirection MainWindow::traceDirection(const QColor& colour)
{
    DlgTraceQuestion* dialog = dlgTraceQuestion;
    paintTraceSwatch(dialog->labelColor, colour);
    dialog->pbDown->setChecked(false);
    dialog->pbRight->setChecked(false);
    // With auto-exclusion off, both buttons can start unchecked. This is also why both can end up
    // checked.
    dialog->pbDown->setAutoExclusive(false);
    dialog->pbRight->setAutoExclusive(false);
    if (!waitForTraceDecision(dialog, {dialog->pbDown, dialog->pbRight}))
        return TraceDirection::None;
    // Down is looked at first when both are on.
    if (dialog->pbDown->isChecked())
        return TraceDirection::Down;
    return TraceDirection::Right;
}

int MainWindow::traceRoute(int routes, const QColor& colour)
{
    DlgTraceChoice* dialog = dlgTraceChoice;
    paintTraceSwatch(dialog->labelColor, colour);
    // pbOK starts unchecked, so checking it is the answer the wait looks for.
    dialog->pbOK->setChecked(false);
    dialog->cbRoute->clear();
    for (int route = 1; route <= routes; ++route)
        dialog->cbRoute->addItem(QString::number(route));
    // With fewer than one route, no dialog is shown and -1 is returned.
    if (routes < 1 || !waitForTraceDecision(dialog, {dialog->pbOK}))
        return -1;
    // The index is zero-based: with 3 routes, picking "2" returns 1.
    return dialog->cbRoute->currentIndex();
}

void MainWindow::chooseTraceColour(QLabel* swatch)
{
    Z_Object* selected = selectedIcon();
    GXChart* chart = selected ? selected->masterChart() : nullptr;
    const QColor initial = chart ? chart->traceColor : defaultTraceColor;
    const QColor colour = ZColorDialog::getColor(initial, this, QString());
    if (!colour.isValid())
        return;
    paintTraceSwatch(swatch, colour);
    // The picker may have let the chart go while it ran.
    selected = selectedIcon();
    chart = selected ? selected->masterChart() : nullptr;
    if (chart)
        chart->traceColor = colour;
}

void MainWindow::reactOnDlgTraceStartColor()
{
    chooseTraceColour(dlgTraceStart->labelColor);
}

void MainWindow::reactOnDlgTraceQuestionColor()
{
    chooseTraceColour(dlgTraceQuestion->labelColor);
}

void MainWindow::reactOnDlgTraceChoiceColor()
{
    chooseTraceColour(dlgTraceChoice->labelColor);
}

void MainWindow::reactOnNumbers()
{
    Z_Object* selected = selectedIcon();
    // Toggles the chart's numbering, for example from shown to hidden.
    if (GXChart* chart = selected ? selected->masterChart() : nullptr)
        chart->setNumbers(!chart->showNumbers);
}

void MainWindow::showGXChartLineBorders()
{
    Z_Object* selected = selectedIcon();
    GXChart* chart = selected ? selected->masterChart() : nullptr;
    if (!chart)
        return;
    chart->switchLineBorders();
    // The chart is refreshed before the labels are shown or the borders cleared, following the new
    // lineBorders state.
    chart->doRefresh(true);
    if (chart->lineBorders)
        chart->showVLineLabels();
    else
        chart->clearLineBorders();
}
