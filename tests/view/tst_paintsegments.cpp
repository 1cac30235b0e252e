// The icons of a long line are held in runs that cover what they paint, so
// that a view of a long chart visits only the runs in sight. A run must hold
// everything its icons paint, follow inserts and removals, give its icons
// back when the line gets short, and never be the item under the pointer.
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/files/chartdocfixtures.h"

#include "editing/chainops.h"
#include "model/paintsegment.h"
#include "view/viewer.h"

#include <QGraphicsRectItem>
#include <QTest>

namespace {

// A mark that counts the times a view asks where it is: once per paint that
// reaches it, in sight or not.
class CountingMark : public QGraphicsRectItem
{
public:
    explicit CountingMark(QGraphicsItem* parent) : QGraphicsRectItem(0, 0, 10, 10, parent) {}
    QRectF boundingRect() const override
    {
        ++asked;
        return QGraphicsRectItem::boundingRect();
    }
    mutable int asked = 0;
};

// The first item below a run that the run's area leaves out, or of an icon
// the line does not reach through a run or itself; empty when all is well.
QString misplaced(Z_VLine* line)
{
    for (Z_ObjectVertical* icon = line->firstObjV(); icon; icon = icon->belowObjV()) {
        QGraphicsItem* parent = icon->parentItem();
        if (parent != line && !(parent && parent->type() == PaintSegment::Type && parent->parentItem() == line))
            return QStringLiteral("icon %1 hangs elsewhere").arg(icon->shortId());
    }
    for (QGraphicsItem* child : line->childItems()) {
        if (child->type() != PaintSegment::Type)
            continue;
        if (child->childItems().isEmpty())
            return QStringLiteral("an empty run");
        const QRectF area = child->sceneBoundingRect();
        for (QGraphicsItem* item : hanging(child)) {
            const QRectF r = item->sceneBoundingRect();
            const bool inside = r.left() >= area.left() && r.right() <= area.right() && r.top() >= area.top()
                                && r.bottom() <= area.bottom();
            if (!r.isNull() && !inside)
                return QStringLiteral("%1 outside its run").arg(QString::fromLatin1(typeid(*item).name()));
        }
    }
    return QString();
}

int runsOf(Z_VLine* line)
{
    int runs = 0;
    for (QGraphicsItem* child : line->childItems())
        runs += child->type() == PaintSegment::Type ? 1 : 0;
    return runs;
}

} // namespace

class TstPaintSegments : public QObject
{
    Q_OBJECT
private slots:
    void runsFollowTheLine();
    void viewVisitsOnlyWhatIsInSight();
    void init() { rep = new GXRep(nullptr); }
    void cleanup()
    {
        delete rep;
        rep = nullptr;
        releaseDeferred();
    }

private:
    // A chart of `actions` actions, each with a text, laid out.
    GXChart* longChart(int actions)
    {
        auto* chart = new GXChart(rep, 0, 0, 1, QString());
        rep->addChart(chart);
        ChartKit k(chart);
        Z_VLine* main = chart->startVLine();
        QList<Z_ObjectVertical*> run;
        for (int i = 0; i < actions; ++i) {
            auto* action = k.icon<Z_Action>(main);
            action->text_icon()->baseText()->setPlainText(QStringLiteral("Action %1").arg(i));
            run << action;
        }
        ChartKit::insertBelow(main->firstObjV(), run);
        chart->doRefresh(false);
        return chart;
    }

    GXRep* rep = nullptr;
};

void TstPaintSegments::runsFollowTheLine()
{
    GXChart* chart = longChart(PaintSegment::longLine + 40);
    Z_VLine* line = chart->startVLine();
    QVERIFY(runsOf(line) >= 2);
    QCOMPARE(misplaced(line), QString());
    // Texts grown, and actions put in at the top, in the middle and at the
    // end, and taken out.
    ChartKit k(chart);
    Z_ObjectVertical* middle = line->firstObjV();
    for (int i = 0; i < 50; ++i)
        middle = middle->belowObjV();
    middle->text_icon()->baseText()->setPlainText(QStringLiteral("a much longer text\nover\nseveral\nlines"));
    for (Z_ObjectVertical* above : {line->firstObjV(), middle, line->lastObjV()->aboveObjV()}) {
        QList<Z_ObjectVertical*> added;
        for (int i = 0; i < 3 * PaintSegment::runLength; ++i)
            added << k.icon<Z_Action>(line);
        ChartKit::insertBelow(above, added);
    }
    chart->doRefresh(false);
    QCOMPARE(misplaced(line), QString());
    const int many = runsOf(line);
    QVERIFY(many > 4);
    // All but a few taken out again: the line gets its icons back.
    while (chart->listObjV.size() > PaintSegment::longLine / 2) {
        Z_ObjectVertical* gone = line->firstObjV()->belowObjV();
        ChainOps::spliceOut(line->firstObjV(), gone, gone, gone->belowObjV());
        delete gone;
        chart->doRefresh(false);
    }
    QCOMPARE(runsOf(line), 0);
    QCOMPARE(misplaced(line), QString());
    for (Z_ObjectVertical* icon = line->firstObjV(); icon; icon = icon->belowObjV())
        QCOMPARE(icon->parentItem(), static_cast<QGraphicsItem*>(line));
}

void TstPaintSegments::viewVisitsOnlyWhatIsInSight()
{
    GXChart* chart = longChart(4 * PaintSegment::longLine);
    Z_VLine* line = chart->startVLine();
    Z_ObjectVertical* top = line->firstObjV()->belowObjV();
    Z_ObjectVertical* bottom = line->lastObjV()->aboveObjV();
    auto* near = new CountingMark(top);
    auto* far = new CountingMark(bottom);
    chart->doRefresh(false);
    Viewer view(QStringLiteral("***"), nullptr);
    view.setRep(rep);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.centerOn(top);
    QCoreApplication::processEvents();
    near->asked = 0;
    far->asked = 0;
    view.viewport()->repaint();
    QVERIFY(near->asked > 0);
    QCOMPARE(far->asked, 0);
    // In the area of a run, on no icon, there is nothing under the pointer.
    const QRectF b = top->sceneBoundingRect();
    const QPoint beside = view.mapFromScene(QPointF(b.left() - 4, b.center().y()));
    QCOMPARE(view.itemUnder(beside), static_cast<QGraphicsItem*>(nullptr));
    QVERIFY(view.itemUnder(view.mapFromScene(b.center())));
}

TARVIX_TEST(TstPaintSegments)
#include "tst_paintsegments.moc"
