/*
 * Checks a chart made on a repository scene: its start line with Begin and End linked both ways,
 * its first header and flags, the modification stamps set when a chart is made or read, separate
 * items for two charts, a start line added only once, the saved position and view transform, a
 * refresh asked for while one runs, and the deletion of its items. Each test makes its own GXRep;
 * charts are made with new and hang on the repository as their QObject parent.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"

#include "elements/z_begin.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_vline.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TstChart : public QObject
{
    Q_OBJECT
private slots:
    void newChart();
    void newChartStampsChartAndRepository();
    void readingStampsOnce();
    void twoChartsHaveTheirOwnItems();
    void startLineIsAddedOnce();
    void switchLineBordersTwice();
    void savedPositionAndTransform();
    void refreshAskedDuringRefresh();
    void deletingTheChartDeletesItsItems();
};

void TstChart::newChart()
{
    GXRep rep(nullptr);
    // The 120 and 40 become the start line's place in the scene; the 1 comes back as the chart's
    // kind.
    auto* chart = new GXChart(&rep, 120, 40, 1, QString());
    QCOMPARE(chart->parent(), &rep);
    QCOMPARE(chart->rep(), &rep);

    Z_VLine* line = chart->startVLine();
    QVERIFY(line);
    QCOMPARE(line->scene(), &rep);
    // The line is a top-level scene item, so its scene position is the one the chart was given.
    QCOMPARE(line->parentItem(), nullptr);
    QCOMPARE(line->scenePos(), QPointF(120, 40));
    QCOMPARE(line->masterChart(), chart);

    auto* begin = qobject_cast<Z_Begin*>(line->firstObjV());
    QVERIFY(begin);
    QCOMPARE(begin->id(), int(Defs::idBegin));
    auto* end = qobject_cast<Z_End*>(begin->belowObjV());
    QVERIFY(end);
    QCOMPARE(end->id(), int(Defs::idEnd));
    QCOMPARE(begin->aboveObjV(), nullptr);
    QCOMPARE(end->aboveObjV(), begin);
    QCOMPARE(end->belowObjV(), nullptr);
    QCOMPARE(line->lastObjV(), end);
    // Both icons are children of the line, sit at its origin and know both the line and the chart.
    for (Z_ObjectVertical* icon : {static_cast<Z_ObjectVertical*>(begin), static_cast<Z_ObjectVertical*>(end)}) {
        QCOMPARE(icon->vLine(), line);
        QCOMPARE(icon->parentItem(), line);
        QCOMPARE(icon->masterChart(), chart);
        QCOMPARE(icon->pos(), QPointF(0, 0));
    }
    // Laid out once: only the heights follow the texts.
    QCOMPARE(begin->boundingRect().x(), -50.0);
    // Begin is 100 wide, centred on the line, so it starts at -50; End is 80 wide and starts at
    // -40.
    QCOMPARE(begin->boundingRect().width(), 100.0);
    QCOMPARE(end->boundingRect().x(), -40.0);
    QCOMPARE(end->boundingRect().width(), 80.0);

    QCOMPARE(chart->kind(), 1);
    QCOMPARE(chart->header.formatVersion, QStringLiteral("0.1"));
    QCOMPARE(chart->header.version, QStringLiteral("0.0.0"));
    QVERIFY(chart->paraOneLine);
    QVERIFY(!chart->showNumbers);
    QVERIFY(!chart->lineBorders);
    QCOMPARE(chart->traceColor, QColor(151, 178, 207, 255));
}

void TstChart::newChartStampsChartAndRepository()
{
    GXRep rep(nullptr);
    // Cleared first, so a valid stamp afterwards can only come from making the chart; the chart's
    // last change may not be earlier than its creation.
    rep.header.lastModifyDateTime.clear();
    QSignalSpy changed(&rep, &GXRep::changedRep);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    QVERIFY(changed.count() > 0);
    QVERIFY(QDateTime::fromString(rep.header.lastModifyDateTime, Qt::ISODate).isValid());
    const QDateTime created = QDateTime::fromString(chart->header.creationDateTime, Qt::ISODate);
    QVERIFY(created.isValid());
    QVERIFY(QDateTime::fromString(chart->header.lastModifyDateTime, Qt::ISODate) >= created);
}

// Each element hung in the chart as it is read would stamp it again, and
// the repository would tell its window each time.
void TstChart::readingStampsOnce()
{
    GXRep rep(nullptr);
    auto* written = new GXChart(&rep, 0, 0, 1, QString());
    Z_ObjectVertical* begin = written->startVLine()->firstObjV();
    QString document;
    // The document written is the block from Begin to Begin of a new chart.
    written->structBlockToXml(begin, begin, document);
    QVERIFY(!document.isEmpty());

    // Cleared and spied only after the first chart, so only the reading counts: exactly one
    // changedRep, however many elements are read.
    rep.header.lastModifyDateTime.clear();
    QSignalSpy changed(&rep, &GXRep::changedRep);
    auto* read = new GXChart(&rep, 0, 0, 0, document);
    // An icon below Begin shows that reading built the whole line.
    QVERIFY(read->startVLine()->firstObjV()->belowObjV());
    QCOMPARE(changed.count(), 1);
    QVERIFY(QDateTime::fromString(rep.header.lastModifyDateTime, Qt::ISODate).isValid());
    QVERIFY(QDateTime::fromString(read->header.lastModifyDateTime, Qt::ISODate).isValid());
}

void TstChart::twoChartsHaveTheirOwnItems()
{
    GXRep rep(nullptr);
    auto* first = new GXChart(&rep, 0, 0, 1, QString());
    auto* second = new GXChart(&rep, 500, 0, 1, QString());
    QVERIFY(first->startVLine() != second->startVLine());
    // Object names are unique across charts, and each icon reports its own chart.
    QVERIFY(first->startVLine()->objectName() != second->startVLine()->objectName());
    QVERIFY(first->startVLine()->firstObjV()->objectName() != second->startVLine()->firstObjV()->objectName());
    QCOMPARE(second->startVLine()->firstObjV()->masterChart(), second);
}

void TstChart::startLineIsAddedOnce()
{
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    Z_VLine* line = chart->startVLine();
    const int items = rep.items().size();
    // Setting the line the chart already has leaves the scene's item count unchanged.
    chart->setStartVLine(line);
    QCOMPARE(rep.items().size(), items);
    QCOMPARE(rep.items().count(line), 1);

    // A line in no scene yet is added once, and becomes the chart's start line.
    auto* other = new Z_VLine(nullptr);
    chart->setStartVLine(other);
    QCOMPARE(chart->startVLine(), other);
    QCOMPARE(other->scene(), &rep);
    QCOMPARE(rep.items().count(other), 1);
}

void TstChart::switchLineBordersTwice()
{
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    chart->switchLineBorders();
    QVERIFY(chart->lineBorders);
    chart->switchLineBorders();
    QVERIFY(!chart->lineBorders);
}

void TstChart::savedPositionAndTransform()
{
    FakeShell shell;
    shell.viewTransform = QTransform::fromScale(2, 2);
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 30, 70, 1, QString());
    // saveStartPos keeps the start line's position at that moment; later moves leave it. The saved
    // transform stays the identity until saveViewTransform takes the shell's view transform,
    // scaled by 2 here.
    chart->saveStartPos();
    chart->startVLine()->setPos(100, 100);
    QCOMPARE(chart->savedStartPos(), QPointF(30, 70));
    QCOMPARE(chart->savedViewTransform(), QTransform());
    chart->saveViewTransform();
    QCOMPARE(chart->savedViewTransform(), QTransform::fromScale(2, 2));
}

// A refresh asked for while one runs is not lost: it runs after it.
void TstChart::refreshAskedDuringRefresh()
{
    FakeShell shell;
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    int asked = 0;
    // Only the first view update asks again (asked++ is 0 just once), so exactly two refreshes
    // run, one after the other, and two views are updated.
    shell.onUpdateCurrentView = [&]() {
        if (asked++ == 0)
            chart->doRefresh();
    };
    chart->doRefresh();
    QCOMPARE(shell.viewsUpdated, 2);
    QCOMPARE(asked, 2);
}

void TstChart::deletingTheChartDeletesItsItems()
{
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    QPointer<Z_VLine> line = chart->startVLine();
    QPointer<Z_ObjectVertical> end = line->lastObjV();
    // The items may go by deferred deletion, so posted DeferredDelete events are sent before the
    // guarded pointers are checked.
    delete chart;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!line);
    QVERIFY(!end);
}

TARVIX_TEST(TstChart)
#include "tst_chart.moc"
