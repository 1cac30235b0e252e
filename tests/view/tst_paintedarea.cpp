// A chart's start line covers the area its chart paints, so that a view
// passes over a chart out of sight at once: the area must hold everything
// hanging below the line, and it must not take a click or count as an item
// under the pointer.
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/files/chartdocfixtures.h"

#include "view/viewer.h"

#include <QTest>

namespace {

// Names the first item of the chart the line's area leaves out, if any.
QString outside(GXChart* chart)
{
    Z_VLine* line = chart->startVLine();
    const QRectF area = line->sceneBoundingRect();
    for (QGraphicsItem* item : hanging(line)) {
        const QRectF r = item->sceneBoundingRect();
        // Edge by edge: a rectangle without height is in no other one.
        const bool inside = r.left() >= area.left() && r.right() <= area.right() && r.top() >= area.top()
                            && r.bottom() <= area.bottom();
        if (!r.isNull() && !inside)
            return QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                .arg(QString::fromLatin1(typeid(*item).name()))
                .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    }
    return QString();
}

} // namespace

class TstPaintedArea : public QObject
{
    Q_OBJECT
private slots:
    void coversTheChart_data();
    void coversTheChart();
    void isNoItemUnderThePointer();
    void init() { rep = new GXRep(nullptr); }
    void cleanup()
    {
        delete rep;
        rep = nullptr;
        releaseDeferred();
    }

private:
    GXRep* rep = nullptr;
};

void TstPaintedArea::coversTheChart_data()
{
    QTest::addColumn<int>("which");
    const QStringList names = sampleNames();
    for (int which = 0; which < names.size(); ++which)
        QTest::newRow(qPrintable(names.at(which))) << which;
}

void TstPaintedArea::coversTheChart()
{
    QFETCH(int, which);
    auto* chart = new GXChart(rep, 3000, -12.5, 1, QString());
    rep->addChart(chart);
    buildSample(*chart, which);
    chart->doRefresh(false);
    QVERIFY(chart->startVLine()->hasPaintedArea());
    QCOMPARE(outside(chart), QString());
    // Every block shown and filled, and a second refresh.
    for (Z_Object* icon : qAsConst(chart->listObj)) {
        icon->defaultTexts();
        if (icon->isOwnTag(QStringLiteral("text_icon")))
            icon->text_icon()->baseText()->setPlainText(QStringLiteral("a rather longer text than the icon is wide"));
    }
    chart->doRefresh(false);
    QCOMPARE(outside(chart), QString());
}

void TstPaintedArea::isNoItemUnderThePointer()
{
    auto* chart = new GXChart(rep, 0, 0, 1, QString());
    rep->addChart(chart);
    buildSample(*chart, 2);
    chart->doRefresh(false);
    Viewer view(QStringLiteral("***"), nullptr);
    view.setRep(rep);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
    view.centerOn(begin);
    // Just left of the Begin icon, inside the area but on no icon.
    const QRectF b = begin->sceneBoundingRect();
    const QPoint pixel = view.mapFromScene(QPointF(b.left() - 6, b.center().y()));
    QCOMPARE(view.itemAt(pixel), static_cast<QGraphicsItem*>(chart->startVLine()));
    QCOMPARE(view.itemUnder(pixel), static_cast<QGraphicsItem*>(nullptr));
    QCOMPARE(chart->startVLine()->acceptedMouseButtons(), Qt::NoButton);
    QVERIFY(view.itemUnder(view.mapFromScene(b.center())));
}

TARVIX_TEST(TstPaintedArea)
#include "tst_paintedarea.moc"
