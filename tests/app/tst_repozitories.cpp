/*
 * Qt Test cases for the main window's repositories: naming new ones, renaming through the dialog,
 * adding and deleting with undo and redo, the tree's rows and chart items, and clicks on those
 * rows. Each test builds a ShellFixture or ProjectFixture holding a window, tab widget, tree and
 * undo stack. It drives a window command, then compares tree texts, tab labels and undo texts.
 * RenameAnswer hands the rename dialog a callback that sees the dialog and returns its result
 * code, so it must outlive each cmd_renameRep call. Object lifetimes are checked through QPointer
 * after the stack is cleared and deferred deletes are flushed.
 */
#include "tests/app/tst_projectfixture.h"
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "app/dlgrenamerep.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Answers the rename dialog for as long as it lives.
struct RenameAnswer {
    // Installs the callback the rename dialog uses in place of user input for as long as this
    // object lives.
    explicit RenameAnswer(const DlgRenameRep::Answer& answer) { DlgRenameRep::setAnswer(answer); }
    // Puts back a default Answer so later tests that set none are unaffected; with two alive at
    // once, the newer one's callback is in force.
    ~RenameAnswer() { DlgRenameRep::setAnswer(DlgRenameRep::Answer()); }
};

} // namespace

class TstRepozitories : public QObject
{
    Q_OBJECT
private slots:
    void newNames_data();
    void newNames();
    void renameProposal_data();
    void renameProposal();
    void dialogCheck_data();
    void dialogCheck();
    void renameUndoRedo();
    void renameSeparateTabs();
    void addUndoRedoAndRelease();
    void deleteWithSeparateTabs();
    void deleteOnlyRepository();
    void deleteWithoutRepository();
    void deleteEndsPaste();
    void deleteShowsStateOfShownRepository_data();
    void deleteShowsStateOfShownRepository();
    void treeLabelsAndOrder();
    void chartItems_data();
    void chartItems();
    void clickRepositoryItem();
    void firstShowMakesProject();
    void sameNamesToldApartById();
};

// A new repository takes "New" when no name equals it ignoring case, else "New" plus a number:
// {"New","New1"} gives "New2", while {"New1"} alone leaves the bare "New" free.
void TstRepozitories::newNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList() << "New";
    QTest::newRow("New") << QStringList({"New"}) << "New1";
    QTest::newRow("New New1") << QStringList({"New", "New1"}) << "New2";
    QTest::newRow("other case") << QStringList({"new"}) << "New1";
    QTest::newRow("gap") << QStringList({"New1"}) << "New";
}

void TstRepozitories::newNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    ShellFixture f;
    for (const QString& name : existing)
        f.addRep(name);
    // Clearing the stack drops the steps the setup pushed, so the undo texts hold only what the
    // command under test pushes.
    f.stack->clear();

    f.window->cmd_addRepNewWithView();

    // The name is appended after the existing rows, and only the new repository has a tab, hence
    // one label.
    QCOMPARE(f.treeTexts(), existing + QStringList(expected));
    QCOMPARE(f.labels(), QStringList(expected));
    // One add pushes two undo entries, the repository first and then its tab nest.
    QCOMPARE(f.undoTexts(), QStringList({"Add repository " + expected, "Add tab nest " + expected}));
    QCOMPARE(f.tree->currentItem()->text(0), expected);
}

// The proposal appends digits to the current name until no other name matches ignoring case: with
// "New1" and "New11" taken, "New" is offered "New12".
void TstRepozitories::renameProposal_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("free") << QStringList() << "New1";
    QTest::newRow("New1 taken") << QStringList({"New1"}) << "New11";
    QTest::newRow("New1 New11 taken") << QStringList({"New1", "New11"}) << "New12";
    QTest::newRow("taken in other case") << QStringList({"NEW1"}) << "New11";
}

void TstRepozitories::renameProposal()
{
    QFETCH(QStringList, others);
    QFETCH(QString, proposal);
    ShellFixture f;
    GXRep* rep = f.addRep(QStringLiteral("New"));
    for (const QString& name : others)
        f.addRep(name);
    // Making the repository's tab current is what makes cmd_renameRep act on it.
    f.setTabs({rep}, 0);

    QString shownCurrent;
    QString shownNew;
    bool okEnabled = false;
    QString style;
    // The callback only reads what the dialog shows and rejects it, so the name stays and nothing
    // is pushed.
    RenameAnswer answer([&](DlgRenameRep* dialog) {
        shownCurrent = dialog->curName->text();
        shownNew = dialog->newName->text();
        okEnabled = dialog->okButton->isEnabled();
        style = dialog->newName->styleSheet();
        return int(QDialog::Rejected);
    });
    f.window->cmd_renameRep();

    QCOMPARE(shownCurrent, QStringLiteral("New"));
    QCOMPARE(shownNew, proposal);
    QVERIFY(okEnabled);
    QCOMPARE(style, QString());
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(rep->name(), QStringLiteral("New"));
}

// A name is refused when it is empty or equals any repository's name ignoring case, its own
// included; a longer name with a taken prefix, as "Spare2", passes.
void TstRepozitories::dialogCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("free") << "Plans" << true;
    QTest::newRow("own name") << "Main" << false;
    QTest::newRow("own name in other case") << "MAIN" << false;
    QTest::newRow("other's name") << "Spare" << false;
    QTest::newRow("other's name in other case") << "spare" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("free with a prefix") << "Spare2" << true;
}

void TstRepozitories::dialogCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    ShellFixture f;
    f.addRep(QStringLiteral("Main"));
    f.addRep(QStringLiteral("Spare"));

    DlgRenameRep dialog(f.window.get());
    // Setting another text first makes the field's text change even for the empty row, so the
    // dialog's check runs on every row.
    dialog.newName->setText(QStringLiteral("Something else"));
    dialog.newName->setText(typed);

    QCOMPARE(dialog.okButton->isEnabled(), accepted);
    // A refused name turns the field red and disables OK; an accepted one clears the style.
    QCOMPARE(dialog.newName->styleSheet(),
             accepted ? QString() : QStringLiteral("background-color: rgb(255, 0, 0);"));
    // The window's own name lookup must agree with the dialog's verdict row by row.
    QCOMPARE(f.window->isRepNameUsed(typed), !accepted);
}

void TstRepozitories::renameUndoRedo()
{
    ShellFixture f;
    GXRep* a = f.addRep(QStringLiteral("A"));
    GXRep* b = f.addRep(QStringLiteral("B"));
    // Two adjacent tabs of one repository are labelled "1:" and "2:" before its name; tab 1 being
    // current, A is the one renamed.
    f.setTabs({a, a, b}, 1);

    RenameAnswer answer([](DlgRenameRep* dialog) {
        dialog->newName->setText(QStringLiteral("Z"));
        return int(QDialog::Accepted);
    });
    f.window->cmd_renameRep();

    const QStringList renamed = {"1:Z", "2:Z", "B"};
    const QStringList original = {"1:A", "2:A", "B"};
    QCOMPARE(f.undoTexts(), QStringList({"Rename repository"}));
    QCOMPARE(a->name(), QStringLiteral("Z"));
    QCOMPARE(f.labels(), renamed);
    QCOMPARE(f.treeTexts(), QStringList({"Z", "B"}));

    // Undo restores the name, both numbered labels and the tree row in one step.
    f.stack->undo();
    QCOMPARE(a->name(), QStringLiteral("A"));
    QCOMPARE(f.labels(), original);
    QCOMPARE(f.treeTexts(), QStringList({"A", "B"}));

    f.stack->redo();
    QCOMPARE(f.labels(), renamed);
    QCOMPARE(f.treeTexts(), QStringList({"Z", "B"}));

    // A single tab takes the bare name.
    f.window->setCurTab(2);
    RenameAnswer toC([](DlgRenameRep* dialog) {
        dialog->newName->setText(QStringLiteral("C"));
        return int(QDialog::Accepted);
    });
    f.window->cmd_renameRep();
    QCOMPARE(f.labels(), QStringList({"1:Z", "2:Z", "C"}));
}

// Tabs of one repository that do not stand together keep the labels of their
// groups, and undo gives back exactly the labels there were.
void TstRepozitories::renameSeparateTabs()
{
    ShellFixture g;
    GXRep* x = g.addRep(QStringLiteral("X"));
    GXRep* y = g.addRep(QStringLiteral("Y"));
    // Tabs of X split by Y's tab carry the bare name, not the numbered form.
    g.setTabs({x, y, x}, 0);
    QCOMPARE(g.labels(), QStringList({"X", "Y", "X"}));
    RenameAnswer toW([](DlgRenameRep* dialog) {
        dialog->newName->setText(QStringLiteral("W"));
        return int(QDialog::Accepted);
    });
    g.window->cmd_renameRep();
    QCOMPARE(g.labels(), QStringList({"W", "Y", "W"}));
    g.stack->undo();
    QCOMPARE(g.labels(), QStringList({"X", "Y", "X"}));
}

// Undo and redo keep the same repository and view objects rather than making new ones; only a
// discarded redo entry lets them go.
void TstRepozitories::addUndoRedoAndRelease()
{
    ShellFixture f;
    f.window->cmd_addRepNewWithView();
    QPointer<GXRep> rep = f.window->curRep();
    QPointer<Viewer> view = f.viewAt(0);
    QVERIFY(rep && view);

    // Two undos are needed because the add pushed two entries.
    f.stack->undo();
    f.stack->undo();
    QCOMPARE(f.tabs->count(), 0);
    QCOMPARE(f.treeTexts(), QStringList());
    QVERIFY(f.window->zRepozitories()->reps().isEmpty());

    f.stack->redo();
    f.stack->redo();
    QCOMPARE(f.treeTexts(), QStringList({"New"}));
    QCOMPARE(f.viewAt(0), view.data());
    QCOMPARE(f.window->curRep(), rep.data());
    QCOMPARE(f.labels(), QStringList({"New"}));

    // Undone and then replaced by a new step, the repository and its view go.
    f.stack->undo();
    f.stack->undo();
    f.window->cmd_addRepNewWithView();
    ShellFixture::flushDeletes();
    QVERIFY(!rep);
    QVERIFY(!view);
    QCOMPARE(f.treeTexts(), QStringList({"New"}));
}

void TstRepozitories::deleteWithSeparateTabs()
{
    ShellFixture f;
    GXRep* a = f.addRep(QStringLiteral("A"));
    GXRep* b = f.addRep(QStringLiteral("B"));
    // Tab 2 is current, so A, which owns the first and last tabs, is removed and only B's middle
    // view stays.
    f.setTabs({a, b, a}, 2);
    QPointer<Viewer> first = f.viewAt(0);
    QPointer<Viewer> middle = f.viewAt(1);
    QPointer<Viewer> last = f.viewAt(2);
    QCOMPARE(f.labels(), QStringList({"A", "B", "A"}));

    f.window->cmd_deleteRep();
    QCOMPARE(f.undoTexts(), QStringList({"Remove repository A"}));
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.viewAt(0), middle.data());
    QCOMPARE(f.treeTexts(), QStringList({"B"}));

    // Undo puts back the very view objects at their old positions, with tab 2 and A's tree row
    // current again.
    f.stack->undo();
    QCOMPARE(f.tabs->count(), 3);
    QCOMPARE(f.viewAt(0), first.data());
    QCOMPARE(f.viewAt(1), middle.data());
    QCOMPARE(f.viewAt(2), last.data());
    QCOMPARE(f.labels(), QStringList({"A", "B", "A"}));
    QCOMPARE(f.tabs->currentIndex(), 2);
    QCOMPARE(f.treeTexts(), QStringList({"A", "B"}));
    QCOMPARE(f.tree->currentItem()->text(0), QStringLiteral("A"));

    f.stack->redo();
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.treeTexts(), QStringList({"B"}));
    // The tabs moved inside the command leave no tab-change entry.
    QCOMPARE(f.stack->count(), 1);

    // Destroyed while in force, the command releases the repository and its views.
    QPointer<GXRep> gone = a;
    // Clearing destroys the remove command while it is in force, which frees A and its two views;
    // B's middle view survives.
    f.stack->clear();
    ShellFixture::flushDeletes();
    QVERIFY(!gone);
    QVERIFY(!first);
    QVERIFY(!last);
    QVERIFY(middle);
}

void TstRepozitories::deleteOnlyRepository()
{
    ShellFixture f;
    f.window->cmd_addRepNewWithView();
    QPointer<Viewer> view = f.viewAt(0);
    f.stack->clear();

    f.window->cmd_deleteRep();
    QCOMPARE(f.tabs->count(), 0);
    // With no tabs left the current index is -1.
    QCOMPARE(f.tabs->currentIndex(), -1);
    QCOMPARE(f.treeTexts(), QStringList());

    f.stack->undo();
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.tabs->currentIndex(), 0);
    QCOMPARE(f.viewAt(0), view.data());
    QCOMPARE(f.labels(), QStringList({"New"}));
    QCOMPARE(f.treeTexts(), QStringList({"New"}));
    QCOMPARE(f.undoTexts(), QStringList({"Remove repository New"}));
}

// With no repository the command reports an error through ReportRecorder and pushes nothing.
void TstRepozitories::deleteWithoutRepository()
{
    ShellFixture f;
    ReportRecorder recorder;
    f.window->cmd_deleteRep();
    QCOMPARE(recorder.titles(), QStringList({"MainWindow::cmd_deleteRep"}));
    QCOMPARE(recorder.texts(), QStringList({"NO REP"}));
    QCOMPARE(f.stack->count(), 0);
}

void TstRepozitories::deleteEndsPaste()
{
    ShellFixture f;
    f.window->cmd_addRepNewWithView();
    f.window->cmd_addRepNewWithView();
    f.stack->clear();
    // Clipboard data of the type text/gx-vblock is what makes the window see a chart fragment
    // waiting to be pasted.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/gx-vblock"), "<gxstruct/>");
    QApplication::clipboard()->setMimeData(data);
    QVERIFY(f.window->isClipboardChartFragment());

    // Removing a repository first lets go of the current view's work, as Esc
    // would: a fragment waiting to be pasted is dropped.
    f.window->cmd_deleteRep();
    // Reading the state before clearing the clipboard keeps the clear from deciding the result.
    const bool stillPasting = f.window->isClipboardChartFragment();
    QApplication::clipboard()->clear();
    QVERIFY(!stillPasting);
    // The second repository, "New1", was current and is the one removed.
    QCOMPARE(f.treeTexts(), QStringList({"New"}));
}

void TstRepozitories::deleteShowsStateOfShownRepository_data()
{
    QTest::addColumn<bool>("removedHasChart");
    QTest::newRow("charts only in the removed repository") << true;
    QTest::newRow("charts only in the repository left") << false;
}

void TstRepozitories::deleteShowsStateOfShownRepository()
{
    QFETCH(bool, removedHasChart);
    ShellFixture f;
    ReportRecorder recorder;
    GXRep* a = f.addRep(QStringLiteral("A"));
    GXRep* b = f.addRep(QStringLiteral("B"));
    // The current tab decides which repository cmd_createNewPrimitive gives the chart to.
    f.setTabs({a, b}, removedHasChart ? 0 : 1);
    f.window->cmd_createNewPrimitive(QPointF(0, 0));
    // Detaching leaves nothing selected, so a repository with charts shows " Not selected" in the
    // status.
    f.window->curRep()->grabber()->detachZObject(false);
    f.window->setCurTab(0);
    f.stack->clear();

    // The status and the palette of a repository with and without charts.
    const auto state = [&f] {
        int enabled = 0;
        for (int position = 0; position < MainWindow::paletteSize; ++position)
            enabled += f.window->paletteButton(position)->isEnabled() ? 1 : 0;
        // State is the status text followed by the number of enabled palette buttons.
        return f.window->stRepMode()->text() + QString::number(enabled);
    };
    const QString withCharts = QStringLiteral(" Not selected 32");
    const QString withoutCharts = QStringLiteral(" No charts 1");
    QCOMPARE(state(), removedHasChart ? withCharts : withoutCharts);

    f.window->cmd_deleteRep();
    // Deleting A, the shown repository, shows B, and the status and palette follow B's charts.
    QCOMPARE(f.window->curRep(), b);
    QCOMPARE(state(), removedHasChart ? withoutCharts : withCharts);
    f.stack->undo();
    QCOMPARE(f.window->curRep(), a);
    QCOMPARE(state(), removedHasChart ? withCharts : withoutCharts);
    f.stack->redo();
    QCOMPARE(state(), removedHasChart ? withoutCharts : withCharts);
    // No error report may come out of the delete, undo or redo.
    QCOMPARE(recorder.count(), 0);
}

void TstRepozitories::treeLabelsAndOrder()
{
    ShellFixture f;
    // B is added before A and the tree keeps that order rather than sorting.
    GXRep* b = f.addRep(QStringLiteral("B"));
    GXRep* a = f.addRep(QStringLiteral("A"));
    f.setTabs({b, a}, 1);
    f.window->cmd_createNewPrimitive(QPointF(0, 0));
    f.window->cmd_createNewPrimitive(QPointF(400, 0));
    QCOMPARE(a->charts().size(), 2);
    Z_ObjectVertical* first = a->charts().at(0)->startVLine()->firstObjV();
    Z_ObjectVertical* second = a->charts().at(1)->startVLine()->firstObjV();
    first->text_icon()->baseText()->setPlainText(QStringLiteral("Main"));
    second->text_icon()->upText()->setPlainText(QStringLiteral("Up"));
    second->text_icon()->baseText()->setPlainText(QStringLiteral("Body"));
    // The tree is rebuilt by hand after the texts change so its labels pick them up.
    f.window->zRepozitories()->refresh();

    QCOMPARE(f.treeTexts(), QStringList({"B", "A"}));
    QCOMPARE(f.tree->topLevelItem(0)->childCount(), 0);
    QTreeWidgetItem* repItem = f.tree->topLevelItem(1);
    QCOMPARE(repItem->childCount(), 2);
    // A chart row reads its title text, with the up text and " | " before it when there is one,
    // then four characters of the first object's name inside angle brackets.
    const QString firstLabel = "Main<" + first->objectName().mid(4, 4) + ">";
    const QString secondLabel = "Up | Body<" + second->objectName().mid(4, 4) + ">";
    QCOMPARE(repItem->child(0)->text(0), firstLabel);
    QCOMPARE(repItem->child(0)->toolTip(0), firstLabel);
    QCOMPARE(repItem->child(1)->text(0), secondLabel);
    // Names begin "obj{", so mid(4, 4) takes the four characters after the brace.
    QVERIFY(first->objectName().startsWith(QLatin1String("obj{")));

    // A click on a chart item selects that chart's title icon.
    f.window->zRepozitories()->clickItem(repItem->child(1), 0);
    QCOMPARE(a->grabber()->zObject(), static_cast<Z_Object*>(second));
}

// Only a child row whose text ends in "<", four characters and ">" counts as a chart; a top-level
// row never does, nor three characters or a missing ">".
void TstRepozitories::chartItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("child");
    QTest::addColumn<bool>("chartItem");
    QTest::newRow("chart") << "Main<1a2b>" << true << true;
    QTest::newRow("bare id") << "<1a2b>" << true << true;
    QTest::newRow("top level") << "Main<1a2b>" << false << false;
    QTest::newRow("short id") << "Main<1a2>" << true << false;
    QTest::newRow("no closing mark") << "Main<1a2b" << true << false;
    QTest::newRow("plain") << "Main" << true << false;
}

void TstRepozitories::chartItems()
{
    QFETCH(QString, text);
    QFETCH(bool, child);
    QFETCH(bool, chartItem);
    // The stack parent owns and deletes a child item; a top-level item has no owner, so it is
    // deleted by hand.
    QTreeWidgetItem parent;
    auto* item = new QTreeWidgetItem(child ? &parent : nullptr);
    item->setText(0, text);
    QCOMPARE(ZRepozitories::isChartItem(item), chartItem);
    if (!child)
        delete item;
}

void TstRepozitories::clickRepositoryItem()
{
    ShellFixture f;
    GXRep* a = f.addRep(QStringLiteral("A"));
    GXRep* b = f.addRep(QStringLiteral("B"));
    f.setTabs({a, a}, 1);
    ZRepozitories* reps = f.window->zRepozitories();

    // A repository without a tab gets a view; the second run of the click
    // changes nothing more.
    reps->clickItem(f.tree->topLevelItem(1), 0);
    reps->clickItem(f.tree->topLevelItem(1), 0);
    QCOMPARE(f.undoTexts(), QStringList({"Add tab nest B"}));
    QCOMPARE(f.labels(), QStringList({"1:A", "2:A", "B"}));
    QCOMPARE(f.window->curRep(), b);

    // With the second tab of A current, a click on A makes its first tab current.
    f.window->setCurTab(1);
    f.stack->clear();
    reps->clickItem(f.tree->topLevelItem(0), 0);
    reps->clickItem(f.tree->topLevelItem(0), 0);
    QCOMPARE(f.undoTexts(), QStringList({"CmdChangeCurTab: from 1  to 0"}));
    QCOMPARE(f.tabs->currentIndex(), 0);
}

void TstRepozitories::firstShowMakesProject()
{
    ShellFixture f;
    // The first show makes a default "New" repository with a view and pushes no undo entry.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.treeTexts(), QStringList({"New"}));
    QCOMPARE(f.labels(), QStringList({"New"}));
    QVERIFY(f.window->curViewer());
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvix: noname"));

    // A project open for editing asks to be saved only once it holds a chart.
    QSignalSpy decided(f.window.get(), SIGNAL(changedWantToSave(bool)));
    // An empty project does not ask to be saved; adding a chart makes it ask, so the spy sees two
    // emissions, the last true.
    QVERIFY(!f.window->checkWantToSave());
    f.window->cmd_createNewPrimitive(f.window->newChartPos());
    QVERIFY(f.window->checkWantToSave());
    QCOMPARE(decided.count(), 2);
    QCOMPARE(decided.at(1).at(0).toBool(), true);
}

// A project file may give two repositories one name: the tree, the current
// repository and the commands tell them apart by their ids.
void TstRepozitories::sameNamesToldApartById()
{
    using namespace ProjectTest;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twins.gxpro"));
    {
        // The fixture ends with its scope, so the saved file is complete before it is rewritten.
        ProjectFixture made;
        GXRep* other = made.addRep(QStringLiteral("Other"));
        // Other gets its own tab; with one chart in the first repository and two in Other, the row
        // child counts tell the rows apart.
        made.window->cmd_addViewForRep(other);
        addChart(made.rep(0), 0);
        addChart(other, 0);
        addChart(other, 400);
        made.window->save(path);
    }
    QList<Entry> entries;
    {
        QZipReader zip(path);
        for (const auto& info : zip.fileInfoList()) {
            QByteArray data = zip.fileData(info.filePath);
            // Renaming Other to "New" in project.xml gives both repositories one name; every other
            // entry is copied as it was, directories included.
            if (info.filePath == QLatin1String("project.xml")) {
                QVERIFY(data.contains("rep_name=\"Other\""));
                data.replace("rep_name=\"Other\"", "rep_name=\"New\"");
            }
            entries << Entry{info.filePath, data, bool(info.isDir)};
        }
    }
    // The rewritten entries replace the saved file.
    writeZip(path, entries);

    ProjectFixture f;
    ReportRecorder recorder;
    f.window->open(path);
    QCOMPARE(f.repCount(), 2);
    GXRep* first = f.rep(0);
    GXRep* second = f.rep(1);
    QCOMPARE(second->name(), first->name());
    QCOMPARE(f.treeTexts(), QStringList({"New", "New"}));
    const auto chartRows = [&f] {
        QList<int> counts;
        for (int i = 0; i < f.tree->topLevelItemCount(); ++i)
            counts << f.tree->topLevelItem(i)->childCount();
        return counts;
    };
    QCOMPARE(chartRows(), QList<int>({1, 2}));
    ZRepozitories* reps = f.window->zRepozitories();

    // Each tab, taken by the user, makes its own row current.
    f.tabs->setCurrentIndex(0);
    QCOMPARE(f.tree->currentItem(), f.tree->topLevelItem(0));
    f.tabs->setCurrentIndex(1);
    QCOMPARE(f.window->curRep(), second);
    QCOMPARE(f.tree->currentItem(), f.tree->topLevelItem(1));
    QCOMPARE(reps->currentRep(), second);

    // A click on a row shows its own repository, and on a chart its chart.
    reps->clickItem(f.tree->topLevelItem(0), 0);
    QCOMPARE(f.window->curRep(), first);
    // A click on the second chart row of the second repository shows it and selects that chart's
    // first object.
    reps->clickItem(f.tree->topLevelItem(1)->child(1), 0);
    QCOMPARE(f.window->curRep(), second);
    QCOMPARE(second->grabber()->zObject(),
             static_cast<Z_Object*>(second->charts().at(1)->startVLine()->firstObjV()));

    RenameAnswer answer([](DlgRenameRep* dialog) {
        dialog->newName->setText(QStringLiteral("Renamed"));
        return int(QDialog::Accepted);
    });
    // The rename acts on the current repository only, so only the second row changes.
    f.window->cmd_renameRep();
    QCOMPARE(f.treeTexts(), QStringList({"New", "Renamed"}));
    f.stack->undo();
    QCOMPARE(f.treeTexts(), QStringList({"New", "New"}));

    // Deleting the second takes its own row, and the undo puts it back.
    f.window->cmd_deleteRep();
    QCOMPARE(reps->reps(), QList<GXRep*>({first}));
    QCOMPARE(chartRows(), QList<int>({1}));
    f.stack->undo();
    QCOMPARE(reps->reps(), QList<GXRep*>({first, second}));
    QCOMPARE(chartRows(), QList<int>({1, 2}));
    f.tabs->setCurrentIndex(0);
    QCOMPARE(reps->currentRep(), first);

    QCOMPARE(recorder.texts(), QStringList());
}

TARVIX_TEST(TstRepozitories)
#include "tst_repozitories.moc"
