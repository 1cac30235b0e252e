/*
 * Checks editing of icon texts: typing, formatting, colours, font family and size made while a
 * text is open end up as a single undo entry once the edit ends, and the text controls follow the
 * cursor. Each test builds an IconFixture, opens the main text, types and ends the edit with
 * endEditTexts, which is when the window's stack gets its entry; while a text is open its
 * document's own undo is used instead. ColourAnswer stands in for the colour dialog for one test,
 * and formatAt reads the format at a position.
 */
#include "tests/app/tst_textformat_fixture.h"
#include "tests/common/otherfont.h"
#include "tests/common/testregistry.h"

#include "app/zcolordialog.h"
#include "app/zcombosize.h"
#include "app/zfontcombobox.h"

#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QColorDialog>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <functional>

namespace {

// Answers every colour dialog with one colour while it lives.
struct ColourAnswer {
    // setAnswerer returns the answerer it replaces, which the destructor puts back so no answer
    // leaks into a later test; copying is deleted because the installed lambda holds this.
    explicit ColourAnswer(const QColor& answer)
    {
        // Records the colour the dialog opened with and returns the fixed answer; an invalid
        // QColor is treated by the tests as a cancel.
        previous = ZColorDialog::setAnswerer([this, answer](const QColor& initial) {
            asked.append(initial);
            return answer;
        });
    }
    ~ColourAnswer() { ZColorDialog::setAnswerer(previous); }
    ColourAnswer(const ColourAnswer&) = delete;
    ColourAnswer& operator=(const ColourAnswer&) = delete;

    QList<QColor> asked;
    ZColorDialog::Answerer previous;
};

// QTextCursor::charFormat gives the format of the character just before the position, so 1 reads
// the first character and, in "abcd", 3 reads "c" and 4 reads "d".
QTextCharFormat formatAt(Z_GText* text, int position)
{
    QTextCursor cursor(text->document());
    cursor.setPosition(position);
    return cursor.charFormat();
}

using TextCheck = std::function<bool(Z_GText*)>;

} // namespace

// Registered so that a TextCheck can be a QTest data column.
Q_DECLARE_METATYPE(TextCheck)

class TstTextFormat : public QObject
{
    Q_OBJECT
private slots:
    void typingIsOneTextChange();
    void readTextEditedAndUndone_data();
    void readTextEditedAndUndone();
    void openAndCloseRecordsNothing();
    void formattingJoinsTheEdit_data();
    void formattingJoinsTheEdit();
    void textColours_data();
    void textColours();
    void familyAndSize_data();
    void familyAndSize();
    void familyOfAGoneIconDoesNothing();
    void controlsFollowTheCursor();
    void fillColour();
    void standardColours();
    void fontBoxesShowTheirToolBar();
};

// While a text is open the stack's undo and redo actions are hidden and text actions work on the
// document; nothing reaches the stack until the edit ends, and then one Text change does.
void TstTextFormat::typingIsOneTextChange()
{
    IconFixture f;
    const QString before = f.mainText()->toHtml();
    f.openMainText();
    QVERIFY(f.mainText()->isEditing());
    QVERIFY(!f.grabber()->zObject());
    QVERIFY(!f.window->undoAction()->isVisible());
    QVERIFY(!f.window->redoAction()->isVisible());
    QVERIFY(f.window->undoTextAction()->isVisible());
    // The text undo action is enabled just when the document has something to undo.
    QCOMPARE(f.window->undoTextAction()->isEnabled(), f.mainText()->document()->isUndoAvailable());

    f.type(QStringLiteral("abc"));
    QCOMPARE(f.mainText()->toPlainText(), QStringLiteral("abc"));
    QVERIFY(f.window->undoTextAction()->isEnabled());
    QCOMPARE(f.stack->count(), 0);
    // While the text is open the text's own history is undone and redone.
    f.window->undoTextAction()->trigger();
    QVERIFY(f.mainText()->toPlainText() != QStringLiteral("abc"));
    QVERIFY(f.window->redoTextAction()->isEnabled());
    f.window->redoTextAction()->trigger();
    QCOMPARE(f.mainText()->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(f.stack->count(), 0);

    f.action->endEditTexts();
    QVERIFY(!f.mainText()->isEditing());
    QVERIFY(f.window->undoAction()->isVisible());
    QVERIFY(!f.window->undoTextAction()->isVisible());
    // Typing and the text-level undo and redo all become one entry.
    QCOMPARE(f.undoTexts(), QStringList({"Text change"}));

    f.stack->undo();
    QCOMPARE(f.mainText()->toPlainText(), QString());
    // Undo brings back the exact HTML, not only the plain text.
    QCOMPARE(f.mainText()->toHtml(), before);
    f.stack->redo();
    QCOMPARE(f.mainText()->toPlainText(), QStringLiteral("abc"));
}

void TstTextFormat::readTextEditedAndUndone_data()
{
    QTest::addColumn<bool>("otherFont");
    QTest::newRow("own font") << false;
    QTest::newRow("another machine's font") << true;
}

// A text read from a document is kept without a document of its own; the
// first edit makes one holding the same text, and undoing the edit, formats
// and all, brings the text back as it was read.
void TstTextFormat::readTextEditedAndUndone()
{
    // The second row passes the HTML through withOtherFont before it is read, and the round trip
    // must hold either way.
    QFETCH(bool, otherFont);
    IconFixture f;
    QString html;
    {
        // A throwaway text with a margin of 6 produces the HTML to read; the scope ends it once
        // the HTML is taken.
        Z_GText written;
        written.document()->setDocumentMargin(6);
        written.setPlainText(QStringLiteral("read & kept"));
        html = written.document()->toHtml(QByteArray());
    }
    if (otherFont)
        html = withOtherFont(html);
    Z_GText* text = f.mainText();
    text->setSavedHtml(html);
    // After the refresh the read text still has no document, so the HTML and bounds taken here are
    // those of the read form.
    f.chart->doRefresh(true);
    QVERIFY(!text->hasDocument());
    const QString read = text->toHtml();
    const QRectF readBounds = text->boundingRect();

    f.openMainText();
    QVERIFY(text->hasDocument());
    QCOMPARE(text->toHtml(), read);
    // Opening makes a document without changing the HTML or the bounds.
    QCOMPARE(text->boundingRect(), readBounds);
    f.type(QStringLiteral("new "));
    f.selectAll(text);
    f.window->findChild<QAction*>(QStringLiteral("actText_Bold"))->trigger();
    f.action->endEditTexts();
    QCOMPARE(f.undoTexts(), QStringList({"Text change"}));
    QCOMPARE(text->toPlainText(), QStringLiteral("new read & kept"));
    // 75 is QFont::Bold in Qt 5, read here on the first character, "n".
    QCOMPARE(formatAt(text, 1).fontWeight(), 75);

    f.stack->undo();
    QCOMPARE(text->toHtml(), read);
    // Undo restores the read HTML and bounds exactly, leaving no trace of the document the edit
    // made.
    QCOMPARE(text->boundingRect(), readBounds);
    f.stack->redo();
    QCOMPARE(text->toPlainText(), QStringLiteral("new read & kept"));
    QCOMPARE(formatAt(text, 1).fontWeight(), 75);
}

// A text opened and closed unchanged pushes nothing.
void TstTextFormat::openAndCloseRecordsNothing()
{
    IconFixture f;
    f.mainText()->setPlainText(QStringLiteral("keep"));
    f.openMainText();
    f.action->endEditTexts();
    QCOMPARE(f.stack->count(), 0);

    // An upper text opened and left blank goes away again, unrecorded.
    f.action->startEditText(QStringLiteral("text_icon_up"));
    Z_GText* up = f.action->text_icon()->upText();
    QVERIFY(up->isVisible());
    QVERIFY(up->isEditing());
    // Only spaces are typed, which leaves the upper text blank.
    f.type(QStringLiteral("  "));
    f.action->endEditTexts();
    QVERIFY(!up->isVisible());
    QCOMPARE(f.stack->count(), 0);
}

// Each row names a formatting action by object name and a check for after it: charAt tests the
// first character's format, alignment tests that the first block's alignment has every bit of the
// expected one.
void TstTextFormat::formattingJoinsTheEdit_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<TextCheck>("changed");
    auto charAt = [](std::function<bool(const QTextCharFormat&)> test) {
        return std::function<bool(Z_GText*)>([test](Z_GText* t) { return test(formatAt(t, 1)); });
    };
    auto alignment = [](Qt::Alignment a) {
        return std::function<bool(Z_GText*)>(
            [a](Z_GText* t) { return (t->document()->firstBlock().blockFormat().alignment() & a) == a; });
    };
    QTest::newRow("bold") << "actText_Bold"
                          << charAt([](const QTextCharFormat& c) { return c.fontWeight() == 75; });
    QTest::newRow("italic") << "actText_Italic"
                            << charAt([](const QTextCharFormat& c) { return c.fontItalic(); });
    QTest::newRow("underline") << "actText_Underline"
                               << charAt([](const QTextCharFormat& c) { return c.fontUnderline(); });
    QTest::newRow("centre") << "actText_Center" << alignment(Qt::AlignHCenter);
    QTest::newRow("right") << "actText_Right" << alignment(Qt::AlignRight);
    QTest::newRow("justify") << "actText_Just" << alignment(Qt::AlignJustify);
}

// A format applied during an edit joins the typing in one Text change: undo removes both, leaving
// empty text, and redo puts the format back.
void TstTextFormat::formattingJoinsTheEdit()
{
    QFETCH(QString, action);
    QFETCH(TextCheck, changed);
    IconFixture f;
    f.openMainText();
    f.type(QStringLiteral("abc"));
    f.selectAll(f.mainText());
    auto* trigger = f.window->findChild<QAction*>(action);
    QVERIFY(trigger);
    trigger->trigger();
    QVERIFY(changed(f.mainText()));
    QCOMPARE(f.mainText()->toPlainText(), QStringLiteral("abc"));
    QVERIFY(trigger->isChecked());

    f.action->endEditTexts();
    QCOMPARE(f.undoTexts(), QStringList({"Text change"}));
    f.stack->undo();
    QCOMPARE(f.mainText()->toPlainText(), QString());
    f.stack->redo();
    QVERIFY(changed(f.mainText()));
}

// Rows pick the background or foreground command, the dialog's answer and the colour it must be
// offered, white for background and black for foreground; an invalid answer is a cancel.
void TstTextFormat::textColours_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QColor>("offered");
    QTest::newRow("background") << true << QColor(Qt::red) << QColor(Qt::white);
    QTest::newRow("foreground") << false << QColor(Qt::blue) << QColor(Qt::black);
    QTest::newRow("background cancelled") << true << QColor() << QColor(Qt::white);
    QTest::newRow("foreground cancelled") << false << QColor() << QColor(Qt::black);
}

void TstTextFormat::textColours()
{
    QFETCH(bool, background);
    QFETCH(QColor, answer);
    QFETCH(QColor, offered);
    IconFixture f;
    f.openMainText();
    f.type(QStringLiteral("abc"));
    f.selectAll(f.mainText());
    // Answers dialogs only until the end of this test.
    ColourAnswer dialog(answer);
    if (background)
        f.window->reactOnTextBackground();
    else
        f.window->reactOnTextForeground();
    QCOMPARE(dialog.asked.size(), 1);
    QCOMPARE(dialog.asked.first().rgb(), offered.rgb());

    const QTextCharFormat format = formatAt(f.mainText(), 2);
    const QBrush brush = background ? format.background() : format.foreground();
    // A cancel leaves no brush at all on the selection rather than an invalid colour.
    if (answer.isValid())
        QCOMPARE(brush.color(), answer);
    else
        QCOMPARE(brush.style(), Qt::NoBrush);
    // After the dialog the text is open again, its selection gone.
    QVERIFY(f.mainText()->isEditing());
    QVERIFY(!f.mainText()->textCursor().hasSelection());

    // The colour belongs to the edit the dialog interrupted.
    f.action->endEditTexts();
    QCOMPARE(f.undoTexts(), QStringList({"Text change"}));
    f.stack->undo();
    QCOMPARE(f.mainText()->toPlainText(), QString());
}

// Sizes above 0 up to 1638 are taken, fractions included; 0, negatives, 1639 and non-numbers leave
// the size alone, marked by points -1. The family row gives no size.
void TstTextFormat::familyAndSize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("points");
    QTest::newRow("family") << "Serif" << QString() << -1.0;
    QTest::newRow("size") << QString() << "20" << 20.0;
    QTest::newRow("fractional size") << QString() << "10.5" << 10.5;
    QTest::newRow("largest size") << QString() << "1638" << 1638.0;
    QTest::newRow("zero ignored") << QString() << "0" << -1.0;
    QTest::newRow("negative ignored") << QString() << "-4" << -1.0;
    QTest::newRow("too large ignored") << QString() << "1639" << -1.0;
    QTest::newRow("not a number ignored") << QString() << "big" << -1.0;
}

void TstTextFormat::familyAndSize()
{
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(double, points);
    IconFixture f;
    f.openMainText();
    f.type(QStringLiteral("abcd"));
    QTextCursor cursor = f.mainText()->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    f.mainText()->setTextCursor(cursor);
    const QTextCharFormat before = formatAt(f.mainText(), 1);
    // Pressing the box takes the focus: the text records itself with its
    // selection, and its edit ends.
    f.action->endEditTexts();
    QCOMPARE(f.stack->count(), 1);

    // Either command reopens the text and acts on the selection recorded when the edit ended,
    // characters 1 to 3, "bc": position 3 reads "c" inside it, 4 reads "d" outside.
    if (!family.isEmpty())
        f.window->reactOnTextFamily(family);
    else
        f.window->reactOnTextSize(size);
    QVERIFY(f.mainText()->isEditing());
    QVERIFY(!f.mainText()->textCursor().hasSelection());
    const QTextCharFormat inside = formatAt(f.mainText(), 3);
    const QTextCharFormat outside = formatAt(f.mainText(), 4);
    if (!family.isEmpty()) {
        QCOMPARE(inside.fontFamily(), family);
        QCOMPARE(outside.fontFamily(), before.fontFamily());
    } else if (points > 0) {
        QCOMPARE(inside.fontPointSize(), points);
        QCOMPARE(outside.fontPointSize(), before.fontPointSize());
    } else {
        QCOMPARE(inside.fontPointSize(), before.fontPointSize());
    }
}

// Once its icon is unlinked and deleted, the family and size commands must record nothing and
// leave the grabber on the Begin.
void TstTextFormat::familyOfAGoneIconDoesNothing()
{
    IconFixture f;
    f.openMainText();
    f.type(QStringLiteral("ab"));
    f.action->endEditTexts();
    // The icon goes while its text is the last one that lost the focus.
    Z_ObjectVertical* begin = f.action->aboveObjV();
    begin->setBelowObjV(f.action->belowObjV());
    f.action->belowObjV()->setAboveObjV(begin);
    // Clearing first lets the final count of 0 show that the two commands pushed nothing.
    f.stack->clear();
    delete f.action;
    f.action = nullptr;
    f.chart->doRefresh(true);
    f.grabber()->attachZObject(begin, true);
    f.window->reactOnTextFamily(QStringLiteral("Serif"));
    f.window->reactOnTextSize(QStringLiteral("12"));
    QCOMPARE(f.grabber()->zObject(), begin);
    QCOMPARE(f.stack->count(), 0);
}

// updateTextControls reads the format at the cursor back into the controls, so a Bold action
// unchecked by hand turns checked again over bold text.
void TstTextFormat::controlsFollowTheCursor()
{
    IconFixture f;
    f.openMainText();
    f.type(QStringLiteral("ab"));
    auto* bold = f.window->findChild<QAction*>(QStringLiteral("actText_Bold"));
    auto* left = f.window->findChild<QAction*>(QStringLiteral("actText_Left"));
    auto* fonts = f.window->findChild<QToolBar*>(QStringLiteral("toolControlsFonts"));
    QVERIFY(fonts->isVisibleTo(f.window.get()));
    f.selectAll(f.mainText());
    bold->trigger();
    bold->setChecked(false);
    f.window->updateTextControls(f.mainText());
    QVERIFY(bold->isChecked());
    QVERIFY(left->isVisible());
    QVERIFY(left->isChecked());

    // The outer texts show no alignment.
    f.action->endEditTexts();
    f.grabber()->attachZObject(f.action, true);
    // text_bl is an outer text, and its base text is opened for editing.
    f.action->startEditText(QStringLiteral("text_bl"));
    Z_GText* outer = f.action->text_bl()->baseText();
    QVERIFY(outer->isEditing());
    f.window->updateTextControls(outer);
    QVERIFY(!left->isVisible());
    f.action->endEditTexts();
    // Ending the last edit hides the font tool bar again.
    QVERIFY(!fonts->isVisibleTo(f.window.get()));
}

// A cancelled dialog, offered white, records nothing; a chosen colour pushes one Change color that
// undo and redo swap, and the grabber stays on the icon throughout.
void TstTextFormat::fillColour()
{
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    {
        ColourAnswer cancel{QColor()};
        f.window->reactOnChangeColorItem();
        QCOMPARE(cancel.asked, QList<QColor>({QColor(255, 255, 255, 255)}));
    }
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.grabber()->zObject(), f.action);

    ColourAnswer pick{QColor(10, 20, 30)};
    f.window->reactOnChangeColorItem();
    QCOMPARE(f.undoTexts(), QStringList({"Change color"}));
    // The fill is held as red, green, blue and alpha in decimal, separated by spaces.
    QCOMPARE(f.action->brushColorText, QStringLiteral("10 20 30 255"));
    QCOMPARE(f.grabber()->zObject(), f.action);
    f.stack->undo();
    QCOMPARE(f.action->brushColorText, QStringLiteral("255 255 255 255"));
    f.stack->redo();
    QCOMPARE(f.action->getBrushColor(), QColor(10, 20, 30));
}

// Once the fixture is built, QColorDialog's 48 standard colours equal ZColorDialog's table, and
// four of them are also checked by value.
void TstTextFormat::standardColours()
{
    IconFixture f;
    QCOMPARE(QColorDialog::standardColor(0), QColor(255, 255, 255, 255));
    QCOMPARE(QColorDialog::standardColor(4), QColor(0, 0, 0, 255));
    QCOMPARE(QColorDialog::standardColor(23), QColor(146, 208, 80, 255));
    QCOMPARE(QColorDialog::standardColor(47), QColor(112, 48, 160, 255));
    for (int i = 0; i < 48; ++i)
        QCOMPARE(QColorDialog::standardColor(i), ZColorDialog::standardColorAt(i));
}

// Each font box sits on the font tool bar, and a press on a box whose bar is hidden shows the bar
// again.
void TstTextFormat::fontBoxesShowTheirToolBar()
{
    IconFixture f;
    auto* fonts = f.window->findChild<QToolBar*>(QStringLiteral("toolControlsFonts"));
    for (QComboBox* box : {static_cast<QComboBox*>(f.window->comboFont),
                           static_cast<QComboBox*>(f.window->comboSize)}) {
        QCOMPARE(box->parentWidget(), fonts);
        fonts->hide();
        // The right button opens no list, whose popup would outlive the test.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        // The press the box ignores starts a drag of its tool bar, which only
        // a release ends and frees.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
        QVERIFY(fonts->isVisibleTo(f.window.get()));
    }
    QCOMPARE(f.window->comboFont->width(), 160);
    QVERIFY(f.window->comboSize->isEditable());
}

TARVIX_TEST(TstTextFormat)
#include "tst_textformat.moc"
