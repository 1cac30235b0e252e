/*
 * Tests how an action opens and closes editing on its texts: through the main-text command, by
 * text name, at a click point and on focus loss, and what each path reports to the shell and does
 * to the grabber's selection. TagAction lets each case choose which texts the action offers.
 * EditFixture builds a laid-out chart around one selected TagAction in an active scene. Most tests
 * call one edit entry point and then check three outcomes: which texts are editing, whether the
 * shell got the Text mode, and whether the grabber still holds the action.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "model/grabber.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QSet>
#include <QTest>

namespace {

// An action that offers the texts it is given (the element classes decide
// this from their XML items).
class TagAction : public Z_Action
{
public:
    explicit TagAction(QGraphicsItem* parent = nullptr) : Z_Action(parent) {}
    // Only the given tags count as texts; isOwnTag also keeps whatever the base class owns, so the
    // action still claims its other items.
    bool isTextTag(const QString& tag) override { return tags.contains(tag); }
    bool isOwnTag(const QString& tag) override { return tags.contains(tag) || Z_Action::isOwnTag(tag); }
    QSet<QString> tags;
};

// A chart with a selected action below its Begin; the scene is active so
// that texts take the focus.
struct EditFixture {
    EditFixture(const QStringList& offered)
    {
        action = c.insertBelow<TagAction>(c.begin());
        action->tags = QSet<QString>(offered.begin(), offered.end());
        c.chart->doRefresh(true);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&c.rep, &activate);
        c.rep.grabber()->attachZObject(action, true);
        // Clears whatever setup put into the shell, so each test sees only the modes set by the
        // call it makes.
        shell.modes.clear();
    }

    // The text named as the chart document names it.
    Z_GText* text(const QString& name) const
    {
        const QMap<QString, Z_Textbox*> blocks = {
            {"text_icon", action->text_icon()}, {"text_icon2", action->text_icon2()},
            {"text_icon3", action->text_icon3()}, {"text_tl", action->text_tl()},
            {"text_tcr", action->text_tcr()}, {"text_bl", action->text_bl()}};
        // Example: "text_icon_up" ends in "_up", so "text_icon" is looked up and its upText is
        // returned; a name outside the map, such as "text_nowhere", gives nullptr.
        const bool up = name.endsWith(QLatin1String("_up"));
        Z_Textbox* block = blocks.value(up ? name.chopped(3) : name);
        return block ? (up ? block->upText() : block->baseText()) : nullptr;
    }

    // Lists, in a fixed order, the named texts that are being edited now; every name here is in
    // the map, so text() returns a text for each.
    QList<Z_GText*> editing() const
    {
        QList<Z_GText*> open;
        for (const char* name : {"text_icon", "text_icon_up", "text_icon2", "text_icon2_up",
                                    "text_icon3", "text_tl", "text_tcr", "text_bl"}) {
            if (text(name)->isEditing())
                open.append(text(name));
        }
        return open;
    }

    Grabber* grabber() { return c.rep.grabber(); }

    FakeShell shell;
    LayoutChart c;
    TagAction* action = nullptr;
};

} // namespace

class TstTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void enterOpensTheMainText_data();
    void enterOpensTheMainText();
    void altKeysOpenTheirText_data();
    void altKeysOpenTheirText();
    void upperTextComesAndGoes();
    void clickPointOpensTheTextUnderIt();
    void editBeginAndEndReachTheShell();
    void defaultTexts();
    void pressSelectsTheIcon();
    void focusReleasesAndGivesBackTheIcon_data();
    void focusReleasesAndGivesBackTheIcon();
};

void TstTextEdit::enterOpensTheMainText_data()
{
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("released");
    // With text_icon offered, it opens and the selection is released; with only text_tcr,
    // editMainText falls back to that text and the action stays selected; with neither, nothing
    // opens and the call returns false.
    QTest::newRow("main text") << QStringList{"text_icon", "text_tcr"} << "text_icon" << true;
    QTest::newRow("only the upper right text") << QStringList{"text_tcr"} << "text_tcr" << false;
    QTest::newRow("no text") << QStringList{"text_tl"} << QString() << false;
}

void TstTextEdit::enterOpensTheMainText()
{
    QFETCH(QStringList, offered);
    QFETCH(QString, opened);
    QFETCH(bool, released);
    EditFixture f(offered);
    QCOMPARE(f.action->editMainText(), !opened.isEmpty());
    if (opened.isEmpty()) {
        QVERIFY(f.editing().isEmpty());
        QVERIFY(f.shell.modes.isEmpty());
        QCOMPARE(f.grabber()->zObject(), f.action);
        return;
    }
    QCOMPARE(f.editing(), QList<Z_GText*>({f.text(opened)}));
    QVERIFY(f.text(opened)->hasFocus());
    QVERIFY(f.shell.modes.contains(Defs::rmText));
    QCOMPARE(f.grabber()->zObject(), released ? nullptr : f.action);
}

void TstTextEdit::altKeysOpenTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("released");
    // The fixture also offers text_nowhere, so the "unknown name" row fails because no such text
    // exists, not because the tag is absent; text_icon2 is a real text that is left out of the
    // tags.
    QTest::newRow("main") << "text_icon" << true << true;
    QTest::newRow("outer keeps the selection") << "text_bl" << true << false;
    QTest::newRow("not offered") << "text_icon2" << false << false;
    QTest::newRow("unknown name") << "text_nowhere" << false << false;
}

void TstTextEdit::altKeysOpenTheirText()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QFETCH(bool, released);
    EditFixture f({"text_icon", "text_icon_up", "text_bl", "text_nowhere"});
    f.action->startEditText(name);
    if (!opens) {
        QVERIFY(f.editing().isEmpty());
        QVERIFY(f.shell.modes.isEmpty());
        QCOMPARE(f.grabber()->zObject(), f.action);
        return;
    }
    QCOMPARE(f.editing(), QList<Z_GText*>({f.text(name)}));
    QVERIFY(f.shell.modes.contains(Defs::rmText));
    QCOMPARE(f.grabber()->zObject(), released ? nullptr : f.action);
    // The outer texts stay switched on while the icon stays selected.
    QCOMPARE(f.text("text_tl")->isVisible(), !released);
}

void TstTextEdit::upperTextComesAndGoes()
{
    EditFixture f({"text_icon", "text_icon_up"});
    Z_GText* up = f.text("text_icon_up");
    // The up text starts hidden; opening it by name shows it and tells the shell that the edit
    // began.
    QVERIFY(!up->isVisible());
    f.action->startEditText(QStringLiteral("text_icon_up"));
    QVERIFY(up->isVisible());
    QVERIFY(up->isEditing());
    QVERIFY(f.shell.editsBegun.contains(up));

    // Left blank it goes again, with the empty text it had: no change.
    up->textCursor().insertText(QStringLiteral("   "));
    f.action->endEditTexts();
    QVERIFY(!up->isVisible());
    QVERIFY(!up->isEditing());
    QCOMPARE(up->toPlainText(), QString());
    QCOMPARE(f.shell.editsEnded, QList<Z_GText*>({up}));
    QCOMPARE(up->toHtml(), up->oldHtml());

    // With text it stays.
    f.action->startEditText(QStringLiteral("text_icon_up"));
    up->textCursor().insertText(QStringLiteral("upper"));
    f.action->endEditTexts();
    QVERIFY(up->isVisible());
    QVERIFY(up->toHtml() != up->oldHtml());
}

void TstTextEdit::clickPointOpensTheTextUnderIt()
{
    EditFixture f({"text_icon"});
    // A minimum height of 100 makes the action taller than its text, so the centred point 2 px
    // above its bottom lies on the action but under no text; the second point lies 30 px up and
    // left of its corner, outside the action.
    f.action->setMinHeight(100);
    f.c.chart->doRefresh(true);
    Z_GText* main = f.text("text_icon");
    const QRectF r = f.action->boundingRect();
    QVERIFY(!f.action->editTextAt(f.action->mapToScene(QPointF(r.center().x(), r.bottom() - 2))));
    QVERIFY(f.editing().isEmpty());
    QVERIFY(f.shell.modes.isEmpty());
    QVERIFY(!f.action->editTextAt(f.action->mapToScene(r.topLeft() - QPointF(30, 30))));

    // The centre of the main text, mapped into scene coordinates as editTextAt takes them, opens
    // that text.
    QVERIFY(f.action->editTextAt(main->mapToScene(main->boundingRect().center())));
    QCOMPARE(f.editing(), QList<Z_GText*>({main}));
    QVERIFY(f.shell.modes.contains(Defs::rmText));
}

void TstTextEdit::editBeginAndEndReachTheShell()
{
    EditFixture f({"text_icon"});
    Z_GText* main = f.text("text_icon");
    main->setPlainText(QStringLiteral("before"));
    const QString before = main->toHtml();
    f.action->editMainText();
    QCOMPARE(f.shell.editsBegun, QList<Z_GText*>({main}));
    // oldHtml is captured when the edit begins, so it holds the html from before any typing.
    QCOMPARE(main->oldHtml(), before);
    main->textCursor().insertText(QStringLiteral("x"));
    // One typed character gives exactly one change report for this text.
    QCOMPARE(f.shell.editChanges.count(main), 1);
    main->setEditing(false);
    QCOMPARE(f.shell.editsEnded, QList<Z_GText*>({main}));
    // Ending twice reports once; a change made in code is no typing.
    main->setEditing(false);
    main->setPlainText(QStringLiteral("code"));
    QCOMPARE(f.shell.editsEnded.size(), 1);
    QCOMPARE(f.shell.editChanges.count(main), 1);

    // Only the Begin's texts rebuild the repository tree.
    const int rebuilt = f.shell.repozitoriesRefreshed;
    // The Begin's main text is opened directly on the text rather than through the action.
    f.c.begin()->text_icon()->baseText()->setEditing(true);
    f.c.begin()->text_icon()->baseText()->textCursor().insertText(QStringLiteral("Name"));
    QCOMPARE(f.shell.repozitoriesRefreshed, rebuilt + 1);
    // Closes the Begin's edit so the test leaves no text open.
    f.c.begin()->endEditTexts();
}

void TstTextEdit::defaultTexts()
{
    // The action stands alone, outside any chart: defaultTexts fills only the offered texts with
    // their placeholders and shows the upper text, while texts that are not offered stay empty.
    TagAction action;
    action.tags = {"text_icon", "text_tl", "text_bl"};
    action.defaultTexts();
    QCOMPARE(action.text_icon()->upText()->toPlainText(), QStringLiteral("UP text"));
    QCOMPARE(action.text_icon()->baseText()->toPlainText(), QStringLiteral("BASE text"));
    QVERIFY(action.text_icon()->upText()->isVisible());
    QCOMPARE(action.text_tl()->baseText()->toPlainText(), QStringLiteral("TL"));
    QCOMPARE(action.text_bl()->baseText()->toPlainText(), QStringLiteral("BL"));
    QCOMPARE(action.text_tcr()->baseText()->toPlainText(), QString());
    QCOMPARE(action.text_icon2()->baseText()->toPlainText(), QString());
    QCOMPARE(action.text_icon3()->upText()->toPlainText(), QString());
}

void TstTextEdit::pressSelectsTheIcon()
{
    EditFixture f({"text_icon"});
    // Starts with nothing selected, so each press is judged on its own.
    f.grabber()->detachZObject(false);
    // The right press comes first and must leave the action unselected, and the left press then
    // selects it; in the reverse order the right press would find the action already selected.
    for (const auto& entry : {qMakePair(Qt::RightButton, false), qMakePair(Qt::LeftButton, true)}) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(entry.first);
        press.setButtons(entry.first);
        f.c.rep.sendEvent(f.action, &press);
        QCOMPARE(f.grabber()->zObject() == f.action, entry.second);
    }
}

void TstTextEdit::focusReleasesAndGivesBackTheIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("modeAtFocusOut");
    QTest::addColumn<bool>("releasedWhileOpen");
    QTest::addColumn<bool>("attachedAfter");
    // The main text releases the icon while it is open and gets it attached again on focus out
    // only in Text mode; an outer text keeps the icon selected throughout.
    QTest::newRow("main text in Text mode") << "text_icon" << int(Defs::rmText) << true << true;
    QTest::newRow("main text in another mode") << "text_icon" << int(Defs::rmBlock) << true << false;
    QTest::newRow("outer text keeps the icon") << "text_tcr" << int(Defs::rmText) << false << true;
}

void TstTextEdit::focusReleasesAndGivesBackTheIcon()
{
    QFETCH(QString, name);
    QFETCH(int, modeAtFocusOut);
    QFETCH(bool, releasedWhileOpen);
    QFETCH(bool, attachedAfter);
    EditFixture f({"text_icon", "text_tcr"});
    Z_GText* text = f.text(name);
    text->setEditing(true);
    QVERIFY(text->hasFocus());
    QCOMPARE(f.grabber()->zObject() == nullptr, releasedWhileOpen);
    // The mode is switched before focus leaves, because the mode at focus-out decides whether the
    // action is attached again.
    f.c.rep.setMode(Defs::RepMode(modeAtFocusOut));
    text->clearFocus();
    QVERIFY(!text->isEditing());
    // The shell is told which text lost the focus last.
    QCOMPARE(f.shell.lastFocusedTexts.last(), text);
    QCOMPARE(f.grabber()->zObject() == f.action, attachedAfter);
}

TARVIX_TEST(TstTextEdit)
#include "tst_textedit.moc"
