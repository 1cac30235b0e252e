#pragma once

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "app/mainwindow.h"

#include <QSignalSpy>
#include <QTest>

// Route links made by presses, the sources brought up by the mouse first
// (KeyFixture::hover).
namespace RoutePresses {

// Presses the source in mode 19 and the target in mode 20: the slot the
// choice names, one undo step of the text, back in mode 3 with no dot shown
// and a sound chart, which a refresh leaves as laying it out anew would.
inline void link(KeyFixture& f, ZDot* source, int kind, ZDot* target, int role, const QString& slot,
                 const QString& text)
{
    QCOMPARE(f.rep->mode(), int(Defs::rmRouteBreak));
    QVERIFY(source->isVisible());
    f.clickDot(source);
    QCOMPARE(f.rep->mode(), int(Defs::rmRouteLink));
    QCOMPARE(f.window->routeLink.routeKind, kind);
    QCOMPARE(f.window->routeLink.routeSource.data(), source->master());

    QVERIFY(target->isVisible());
    QCOMPARE(target->role(), role);
    QSignalSpy chosen(f.window.get(), &MainWindow::routeLinkChosen);
    f.clickDot(target);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), slot);
    QCOMPARE(f.undoTexts(), QStringList{text});
    QCOMPARE(f.rep->mode(), int(Defs::rmNotSelected));
    QVERIFY(f.shownDots().isEmpty());
    QVERIFY_CHART(f.chart, f.stack);
    QVERIFY_LAYOUT(f.chart);
}

// The step undone gives back the links before it, redone the links it made.
inline void undoRedo(KeyFixture& f, const QString& before)
{
    const QString after = chartLinks(f.chart);
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QVERIFY_LAYOUT(f.chart);
    QCOMPARE_LINKS(chartLinks(f.chart), before);
    f.stack->redo();
    QVERIFY_CHART(f.chart, f.stack);
    QVERIFY_LAYOUT(f.chart);
    QCOMPARE_LINKS(chartLinks(f.chart), after);
}

} // namespace RoutePresses
