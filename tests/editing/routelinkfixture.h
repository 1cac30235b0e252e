#pragma once

#include "app/mainwindow.h"
#include "editing/chainops.h"
#include "tests/common/chartcheck.h"
#include "tests/editing/editfixture.h"

#include <QTest>
#include <QUndoStack>

// Charts for the route-link commands, made through the insertion commands
// and, where a chart needs lines that only a route link makes, by hand.
namespace RouteCharts {

inline Z_ObjectVertical* insertBelow(MainWindow* mw, const TBlock& block, Z_ObjectVertical* above)
{
    mw->cmd_insertBlockDown(block, above->dotDown());
    return static_cast<Z_ObjectVertical*>(block.first);
}

inline Z_ObjectVertical* action(MainWindow* mw, Z_ObjectVertical* above)
{
    return insertBelow(mw, mw->createBlockAction(above->vLine()), above);
}

// A fork below the icon; its question.
inline Z_ObjectVertical* fork(MainWindow* mw, Z_ObjectVertical* above)
{
    return insertBelow(mw, mw->createBlockFork(above->vLine()), above);
}

inline Z_VLine* rightLine(Z_ObjectVertical* icon)
{
    return qobject_cast<Z_VLine*>(icon->rightline.data());
}

// The collector a question's branch merges at.
inline Z_ObjectVertical* collectorOf(Z_ObjectVertical* question)
{
    return rightLine(question)->belowObjV();
}

inline Z_ObjectVertical* endOf(Z_VLine* line)
{
    return line->lastObjV();
}

// The lines of a node's merge chain, left to right.
inline QList<Z_VLine*> mergeChain(Z_ObjectVertical* node)
{
    QList<Z_VLine*> lines;
    for (Z_VLine* line = rightLine(node); line && lines.size() < 50; line = line->downRightVLine())
        lines << line;
    return lines;
}

// The icons of a line from its first one down.
inline QList<Z_ObjectVertical*> icons(Z_VLine* line)
{
    return ChainOps::chainFrom(line->firstObjV());
}

// The branch of a fork that stands on a side line stops merging at the
// fork's own collector and joins, as the last line, the merge chain of the
// side line's node; the fork's collector goes.
inline void mergeFurther(Z_ObjectVertical* question)
{
    Z_VLine* branch = rightLine(question);
    Z_ObjectVertical* own = branch->belowObjV();
    Z_ObjectVertical* node = question->vLine()->belowObjV();
    Z_VLine* last = node->lastDownRightVLine();
    own->aboveObjV()->setBelowObjV(own->belowObjV());
    own->belowObjV()->setAboveObjV(own->aboveObjV());
    branch->setBelowObjV(node);
    last->setDownRightVLine(branch);
    branch->setDownLeftVLine(last);
    ChainOps::takeOut(own);
    own->deleteLater();
}

// Records the route in the window as the two presses would and calls the
// slot, which pushes its command; the pushed command bears the undo text.
inline void linkRoute(MainWindow* mw, void (MainWindow::*slot)(), Z_ObjectVertical* source, int kind,
                      Z_ObjectVertical* target, int role, const char* undoText)
{
    mw->resetRouteLink();
    mw->routeLink.sourceSet = true;
    mw->routeLink.targetSet = true;
    mw->routeLink.routeKind = kind;
    mw->routeLink.routeSource = source;
    mw->routeLink.targetRole = role;
    mw->routeLink.routeTarget = target;
    (mw->*slot)();
    QCOMPARE(mw->undoStack->undoText(), QString::fromLatin1(undoText));
}

// After the push: the chart is sound after every step, an undo gives back
// the links it had before, and every redo gives the links of the first.
// Ends with the route undone when asked, so that the stack is destroyed in
// that state.
inline void roundTrip(GXChart* chart, QUndoStack* stack, const QString& before, bool endUndone)
{
    QCOMPARE(stack->count(), 1);
    QVERIFY_CHART(chart, stack);
    const QString done = chartLinks(chart);
    QVERIFY(done != before);
    stack->undo();
    QVERIFY_CHART(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), before);
    stack->redo();
    QVERIFY_CHART(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), done);
    undoRedoTwice(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), done);
    QVERIFY_LAYOUT_OF_DOCUMENT(chart);
    if (endUndone) {
        stack->undo();
        QVERIFY_CHART(chart, stack);
    }
}

} // namespace RouteCharts
