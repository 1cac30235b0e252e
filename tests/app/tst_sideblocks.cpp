#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/zdot.h"

#include <QTest>
#include <cmath>

namespace {

const QString insertLeft = QStringLiteral("Insert block left");
const QString insertRight = QStringLiteral("Insert block right");

// A chart with an action below Begin, the action selected in Insert mode.
struct SideFixture : KeyFixture {
    SideFixture()
    {
        newChart();
        select(begin());
        keys(QStringLiteral("I6"));
        action = at(1);
        stack->clear();
    }

    // The side icons outward from the host on one side.
    static QList<Z_Object*> chain(Z_Object* host, bool left)
    {
        QList<Z_Object*> icons;
        for (Z_Object* icon = left ? host->leftObjL() : host->rightObjR(); icon && icons.size() < 20;
             icon = left ? icon->leftObjL() : icon->rightObjR())
            icons << icon;
        return icons;
    }
    static QStringList tags(const QList<Z_Object*>& icons)
    {
        QStringList names;
        for (Z_Object* icon : icons)
            names << Defs::tagName(icon->id());
        return names;
    }

    // Inserts the button's side icon at the host's dot on that side by key.
    void insertByKey(Z_Object* host, bool left, Qt::Key paletteKey)
    {
        // In Insert mode I is a palette key: leave it first.
        key(Qt::Key_Escape);
        select(host);
        key(Qt::Key_I);
        rep->setSelectedDot(nullptr);
        key(left ? Qt::Key_Left : Qt::Key_Right);
        key(paletteKey);
    }

    // The cut of a side run as the cut of a dot calls it: from the dot's
    // icon out to the selected icon.
    void cut(Z_Object* first, Z_Object* last, bool left)
    {
        select(last);
        ZDot* dot = left ? first->dotLeft() : first->dotRight();
        if (left)
            window->deleteBlockLeft(dot);
        else
            window->deleteBlockRight(dot);
    }

    Z_ObjectVertical* action = nullptr;
};

} // namespace

// Side icons inserted at the left and right dots and cut from their chains,
// each one undo step.
class TstSideBlocks : public QObject
{
    Q_OBJECT

private slots:
    void insertByKey_data();
    void insertByKey();
    void insertByPressInSearchMode();
    void insertBetweenHostAndItsFirstIcon();
    void cutOneIcon_data();
    void cutOneIcon();
    void cutFromTheMiddleKeepsTheOuterPart();
    void cutByDot_data();
    void cutByDot();
    void insertPair();
    void buttonWithoutSideIconPushesNothing();
    void refusedBlocks();
    void shiftedCommentLiesAsItsDocument();
};

void TstSideBlocks::insertByKey_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("paletteKey");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("atLoopHead");

    QTest::newRow("impact") << true << int(Qt::Key_6) << "impact" << false;
    QTest::newRow("synchro") << true << int(Qt::Key_V) << "synchro" << false;
    QTest::newRow("left comment") << true << int(Qt::Key_T) << "comment_left" << false;
    QTest::newRow("wait at a loop's head") << false << int(Qt::Key_V) << "wait" << true;
    QTest::newRow("right comment") << false << int(Qt::Key_T) << "comment_right" << false;
    QTest::newRow("parameters") << false << int(Qt::Key_0) << "param" << false;
}

void TstSideBlocks::insertByKey()
{
    QFETCH(bool, left);
    QFETCH(int, paletteKey);
    QFETCH(QString, tag);
    QFETCH(bool, atLoopHead);
    SideFixture f;
    QVERIFY(f.active);
    Z_ObjectVertical* host = f.action;
    if (atLoopHead) {
        // A wait hangs only on the right of a simple loop's head.
        f.keys(QStringLiteral("H"));
        host = nullptr;
        for (Z_ObjectVertical* icon = f.begin(); icon && !host; icon = icon->belowObjV()) {
            if (icon->id() == Defs::idUpCollector)
                host = icon;
        }
        QVERIFY(host);
        f.stack->clear();
    }
    const QString before = chartLinks(f.chart);

    f.insertByKey(host, left, Qt::Key(paletteKey));
    const QList<Z_Object*> icons = SideFixture::chain(host, left);
    QCOMPARE(SideFixture::tags(icons), QStringList{tag});
    Z_Object* icon = icons.first();
    QCOMPARE(f.undoTexts(), QStringList{left ? insertLeft : insertRight});
    QCOMPARE(icon->parentItem(), static_cast<QGraphicsItem*>(host));
    QVERIFY(icon->isVisible());
    QVERIFY_CHART(f.chart, f.stack);
    const QString inserted = chartLinks(f.chart);
    // The side icon stands on its side of the host.
    const double hostX = host->scenePos().x();
    QVERIFY(left ? icon->sceneBoundingRect().right() < hostX : icon->sceneBoundingRect().left() > hostX);

    f.stack->undo();
    QVERIFY(SideFixture::chain(host, left).isEmpty());
    QVERIFY(!icon->isVisible());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(host));
    QCOMPARE_LINKS(chartLinks(f.chart), before);
    QVERIFY_CHART(f.chart, f.stack);

    f.stack->redo();
    QCOMPARE(SideFixture::chain(host, left), QList<Z_Object*>{icon});
    QCOMPARE(f.selected(), icon);
    QCOMPARE_LINKS(chartLinks(f.chart), inserted);
    QVERIFY_CHART(f.chart, f.stack);
}

// In " Search dot " a press on a side dot inserts the current button's icon.
void TstSideBlocks::insertByPressInSearchMode()
{
    SideFixture f;
    QVERIFY(f.active);
    f.select(f.action);
    f.key(Qt::Key_Escape);
    f.window->setCurIdButton(Defs::ibComment);
    f.window->setRepMode(Defs::rmSearchDot, 0);
    ZDot* dot = f.action->dotRight();
    dot->setRole(2);
    dot->setDotVisible(true);
    f.view->centerOn(dot);
    ReportRecorder recorder;
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->mapFromScene(dot->scenePos()));

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(SideFixture::tags(SideFixture::chain(f.action, false)), QStringList{"comment_right"});
    QCOMPARE(f.undoTexts(), QStringList{insertRight});
    QVERIFY_CHART(f.chart, f.stack);
}

// A new icon goes between the host and its first icon, which then hangs
// under the new one; undo hangs it back under the host.
void TstSideBlocks::insertBetweenHostAndItsFirstIcon()
{
    SideFixture f;
    QVERIFY(f.active);
    f.insertByKey(f.action, true, Qt::Key_T);
    Z_Object* comment = f.action->leftObjL();
    QVERIFY(comment);
    f.insertByKey(f.action, true, Qt::Key_6);
    const QList<Z_Object*> icons = SideFixture::chain(f.action, true);
    QCOMPARE(SideFixture::tags(icons), (QStringList{"impact", "comment_left"}));
    QCOMPARE(comment->parentItem(), static_cast<QGraphicsItem*>(icons.first()));
    QCOMPARE(qobject_cast<Z_ObjectLeft*>(comment)->rightObj(), icons.first());
    QVERIFY_CHART(f.chart, f.stack);

    f.stack->undo();
    QCOMPARE(SideFixture::chain(f.action, true), QList<Z_Object*>{comment});
    QCOMPARE(comment->parentItem(), static_cast<QGraphicsItem*>(f.action));
    QCOMPARE(qobject_cast<Z_ObjectLeft*>(comment)->rightObj(), static_cast<Z_Object*>(f.action));
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE(SideFixture::chain(f.action, true), icons);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstSideBlocks::cutOneIcon_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left") << true;
    QTest::newRow("right") << false;
}

// Cutting the only side icon selects the host; undo selects the icon again.
void TstSideBlocks::cutOneIcon()
{
    QFETCH(bool, left);
    SideFixture f;
    QVERIFY(f.active);
    f.insertByKey(f.action, left, Qt::Key_T);
    Z_Object* comment = left ? f.action->leftObjL() : f.action->rightObjR();
    QVERIFY(comment);
    const QString withComment = chartLinks(f.chart);

    f.cut(comment, comment, left);
    QCOMPARE(f.undoTexts().last(), left ? QStringLiteral("Delete block left") : QStringLiteral("Delete block right"));
    QVERIFY(SideFixture::chain(f.action, left).isEmpty());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
    QVERIFY(!comment->isVisible());
    QVERIFY_CHART(f.chart, f.stack);

    f.stack->undo();
    QCOMPARE(SideFixture::chain(f.action, left), QList<Z_Object*>{comment});
    QCOMPARE(f.selected(), comment);
    QCOMPARE_LINKS(chartLinks(f.chart), withComment);
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QVERIFY(SideFixture::chain(f.action, left).isEmpty());
    QVERIFY_CHART(f.chart, f.stack);
}

// An icon cut from inside a chain: the icons further out stay, hung under
// the cut icon's inner neighbour, and undo puts it back between them.
void TstSideBlocks::cutFromTheMiddleKeepsTheOuterPart()
{
    SideFixture f;
    QVERIFY(f.active);
    // An impact goes between the host and its comment.
    f.insertByKey(f.action, true, Qt::Key_T);
    f.insertByKey(f.action, true, Qt::Key_6);
    const QList<Z_Object*> icons = SideFixture::chain(f.action, true);
    QCOMPARE(SideFixture::tags(icons), (QStringList{"impact", "comment_left"}));
    const QString whole = chartLinks(f.chart);
    const int steps = f.stack->count();

    f.cut(icons.at(0), icons.at(0), true);
    QCOMPARE(f.stack->count(), steps + 1);
    QCOMPARE(SideFixture::chain(f.action, true), QList<Z_Object*>{icons.at(1)});
    QCOMPARE(icons.at(1)->parentItem(), static_cast<QGraphicsItem*>(f.action));
    QCOMPARE(qobject_cast<Z_ObjectLeft*>(icons.at(1))->rightObj(), static_cast<Z_Object*>(f.action));
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
    QVERIFY_CHART(f.chart, f.stack);
    const QString cut = chartLinks(f.chart);

    f.stack->undo();
    QCOMPARE(SideFixture::chain(f.action, true), icons);
    QCOMPARE_LINKS(chartLinks(f.chart), whole);
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE_LINKS(chartLinks(f.chart), cut);
    QVERIFY_CHART(f.chart, f.stack);

    // Saved and read back, the shortened chain stays as it is.
    QString xml;
    f.chart->structBlockToXml(f.begin(), f.begin(), xml);
    auto* read = new GXChart(f.rep, 3000, 0, 0, xml);
    f.rep->addChart(read);
    read->doRefresh();
    Z_ObjectVertical* readAction = read->startVLine()->firstObjV()->belowObjV();
    QCOMPARE(SideFixture::tags(SideFixture::chain(readAction, true)), QStringList{"comment_left"});
}

void TstSideBlocks::cutByDot_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("paletteKey");
    QTest::newRow("left comment") << true << int(Qt::Key_T);
    QTest::newRow("impact") << true << int(Qt::Key_6);
    QTest::newRow("right comment") << false << int(Qt::Key_T);
    QTest::newRow("parameters") << false << int(Qt::Key_0);
}

// The user's cut: in Block mode with the side icon selected, a release
// outside its block dot (its inner dot) after a press on it.
void TstSideBlocks::cutByDot()
{
    QFETCH(bool, left);
    QFETCH(int, paletteKey);
    SideFixture f;
    QVERIFY(f.active);
    const QString bare = chartLinks(f.chart);
    f.insertByKey(f.action, left, Qt::Key(paletteKey));
    Z_Object* icon = left ? f.action->leftObjL() : f.action->rightObjR();
    QVERIFY(icon);
    const QString with = chartLinks(f.chart);
    f.key(Qt::Key_Escape);
    f.select(icon);
    f.stack->clear();
    ZDot* dot = left ? icon->dotRight() : icon->dotLeft();
    if (dot->isVisible()) {
        f.view->centerOn(dot);
        const QPoint at = f.view->mapFromScene(dot->mapToScene(QPointF(0, 0)));
        QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(f.view->viewport(), at + QPoint(40, 0));
        QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 0));
    } else {
        dot->copyOrCut(false, false);
    }
    QCOMPARE(f.undoTexts(), QStringList{left ? QStringLiteral("Delete block left") : QStringLiteral("Delete block right")});
    QVERIFY(SideFixture::chain(f.action, left).isEmpty());
    QCOMPARE_LINKS(chartLinks(f.chart), bare);
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->undo();
    QCOMPARE_LINKS(chartLinks(f.chart), with);
    QVERIFY_CHART(f.chart, f.stack);
}

// A pasted pair goes in with its outer icon hung under its inner one.
void TstSideBlocks::insertPair()
{
    SideFixture f;
    QVERIFY(f.active);
    auto* impact = qobject_cast<Z_Object*>(f.window->createBlockImpact(f.action).first);
    auto* comment = qobject_cast<Z_ObjectLeft*>(f.window->createBlockCommentLeft(impact).first);
    impact->setLeftObjL(comment);
    comment->setRightObj(impact);
    f.window->cmd_insertBlockLeft({Defs::tbLeft, impact, comment}, f.action->dotLeft());
    QCOMPARE(SideFixture::chain(f.action, true), (QList<Z_Object*>{impact, comment}));
    QCOMPARE(comment->parentItem(), static_cast<QGraphicsItem*>(impact));
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->undo();
    QVERIFY(SideFixture::chain(f.action, true).isEmpty());
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE(SideFixture::chain(f.action, true), (QList<Z_Object*>{impact, comment}));
    QCOMPARE(f.selected(), impact);
    QVERIFY_CHART(f.chart, f.stack);
}

// A button with no side icon at that dot builds nothing and pushes nothing,
// but the selected icon's chart is laid out again all the same.
void TstSideBlocks::buttonWithoutSideIconPushesNothing()
{
    SideFixture f;
    QVERIFY(f.active);
    f.select(f.action);
    f.window->setCurIdButton(Defs::ibInput);
    const int children = f.action->childItems().size();
    ReportRecorder recorder;
    f.window->insertBlockLeft(f.action->dotLeft());
    f.window->insertBlockRight(f.action->dotRight());
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.action->childItems().size(), children);
    QVERIFY_CHART(f.chart, f.stack);
}

// A block of the wrong type is refused with the slot's box; a new block is
// released, and nothing is pushed.
void TstSideBlocks::refusedBlocks()
{
    SideFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;

    QPointer<Z_Object> right = qobject_cast<Z_Object*>(f.window->createBlockCommentRight(f.action).first);
    f.window->cmd_insertBlockLeft({Defs::tbLeft, right, right}, f.action->dotLeft());
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_insertBlockLeft"), QStringLiteral("WRONG type of block")));

    const TBlock left = f.window->createBlockImpact(f.action);
    QPointer<Z_Object> impact = qobject_cast<Z_Object*>(left.first);
    f.window->cmd_insertBlockRight(left, f.action->dotRight());
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_insertBlockRight"), QStringLiteral("WRONG type of right")));

    f.window->cmd_deleteBlockLeft({Defs::tbRight, f.action, f.action});
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_deleteBlockLeft"), QStringLiteral("WRONG type of block")));
    f.window->cmd_deleteBlockRight({Defs::tbRight, f.action, f.action});
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_deleteBlockRight"), QStringLiteral("WRONG type of block")));

    QCOMPARE(recorder.count(), 4);
    QCOMPARE(f.stack->count(), 0);
    QTRY_VERIFY(!right && !impact);
    QVERIFY(SideFixture::chain(f.action, true).isEmpty());
    QVERIFY(SideFixture::chain(f.action, false).isEmpty());
    QVERIFY_CHART(f.chart, f.stack);
}

// The shift key steps a right comment's origin onto the grid of 10 from a
// place its texts put off the whole pixels: the gap it finds has more digits
// than its document keeps. The comment lies where the chart read from the
// document puts it, and so after undo and redo.
void TstSideBlocks::shiftedCommentLiesAsItsDocument()
{
    SideFixture f;
    QVERIFY(f.active);
    f.insertByKey(f.action, false, Qt::Key_T);
    Z_Object* comment = f.action->rightObjR();
    QVERIFY(comment);
    f.key(Qt::Key_Escape);
    f.select(comment);
    f.key(Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(f.view, QStringLiteral("ab"));
    f.key(Qt::Key_Escape);
    f.select(comment);
    const double before = comment->scenePos().x();
    QVERIFY2(before != std::round(before), qPrintable(QString::number(before, 'g', 17)));
    f.key(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(f.undoTexts().value(f.stack->count() - 1), QStringLiteral("Object horizontal shift"));
    QVERIFY(comment->gap() > 0);
    QVERIFY_LAYOUT_OF_DOCUMENT(f.chart);
    f.stack->undo();
    f.stack->redo();
    QVERIFY_LAYOUT_OF_DOCUMENT(f.chart);
}

TARVIX_TEST(TstSideBlocks)
#include "tst_sideblocks.moc"
