/*
 * Drives a chart view's keyboard through KeyFixture the way a user would, and checks the result
 * after each key. The results checked are the main line, the selected icon and its chosen dot, the
 * status text and the undo stack's entries. Data-driven slots pair with _data slots, and QTest
 * runs each of their rows as a separate case. Two helpers build a switch or a switch loop and add
 * cases by keys, so several tests start from the same construct. Most tests clear the undo stack
 * after setup so that the entries a key adds can be compared exactly, and QVERIFY_CHART checks the
 * chart against its stack after changes.
 */
#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "elements/z_switch.h"
#include "files/xmlhandler.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QLabel>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QTextEdit>
#include <QtMath>

namespace {

// Undo text of one insertion below a dot. Tests compare the stack's texts against repeated copies
// of it, so a second insertion shows up as a second copy.
const QString insertDown = QStringLiteral("Insert block down");

// A switch (key 4) or a switch loop (key F) below Begin of a new chart, made
// by keys; answers its emitter.
Z_ChoiceEmitter* switchByKeys(KeyFixture& f, const QString& construct)
{
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I") + construct);
    f.key(Qt::Key_Escape);
    // For key 4 the header sits right under Begin at index 1, while key F puts a loop head first
    // and the header at index 2. The emitter is the header's lower neighbour; a null header or a
    // neighbour that is not an emitter gives null, which every caller checks with QVERIFY.
    Z_ObjectVertical* header = f.at(construct == QLatin1String("F") ? 2 : 1);
    return qobject_cast<Z_ChoiceEmitter*>(header ? header->belowObjV() : nullptr);
}

// Key R at the only right dot Insert mode offers at the icon.
void caseByKeys(KeyFixture& f, Z_Object* at)
{
    // Selecting first makes Insert mode offer this icon's dots. Escape after R leaves Insert mode,
    // so repeated calls each start from the same state.
    f.select(at);
    f.key(Qt::Key_I);
    f.key(Qt::Key_R);
    f.key(Qt::Key_Escape);
}

} // namespace

// The keyboard of a chart view driven as a user drives it: keys clicked on the
// view of an active main window, with the chart, the undo stack and the status
// text checked after each step.
class TstKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each slot that has a _data partner once per row that partner adds, and the slot
    // reads the row's columns by name with QFETCH; those names must match the addColumn calls
    // exactly.
    void shortcutsOfTheView();
    void newChartByKey();
    void insertActionThroughInsertMode();
    void paletteKeysInsertBelow_data();
    void paletteKeysInsertBelow();
    void actionAtTheRightDotOfALoopQuestion();
    void keysWithNothingSelected_data();
    void keysWithNothingSelected();
    void navigationKeys_data();
    void navigationKeys();
    void shiftArrowsStepTheCurrentDot();
    void zoomKeysStopAtTheLimits_data();
    void zoomKeysStopAtTheLimits();
    void dotPressByMode_data();
    void dotPressByMode();
    void noPaletteKeyWhileTyping_data();
    void noPaletteKeyWhileTyping();
    void noInsertModeWhileTyping_data();
    void noInsertModeWhileTyping();
    void buttonsActWhileThePaneHasFocus_data();
    void buttonsActWhileThePaneHasFocus();
    void insertModeToggleAndEscape();
    void traceModeStopsTheKeys_data();
    void traceModeStopsTheKeys();
    void disabledKeyLabelStopsItsKey();
    void textKeysOpenTheirBlock_data();
    void textKeysOpenTheirBlock();
    void keyJTogglesTheSwitchForm();
    void keyRAddsSwitchCases_data();
    void keyRAddsSwitchCases();
    void loneSwitchCopiedWhole_data();
    void loneSwitchCopiedWhole();
    void rightLineReturnsPastAnEmitter();
    void arrowsScrollWithNothingSelected_data();
    void arrowsScrollWithNothingSelected();
    void fitChartKey();
    void dotHoverInBlockMode();
    void propertyKeysOfTheSelectedIcon_data();
    void propertyKeysOfTheSelectedIcon();
    void insertModeArrowsChooseTheDot_data();
    void insertModeArrowsChooseTheDot();
    void viewButtonsActThroughTheView();
};

void TstKeyboard::shortcutsOfTheView()
{
    KeyFixture f;
    QVERIFY(f.active);
    // Every QShortcut child of the view is counted, and the view's own shortcuts list must hold
    // the same number. A shortcut made outside that list, or listed but not parented to the view,
    // fails one of the two counts.
    const QList<QShortcut*> all = f.view->findChildren<QShortcut*>();
    QCOMPARE(all.size(), 105);
    QCOMPARE(f.view->shortcuts.size(), 105);
    QSet<QKeySequence> sequences;
    for (QShortcut* shortcut : all) {
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        // Each shortcut is a single chord, so inserting the keys into a set proves they are
        // pairwise distinct: a duplicate would leave the set smaller than the list.
        QCOMPARE(shortcut->key().count(), 1);
        sequences.insert(shortcut->key());
    }
    QCOMPARE(sequences.size(), 105);
    // Plain Return belongs to the view's key handler, not to a shortcut.
    QVERIFY(!sequences.contains(QKeySequence(Qt::Key_Return)));
    // Ctrl+Alt with the main Return key and with the keypad Enter key are bound as two separate
    // shortcuts.
    QVERIFY(sequences.contains(QKeySequence(Qt::Key_Return | Qt::ControlModifier | Qt::AltModifier)));
    QVERIFY(sequences.contains(QKeySequence(Qt::Key_Enter | Qt::ControlModifier | Qt::AltModifier)));
}

void TstKeyboard::newChartByKey()
{
    KeyFixture f;
    QVERIFY(f.active);
    // A fresh fixture has no chart, so key 1 alone must create the first one.
    QVERIFY(f.rep->charts().isEmpty());
    f.key(Qt::Key_1);
    QCOMPARE(f.rep->charts().size(), 1);
    // f.chart must point at the chart key 1 made before mainLine, begin and QVERIFY_CHART are used
    // on it.
    f.chart = f.rep->charts().first();
    QCOMPARE(f.mainLine(), (QStringList{"begin", "end"}));
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Create new primitive")});
    QCOMPARE(f.selected(), f.begin());
    // Creating the chart selects Begin, which puts the view in Block mode rather than Not
    // selected.
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    QVERIFY_CHART(f.chart, f.stack);

    // The new chart is built on at once from the keyboard.
    f.keys(QStringLiteral("I6"));
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
    // The insertion adds its own entry after the creation's, so the stack holds both texts in that
    // order.
    QCOMPARE(f.undoTexts(), (QStringList{QStringLiteral("Create new primitive"), insertDown}));
}

void TstKeyboard::insertActionThroughInsertMode()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    QCOMPARE(f.status(), QStringLiteral(" Block "));

    // Entering Insert mode chooses Begin's lower dot and adds no undo entry; only the mode
    // changes.
    f.key(Qt::Key_I);
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    QCOMPARE(f.rep->selectedDot(), f.begin()->dotDown());
    QVERIFY(f.undoTexts().isEmpty());

    f.key(Qt::Key_6);
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
    QCOMPARE(f.undoTexts(), QStringList{insertDown});
    // A QPointer lets the test see whether undo destroyed the action. After redo it must still be
    // non-null and back at index 1, so redo restores the same object instead of making a new one.
    QPointer<Z_ObjectVertical> action = f.at(1);
    QCOMPARE(f.selected(), action.data());
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    QCOMPARE(f.rep->selectedDot(), action->dotDown());
    QVERIFY_CHART(f.chart, f.stack);

    // Undo and redo are each followed by a structure check, because an insertion that undoes
    // cleanly may still redo into a broken chart.
    f.stack->undo();
    QCOMPARE(f.mainLine(), (QStringList{"begin", "end"}));
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->redo();
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
    QVERIFY(action);
    QCOMPARE(f.at(1), action.data());
    QCOMPARE(f.selected(), action.data());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstKeyboard::paletteKeysInsertBelow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<int>("entries");

    // Each character of typed is one key in Insert mode, and entries counts the insertion texts
    // expected. For example, Y6 gives a question, then an action at the dot now chosen below it:
    // two entries.
    QTest::newRow("three actions") << "666" << QStringList{"begin", "action", "action", "action", "end"} << 3;
    QTest::newRow("question") << "Y" << QStringList{"begin", "question", "lcollector", "end"} << 1;
    QTest::newRow("simple loop") << "H" << QStringList{"begin", "arrow_emitter", "question_cycle", "end"} << 1;
    QTest::newRow("action under a question")
        << "Y6" << QStringList{"begin", "question", "action", "lcollector", "end"} << 2;
    // W, 3 and 0 each add nothing at Begin's lower dot, so the line stays begin, end with no
    // entries. Each key must still leave Insert mode, a selection and a dot in place.
    QTest::newRow("served only at a right dot") << "W30" << QStringList{"begin", "end"} << 0;
}

void TstKeyboard::paletteKeysInsertBelow()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, line);
    QFETCH(int, entries);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.key(Qt::Key_I);

    // Keys go one at a time so the chart is checked after each one and the stack may grow by at
    // most one entry. A key that pushed two entries fails here even if the final line matches.
    for (const QChar c : typed) {
        const int before = f.stack->count();
        f.keys(QString(c));
        QVERIFY_CHART(f.chart, f.stack);
        QCOMPARE(f.status(), QStringLiteral(" Insert "));
        QVERIFY(f.selected());
        QVERIFY(f.rep->selectedDot());
        QVERIFY(f.stack->count() - before <= 1);
    }
    QCOMPARE(f.mainLine(), line);
    // QVector(n, value) builds n copies of the insertion text: three for 666, an empty list for
    // W30.
    QCOMPARE(f.undoTexts(), QStringList(QVector<QString>(entries, insertDown).toList()));
}

void TstKeyboard::actionAtTheRightDotOfALoopQuestion()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    // IH on Begin's dot builds a simple loop: begin, arrow_emitter, question_cycle, end, so index
    // 2 is the loop question.
    f.keys(QStringLiteral("IH"));
    Z_ObjectVertical* question = f.at(2);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));

    // Down to the loop question in Block mode, then Insert mode on it.
    f.key(Qt::Key_Enter, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    f.key(Qt::Key_Down);
    QCOMPARE(f.selected(), question);
    f.key(Qt::Key_I);
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    f.key(Qt::Key_Right);
    QCOMPARE(f.rep->selectedDot(), question->dotRight());

    // Key 6 at the right dot turns the loop question into a plain question whose right line holds
    // vprimary, action and down_collector. That is why the id changes and a second insertion entry
    // follows the one for H.
    f.key(Qt::Key_6);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    auto* right = qobject_cast<Z_VLine*>(question->rightline.data());
    QVERIFY(right);
    QCOMPARE(KeyFixture::lineTags(right), (QStringList{"vprimary", "action", "down_collector"}));
    QCOMPARE(f.undoTexts(), (QStringList{insertDown, insertDown}));
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    QVERIFY_CHART(f.chart, f.stack);

    // The opened line goes with the insertion's undo.
    f.stack->undo();
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QVERIFY_CHART(f.chart, f.stack);
}

void TstKeyboard::keysWithNothingSelected_data()
{
    // Esc, palette keys, the Insert key, J and two jump keys are tried with nothing selected. Each
    // must leave links, stack, selection, dot and status as they were.
    QTest::addColumn<int>("keyCode");

    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("6") << int(Qt::Key_6);
    QTest::newRow("H") << int(Qt::Key_H);
    QTest::newRow("I") << int(Qt::Key_I);
    QTest::newRow("J") << int(Qt::Key_J);
    QTest::newRow("PgDn") << int(Qt::Key_PageDown);
    QTest::newRow("Home") << int(Qt::Key_Home);
}

void TstKeyboard::keysWithNothingSelected()
{
    QFETCH(int, keyCode);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    // detachZObject(false) drops the selection newChart left on Begin. Clearing the stack
    // afterwards makes any entry the key pushes visible.
    f.rep->grabber()->detachZObject(false);
    f.stack->clear();
    // chartLinks gives a text snapshot of how the chart's objects are linked, so equal snapshots
    // before and after mean the key changed no structure.
    const QString links = chartLinks(f.chart);
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));

    f.key(Qt::Key(keyCode));
    QCOMPARE(chartLinks(f.chart), links);
    QVERIFY(f.undoTexts().isEmpty());
    QVERIFY(!f.selected());
    QVERIFY(!f.rep->selectedDot());
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
}

void TstKeyboard::navigationKeys_data()
{
    // The chart: begin 0, action 1, question 2, action 3, collector 4,
    // action 5, end 6; the question's side line holds its head and end.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << none << 1;
    QTest::newRow("Up") << 3 << int(Qt::Key_Up) << none << 2;
    QTest::newRow("Up at the top") << 0 << int(Qt::Key_Up) << none << 0;
    QTest::newRow("Down at the bottom") << 6 << int(Qt::Key_Down) << none << 6;
    QTest::newRow("Left without a side") << 1 << int(Qt::Key_Left) << none << 1;
    // -1: the first icon of the question's right line.
    QTest::newRow("Right into the side line") << 2 << int(Qt::Key_Right) << none << -1;
    QTest::newRow("Right without a side") << 3 << int(Qt::Key_Right) << none << 3;
    // In this chart Home and PgUp both reach Begin, and End and PgDn both reach End.
    QTest::newRow("Home") << 5 << int(Qt::Key_Home) << none << 0;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << none << 6;
    QTest::newRow("PgUp") << 5 << int(Qt::Key_PageUp) << none << 0;
    QTest::newRow("PgDn") << 1 << int(Qt::Key_PageDown) << none << 6;
    QTest::newRow("Ctrl+Down") << 0 << int(Qt::Key_Down) << ctrl << 1;
    // Ctrl+Up from End goes to the action above it at index 5, and Ctrl+Down from Begin to index
    // 1, so in these rows Ctrl+arrows step one icon like the plain arrows.
    QTest::newRow("Ctrl+Up") << 6 << int(Qt::Key_Up) << ctrl << 5;
    QTest::newRow("Ctrl+Left with nothing there") << 1 << int(Qt::Key_Left) << ctrl << 1;
    QTest::newRow("Ctrl+Up at the top") << 0 << int(Qt::Key_Up) << ctrl << 0;
}

void TstKeyboard::navigationKeys()
{
    QFETCH(int, from);
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    // I6Y6 from Begin gives begin, action, question, action, lcollector, end. I6 on the collector
    // at index 4 then adds the action at index 5, between the collector and End.
    f.keys(QStringLiteral("I6Y6"));
    f.select(f.at(4));
    f.keys(QStringLiteral("I6"));
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "question", "action", "lcollector", "action", "end"}));
    // The selection is dropped and the view centred on the inner action before each row's start
    // icon is selected, so every row starts from the same scroll position.
    f.rep->grabber()->detachZObject(false);
    f.view->centerOn(f.at(3));
    f.stack->clear();

    f.select(f.at(from));
    QCOMPARE(f.selected(), f.at(from));
    f.stack->clear();
    f.key(Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));
    // The question's right line is fetched after the key; a to of -1 stands for that line's first
    // icon, the target of Right from the question.
    Z_VLine* side = qobject_cast<Z_VLine*>(f.at(2)->rightline.data());
    QVERIFY(side);
    QCOMPARE(f.selected(), to < 0 ? side->firstObjV() : f.at(to));
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    // Moving the selection must push no entry; QVERIFY2 prints any texts that appear.
    QVERIFY2(f.undoTexts().isEmpty(), qPrintable(f.undoTexts().join(", ")));
}

void TstKeyboard::shiftArrowsStepTheCurrentDot()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I666"));
    f.key(Qt::Key_Escape);
    f.select(f.at(1));
    f.stack->clear();
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    // The list is copied before any Shift key, so each step is compared against the dots shown at
    // the start.
    const QList<QPointer<ZDot>> dots = f.chart->listShownDots;
    QVERIFY(dots.size() >= 3);
    // currentDotIndex counts from 1, with 0 for no current dot. For example, index 1 maps to
    // listShownDots[0], and 0 maps to -1, which the range check turns into null.
    auto current = [&f]() -> ZDot* {
        const int index = f.chart->currentDotIndex - 1;
        return index >= 0 && index < f.chart->listShownDots.size() ? f.chart->listShownDots.at(index).data()
                                                                   : nullptr;
    };
    QGraphicsRectItem* frame = f.rep->selectionFrame();

    // The first Shift+Down from no current dot chooses the first shown dot and shows the selection
    // frame; each further press steps one dot on.
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(current(), dots.at(0).data());
    QVERIFY(frame->isVisible());
    for (int i = 1; i < dots.size(); ++i) {
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(current(), dots.at(i).data());
    }
    // At the last dot it stays.
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(current(), dots.last().data());

    for (int i = dots.size() - 2; i >= 0; --i) {
        f.key(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(current(), dots.at(i).data());
    }
    // Past the first: no current dot and no frame.
    f.key(Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(!current());
    QVERIFY(!frame->isVisible());
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(current(), dots.at(0).data());

    // Stepping the dot changes neither the selected icon nor the undo stack.
    QCOMPARE(f.selected(), f.at(1));
    QVERIFY(f.undoTexts().isEmpty());

    // Leaving the selection forgets the current dot.
    f.key(Qt::Key_Escape);
    QVERIFY(!current());
}

void TstKeyboard::zoomKeysStopAtTheLimits_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("scale");

    const int alt = Qt::AltModifier;
    const int shiftAlt = Qt::AltModifier | Qt::ShiftModifier;
    // From scale 1, an in step multiplies the scale by 1.19 and an out step by 0.84.
    QTest::newRow("one step in") << alt << 1 << 1.19;
    // 1.19^7 = 3.38 is within the limit, so the eighth step is taken.
    QTest::newRow("in to the limit") << alt << 12 << qPow(1.19, 8);
    QTest::newRow("one step out") << shiftAlt << 1 << 0.84;
    // 0.84^11 = 0.147 is within the limit, so the twelfth step is taken.
    QTest::newRow("out to the limit") << shiftAlt << 16 << qPow(0.84, 12);
}

void TstKeyboard::zoomKeysStopAtTheLimits()
{
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    QFETCH(double, scale);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    // Zoom keys need no selection. The stack is cleared so the zoom's entry is the only one.
    f.rep->grabber()->detachZObject(false);
    f.stack->clear();

    for (int i = 0; i < presses; ++i)
        f.key(Qt::Key_Z, Qt::KeyboardModifiers(modifiers));
    // For the in rows the limit row ends at 1.19^8, about 4.02, so presses nine to twelve change
    // nothing. The out rows stop at 0.84^12, about 0.123, so presses thirteen to sixteen are
    // ignored. The 1e-9 tolerance only absorbs floating rounding.
    QVERIFY(qAbs(f.view->transform().m11() - scale) < 1e-9);
    // The steps of a run of zooms are one entry.
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Transform")});
    // Undoing the single Transform entry returns the view to the identity transform, so the whole
    // run shares one start state; redo restores the final scale.
    f.stack->undo();
    QVERIFY(f.view->transform().isIdentity());
    f.stack->redo();
    QVERIFY(qAbs(f.view->transform().m11() - scale) < 1e-9);

    // Alt+X: scale 1 with the scene origin in the middle.
    f.view->centerOn(QPointF(300, 200));
    f.key(Qt::Key_X, Qt::AltModifier);
    QVERIFY(f.view->transform().isIdentity());
    // The centre must lie within 2 units of the origin, measured as summed x and y distance.
    QVERIFY((f.view->viewCenterInScene() - QPointF(0, 0)).manhattanLength() < 2);
}

void TstKeyboard::dotPressByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("reported");

    const QStringList plain{"begin", "end"};
    // plain is the untouched line begin, end for rows where the press inserts nothing. The search
    // dot row expects one action, and so one undo entry.
    QTest::newRow("search dot inserts") << int(Defs::rmSearchDot) << int(Qt::LeftButton)
                                        << QStringList{"begin", "action", "end"} << " Search dot " << "";
    QTest::newRow("right button does nothing") << int(Defs::rmSearchDot) << int(Qt::RightButton) << plain
                                               << " Search dot " << "";
    QTest::newRow("insert selects") << int(Defs::rmInsert) << int(Qt::LeftButton) << plain << " Insert " << "";
    // A trace keeps every press in the view: the dot never hears of it.
    QTest::newRow("trace keeps the press") << int(Defs::rmTrace) << int(Qt::LeftButton) << plain << " Trace "
                                           << "";
}

void TstKeyboard::dotPressByMode()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QStringList, line);
    QFETCH(QString, status);
    QFETCH(QString, reported);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    // In every row the press goes to Begin's lower dot.
    ZDot* dot = f.begin()->dotDown();
    // In the Insert row, Insert mode is entered by key and the chosen dot is then cleared, so the
    // click must choose it again. The other rows make the action the palette's current button
    // before switching the view to the row's mode.
    if (mode == Defs::rmInsert) {
        f.select(f.begin());
        f.key(Qt::Key_I);
        f.rep->setSelectedDot(nullptr);
    } else {
        f.window->setCurIdButton(Defs::ibAction);
        f.window->setRepMode(Defs::RepMode(mode), 0);
    }
    // The dot gets role 2 and is shown so that it is present under the cursor when clicked; the
    // role value is taken as it stands.
    dot->setRole(2);
    dot->setDotVisible(true);
    QCOMPARE(f.status(), status);
    f.stack->clear();

    ReportRecorder recorder;
    // The dot's scene position is mapped into viewport pixels because QTest clicks the viewport
    // widget, not the scene.
    const QPoint at = f.view->mapFromScene(dot->scenePos());
    QTest::mouseClick(f.view->viewport(), Qt::MouseButton(button), Qt::NoModifier, at);

    QCOMPARE(f.mainLine(), line);
    // Each inserted icon adds one entry, so the count is the line's length less Begin and End: one
    // for the search dot row, zero for the others.
    QCOMPARE(f.undoTexts().size(), line.size() - 2);
    QCOMPARE(f.status(), status);
    if (mode == Defs::rmInsert)
        QCOMPARE(f.rep->selectedDot(), dot);
    // reported holds the one report text a row expects; empty means the press must report nothing.
    if (reported.isEmpty())
        QCOMPARE(recorder.count(), 0);
    else
        QCOMPARE(recorder.texts(), QStringList{reported});
    if (!reported.isEmpty())
        QVERIFY(recorder.contains(QStringLiteral("ZDot::mousePressEvent"), reported));
    QVERIFY_CHART(f.chart, f.stack);
}

void TstKeyboard::noPaletteKeyWhileTyping_data()
{
    QTest::addColumn<bool>("inIcon");
    QTest::newRow("icon text") << true;
    QTest::newRow("notepad") << false;
}

void TstKeyboard::noPaletteKeyWhileTyping()
{
    QFETCH(bool, inIcon);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    Z_ObjectVertical* action = f.at(1);
    f.stack->clear();

    // The notepad is a text pane of the main window; giving it focus takes keys away from the
    // view.
    QTextEdit* notepad = f.window->ui->text_notepad;
    if (inIcon) {
        // Alt+H on the selected action opens its main text, which the status shows as Text. Keys
        // clicked on the view then land in that text.
        f.key(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(f.status(), QStringLiteral(" Text "));
    } else {
        f.select(action);
        f.key(Qt::Key_I);
        QCOMPARE(f.status(), QStringLiteral(" Insert "));
        notepad->show();
        notepad->setFocus();
        QVERIFY(notepad->hasFocus());
    }
    QWidget* target = inIcon ? static_cast<QWidget*>(f.view) : notepad;
    // Each of 6, 1, H and Y is a chart key elsewhere (1 a chart, 6 an action, H a loop, Y a
    // question), but here they must arrive as text.
    for (Qt::Key k : {Qt::Key_6, Qt::Key_1, Qt::Key_H, Qt::Key_Y})
        QTest::keyClick(target, k);

    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
    QVERIFY(!f.undoTexts().contains(insertDown));
    const QString typed = inIcon ? action->text_icon()->baseText()->toPlainText() : notepad->toPlainText();
    // Unshifted letters arrive lowercase, so the expected text is 61hy; contains allows for text
    // already in the icon or pane.
    QVERIFY2(typed.contains(QStringLiteral("61hy")), qPrintable(typed));
}

void TstKeyboard::noInsertModeWhileTyping_data()
{
    QTest::addColumn<bool>("inIcon");
    QTest::addColumn<int>("keyCode");
    // The icon text row tries only Ctrl+Alt+Return. The notepad rows try it and the four Ctrl+Alt
    // arrows, each row named by addRow's format.
    QTest::newRow("icon text, Ctrl+Alt+Return") << true << int(Qt::Key_Return);
    for (const auto& key : {std::make_pair("Ctrl+Alt+Return", Qt::Key_Return),
                            std::make_pair("Ctrl+Alt+Left", Qt::Key_Left),
                            std::make_pair("Ctrl+Alt+Right", Qt::Key_Right),
                            std::make_pair("Ctrl+Alt+Up", Qt::Key_Up),
                            std::make_pair("Ctrl+Alt+Down", Qt::Key_Down)})
        QTest::addRow("notepad, %s", key.first) << false << int(key.second);
}

// The keys into Insert mode wait until the text being typed is left.
void TstKeyboard::noInsertModeWhileTyping()
{
    QFETCH(bool, inIcon);
    QFETCH(int, keyCode);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    Z_ObjectVertical* action = f.at(1);
    f.key(Qt::Key_Escape);
    f.select(action);
    f.stack->clear();

    QTextEdit* notepad = f.window->ui->text_notepad;
    QWidget* target = f.view;
    if (inIcon) {
        f.key(Qt::Key_H, Qt::AltModifier);
    } else {
        notepad->show();
        notepad->setFocus();
        QVERIFY(notepad->hasFocus());
        target = notepad;
    }
    // The status is kept so the key can be shown to change neither the status nor the chosen dot.
    const QString status = f.status();
    QCOMPARE(status, inIcon ? QStringLiteral(" Text ") : QStringLiteral(" Block "));
    ZDot* dot = f.rep->selectedDot();

    QTest::keyClick(target, Qt::Key(keyCode), Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.status(), status);
    QCOMPARE(f.rep->selectedDot(), dot);
    // An open icon text ends the test here. The notepad rows go on to show that the same key works
    // once the view has focus again.
    if (inIcon)
        return;

    f.view->setFocus();
    f.key(Qt::Key(keyCode), Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    // With the action selected in Block mode, each of these keys enters Insert mode at the
    // action's lower dot.
    QCOMPARE(f.rep->selectedDot(), action->dotDown());
}

// The keys stop while text is typed; the palette and view buttons that
// hand their work to the same keys do not.
void TstKeyboard::buttonsActWhileThePaneHasFocus_data()
{
    QTest::addColumn<bool>("paletteClick");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QString>("status");
    QTest::newRow("palette button in Insert mode")
        << true << QStringList{"begin", "action", "action", "end"} << QStringLiteral(" Insert ");
    QTest::newRow("Insert mode button")
        << false << QStringList{"begin", "action", "end"} << QStringLiteral(" Insert ");
}

void TstKeyboard::buttonsActWhileThePaneHasFocus()
{
    QFETCH(bool, paletteClick);
    QFETCH(QStringList, line);
    QFETCH(QString, status);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    Z_ObjectVertical* action = f.at(1);
    // In the palette row the view stays in Insert mode at the new action's dot, so the palette
    // click inserts a second action. In the other row Escape leaves Block mode with the action
    // still selected.
    if (!paletteClick)
        f.key(Qt::Key_Escape);
    QCOMPARE(f.status(), paletteClick ? QStringLiteral(" Insert ") : QStringLiteral(" Block "));

    QTextEdit* notepad = f.window->ui->text_notepad;
    notepad->show();
    notepad->setFocus();
    QVERIFY(notepad->hasFocus());
    // The window's button slots are called directly while the notepad holds focus.
    if (paletteClick)
        f.window->reactClickedDlgBlocks(Defs::ibAction);
    else
        f.window->clickedModeInsert();

    QCOMPARE(f.mainLine(), line);
    QCOMPARE(f.status(), status);
    if (!paletteClick)
        QCOMPARE(f.selected(), action);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstKeyboard::insertModeToggleAndEscape()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    Z_ObjectVertical* action = f.at(1);
    f.stack->clear();

    // Ctrl+Alt+Enter twice: Block, then Insert again on the same icon.
    f.key(Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    QCOMPARE(f.selected(), action);
    // Ctrl+Alt+Left brings Insert mode back, with the action's lower dot chosen.
    f.key(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.rep->selectedDot(), action->dotDown());

    // Esc in Insert mode keeps the icon and derives the mode anew.
    f.key(Qt::Key_Escape);
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    // Esc in Block mode releases it.
    f.key(Qt::Key_Escape);
    QVERIFY(!f.selected());
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
    // Neither the mode changes nor the release push an undo entry.
    QVERIFY(f.undoTexts().isEmpty());
}

void TstKeyboard::traceModeStopsTheKeys_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("zooms");

    // zooms marks the one row, Alt+Z, that must still act in a trace. Every other key must leave
    // the chart, selection, dot, mode and stack unchanged.
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("6") << int(Qt::Key_6) << none << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << false;
    QTest::newRow("I") << int(Qt::Key_I) << none << false;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << alt << false;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << false;
    QTest::newRow("Alt+Z") << int(Qt::Key_Z) << alt << true;
}

void TstKeyboard::traceModeStopsTheKeys()
{
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(bool, zooms);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    Z_ObjectVertical* action = f.at(1);
    // The dot chosen by the insertion is kept to show that the trace leaves it untouched.
    ZDot* dot = f.rep->selectedDot();
    f.window->setRepMode(Defs::rmTrace, 0);
    // The zoom keys work in a trace even while their buttons are off.
    f.window->ui->tbZoomPlus->setEnabled(false);
    // Starting at scale 1.5 makes a zoom step land at 1.5 × 1.19 = 1.785, distinct from the 1.5
    // every other row keeps.
    f.view->scale(1.5, 1.5);
    f.stack->clear();
    const QString links = chartLinks(f.chart);

    f.key(Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(chartLinks(f.chart), links);
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.rep->selectedDot(), dot);
    QCOMPARE(f.status(), QStringLiteral(" Trace "));
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
    QCOMPARE(qAbs(f.view->transform().m11() - 1.5 * 1.19) < 1e-9, zooms);
    // A zoom pushes one Transform entry; every other row must push none.
    QCOMPARE(f.stack->count(), zooms ? 1 : 0);
}

void TstKeyboard::disabledKeyLabelStopsItsKey()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.key(Qt::Key_I);
    // The label at index 5 is enabled in Insert mode and then disabled. Key 6 must then insert
    // nothing, push no entry, and keep Insert mode with Begin's lower dot.
    QVERIFY(f.window->keyLabels[5].isEnabled());
    f.window->keyLabels[5].setEnabled(false);

    f.key(Qt::Key_6);
    QCOMPARE(f.mainLine(), (QStringList{"begin", "end"}));
    QVERIFY(f.undoTexts().isEmpty());
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    QCOMPARE(f.rep->selectedDot(), f.begin()->dotDown());
}

void TstKeyboard::textKeysOpenTheirBlock_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("block");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("keepsSelection");
    // block names the textbox, upper picks its upper text over its base text, and keepsSelection
    // says whether the icon stays selected while the text is edited.
    QTest::newRow("Alt+Y upper main text") << int(Qt::Key_Y) << "text_icon" << true << false;
    QTest::newRow("Alt+H main text") << int(Qt::Key_H) << "text_icon" << false << false;
    QTest::newRow("Alt+R outer text") << int(Qt::Key_R) << "text_tr" << false << true;
}

void TstKeyboard::textKeysOpenTheirBlock()
{
    QFETCH(int, keyCode);
    QFETCH(QString, block);
    QFETCH(bool, upper);
    QFETCH(bool, keepsSelection);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* action = f.at(1);
    QCOMPARE(f.selected(), action);
    f.stack->clear();

    f.key(Qt::Key(keyCode), Qt::AltModifier);
    // The other text of the same box must stay closed, so one key opens exactly one text.
    Z_Textbox* box = block == QLatin1String("text_icon") ? action->text_icon() : action->text_tr();
    Z_GText* opened = upper ? box->upText() : box->baseText();
    Z_GText* other = upper ? box->baseText() : box->upText();
    QCOMPARE(f.status(), QStringLiteral(" Text "));
    QVERIFY(opened->isEditing());
    QVERIFY(!other->isEditing());
    // An outer text is edited with its icon still selected.
    QCOMPARE(f.selected(), keepsSelection ? static_cast<Z_Object*>(action) : nullptr);

    // Esc ends the edit and selects the icon again.
    f.key(Qt::Key_Escape);
    QVERIFY(!opened->isEditing());
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    // Opening and closing the edit leaves the chart's line unchanged.
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
}

void TstKeyboard::keyJTogglesTheSwitchForm()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    // I4 on Begin's dot makes a switch whose header, a Z_Choice, sits at index 1.
    f.keys(QStringLiteral("I4"));
    auto* choice = qobject_cast<Z_Choice*>(f.at(1));
    QVERIFY(choice);
    f.key(Qt::Key_Escape);
    QCOMPARE(f.selected(), choice);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    const QStringList entries = f.undoTexts();

    // J sets func and a second J clears it. Neither press adds an undo entry, so the stack's texts
    // stay equal to those before.
    f.key(Qt::Key_J);
    QVERIFY(choice->func);
    QCOMPARE(f.undoTexts(), entries);
    f.key(Qt::Key_J);
    QVERIFY(!choice->func);
    QCOMPARE(f.undoTexts(), entries);
    QVERIFY_CHART(f.chart, f.stack);
}

// The keys that make a switch and a switch loop.
static void switchConstructRows()
{
    // Both switch tests use these rows, so each of them runs once for a switch and once for a
    // switch loop.
    QTest::addColumn<QString>("construct");
    QTest::newRow("switch") << "4";
    QTest::newRow("switch loop") << "F";
}

void TstKeyboard::keyRAddsSwitchCases_data()
{
    switchConstructRows();
}

// Key R at the emitter's only dot adds a case as column 2, at a column
// head's right dot right of that column; one undo step each.
void TstKeyboard::keyRAddsSwitchCases()
{
    QFETCH(QString, construct);
    KeyFixture f;
    QVERIFY(f.active);
    Z_ChoiceEmitter* emitter = switchByKeys(f, construct);
    QVERIFY(emitter);
    // A new switch has one column besides the case on its own line; that column is kept to trace
    // where later columns go.
    Z_VLine* second = emitter->columns().first();
    const QStringList entries = f.undoTexts();

    f.select(emitter);
    f.key(Qt::Key_I);
    // Insert mode at the emitter chooses its right dot, the only dot it offers.
    QCOMPARE(f.rep->selectedDot(), emitter->dotRight());
    f.key(Qt::Key_R);
    QCOMPARE(f.undoTexts(), entries + QStringList{QStringLiteral("Insert vertical variant")});
    // The new column takes the place nearest the emitter, so columns [second] become [new, second]
    // and the kept one is now last.
    QCOMPARE(emitter->columns().size(), 2);
    QCOMPARE(emitter->columns().last(), second);
    QVERIFY_CHART(f.chart, f.stack);

    f.key(Qt::Key_Escape);
    f.select(second->firstObjV());
    f.key(Qt::Key_I);
    QCOMPARE(f.rep->selectedDot(), second->firstObjV()->dotRight());
    // R at the right dot of the kept column's first icon adds a column right of it, giving [new,
    // second, newer]: second stays at index 1.
    f.key(Qt::Key_R);
    QCOMPARE(emitter->columns().size(), 3);
    QCOMPARE(emitter->columns().at(1), second);
    QVERIFY_CHART(f.chart, f.stack);

    f.stack->undo();
    f.stack->undo();
    QCOMPARE(emitter->columns(), QList<Z_VLine*>{second});
    // Two undos, one per R, bring the stack's index back to the entry count before any R.
    QCOMPARE(f.stack->index(), entries.size());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstKeyboard::loneSwitchCopiedWhole_data()
{
    switchConstructRows();
}

// A switch header copied at its own dot is written as a fresh switch of as
// many cases with the texts of the header and of every case, each further
// case with a collector of its own; pasted, it is a switch as the keys make
// one. A switch loop's loop is not part of its header's copy.
void TstKeyboard::loneSwitchCopiedWhole()
{
    QFETCH(QString, construct);
    KeyFixture f;
    QVERIFY(f.active);
    Z_ChoiceEmitter* emitter = switchByKeys(f, construct);
    QVERIFY(emitter);
    // The header is the emitter's upper neighbour.
    auto* header = qobject_cast<Z_Choice*>(emitter->aboveObjV());
    // Two cases at the emitter's dot give three columns; with the case on the switch's own line
    // that makes four cases.
    for (int i = 0; i < 2; ++i)
        caseByKeys(f, emitter);
    QCOMPARE(emitter->columns().size(), 3);
    auto caseTexts = [](Z_ChoiceEmitter* e) {
        QStringList texts{e->belowObjV()->text_icon()->baseText()->toPlainText()};
        for (Z_VLine* column : e->columns())
            texts << column->firstObjV()->belowObjV()->text_icon()->baseText()->toPlainText();
        return texts;
    };
    // Distinct texts on the header and on each case let the read-back show that every text went to
    // its own place.
    header->text_icon()->baseText()->setPlainText(QStringLiteral("which"));
    emitter->belowObjV()->text_icon()->baseText()->setPlainText(QStringLiteral("c1"));
    for (int i = 0; i < 3; ++i)
        emitter->columns().at(i)->firstObjV()->belowObjV()->text_icon()->baseText()->setPlainText(
            QStringLiteral("c%1").arg(i + 2));
    // The snapshot is taken after a refresh, so comparing the document after the fragment is
    // written shows that writing it changed nothing.
    f.chart->doRefresh(true);
    const QString before = f.document();

    QString fragment;
    // The header is passed as both ends of the block, so its construct alone is written into
    // fragment.
    f.chart->structBlockToXml(header, header, fragment);
    QCOMPARE(f.document(), before);
    // The fragment holds no object name of the header, four variant items and three lcollector
    // items (one per further case), and no arrow_emitter, so a switch loop's loop head stays out.
    QVERIFY(!fragment.contains(header->objectName()));
    QCOMPARE(fragment.count(QStringLiteral("<item name=\"variant\">")), 4);
    QCOMPARE(fragment.count(QStringLiteral("<item name=\"lcollector\">")), 3);
    QVERIFY(!fragment.contains(QStringLiteral("arrow_emitter")));

    // Read back, the fragment is such a switch.
    XMLHandler reader(nullptr, f.begin()->dotDown(), nullptr, nullptr);
    QVERIFY2(reader.parse(fragment), qPrintable(reader.errorString()));
    QCOMPARE(reader.blockKind(), Defs::tbBlock);
    auto* copied = qobject_cast<Z_Choice*>(reader.blockFirst());
    QVERIFY(copied);
    QCOMPARE(copied->text_icon()->baseText()->toPlainText(), QStringLiteral("which"));
    auto* copy = qobject_cast<Z_ChoiceEmitter*>(copied->belowObjV());
    QVERIFY(copy);
    QCOMPARE(caseTexts(copy), (QStringList{"c1", "c2", "c3", "c4"}));
    // Below the first case on the switch's line comes an lcollector, as when the keys make the
    // switch.
    QCOMPARE(copy->belowObjV()->belowObjV()->id(), int(Defs::idLCollector));
    // Each further column leads into its own collector, on the column to
    // its left (the first one's on the switch's line).
    for (Z_VLine* column : copy->columns()) {
        QCOMPARE(column->aboveObjV(), copy);
        Z_ObjectVertical* collector = column->belowObjV();
        QVERIFY(collector);
        QCOMPARE(collector->rightline.data(), column);
        if (Z_VLine* left = column->leftVLine())
            QCOMPARE(collector->aboveObjV(), left->firstObjV()->belowObjV());
        else
            QCOMPARE(collector->aboveObjV(), copy->belowObjV());
    }
}

// The route back from a switch loop's loop head climbs out of the column
// its jump back stands on and goes on below the emitter: the first case.
// A loop inside a column stays in that column.
void TstKeyboard::rightLineReturnsPastAnEmitter()
{
    KeyFixture f;
    QVERIFY(f.active);
    Z_ChoiceEmitter* emitter = switchByKeys(f, QStringLiteral("F"));
    QVERIFY(emitter);
    Z_ObjectVertical* loopHead = f.at(1);
    QCOMPARE(GXChart::rightLineReturn(loopHead), emitter->belowObjV());
    // The jump back is on the third column now.
    caseByKeys(f, emitter);
    QCOMPARE(emitter->columns().last()->lastObjV()->id(), int(Defs::idDownCollector));
    QCOMPARE(GXChart::rightLineReturn(loopHead), emitter->belowObjV());

    // A switch of key 4 with a simple loop in its second column.
    Z_ChoiceEmitter* plain = switchByKeys(f, QStringLiteral("4"));
    QVERIFY(plain);
    Z_ObjectVertical* caseIcon = plain->columns().first()->firstObjV()->belowObjV();
    f.select(caseIcon);
    // IH below the case icon puts a simple loop into the column; its head, right under the case,
    // is an up collector.
    f.keys(QStringLiteral("IH"));
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* innerHead = caseIcon->belowObjV();
    QCOMPARE(innerHead->id(), int(Defs::idUpCollector));
    // That head's return is its own lower neighbour in the column, not a place past any emitter.
    QCOMPARE(GXChart::rightLineReturn(innerHead), innerHead->belowObjV());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstKeyboard::arrowsScrollWithNothingSelected_data()
{
    // x20 and y20 give the expected view centre in twentieths of the view, with 10 the middle, so
    // each arrow scrolls one twentieth. For example, in an 800-pixel-wide view Left moves the
    // centre to pixel 360, 40 pixels left.
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("x20");
    QTest::addColumn<int>("y20");

    QTest::newRow("Left") << int(Qt::Key_Left) << 9 << 10;
    QTest::newRow("Right") << int(Qt::Key_Right) << 11 << 10;
    QTest::newRow("Up") << int(Qt::Key_Up) << 10 << 9;
    QTest::newRow("Down") << int(Qt::Key_Down) << 10 << 11;
}

void TstKeyboard::arrowsScrollWithNothingSelected()
{
    QFETCH(int, keyCode);
    QFETCH(int, x20);
    QFETCH(int, y20);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.rep->grabber()->detachZObject(false);
    f.stack->clear();
    const int w = f.view->width();
    const int h = f.view->height();
    // The target is mapped to scene coordinates before the key, since the scroll changes that
    // mapping.
    const QPointF target = f.view->mapToScene(QPoint(x20 * w / 20, y20 * h / 20));

    f.key(Qt::Key(keyCode));
    QVERIFY((f.view->viewCenterInScene() - target).manhattanLength() < 2);
    QVERIFY(f.undoTexts().isEmpty());
    QVERIFY(!f.selected());
}

void TstKeyboard::fitChartKey()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.rep->grabber()->detachZObject(false);
    f.stack->clear();
    {
        ReportRecorder recorder;
        f.key(Qt::Key_V, Qt::AltModifier);
        QVERIFY(recorder.contains(QStringLiteral("Tarvix"), QStringLiteral("NO selected object")));
        QVERIFY(f.undoTexts().isEmpty());
    }
    f.select(f.begin());
    f.stack->clear();
    ReportRecorder recorder;
    // With Begin selected, the same key reports nothing and pushes one Fit chart entry.
    f.key(Qt::Key_V, Qt::AltModifier);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Fit chart")});
}

void TstKeyboard::dotHoverInBlockMode()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I66"));
    Z_ObjectVertical* first = f.at(1);
    Z_ObjectVertical* second = f.at(2);
    f.key(Qt::Key_Escape);
    f.select(first);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    // The case under test is a hover on the second action's lower dot while the first action is
    // selected; the dot's role is taken as it stands.
    ZDot* dot = second->dotDown();
    QCOMPARE(dot->role(), 22);
    QVERIFY(dot->isVisible());
    QGraphicsRectItem* frame = f.rep->selectionFrame();
    QLabel* label = f.view->cursorLabel;

    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    f.rep->sendEvent(dot, &enter);
    QVERIFY(frame->isVisible());
    // The frame starts at the first action's local point (-20, -12.5) in scene terms, is 40 wide,
    // and reaches down to the hovered dot. For example, a top at y 100 and a dot at y 175 give a
    // height of 75.
    const QPointF top = first->mapToScene(QPointF(-20, -12.5));
    QCOMPARE(frame->pos(), top);
    QCOMPARE(frame->rect().width(), 40.0);
    QCOMPARE(frame->rect().height(), dot->scenePos().y() - top.y());
    // The cursor label shows a pixmap while the hover lasts, and loses both pixmap and text when
    // the hover ends.
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());

    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    f.rep->sendEvent(dot, &leave);
    QVERIFY(!frame->isVisible());
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(label->text().isEmpty());

    // With nothing selected a hover changes nothing.
    f.rep->grabber()->detachZObject(true);
    f.rep->sendEvent(dot, &enter);
    QVERIFY(!frame->isVisible());
}

void TstKeyboard::propertyKeysOfTheSelectedIcon_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("wider");
    QTest::addColumn<bool>("taller");
    QTest::addColumn<QPointF>("chartMove");

    // Shift+Alt arrows resize the selected icon, while Shift+Ctrl+Alt arrows move the whole chart
    // 10 scene units. chartMove is the expected shift of the start line: (0, -10) for Up, (10, 0)
    // for Right.
    const int shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    const int all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("wider") << int(Qt::Key_Right) << shiftAlt << "New object's width" << true << false << QPointF();
    QTest::newRow("taller") << int(Qt::Key_Down) << shiftAlt << "New object's minimal height" << false << true
                            << QPointF();
    QTest::newRow("chart up") << int(Qt::Key_Up) << all << "Move chart" << false << false << QPointF(0, -10);
    QTest::newRow("chart right") << int(Qt::Key_Right) << all << "Move chart" << false << false << QPointF(10, 0);
}

void TstKeyboard::propertyKeysOfTheSelectedIcon()
{
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(QString, entry);
    QFETCH(bool, wider);
    QFETCH(bool, taller);
    QFETCH(QPointF, chartMove);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* action = f.at(1);
    f.stack->clear();
    // Width, minimal height and start line position are kept so each can be compared after the key
    // and again after undo.
    const double width = action->boundingRect().width();
    const double minHeight = action->minHeight();
    const QPointF start = f.chart->startVLine()->pos();

    f.key(Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.undoTexts(), QStringList{entry});
    QCOMPARE(action->boundingRect().width() > width, wider);
    QCOMPARE(action->minHeight() > minHeight, taller);
    // Resize rows expect no move of the start line, and move rows expect the icon's size
    // unchanged, so each key changes one property only.
    QCOMPARE(f.chart->startVLine()->pos(), start + chartMove);
    QCOMPARE(f.selected(), action);
    f.stack->undo();
    QCOMPARE(action->boundingRect().width(), width);
    QCOMPARE(action->minHeight(), minHeight);
    QCOMPARE(f.chart->startVLine()->pos(), start);
}

void TstKeyboard::insertModeArrowsChooseTheDot_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("side");

    QTest::newRow("Left") << int(Qt::Key_Left) << int(ZDot::SideLeft);
    QTest::newRow("Right") << int(Qt::Key_Right) << int(ZDot::SideRight);
    QTest::newRow("Down") << int(Qt::Key_Down) << int(ZDot::SideBelow);
}

void TstKeyboard::insertModeArrowsChooseTheDot()
{
    QFETCH(int, keyCode);
    QFETCH(int, side);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.keys(QStringLiteral("I6"));
    Z_ObjectVertical* action = f.at(1);
    // The array is indexed by the ZDot side value, so its order must follow that enum: Right, Left
    // and Down at the values the data rows pass.
    ZDot* const dots[] = {nullptr, action->dotRight(), action->dotLeft(), action->dotDown()};
    ZDot* dot = dots[side];
    // An action offers its dots below, left and right in Insert mode.
    QVERIFY(dot->isVisible());
    // The upper dot is chosen first so that the arrow's choice shows as a change.
    f.rep->setSelectedDot(action->dotUp());

    f.key(Qt::Key(keyCode));
    QCOMPARE(f.rep->selectedDot(), dot);
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.status(), QStringLiteral(" Insert "));

    // A hidden dot is not chosen.
    f.rep->setSelectedDot(action->dotUp());
    // Once hidden, the dot is passed over and the upper dot stays chosen.
    dot->setDotVisible(false);
    f.key(Qt::Key(keyCode));
    QCOMPARE(f.rep->selectedDot(), action->dotUp());
    // The only entry is the action's insertion, so choosing dots pushes none.
    QVERIFY(f.undoTexts().size() == 1);
}

void TstKeyboard::viewButtonsActThroughTheView()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    f.stack->clear();
    Ui_MainWindow* ui = f.window->ui;

    QVERIFY(ui->tbModeInsert->isEnabled());
    ui->tbModeInsert->click();
    QCOMPARE(f.status(), QStringLiteral(" Insert "));
    QCOMPARE(f.rep->selectedDot(), f.begin()->dotDown());

    QVERIFY(ui->tbZoomPlus->isEnabled());
    ui->tbZoomPlus->click();
    QVERIFY(qAbs(f.view->transform().m11() - 1.19) < 1e-9);
    QVERIFY(ui->tbToCenterScene->isEnabled());
    ui->tbToCenterScene->click();
    QVERIFY(f.view->transform().isIdentity());
    // The zoom and the return to scale 1 merge into one Transform entry, and neither clears the
    // selection.
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Transform")});
    QCOMPARE(f.selected(), f.begin());
}

// TstKeyboard's Q_OBJECT declaration sits in this .cpp, so the moc output for it is included right
// after.
TARVIX_TEST(TstKeyboard)
#include "tst_keyboard.moc"
