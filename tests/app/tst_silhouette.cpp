#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "editing/blockbuilders.h"
#include "elements/z_begin.h"
#include "elements/z_connectors.h"
#include "elements/z_silhouette.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "view/viewer.h"
#include "view/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPointer>
#include <QUndoStack>

namespace {

// A chart turned into a silhouette by key 2, and its branches by keys.
struct SilhouetteFixture : KeyFixture {
    // A new chart, with an action when asked, converted by key 2.
    void convert(bool withAction = false)
    {
        newChart();
        if (withAction) {
            select(begin());
            key(Qt::Key_I);
            key(Qt::Key_6);
            key(Qt::Key_Escape);
        }
        select(begin());
        key(Qt::Key_2);
    }

    Z_SilhouetteUp* mainHead() const { return qobject_cast<Z_SilhouetteUp*>(at(1)); }
    // The k-th top node from the main head on (0 is the main head).
    Z_SilhouetteUp* head(int k) const
    {
        Z_SilhouetteUp* h = mainHead();
        for (int i = 0; i < k && h; ++i)
            h = h->sup_next.data();
        return h;
    }
    QList<Z_SilhouetteUp*> heads() const
    {
        QList<Z_SilhouetteUp*> all;
        for (Z_SilhouetteUp* h = mainHead(); h && !all.contains(h); h = h->sup_next.data())
            all << h;
        return all;
    }
    QStringList branchTags(int k) const
    {
        Z_SilhouetteUp* h = head(k);
        return lineTags(h ? h->vLine() : nullptr);
    }
    // The bottom nodes from the first one on, through sdn_next.
    QList<Z_ObjectVertical*> feet() const
    {
        QList<Z_ObjectVertical*> all;
        auto* foot = qobject_cast<Z_SilhouetteDown*>(chart->startVLine()->lastObjV());
        for (; foot && !all.contains(foot); foot = foot->sdn_next.data())
            all << foot;
        return all;
    }

    // Key 3 or E at the right dot of a top node, chosen in Insert mode.
    void insertAt(Z_SilhouetteUp* top, Qt::Key k)
    {
        select(top);
        key(Qt::Key_I);
        key(k);
        key(Qt::Key_Escape);
    }

    static void setName(Z_Object* icon, const QString& base, const QString& up = QString())
    {
        icon->text_icon->upText()->setPlainText(up);
        icon->text_icon->baseText()->setPlainText(base);
    }
};

const QStringList firstBranchEmpty{"begin", "silhouette_up", "name_branch", "address", "silhouette_down"};

} // namespace

// Silhouettes made and extended as a user makes them: key 2 converts the
// chart, keys 3 and E at a top node's right dot add branches; each step is one
// undo step and the chart stays consistent after every redo and undo.
class TstSilhouette : public QObject
{
    Q_OBJECT

private slots:
    void convertAnEmptyChartByKey2();
    void convertKeepsTheBodyInTheFirstBranch();
    void conversionRefused_data();
    void conversionRefused();
    void branchByKey3_data();
    void branchByKey3();
    void connectorByKeyE();
};

void TstSilhouette::convertAnEmptyChartByKey2()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;
    f.convert();
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Convert to silhouette")});
    QCOMPARE(f.mainLine(), firstBranchEmpty);
    QCOMPARE(f.branchTags(1), (QStringList{"silhouette_up", "name_branch", "end"}));
    QCOMPARE(f.heads().size(), 2);
    QVERIFY_CHART(f.chart, f.stack);

    // The first name is selected; the return line hangs from the main head
    // and closes both the main head and the first bottom node.
    Z_SilhouetteUp* main = f.mainHead();
    QPointer<Z_ObjectVertical> firstName = f.at(2);
    QCOMPARE(f.selected(), firstName.data());
    Z_VLine* back = main->leftline.data();
    QVERIFY(back && back->loopLine);
    QCOMPARE(back->aboveObjV(), main);
    QCOMPARE(f.at(4)->leftline.data(), back);
    QCOMPARE(f.lineTags(back), (QStringList{"vprimary", "vterminator"}));
    QCOMPARE(f.head(1)->vLine()->aboveObjV(), main);

    // The first name stands right above its address, the second above the End.
    const QRectF name1 = firstName->mapRectToScene(firstName->boundingRect());
    const QRectF address1 = f.at(3)->mapRectToScene(f.at(3)->boundingRect());
    QVERIFY(name1.bottom() < address1.top());
    QCOMPARE(name1.center().x(), address1.center().x());
    Z_ObjectVertical* name2 = f.head(1)->belowObjV();
    QVERIFY(name2->mapToScene(QPointF()).x() > name1.right());

    f.stack->undo();
    QCOMPARE(f.mainLine(), (QStringList{"begin", "end"}));
    QCOMPARE(f.selected(), f.begin());
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE(f.mainLine(), firstBranchEmpty);
    QCOMPARE(f.at(2), firstName.data());
    QCOMPARE(f.selected(), firstName.data());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstSilhouette::convertKeepsTheBodyInTheFirstBranch()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert(true);
    QCOMPARE(f.mainLine(),
             (QStringList{"begin", "silhouette_up", "name_branch", "action", "address", "silhouette_down"}));
    QCOMPARE(f.branchTags(1), (QStringList{"silhouette_up", "name_branch", "end"}));
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->undo();
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
    QVERIFY_CHART(f.chart, f.stack);
}

void TstSilhouette::conversionRefused_data()
{
    QTest::addColumn<bool>("selectSomething");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing selected") << false << false << QStringLiteral("NOT selected block");
    QTest::newRow("already a silhouette") << true << true << QStringLiteral("Can't create a silhouette.");
}

void TstSilhouette::conversionRefused()
{
    QFETCH(bool, selectSomething);
    QFETCH(bool, twice);
    QFETCH(QString, text);
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.newChart();
    if (twice) {
        f.select(f.begin());
        f.key(Qt::Key_2);
    }
    const QString before = f.document();
    const int steps = f.stack->count();
    if (selectSomething)
        f.select(f.begin());
    else
        f.rep->grabber()->detachZObject(false);

    ReportRecorder recorder;
    f.window->reactClickedDlgBlocks(Defs::ibConvertToSilhouette);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.records.first().title, QStringLiteral("cmd_createSilhouette"));
    QCOMPARE(recorder.records.first().text, text);
    QCOMPARE(f.stack->count(), steps);
    QCOMPARE(f.document(), before);
}

void TstSilhouette::branchByKey3_data()
{
    QTest::addColumn<int>("anchor");
    QTest::newRow("right of the main head") << 0;
    QTest::newRow("right of another head") << 1;
}

// A branch goes right of the anchor's branch, into the row of lines and both
// chains; right before the last branch its bottom node ends the bottom chain.
void TstSilhouette::branchByKey3()
{
    QFETCH(int, anchor);
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    if (anchor == 1)
        f.insertAt(f.head(0), Qt::Key_3);
    QCOMPARE(f.heads().size(), 2 + anchor);
    const QList<Z_SilhouetteUp*> before = f.heads();
    const int steps = f.stack->count();

    f.insertAt(f.head(anchor), Qt::Key_3);
    QCOMPARE(f.stack->count(), steps + 1);
    QCOMPARE(f.stack->text(steps), QStringLiteral("Insert branch"));
    QList<Z_SilhouetteUp*> expected = before;
    QPointer<Z_SilhouetteUp> added = f.head(anchor + 1);
    expected.insert(anchor + 1, added.data());
    QCOMPARE(f.heads(), expected);
    QCOMPARE(f.branchTags(anchor + 1), (QStringList{"silhouette_up", "name_branch", "address", "silhouette_down"}));
    QCOMPARE(f.selected(), added->belowObjV());
    Z_VLine* line = added->vLine();
    QCOMPARE(line->aboveObjV(), f.mainHead());
    if (anchor == 0) {
        QCOMPARE(f.mainHead()->rightline.data(), line);
        QVERIFY(!line->leftVLine());
    } else {
        QCOMPARE(line->leftVLine(), f.head(anchor)->vLine());
    }
    QCOMPARE(line->rightVLine(), f.head(anchor + 2)->vLine());
    for (int k = 0; k < f.heads().size(); ++k)
        QCOMPARE(f.head(k)->sup_prev.data(), k ? f.head(k - 1) : nullptr);
    // Every branch but the last has a bottom node in the chain.
    const QList<Z_ObjectVertical*> feet = f.feet();
    QCOMPARE(feet.size(), f.heads().size() - 1);
    QCOMPARE(feet.at(anchor + 1), line->lastObjV());
    QVERIFY(!qobject_cast<Z_SilhouetteDown*>(feet.last())->sdn_next);
    QVERIFY_CHART(f.chart, f.stack);

    // The branches stand side by side, left to right.
    for (int k = 1; k < f.heads().size(); ++k)
        QVERIFY(f.head(k)->scenePos().x() > f.head(k - 1)->scenePos().x());

    f.stack->undo();
    QCOMPARE(f.heads(), before);
    QCOMPARE(f.feet().size(), before.size() - 1);
    QCOMPARE(f.selected(), f.head(anchor)->belowObjV());
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE(f.heads(), expected);
    QVERIFY_CHART(f.chart, f.stack);
}

// A connector branch between two branches: numbered circles, the bars cut
// at them; a connector right before the last branch shows no bottom circles.
void TstSilhouette::connectorByKeyE()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    f.insertAt(f.head(0), Qt::Key_3);
    f.insertAt(f.head(0), Qt::Key_E);
    QCOMPARE(f.stack->text(f.stack->count() - 1), QStringLiteral("Insert branch"));
    auto* up = qobject_cast<Z_ConnectorUp*>(f.head(1));
    QVERIFY(up);
    auto* down = qobject_cast<Z_ConnectorDown*>(up->belowObjV());
    QVERIFY(down);
    QCOMPARE(f.selected(), down);
    QCOMPARE(f.feet().at(1), down);
    QVERIFY_CHART(f.chart, f.stack);

    QCOMPARE(up->leftCircle()->text(), QStringLiteral("1"));
    QCOMPARE(up->rightCircle()->text(), QStringLiteral("1"));
    QCOMPARE(down->leftCircle()->text(), QStringLiteral("2"));
    QVERIFY(down->leftCircle()->isVisible());

    // The bar from the left ends at the left circle and goes on from the
    // right circle; none runs between them.
    QGraphicsLineItem* bar = f.mainHead()->lineItem();
    const double barEnd = bar->mapToScene(bar->line().p2()).x();
    QCOMPARE(barEnd, up->leftCircle()->mapToScene(QPointF(0, 0)).x());
    QGraphicsLineItem* cut = up->lineItem();
    QCOMPARE(cut->mapToScene(cut->line().p1()).x(), up->rightCircle()->mapToScene(QPointF(20, 0)).x());
    QCOMPARE(cut->mapToScene(cut->line().p2()).x(), f.head(2)->mapToScene(QPointF(0, 0)).x());

    // Only a plain branch may follow a connector, and no connector may stand
    // right of another one.
    up->generateLins();
    QCOMPARE(up->linsRight(), QSet<int>{Defs::ibBranch});
    f.head(0)->generateLins();
    QCOMPARE(f.head(0)->linsRight(), QSet<int>{Defs::ibBranch});
    f.head(2)->generateLins();
    QCOMPARE(f.head(2)->linsRight(), (QSet<int>{Defs::ibConnector, Defs::ibBranch}));

    // Right before the last branch: no bottom circles, and the bottom bar of
    // the branch left of it stops short.
    f.insertAt(f.head(2), Qt::Key_E);
    auto* lastConnector = qobject_cast<Z_ConnectorUp*>(f.head(3));
    QVERIFY(lastConnector);
    auto* lastDown = qobject_cast<Z_ConnectorDown*>(lastConnector->belowObjV());
    QCOMPARE(lastConnector->leftCircle()->text(), QStringLiteral("3"));
    QCOMPARE(lastDown->leftCircle()->text(), QStringLiteral("4"));
    QVERIFY(!lastDown->sdn_next);
    QVERIFY(!lastDown->leftCircle()->isVisible());
    QVERIFY(!lastDown->rightCircle()->isVisible());
    auto* footBefore = qobject_cast<Z_SilhouetteDown*>(f.head(2)->vLine()->lastObjV());
    QCOMPARE(footBefore->sdn_next.data(), lastDown);
    QVERIFY(!footBefore->lineItem()->isVisible());
    QVERIFY_CHART(f.chart, f.stack);

    f.stack->undo();
    f.stack->undo();
    QCOMPARE(f.heads().size(), 3);
    QVERIFY_CHART(f.chart, f.stack);
}

TARVIX_TEST(TstSilhouette)
#include "tst_silhouette.moc"
