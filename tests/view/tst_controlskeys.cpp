/*
 * Checks the keyboard-driven changes in PropertyKeys on the same fixture and undo stack as the
 * mouse handles. The cases are width and minimal-height steps, steps of a right attachment's gap,
 * vertical steps of an icon's manual offset, and moving a chart. Each test attaches the grabber
 * and clears the undo stack. It then makes one call, or two, checks the new value and the single
 * undo text, and undoes to the old value.
 */
#include "tests/app/tst_textformat_fixture.h"
#include "tests/common/testregistry.h"

#include "model/control.h"
#include "view/propertykeys.h"

class TstControlsKeys : public QObject
{
    Q_OBJECT
private slots:
    void widthAndHeight_data();
    void widthAndHeight();
    void sideAttachmentStepsToTheGrid_data();
    void sideAttachmentStepsToTheGrid();
    void verticalShiftToTheGrid_data();
    void verticalShiftToTheGrid();
    void horizontalShiftOfAnIconOnItsLine();
    void chartMovesAsOneStep();
};

void TstControlsKeys::widthAndHeight_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("grow");
    // The rows cover wider and narrower for a plain action and for a right attachment, and taller
    // and lower through the minimal height.
    QTest::newRow("wider") << false << true << true;
    QTest::newRow("narrower") << false << true << false;
    QTest::newRow("right attachment wider") << true << true << true;
    QTest::newRow("right attachment narrower") << true << true << false;
    QTest::newRow("taller") << false << false << true;
    QTest::newRow("lower") << false << false << false;
}

void TstControlsKeys::widthAndHeight()
{
    QFETCH(bool, side);
    QFETCH(bool, width);
    QFETCH(bool, grow);
    IconFixture f;
    Z_Object* icon = f.action;
    if (side)
        icon = f.hangRight(f.action);
    // The action gets its bound even in side rows, so the attachment hangs from an icon of a known
    // size.
    f.action->setBound(QRectF(-90, 0, 180, 60));
    icon->setBound(QRectF(0, 0, 180, 60));
    f.chart->doRefresh(true);
    f.grabber()->attachZObject(icon, true);
    f.stack->clear();
    const QRectF before = icon->boundingRect();
    if (width)
        PropertyKeys::changeWidth(f.window.get(), icon, grow);
    else
        PropertyKeys::changeMinHeight(f.window.get(), icon, grow);
    QCOMPARE(f.undoTexts(), QStringList({width ? "New object's width" : "New object's minimal height"}));
    if (width)
        QCOMPARE(icon->boundingRect().width() > before.width(), grow);
    else
        QCOMPARE(icon->minHeight(), before.height() + (grow ? 10 : -10));
    f.stack->undo();
    // Undo must restore the width in every row, the height rows included.
    QCOMPARE(icon->boundingRect().width(), before.width());
}

void TstControlsKeys::sideAttachmentStepsToTheGrid_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("away");
    QTest::addColumn<double>("gapBefore");
    QTest::addColumn<double>("gapAfter");
    // Each row gives the attachment's scene x, the direction, and the gap before and after one
    // step with a smallest gap of 5. At 123 the gap moves 13 either way, at 120 it moves 10, and a
    // gap of 0 stepped away becomes 15.
    QTest::newRow("away at 123") << 123.0 << true << 20.0 << 33.0;
    QTest::newRow("away at 120") << 120.0 << true << 20.0 << 30.0;
    QTest::newRow("away below the smallest gap") << 120.0 << true << 0.0 << 15.0;
    QTest::newRow("towards at 123") << 123.0 << false << 40.0 << 27.0;
    // A gap already at the smallest value does not go further towards the icon.
    QTest::newRow("towards at the smallest gap") << 123.0 << false << 5.0 << 5.0;
}

void TstControlsKeys::sideAttachmentStepsToTheGrid()
{
    QFETCH(double, x);
    QFETCH(bool, away);
    QFETCH(double, gapBefore);
    QFETCH(double, gapAfter);
    IconFixture f;
    Z_CommentRight* side = f.hangRight(f.action);
    side->setMinGap(5);
    side->setGap(gapBefore);
    f.chart->doRefresh(true);
    Z_VLine* line = f.chart->startVLine();
    // Shifting the whole line puts the attachment's scene x exactly at the row's value.
    line->setPos(line->pos() + QPointF(x - side->scenePos().x(), 0));
    QCOMPARE(side->scenePos().x(), x);
    f.grabber()->attachZObject(side, true);
    f.stack->clear();
    PropertyKeys::shiftHorizontally(f.window.get(), side, away);
    QCOMPARE(side->gap(), gapAfter);
    // When the gap stays the same, no entry is pushed.
    if (gapAfter == gapBefore) {
        QCOMPARE(f.stack->count(), 0);
        return;
    }
    QCOMPARE(f.undoTexts(), QStringList({"Object horizontal shift"}));
    f.stack->undo();
    QCOMPARE(side->gap(), gapBefore);
}

void TstControlsKeys::verticalShiftToTheGrid_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<bool>("down");
    QTest::addColumn<double>("to");
    // From 110, a step moves by 10 either way. From 107, down goes to 110 and up goes to 90.
    QTest::newRow("down from 107") << 107.0 << true << 110.0;
    QTest::newRow("down from 110") << 110.0 << true << 120.0;
    QTest::newRow("up from 107") << 107.0 << false << 90.0;
    QTest::newRow("up from 110") << 110.0 << false << 100.0;
}

void TstControlsKeys::verticalShiftToTheGrid()
{
    QFETCH(double, from);
    QFETCH(bool, down);
    QFETCH(double, to);
    IconFixture f;
    Z_VLine* line = f.action->vLine();
    // The row's scene y is turned into the line's coordinates, because manual is kept relative to
    // the line.
    f.action->manual = line->mapFromScene(QPointF(0, from));
    f.chart->doRefresh(true);
    // The manual offset must lie below the natural place, or the layout would not keep it.
    QVERIFY(f.action->manual.y() > f.action->natural.y());
    f.grabber()->attachZObject(f.action, true);
    f.stack->clear();
    const QPointF manual = f.action->manual;
    PropertyKeys::shiftVertically(f.window.get(), f.action, down);
    QCOMPARE(line->mapToScene(f.action->manual).y(), to);
    QCOMPARE(f.undoTexts(), QStringList({"Object vertical shift"}));
    f.stack->undo();
    QCOMPARE(f.action->manual, manual);
}

void TstControlsKeys::horizontalShiftOfAnIconOnItsLine()
{
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    f.stack->clear();
    const QRectF before = f.action->boundingRect();
    // Two horizontal steps of an icon on its line move it right. They merge into one entry, which
    // carries the vertical-shift name.
    PropertyKeys::shiftHorizontally(f.window.get(), f.action, true);
    PropertyKeys::shiftHorizontally(f.window.get(), f.action, true);
    QVERIFY(f.action->boundingRect().center().x() > before.center().x());
    QCOMPARE(f.undoTexts(), QStringList({"Object vertical shift"}));
    f.stack->undo();
    // Undo restores the whole bound from before both steps.
    QCOMPARE(f.action->boundingRect(), before);
}

void TstControlsKeys::chartMovesAsOneStep()
{
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    f.stack->clear();
    Z_VLine* line = f.chart->startVLine();
    const QPointF start = line->pos();
    // The chart moves by exactly the given offset through its start line, as one undoable step.
    PropertyKeys::moveChart(f.window.get(), f.action, QPointF(0, -10));
    QCOMPARE(line->pos(), start + QPointF(0, -10));
    QCOMPARE(f.undoTexts(), QStringList({"Move chart"}));
    f.stack->undo();
    QCOMPARE(line->pos(), start);
}

TARVIX_TEST(TstControlsKeys)
#include "tst_controlskeys.moc"
