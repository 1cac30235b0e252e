#include "tests/common/testregistry.h"
#include "tests/model/tst_silhouettefixture.h"

#include "elements/z_connectors.h"
#include "elements/z_silhouette.h"
#include "model/report.h"

#include <QGraphicsPolygonItem>
#include <QTest>

class TstLayoutSilhouette : public QObject
{
    Q_OBJECT
private slots:
    void branchesSideBySide();
    void headsAndAddressesInRows();
    void connectorsNumbered();
    void boundaryOfABranch();
    void hiddenEndHidesItsBranch();
};

void TstLayoutSilhouette::branchesSideBySide()
{
    ReportRecorder recorder;
    SilhouetteChart s;
    s.c.chart->doRefresh(true);
    QCOMPARE(recorder.count(), 0);

    Z_VLine* start = s.c.line();
    QCOMPARE(s.branch2->scenePos().x(),
             s.up1->scenePos().x() + 48.0 + start->rightExtent() + s.branch2->leftExtent());
    // The connector branch counts with zero extents.
    QCOMPARE(s.branch3->leftExtent(), 0.0);
    QCOMPARE(s.branch3->scenePos().x(), s.up2->scenePos().x() + 48.0 + s.branch2->rightExtent());
    QVERIFY(s.branch2->scenePos().y() == s.up1->scenePos().y() + 5.0);

    // A head without a return line hides its arrow.
    QVERIFY(!s.up2->arrowHead()->isVisible());
    QVERIFY(s.c.chart->listLoopVLinePairs.contains(qMakePair(s.back, start)));
    QVERIFY(s.back->scenePos().x() < start->scenePos().x());
}

void TstLayoutSilhouette::headsAndAddressesInRows()
{
    SilhouetteChart s;
    s.c.chart->doRefresh(true);
    QCOMPARE(s.name1->scenePos().y(), s.name2->scenePos().y());
    auto bottom = [](Z_ObjectVertical* icon) { return icon->mapToScene(icon->boundingRect().bottomLeft()).y(); };
    QCOMPARE(bottom(s.address1), bottom(s.address2));
    QCOMPARE(s.down1->scenePos().y(), s.down2->scenePos().y());
    // The walk takes the branch lines hanging from the first head before it
    // goes on down the start line.
    QCOMPARE(s.c.chart->listAddresses, (QList<Z_Address*>{s.address2, s.address1}));
    QCOMPARE(s.c.chart->listBranchAddresses.size(), 2);
    QCOMPARE(s.c.chart->listBranchAddresses[0].first, s.name2);
    QCOMPARE(s.c.chart->listBranchAddresses[0].second, QList<Z_Address*>{s.address2});
    QCOMPARE(s.c.chart->listBranchAddresses[1].first, s.name1);
    QCOMPARE(s.c.chart->listBranchAddresses[1].second, QList<Z_Address*>{s.address1});
    // Each address names the other branch.
    QCOMPARE(s.address1->nameBranch.data(), s.name2);
    QCOMPARE(s.address2->nameBranch.data(), nullptr);
    QVERIFY(s.address2->markFlag);
}

void TstLayoutSilhouette::connectorsNumbered()
{
    SilhouetteChart s;
    s.c.chart->doRefresh(true);
    QCOMPARE(s.up3->leftCircle()->text(), QStringLiteral("1"));
    QCOMPARE(s.up3->rightCircle()->text(), QStringLiteral("1"));
    QCOMPARE(s.down3->leftCircle()->text(), QStringLiteral("2"));
    QCOMPARE(s.down3->rightCircle()->text(), QStringLiteral("2"));
    // The connector's bottom node and the return line's end stand level with
    // the closing node.
    QCOMPARE(s.down3->scenePos().y(), s.down1->scenePos().y());
    QCOMPARE(s.back->lastObjV()->scenePos().y(), s.down1->scenePos().y());
}

void TstLayoutSilhouette::boundaryOfABranch()
{
    ReportRecorder recorder;
    SilhouetteChart s;
    s.c.chart->doRefresh(true);
    // The second branch is bounded on the right by the connector branch.
    const QRectF second = s.c.chart->calcBoundarySchema(s.name2);
    QCOMPARE(second.right(), s.branch3->scenePos().x());
    const QRectF whole = s.c.chart->calcBoundarySchema(s.c.begin());
    QCOMPARE(second.left(), whole.left());
    QCOMPARE(second.top(), whole.top());
    QVERIFY(whole.right() > second.right());
    QCOMPARE(recorder.count(), 0);
}

void TstLayoutSilhouette::hiddenEndHidesItsBranch()
{
    SilhouetteChart s;
    // A last branch of its own, headed by a silhouette node, whose End is hidden.
    Z_VLine* hidden = s.c.newLine(s.up1);
    auto* up = s.c.make<Z_SilhouetteUp>(hidden);
    hidden->setFirstObjV(up);
    auto* end = s.c.make<Z_End>(hidden);
    LayoutChart::linkBelow(up, end);
    end->setHidden(true);
    s.branch3->setRightVLine(hidden);
    hidden->setLeftVLine(s.branch3);
    s.c.chart->doRefresh(true);

    QVERIFY(!hidden->isVisible());
    QVERIFY(!s.c.chart->listVLines.contains(hidden));
    QVERIFY(!s.c.chart->listObjV.contains(end));
    QVERIFY(!s.c.chart->listObj.contains(up));
    // Its head's sub-line pair is recorded before the line is found hidden.
    QVERIFY(s.c.chart->listNewVLines.contains(hidden));

    // Shown again, it is laid out like any branch.
    end->setHidden(false);
    hidden->setVisible(true);
    s.c.chart->doRefresh(true);
    QVERIFY(s.c.chart->listVLines.contains(hidden));
    QVERIFY(s.c.chart->listObjV.contains(end));
}

TARVIX_TEST(TstLayoutSilhouette)
#include "tst_layoutsilhouette.moc"
