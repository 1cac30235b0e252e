#include "tests/common/testregistry.h"

#include "tests/app/tst_silhouettefixture.h"
#include "tests/common/chartcheck.h"

#include "app/dlgtracestart.h"
#include "editing/blockbuilders.h"
#include "elements/z_comments.h"
#include "elements/z_question.h"
#include "elements/z_sideicons.h"
#include "tests/files/chartdocfixtures.h"
#include "elements/z_begin.h"
#include "elements/z_connectors.h"
#include "elements/z_silhouette.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "view/viewer.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QUndoStack>

namespace {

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
    void conversionScrollsToTheNewIcons();
    void conversionRefused_data();
    void conversionRefused();
    void branchByKey3_data();
    void branchByKey3();
    void connectorByKeyE();
    void addressesLinkToNamesByText();
    void keysOnAConvertedChart();
    void traceThroughAnAddress();
    void branchPutLastBySlot_data();
    void branchPutLastBySlot();
    void branchPutLastRefused_data();
    void branchPutLastRefused();
    void savedAndReadBackEqual();
    void barsAndArrow();
    void topNodeSetsAndDots();
    void ownBranchOfAnAddress();
    void copyIntoReplacesSideIcons();
    void shapesShowTheirMarks();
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

// A chart at the view's left edge: after key 2 the return line and the
// branch heads are in view, and the scroll is no undo step of its own.
void TstSilhouette::conversionScrollsToTheNewIcons()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    const QRectF beginRect = f.begin()->mapRectToScene(f.begin()->boundingRect());
    const QPointF edge = f.view->mapToScene(QPoint(0, 0));
    const QPointF centre = f.view->viewCenterInScene();
    f.view->centerOn(centre + QPointF(beginRect.left() - 10 - edge.x(), beginRect.top() - 10 - edge.y()));
    const QRectF before = f.view->mapToScene(f.view->viewport()->rect()).boundingRect();
    QVERIFY(before.contains(f.begin()->mapRectToScene(f.begin()->boundingRect())));
    QVERIFY(beginRect.left() - before.left() < 40);
    f.stack->clear();

    ReportRecorder recorder;
    f.key(Qt::Key_2);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Convert to silhouette")});
    const QRectF shown = f.view->mapToScene(f.view->viewport()->rect()).boundingRect();
    Z_VLine* back = f.mainHead()->leftline.data();
    QVERIFY(back && back->firstObjV());
    for (Z_Object* icon : {static_cast<Z_Object*>(back->firstObjV()), static_cast<Z_Object*>(f.mainHead()),
                           static_cast<Z_Object*>(f.at(2)), static_cast<Z_Object*>(f.head(1))}) {
        const QRectF r = icon->mapRectToScene(icon->boundingRect());
        QVERIFY2(shown.contains(r), qPrintable(Defs::tagName(icon->id())));
    }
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

// Addresses link to the branch names their texts repeat: they take the
// name's colour and its later text changes, and show a dashed line to it
// while either is selected.
void TstSilhouette::addressesLinkToNamesByText()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    f.insertAt(f.head(0), Qt::Key_3);
    f.insertAt(f.head(1), Qt::Key_3);
    QCOMPARE(f.heads().size(), 4);
    QList<Z_Address*> addresses;
    for (int k = 0; k < 3; ++k)
        addresses << qobject_cast<Z_Address*>(f.head(k)->vLine()->lastObjV()->aboveObjV());
    auto* last = qobject_cast<Z_NameBranch*>(f.head(3)->belowObjV());
    auto* first = qobject_cast<Z_NameBranch*>(f.head(0)->belowObjV());
    QVERIFY(addresses.size() == 3 && !addresses.contains(nullptr) && last && first);

    f.setName(last, QStringLiteral("finish"), QStringLiteral("the"));
    f.setName(first, QStringLiteral("start"));
    for (Z_Address* address : addresses)
        f.setName(address, QStringLiteral("finish "), QStringLiteral("the"));
    f.setName(addresses.at(2), QStringLiteral("nowhere"));
    f.chart->doRefresh(true);
    f.window->cmd_changeBrushColorSelectObject(last, QColor(0, 128, 0));
    QCOMPARE(addresses.at(0)->nameBranch.data(), last);
    QCOMPARE(addresses.at(1)->nameBranch.data(), last);
    QVERIFY(!addresses.at(2)->nameBranch);
    QVERIFY(addresses.at(2)->markFlag);
    QCOMPARE(addresses.at(0)->brushColorText, QStringLiteral("0 128 0 255"));
    QCOMPARE(addresses.at(1)->brushColorText, QStringLiteral("0 128 0 255"));

    // The name's colour goes on to its addresses, and back with the undo.
    f.window->cmd_changeBrushColorSelectObject(last, QColor(200, 0, 0));
    QCOMPARE(addresses.at(1)->brushColorText, QStringLiteral("200 0 0 255"));
    f.stack->undo();
    QCOMPARE(addresses.at(1)->brushColorText, QStringLiteral("0 128 0 255"));

    // A new name reaches the linked addresses at once, so they stay linked.
    last->text_icon()->baseText()->setPlainText(QStringLiteral("goal"));
    QCOMPARE(addresses.at(0)->text_icon()->baseText()->toPlainText(), QStringLiteral("goal"));
    f.chart->doRefresh(true);
    QCOMPARE(addresses.at(1)->nameBranch.data(), last);
    QCOMPARE(addresses.at(2)->text_icon()->baseText()->toPlainText(), QStringLiteral("nowhere"));

    // Selected, the name shows a dashed line from beside each address's
    // centre to its own centre; an address selected shows only its own.
    const QPointF centre = last->mapToScene(QPointF(0, last->boundingRect().height() / 2));
    f.select(last);
    for (int k = 0; k < 2; ++k) {
        QGraphicsLineItem* line = addresses.at(k)->linkLine();
        QVERIFY(line->isVisible());
        QVERIFY(line->pen().style() == Qt::CustomDashLine);
        const double h = addresses.at(k)->boundingRect().height();
        QCOMPARE(line->mapToScene(line->line().p1()), addresses.at(k)->mapToScene(QPointF(20, h / 2)));
        QCOMPARE(line->mapToScene(line->line().p2()), centre);
    }
    f.select(addresses.at(1));
    QVERIFY(!addresses.at(0)->linkLine()->isVisible());
    QVERIFY(addresses.at(1)->linkLine()->isVisible());
    // An address that names no branch shows no line.
    f.select(addresses.at(2));
    QVERIFY(!addresses.at(2)->linkLine()->isVisible());
    QVERIFY(!addresses.at(1)->linkLine()->isVisible());

    // An address without a name is white.
    f.setName(addresses.at(2), QString());
    f.chart->doRefresh(true);
    QCOMPARE(addresses.at(2)->brushColorText, QStringLiteral("255 255 255 255"));
    QVERIFY(!addresses.at(2)->markFlag);
    QVERIFY_CHART(f.chart, f.stack);
}

// The keys that walk a silhouette, on one made by key 2.
void TstSilhouette::keysOnAConvertedChart()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert(true);
    f.insertAt(f.head(0), Qt::Key_3);
    auto* name1 = qobject_cast<Z_NameBranch*>(f.head(0)->belowObjV());
    auto* name2 = qobject_cast<Z_NameBranch*>(f.head(1)->belowObjV());
    auto* address1 = qobject_cast<Z_Address*>(f.head(0)->vLine()->lastObjV()->aboveObjV());
    auto* address2 = qobject_cast<Z_Address*>(f.head(1)->vLine()->lastObjV()->aboveObjV());
    f.setName(name2, QStringLiteral("two"));
    f.setName(address1, QStringLiteral("two"));
    f.setName(address2, QStringLiteral("two"));
    name2->setBrushColor(QStringLiteral("0 0 200 255"));
    address1->setBrushColor(QStringLiteral("1 2 3 255"));
    f.chart->doRefresh(true);
    QCOMPARE(name2->addresses.size(), 2);

    // Alt+G goes from an address to its name, Alt+B from the name through
    // its addresses and round again.
    f.select(address1);
    f.key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(f.selected(), name2);
    QCOMPARE(address1->brushColorText, QStringLiteral("0 0 200 255"));
    f.key(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(f.selected(), name2->addresses.first().data());
    Z_Object* firstAddress = f.selected();
    f.key(Qt::Key_B, Qt::AltModifier);
    QVERIFY(f.selected() != firstAddress);
    f.key(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(f.selected(), firstAddress);

    // PgUp goes to the branch's name, PgDn to its address, End to the End.
    Z_ObjectVertical* action = name1->belowObjV();
    f.select(action);
    f.key(Qt::Key_PageUp);
    QCOMPARE(f.selected(), name1);
    f.key(Qt::Key_PageDown);
    QCOMPARE(f.selected(), address1);
    f.key(Qt::Key_End);
    QCOMPARE(f.selected(), f.chart->finish());
    QCOMPARE(f.selected()->id(), int(Defs::idEnd));
    f.key(Qt::Key_PageUp);
    QCOMPARE(f.selected(), f.head(2)->belowObjV());

    // The arrows step along the rows of top and bottom nodes; the first
    // bottom node steps back to the end of the return line.
    f.select(f.head(0));
    f.key(Qt::Key_Right);
    QCOMPARE(f.selected(), f.head(1));
    f.key(Qt::Key_Left);
    QCOMPARE(f.selected(), f.head(0));
    f.key(Qt::Key_Left);
    QCOMPARE(f.selected(), f.head(0)->leftline->firstObjV());
    Z_ObjectVertical* firstFoot = f.feet().first();
    f.select(firstFoot);
    f.key(Qt::Key_Right);
    QCOMPARE(f.selected(), f.feet().at(1));
    f.key(Qt::Key_Left);
    QCOMPARE(f.selected(), firstFoot);
    f.key(Qt::Key_Left);
    QCOMPARE(f.selected(), f.head(0)->leftline->lastObjV());
}

// The trace goes from an address on at the name it links to; an address
// that names no branch says so and ends the trace.
void TstSilhouette::traceThroughAnAddress()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    auto* address1 = qobject_cast<Z_Address*>(f.at(3));
    auto* name2 = qobject_cast<Z_NameBranch*>(f.head(1)->belowObjV());
    f.setName(name2, QStringLiteral("two"));
    f.setName(address1, QStringLiteral("two"));
    f.chart->doRefresh(true);
    auto previous = MainWindow::setTraceStartAnswerer([](DlgTraceStart* dialog) {
        dialog->rbStartFromCurrent->setChecked(true);
        return int(QDialog::Accepted);
    });
    ReportRecorder recorder;
    f.select(address1);
    f.window->ui->actionStart_trace->trigger();
    f.window->reactOnTraceStep();
    QCOMPARE(f.selected(), name2);
    QVERIFY(f.window->ui->text_output->toPlainText().contains(QStringLiteral("Address")));
    QVERIFY(!f.window->ui->text_output->toPlainText().contains(QStringLiteral("ERROR")));
    f.window->ui->actionStart_trace->trigger();

    f.setName(address1, QStringLiteral("three"));
    f.chart->doRefresh(true);
    QVERIFY(!address1->nameBranch);
    QString text = address1->traceText();
    QVERIFY2(text.endsWith(QStringLiteral("three\n.\n.   ERROR: Not linked with Name branch.\n")), qPrintable(text));
    f.select(address1);
    f.window->ui->text_output->clear();
    f.window->ui->actionStart_trace->trigger();
    f.window->reactOnTraceStep();
    QVERIFY(f.window->ui->text_output->toPlainText().contains(QStringLiteral("ERROR: Not linked with Name branch.")));
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Trace complete.")});
    f.window->ui->actionStart_trace->trigger();
    MainWindow::setTraceStartAnswerer(previous);
}

void TstSilhouette::branchPutLastBySlot_data()
{
    QTest::addColumn<bool>("pastedEndsWithEnd");
    QTest::newRow("a branch ending with an address") << false;
    QTest::newRow("a last branch, ending with an End") << true;
}

// A branch given for the last top node goes last: the pasted name and body
// stand above the End, the former last branch moves left of it and ends
// with an address carrying the End's texts.
void TstSilhouette::branchPutLastBySlot()
{
    QFETCH(bool, pastedEndsWithEnd);
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    Z_SilhouetteUp* lastHead = f.head(1);
    QPointer<Z_ObjectVertical> formerName = lastHead->belowObjV();
    Z_ObjectVertical* end = f.chart->finish();
    f.setName(end, QStringLiteral("the end"));
    f.setName(formerName, QStringLiteral("old last"));

    const TBlock block = f.window->createBlockBranch(lastHead);
    auto* line = static_cast<Z_VLine*>(block.first);
    QPointer<Z_ObjectVertical> pastedName = line->firstObjV()->belowObjV();
    Z_ObjectVertical* pastedAddress = pastedName->belowObjV();
    f.setName(pastedName, QStringLiteral("pasted"));
    f.setName(pastedAddress, QStringLiteral("pasted address"));
    if (pastedEndsWithEnd) {
        // The pasted branch ends as a last branch does.
        Z_ObjectVertical* foot = pastedAddress->belowObjV();
        pastedAddress->setBelowObjV(nullptr);
        delete foot;
        auto* pastedEnd = new Z_End(line);
        pastedEnd->setMasterChart(f.chart);
        pastedEnd->setVLine(line);
        f.setName(pastedEnd, QStringLiteral("pasted end"));
        pastedName->setBelowObjV(pastedEnd);
        pastedEnd->setAboveObjV(pastedName);
        delete pastedAddress;
    }
    const QString before = chartLinks(f.chart);

    ReportRecorder recorder;
    f.window->cmd_insertBranchToEnd(block, lastHead);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.stack->text(f.stack->count() - 1), QStringLiteral("Insert branch to end"));
    QCOMPARE(f.heads().size(), 3);
    QCOMPARE(f.head(2), lastHead);
    QCOMPARE(f.branchTags(2), (QStringList{"silhouette_up", "name_branch", "comment", "end"}));
    QCOMPARE(lastHead->belowObjV(), pastedName.data());
    QCOMPARE(f.selected(), pastedName.data());
    Z_ObjectVertical* comment = pastedName->belowObjV();
    QCOMPARE(comment->text_icon()->baseText()->toPlainText(),
             pastedEndsWithEnd ? QStringLiteral("pasted end") : QStringLiteral("pasted address"));
    QCOMPARE(f.branchTags(1), (QStringList{"silhouette_up", "name_branch", "address", "silhouette_down"}));
    QCOMPARE(f.head(1)->belowObjV(), formerName.data());
    Z_ObjectVertical* address = formerName->belowObjV();
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("the end"));
    QCOMPARE(f.feet().size(), 2);
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->undo();
    QCOMPARE_LINKS(chartLinks(f.chart), before);
    QCOMPARE(f.selected(), formerName.data());
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE(lastHead->belowObjV(), pastedName.data());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstSilhouette::branchPutLastRefused_data()
{
    QTest::addColumn<bool>("connector");
    QTest::addColumn<QString>("text");
    QTest::newRow("a connector branch") << true << QStringLiteral("WRONG type of block");
    QTest::newRow("a last head without its End") << false << QStringLiteral("NO END");
}

// Putting a branch last needs the End and a branch with a name: without
// them nothing is pushed.
void TstSilhouette::branchPutLastRefused()
{
    QFETCH(bool, connector);
    QFETCH(QString, text);
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    Z_SilhouetteUp* lastHead = f.head(1);
    std::unique_ptr<Z_End> takenEnd;
    if (!connector) {
        Z_ObjectVertical* end = f.chart->finish();
        end->aboveObjV()->setBelowObjV(nullptr);
        end->setAboveObjV(nullptr);
        end->setParentItem(nullptr);
        takenEnd.reset(qobject_cast<Z_End*>(end));
    }
    const TBlock block = connector ? f.window->createBlockConnector(lastHead) : f.window->createBlockBranch(lastHead);
    QPointer<ZPrimaObject> line = block.first;
    const int steps = f.stack->count();
    ReportRecorder recorder;
    f.window->cmd_insertBranchToEnd(block, lastHead);
    QCOMPARE(recorder.texts(), QStringList{text});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("MainWindow::cmd_insertBranchToEnd")});
    QCOMPARE(f.stack->count(), steps);
    QCOMPARE(f.heads().size(), 2);
    f.flushDeletes();
    QVERIFY(!line);
}

// A silhouette with a connector branch written, read into a new chart and
// written again gives the same document.
void TstSilhouette::savedAndReadBackEqual()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert(true);
    f.insertAt(f.head(0), Qt::Key_3);
    f.insertAt(f.head(0), Qt::Key_E);
    f.setName(f.head(2)->belowObjV(), QStringLiteral("two"));
    f.setName(f.at(4), QStringLiteral("two"));
    f.chart->doRefresh(true);
    const QString first = f.document();

    ReportRecorder recorder;
    auto* copy = new GXChart(f.rep, 0, 600, 0, first);
    f.rep->addChart(copy);
    copy->doRefresh(true);
    QCOMPARE(recorder.count(), 0);
    QString second;
    copy->structBlockToXml(copy->startVLine()->firstObjV(), copy->startVLine()->firstObjV(), second);
    QCOMPARE_LINKS(normalizedNames(second), normalizedNames(first));
    QVERIFY_CHART(copy, f.stack);
    auto* main = qobject_cast<Z_SilhouetteUp*>(copy->startVLine()->firstObjV()->belowObjV());
    QVERIFY(main);
    auto* up = qobject_cast<Z_ConnectorUp*>(main->sup_next.data());
    QVERIFY(up);
    QCOMPARE(up->leftCircle()->text(), QStringLiteral("1"));
}

// The top bar runs from the return line over every branch with its arrow
// at the first top node; the bottom bar from the return line's end to the
// last bottom node; the addresses stand no higher than the End's foot.
void TstSilhouette::barsAndArrow()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    f.insertAt(f.head(0), Qt::Key_3);
    Z_SilhouetteUp* main = f.head(0);
    Z_VLine* back = main->leftline.data();
    const double h = main->boundingRect().height();
    auto sceneX = [](QGraphicsLineItem* bar, bool end) {
        return bar->mapToScene(end ? bar->line().p2() : bar->line().p1()).x();
    };

    QGraphicsLineItem* top = main->lineItem();
    QVERIFY(top->isVisible());
    QCOMPARE(sceneX(top, false), back->firstObjV()->scenePos().x());
    QCOMPARE(sceneX(top, true), f.head(1)->scenePos().x());
    QVERIFY(main->arrowHead()->isVisible());
    QCOMPARE(main->arrowHead()->scenePos(), main->mapToScene(QPointF(0, h / 2)));
    for (int k = 1; k < 3; ++k) {
        // The other top nodes sit centred on the top of their lines.
        QVERIFY(!f.head(k)->arrowHead()->isVisible());
        QCOMPARE(f.head(k)->mapToScene(QPointF(0, h / 2)), f.head(k)->vLine()->scenePos());
    }
    QCOMPARE(sceneX(f.head(1)->lineItem(), false), f.head(1)->scenePos().x());
    QCOMPARE(sceneX(f.head(1)->lineItem(), true), f.head(2)->scenePos().x());
    QVERIFY(!f.head(2)->lineItem()->isVisible());

    const QList<Z_ObjectVertical*> feet = f.feet();
    QCOMPARE(feet.size(), 2);
    QGraphicsLineItem* bottom = feet.at(0)->lineItem();
    QVERIFY(bottom->isVisible());
    QCOMPARE(sceneX(bottom, false), back->lastObjV()->scenePos().x());
    QCOMPARE(sceneX(bottom, true), feet.at(1)->scenePos().x());
    QVERIFY(!feet.at(1)->lineItem()->isVisible());

    Z_ObjectVertical* end = f.chart->finish();
    const double endFoot = end->mapToScene(end->rectWithAttachments().bottomLeft()).y();
    for (Z_ObjectVertical* foot : feet)
        QVERIFY(foot->aboveObjV()->scenePos().y() >= endFoot);
}

// What a top node offers at its right dot: a branch or a connector before a
// plain branch, only a branch before a connector, nothing as the last one;
// its route-break dot hides an empty last branch.
void TstSilhouette::topNodeSetsAndDots()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    Z_SilhouetteUp* main = f.head(0);
    Z_SilhouetteUp* last = f.head(1);
    main->generateLins();
    QCOMPARE(main->linsRight(), (QSet<int>{Defs::ibConnector, Defs::ibBranch}));
    QVERIFY(main->linsDown().isEmpty() && main->linsLeft().isEmpty());
    last->generateLins();
    QVERIFY(last->linsRight().isEmpty());
    // Nothing goes below an address.
    Z_ObjectVertical* address = f.at(3);
    address->generateLins();
    QVERIFY(address->linsDown().isEmpty());
    QVERIFY(!address->linsRight().isEmpty());

    f.window->setCurIdButton(Defs::ibBranch);
    main->showDotsForButton();
    QVERIFY(main->dotRight()->isVisible());
    QCOMPARE(main->dotRight()->pos(), QPointF(40, main->boundingRect().height() / 2));
    last->showDotsForButton();
    QVERIFY(!last->dotRight()->isVisible());
    address->showDotsForButton();
    QVERIFY(!address->dotDown()->isVisible());
    f.chart->hideDots();

    // A connector only before a plain branch.
    main->showDotsForBranch();
    QVERIFY(main->dotRight()->isVisible());
    last->showDotsForBranch();
    QVERIFY(!last->dotRight()->isVisible());
    f.chart->hideDots();

    // The empty last branch offers its route break; one with a name does not.
    last->showDotsForRouteLink();
    QVERIFY(last->dotRight()->isVisible());
    QCOMPARE(last->dotRight()->role(), 12);
    f.chart->hideDots();
    f.setName(last->belowObjV(), QStringLiteral("named"));
    last->showDotsForRouteLink();
    QVERIFY(!last->dotRight()->isVisible());
    main->showDotsForRouteLink();
    QVERIFY(!main->dotRight()->isVisible());
}

// An address finds the name of the branch it stands in, also from a line
// inside the branch.
void TstSilhouette::ownBranchOfAnAddress()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    f.insertAt(f.head(0), Qt::Key_3);
    auto* address1 = qobject_cast<Z_Address*>(f.at(3));
    QCOMPARE(address1->ownNameBranch(), f.head(0)->belowObjV());
    auto* address2 = qobject_cast<Z_Address*>(f.head(1)->vLine()->lastObjV()->aboveObjV());
    QCOMPARE(address2->ownNameBranch(), f.head(1)->belowObjV());

    // An address on the side line of a question in the second branch.
    const TBlock fork = f.window->createBlockFork(f.head(1)->vLine());
    f.window->cmd_insertBlockDown(fork, f.head(1)->belowObjV()->dotDown());
    auto* question = qobject_cast<Z_Question*>(static_cast<Z_ObjectVertical*>(fork.first));
    Z_VLine* side = qobject_cast<Z_VLine*>(question->rightline.data());
    auto* inner = new Z_Address(side);
    inner->setVLine(side);
    inner->setMasterChart(f.chart);
    QCOMPARE(inner->ownNameBranch(), f.head(1)->belowObjV());
    delete inner;
}

// Copying into an icon that has side icons of its own replaces them: the
// old ones leave the scene and go, none stays behind unlinked.
void TstSilhouette::copyIntoReplacesSideIcons()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    auto* address = qobject_cast<Z_Address*>(f.at(3));
    auto* comment = new Z_CommentLeft(address);
    comment->setMasterChart(f.chart);
    comment->setRightObj(address);
    address->setLeftObjL(comment);
    comment->text_icon()->baseText()->setPlainText(QStringLiteral("note"));

    Z_ObjectVertical* end = f.chart->finish();
    auto* old = new Z_CommentLeft(end);
    old->setMasterChart(f.chart);
    old->setRightObj(end);
    end->setLeftObjL(old);
    QPointer<Z_CommentLeft> stale = old;
    const QRectF endBound = end->boundingRect();

    address->copyInto(end);
    auto* copy = qobject_cast<Z_CommentLeft*>(end->leftObjL());
    QVERIFY(copy && copy != old);
    QCOMPARE(copy->text_icon()->baseText()->toPlainText(), QStringLiteral("note"));
    QCOMPARE(end->boundingRect(), endBound);
    QVERIFY(stale);
    QVERIFY(!stale->scene());
    f.flushDeletes();
    QVERIFY(!stale);
    const QList<QGraphicsItem*> children = end->childItems();
    QCOMPARE(int(std::count_if(children.begin(), children.end(),
                               [](QGraphicsItem* item) { return dynamic_cast<Z_CommentLeft*>(item); })),
             1);
}

// A name points down, an address up; a linked pair fills the half of each
// point at its tip, and a marked icon shows white under a red cross.
void TstSilhouette::shapesShowTheirMarks()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    auto* name = qobject_cast<Z_NameBranch*>(f.at(2));
    auto* address = qobject_cast<Z_Address*>(f.at(3));
    name->setBrushColor(QStringLiteral("0 0 255 255"));
    auto render = [](Z_Object* icon) {
        const QRectF r = icon->boundingRect();
        QImage image(r.size().toSize() + QSize(4, 4), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-r.topLeft() + QPointF(2, 2));
        icon->paint(&painter, nullptr, nullptr);
        painter.end();
        return image;
    };
    auto at = [](const QImage& image, Z_Object* icon, QPointF p) {
        return image.pixelColor((p - icon->boundingRect().topLeft() + QPointF(2, 2)).toPoint());
    };
    const double hn = name->boundingRect().height();
    const double ha = address->boundingRect().height();

    name->marker = false;
    QImage image = render(name);
    QCOMPARE(at(image, name, QPointF(0, hn - 8)), QColor(0, 0, 255));
    QCOMPARE(at(image, name, QPointF(-48, hn - 4)).alpha(), 0);
    name->marker = true;
    address->marker = true;
    image = render(name);
    QCOMPARE(at(image, name, QPointF(0, hn - 8)), QColor(Qt::black));
    QCOMPARE(at(image, name, QPointF(0, hn - 20)), QColor(0, 0, 255));
    image = render(address);
    QCOMPARE(at(image, address, QPointF(0, 8)), QColor(Qt::black));
    QCOMPARE(at(image, address, QPointF(-48, 4)).alpha(), 0);
    QCOMPARE(at(image, address, QPointF(0, ha - 4)), QColor(Qt::white));

    address->marker = false;
    address->setMarkFlag(true);
    image = render(address);
    bool red = false;
    for (int y = 30; y < int(ha) - 2 && !red; ++y) {
        for (int x = -45; x < 45 && !red; ++x)
            red = at(image, address, QPointF(x, y)) == QColor(Qt::red);
    }
    QVERIFY(red);
    address->setMarkFlag(false);
}

TARVIX_TEST(TstSilhouette)
#include "tst_silhouette.moc"
