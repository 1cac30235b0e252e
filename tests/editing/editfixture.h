#pragma once

#include "app/mainwindow.h"
#include "model/defs.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "tests/common/chartcheck.h"
#include "tests/common/tempcwd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QUndoStack>
#include <memory>

// A main window built in English in a folder of its own, for the slots and
// the commands that call it back.
class EditWindow
{
public:
    EditWindow()
    {
        QFile ini(cwd.filePath(QStringLiteral("tarvix.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[main]\nlang=2\n");
        ini.close();
        Defs::resetInstance();
        Defs::instance();
        // The construction opens a project named on the command line (a test
        // run with arguments has one): its boxes must not wait for a user.
        ReportRecorder quiet;
        window = std::make_unique<MainWindow>();
    }
    ~EditWindow()
    {
        window.reset();
        Defs::resetInstance();
    }

    MainWindow* get() const { return window.get(); }

private:
    TempWorkingDir cwd;
    std::unique_ptr<MainWindow> window;
};

// A repository scene holding one new chart: a start line with Begin above End.
class ChartFixture
{
public:
    explicit ChartFixture(MainWindow* mainWindow = nullptr)
        : rep(new GXRep(mainWindow))
    {
        chart = new GXChart(rep.get(), 0, 0, 0, QString());
        rep->addChart(chart);
    }

    Z_VLine* line() const { return chart->startVLine(); }
    Z_ObjectVertical* begin() const { return line()->firstObjV(); }
    Z_ObjectVertical* end() const { return begin()->belowObjV(); }

    std::unique_ptr<GXRep> rep;
    GXChart* chart = nullptr;
};

// Runs the deletions asked for with deleteLater.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window an editing test class shares between its tests: made before
// the first test, deleted after the last.
inline void openEditWindow(std::unique_ptr<EditWindow>& window, MainWindow*& mw, QUndoStack*& stack)
{
    window = std::make_unique<EditWindow>();
    mw = window->get();
    stack = mw->undoStack;
}

inline void closeEditWindow(std::unique_ptr<EditWindow>& window)
{
    window.reset();
    runDeferredDeletes();
}

// Ends one test: the boxes it raised, the undo stack emptied and what it
// released deleted. A test is expected to raise no box it did not catch.
inline QStringList endEditTest(std::unique_ptr<ReportRecorder>& recorder, QUndoStack* stack)
{
    const QStringList reports = recorder->texts();
    recorder.reset();
    stack->clear();
    runDeferredDeletes();
    return reports;
}

// The classes of the icons down the line, without their "Z_" prefix; a loop
// question is marked "#44". At most 50, so that a chain that loops ends.
inline QStringList classesOf(Z_VLine* line)
{
    QStringList names;
    for (Z_ObjectVertical* icon = line ? line->firstObjV() : nullptr; icon && names.size() < 50;
         icon = icon->belowObjV()) {
        QString name = QString::fromLatin1(icon->metaObject()->className()).mid(2);
        if (icon->id() == Defs::idQuestionCycle)
            name += QStringLiteral("#44");
        names << name;
    }
    return names;
}

// The base of an editing test class: one window shared by its tests, a
// recorder that catches every box of a test, and each test ended with the
// undo stack emptied and no box left uncaught.
class EditWindowTest : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<EditWindow> window;
    MainWindow* mw = nullptr;
    QUndoStack* stack = nullptr;
    std::unique_ptr<ReportRecorder> recorder;

private slots:
    void initTestCase() { openEditWindow(window, mw, stack); }
    void cleanupTestCase() { closeEditWindow(window); }
    void init() { recorder = std::make_unique<ReportRecorder>(); }
    void cleanup()
    {
        const QStringList reports = endEditTest(recorder, stack);
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
    }
};

// Undoes and redoes the last command twice, checking the chart each time and
// that every redo and every undo gives the same links.
inline void undoRedoTwice(GXChart* chart, QUndoStack* stack)
{
    const QString done = chartLinks(chart);
    stack->undo();
    QVERIFY_CHART(chart, stack);
    const QString undone = chartLinks(chart);
    for (int i = 0; i < 2; ++i) {
        stack->redo();
        QVERIFY_CHART(chart, stack);
        QCOMPARE_LINKS(chartLinks(chart), done);
        stack->undo();
        QVERIFY_CHART(chart, stack);
        QCOMPARE_LINKS(chartLinks(chart), undone);
    }
    stack->redo();
    QVERIFY_CHART(chart, stack);
}
