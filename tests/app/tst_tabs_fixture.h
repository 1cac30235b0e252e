#pragma once

#include "tests/common/tempcwd.h"

#include "app/mainwindow.h"
#include "app/zrepozitories.h"
#include "model/defs.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "view/viewer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

// A main window in English in a fresh working folder, not shown, with no
// repository, and helpers to build repositories and tabs in it.
struct ShellFixture {
    ShellFixture()
    {
        QFile ini(cwd.filePath(QStringLiteral("tarvix.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[main]\nlang=2\n");
        ini.close();
        Defs::resetInstance();
        Defs::instance();
        {
            // A test started with arguments hands the first one to the window
            // as a project to open; its complaint must not wait for a click.
            ReportRecorder quiet;
            window = std::make_unique<MainWindow>();
        }
        tabs = window->findChild<QTabWidget*>(QStringLiteral("projectTabs"));
        tree = window->findChild<QTreeWidget*>(QStringLiteral("treeReps"));
        stack = window->undoStack;
    }
    ~ShellFixture()
    {
        window.reset();
        flushDeletes();
        Defs::resetInstance();
    }
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A repository of that name added through its command, without a view.
    GXRep* addRep(const QString& name)
    {
        auto* rep = new GXRep(window.get(), nullptr);
        rep->setName(name);
        return window->cmd_addRep(rep);
    }

    // Tabs showing the repositories in this order, built directly so that
    // any order can be set up; the labels follow the groups.
    void setTabs(const QList<GXRep*>& order, int current)
    {
        window->fixTabChanges = false;
        for (GXRep* rep : order) {
            auto* view = new Viewer(QStringLiteral("***"), window.get(), nullptr);
            view->setRep(rep);
            tabs->addTab(view, QStringLiteral("*-*"));
        }
        window->renamingAllTabs();
        window->fixTabChanges = true;
        window->setCurTab(current);
        stack->clear();
    }

    QStringList labels() const
    {
        QStringList result;
        for (int i = 0; i < tabs->count(); ++i)
            result << tabs->tabText(i);
        return result;
    }

    QStringList treeTexts() const
    {
        QStringList result;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            result << tree->topLevelItem(i)->text(0);
        return result;
    }

    QStringList undoTexts() const
    {
        QStringList result;
        for (int i = 0; i < stack->count(); ++i)
            result << stack->text(i);
        return result;
    }

    Viewer* viewAt(int index) const { return qobject_cast<Viewer*>(tabs->widget(index)); }

    TempWorkingDir cwd;
    std::unique_ptr<MainWindow> window;
    QTabWidget* tabs = nullptr;
    QTreeWidget* tree = nullptr;
    QUndoStack* stack = nullptr;
};
