/*
 * Checks that property edits on a selected icon reach the undo stack as the expected entries and
 * that undo and redo restore the values. Several calls of the same step on the same icon become
 * one entry, and the same step on another icon adds a second one. Further checks cover a
 * question's yes/no swap, a branch colour that also changes its linked address, and upper texts
 * that get their text and their enabled or visible state back on undo. The data-driven test pairs
 * a step with a reading, which returns the affected state as a QVariant so one comparison fits
 * every row. Each test builds its own IconFixture.
 */
#include "tests/app/tst_textformat_fixture.h"
#include "tests/common/testregistry.h"

#include "elements/z_question.h"
#include "elements/z_silhouette.h"

#include <QVariant>
#include <functional>

namespace {

using Step = std::function<void(IconFixture&)>;
using Reading = std::function<QVariant(IconFixture&)>;

} // namespace

// QTest columns and QFETCH can carry a type only when it is a declared metatype, so both
// std::function aliases are declared here.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Reading)

class TstProperty : public QObject
{
    Q_OBJECT
private slots:
    void runOfStepsIsOneEntry_data();
    void runOfStepsIsOneEntry();
    void twoIconsTwoEntries();
    void yesNoByParity_data();
    void yesNoByParity();
    void colourOfAddressAndBranch();
    void undoneTextEnablesItsUpperText();
    void clearedUpperTextComesBackOnUndo();
};

// Each row gives the one undo text expected, a step that does one edit through a window command,
// and a reading of the state that edit changes.
void TstProperty::runOfStepsIsOneEntry_data()
{
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Reading>("read");
    QTest::newRow("width") << "New object's width"
                           << Step([](IconFixture& f) { f.window->cmd_setWidthObj(15, 1); })
                           << Reading([](IconFixture& f) { return QVariant(f.action->boundingRect()); });
    QTest::newRow("minimal height") << "New object's minimal height"
                                    << Step([](IconFixture& f) { f.window->cmd_setMinHeightObj(10); })
                                    << Reading([](IconFixture& f) { return QVariant(f.action->minHeight()); });
    // Each call first stores the current bound and manual as the old values, then moves manual 10
    // down and the bound 4 right. The reading packs both into one list, so a change to either one
    // shows.
    QTest::newRow("vertical shift")
        << "Object vertical shift" << Step([](IconFixture& f) {
               f.action->setOldBound(f.action->boundingRect());
               f.action->oldManual = f.action->manual;
               f.action->manual = f.action->pos() + QPointF(0, 10);
               f.action->setBound(f.action->boundingRect().translated(4, 0));
               f.window->cmd_setCmdObjectVerticalShift(f.action);
           })
        << Reading([](IconFixture& f) {
               return QVariant(QList<QVariant>{f.action->manual, f.action->boundingRect()});
           });
    // This row edits the action's right neighbour: each call stores the gap as old and then widens
    // it by 7, so three calls add 21 in all.
    QTest::newRow("horizontal shift") << "Object horizontal shift" << Step([](IconFixture& f) {
        Z_Object* side = f.action->rightObjR();
        side->setOldGap(side->gap());
        side->setGap(side->gap() + 7);
        f.window->cmd_setCmdObjectHorizontalShift(side);
    }) << Reading([](IconFixture& f) { return QVariant(f.action->rightObjR()->gap()); });
}

void TstProperty::runOfStepsIsOneEntry()
{
    QFETCH(QString, undoText);
    QFETCH(Step, step);
    QFETCH(Reading, read);
    IconFixture f;
    // The row for horizontal shift needs the action to have a right neighbour, which rightObjR
    // reads.
    f.hangRight(f.action);
    f.chart->doRefresh(true);
    f.grabber()->attachZObject(f.action, true);
    // Clearing the stack leaves only this run's entries to count.
    f.stack->clear();
    const QVariant before = read(f);
    // Three calls of the same step on the same icon must still leave exactly one undo text.
    for (int i = 0; i < 3; ++i)
        step(f);
    const QVariant after = read(f);
    QVERIFY(after != before);
    QCOMPARE(f.undoTexts(), QStringList({undoText}));

    // One undo returns to the state from before all three steps, so the single entry covers the
    // whole run.
    f.stack->undo();
    QCOMPARE(read(f), before);
    f.stack->redo();
    QCOMPARE(read(f), after);
    f.stack->undo();
    QCOMPARE(read(f), before);
}

void TstProperty::twoIconsTwoEntries()
{
    IconFixture f;
    TextAction* second = f.insertAction(f.action);
    f.chart->doRefresh(true);
    const QRectF first = f.action->boundingRect();
    const QRectF other = second->boundingRect();
    f.grabber()->attachZObject(f.action, true);
    f.window->cmd_setWidthObj(20, 1);
    const QRectF firstWidened = f.action->boundingRect();
    f.grabber()->attachZObject(second, true);
    f.window->cmd_setWidthObj(20, 1);
    f.window->cmd_setWidthObj(20, 1);
    // There are two entries and not three: the two calls on the second icon merge, and the call on
    // the first icon stays apart.
    QCOMPARE(f.undoTexts(), QStringList({"New object's width", "New object's width"}));
    QVERIFY(second->boundingRect().width() > other.width());
    // The first undo takes back only the second icon's widening, and the first icon keeps its
    // width until the next undo.
    f.stack->undo();
    QCOMPARE(second->boundingRect(), other);
    QCOMPARE(f.action->boundingRect(), firstWidened);
    f.stack->undo();
    QCOMPARE(f.action->boundingRect(), first);
}

void TstProperty::yesNoByParity_data()
{
    QTest::addColumn<int>("changes");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TstProperty::yesNoByParity()
{
    QFETCH(int, changes);
    IconFixture f;
    Z_Question question;
    const bool yesDown = question.isYesDown();
    for (int i = 0; i < changes; ++i)
        f.window->cmd_changeYesNo(&question);
    // Only an odd count swaps the branches: with 3 changes the answer is the opposite of yesDown,
    // with 2 it is yesDown again.
    const bool swapped = changes % 2 == 1;
    QCOMPARE(question.isYesDown(), swapped ? !yesDown : yesDown);
    // However many changes are made, they form one entry, so one undo brings back the starting
    // side.
    QCOMPARE(f.undoTexts(), QStringList({"YesNo change"}));
    f.stack->undo();
    QCOMPARE(question.isYesDown(), yesDown);
    f.stack->redo();
    QCOMPARE(question.isYesDown(), swapped ? !yesDown : yesDown);
    // The stack is cleared while the local question still exists.
    f.stack->clear();
}

void TstProperty::colourOfAddressAndBranch()
{
    IconFixture f;
    Z_NameBranch branch;
    Z_Address linked;
    Z_Address other;
    branch.addresses.append(&linked);
    linked.nameBranch = &branch;
    other.setBrushColor(QStringLiteral("1 2 3 255"));

    // The command on the unlinked address leaves its colour text as it was set, yet the call still
    // counts as one of the two entries checked below.
    f.window->cmd_changeBrushColorSelectObject(&other, QColor(9, 9, 9));
    QCOMPARE(other.brushColorText, QStringLiteral("1 2 3 255"));
    f.window->cmd_changeBrushColorSelectObject(&branch, QColor(200, 100, 0));
    QCOMPARE(f.undoTexts(), QStringList({"Change color", "Change color"}));
    QCOMPARE(branch.brushColorText, QStringLiteral("200 100 0 255"));
    // Changing the branch also colours the address linked to it, and the unlinked address keeps
    // its own colour.
    QCOMPARE(linked.brushColorText, QStringLiteral("200 100 0 255"));
    QCOMPARE(other.brushColorText, QStringLiteral("1 2 3 255"));
    f.stack->undo();
    // Undoing the branch entry sets both the branch and its linked address back to "255 255 255
    // 255", the text they had before.
    QCOMPARE(branch.brushColorText, QStringLiteral("255 255 255 255"));
    QCOMPARE(linked.brushColorText, QStringLiteral("255 255 255 255"));
    f.stack->clear();
}

void TstProperty::undoneTextEnablesItsUpperText()
{
    IconFixture f;
    Z_GText* up = f.action->text_icon()->upText();
    up->setVisible(true);
    up->setPlainText(QStringLiteral("upper"));
    // The old html is taken while the text reads "upper", so the undo below has that text to
    // return to. The text is then cleared and disabled before the command.
    up->setOldHtml(up->toHtml());
    up->setPlainText(QString());
    up->setEnabled(false);
    f.window->cmd_setCmdZ_GText(up);
    QCOMPARE(f.undoTexts(), QStringList({"Text change"}));
    f.stack->undo();
    QCOMPARE(up->toPlainText(), QStringLiteral("upper"));
    // Undo restores both the text and the enabled state, and redo clears and disables the text
    // again.
    QVERIFY(up->isEnabled());
    f.stack->redo();
    QCOMPARE(up->toPlainText(), QString());
    QVERIFY(!up->isEnabled());
}

// An upper text cleared by the user is hidden when its edit ends; taking
// that edit back must show the text again, and redoing it hide it.
void TstProperty::clearedUpperTextComesBackOnUndo()
{
    IconFixture f;
    Z_GText* up = f.action->text_icon()->upText();
    // This turns the upper text on, so the edit below starts from a shown text.
    f.action->text_icon()->setUpperOff(false);
    up->setPlainText(QStringLiteral("upper"));
    f.chart->doRefresh(true);
    f.stack->clear();

    // The edit is opened by the text's name, and the whole document is then selected and removed,
    // as a user clearing the field would do.
    f.action->startEditText(QStringLiteral("text_icon_up"));
    QVERIFY(up->isEditing());
    QTextCursor cursor = up->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Ending the edit pushes the single entry and hides the now empty upper text.
    f.action->endEditTexts();
    QCOMPARE(f.undoTexts(), QStringList({"Text change"}));
    QVERIFY(!up->isVisible());

    f.stack->undo();
    QCOMPARE(up->toPlainText(), QStringLiteral("upper"));
    QVERIFY(up->isVisible());
    f.stack->redo();
    QVERIFY(up->toPlainText().isEmpty());
    QVERIFY(!up->isVisible());
}

TARVIX_TEST(TstProperty)
#include "tst_property.moc"
