/*
 * Drives the main window's chart commands through the undo stack of a one-tab shell: creating,
 * deleting, moving and pasting whole charts. After each do, undo and redo the tests check the
 * repository's chart list, the scene of the start line, the grabber's selected object and the
 * tree's item count. The local ChartFixture makes repository "A", shows it in the only tab, and
 * fixes the view's frame, size and center so that positions taken from the view repeat. Where a
 * new push follows an undo, QPointers and flushDeletes check that the dropped command takes its
 * chart and elements with it.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

namespace {

// ShellFixture extended with one repository in tab 0 and its viewer kept at hand.
struct ChartFixture : ShellFixture {
    ChartFixture()
    {
        rep = addRep(QStringLiteral("A"));
        setTabs({rep}, 0);
        view = viewAt(0);
        // No frame, a fixed size and a fixed center keep the viewport-to-scene mapping that
        // newChartPos uses the same on every run.
        view->setFrameStyle(QFrame::NoFrame);
        view->resize(400, 300);
        view->centerOn(QPointF(120, 80));
    }
    GXRep* rep = nullptr;
    Viewer* view = nullptr;
};

// Counts the children of the tree's first top-level item; -1 when the tree has no top-level item,
// so an empty repository (0) stays distinct from an empty tree.
int chartItems(QTreeWidget* tree)
{
    return tree->topLevelItemCount() ? tree->topLevelItem(0)->childCount() : -1;
}

} // namespace

class TstChartCommands : public QObject
{
    Q_OBJECT
private slots:
    void newChartUndoRedo();
    void deleteChartRestoresSelection();
    void moveChartMerges();
    void insertChartWithoutChart();
    void insertChartUndoRedo();
};

void TstChartCommands::newChartUndoRedo()
{
    ChartFixture f;
    // The expected spot is viewport point (20, 20) mapped into the scene and then moved 50 to the
    // right.
    const QPointF expected = f.view->mapToScene(QPoint(20, 20)) + QPointF(50, 0);
    QCOMPARE(f.window->newChartPos(), expected);

    f.window->cmd_createNewPrimitive(f.window->newChartPos());
    QCOMPARE(f.undoTexts(), QStringList({"Create new primitive"}));
    QCOMPARE(f.rep->charts().size(), 1);
    QPointer<GXChart> chart = f.rep->charts().first();
    QPointer<Z_VLine> line = chart->startVLine();
    QPointer<Z_ObjectVertical> begin = line->firstObjV();
    const QString beginName = begin->objectName();
    QCOMPARE(line->pos(), expected);
    QCOMPARE(line->scene(), f.rep);
    // The new chart's Begin, the first object of its start line, becomes the selected object.
    QCOMPARE(f.rep->grabber()->zObject(), static_cast<Z_Object*>(begin.data()));
    QCOMPARE(chartItems(f.tree), 1);

    // Undo takes the chart out of the list, the line out of the scene, the selection and the tree
    // item away, but the objects stay alive, held by the command.
    f.stack->undo();
    QVERIFY(f.rep->charts().isEmpty());
    QVERIFY(!line->scene());
    QVERIFY(!f.rep->grabber()->zObject());
    QCOMPARE(chartItems(f.tree), 0);

    // Redo brings back the very same chart, line and Begin (same pointers, same name), along with
    // the selection.
    f.stack->redo();
    QCOMPARE(f.rep->charts(), QList<GXChart*>({chart.data()}));
    QCOMPARE(chart->startVLine(), line.data());
    QCOMPARE(line->scene(), f.rep);
    QVERIFY(line->isVisible());
    QCOMPARE(line->firstObjV(), begin.data());
    QCOMPARE(begin->objectName(), beginName);
    QCOMPARE(f.rep->grabber()->zObject(), static_cast<Z_Object*>(begin.data()));
    QCOMPARE(chartItems(f.tree), 1);

    // Undone and then replaced by a new step, the chart goes with its elements.
    f.stack->undo();
    // Pushing after the undo drops the undone command; once the deferred deletions run, all three
    // QPointers are null.
    f.window->cmd_createNewPrimitive(QPointF(500, 0));
    ShellFixture::flushDeletes();
    QVERIFY(!chart);
    QVERIFY(!line);
    QVERIFY(!begin);
    QCOMPARE(f.rep->charts().size(), 1);
}

void TstChartCommands::deleteChartRestoresSelection()
{
    ChartFixture f;
    f.window->cmd_createNewPrimitive(QPointF(0, 0));
    f.window->cmd_createNewPrimitive(QPointF(600, 0));
    GXChart* doomed = f.rep->charts().first();
    // The selection goes on the End, the object below Begin in the first chart, so that chart
    // becomes the current one to delete.
    Z_ObjectVertical* end = doomed->startVLine()->firstObjV()->belowObjV();
    f.rep->grabber()->attachZObject(end, true);
    // Cleared so that the delete is the only entry compared below.
    f.stack->clear();
    GXChart* survivor = f.rep->charts().at(1);
    // The survivor's dot is given a role, made visible and marked and listed as shown; deleting
    // the other chart must reset all of these.
    ZDot* offered = survivor->startVLine()->firstObjV()->dotDown();
    offered->setRole(16);
    offered->setDotVisible(true);
    offered->setMarked(true);
    survivor->listShownDots << offered;

    f.window->cmd_deleteCurrentChart();
    QVERIFY(!offered->isVisible());
    QVERIFY(!offered->isMarked());
    QCOMPARE(offered->role(), 0);
    QVERIFY(survivor->listShownDots.isEmpty());
    QCOMPARE(f.undoTexts(), QStringList({"Delete current chart"}));
    QCOMPARE(f.rep->charts().size(), 1);
    // The deleted chart's line is off the scene but the object itself still exists, kept by the
    // command for undo.
    QVERIFY(!doomed->startVLine()->scene());
    QVERIFY(!f.rep->grabber()->zObject());
    QCOMPARE(chartItems(f.tree), 1);

    f.stack->undo();
    QCOMPARE(f.rep->charts().size(), 2);
    QCOMPARE(doomed->startVLine()->scene(), f.rep);
    // Undo puts the selection back on the same End that was chosen before the delete.
    QCOMPARE(f.rep->grabber()->zObject(), static_cast<Z_Object*>(end));
    QCOMPARE(chartItems(f.tree), 2);

    // Destroyed while in force, the command leaves the chart to its repository.
    QPointer<GXChart> kept = doomed;
    f.stack->redo();
    // Redo leaves the delete in force, and clear() then destroys the command; the chart must
    // survive with the repository as its QObject parent.
    f.stack->clear();
    ShellFixture::flushDeletes();
    QVERIFY(kept);
    QCOMPARE(kept->parent(), f.rep);

    // Without a selection there is nothing to delete.
    f.window->cmd_deleteCurrentChart();
    // The grabber is empty after the delete, so there is no current chart and nothing is pushed.
    QCOMPARE(f.stack->count(), 0);
}

void TstChartCommands::moveChartMerges()
{
    ChartFixture f;
    f.window->cmd_createNewPrimitive(QPointF(10, 20));
    GXChart* chart = f.rep->charts().first();
    Z_VLine* line = chart->startVLine();
    f.stack->clear();

    // The start position is saved once, before the three moves; they merge into one entry that
    // undoes back to (10, 20).
    chart->saveStartPos();
    for (int k = 1; k <= 3; ++k) {
        line->setPos(10 + 5 * k, 20 + k);
        f.window->cmd_movedChart(chart);
    }
    QCOMPARE(f.undoTexts(), QStringList({"Move chart"}));
    // After the last pass, k = 3 gives (10 + 15, 20 + 3) = (25, 23).
    QCOMPARE(line->pos(), QPointF(25, 23));

    f.stack->undo();
    QCOMPARE(line->pos(), QPointF(10, 20));
    f.stack->redo();
    QCOMPARE(line->pos(), QPointF(25, 23));

    // A move of another chart is an entry of its own.
    f.window->cmd_createNewPrimitive(QPointF(500, 0));
    GXChart* other = f.rep->charts().at(1);
    other->saveStartPos();
    other->startVLine()->setPos(520, 0);
    f.window->cmd_movedChart(other);
    chart->saveStartPos();
    line->setPos(0, 0);
    f.window->cmd_movedChart(chart);
    // Entries are listed oldest first; the other chart's move and the second move of the first
    // chart each get an entry of their own.
    QCOMPARE(f.undoTexts(),
             QStringList({"Move chart", "Create new primitive", "Move chart", "Move chart"}));
}

void TstChartCommands::insertChartWithoutChart()
{
    ChartFixture f;
    // A schema document with no chart in it. The clipboard takes ownership of the mime data.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/gx-schema"), "<gxstruct/>");
    QApplication::clipboard()->setMimeData(data);

    ReportRecorder recorder;
    f.window->cmd_insertChartFromClipboard(QPointF(0, 0));
    ShellFixture::flushDeletes();
    // Exactly one report, a parse error, and neither a push nor a chart.
    QCOMPARE(recorder.texts().size(), 1);
    QVERIFY(recorder.texts().first().startsWith(QStringLiteral("reader.parse Error: ")));
    QCOMPARE(f.stack->count(), 0);
    QVERIFY(f.rep->charts().isEmpty());
    // Cleared so the next test starts with an empty clipboard.
    QApplication::clipboard()->clear();
}

void TstChartCommands::insertChartUndoRedo()
{
    ChartFixture f;
    // A second repository "B" gets a tab; setCurTab(1) later makes it the current repository while
    // the chart lives in "A".
    GXRep* other = f.addRep(QStringLiteral("B"));
    f.setTabs({other}, 0);

    QString document;
    {
        // The source chart exists only inside this scope: it is written out from its Begin to its
        // Begin and destroyed, so the pasted chart can share no objects with it.
        GXChart source(f.rep, 0, 0, 0, QString());
        Z_ObjectVertical* sourceBegin = source.startVLine()->firstObjV();
        source.structBlockToXml(sourceBegin, sourceBegin, document);
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/gx-schema"), document.toUtf8());
    QApplication::clipboard()->setMimeData(data);
    f.window->cmd_insertChartFromClipboard(QPointF(300, 40));
    // While the clipboard holds a chart nothing can be selected.
    QApplication::clipboard()->clear();

    QCOMPARE(f.undoTexts(), QStringList({"Insert chart"}));
    QCOMPARE(f.rep->charts().size(), 1);
    QPointer<GXChart> chart = f.rep->charts().first();
    QPointer<Z_VLine> line = chart->startVLine();
    QPointer<Z_ObjectVertical> begin = line->firstObjV();
    // The pasted chart's start line lands exactly on the given point.
    QCOMPARE(line->pos(), QPointF(300, 40));
    QCOMPARE(line->scene(), f.rep);
    QCOMPARE(chartItems(f.tree), 1);

    f.stack->undo();
    // After undo and redo the same chart is back, and its Begin is selected.
    f.stack->redo();
    QCOMPARE(f.rep->charts(), QList<GXChart*>({chart.data()}));
    QCOMPARE(line->scene(), f.rep);
    QCOMPARE(f.rep->grabber()->zObject(), static_cast<Z_Object*>(begin.data()));

    // Undone from the other repository's tab, the chart's own selection goes.
    f.window->setCurTab(1);
    QCOMPARE(f.window->curRep(), other);
    f.stack->undo();
    QVERIFY(f.rep->charts().isEmpty());
    QVERIFY(!line->scene());
    QVERIFY(!f.rep->grabber()->zObject());
    // Undoing the insertion clears both the current and the previous grabber object of repository
    // "A", even though "B" is the current tab.
    QVERIFY(!f.rep->grabber()->prevZObject());
    QCOMPARE(chartItems(f.tree), 0);

    // Undone and replaced by a new step, the inserted chart goes with its elements.
    f.window->cmd_createNewPrimitive(QPointF(0, 0));
    ShellFixture::flushDeletes();
    QVERIFY(!chart);
    QVERIFY(!line);
    QVERIFY(!begin);
}

TARVIX_TEST(TstChartCommands)
#include "tst_chartcommands.moc"
