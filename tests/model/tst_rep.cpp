/*
 * Checks GXRep, the scene that holds a repository's charts. It covers the defaults on
 * construction, distinct object names, the origin mark it paints and the selected connection dot.
 * It also covers the chart list, clipboard export, the header stamps and the mode. Tests whose
 * calls reach the main window create a FakeShell first; its counters record each refresh, each dot
 * enabled and each disabling of block buttons. Charts are created with the repository as their
 * parent, so the repository's destruction frees charts both in and out of its list.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"

#include "elements/z_action.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsRectItem>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TstRep : public QObject
{
    Q_OBJECT
private slots:
    void newRepository();
    void namesDiffer();
    void originMarkPaintsFourTicks_data();
    void originMarkPaintsFourTicks();
    void selectedDot();
    void chartList();
    void clearListChartsDeletesTheCharts();
    void selectedChartFollowsTheGrabber();
    void copyToClipboardInUtf8();
    void stampsAndMode();
};

void TstRep::newRepository()
{
    // Defaults: the name "New", no mode selected, no charts and no dot. The scene rectangle is
    // 100000 square and centred on the origin, and header.space holds the same rectangle as text.
    // The grabber belongs to this repository and holds no icon.
    GXRep rep(nullptr);
    QCOMPARE(rep.name(), QStringLiteral("New"));
    QCOMPARE(rep.mode(), Defs::rmNotSelected);
    QVERIFY(rep.charts().isEmpty());
    QCOMPARE(rep.selectedDot(), nullptr);
    QCOMPARE(rep.sceneRect(), QRectF(-50000, -50000, 100000, 100000));
    QCOMPARE(rep.header.space, QStringLiteral("-50000 -50000 100000 100000"));
    QCOMPARE(rep.header.version, QStringLiteral("0.1"));
    QCOMPARE(rep.header.formatVersion, QStringLiteral("0.1"));
    QCOMPARE(rep.header.release, QStringLiteral("1"));
    QCOMPARE(rep.header.editing, QStringLiteral("yes"));
    QVERIFY(rep.grabber());
    QCOMPARE(rep.grabber()->rep(), &rep);
    QCOMPARE(rep.grabber()->zObject(), nullptr);

    // The selection frame starts hidden. It sits at z 10000 and is a dark blue rectangle at 0.3
    // opacity.
    QGraphicsRectItem* frame = rep.selectionFrame();
    QCOMPARE(frame->scene(), &rep);
    QVERIFY(!frame->isVisible());
    QCOMPARE(frame->zValue(), 10000.0);
    QCOMPARE(frame->rect(), QRectF(0, 0, 100, 100));
    QCOMPARE(frame->brush().color(), QColor(Qt::darkBlue));
    QCOMPARE(frame->opacity(), 0.3);

    // The origin mark is visible at z 20000, above the frame, with a 40 by 40 bound centred on the
    // origin.
    Crosser* mark = rep.crosser();
    QCOMPARE(mark->scene(), &rep);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->zValue(), 20000.0);
    QCOMPARE(mark->pos(), QPointF(0, 0));
    QCOMPARE(mark->boundingRect(), QRectF(-20, -20, 40, 40));
    QCOMPARE(mark->opacity(), 0.8);
}

void TstRep::namesDiffer()
{
    GXRep first(nullptr);
    GXRep second(nullptr);
    for (const GXRep* rep : {&first, &second}) {
        // Each name has the same fixed length and is wrapped in "rep{" and "}", and the two names
        // must differ.
        QCOMPARE(rep->objectName().size(), 41);
        QVERIFY(rep->objectName().startsWith(QLatin1String("rep{")));
        QVERIFY(rep->objectName().endsWith(QLatin1Char('}')));
    }
    QVERIFY(first.objectName() != second.objectName());
}

void TstRep::originMarkPaintsFourTicks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("painted");
    // Ticks 12 from the origin on each axis are painted. The centre, points 3 away from it and the
    // diagonal are left unpainted.
    QTest::newRow("origin") << QPoint(0, 0) << false;
    QTest::newRow("left tick") << QPoint(-12, 0) << true;
    QTest::newRow("right tick") << QPoint(12, 0) << true;
    QTest::newRow("upper tick") << QPoint(0, -12) << true;
    QTest::newRow("lower tick") << QPoint(0, 12) << true;
    QTest::newRow("gap left of the origin") << QPoint(-3, 0) << false;
    QTest::newRow("gap below the origin") << QPoint(0, 3) << false;
    QTest::newRow("off the axes") << QPoint(-12, -12) << false;
}

void TstRep::originMarkPaintsFourTicks()
{
    QFETCH(QPoint, point);
    QFETCH(bool, painted);
    GXRep rep(nullptr);
    // The mark is painted onto a black 60 by 60 image. Moving the origin by 30 puts the mark's
    // (0,0) at the image centre, and the same offset is added when the pixel is read.
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(30, 30);
    rep.crosser()->paint(&painter, nullptr, nullptr);
    painter.end();
    const QColor seen = image.pixelColor(point + QPoint(30, 30));
    // A painted pixel is exactly the light grey (220,220,220).
    QCOMPARE(seen == QColor(220, 220, 220), painted);
}

void TstRep::selectedDot()
{
    FakeShell shell;
    GXRep rep(nullptr);
    Z_Action first;
    Z_Action second;
    // Selecting a dot marks it; selecting another dot unmarks the first.
    rep.setSelectedDot(first.dotDown());
    QVERIFY(first.dotDown()->isMarked());
    rep.setSelectedDot(second.dotLeft());
    QCOMPARE(rep.selectedDot(), second.dotLeft());
    QVERIFY(!first.dotDown()->isMarked());
    QVERIFY(second.dotLeft()->isMarked());
    // The shell is asked to enable tools once for each dot selected, in order. Block buttons are
    // not disabled while a dot is chosen.
    QCOMPARE(shell.enabledForDots, (QList<ZDot*>{first.dotDown(), second.dotLeft()}));
    QCOMPARE(shell.blockButtonsDisabled, 0);

    // Clearing the selection unmarks the dot and disables the block buttons once.
    rep.setSelectedDot(nullptr);
    QCOMPARE(rep.selectedDot(), nullptr);
    QVERIFY(!second.dotLeft()->isMarked());
    QCOMPARE(shell.blockButtonsDisabled, 1);
}

void TstRep::chartList()
{
    FakeShell shell;
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    auto* other = new GXChart(&rep, 300, 0, 1, QString());
    rep.addChart(chart);
    rep.addChart(other);
    // Duplicates are accepted, and each add refreshes the shell's repository view once.
    rep.addChart(chart);
    QCOMPARE(rep.charts(), (QList<GXChart*>{chart, other, chart}));
    QCOMPARE(shell.repozitoriesRefreshed, 3);
    // Removing drops every copy of the chart. A refresh happens even when there is nothing left to
    // remove, which gives the fifth refresh.
    rep.removeChart(chart);
    QCOMPARE(rep.charts(), QList<GXChart*>{other});
    QCOMPARE(shell.repozitoriesRefreshed, 4);
    rep.removeChart(chart);
    QCOMPARE(rep.charts(), QList<GXChart*>{other});
    QCOMPARE(shell.repozitoriesRefreshed, 5);
    // A chart out of the list is still the repository's.
    QCOMPARE(chart->parent(), &rep);
}

void TstRep::clearListChartsDeletesTheCharts()
{
    FakeShell shell;
    GXRep rep(nullptr);
    // Clearing an empty list still refreshes once.
    rep.clearListCharts();
    QCOMPARE(shell.repozitoriesRefreshed, 1);

    // A QPointer becomes null when its chart is deleted, which shows that clearing deleted both
    // charts, including the one listed twice.
    QPointer<GXChart> chart = new GXChart(&rep, 0, 0, 1, QString());
    QPointer<GXChart> other = new GXChart(&rep, 300, 0, 1, QString());
    rep.addChart(chart);
    rep.addChart(other);
    rep.addChart(chart);
    rep.clearListCharts();
    QVERIFY(!chart);
    QVERIFY(!other);
    QVERIFY(rep.charts().isEmpty());
    // Five refreshes: one for each clear and one for each add.
    QCOMPARE(shell.repozitoriesRefreshed, 5);
}

void TstRep::selectedChartFollowsTheGrabber()
{
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    rep.addChart(chart);
    QCOMPARE(rep.selectedChart(), nullptr);
    // selectedChart follows the grabber's icon. It is null before anything is selected, this chart
    // once its first icon is grabbed, and null again after detaching.
    chart->startVLine()->firstObjV()->selectInGrabber();
    QCOMPARE(rep.grabber()->zObject(), chart->startVLine()->firstObjV());
    QCOMPARE(rep.selectedChart(), chart);
    rep.grabber()->detachZObject(true);
    QCOMPARE(rep.selectedChart(), nullptr);
}

void TstRep::copyToClipboardInUtf8()
{
    // Text with non-ASCII characters must reach the clipboard as UTF-8 bytes under the given MIME
    // type. The clipboard is cleared afterwards so that later tests start with it empty.
    const QString text = QStringLiteral("<gxstruct>\u0414\u0430 \u00e9</gxstruct>");
    GXRep::copyToClipboard(QStringLiteral("text/gx-block"), text);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat(QStringLiteral("text/gx-block")));
    QCOMPARE(data->data(QStringLiteral("text/gx-block")), text.toUtf8());
    QApplication::clipboard()->clear();
}

void TstRep::stampsAndMode()
{
    GXRep rep(nullptr);
    QSignalSpy changed(&rep, &GXRep::changedRep);
    // The stamp is emptied first, so a valid ISO date-time afterwards must come from the setter.
    // Setting the creation stamp emits no second changedRep.
    rep.header.lastModifyDateTime.clear();
    rep.setLastModifyDateTimeAkaCur();
    QCOMPARE(changed.count(), 1);
    QVERIFY(QDateTime::fromString(rep.header.lastModifyDateTime, Qt::ISODate).isValid());
    rep.setCreationDateTimeAkaCur();
    QCOMPARE(changed.count(), 1);

    rep.setName(QStringLiteral("Mine"));
    QCOMPARE(rep.name(), QStringLiteral("Mine"));
    // The repository keeps what it is given: the main window validates modes.
    rep.setMode(Defs::RepMode(6));
    QCOMPARE(int(rep.mode()), 6);
}

TARVIX_TEST(TstRep)
#include "tst_rep.moc"
