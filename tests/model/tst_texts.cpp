/*
 * Tests the two text items that charts are built from. Z_GText is one editable text with rules for
 * its editing state, signals, presses, focus, hover and painting, and a saved-html path. Z_Textbox
 * pairs an up text with a base text, draws a separator line between them, and has a handle that
 * opens a hidden up text. The tests drive the items with synthetic scene events in a scene made
 * active so that focus can be given. They watch signals through QSignalSpy and check painting by
 * rendering into images. Several tests compare the plain saved form against what the html reader
 * makes from the same html, both as text and in pixels.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/otherfont.h"
#include "tests/common/testregistry.h"

#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace {

// The smallest concrete icon: the base paints nothing itself.
class TestIcon : public Z_Object
{
public:
    // An empty paint makes the abstract base usable as an owner in tests.
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// A scene that holds the keyboard focus, as one shown in an active window does.
class ActiveScene : public QGraphicsScene
{
public:
    // A scene hands keyboard focus to items only after it has received WindowActivate; sending the
    // event here gives the scene focus without any window.
    ActiveScene()
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(this, &activate);
    }
};

// Presses at item point (2,2), which lies inside any non-empty item, with the scene position
// mapped to match.
void sendPress(QGraphicsScene& scene, QGraphicsItem* item, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(button);
    event.setButtons(button);
    event.setPos(QPointF(2, 2));
    event.setScenePos(item->mapToScene(QPointF(2, 2)));
    // The event starts out unaccepted, so whether it ends up accepted depends only on the item's
    // handler.
    event.setAccepted(false);
    scene.sendEvent(item, &event);
}

// Hover events here carry no position; the item learns only that the mouse entered or left.
void sendHover(QGraphicsScene& scene, QGraphicsItem* item, QEvent::Type type)
{
    QGraphicsSceneHoverEvent event(type);
    scene.sendEvent(item, &event);
}

// Counts of every signal of one text.
struct TextSpies {
    explicit TextSpies(Z_GText* text)
        : rightButton(text, &Z_GText::onRightButton)
        , editBegin(text, &Z_GText::onEditBegin)
        , editEnd(text, &Z_GText::onEditEnd)
        , changed(text, &Z_GText::onChanged)
        , changedText(text, &Z_GText::onChangedText)
        , changedCursor(text, &Z_GText::onChangedTextCursor)
    {
    }
    QSignalSpy rightButton, editBegin, editEnd, changed, changedText, changedCursor;
};

} // namespace

class TstGText : public QObject
{
    Q_OBJECT
private slots:
    void freshText();
    void editingStateAndSignals();
    void endingAnEditThatNeverBeganIsSilent();
    void contentChangesAndTextUndo();
    void press_data();
    void press();
    void focusOut_data();
    void focusOut();
    void hoverOnlyWhileDisplayed();
    void paintsMarkAndHoverUnderFullText();
    void frameOnlyWhileEditing();
    void savedHtmlReadsAsTheHtmlReader_data();
    void savedHtmlReadsAsTheHtmlReader();
};

void TstGText::freshText()
{
    Z_GText text;
    QVERIFY(!text.owner());
    QVERIFY(!text.block());
    // With no owner set, doc() is the text's own document.
    QCOMPARE(text.doc(), text.document());
    QVERIFY(text.oldHtml().isEmpty());
    QVERIFY(!text.rightPress());
    QVERIFY(!text.isHovered());
    QVERIFY(!text.redMark());
    QVERIFY(!text.isUpText());
    QVERIFY(!text.isMainText());
    QVERIFY(!text.isEditing());
    QCOMPARE(text.textInteractionFlags(), Qt::NoTextInteraction);
    // The text is not focusable until an edit starts, but it is selectable and hover-aware from
    // the start.
    QVERIFY(text.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(text.flags() & QGraphicsItem::ItemIsFocusable));
    QVERIFY(text.acceptHoverEvents());
}

void TstGText::editingStateAndSignals()
{
    ActiveScene scene;
    auto* text = new Z_GText;
    scene.addItem(text);
    text->setPlainText("hello world");
    TextSpies spies(text);

    // Starting an edit emits onEditBegin once with the text itself, switches to editor interaction
    // and takes the focus, which needs the active scene.
    text->setEditing(true);
    QCOMPARE(spies.editBegin.count(), 1);
    QCOMPARE(spies.editBegin.at(0).at(0).value<Z_GText*>(), text);
    QVERIFY(text->isEditing());
    QCOMPARE(text->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(text->hasFocus());

    // Selects "llo w", positions 2 to 7 of "hello world", to see what ending the edit does to a
    // selection.
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);

    text->setEditing(false);
    QCOMPARE(spies.editEnd.count(), 1);
    QCOMPARE(spies.editEnd.at(0).at(0).value<Z_GText*>(), text);
    QVERIFY(!text->isEditing());
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!text->hasFocus());
    // Ending the edit drops the selection but keeps the cursor where the selection ended, at
    // position 7.
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(text->textCursor().position(), 7);
    QCOMPARE(spies.rightButton.count(), 0);
    QCOMPARE(spies.editBegin.count(), 1);
}

void TstGText::endingAnEditThatNeverBeganIsSilent()
{
    ActiveScene scene;
    auto* text = new Z_GText;
    scene.addItem(text);
    TextSpies spies(text);

    // Ending with no edit open emits nothing, and a second end after a single begin emits nothing
    // either, so begins and ends stay paired one to one.
    text->setEditing(false);
    QCOMPARE(spies.editEnd.count(), 0);

    text->setEditing(true);
    text->setEditing(false);
    text->setEditing(false);
    QCOMPARE(spies.editBegin.count(), 1);
    QCOMPARE(spies.editEnd.count(), 1);
}

void TstGText::contentChangesAndTextUndo()
{
    Z_GText text;
    TextSpies spies(&text);

    // The edits go through a cursor on the document, not through editing mode, so only the change
    // signals fire.
    QTextCursor cursor(text.document());
    cursor.insertText("ab");
    QCOMPARE(spies.changed.count(), 1);
    QCOMPARE(spies.changedText.count(), 1);
    QCOMPARE(spies.changedText.at(0).at(0).value<Z_GText*>(), &text);

    cursor.insertText("c");
    QCOMPARE(text.toPlainText(), QStringLiteral("abc"));
    text.reactOnActionUndo();
    QVERIFY(text.toPlainText() != QStringLiteral("abc"));
    text.reactOnActionRedo();
    QCOMPARE(text.toPlainText(), QStringLiteral("abc"));
    QCOMPARE(spies.changed.count(), spies.changedText.count());
    // Four changes in all: "ab", "c", the undo and the redo, each emitting onChanged and
    // onChangedText once.
    QCOMPARE(spies.changedText.count(), 4);
    QCOMPARE(spies.editBegin.count() + spies.editEnd.count(), 0);
}

void TstGText::press_data()
{
    // button is stored as an int and cast back to Qt::MouseButton. editing is the state before the
    // press, mainText marks the icon's main text, ownerEditing is the owning icon's editing state,
    // and the last three columns are the expected results.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("mainText");
    QTest::addColumn<bool>("ownerEditing");
    QTest::addColumn<int>("rightButtonSignals");
    QTest::addColumn<bool>("editingAfter");
    QTest::addColumn<bool>("rightPressAfter");

    // A right press on a displayed text only reports onRightButton; while editing, the press is
    // kept in rightPress with no signal. A left press on the main text opens it only if the owning
    // icon is editing, and on an outer text it always opens. A middle press changes nothing.
    QTest::newRow("right on displayed text reports only")
        << int(Qt::RightButton) << false << true << true << 1 << false << false;
    QTest::newRow("right on displayed outer text reports only")
        << int(Qt::RightButton) << false << false << false << 1 << false << false;
    QTest::newRow("right while editing is remembered")
        << int(Qt::RightButton) << true << false << false << 0 << true << true;
    QTest::newRow("left on main text of an idle icon selects, no edit")
        << int(Qt::LeftButton) << false << true << false << 0 << false << false;
    QTest::newRow("left on main text of an editing icon opens it")
        << int(Qt::LeftButton) << false << true << true << 0 << true << false;
    QTest::newRow("left on outer text opens it")
        << int(Qt::LeftButton) << false << false << false << 0 << true << false;
    QTest::newRow("left while editing stays editing")
        << int(Qt::LeftButton) << true << true << false << 0 << true << false;
    QTest::newRow("middle on displayed text does nothing")
        << int(Qt::MiddleButton) << false << false << true << 0 << false << false;
}

void TstGText::press()
{
    QFETCH(int, button);
    QFETCH(bool, editing);
    QFETCH(bool, mainText);
    QFETCH(bool, ownerEditing);
    QFETCH(int, rightButtonSignals);
    QFETCH(bool, editingAfter);
    QFETCH(bool, rightPressAfter);

    ActiveScene scene;
    auto* icon = new TestIcon;
    scene.addItem(icon);
    // The owner's editing state is set before the press reaches the text, because it decides
    // whether a left press on the main text opens it.
    icon->setEditing(ownerEditing);
    auto* block = new Z_Textbox(icon);
    block->setOwner(icon);
    Z_GText* text = block->baseText();
    text->setPlainText("some text");
    text->setMainText(mainText);
    if (editing)
        text->setEditing(true);
    TextSpies spies(text);

    sendPress(scene, text, Qt::MouseButton(button));

    QCOMPARE(spies.rightButton.count(), rightButtonSignals);
    QCOMPARE(text->isEditing(), editingAfter);
    // One begin is expected only when the press itself opened the edit, that is, editing
    // afterwards but not before.
    QCOMPARE(spies.editBegin.count(), (editingAfter && !editing) ? 1 : 0);
    QCOMPARE(text->rightPress(), rightPressAfter);
    // No press ever ends an edit.
    QCOMPARE(spies.editEnd.count(), 0);
}

void TstGText::focusOut_data()
{
    QTest::addColumn<bool>("rightPressFirst");
    QTest::addColumn<bool>("sceneLosesFocus");
    QTest::addColumn<bool>("stillEditing");
    // Only a right press followed by the scene losing focus, as when a context menu opens, keeps
    // the edit. Focus moving to another item ends the edit even after a right press, and
    // rightPress is cleared in every case.
    QTest::newRow("focus taken by a context menu") << true << true << true;
    QTest::newRow("window loses the focus") << false << true << false;
    QTest::newRow("another item takes the focus") << false << false << false;
    QTest::newRow("right press, then another item takes the focus") << true << false << false;
}

void TstGText::focusOut()
{
    QFETCH(bool, rightPressFirst);
    QFETCH(bool, sceneLosesFocus);
    QFETCH(bool, stillEditing);

    // The shell records the texts that lost focus, which the test reads below.
    FakeShell shell;
    ActiveScene scene;
    auto* text = new Z_GText;
    scene.addItem(text);
    text->setPlainText("abc");
    // A second, focusable item lets focus move within the scene while the scene itself keeps
    // focus.
    auto* other = new QGraphicsRectItem(0, 0, 10, 10);
    other->setFlag(QGraphicsItem::ItemIsFocusable);
    scene.addItem(other);

    text->setEditing(true);
    if (rightPressFirst)
        sendPress(scene, text, Qt::RightButton);
    QCOMPARE(text->rightPress(), rightPressFirst);
    TextSpies spies(text);

    if (sceneLosesFocus) {
        // PopupFocusReason is the reason Qt gives when a popup takes the focus.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(&scene, &focusOut);
    } else {
        other->setFocus();
    }

    QVERIFY(!shell.lastFocusedTexts.isEmpty());
    QCOMPARE(shell.lastFocusedTexts.first(), text);
    QCOMPARE(text->isEditing(), stillEditing);
    QCOMPARE(text->hasFocus(), stillEditing);
    QVERIFY(!text->rightPress());
    QCOMPARE(spies.editEnd.count(), stillEditing ? 0 : 1);
}

void TstGText::hoverOnlyWhileDisplayed()
{
    ActiveScene scene;
    auto* text = new Z_GText;
    scene.addItem(text);

    sendHover(scene, text, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(text->isHovered());
    sendHover(scene, text, QEvent::GraphicsSceneHoverLeave);
    QVERIFY(!text->isHovered());

    // Starting an edit clears the hover state, and hover enters are ignored for as long as the
    // text is being edited.
    sendHover(scene, text, QEvent::GraphicsSceneHoverEnter);
    text->setEditing(true);
    QVERIFY(!text->isHovered());
    sendHover(scene, text, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(!text->isHovered());
}

void TstGText::paintsMarkAndHoverUnderFullText()
{
    ActiveScene scene;
    auto* text = new Z_GText;
    scene.addItem(text);
    QFont font = text->font();
    font.setPixelSize(40);
    text->setFont(font);
    // U+2588, a full block, fills its glyph box, and 40 px makes it big enough to contain solid
    // black pixels.
    text->setPlainText(QString(QChar(0x2588)));
    // The red mark and the hover each paint a translucent layer under the text.
    text->setRedMark(true);
    sendHover(scene, text, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(text->isHovered());

    const QRectF bounds = text->boundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.rect = bounds.toRect();
        text->paint(&painter, &option, nullptr);
    }

    // White, then red at 0.3, then green at 0.25 over it.
    const QColor background = image.pixelColor(2, 2);
    // Worked: white (255,255,255) under red at 0.3 becomes (255,178.5,178.5), and green at 0.25
    // over that gives (191.25,197.6,133.9); each channel is checked within 3 to allow for
    // rounding.
    QVERIFY2(qAbs(background.red() - 191) <= 3, qPrintable(background.name()));
    QVERIFY2(qAbs(background.green() - 197) <= 3, qPrintable(background.name()));
    QVERIFY2(qAbs(background.blue() - 134) <= 3, qPrintable(background.name()));

    // The glyph itself is drawn at full opacity.
    bool solidGlyph = false;
    // Any pure black pixel shows that the glyph is not tinted by the layers drawn under it.
    for (int x = 0; x < image.width() && !solidGlyph; ++x)
        for (int y = 0; y < image.height() && !solidGlyph; ++y)
            solidGlyph = image.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY(solidGlyph);
}

// The scene keeps a clicked text selected: a displayed text must not show
// the selection frame, a text being edited shows its focus frame.
void TstGText::frameOnlyWhileEditing()
{
    FakeShell shell;
    ActiveScene scene;
    auto* text = new Z_GText;
    scene.addItem(text);
    text->setPlainText(QStringLiteral("abc"));
    text->setSelected(true);
    QVERIFY(text->isSelected());

    const QRectF bounds = text->boundingRect();
    // Renders with a chosen style state, so the same item can be drawn as selected, focused or
    // neither.
    const auto render = [&](QStyle::State state) {
        QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.rect = bounds.toRect();
        option.exposedRect = bounds;
        option.state = state;
        text->paint(&painter, &option, nullptr);
        return image;
    };
    // The frame runs along the item's edge; the text stays off it.
    const auto edgeDarkened = [](const QImage& image) {
        // Any pixel darker than mid-gray on the top or bottom row counts as a frame.
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, 0)) < 128 || qGray(image.pixel(x, image.height() - 1)) < 128)
                return true;
        }
        return false;
    };
    const QImage plain = render(QStyle::State_None);
    QVERIFY(!edgeDarkened(plain));
    // While not editing, selected and even selected-with-focus draw exactly the same as plain.
    QCOMPARE(render(QStyle::State_Selected), plain);
    QCOMPARE(render(QStyle::State_Selected | QStyle::State_HasFocus), plain);

    text->setEditing(true);
    // Once the text is editing, the focus state draws the frame.
    QVERIFY(edgeDarkened(render(QStyle::State_HasFocus)));
}

void TstGText::savedHtmlReadsAsTheHtmlReader_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("html");
    // Whether the text is kept as plain text, without a document of its own.
    QTest::addColumn<bool>("kept");
    // The html of a plain text, as the program writes it.
    const auto written = [](const QString& plain) {
        Z_GText text;
        // A margin of 6, the margin a text block gives its texts, makes these rows match the texts
        // that charts hold.
        text.document()->setDocumentMargin(6);
        text.setPlainText(plain);
        // With an empty encoding argument, Qt writes the html without a charset meta tag.
        return text.document()->toHtml(QByteArray());
    };
    // The html the html reader writes back after reading it.
    const auto readBack = [](const QString& html) {
        Z_GText text;
        text.document()->setDocumentMargin(6);
        text.setHtml(html);
        return text.document()->toHtml(QByteArray());
    };
    // kept is true where the plain form survives: single-format paragraphs made by the writer,
    // including escaped characters and doubled spaces. Empty paragraphs, line separators,
    // non-Latin text, tabs and any formatting need a document.
    const QString plain = written(QStringLiteral("Action 1"));
    QTest::newRow("plain") << QString() << plain << true;
    QTest::newRow("escapes and spaces") << QString() << written(QStringLiteral(" a & b <c> \"d\" 'e'  f ")) << true;
    QTest::newRow("paragraphs") << QString() << written(QStringLiteral("one\ntwo\nthree")) << true;
    QTest::newRow("empty paragraph") << QString() << written(QStringLiteral("one\n\nthree")) << false;
    QTest::newRow("line break") << QString() << written(QStringLiteral("one") + QChar(0x2028) + QStringLiteral("two"))
                                << false;
    QTest::newRow("non-Latin") << QString() << written(QStringLiteral("\u0414\u0430 \u2192 \u00e9\u00a0x")) << false;
    QTest::newRow("tab") << QString() << written(QStringLiteral("a\tb")) << false;
    QTest::newRow("bold") << QString() << QStringLiteral("<b>Bold</b> and <i>italic</i>") << false;
    {
        Z_GText text;
        text.document()->setDocumentMargin(6);
        text.setHtml(QStringLiteral("plain <span style=\"color:#ff0000;\">red</span>"));
        QTest::newRow("formatted run") << QString() << text.document()->toHtml(QByteArray()) << false;
    }
    // The plain form with what the writer never makes inside a paragraph.
    QString entity = plain;
    // The entities &nbsp; and &#65; never come from the writer, so they force a document.
    entity.replace(QStringLiteral("Action 1"), QStringLiteral("a&nbsp;b&#65;"));
    QTest::newRow("other entities") << QString() << entity << false;
    QString tag = plain;
    tag.replace(QStringLiteral("Action 1"), QStringLiteral("a<b>b</b>"));
    QTest::newRow("tag inside") << QString() << tag << false;
    QString cut = plain;
    // Drops the last 8 characters so the html ends early; the row is still kept.
    cut.chop(8);
    QTest::newRow("cut short") << QString() << cut << true;
    // Setting the plain html over a text that was bold is not kept.
    QTest::newRow("over a bold text") << QStringLiteral("<b>was bold</b>") << plain << false;
    // Empty html is kept with no document.
    QTest::newRow("empty") << QString() << QString() << true;

    // Written on a machine of another font, and saved again here.
    const QString other = withOtherFont(plain);
    QTest::newRow("other font") << QString() << other << true;
    // The readBack rows pass the html through the reader and the writer once more, as a second
    // save would.
    QTest::newRow("other font, saved again") << QString() << readBack(other) << true;
    const QString otherParagraphs = withOtherFont(written(QStringLiteral(" a & b\n  <c>  \n\u0416")));
    QTest::newRow("other font, paragraphs") << QString() << otherParagraphs << true;
    QTest::newRow("other font, paragraphs saved again") << QString() << readBack(otherParagraphs) << true;
    QTest::newRow("other font, bold and italic")
        << QString()
        << withOtherFont(plain, QStringLiteral("font-family:'DejaVu Serif'; font-size:7.5pt; font-weight:700; font-style:italic;"))
        << true;
    QTest::newRow("other font, empty paragraph")
        << QString() << withOtherFont(written(QStringLiteral("one\n\nthree"))) << false;
    // A bold span inside the run gives two formats, so the text is not kept, even after a second
    // save.
    QString otherBold = other;
    otherBold.replace(QStringLiteral("Action 1"), QStringLiteral("<span style=\" font-weight:600;\">Action</span> 1"));
    QTest::newRow("other font, bold run") << QString() << otherBold << false;
    QTest::newRow("other font, bold run saved again") << QString() << readBack(otherBold) << false;
    // Html not marked as the program's own, without its white space rule:
    // the html reader folds spaces, and a plain text cannot be kept in it.
    QString folding = withOtherFont(written(QStringLiteral("a  b")));
    folding.remove(QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />"));
    folding.remove(QStringLiteral("p, li { white-space: pre-wrap; }"));
    QTest::newRow("other font, spaces folded") << QString() << folding << false;
    QTest::newRow("other font, over a bold text") << QStringLiteral("<b>was bold</b>") << other << false;
}

// A saved text reads back as the html reader takes it in: the same text,
// written back the same, laid out and drawn the same; kept as plain text
// and once it has made its own document for an edit.
void TstGText::savedHtmlReadsAsTheHtmlReader()
{
    QFETCH(QString, before);
    QFETCH(QString, html);
    QFETCH(bool, kept);
    // The reference takes the html through setHtml, while saved takes it through setSavedHtml, the
    // path under test.
    Z_GText reference;
    reference.document()->setDocumentMargin(6);
    if (!before.isEmpty())
        reference.setHtml(before);
    reference.setHtml(html);
    Z_GText saved;
    // The margin is set through the text's own setter, because calling document() would make the
    // document that kept rows expect to be absent.
    saved.setDocumentMargin(6);
    if (!before.isEmpty())
        saved.setHtml(before);
    saved.setSavedHtml(html);
    // kept means that saved holds no document of its own after setSavedHtml.
    QCOMPARE(!saved.hasDocument(), kept);

    const auto render = [](Z_GText& text) {
        const QRectF bounds = text.boundingRect();
        QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.rect = bounds.toRect();
        option.exposedRect = bounds;
        text.paint(&painter, &option, nullptr);
        return image;
    };
    // Compares the text, the html, and the blank and empty states, then the size and the pixels,
    // both unwrapped (-1) and wrapped at 60.
    const auto compare = [&]() {
        QCOMPARE(saved.toPlainText(), reference.toPlainText());
        QCOMPARE(saved.toHtml(), reference.document()->toHtml(QByteArray()));
        QCOMPARE(saved.isBlank(), reference.isBlank());
        QCOMPARE(saved.isEmpty(), reference.document()->isEmpty());
        for (double width : {-1.0, 60.0}) {
            reference.setTextWidth(width);
            saved.setTextWidth(width);
            QCOMPARE(saved.textWidth(), reference.textWidth());
            QCOMPARE(saved.boundingRect(), reference.boundingRect());
            QCOMPARE(render(saved), render(reference));
        }
    };
    compare();
    // A failed QCOMPARE inside the lambda returns only from the lambda, so the test checks for the
    // failure here and stops.
    if (QTest::currentTestFailed())
        return;
    // Running the comparison on its own must not have made the document.
    QCOMPARE(!saved.hasDocument(), kept);

    // Made for an edit, the document is the one the html reader makes.
    saved.document();
    compare();
    // Typed on, the text takes the same format either way.
    for (Z_GText* text : {&reference, &saved}) {
        QTextCursor cursor(text->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" more"));
    }
    QCOMPARE(saved.document()->toHtml(QByteArray()), reference.document()->toHtml(QByteArray()));
}

class TstTextbox : public QObject
{
    Q_OBJECT
private slots:
    void freshBlock();
    void isEmpty_data();
    void isEmpty();
    void setWidth_data();
    void setWidth();
    void fitLayout_data();
    void fitLayout();
    void upperHandleFollowsHover();
    void handleClickOpensUpText_data();
    void handleClickOpensUpText();
    void handlePaintsHalfGreen();
};

void TstTextbox::freshBlock()
{
    Z_Textbox block;
    // Before any layout the block reports a 5 by 5 rectangle.
    QCOMPARE(block.boundingRect(), QRectF(0, 0, 5, 5));
    QVERIFY(!block.owner());
    QVERIFY(!block.isUpperOff());
    QVERIFY(!block.isHovered());
    QVERIFY(block.acceptHoverEvents());

    Z_GText* up = block.upText();
    Z_GText* base = block.baseText();
    QCOMPARE(up->parentItem(), &block);
    QCOMPARE(base->parentItem(), &block);
    QCOMPARE(block.separator()->parentItem(), &block);
    QCOMPARE(up->block(), &block);
    QCOMPARE(base->block(), &block);
    QVERIFY(up->isUpText());
    QVERIFY(!base->isUpText());
    // Both texts get a document margin of 6, which the separator inset in the layout tests
    // matches.
    QCOMPARE(up->document()->documentMargin(), 6.0);
    QCOMPARE(base->document()->documentMargin(), 6.0);
    QVERIFY(up->isVisible());
    QVERIFY(base->isVisible());

    Z_TxtUpper* handle = block.upperHandle();
    QCOMPARE(handle->block(), &block);
    QVERIFY(!handle->isVisible());
    // The handle is 8 high and placed at y -4, so it straddles the block's top edge, half of it
    // above.
    QCOMPARE(handle->pos(), QPointF(0, -4));
    QCOMPARE(handle->boundingRect(), QRectF(0, 0, 12, 8));

    TestIcon icon;
    // Setting the block's owner passes it on to both texts.
    block.setOwner(&icon);
    QCOMPARE(block.owner(), &icon);
    QCOMPARE(up->owner(), &icon);
    QCOMPARE(base->owner(), &icon);
}

void TstTextbox::isEmpty_data()
{
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("empty");
    QTest::newRow("both empty") << QString() << QString() << true;
    // Whitespace and line breaks alone, in both texts, count as empty; any visible character, even
    // a dot, does not.
    QTest::newRow("blanks and line breaks") << " \n  " << "\n\t \n" << true;
    QTest::newRow("visible up") << " x " << QString() << false;
    QTest::newRow("visible base") << QString() << "y" << false;
    QTest::newRow("blank up, dot in base") << "  " << " . " << false;
}

void TstTextbox::isEmpty()
{
    QFETCH(QString, up);
    QFETCH(QString, base);
    QFETCH(bool, empty);
    Z_Textbox block;
    block.upText()->setPlainText(up);
    block.baseText()->setPlainText(base);
    QCOMPARE(block.isEmpty(), empty);
}

void TstTextbox::setWidth_data()
{
    QTest::addColumn<QString>("up");
    QTest::addColumn<bool>("upFocused");
    QTest::addColumn<bool>("baseEnabled");
    QTest::addColumn<bool>("upTakesPart");
    // The up text takes part when it holds non-blank text or is being edited; a disabled base is
    // left where it was and adds no height.
    QTest::newRow("empty up") << QString() << false << true << false;
    QTest::newRow("blank up") << "  \n" << false << true << false;
    QTest::newRow("up with text") << "up text" << false << true << true;
    QTest::newRow("empty up being edited") << QString() << true << true << true;
    QTest::newRow("base disabled, up with text") << "up text" << false << false << true;
    QTest::newRow("base disabled, empty up") << QString() << false << false << false;
}

void TstTextbox::setWidth()
{
    QFETCH(QString, up);
    QFETCH(bool, upFocused);
    QFETCH(bool, baseEnabled);
    QFETCH(bool, upTakesPart);

    ActiveScene scene;
    auto* block = new Z_Textbox;
    scene.addItem(block);
    block->upText()->setPlainText(up);
    block->baseText()->setPlainText("a base text long enough to wrap at a hundred");
    if (upFocused)
        block->upText()->setEditing(true);
    block->baseText()->setEnabled(baseEnabled);
    // This base position must be left alone by setWidth when the base is disabled.
    const QPointF untouchedBase(3, 3);
    block->baseText()->setPos(untouchedBase);

    block->setWidth(100);

    const Z_GText* upText = block->upText();
    const Z_GText* base = block->baseText();
    // h is the up text's height when it takes part, and 0 otherwise.
    const double h = upTakesPart ? upText->boundingRect().height() : 0.0;
    if (upTakesPart) {
        QVERIFY(h > 0);
        QCOMPARE(upText->textWidth(), 100.0);
        QCOMPARE(upText->pos(), QPointF(0, 0));
        QVERIFY(block->separator()->isVisible());
        // The separator runs along the up text's bottom, inset 6 on each side: from 6 to 94 for a
        // width of 100.
        QCOMPARE(block->separator()->line(), QLineF(6, h, 94, h));
    } else {
        QVERIFY(!block->separator()->isVisible());
    }
    if (baseEnabled) {
        QCOMPARE(base->textWidth(), 100.0);
        // The base starts one pixel below the separator, or at the top when the up text takes no
        // part. Example: with no up part h is 0, so the base sits at (0,0) and the block is
        // exactly the base's height.
        QCOMPARE(base->pos(), QPointF(0, upTakesPart ? h + 1 : 0));
        QCOMPARE(block->boundingRect(), QRectF(0, 0, 100, h + base->boundingRect().height()));
    } else {
        QCOMPARE(base->pos(), untouchedBase);
        QCOMPARE(block->boundingRect(), QRectF(0, 0, 100, h));
    }
}

void TstTextbox::fitLayout_data()
{
    // The separator follows upperOff, not the up text's content: an empty up text still
    // contributes its height.
    QTest::addColumn<bool>("upperOff");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("baseVisible");
    QTest::newRow("upper off") << true << "a rather long up text" << "base" << true;
    QTest::newRow("upper on, empty up") << false << QString() << "base" << true;
    QTest::newRow("upper on, wider up") << false << "a rather long up text" << "b" << true;
    QTest::newRow("upper on, wider base") << false << "u" << "a rather long base text" << true;
    QTest::newRow("base hidden") << false << "up" << "base" << false;
    QTest::newRow("upper off, base hidden") << true << "up" << "base" << false;
}

void TstTextbox::fitLayout()
{
    QFETCH(bool, upperOff);
    QFETCH(QString, up);
    QFETCH(QString, base);
    QFETCH(bool, baseVisible);

    Z_Textbox block;
    block.setUpperOff(upperOff);
    block.upText()->setPlainText(up);
    block.baseText()->setPlainText(base);
    block.baseText()->setVisible(baseVisible);
    block.baseText()->setPos(3, 3);
    block.fitLayout();

    const QRectF upRect = block.upText()->boundingRect();
    const QRectF baseRect = block.baseText()->boundingRect();
    // fitLayout removes any wrap width, so both texts take their natural width (-1).
    QCOMPARE(block.upText()->textWidth(), -1.0);
    QCOMPARE(block.baseText()->textWidth(), -1.0);
    const double h = upperOff ? 0.0 : upRect.height();
    // The width is the wider of the two texts, or the base alone when the upper part is off; a
    // hidden base adds no height and keeps its position at (3,3).
    const double W = upperOff ? baseRect.width() : qMax(upRect.width(), baseRect.width());
    const double H = baseVisible ? h + baseRect.height() : h;
    QCOMPARE(block.boundingRect(), QRectF(0, 0, W, H));
    QCOMPARE(block.separator()->isVisible(), !upperOff);
    if (!upperOff) {
        QVERIFY(h > 0);
        // The separator is inset by 6 from both ends, as in setWidth.
        QCOMPARE(block.separator()->line(), QLineF(6, h, W - 6, h));
    }
    QCOMPARE(block.baseText()->pos(),
             baseVisible ? QPointF(0, upperOff ? 0 : h + 1) : QPointF(3, 3));
}

void TstTextbox::upperHandleFollowsHover()
{
    ActiveScene scene;
    auto* block = new Z_Textbox;
    scene.addItem(block);
    Z_TxtUpper* handle = block->upperHandle();

    // The UP text is visible: nothing to open.
    sendHover(scene, block, QEvent::GraphicsSceneHoverEnter);
    // The block tracks hover even when the handle has no reason to show.
    QVERIFY(block->isHovered());
    QVERIFY(!handle->isVisible());
    sendHover(scene, block, QEvent::GraphicsSceneHoverLeave);

    // Switching the UP part on shows the handle until the mouse has been in
    // and out of the block.
    block->setUpperOff(true);
    block->setUpperOff(false);
    QVERIFY(handle->isVisible());
    sendHover(scene, block, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(handle->isVisible());
    sendHover(scene, block, QEvent::GraphicsSceneHoverLeave);
    QVERIFY(!handle->isVisible());

    // A hidden UP text: the handle shows while the mouse is on the block or
    // on the handle.
    block->upText()->hide();
    sendHover(scene, block, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(handle->isVisible());
    sendHover(scene, handle, QEvent::GraphicsSceneHoverEnter);
    sendHover(scene, block, QEvent::GraphicsSceneHoverLeave);
    QVERIFY(handle->isVisible());
    sendHover(scene, handle, QEvent::GraphicsSceneHoverLeave);
    QVERIFY(!handle->isVisible());

    // Switched off: never shown.
    block->setUpperOff(true);
    // Switching the upper part off also hides the up text.
    QVERIFY(!block->upText()->isVisible());
    sendHover(scene, block, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(!handle->isVisible());
}

void TstTextbox::handleClickOpensUpText_data()
{
    QTest::addColumn<QString>("hiddenUp");
    QTest::addColumn<QString>("upAfter");
    // Opening the up text from the handle clears blank content to empty and keeps real text.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << "  " << QString();
    QTest::newRow("holding text") << "kept" << "kept";
}

void TstTextbox::handleClickOpensUpText()
{
    QFETCH(QString, hiddenUp);
    QFETCH(QString, upAfter);

    ActiveScene scene;
    auto* icon = new TestIcon;
    scene.addItem(icon);
    auto* block = new Z_Textbox(icon);
    block->setOwner(icon);
    Z_GText* up = block->upText();
    up->setPlainText(hiddenUp);
    up->hide();
    // Hovering over the block shows the handle because the up text is hidden.
    sendHover(scene, block, QEvent::GraphicsSceneHoverEnter);
    Z_TxtUpper* handle = block->upperHandle();
    QVERIFY(handle->isVisible());
    QSignalSpy begin(up, &Z_GText::onEditBegin);

    // A left press on the handle hides it, clears its hover, shows the up text and starts its edit
    // with the focus.
    sendPress(scene, handle, Qt::LeftButton);

    QVERIFY(!handle->isVisible());
    QVERIFY(!handle->isHovered());
    QVERIFY(up->isVisible());
    QCOMPARE(up->toPlainText(), upAfter);
    QVERIFY(up->isEditing());
    QVERIFY(up->hasFocus());
    QCOMPARE(begin.count(), 1);
}

void TstTextbox::handlePaintsHalfGreen()
{
    Z_TxtUpper handle;
    // The image matches the handle's 12 by 8 rectangle, so the centre pixel is (6,4).
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        handle.paint(&painter, &option, nullptr);
    }
    const QColor centre = image.pixelColor(6, 4);
    // Green at 0.5 over white gives red and blue of 255×0.5 = 127.5 and green of 255, checked
    // within 2.
    QVERIFY2(qAbs(centre.red() - 127) <= 2 && centre.green() == 255 && qAbs(centre.blue() - 127) <= 2,
             qPrintable(centre.name()));
}

TARVIX_TEST(TstGText)
TARVIX_TEST(TstTextbox)
#include "tst_texts.moc"
