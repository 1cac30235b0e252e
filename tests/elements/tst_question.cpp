/*
 * Tests the question icon: its default Yes and No labels, swapping the exits with changeYesNo, and
 * a right click on a label asking the shell for a swap. Further tests cover restoring blank
 * labels, marking equal labels, the loop-condition mode, cloning, and the drawing of the hexagon.
 * text_bcl is the label at the down exit and text_cr the label at the right exit; yesBox follows
 * whichever box holds Yes.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "elements/z_simpleloop.h"
#include "model/defs.h"
#include "model/zdot.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TstQuestion : public QObject
{
    Q_OBJECT
private slots:
    void newQuestion();
    void swapMovesTheBlocks();
    void rightClickAsksForASwap();
    void emptyLabelIsRestored_data();
    void emptyLabelIsRestored();
    void equalLabelsAreMarked_data();
    void equalLabelsAreMarked();
    void loopCondition();
    void cloneKeepsKindAndYesExit_data();
    void cloneKeepsKindAndYesExit();
    void hexagon();
};

void TstQuestion::newQuestion()
{
    LayoutChart c;
    auto* q = c.insertBelow<Z_Question>(c.begin());
    QCOMPARE(q->id(), int(Defs::idQuestion));
    QCOMPARE(q->text_bcl()->baseText()->toPlainText(), QStringLiteral("Yes"));
    QCOMPARE(q->text_cr()->baseText()->toPlainText(), QStringLiteral("No"));
    // By default the Yes box is the down label, so Yes leads down.
    QCOMPARE(q->yesBox(), q->text_bcl());
    QVERIFY(q->isYesDown());
    QCOMPARE(q->boundingRect(), QRectF(-50, 0, 100, 25));
    QCOMPARE(q->outlineLeftX(), -50.0);
    QCOMPARE(q->outlineRightX(), 50.0);
    QVERIFY(q->title().endsWith(QStringLiteral("  Question")));
    // A yes box must be one of the two labels.
    q->setYesBox(q->text_tl());
    QCOMPARE(q->yesBox(), q->text_bcl());
}

void TstQuestion::swapMovesTheBlocks()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    Z_Question* q = f.question;
    Z_Textbox* yes = q->text_bcl();
    Z_Textbox* no = q->text_cr();
    yes->baseText()->setHtml(QStringLiteral("<b>Yes</b>"));
    // The formatting is kept, so the check after the swap shows that the boxes themselves move
    // rather than their texts.
    const QString yesHtml = yes->baseText()->toHtml();
    // A layout first, so that the refresh the swap causes has positions to change.
    c.chart->doRefresh(true);

    // The swap exchanges the two label pointers; yesBox stays the same object, which now sits at
    // the right exit.
    q->changeYesNo();
    QCOMPARE(q->text_cr(), yes);
    QCOMPARE(q->text_bcl(), no);
    QCOMPARE(q->yesBox(), yes);
    QVERIFY(!q->isYesDown());
    QCOMPARE(yes->baseText()->toHtml(), yesHtml);
    // The refresh put the blocks at their new exits.
    const QRectF r = q->boundingRect();
    // After the swap the Yes box sits at the right edge and the No box at the bottom.
    QCOMPARE(yes->x(), r.x() + r.width());
    QCOMPARE(no->y(), r.y() + r.height());

    q->changeYesNo();
    QCOMPARE(q->text_bcl(), yes);
    QCOMPARE(q->text_cr(), no);
    QVERIFY(q->isYesDown());
    QCOMPARE(yes->y(), r.y() + r.height());
}

void TstQuestion::rightClickAsksForASwap()
{
    FakeShell shell;
    LayoutChart c;
    auto* q = c.insertBelow<Z_Question>(c.begin());
    // Each right click on either label records the question once in shell.yesNoChanges.
    emit q->text_cr()->baseText()->onRightButton(q->text_cr()->baseText());
    emit q->text_bcl()->baseText()->onRightButton(q->text_bcl()->baseText());
    QCOMPARE(shell.yesNoChanges, (QList<Z_ObjectVertical*>{q, q}));

    // Not while the label is being edited.
    shell.yesNoChanges.clear();
    // While the label is being edited the right click asks nothing; editing is switched off again
    // afterwards.
    q->text_cr()->baseText()->setEditing(true);
    emit q->text_cr()->baseText()->onRightButton(q->text_cr()->baseText());
    QVERIFY(shell.yesNoChanges.isEmpty());
    q->text_cr()->baseText()->setEditing(false);
}

void TstQuestion::emptyLabelIsRestored_data()
{
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<bool>("clearRight");
    QTest::addColumn<QString>("restored");
    QTest::newRow("right label of a new question") << false << true << QStringLiteral("No");
    QTest::newRow("down label of a new question") << false << false << QStringLiteral("Yes");
    QTest::newRow("the No block after a swap, now below") << true << false << QStringLiteral("No");
    QTest::newRow("the Yes block after a swap, now right") << true << true << QStringLiteral("Yes");
}

void TstQuestion::emptyLabelIsRestored()
{
    QFETCH(bool, swapped);
    QFETCH(bool, clearRight);
    QFETCH(QString, restored);
    LayoutChart c;
    auto* q = c.insertBelow<Z_Question>(c.begin());
    if (swapped)
        q->changeYesNo();
    // A label holding only blanks gets back the text of its role, not of its place: after a swap
    // the down label holds No and gets "No" back.
    Z_GText* label = (clearRight ? q->text_cr() : q->text_bcl())->baseText();
    label->setPlainText(QStringLiteral("  "));
    q->reactOnEditEnd(label);
    QCOMPARE(label->toPlainText(), restored);
    // Restoring leaves no red mark on the right label.
    QVERIFY(!q->text_cr()->baseText()->redMark());
}

void TstQuestion::equalLabelsAreMarked_data()
{
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<bool>("marked");
    QTest::newRow("yes with blanks around it") << QStringLiteral("  yes ") << true;
    QTest::newRow("YES") << QStringLiteral("YES") << true;
    QTest::newRow("different again") << QStringLiteral("Maybe") << false;
    QTest::newRow("the default No") << QStringLiteral("No") << false;
}

void TstQuestion::equalLabelsAreMarked()
{
    QFETCH(QString, rightText);
    QFETCH(bool, marked);
    LayoutChart c;
    auto* q = c.insertBelow<Z_Question>(c.begin());
    // "yes" on the right equals "Yes" below once case is ignored, so both labels are marked; the
    // rows show that surrounding blanks are ignored as well.
    q->text_cr()->baseText()->setPlainText(QStringLiteral("yes"));
    QVERIFY(q->text_cr()->baseText()->redMark());
    q->text_cr()->baseText()->setPlainText(rightText);
    QCOMPARE(q->text_cr()->baseText()->redMark(), marked);
    QCOMPARE(q->text_bcl()->baseText()->redMark(), marked);
    // Marks never change the texts.
    QCOMPARE(q->text_cr()->baseText()->toPlainText(), rightText);
}

void TstQuestion::loopCondition()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    Z_Question* q = f.question;
    // A plain question inside a fork offers nothing at its right, and its right dot stays hidden.
    q->generateLins();
    QCOMPARE(q->linsRight(), QSet<int>());
    q->showDotsForButton();
    QVERIFY(!q->dotRight()->isVisible());

    // A loop condition whose right line is a loop's return line, hung from
    // the loop head, offers the vertical blocks at its right dot.
    auto* loopHead = c.insertBelow<Z_UpCollector>(c.begin());
    Z_VLine* back = c.newLine(loopHead);
    auto* head = c.make<Z_VPrimary>(back);
    back->setFirstObjV(head);
    // rightline is assigned directly here, and setCycle switches the id to the loop-condition id.
    q->rightline = back;
    q->setCycle(true);
    QCOMPARE(q->id(), int(Defs::idQuestionCycle));
    q->generateLins();
    QCOMPARE(q->linsRight(), Defs::verticalBlockIds);
    QCOMPARE(q->linsDown(), Defs::verticalBlockIds);
    q->showDotsForButton();
    QVERIFY(q->dotRight()->isVisible());

    // Not when the right line hangs from the question itself.
    q->rightline = f.branch;
    q->showDotsForButton();
    QVERIFY(!q->dotRight()->isVisible());

    // Turning the cycle off restores the plain question id.
    q->setCycle(false);
    QCOMPARE(q->id(), int(Defs::idQuestion));
}

void TstQuestion::cloneKeepsKindAndYesExit_data()
{
    QTest::addColumn<bool>("cycle");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("plain, Yes below") << false << false;
    QTest::newRow("plain, Yes right") << false << true;
    QTest::newRow("loop condition, Yes right") << true << true;
    QTest::newRow("loop condition, Yes below") << true << false;
}

void TstQuestion::cloneKeepsKindAndYesExit()
{
    QFETCH(bool, cycle);
    QFETCH(bool, swapped);
    LayoutChart c;
    auto* q = c.insertBelow<Z_Question>(c.begin());
    q->text_icon()->baseText()->setPlainText(QStringLiteral("Is it?"));
    q->setCycle(cycle);
    if (swapped)
        q->changeYesNo();
    // The copy starts without a parent; cloneTo puts it under the original's line and copies its
    // kind, its labels and which exit holds Yes.
    auto* copy = new Z_Question(nullptr);
    q->cloneTo(copy, false);
    QCOMPARE(copy->id(), q->id());
    QCOMPARE(copy->isYesDown(), !swapped);
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(c.line()));
    QCOMPARE(copy->text_bcl()->baseText()->toPlainText(), q->text_bcl()->baseText()->toPlainText());
    QCOMPARE(copy->text_cr()->baseText()->toPlainText(), q->text_cr()->baseText()->toPlainText());
    QCOMPARE(copy->yesBox()->baseText()->toPlainText(), QStringLiteral("Yes"));
    QCOMPARE(copy->text_icon()->baseText()->toPlainText(), QStringLiteral("Is it?"));
}

void TstQuestion::hexagon()
{
    LayoutChart c;
    auto* q = c.insertBelow<Z_Question>(c.begin());
    // The bound is 120 by 40 and the image has the same size; the shift of 60 maps chart x -60 to
    // pixel 0.
    q->setBound(QRectF(-60, 0, 120, 40));
    q->brush = QBrush(QColor(255, 0, 0));
    QImage image(120, 40, QImage::Format_ARGB32);
    // Transparent, so the cut-off corners read alpha 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(60, 0);
    q->paint(&painter, nullptr, nullptr);
    painter.end();
    // Inset (20, 20): the slanted sides cut the corners off.
    QCOMPARE(image.pixelColor(60, 20), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(3, 3).alpha(), 0);
    QCOMPARE(image.pixelColor(116, 36).alpha(), 0);
    // Pixel (25, 5) is chart (-35, 5), right of where the left slant from (-60, 20) to (-40, 0)
    // passes at that height (-45), so it is filled.
    QCOMPARE(image.pixelColor(25, 5), QColor(255, 0, 0));
    // The left tip at pixel (0, 20) has no red: it is outline or unpainted, not fill.
    QCOMPARE(image.pixelColor(0, 20).red(), 0);
}

TARVIX_TEST(TstQuestion)
#include "tst_question.moc"
