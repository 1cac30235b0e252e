#include "tests/common/testregistry.h"

#include "tests/app/tst_silhouettefixture.h"
#include "tests/common/chartcheck.h"
#include "tests/files/chartdocfixtures.h"

#include "elements/z_simpleloop.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "ui_mainwindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

const QString created = QStringLiteral("Create new primitive");
const QString textChange = QStringLiteral("Text change");

struct UndoKeys : KeyFixture {
    UndoKeys()
    {
        key(Qt::Key_1);
        chart = rep->charts().value(0);
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // An action on a new line right of the question: the line ends in a
    // go-to-beginning collector.
    void returnLine(Z_ObjectVertical* question)
    {
        clickIcon(question);
        key(Qt::Key_I);
        clickDot(question->dotRight());
        key(Qt::Key_6);
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
    }
};

} // namespace

class TstEditUndo : public QObject
{
    Q_OBJECT

private slots:
    void supportChoiceOutlivesUndo();
    void supportChoiceOutlivesUndoOfItsCollector();
    void supportListOrderOutlivesUndo();
    void commandEndsTheOpenText_data();
    void commandEndsTheOpenText();
    void saveWhileATextIsOpen();
    void narrowestWidthRecordsNothing_data();
    void narrowestWidthRecordsNothing();
    void branchNameUndoKeepsTheAddress();
    void escapeEndsATextOfNoSelectedIcon();
    void escapeEndsTheTextOfAnotherIcon_data();
    void escapeEndsTheTextOfAnotherIcon();
    void upperTextOpensAgainAfterItsUndo_data();
    void upperTextOpensAgainAfterItsUndo();
};

// A support the user chose for a go-to-beginning collector is a direct
// change: undo and redo of the steps around it keep it while it is still a
// candidate.
void TstEditUndo::supportChoiceOutlivesUndo()
{
    UndoKeys f;
    QVERIFY(f.active);
    f.keys(QStringLiteral("IH6"));
    f.clickIcon(f.icon(5));
    f.key(Qt::Key_I);
    f.clickDot(f.icon(5)->dotRight());
    f.key(Qt::Key_6);
    f.key(Qt::Key_Escape);
    QCOMPARE(f.icon(5)->id(), int(Defs::idQuestion));
    f.clickIcon(f.icon(5));
    f.keys(QStringLiteral("I66"));
    f.key(Qt::Key_Escape);
    auto* collector = qobject_cast<Z_DownCollector*>(f.icon(8));
    QPointer<Z_ObjectVertical> first = f.icon(9);
    QVERIFY(collector && first);
    QCOMPARE(first->id(), int(Defs::idAction));
    QCOMPARE(collector->support->id(), int(Defs::idEnd));
    const int steps = f.stack->count();

    f.clickIcon(collector);
    QCOMPARE(f.rep->mode(), Defs::rmSupport);
    QVERIFY(first->dotUp()->isVisible());
    QCOMPARE(first->dotUp()->role(), 13);
    f.clickDot(first->dotUp());
    QCOMPARE(collector->support.data(), first.data());
    QCOMPARE(f.stack->count(), steps);
    const QString chosen = f.document();

    // The second action's insertion undone and redone: the choice stays.
    f.undo();
    QCOMPARE(collector->support.data(), first.data());
    QVERIFY(first->dc.contains(collector));
    f.redo();
    QCOMPARE(collector->support.data(), first.data());
    QCOMPARE(f.document(), chosen);
    QVERIFY_CHART(f.chart, f.stack);

    // Undone as far as the chosen action, the support falls back; the
    // steps redone bring the action back, and the choice with it.
    f.undo();
    f.undo();
    QVERIFY(collector->support.data() != first.data());
    f.redo();
    f.redo();
    QCOMPARE(collector->support.data(), first.data());
    QCOMPARE(f.document(), chosen);
    QVERIFY_CHART(f.chart, f.stack);
}

// The choice outlives undo and redo of the step that made the collector: a
// redo gives it back, not the support the collector had when first made.
void TstEditUndo::supportChoiceOutlivesUndoOfItsCollector()
{
    UndoKeys f;
    QVERIFY(f.active);
    f.keys(QStringLiteral("IH6"));
    f.key(Qt::Key_Escape);
    f.key(Qt::Key_Escape);
    auto* question = f.icon(5);
    QVERIFY(question);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    f.clickIcon(question);
    f.keys(QStringLiteral("I66"));
    f.key(Qt::Key_Escape);
    f.key(Qt::Key_Escape);
    f.returnLine(question);
    Z_DownCollector* collector = nullptr;
    for (Z_ObjectVertical* icon : f.chart->listObjV) {
        if (auto* each = qobject_cast<Z_DownCollector*>(icon))
            collector = each;
    }
    QVERIFY(collector && collector->support);
    const QPointer<Z_ObjectVertical> made = collector->support;
    const QString madeDocument = f.document();

    f.clickIcon(collector);
    QCOMPARE(f.rep->mode(), Defs::rmSupport);
    QPointer<Z_ObjectVertical> chosen;
    for (Z_ObjectVertical* icon : f.chart->listObjV) {
        if (icon != made && icon->dotUp() && icon->dotUp()->isVisible() && icon->dotUp()->role() == 13)
            chosen = icon;
    }
    QVERIFY(chosen);
    f.clickDot(chosen->dotUp());
    QCOMPARE(collector->support.data(), chosen.data());
    const QString chosenDocument = f.document();
    QVERIFY(chosenDocument != madeDocument);

    f.undo();
    QVERIFY(!f.chart->listObjV.contains(collector));
    f.redo();
    QCOMPARE(collector->support.data(), chosen.data());
    QVERIFY(chosen->dc.contains(collector));
    QVERIFY(!made->dc.contains(collector));
    QCOMPARE(f.document(), chosenDocument);
    QVERIFY_CHART(f.chart, f.stack);

    // So does a walk through the whole history.
    const int top = f.stack->count();
    f.stack->setIndex(0);
    f.stack->setIndex(top);
    QCOMPARE(collector->support.data(), chosen.data());
    QCOMPARE(f.document(), chosenDocument);
    QVERIFY_CHART(f.chart, f.stack);
}

// Two loops, each question with a line on its right that ends in a
// go-to-beginning collector; both collectors return to End, the upper one
// chosen there again after the lower one: End's list, written out in its
// order, names the lower one first. Undo and redo of the step that made the
// lower collector give the list back in that order.
void TstEditUndo::supportListOrderOutlivesUndo()
{
    UndoKeys f;
    QVERIFY(f.active);
    const auto collectors = [&f] {
        QList<Z_DownCollector*> found;
        for (Z_ObjectVertical* icon : f.chart->listObjV) {
            if (auto* each = qobject_cast<Z_DownCollector*>(icon))
                found.append(each);
        }
        return found;
    };
    f.keys(QStringLiteral("IH6"));
    f.key(Qt::Key_Escape);
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* question = f.icon(5);
    QVERIFY(question && question->id() == Defs::idQuestionCycle);
    f.returnLine(question);
    f.clickIcon(question);
    f.keys(QStringLiteral("IH6"));
    f.key(Qt::Key_Escape);
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* lowerQuestion = nullptr;
    QPointer<Z_ObjectVertical> lowerLoop;
    for (Z_ObjectVertical* icon : f.chart->listObjV) {
        if (icon->id() == Defs::idQuestionCycle)
            lowerQuestion = icon;
        if (icon->id() == Defs::idUpCollector)
            lowerLoop = icon;
    }
    QVERIFY(lowerQuestion && lowerLoop);
    f.returnLine(lowerQuestion);
    QCOMPARE(collectors().size(), 2);
    const QPointer<Z_DownCollector> upper = collectors().at(0);
    const QPointer<Z_DownCollector> lower = collectors().at(1);
    const QPointer<Z_ObjectVertical> end = f.chart->listObjV.last();
    QCOMPARE(end->id(), int(Defs::idEnd));
    QCOMPARE(upper->support.data(), end.data());
    QCOMPARE(lower->support.data(), end.data());

    for (Z_ObjectVertical* support : {lowerLoop.data(), end.data()}) {
        f.key(Qt::Key_Escape);
        f.key(Qt::Key_Escape);
        f.clickIcon(upper);
        QCOMPARE(f.rep->mode(), Defs::rmSupport);
        QCOMPARE(support->dotUp()->role(), 13);
        f.clickDot(support->dotUp());
        QCOMPARE(upper->support.data(), support);
    }
    const QList<QPointer<Z_ObjectVertical>> chosenOrder{lower.data(), upper.data()};
    QCOMPARE(end->dc, chosenOrder);
    const QString chosen = f.document();

    f.undo();
    QVERIFY(!f.chart->listObjV.contains(lower));
    f.redo();
    QCOMPARE(end->dc, chosenOrder);
    QCOMPARE(f.document(), chosen);
    QVERIFY_CHART(f.chart, f.stack);

    const int top = f.stack->count();
    f.stack->setIndex(0);
    f.stack->setIndex(top);
    QCOMPARE(end->dc, chosenOrder);
    QCOMPARE(f.document(), chosen);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstEditUndo::commandEndsTheOpenText_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tool bar's add view button") << QStringLiteral("add view");
    QTest::newRow("Alt+Ins adds a repository") << QStringLiteral("Alt+Ins");
}

// A command run while a text is open (a tool button takes no focus, a
// shortcut leaves it where it is) ends the edit first: the typing is a step
// of its own, below the command's.
void TstEditUndo::commandEndsTheOpenText()
{
    QFETCH(QString, how);
    UndoKeys f;
    QVERIFY(f.active);
    const QString before = f.document();
    f.key(Qt::Key_T, Qt::AltModifier);
    QTest::keyClicks(f.view, QStringLiteral("xy"));
    Z_GText* text = f.begin()->text_cr()->baseText();
    QVERIFY(text->isEditing());
    if (how == QLatin1String("add view")) {
        QWidget* button = f.window->ui->toolBar->widgetForAction(f.window->ui->actionAdd_tab);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        f.key(Qt::Key_Insert, Qt::AltModifier);
    }
    QVERIFY(!text->isEditing());
    QCOMPARE(text->toPlainText(), QStringLiteral("xy"));
    QCOMPARE(f.undoTexts().mid(0, 2), (QStringList{created, textChange}));
    QVERIFY(!f.undoTexts().mid(2).isEmpty());
    QVERIFY(!f.undoTexts().mid(2).contains(textChange));
    const QString typed = f.document();

    // The command's steps undone leave the typing; one more takes it back.
    const int top = f.stack->count();
    f.stack->setIndex(2);
    QCOMPARE(f.document(), typed);
    f.stack->undo();
    QCOMPARE(f.document(), before);
    f.stack->setIndex(top);
    QCOMPARE(f.document(), typed);
    QVERIFY_CHART(f.chart, f.stack);
}

// A project saved while a text is open holds the chart as a reading gives
// it back: an upper text opened and left blank adds nothing.
void TstEditUndo::saveWhileATextIsOpen()
{
    UndoKeys f;
    QVERIFY(f.active);
    const QString before = f.document();
    f.key(Qt::Key_Y, Qt::AltModifier);
    Z_GText* up = f.begin()->text_icon()->upText();
    QVERIFY(up->isEditing());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        ReportRecorder quiet;
        f.window->save(dir.filePath(QStringLiteral("open.drt")));
    }
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("open.drt"))));
    QVERIFY(!up->isEditing());
    const QString written = f.document();
    QCOMPARE_LINKS(written, before);
    auto* read = new GXChart(f.rep, 3000, 0, 0, written);
    f.rep->addChart(read);
    read->doRefresh();
    QString again;
    read->structBlockToXml(read->startVLine()->firstObjV(), read->startVLine()->firstObjV(), again);
    QCOMPARE_LINKS(normalizedNames(again), normalizedNames(written));
    QCOMPARE(f.undoTexts(), QStringList{created});
}

void TstEditUndo::narrowestWidthRecordsNothing_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("comment") << QStringLiteral("IT");
    QTest::newRow("label") << QStringLiteral("IX");
}

// Shift+Alt+Left at an icon's narrowest width changes nothing and pushes
// nothing; a step that widens it is one step.
void TstEditUndo::narrowestWidthRecordsNothing()
{
    QFETCH(QString, steps);
    UndoKeys f;
    QVERIFY(f.active);
    f.keys(steps);
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* icon = f.icon(1);
    QVERIFY(icon);
    f.select(icon);
    f.stack->clear();
    const QRectF bound = icon->boundingRect();
    f.key(Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(icon->boundingRect(), bound);
    QCOMPARE(f.stack->count(), 0);
    f.key(Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(icon->boundingRect() != bound);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("New object's width")});
}

// A branch name typed into a header links the address that already had it;
// undo and redo of that name leave the address's own text alone, and undo
// and redo of a rename the address followed bring its text along.
void TstEditUndo::branchNameUndoKeepsTheAddress()
{
    SilhouetteFixture f;
    QVERIFY(f.active);
    f.convert();
    f.insertAt(f.head(0), Qt::Key_3);
    QPointer<Z_Address> address = qobject_cast<Z_Address*>(f.head(0)->vLine()->lastObjV()->aboveObjV());
    QPointer<Z_NameBranch> header = qobject_cast<Z_NameBranch*>(f.head(1)->belowObjV());
    QVERIFY(address && header);
    auto type = [&f](Z_Object* icon, const QString& text) {
        f.select(icon);
        f.key(Qt::Key_H, Qt::AltModifier);
        f.key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.view, text);
        f.key(Qt::Key_Escape);
    };
    auto undo = [&f] { f.key(Qt::Key_Z, Qt::ControlModifier); };
    auto redo = [&f] { f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
    auto name = [](Z_Object* icon) { return icon->text_icon()->baseText()->toPlainText(); };
    type(address, QStringLiteral("beta"));
    const QString named = f.document();
    type(header, QStringLiteral("beta"));
    QCOMPARE(address->nameBranch.data(), header.data());
    QCOMPARE(f.undoTexts().mid(f.stack->count() - 2), (QStringList{textChange, textChange}));
    const QString linked = f.document();
    const int steps = f.stack->count();

    undo();
    QCOMPARE(name(header), QString());
    QCOMPARE(name(address), QStringLiteral("beta"));
    QCOMPARE_LINKS(f.document(), named);
    redo();
    QCOMPARE(name(header), QStringLiteral("beta"));
    QCOMPARE(name(address), QStringLiteral("beta"));
    QCOMPARE_LINKS(f.document(), linked);

    // A rename typed into the linked header goes on to the address, and its
    // undo and redo take the address along. The rename joins the header's
    // step before it, an edit of the same text.
    type(header, QStringLiteral("gamma"));
    QCOMPARE(name(address), QStringLiteral("gamma"));
    QCOMPARE(f.stack->count(), steps);
    const QString renamed = f.document();
    undo();
    QCOMPARE(name(header), QString());
    QCOMPARE(name(address), QStringLiteral("beta"));
    QCOMPARE_LINKS(f.document(), named);
    redo();
    QCOMPARE(name(address), QStringLiteral("gamma"));
    QCOMPARE_LINKS(f.document(), renamed);
    QVERIFY_CHART(f.chart, f.stack);
}

// A text can be open while no icon is selected: a press on an enabled text
// opens it whatever the mode (here while the view searches a dot for a copied
// fragment). Escape ends it as a step of its own.
void TstEditUndo::escapeEndsATextOfNoSelectedIcon()
{
    UndoKeys f;
    QVERIFY(f.active);
    f.keys(QStringLiteral("I6"));
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* action = f.at(1);
    QVERIFY(action);
    QCOMPARE(action->id(), int(Defs::idAction));
    Z_GText* text = action->text_icon()->baseText();
    f.select(action);
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    f.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.rep->mode(), Defs::rmSearchDotForBlock);
    QVERIFY(!f.selected());
    const int steps = f.stack->count();
    const QString before = f.document();
    const qreal height = action->boundingRect().height();
    text->setEditing(true);
    QTest::keyClicks(f.view, QStringLiteral("one"));
    f.key(Qt::Key_Return);
    QTest::keyClicks(f.view, QStringLiteral("two"));
    QVERIFY(action->boundingRect().height() > height);
    f.key(Qt::Key_Escape);
    QVERIFY(!text->isEditing());
    QCOMPARE(f.stack->count(), steps + 1);
    QCOMPARE(f.undoTexts().value(steps), textChange);
    f.undo();
    QCOMPARE(f.document(), before);
    QCOMPARE(action->boundingRect().height(), height);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstEditUndo::escapeEndsTheTextOfAnotherIcon_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("upper text from its marker") << QStringLiteral("upper");
    QTest::newRow("branch header's upper text from its marker") << QStringLiteral("header");
    QTest::newRow("main text by a click") << QStringLiteral("main");
}

// An icon is selected, then a text is opened by the mouse: an upper text
// from its marker (the selection stays with the first icon), or a main text
// by a click on its icon. Escape ends the open text as one step and selects
// the icon selected before; the keys after it edit the chart, not the text.
void TstEditUndo::escapeEndsTheTextOfAnotherIcon()
{
    QFETCH(QString, opened);
    SilhouetteFixture f;
    QVERIFY(f.active);
    const bool header = opened == QLatin1String("header");
    if (header) {
        f.convert();
        f.insertAt(f.head(0), Qt::Key_3);
    } else {
        f.newChart();
        f.select(f.begin());
        f.keys(QStringLiteral("I66"));
        f.key(Qt::Key_Escape);
        f.key(Qt::Key_Escape);
    }
    Z_Object* first = header ? f.head(0)->belowObjV() : f.at(1);
    QPointer<Z_Object> owner = header ? f.head(1)->belowObjV() : f.at(2);
    QVERIFY(first && owner);
    QCOMPARE(owner->id(), int(header ? Defs::idNameBranch : Defs::idAction));
    f.clickIcon(first);
    QCOMPARE(f.selected(), first);
    Z_Textbox* block = owner->text_icon();
    Z_GText* text = nullptr;
    if (opened == QLatin1String("main")) {
        f.clickIcon(owner);
        f.clickIcon(owner);
        text = block->baseText();
    } else {
        QVERIFY(f.clickMarker(block));
        text = block->upText();
        // The owner is not selected: the first icon is, until Escape.
        QVERIFY(f.selected() != owner);
    }
    QVERIFY(text->isEditing());
    QVERIFY(text->hasFocus());
    const int steps = f.stack->index();
    QTest::keyClicks(f.view, QStringLiteral("ab"));
    f.key(Qt::Key_Escape);
    QVERIFY(!text->isEditing());
    QVERIFY(!text->hasFocus());
    QCOMPARE(f.status().trimmed(), QStringLiteral("Block"));
    QCOMPARE(f.selected(), opened == QLatin1String("main") ? owner.data() : first);
    QCOMPARE(f.undoTexts().mid(steps), QStringList{textChange});
    QCOMPARE(text->toPlainText(), QStringLiteral("ab"));
    const QString typed = f.document();

    // Insert mode and an action below the selected icon.
    const int icons = f.chart->listObjV.size();
    f.keys(QStringLiteral("I6"));
    QCOMPARE(f.chart->listObjV.size(), icons + 1);
    QCOMPARE(f.stack->count(), steps + 2);
    QCOMPARE(text->toPlainText(), QStringLiteral("ab"));
    const QString inserted = f.document();
    const qreal height = owner->boundingRect().height();
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.stack->index(), steps + 1);
    QCOMPARE(f.document(), typed);
    QCOMPARE(text->toPlainText(), QStringLiteral("ab"));

    // The history goes back to its start and forth to its end unchanged.
    f.stack->setIndex(0);
    f.stack->setIndex(f.stack->count());
    QCOMPARE(f.document(), inserted);
    QVERIFY(owner);
    QCOMPARE(owner->boundingRect().height(), height);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstEditUndo::upperTextOpensAgainAfterItsUndo_data()
{
    QTest::addColumn<bool>("byMarker");
    QTest::newRow("from its marker") << true;
    QTest::newRow("by its key") << false;
}

// The undo of an upper text's first edit switches the text off again; opened
// again, it takes the keys typed, and its edit is one step as the first was.
void TstEditUndo::upperTextOpensAgainAfterItsUndo()
{
    QFETCH(bool, byMarker);
    UndoKeys f;
    QVERIFY(f.active);
    f.keys(QStringLiteral("I66"));
    f.key(Qt::Key_Escape);
    f.key(Qt::Key_Escape);
    Z_ObjectVertical* owner = f.at(2);
    QVERIFY(owner);
    Z_GText* up = owner->text_icon()->upText();
    const auto open = [&] {
        if (byMarker) {
            f.clickIcon(f.at(1));
            if (!f.clickMarker(owner->text_icon()))
                return false;
        } else {
            f.select(owner);
            f.key(Qt::Key_Y, Qt::AltModifier);
        }
        return up->isEditing() && up->hasFocus();
    };
    const QString before = f.document();
    const int steps = f.stack->count();
    QVERIFY(open());
    QTest::keyClicks(f.view, QStringLiteral("x"));
    f.key(Qt::Key_Escape);
    QCOMPARE(up->toPlainText(), QStringLiteral("x"));
    f.undo();
    QCOMPARE(f.document(), before);
    QVERIFY(!up->isVisible());

    QVERIFY(open());
    QTest::keyClicks(f.view, QStringLiteral("ab"));
    f.key(Qt::Key_Escape);
    QVERIFY(!up->isEditing());
    QCOMPARE(up->toPlainText(), QStringLiteral("ab"));
    QCOMPARE(f.undoTexts().mid(steps), QStringList{textChange});
    f.undo();
    QCOMPARE(f.document(), before);
    f.redo();
    QCOMPARE(up->toPlainText(), QStringLiteral("ab"));
    QVERIFY(up->isVisible());
    QVERIFY_CHART(f.chart, f.stack);
}

TARVIX_TEST(TstEditUndo)
#include "tst_editundo.moc"
