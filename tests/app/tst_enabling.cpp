/*
 * Checks which palette buttons, key labels, view buttons, actions and tool bars the main window
 * enables or shows for each mode, selection, dot, tab layout and language, and that a run of
 * editing keys leaves them right without needless changes. Data-driven tests build a window
 * through ModeFixture or ShellFixture, select an icon through the rep's grabber, set the mode and
 * compare snapshots taken by the helpers in the anonymous namespace. The key-sequence tests replay
 * editingKeys on a SequenceFixture and then do one of three things: compare tool snapshots taken
 * with deferral on and off, count change events per tool with ToolChangeCounter, or count
 * clipboard format queries with CountingMimeData. A ReportRecorder made at the start of most tests
 * lets them assert that no report was raised along the way.
 */
#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/app/tst_modes_fixture.h"

#include "elements/z_sideicons.h"
#include "model/report.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QHash>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

using Positions = QList<int>;

// Collects palette indices in ascending order, so a QCOMPARE against an expected Positions list
// also checks the order.
Positions enabledPositions(const MainWindow* window)
{
    Positions result;
    for (int i = 0; i < MainWindow::paletteSize; ++i) {
        if (window->paletteButton(i)->isEnabled())
            result << i;
    }
    return result;
}

// Uses isHidden, the label's own hidden flag, so the result does not depend on whether the window
// itself is shown on screen.
Positions shownLabels(const MainWindow* window)
{
    Positions result;
    for (int i = 0; i < MainWindow::paletteSize; ++i) {
        if (!window->keyLabels[i].isHidden())
            result << i;
    }
    return result;
}

// Kept apart from shownLabels because a label can be shown yet disabled, as position 1 is in
// byModeAndSelection.
Positions enabledLabels(const MainWindow* window)
{
    Positions result;
    for (int i = 0; i < MainWindow::paletteSize; ++i) {
        if (window->keyLabels[i].isEnabled())
            result << i;
    }
    return result;
}

// Each listed name must exist as a QToolButton child of the window. The result is sorted, so the
// comparison does not depend on the order of this list.
QStringList enabledViewButtons(const MainWindow* window)
{
    QStringList result;
    for (const char* name : {"tbZoomMinus", "tbZoomPlus", "tbIconToCenter", "tbToCenterScene",
                             "tbFitAllCharts", "tbFitChart", "tbSaveFilePNG", "tbClipboardPNG",
                             "tbModeInsert", "tbRearrangeStrictDeadline", "tbEndHideShow",
                             "tbYesNo"}) {
        if (window->findChild<QToolButton*>(name)->isEnabled())
            result << QString::fromLatin1(name);
    }
    result.sort();
    return result;
}

// Takes the list by value and returns it sorted, to match the sorted output of enabledViewButtons.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Inclusive at both ends: range(2, 32) gives the 31 positions 2 through 32. The result is empty
// when from exceeds to.
Positions range(int from, int to)
{
    Positions result;
    for (int i = from; i <= to; ++i)
        result << i;
    return result;
}

// The positions of the 27 blocks that may go below an icon.
const Positions below = {3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                         19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32};
// The four view buttons most rows of byModeAndSelection expect; other rows add buttons to them or,
// as the loop question row does, list fewer.
const QStringList viewBasics = {"tbZoomMinus", "tbZoomPlus", "tbToCenterScene", "tbFitAllCharts"};

// A key of the sequence below: the key, its modifiers, and its name in
// failure messages.
struct SequenceKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Inserts by key below Begin (an action, a fork, a switch), moves the
// selection, undoes, redoes and leaves Insert mode: the tools go from
// Insert to Block mode and back, with one icon after another selected.
const SequenceKey editingKeys[] = {
    {Qt::Key_I, Qt::NoModifier, "I"},
    {Qt::Key_6, Qt::NoModifier, "6"},
    {Qt::Key_6, Qt::NoModifier, "6 again"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_I, Qt::NoModifier, "I after the undo"},
    {Qt::Key_Y, Qt::NoModifier, "Y"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z twice"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_I, Qt::NoModifier, "I once more"},
    {Qt::Key_4, Qt::NoModifier, "4"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z the switch"},
};

// The main line the keys leave.
const QStringList sequenceLine = {"begin", "action", "question", "lcollector", "end"};

// Every tool the window enables or shows, with its state: the buttons and
// actions enabled, the key labels enabled and shown, the tool bars shown.
QStringList toolStates(const MainWindow* window)
{
    // Each entry reads "name on" or "name off". Unnamed buttons and actions are skipped, since
    // their entries could not be told apart.
    QStringList states;
    const auto on = [](bool state) { return state ? QStringLiteral("on") : QStringLiteral("off"); };
    for (const QToolButton* button : window->findChildren<QToolButton*>()) {
        if (!button->objectName().isEmpty())
            states << button->objectName() + QLatin1Char(' ') + on(button->isEnabled());
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!action->objectName().isEmpty())
            states << action->objectName() + QLatin1Char(' ') + on(action->isEnabled());
    }
    // Key labels are listed by index with their enabled and shown states in that order. For
    // example, "key 5 on off" is an enabled label that is hidden.
    for (int i = 0; i < MainWindow::paletteSize; ++i) {
        states << QStringLiteral("key %1 %2 %3")
                      .arg(i)
                      .arg(on(window->keyLabels[i].isEnabled()), on(!window->keyLabels[i].isHidden()));
    }
    for (const QToolBar* bar : window->findChildren<QToolBar*>())
        states << bar->objectName() + QLatin1Char(' ') + on(!bar->isHidden());
    // Sorting removes any dependence on the order findChildren returns, so two windows built the
    // same way give lists that can be compared entry by entry.
    states.sort();
    return states;
}

// A shown window with a new chart whose Begin is selected in Block mode.
struct SequenceFixture : KeyFixture {
    // The mode is set after select(), so the tools start from Block mode with Begin selected,
    // whatever mode select() itself left.
    SequenceFixture()
    {
        newChart();
        select(begin());
        window->setRepMode(Defs::rmBlock);
    }
};

// Counts, per tool, the changes of its enabled and shown state and of its
// action: the palette and view buttons, the key labels and the tool bars.
// (The undo stack's own actions change their texts as they like.)
class ToolChangeCounter : public QObject
{
public:
    // Watches the key labels, every named tool button and every tool bar; named QActions are not
    // in the set. A filter installed on qApp sees the events sent to every object in the
    // application, so the destructor must remove it before the counter is gone.
    explicit ToolChangeCounter(const MainWindow* window)
    {
        for (int i = 0; i < MainWindow::paletteSize; ++i)
            watched.insert(&window->keyLabels[i]);
        for (QToolButton* button : window->findChildren<QToolButton*>()) {
            if (!button->objectName().isEmpty())
                watched.insert(button);
        }
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            watched.insert(bar);
        qApp->installEventFilter(this);
    }
    ~ToolChangeCounter() override { qApp->removeEventFilter(this); }

    // Returns false in every case, so each event still reaches its target and counting changes
    // nothing in the window.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ActionChanged:
            // ActionChanged on a tool bar is left out, because a widget receives it whenever any
            // action added to it changes, for instance when an action gets a new text.
            if (watched.contains(object) && !(event->type() == QEvent::ActionChanged && qobject_cast<QToolBar*>(object)))
                ++counts[qMakePair(object, int(event->type()))];
            break;
        default:
            break;
        }
        return false;
    }

    // The tools changed more than once, with the kind of change.
    QStringList repeated() const
    {
        QStringList names;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > 1) {
                const QObject* tool = it.key().first;
                // Key labels have no object name, so they appear under their class name. The event
                // kind is printed as its QEvent::Type number.
                const QString name = tool->objectName().isEmpty() ? QString::fromLatin1(tool->metaObject()->className())
                                                                  : tool->objectName();
                names << QStringLiteral("%1 (event %2, %3 times)").arg(name).arg(it.key().second).arg(it.value());
            }
        }
        return names;
    }

    // In eventFilter these pointers are only compared, never dereferenced.
    QSet<const QObject*> watched;
    // operator[] inserts a zero count the first time a pair is seen, so the increment starts at 1.
    QHash<QPair<const QObject*, int>, int> counts;
};

// Clipboard data that counts how often it is asked for its formats: on the
// X server every question is a round trip.
class CountingMimeData : public QMimeData
{
public:
    QStringList formats() const override
    {
        // Counts the call, then answers as a plain QMimeData would, so the clipboard's contents
        // look unchanged to callers.
        ++asked;
        return QMimeData::formats();
    }
    bool hasFormat(const QString& type) const override
    {
        ++asked;
        return QMimeData::hasFormat(type);
    }
    // Mutable because formats() and hasFormat() are const overrides.
    mutable int asked = 0;
};

} // namespace

// Each slot that has a _data partner runs once per row added there, and QFETCH reads that row's
// columns by name.
class TstEnabling : public QObject
{
    Q_OBJECT
private slots:
    void byModeAndSelection_data();
    void byModeAndSelection();
    void traceChangesNothing();
    void forDot_data();
    void forDot();
    void tabActions_data();
    void tabActions();
    void withoutTabs();
    void keptThroughLanguageSwitch_data();
    void keptThroughLanguageSwitch();
    void keysLeaveToolsAsEachRecomputation();
    void keyChangesEachToolOnce();
    void keysAskNotTheClipboard();
};

void TstEnabling::byModeAndSelection_data()
{
    // Each row gives whether a chart is added, the DRIdents of the selected icon or -1 for none,
    // and the mode expected. It then gives the palette positions, the shown labels and the view
    // buttons expected enabled. labels also gives the enabled labels, minus position 1.
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<int>("selectedId");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Positions>("palette");
    QTest::addColumn<Positions>("labels");
    QTest::addColumn<QStringList>("view");

    const int none = -1;
    // block is viewBasics plus the five buttons the Block-mode rows also expect.
    const QStringList block = viewBasics + QStringList{"tbIconToCenter", "tbFitChart", "tbSaveFilePNG",
                                                       "tbClipboardPNG", "tbModeInsert"};
    QTest::newRow("no charts") << false << none << 2 << Positions{0} << Positions{0} << viewBasics;
    // With a chart and nothing selected, every position except 1 is enabled (0, and 2 to 32), but
    // only label 0 is shown.
    QTest::newRow("nothing selected")
        << true << none << 3 << (Positions{0} + range(2, 32)) << Positions{0} << viewBasics;
    QTest::newRow("action, block") << true << int(Defs::idAction) << 4 << Positions{1}
                                   << Positions{1} << block;
    // A switch in Block mode offers position 32 beside 1, and label 32 is shown as well.
    QTest::newRow("switch, block") << true << int(Defs::idChoice) << 4 << Positions{1, 32}
                                   << Positions{1, 32} << block;
    // In insert mode nothing in the palette is enabled. A question adds only tbYesNo to the view
    // basics.
    QTest::newRow("switch, insert") << true << int(Defs::idChoice) << 18 << Positions{}
                                    << Positions{} << viewBasics;
    QTest::newRow("question, insert") << true << int(Defs::idQuestion) << 18 << Positions{}
                                      << Positions{} << (viewBasics + QStringList{"tbYesNo"});
    // The loop question row in text mode expects only the zoom buttons and tbYesNo, without
    // tbToCenterScene or tbFitAllCharts.
    QTest::newRow("loop question, text")
        << true << int(Defs::idQuestionCycle) << 7 << Positions{} << Positions{}
        << QStringList{"tbZoomMinus", "tbZoomPlus", "tbYesNo"};
    QTest::newRow("strict deadline, block")
        << true << int(Defs::idRightUpper) << 4 << Positions{1} << Positions{1}
        << (block + QStringList{"tbRearrangeStrictDeadline"});
    QTest::newRow("action, search dot") << true << int(Defs::idAction) << 10 << Positions{}
                                        << Positions{} << viewBasics;
}

void TstEnabling::byModeAndSelection()
{
    QFETCH(bool, withChart);
    QFETCH(int, selectedId);
    QFETCH(int, mode);
    QFETCH(Positions, palette);
    QFETCH(Positions, labels);
    QFETCH(QStringList, view);

    // ReportRecorder is created before any step that could raise a report, so count() covers the
    // whole test.
    ModeFixture f;
    ReportRecorder recorder;
    if (withChart) {
        GXChart* chart = f.addChart();
        if (selectedId >= 0) {
            // setID turns the chart's action into the row's icon kind before the grabber selects
            // it.
            Z_ObjectVertical* action = ModeFixture::actionOf(chart);
            action->setID(Defs::DRIdents(selectedId));
            f.rep->grabber()->attachZObject(action, true);
        }
    }
    // Modes 2 and 3 are never set directly. The test passes 0 and the next QCOMPARE checks that
    // the rep arrives at the row's mode itself: 2 without a chart, 3 with one.
    f.window->setRepMode(Defs::RepMode(mode == 2 || mode == 3 ? 0 : mode));
    QCOMPARE(int(f.rep->mode()), mode);

    QCOMPARE(enabledPositions(f.window.get()), palette);
    QCOMPARE(shownLabels(f.window.get()), labels);
    // The label of position 1 only shows the key: key 2 tests the button.
    Positions keys = labels;
    // removeAll drops 1 only if it is present; for rows without position 1, keys equals labels.
    keys.removeAll(1);
    QCOMPARE(enabledLabels(f.window.get()), keys);
    QCOMPARE(enabledViewButtons(f.window.get()), sorted(view));
    // The colour tool is expected shown exactly when some icon is selected.
    QCOMPARE(f.window->ui->toolColor->isHidden(), selectedId < 0);
    QCOMPARE(recorder.count(), 0);
}

void TstEnabling::traceChangesNothing()
{
    ModeFixture f;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* question = ModeFixture::actionOf(chart);
    question->setID(Defs::idQuestion);
    f.rep->grabber()->attachZObject(question, true);
    // Snapshots are taken with the question selected, before switching to Trace, so that Trace can
    // be shown to change neither.
    const Positions palette = enabledPositions(f.window.get());
    const QStringList view = enabledViewButtons(f.window.get());
    // A current id button is set so the test can see Trace clear it: curIdButton() must then read
    // -1.
    f.window->setCurIdButton(Defs::ibAction);

    f.window->setRepMode(Defs::rmTrace);
    // checkButtons is called again after setRepMode, so any recomputation it does must also leave
    // the palette and view buttons as they were.
    f.window->checkButtons();

    QCOMPARE(f.window->curIdButton(), -1);
    QCOMPARE(enabledPositions(f.window.get()), palette);
    QCOMPARE(enabledViewButtons(f.window.get()), view);
}

void TstEnabling::forDot_data()
{
    // Each row gives the icon kind, what is attached beside the icon (nothing, a right or left
    // comment, or a parameter), the side of the dot to pick, and the palette positions expected on
    // offer.
    QTest::addColumn<int>("iconId");
    QTest::addColumn<QString>("attached");
    QTest::addColumn<int>("side");
    QTest::addColumn<Positions>("offered");

    const int action = Defs::idAction;
    QTest::newRow("below an action") << action << "" << int(ZDot::SideBelow) << below;
    QTest::newRow("right of an action") << action << "" << int(ZDot::SideRight) << Positions{10, 29};
    // A right comment takes position 10 out of what the right dot offers, and a parameter takes
    // out every position.
    QTest::newRow("right of an action with a comment")
        << action << "comment_right" << int(ZDot::SideRight) << Positions{29};
    QTest::newRow("right of an action with a parameter")
        << action << "param" << int(ZDot::SideRight) << Positions{};
    QTest::newRow("left of an action") << action << "" << int(ZDot::SideLeft) << Positions{5, 10, 21};
    QTest::newRow("left of an action with a comment")
        << action << "comment_left" << int(ZDot::SideLeft) << Positions{5, 21};
    QTest::newRow("above an action") << action << "" << int(ZDot::SideAbove) << Positions{};
    // A loop question's right dot offers the same set as the dot below an action.
    QTest::newRow("right of a loop question: its set below")
        << int(Defs::idQuestionCycle) << "" << int(ZDot::SideRight) << below;
    // Side 0 is expected to match none of the four dots, so enableButtonsForDot receives null and
    // nothing is offered.
    QTest::newRow("no dot") << action << "" << 0 << Positions{};
}

void TstEnabling::forDot()
{
    QFETCH(int, iconId);
    QFETCH(QString, attached);
    QFETCH(int, side);
    QFETCH(Positions, offered);

    ModeFixture f;
    ReportRecorder recorder;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* icon = ModeFixture::actionOf(chart);
    icon->setID(Defs::DRIdents(iconId));
    // Either kind of right neighbour is parented to the icon, given the chart and linked both
    // ways: the neighbour's left object is the icon, and the icon's right object is the neighbour.
    if (attached == QLatin1String("comment_right") || attached == QLatin1String("param")) {
        Z_ObjectRight* right = attached == QLatin1String("param") ? static_cast<Z_ObjectRight*>(new Z_Param(icon))
                                                                 : new Z_CommentRight(icon);
        right->setParent(icon);
        right->setMasterChart(chart);
        right->setLeftObj(icon);
        icon->setRightObjR(right);
    } else if (attached == QLatin1String("comment_left")) {
        // A left comment is linked the same way, mirrored.
        auto* left = new Z_CommentLeft(icon);
        left->setParent(icon);
        left->setMasterChart(chart);
        left->setRightObj(icon);
        icon->setLeftObjL(left);
    }
    f.window->setRepMode(Defs::rmBlock);
    // Enabled by hand before the call, so the check afterwards shows it off after
    // enableButtonsForDot.
    f.window->ui->tbYesNo->setEnabled(true);

    ZDot* dot = nullptr;
    // The dot whose locAtMaster equals side is picked. If several match, the last in the order up,
    // down, left, right wins; if none matches, dot stays null.
    for (ZDot* candidate : {icon->dotUp(), icon->dotDown(), icon->dotLeft(), icon->dotRight()}) {
        if (candidate->locAtMaster() == side)
            dot = candidate;
    }
    f.window->enableButtonsForDot(dot);

    // Here the offered positions are enabled, shown and enabled as labels alike, with no exception
    // for label 1 as in byModeAndSelection.
    QCOMPARE(enabledPositions(f.window.get()), offered);
    QCOMPARE(shownLabels(f.window.get()), offered);
    QCOMPARE(enabledLabels(f.window.get()), offered);
    // Only the mode's recomputation enables the Yes/No swap.
    QVERIFY(!f.window->ui->tbYesNo->isEnabled());
    QCOMPARE(enabledViewButtons(f.window.get()),
             sorted(viewBasics + QStringList{"tbIconToCenter", "tbFitChart", "tbSaveFilePNG",
                                             "tbClipboardPNG", "tbModeInsert"}));
    QCOMPARE(recorder.count(), 0);
}

void TstEnabling::tabActions_data()
{
    // Each row gives the number of repositories, which repository each tab shows, the current tab,
    // and whether moving the group left and right is expected to be enabled.
    QTest::addColumn<int>("repCount");
    QTest::addColumn<QList<int>>("tabReps");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("toLeft");
    QTest::addColumn<bool>("toRight");

    QTest::newRow("one tab") << 1 << QList<int>{0} << 0 << false << false;
    QTest::newRow("first of two, two repositories") << 2 << QList<int>{0, 1} << 0 << false << true;
    // Two tabs of a single repository cannot be regrouped, so both moves are expected off.
    QTest::newRow("first of two, one repository") << 1 << QList<int>{0, 0} << 0 << false << false;
    QTest::newRow("last of two, two repositories") << 2 << QList<int>{0, 1} << 1 << true << false;
    // In tabs {0, 1, 1} with tab 1 current, repository R1 already holds the last tabs, so only a
    // move to the left is expected.
    QTest::newRow("middle, current repository last") << 2 << QList<int>{0, 1, 1} << 1 << true << false;
    QTest::newRow("middle, one repository") << 1 << QList<int>{0, 0, 0} << 1 << false << true;
    QTest::newRow("middle, current repository in between")
        << 3 << QList<int>{0, 1, 2} << 1 << true << true;
}

void TstEnabling::tabActions()
{
    QFETCH(int, repCount);
    QFETCH(QList<int>, tabReps);
    QFETCH(int, current);
    QFETCH(bool, toLeft);
    QFETCH(bool, toRight);

    ShellFixture f;
    QList<GXRep*> reps;
    // Repositories are named R0, R1 and so on. tabReps picks one of them per tab by index, so the
    // same repository can appear in several tabs.
    for (int i = 0; i < repCount; ++i)
        reps << f.addRep(QStringLiteral("R%1").arg(i));
    QList<GXRep*> order;
    for (int index : tabReps)
        order << reps.at(index);
    f.setTabs(order, current);

    // Called after setTabs, so the recomputation sees the final tab layout and current tab.
    f.window->checkButtons();

    Ui_MainWindow* ui = f.window->ui;
    QVERIFY(ui->actionAdd_tab->isEnabled());
    QVERIFY(ui->actionDelete_tab->isEnabled());
    QCOMPARE(ui->actionGroupTabs_to_left->isEnabled(), toLeft);
    QCOMPARE(ui->actionGroupTabs_to_right->isEnabled(), toRight);
    QVERIFY(ui->actionAdd_repository->isEnabled());
    QVERIFY(ui->actionDelete_repository->isEnabled());
    QVERIFY(ui->actionRename_Repository->isEnabled());
    // No chart was added, so actionFilling_block is expected off.
    QVERIFY(!ui->actionFilling_block->isEnabled());
    // With tabs present the tab widget's style sheet stays empty; withoutTabs checks the grey one.
    QCOMPARE(f.tabs->styleSheet(), QString());
}

void TstEnabling::withoutTabs()
{
    ModeFixture f;
    f.addChart();
    f.window->setRepMode(Defs::rmActual);
    // Checked first, so the empty results after clearing can be traced to the removed tabs.
    QVERIFY(!enabledPositions(f.window.get()).isEmpty());

    // clear() runs with fixTabChanges off, and the flag is back on before checkButtons recomputes
    // for a window with no tabs.
    f.window->fixTabChanges = false;
    f.tabs->clear();
    f.window->fixTabChanges = true;
    f.window->checkButtons();

    Ui_MainWindow* ui = f.window->ui;
    QCOMPARE(enabledPositions(f.window.get()), Positions{});
    QCOMPARE(shownLabels(f.window.get()), Positions{});
    QCOMPARE(enabledViewButtons(f.window.get()), QStringList{});
    // Every tab and repository action except Add repository goes off. QVERIFY2 names the action
    // that failed.
    for (QAction* action : {ui->actionAdd_tab, ui->actionDelete_tab, ui->actionGroupTabs_to_left,
                            ui->actionGroupTabs_to_right, ui->actionDelete_repository,
                            ui->actionRename_Repository})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(ui->actionAdd_repository->isEnabled());
    // Without tabs, the tab widget is greyed by a style sheet, which is compared here as an exact
    // string.
    QCOMPARE(f.tabs->styleSheet(), QStringLiteral("background-color: rgb(206,206,206)"));
}

void TstEnabling::keptThroughLanguageSwitch_data()
{
    // The rows mirror byModeAndSelection's, plus dotBelow, which selects the action's lower dot
    // after the mode is set. The row names give the modes: 18 insert, 7 text, 10 search dot, 22
    // trace.
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<int>("selectedId");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dotBelow");

    const int none = -1;
    QTest::newRow("no charts") << false << none << 2 << false;
    QTest::newRow("nothing selected") << true << none << 3 << false;
    QTest::newRow("action, block") << true << int(Defs::idAction) << 4 << false;
    QTest::newRow("switch, block") << true << int(Defs::idChoice) << 4 << false;
    QTest::newRow("action, insert at the dot below") << true << int(Defs::idAction) << 18 << true;
    QTest::newRow("question, text") << true << int(Defs::idQuestion) << 7 << false;
    QTest::newRow("action, search dot") << true << int(Defs::idAction) << 10 << false;
    QTest::newRow("question, trace") << true << int(Defs::idQuestion) << 22 << false;
}

// Retranslating the palette's actions must not hand their buttons back the
// actions' own enabled state.
void TstEnabling::keptThroughLanguageSwitch()
{
    QFETCH(bool, withChart);
    QFETCH(int, selectedId);
    QFETCH(int, mode);
    QFETCH(bool, dotBelow);

    ModeFixture f;
    ReportRecorder recorder;
    Z_ObjectVertical* action = nullptr;
    if (withChart) {
        action = ModeFixture::actionOf(f.addChart());
        if (selectedId >= 0) {
            action->setID(Defs::DRIdents(selectedId));
            f.rep->grabber()->attachZObject(action, true);
        }
    }
    f.window->setRepMode(Defs::RepMode(mode == 2 || mode == 3 ? 0 : mode));
    QCOMPARE(int(f.rep->mode()), mode);
    // Rows with dotBelow always add a chart and select its action, so action is not null here.
    if (dotBelow)
        f.rep->setSelectedDot(action->dotDown());

    // state flattens the four snapshots into one string, so a single QCOMPARE shows every
    // difference at once.
    const auto state = [&f] {
        const auto list = [](const Positions& positions) {
            QStringList texts;
            for (int position : positions)
                texts << QString::number(position);
            return texts.join(QLatin1Char(' '));
        };
        return QStringLiteral("palette: %1; labels shown: %2; labels on: %3; view: %4")
            .arg(list(enabledPositions(f.window.get())), list(shownLabels(f.window.get())),
                 list(enabledLabels(f.window.get())), enabledViewButtons(f.window.get()).join(' '));
    };
    const QString before = state();
    // The English text is kept so the test can fail if russian() leaves the text unchanged, and
    // can check that english() restores it.
    const QString englishText = f.window->ui->act_InsertSwitch->text();

    f.window->russian();
    QVERIFY(f.window->ui->act_InsertSwitch->text() != englishText);
    // The state is compared after each switch: russian() must keep it, and english() must keep it
    // while restoring the English text.
    QCOMPARE(state(), before);
    f.window->english();
    QCOMPARE(f.window->ui->act_InsertSwitch->text(), englishText);
    QCOMPARE(state(), before);
    QCOMPARE(recorder.count(), 0);
}

TARVIX_TEST(TstEnabling)
// The tools take only the last of the states a key's work computes for them:
// after every key they are as they would be had each computation been shown.
void TstEnabling::keysLeaveToolsAsEachRecomputation()
{
    // Runs the same key sequence twice, once with deferred tool updates and once with immediate
    // ones, taking a snapshot after each key, so deferred[i] and immediate[i] belong to the same
    // key.
    QList<QStringList> deferred;
    QList<QStringList> immediate;
    for (bool deferring : {true, false}) {
        // A fresh fixture for each pass, so both runs start from the same chart, selection and
        // mode.
        SequenceFixture f;
        // The test stops unless the fixture reports its window as active before any key is sent.
        QVERIFY(f.active);
        ReportRecorder recorder;
        f.window->toolStates.setDeferring(deferring);
        QList<QStringList>& states = deferring ? deferred : immediate;
        for (const SequenceKey& key : editingKeys) {
            f.key(key.key, key.modifiers);
            states << toolStates(f.window.get());
        }
        // The keys did edit: an action and a fork in, the rest undone.
        QCOMPARE(f.mainLine(), sequenceLine);
        QCOMPARE(recorder.count(), 0);
    }
    // For the first key whose snapshots differ, lists the deferred entries that are unequal to the
    // immediate entry at the same index. value(k) returns an empty string past the end of a
    // shorter list instead of failing.
    for (int i = 0; i < int(std::size(editingKeys)); ++i) {
        if (deferred.at(i) != immediate.at(i)) {
            QStringList differ;
            for (int k = 0; k < deferred.at(i).size(); ++k) {
                if (deferred.at(i).at(k) != immediate.at(i).value(k))
                    differ << deferred.at(i).at(k);
            }
            QFAIL(qPrintable(QStringLiteral("after %1: %2").arg(QLatin1String(editingKeys[i].name), differ.join(QStringLiteral(", ")))));
        }
    }
    // The sequence does change the tools from key to key.
    QVERIFY(deferred.first() != deferred.at(3));
}

// A key changes a tool's enabled or shown state at most once: a tool that is
// switched off and on again is repainted for nothing, and one hidden and
// shown again has the window ask the X server where the mouse is.
void TstEnabling::keyChangesEachToolOnce()
{
    SequenceFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;
    for (const SequenceKey& key : editingKeys) {
        // A new counter for each key, so counts cover that key alone. Its destructor removes the
        // filter before the next counter installs its own.
        ToolChangeCounter counter(f.window.get());
        f.key(key.key, key.modifiers);
        // An empty list means no tool had the same kind of change twice during this key.
        const QStringList repeated = counter.repeated();
        if (!repeated.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(key.name), repeated.join(QStringLiteral(", ")))));
    }
    QCOMPARE(recorder.count(), 0);
}

// What the clipboard holds is learnt when it changes, not asked again for
// every command.
void TstEnabling::keysAskNotTheClipboard()
{
    SequenceFixture f;
    QVERIFY(f.active);
    // setMimeData hands ownership of data to the clipboard, which deletes it when it is replaced
    // or cleared.
    auto* data = new CountingMimeData;
    data->setText(QStringLiteral("some text"));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    // Checks that the clipboard holds this very object, so its counter is the one the window would
    // query.
    QVERIFY(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard) == data);
    QVERIFY(!f.window->isClipboardChartFragment());
    // Reset after the check above, which may query formats itself, so only the 14 keys are
    // counted.
    data->asked = 0;
    for (const SequenceKey& key : editingKeys)
        f.key(key.key, key.modifiers);
    QCOMPARE(f.mainLine(), sequenceLine);
    QCOMPARE(data->asked, 0);
    // Clearing lets the clipboard delete data and leaves no text behind for later tests.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

#include "tst_enabling.moc"
