// Editing and formatting of icon texts, and the fill colour of an icon.
#include "app/mainwindow.h"

#include "app/zcolordialog.h"
#include "app/zcombosize.h"
#include "app/zfontcombobox.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QFontInfo>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>

namespace {

// Sizes outside this range make the text layout unusable.
constexpr double minFontSize = 1.0;
constexpr double maxFontSize = 1638.0;

// The cursor put back on the text, first with and then without its selection.
void settleCursor(Z_GText* text, QTextCursor cursor)
{
    // Setting the cursor with its selection and then without it leaves the text with a plain caret
    // at the cursor's position. The cursor is a copy, so clearing its selection here leaves the
    // caller's cursor, such as lastTextCursor, still selecting the same range.
    text->setTextCursor(cursor);
    cursor.clearSelection();
    text->setTextCursor(cursor);
}

} // namespace

// The dialog is parented to the window, so it is deleted with the window even if
// releaseColorDialog never runs.
void MainWindow::makeColorDialog()
{
    colorDialog = new ZColorDialog(this);
}

void MainWindow::releaseColorDialog()
{
    // Nulling after the delete lets a second release delete a null pointer, which does nothing.
    delete colorDialog;
    colorDialog = nullptr;
}

void MainWindow::setEditedText(Z_GText* text)
{
    editedText = text;
}

Z_GText* MainWindow::editedTextItem() const
{
    return editedText.data();
}

// Does nothing when no text is recorded or the recorded text has already left edit mode.
void MainWindow::endTextEdit()
{
    Z_GText* text = editedText.data();
    if (text && text->isEditing())
        text->setEditing(false);
}

// The font family and size handlers start from what is remembered here: lastTextToFormat puts this
// cursor back on this text, and the change is merged into it. The format therefore lands on the
// selection held when the text last had focus.
void MainWindow::setLastFocusedText(Z_GText* text, const QTextCursor& cursor)
{
    lastTextItem = text;
    lastTextCursor = cursor;
}

// Hides the chart's undo and redo actions and shows the text document's own, shows the font
// toolbar and fills its controls from the cursor. endTextEditing reverses each of these steps.
void MainWindow::beginTextEditing(Z_GText* text)
{
    if (!text)
        return;
    setEditedText(text);
    setRepMode(Defs::rmText);
    m_undoAction->setVisible(false);
    m_redoAction->setVisible(false);
    m_undoTextAction->setVisible(true);
    m_redoTextAction->setVisible(true);
    // These states are taken from the document here and kept current by textEditChanged while the
    // edit lasts.
    m_undoTextAction->setEnabled(text->doc()->isUndoAvailable());
    m_redoTextAction->setEnabled(text->doc()->isRedoAvailable());
    // Restarting an edit of the same text must not connect twice.
    connect(m_undoTextAction, SIGNAL(triggered()), text, SLOT(reactOnActionUndo()),
            Qt::UniqueConnection);
    connect(m_redoTextAction, SIGNAL(triggered()), text, SLOT(reactOnActionRedo()),
            Qt::UniqueConnection);
    toolStates.setShown(ui->toolControlsFonts, true);
    updateTextControls(text);
    checkButtons();
}

void MainWindow::textEditChanged(Z_GText* text)
{
    if (!text)
        return;
    // The text undo and redo actions follow the document's own history after each change.
    m_undoTextAction->setEnabled(text->doc()->isUndoAvailable());
    m_redoTextAction->setEnabled(text->doc()->isRedoAvailable());
}

void MainWindow::endTextEditing(Z_GText* text)
{
    toolStates.setShown(ui->toolControlsFonts, false);
    setEditedText(nullptr);
    // A chart-level command is pushed only when the html differs from oldHtml. Entering and
    // leaving a text without changing it therefore leaves the undo stack alone.
    if (text && text->toHtml() != text->oldHtml())
        cmd_setCmdZ_GText(text);
    setRepMode(Defs::rmActual);
    m_undoAction->setVisible(true);
    m_redoAction->setVisible(true);
    m_undoTextAction->setVisible(false);
    m_redoTextAction->setVisible(false);
    if (text) {
        // The text actions are shared by every text. A connection left in place would also send
        // the next edited text's undo to this one.
        disconnect(m_undoTextAction, SIGNAL(triggered()), text, SLOT(reactOnActionUndo()));
        disconnect(m_redoTextAction, SIGNAL(triggered()), text, SLOT(reactOnActionRedo()));
    }
    checkButtons();
}

void MainWindow::updateTextControls(Z_GText* text)
{
    if (!text) {
        toolStates.setShown(ui->toolControlsFonts, false);
        return;
    }
    toolStates.settle();
    // When the font toolbar is not shown, its controls are left as they are.
    if (!ui->toolControlsFonts->isVisibleTo(this))
        return;
    const QTextCursor cursor = text->textCursor();
    const QTextBlockFormat block = cursor.blockFormat();
    const QTextCharFormat format = cursor.charFormat();
    const QList<QAction*> alignments = {ui->actText_Left, ui->actText_Center, ui->actText_Right,
                                        ui->actText_Just};
    if (text->isMainText()) {
        // An alignment of 0 carries no horizontal flag and counts as left. For example,
        // AlignRight|AlignVCenter checks only Right.
        const int a = int(block.alignment());
        for (QAction* action : alignments)
            action->setVisible(true);
        ui->actText_Left->setChecked(a == 0 || (a & Qt::AlignLeft));
        ui->actText_Right->setChecked(a != 0 && (a & Qt::AlignRight));
        ui->actText_Center->setChecked(a != 0 && (a & Qt::AlignHCenter));
        ui->actText_Just->setChecked(a != 0 && (a & Qt::AlignJustify));
    } else {
        for (QAction* action : alignments)
            action->setVisible(false);
    }
    // On the weight scale used here, normal is 50 and bold is 75, so any weight heavier than
    // normal checks Bold.
    ui->actText_Bold->setChecked(format.fontWeight() > 51);
    ui->actText_Italic->setChecked(format.fontItalic());
    ui->actText_Underline->setChecked(format.fontUnderline());
    const QFontInfo info(format.font());
    // findText gives -1 for a family or size that is not listed, and index -1 leaves the combo
    // with no current item.
    comboFont->setCurrentIndex(
        comboFont->findText(info.family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(info.pointSize()),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Works only in text mode. With attachedFirst the grabber's attached icon is tried before
// prevZObject; without it, only prevZObject is used. The result is that icon's focused text, or
// null.
Z_GText* MainWindow::textToFormat(bool attachedFirst) const
{
    GXRep* rep = curRep();
    if (!rep || rep->mode() != Defs::rmText || !rep->grabber())
        return nullptr;
    Z_Object* icon = attachedFirst ? rep->grabber()->zObject() : nullptr;
    if (!icon)
        icon = rep->grabber()->prevZObject();
    return icon ? icon->focusedText() : nullptr;
}

void MainWindow::applyCharFormat(const QTextCharFormat& change)
{
    Z_GText* text = textToFormat(false);
    if (!text)
        return;
    // The change is merged into the cursor's own format, then into its selection. setTextCursor
    // writes the cursor back so the text shows the result.
    QTextCursor cursor = text->textCursor();
    QTextCharFormat format = cursor.charFormat();
    format.merge(change);
    cursor.mergeCharFormat(format);
    text->setTextCursor(cursor);
}

void MainWindow::reactOnTextBold()
{
    QTextCharFormat change;
    change.setFontWeight(ui->actText_Bold->isChecked() ? 75 : 50);
    applyCharFormat(change);
}

void MainWindow::reactOnTextItalic()
{
    QTextCharFormat change;
    change.setFontItalic(ui->actText_Italic->isChecked());
    applyCharFormat(change);
}

void MainWindow::reactOnTextUnderline()
{
    QTextCharFormat change;
    change.setUnderlineStyle(ui->actText_Underline->isChecked() ? QTextCharFormat::SingleUnderline
                                                                : QTextCharFormat::NoUnderline);
    applyCharFormat(change);
}

void MainWindow::applyAlignment(Qt::Alignment alignment, QAction* own)
{
    Z_GText* text = textToFormat(true);
    if (!text)
        return;
    QTextCursor cursor = text->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    // Merging a block format changes only the alignment and keeps the block's other properties.
    format.setAlignment(alignment);
    cursor.mergeBlockFormat(format);
    text->setTextCursor(cursor);
    // Exactly one of the four actions ends up checked, so they behave like a radio group.
    for (QAction* action : {ui->actText_Left, ui->actText_Center, ui->actText_Right, ui->actText_Just})
        action->setChecked(action == own);
}

void MainWindow::reactOnTextLeft()
{
    applyAlignment(Qt::AlignLeft, ui->actText_Left);
}

void MainWindow::reactOnTextCenter()
{
    applyAlignment(Qt::AlignHCenter, ui->actText_Center);
}

void MainWindow::reactOnTextRight()
{
    applyAlignment(Qt::AlignRight, ui->actText_Right);
}

void MainWindow::reactOnTextJust()
{
    applyAlignment(Qt::AlignJustify, ui->actText_Just);
}

void MainWindow::applyTextColour(bool background)
{
    QPointer<Z_GText> text = textToFormat(true);
    if (!text)
        return;
    // oldHtml is saved before the dialog because ending the edit may replace it.
    const QString oldHtml = text->oldHtml();
    QTextCursor cursor = text->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    QColor initial = background ? format.background().color() : format.foreground().color();
    // A format without a background brush reads as black. In that case white is offered instead.
    if (background && initial.red() == 0 && initial.green() == 0 && initial.blue() == 0)
        initial = QColor(255, 255, 255, 255);
    // The dialog takes the focus, which ends the text's edit.
    const QColor colour = ZColorDialog::getColor(initial, this, QString());
    // The text may be destroyed while the modal dialog runs. The QPointer is then null and the
    // colour is dropped.
    if (!text)
        return;
    if (colour.isValid()) {
        QTextCharFormat change;
        if (background)
            change.setBackground(QBrush(colour, Qt::SolidPattern));
        else
            change.setForeground(QBrush(colour, Qt::SolidPattern));
        // The colour is merged through the cursor taken before the dialog, so it lands on the
        // selection made before the picker opened.
        cursor.mergeCharFormat(change);
    }
    // The restarted edit starts from the html before the colour, so that its
    // end records the colour with the typing.
    text->setEditing(true);
    text->setOldHtml(oldHtml);
    settleCursor(text, cursor);
}

void MainWindow::reactOnTextBackground()
{
    applyTextColour(true);
}

void MainWindow::reactOnTextForeground()
{
    applyTextColour(false);
}

Z_GText* MainWindow::lastTextToFormat()
{
    GXRep* rep = curRep();
    Grabber* grabber = rep ? rep->grabber() : nullptr;
    // At least one of the grabber's current or previous icons must exist before the remembered
    // text is touched.
    if (!grabber || (!grabber->zObject() && !grabber->prevZObject()))
        return nullptr;
    // A text whose icon is gone is not formatted.
    Z_GText* text = lastTextItem.data();
    if (!text || !text->owner())
        return nullptr;
    // For a main text, the grabber lets go of its icon before the edit restarts.
    if (text->isMainText())
        grabber->detachZObject(true);
    text->setEditing(true);
    text->setTextCursor(lastTextCursor);
    return text;
}

void MainWindow::reactOnTextFamily(const QString& family)
{
    Z_GText* text = lastTextToFormat();
    if (!text)
        return;
    QTextCharFormat change;
    change.setFontFamily(family);
    // The change goes into lastTextCursor itself, so repeated picks in the combos keep formatting
    // the same selection.
    lastTextCursor.mergeCharFormat(change);
    settleCursor(text, lastTextCursor);
}

void MainWindow::reactOnTextSize(const QString& size)
{
    Z_GText* text = lastTextToFormat();
    if (!text)
        return;
    bool ok = false;
    const double points = size.toDouble(&ok);
    // Both bounds are inclusive. For example, "12" or "10.5" pass, while "0", "2000" or "abc"
    // leave the format unchanged; the cursor is still put back.
    if (ok && points >= minFontSize && points <= maxFontSize) {
        QTextCharFormat change;
        change.setFontPointSize(points);
        lastTextCursor.mergeCharFormat(change);
    }
    settleCursor(text, lastTextCursor);
}

void MainWindow::reactOnChangeColorItem()
{
    GXRep* rep = curRep();
    QPointer<Z_Object> icon = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    if (!icon)
        return;
    const QColor colour = ZColorDialog::getColor(icon->getBrushColor(), this, QString());
    // The icon may be destroyed while the dialog is open; the QPointer then reads null.
    if (!icon)
        return;
    if (colour.isValid())
        cmd_changeBrushColorSelectObject(icon, colour);
    GXChart* chart = icon->masterChart();
    // The icon is attached again to the grabber of its own chart's repository, whether or not a
    // colour was chosen.
    if (chart && chart->rep() && chart->rep()->grabber())
        chart->rep()->grabber()->attachZObject(icon, false);
}
