#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "model/gxrep.h"
#include "model/zdot.h"

#include <QTest>

// The user's cut of a process line: made by keys Q and W, cut at its head's
// dot in Block mode, one undo step.
class TstProcessCut : public QObject
{
    Q_OBJECT

private slots:
    void cutAProcessLine();
};

void TstProcessCut::cutAProcessLine()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("IQ"));
    f.key(Qt::Key_Escape);
    // The fork: the first icon of its kind on the main line.
    Z_ObjectVertical* fork = nullptr;
    // The loop walks down from Begin and stops at the first icon with id idParaEmitter, or at the
    // end of the line.
    for (Z_ObjectVertical* icon = f.begin(); icon && !fork; icon = icon->belowObjV()) {
        if (icon->id() == Defs::idParaEmitter)
            fork = icon;
    }
    QVERIFY(fork);
    f.select(fork);
    f.key(Qt::Key_I);
    // With no dot selected, Right must select the fork's right dot, where W then attaches the
    // line.
    f.rep->setSelectedDot(nullptr);
    f.key(Qt::Key_Right);
    QCOMPARE(f.rep->selectedDot(), fork->dotRight());
    f.key(Qt::Key_W);
    f.key(Qt::Key_Escape);
    auto* line = qobject_cast<Z_VLine*>(fork->rightline.data());
    QVERIFY(line);
    Z_ObjectVertical* head = line->firstObjV();
    QCOMPARE(head->id(), int(Defs::idParaVPrimary));
    // Clearing the stack makes the cut the only entry in undoTexts, and the link text two is the
    // state that undo must return to.
    f.stack->clear();
    const QString two = chartLinks(f.chart);

    f.select(head);
    ZDot* dot = head->dotDown();
    // If the dot is visible, a press and a 40-pixel drag in the viewport cut the line; otherwise
    // copyOrCut is called directly.
    if (dot->isVisible()) {
        f.view->centerOn(dot);
        const QPoint at = f.view->mapFromScene(dot->mapToScene(QPointF(0, 0)));
        QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(f.view->viewport(), at + QPoint(40, 0));
        QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 0));
    } else {
        dot->copyOrCut(false, false);
    }
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete line PP")});
    QVERIFY(line->scene() == nullptr);
    QVERIFY_CHART(f.chart, f.stack);
    const QString one = chartLinks(f.chart);
    f.stack->undo();
    QCOMPARE_LINKS(chartLinks(f.chart), two);
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE_LINKS(chartLinks(f.chart), one);
    QVERIFY_CHART(f.chart, f.stack);
}

TARVIX_TEST(TstProcessCut)
#include "tst_processcut.moc"
