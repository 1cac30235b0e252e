// The chart view's keyboard: the shortcuts, the navigation and selection
// keys, the palette and text keys and the view keys.
#include "view/viewer.h"

#include "elements/z_deadlines.h"
#include "elements/z_silhouette.h"
#include "elements/z_switch.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"
#include "view/dotinsertion.h"
#include "view/viewshell.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace {

// One row of the shortcut table. createShortcuts turns each row into a QShortcut and calls the
// named slot when it fires.
struct ShortcutEntry {
    // A Qt::Key value. It is ORed with the modifier mask to form the key sequence.
    int key;
    // An OR of the shift, ctrl and alt masks below, or 0 for a bare key. Only rows with 0 here can
    // count as typed keys.
    int modifiers;
    // A SLOT() string. createShortcuts drops its one-character prefix and its trailing "()" to get
    // the method name, so SLOT(doKey_Escape()) is invoked as doKey_Escape.
    const char* slot;
};

// Plain ints, so a table row can OR them together and with the key code, as in shift | ctrl | alt.
const int shift = Qt::ShiftModifier;
const int ctrl = Qt::ControlModifier;
const int alt = Qt::AltModifier;

// In the order the view makes them.
const ShortcutEntry shortcutTable[] = {
    {Qt::Key_Escape, 0, SLOT(doKey_Escape())},
    {Qt::Key_Left, ctrl, SLOT(doKey_Ctrl_LeftArrow())},
    {Qt::Key_Right, ctrl, SLOT(doKey_Ctrl_RightArrow())},
    {Qt::Key_Up, ctrl, SLOT(doKey_Ctrl_UpArrow())},
    {Qt::Key_Down, ctrl, SLOT(doKey_Ctrl_DownArrow())},
    {Qt::Key_Left, 0, SLOT(doKey_LeftArrow())},
    {Qt::Key_Right, 0, SLOT(doKey_RightArrow())},
    {Qt::Key_Up, 0, SLOT(doKey_UpArrow())},
    {Qt::Key_Down, 0, SLOT(doKey_DownArrow())},
    {Qt::Key_PageUp, 0, SLOT(doKey_PgUp())},
    {Qt::Key_PageDown, 0, SLOT(doKey_PgDn())},
    {Qt::Key_Home, 0, SLOT(doKey_Home())},
    {Qt::Key_End, 0, SLOT(doKey_End())},
    {Qt::Key_G, alt, SLOT(doKey_Alt_G())},
    {Qt::Key_B, alt, SLOT(doKey_Alt_B())},
    {Qt::Key_Space, 0, SLOT(doKey_Space())},
    {Qt::Key_Y, alt, SLOT(doKey_Alt_Y())},
    {Qt::Key_H, alt, SLOT(doKey_Alt_H())},
    {Qt::Key_U, alt, SLOT(doKey_Alt_U())},
    {Qt::Key_J, alt, SLOT(doKey_Alt_J())},
    {Qt::Key_I, alt, SLOT(doKey_Alt_I())},
    {Qt::Key_K, alt, SLOT(doKey_Alt_K())},
    {Qt::Key_Q, alt, SLOT(doKey_Alt_Q())},
    {Qt::Key_W, alt, SLOT(doKey_Alt_W())},
    {Qt::Key_E, alt, SLOT(doKey_Alt_E())},
    {Qt::Key_R, alt, SLOT(doKey_Alt_R())},
    {Qt::Key_T, alt, SLOT(doKey_Alt_T())},
    {Qt::Key_A, alt, SLOT(doKey_Alt_A())},
    {Qt::Key_S, alt, SLOT(doKey_Alt_S())},
    {Qt::Key_D, alt, SLOT(doKey_Alt_D())},
    {Qt::Key_F, alt, SLOT(doKey_Alt_F())},
    {Qt::Key_Z, shift | alt, SLOT(doKey_Alt_Shift_Z())},
    {Qt::Key_Z, alt, SLOT(doKey_Alt_Z())},
    {Qt::Key_X, alt, SLOT(doKey_Alt_X())},
    {Qt::Key_C, alt, SLOT(doKey_Alt_C())},
    {Qt::Key_V, alt, SLOT(doKey_Alt_V())},
    {Qt::Key_X, ctrl | alt, SLOT(doKey_Alt_Ctrl_X())},
    {Qt::Key_C, ctrl | alt, SLOT(doKey_Alt_Ctrl_C())},
    {Qt::Key_V, ctrl | alt, SLOT(doKey_Alt_Ctrl_V())},
    {Qt::Key_Down, shift, SLOT(doKey_Shift_DownArrow())},
    {Qt::Key_Up, shift, SLOT(doKey_Shift_UpArrow())},
    {Qt::Key_Left, shift, SLOT(doKey_Shift_LeftArrow())},
    {Qt::Key_Right, shift, SLOT(doKey_Shift_RightArrow())},
    {Qt::Key_X, ctrl, SLOT(doKey_Ctrl_X())},
    {Qt::Key_C, ctrl, SLOT(doKey_Ctrl_C())},
    {Qt::Key_V, ctrl, SLOT(doKey_Ctrl_V())},
    {Qt::Key_Delete, shift, SLOT(doKey_Shift_Delete())},
    {Qt::Key_Right, shift | alt, SLOT(doKey_Shift_Alt_RightArrow())},
    {Qt::Key_Left, shift | alt, SLOT(doKey_Shift_Alt_LeftArrow())},
    {Qt::Key_Down, shift | alt, SLOT(doKey_Shift_Alt_DownArrow())},
    {Qt::Key_Up, shift | alt, SLOT(doKey_Shift_Alt_UpArrow())},
    {Qt::Key_Right, shift | ctrl, SLOT(doKey_Shift_Ctrl_RightArrow())},
    {Qt::Key_Left, shift | ctrl, SLOT(doKey_Shift_Ctrl_LeftArrow())},
    {Qt::Key_Down, shift | ctrl, SLOT(doKey_Shift_Ctrl_DownArrow())},
    {Qt::Key_Up, shift | ctrl, SLOT(doKey_Shift_Ctrl_UpArrow())},
    {Qt::Key_Right, shift | ctrl | alt, SLOT(doKey_Shift_Ctrl_Alt_RightArrow())},
    {Qt::Key_Left, shift | ctrl | alt, SLOT(doKey_Shift_Ctrl_Alt_LeftArrow())},
    {Qt::Key_Down, shift | ctrl | alt, SLOT(doKey_Shift_Ctrl_Alt_DownArrow())},
    {Qt::Key_Up, shift | ctrl | alt, SLOT(doKey_Shift_Ctrl_Alt_UpArrow())},
    {Qt::Key_1, 0, SLOT(doKey_1())},
    {Qt::Key_2, 0, SLOT(doKey_2())},
    {Qt::Key_3, 0, SLOT(doKey_3())},
    {Qt::Key_4, 0, SLOT(doKey_4())},
    {Qt::Key_5, 0, SLOT(doKey_5())},
    {Qt::Key_6, 0, SLOT(doKey_6())},
    {Qt::Key_Q, 0, SLOT(doKey_Q())},
    {Qt::Key_W, 0, SLOT(doKey_W())},
    {Qt::Key_E, 0, SLOT(doKey_E())},
    {Qt::Key_R, 0, SLOT(doKey_R())},
    {Qt::Key_T, 0, SLOT(doKey_T())},
    {Qt::Key_Y, 0, SLOT(doKey_Y())},
    {Qt::Key_A, 0, SLOT(doKey_A())},
    {Qt::Key_S, 0, SLOT(doKey_S())},
    {Qt::Key_D, 0, SLOT(doKey_D())},
    {Qt::Key_F, 0, SLOT(doKey_F())},
    {Qt::Key_G, 0, SLOT(doKey_G())},
    {Qt::Key_H, 0, SLOT(doKey_H())},
    {Qt::Key_Z, 0, SLOT(doKey_Z())},
    {Qt::Key_X, 0, SLOT(doKey_X())},
    {Qt::Key_C, 0, SLOT(doKey_C())},
    {Qt::Key_V, 0, SLOT(doKey_V())},
    {Qt::Key_B, 0, SLOT(doKey_B())},
    {Qt::Key_N, 0, SLOT(doKey_N())},
    {Qt::Key_U, 0, SLOT(doKey_U())},
    {Qt::Key_I, 0, SLOT(doKey_I())},
    {Qt::Key_7, 0, SLOT(doKey_7())},
    {Qt::Key_8, 0, SLOT(doKey_8())},
    {Qt::Key_9, 0, SLOT(doKey_9())},
    {Qt::Key_0, 0, SLOT(doKey_0())},
    {Qt::Key_O, 0, SLOT(doKey_O())},
    {Qt::Key_P, 0, SLOT(doKey_P())},
    {Qt::Key_J, 0, SLOT(doKey_J())},
    {Qt::Key_Enter, ctrl | alt, SLOT(doKey_Alt_Ctrl_Enter())},
    {Qt::Key_Return, ctrl | alt, SLOT(doKey_Alt_Ctrl_Enter())},
    {Qt::Key_Left, ctrl | alt, SLOT(doKey_Alt_Ctrl_Left())},
    {Qt::Key_Right, ctrl | alt, SLOT(doKey_Alt_Ctrl_Right())},
    {Qt::Key_Down, ctrl | alt, SLOT(doKey_Alt_Ctrl_Down())},
    {Qt::Key_Up, ctrl | alt, SLOT(doKey_Alt_Ctrl_Up())},
    {Qt::Key_S, ctrl | alt, SLOT(doKey_Alt_Ctrl_S())},
    {Qt::Key_S, shift | alt, SLOT(doKey_Alt_Shift_S())},
    {Qt::Key_Enter, alt, SLOT(doKey_Alt_Enter())},
    {Qt::Key_Return, alt, SLOT(doKey_Alt_Enter())},
    {Qt::Key_Enter, ctrl, SLOT(doKey_Ctrl_Enter())},
    {Qt::Key_Return, ctrl, SLOT(doKey_Ctrl_Enter())},
    {Qt::Key_Delete, 0, SLOT(doKey_Delete())},
};

// What a palette key does at the right dot of its icon.
enum class RightDot {
    LoopOnly,      // only the right line of a loop question
    // Branch, Connector and LinePP each insert their own kind at any icon's right dot. The loop
    // question gets no special case for them.
    Branch,
    Connector,
    LinePP,
    VariantOrLoop, // a switch case, or the loop question's right line
    RightOrLoop,   // a right attachment, or the loop question's right line
    // Inserts Kind::Right at the right dot of every icon, a loop question included.
    RightOnly,
};

// A palette key: its button, the position of its key label and the dots it
// serves.
struct PaletteRule {
    // The Defs::ib value that paletteRule matches against.
    int button;
    // The same number that the row's doKey_ handler passes to paletteKey as its position.
    int position;
    // When true, the key inserts Kind::Down at the icon's down dot. When false, the down dot takes
    // nothing.
    bool below;
    // When true, the key inserts Kind::Left at the icon's left dot. Only Action, Comment and Pause
    // set it.
    bool left;
    // What the key does when the selected dot is the icon's right dot. See insertForRule.
    RightDot right;
};

// Finds a button's row by linear search and returns a pointer into the static table, which stays
// valid for the life of the program. A button without a row gives nullptr.
const PaletteRule* paletteRule(int button)
{
    // A function-local static, built once on first use. Rows run in label order 2 to 32. Branch,
    // ConcurrentProcess, Connector and Parametrs are the rows with below set to false.
    static const PaletteRule rules[] = {
        {Defs::ibBranch, 2, false, false, RightDot::Branch},
        {Defs::ibSwitch, 3, true, false, RightDot::LoopOnly},
        {Defs::ibShelf, 4, true, false, RightDot::LoopOnly},
        {Defs::ibAction, 5, true, true, RightDot::LoopOnly},
        {Defs::ibConcurrentProcesses, 6, true, false, RightDot::LoopOnly},
        {Defs::ibConcurrentProcess, 7, false, false, RightDot::LinePP},
        {Defs::ibConnector, 8, false, false, RightDot::Connector},
        {Defs::ibHolder, 9, true, false, RightDot::VariantOrLoop},
        {Defs::ibComment, 10, true, true, RightDot::RightOrLoop},
        {Defs::ibFork, 11, true, false, RightDot::LoopOnly},
        {Defs::ibInteraction, 12, true, false, RightDot::LoopOnly},
        {Defs::ibInput, 13, true, false, RightDot::LoopOnly},
        {Defs::ibOutput, 14, true, false, RightDot::LoopOnly},
        {Defs::ibSwitchLoop, 15, true, false, RightDot::LoopOnly},
        {Defs::ibStrictForLoop, 16, true, false, RightDot::LoopOnly},
        {Defs::ibSimpleLoop, 17, true, false, RightDot::LoopOnly},
        {Defs::ibCommentLabel, 18, true, false, RightDot::LoopOnly},
        {Defs::ibLabel, 19, true, false, RightDot::LoopOnly},
        {Defs::ibStart, 20, true, false, RightDot::LoopOnly},
        {Defs::ibPause, 21, true, true, RightDot::RightOrLoop},
        {Defs::ibForLoop, 22, true, false, RightDot::LoopOnly},
        {Defs::ibInsertion, 23, true, false, RightDot::LoopOnly},
        {Defs::ibDivergent, 24, true, false, RightDot::LoopOnly},
        {Defs::ibConvergent, 25, true, false, RightDot::LoopOnly},
        {Defs::ibTripleShelf, 26, true, false, RightDot::LoopOnly},
        {Defs::ibStrictDeadline, 27, true, false, RightDot::LoopOnly},
        {Defs::ibDeadline, 28, true, false, RightDot::LoopOnly},
        {Defs::ibParametrs, 29, false, false, RightDot::RightOnly},
        {Defs::ibParse, 30, true, false, RightDot::LoopOnly},
        {Defs::ibGathering, 31, true, false, RightDot::LoopOnly},
        {Defs::ibFunction, 32, true, false, RightDot::LoopOnly},
    };
    // The first row with the button wins, so a repeated button would hide its later rows.
    for (const PaletteRule& rule : rules) {
        if (rule.button == button)
            return &rule;
    }
    // paletteKey stops here before it changes the window's current button.
    return nullptr;
}

// Inserts the current palette block at the selected dot when the key serves
// that dot of the icon.
void insertForRule(ViewShell* window, const PaletteRule& rule, Z_Object* icon, ZDot* dot)
{
    using DotInsertion::Kind;
    // The dot is compared with the icon's down, left and right dots in that order. paletteKey only
    // passes a non-null dot, so a dot the icon has not made never matches.
    if (dot == icon->dotIfMade(Z_Object::DotDown)) {
        if (rule.below)
            DotInsertion::insert(window, Kind::Down, dot);
        // Returns even when the rule refuses the down dot. A down dot never falls through to the
        // right-dot cases.
        return;
    }
    if (dot == icon->dotIfMade(Z_Object::DotLeft)) {
        if (rule.left)
            DotInsertion::insert(window, Kind::Left, dot);
        return;
    }
    // A selected dot that is none of this icon's three dots inserts nothing.
    if (dot != icon->dotIfMade(Z_Object::DotRight))
        return;
    // Only icons with id idQuestionCycle take the loop-question insertion.
    const bool loopQuestion = icon->id() == Defs::idQuestionCycle;
    switch (rule.right) {
    // These four cases ignore loopQuestion and always insert their kind.
    case RightDot::Branch:
        DotInsertion::insert(window, Kind::Branch, dot);
        break;
    case RightDot::Connector:
        DotInsertion::insert(window, Kind::Connector, dot);
        break;
    case RightDot::LinePP:
        DotInsertion::insert(window, Kind::LinePP, dot);
        break;
    case RightDot::RightOnly:
        DotInsertion::insert(window, Kind::Right, dot);
        break;
    // For the three loop cases, a loop question always gets insertRightOfLoopQuestion. Otherwise
    // VariantOrLoop inserts Kind::Variant and RightOrLoop inserts Kind::Right. LoopOnly inserts
    // nothing; for example, the Action key at an ordinary icon's right dot does nothing.
    case RightDot::LoopOnly:
    case RightDot::VariantOrLoop:
    case RightDot::RightOrLoop:
        if (loopQuestion)
            DotInsertion::insertRightOfLoopQuestion(window, dot);
        else if (rule.right == RightDot::VariantOrLoop)
            DotInsertion::insert(window, Kind::Variant, dot);
        else if (rule.right == RightDot::RightOrLoop)
            DotInsertion::insert(window, Kind::Right, dot);
        break;
    }
}

// A thin wrapper, so the stepping code reads the chart's current dot through one name.
ZDot* currentDotOf(GXChart* chart)
{
    return chart->currentDot();
}

// Stores the dot's 1-based position in listShownDots as currentDotIndex, with 0 meaning no current
// dot. The stepping code below reads the index this way.
void setCurrentDot(GXChart* chart, ZDot* dot)
{
    int index = -1;
    for (int i = 0; dot && i < chart->listShownDots.size(); ++i) {
        if (chart->listShownDots.at(i) == dot) {
            index = i;
            break;
        }
    }
    // Example: a dot at list index 2 stores 3. A null dot, or a dot not in the list, leaves index
    // at -1 and stores 0.
    chart->currentDotIndex = index + 1;
}

// Maps the local bounding rectangle's top-left and bottom-right corners into the scene.
// selectNearest compares icons by these rectangles.
QRectF sceneRectOf(const Z_Object* icon)
{
    const QRectF r = icon->boundingRect();
    return QRectF(icon->mapToScene(r.topLeft()), icon->mapToScene(r.bottomRight()));
}

// Passed to selectNearest as a plain int. There Down is the default branch, so any other value
// behaves as Down.
enum Direction { Left, Right, Up, Down };

// The pointer's offset after a step back past the first dot.
enum PointerShift { ShiftRight, ShiftDown };

} // namespace

// Makes one QShortcut per table row, parented to the viewer and also kept in shortcuts. Each
// activation invokes the row's slot by name, so every slot in the table must be an invokable
// method of Viewer. If invokeMethod finds no such method, nothing runs.
void Viewer::createShortcuts()
{
    // Table order is creation order.
    for (const ShortcutEntry& entry : shortcutTable) {
        // The key and modifier bits combine into one code, for example Qt::Key_Z |
        // Qt::ShiftModifier | Qt::AltModifier for Alt+Shift+Z.
        auto* shortcut = new QShortcut(QKeySequence(entry.key | entry.modifiers), this);
        // A window-context shortcut fires whenever the viewer's window is active, even while
        // another widget has focus. The typed check below exists because of this.
        shortcut->setContext(Qt::WindowShortcut);
        // True only for unmodified digits and letters, using Qt's contiguous Key_0..Key_9 and
        // Key_A..Key_Z codes. Bare Q is typed, Alt+Q is not, and Escape or an arrow never is.
        const bool typed = entry.modifiers == 0
                           && ((entry.key >= Qt::Key_0 && entry.key <= Qt::Key_9)
                               || (entry.key >= Qt::Key_A && entry.key <= Qt::Key_Z));
        // A letter or digit typed into a text is the text's; the buttons
        // that call the same slots are not held back by it.
        const QByteArray name = QByteArray(entry.slot + 1).chopped(2);
        // The name is captured by value, so the lambda owns its copy for as long as the connection
        // lives.
        connect(shortcut, &QShortcut::activated, this, [this, name, typed] {
            if (typed && typingInText())
                return;
            // The window's tools take their states once, after the key's work.
            const QPointer<QWidget> window = m_mainWindow;
            // The hold is only taken when the window resolves to a ViewShell. The matching release
            // below looks it up again.
            if (ViewShell* shell = ViewShell::of(window.data()))
                shell->holdToolStates(true);
            // A direct call, so the slot finishes before the hold on the tool states is released.
            QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection);
            // Releases the hold taken above.
            if (ViewShell* shell = ViewShell::of(window.data()))
                shell->holdToolStates(false);
        });
        // The list keeps every shortcut the view makes, in table order.
        shortcuts.append(shortcut);
    }
}

// Also true when there is no rep. Every handler that returns on inTrace() can therefore use m_rep
// afterwards without a null check.
bool Viewer::inTrace() const
{
    return !m_rep || m_rep->mode() == Defs::rmTrace;
}

// Null when there is no rep or grabber. Otherwise it is whatever icon the grabber holds, which may
// itself be null.
Z_Object* Viewer::selectedIcon() const
{
    if (!m_rep || !m_rep->grabber())
        return nullptr;
    return m_rep->grabber()->zObject();
}

// Passes true to attachZObject. A null icon leaves the selection as it is, so a navigation key
// with no target changes nothing.
void Viewer::selectIcon(Z_Object* icon)
{
    if (icon && m_rep && m_rep->grabber())
        m_rep->grabber()->attachZObject(icon, true);
}

// True in text mode whatever has focus. Otherwise it is true only for a focused, writable
// QTextEdit, QPlainTextEdit or QLineEdit, or an editable text item with scene focus. Read-only
// editors do not count.
bool Viewer::typingInText() const
{
    if (m_rep && m_rep->mode() == Defs::rmText)
        return true;
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QTextEdit*>(focus))
        return !edit->isReadOnly();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(focus))
        return !edit->isReadOnly();
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        return !edit->isReadOnly();
    // focusItem() returns a QGraphicsItem, which is not a QObject, so dynamic_cast is used here
    // instead of qobject_cast.
    auto* text = scene() ? dynamic_cast<QGraphicsTextItem*>(scene()->focusItem()) : nullptr;
    return text && (text->textInteractionFlags() & Qt::TextEditable);
}

void Viewer::doKey_Nothing() {}

// Discards a chart fragment held on the clipboard. It then ends side-text editing or releases the
// selection, and returns to actual mode. In insert mode the icon is attached again afterwards, so
// Escape leaves insert mode but keeps the icon.
void Viewer::doKey_Escape()
{
    if (inTrace())
        return;
    GXRep* rep = m_rep.data();
    Grabber* grabber = rep->grabber();
    ViewShell* window = mainWindow();
    // Read before setRepMode, which resets the mode below.
    const bool wasInsert = rep->mode() == Defs::rmInsert;
    // Only a chart fragment is cleared. Other clipboard contents stay.
    if (window && window->isClipboardChartFragment())
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);

    // Guarded, so the re-attach at the end is skipped if the icon is destroyed along the way.
    QPointer<Z_Object> icon = grabber->zObject();
    if (icon) {
        Z_GText* text = icon->focusedText();
        // A side text ends alone; a main text or none releases the icon.
        if (text && !text->isMainText() && !text->isUpText())
            text->setEditing(false);
        else
            grabber->detachZObject(false);
    } else if (rep->mode() == Defs::rmText) {
        // The open text may be another icon's than the one selected before:
        // an upper text opens from its marker and leaves the selection alone.
        if (window)
            window->endTextEdit();
        // The previous icon is checked again after endEditTexts, in case ending the edits
        // destroyed it.
        if (QPointer<Z_Object> previous = grabber->prevZObject()) {
            previous->endEditTexts();
            if (previous)
                grabber->attachZObject(previous, false);
        } else {
            // With no previous icon, text mode ends with nothing selected.
            grabber->detachZObject(false);
        }
    } else {
        grabber->detachZObject(false);
    }
    // Every path that gets past the trace check ends in actual mode.
    if (window)
        window->setRepMode(Defs::rmActual, 0);
    // Passes false to attachZObject, the same flag the detaches above use.
    if (icon && wasInsert)
        grabber->attachZObject(icon, false);
}

// Centres the view on the scene point under the given viewer pixel. The arrow keys pass 9/20 or
// 11/20 of the size; with a width of 800 that is x = 360 or 440, a shift of 40 pixels from the
// middle.
void Viewer::scrollToPixel(int x, int y)
{
    centerOn(mapToScene(QPoint(x, y)));
}

// In insert mode the arrow key is always consumed: it returns true even when the dot is null or
// hidden, and only a visible dot becomes the selected dot. Outside insert mode it returns false,
// and the caller moves between icons instead.
bool Viewer::arrowToDot(ZDot* dot)
{
    if (m_rep->mode() != Defs::rmInsert)
        return false;
    if (dot && dot->isVisible())
        m_rep->setSelectedDot(dot);
    return true;
}

// Insert mode: selects the left dot. With a selection: selects the previous object. With no
// selection: scrolls the view left by a twentieth of its width.
void Viewer::doKey_LeftArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (arrowToDot(icon ? icon->dotIfMade(Z_Object::DotLeft) : nullptr))
        return;
    if (icon) {
        selectIcon(icon->prevObject());
        return;
    }
    scrollToPixel(9 * width() / 20, height() / 2);
}

// The mirror of the left arrow: right dot, next object, or a scroll to the right.
void Viewer::doKey_RightArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (arrowToDot(icon ? icon->dotIfMade(Z_Object::DotRight) : nullptr))
        return;
    if (icon) {
        selectIcon(icon->nextObject());
        return;
    }
    scrollToPixel(11 * width() / 20, height() / 2);
}

// Does not use arrowToDot, so in insert mode Up still moves between icons. Only a vertical icon of
// kind 1 moves up. Any other selected icon blocks the scroll.
void Viewer::doKey_UpArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (icon) {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
        if (icon->kindObject() == 1 && vertical)
            selectIcon(vertical->aboveObjV());
        return;
    }
    scrollToPixel(width() / 2, 9 * height() / 20);
}

// Like Up, but the down dot is taken first in insert mode.
void Viewer::doKey_DownArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (arrowToDot(icon ? icon->dotIfMade(Z_Object::DotDown) : nullptr))
        return;
    if (icon) {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
        if (icon->kindObject() == 1 && vertical)
            selectIcon(vertical->belowObjV());
        return;
    }
    scrollToPixel(width() / 2, 11 * height() / 20);
}

// Selects the chart icon nearest on the given side. A candidate must lie wholly on that side and
// overlap the selection across the other axis; touching edges count. Only the selected icon's own
// chart is searched. With no candidate the selection stays.
void Viewer::selectNearest(int direction)
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart)
        return;
    const QRectF own = sceneRectOf(icon);
    const double L = own.left(), T = own.top(), R = own.right(), B = own.bottom();

    Z_Object* best = nullptr;
    // Only meaningful once best is set. The first candidate is always taken through the !best
    // test.
    double bestValue = 0;
    for (Z_Object* other : qAsConst(chart->listObj)) {
        if (!other || other == icon)
            continue;
        const QRectF r = sceneRectOf(other);
        const double l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
        bool candidate = false;
        double value = 0;
        bool better = false;
        switch (direction) {
        case Left:
            // The other icon's right edge must be at or left of our left edge, and the two icons
            // must share some vertical range. Example: with L = 100, icons with left edges 10 and
            // 50 whose right edges are at most 100 give 50, because the largest left edge is
            // nearest.
            candidate = t <= B && T <= b && l <= L && rr <= L;
            value = l;
            better = value > bestValue;
            break;
        case Right:
            // Right picks the smallest left edge beyond R. Up picks the largest top. Down picks
            // the smallest top.
            candidate = t <= B && T <= b && l >= R && rr >= R;
            value = l;
            better = value < bestValue;
            break;
        case Up:
            candidate = l <= R && L <= rr && t <= T && b <= T;
            value = t;
            better = value > bestValue;
            break;
        default:
            candidate = l <= R && L <= rr && t >= B && b >= B;
            value = t;
            better = value < bestValue;
            break;
        }
        // The better test is strict, so on a tie the icon earlier in listObj stays chosen.
        if (candidate && (!best || better)) {
            best = other;
            bestValue = value;
        }
    }
    // A null best leaves the selection unchanged.
    selectIcon(best);
}

// Ctrl+arrow jumps to the nearest icon in the arrow's direction, rather than to the linked
// neighbour the plain arrows use.
void Viewer::doKey_Ctrl_LeftArrow() { selectNearest(Left); }
void Viewer::doKey_Ctrl_RightArrow() { selectNearest(Right); }
void Viewer::doKey_Ctrl_UpArrow() { selectNearest(Up); }
void Viewer::doKey_Ctrl_DownArrow() { selectNearest(Down); }

// Selects the head of the selection's branch. With no head, it selects the first icon on the
// chart's start line.
void Viewer::doKey_PgUp()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart)
        return;
    // A null head falls back to the start line below. If the start line is also missing,
    // selectIcon ignores the null.
    Z_Object* head = GXChart::branchHead(icon);
    if (!head && chart->startVLine())
        head = chart->startVLine()->firstObjV();
    selectIcon(head);
}

// With a branch head, selects the last icon of the head's line, or the icon above it when that
// last icon is not an End. With no head, it attaches the chart's finish directly.
void Viewer::doKey_PgDn()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart)
        return;
    Z_ObjectVertical* head = GXChart::branchHead(icon);
    if (!head) {
        // Without a finish the selection is released.
        m_rep->grabber()->attachZObject(chart->finish(), true);
        return;
    }
    // A head without a line, or a line without icons, leaves the selection as it is.
    Z_ObjectVertical* last = head->vLine() ? head->vLine()->lastObjV() : nullptr;
    if (!last)
        return;
    // Example: a line ending Action, Address selects the Action. A line ending Action, End selects
    // the End.
    selectIcon(last->id() == Defs::idEnd ? last : last->aboveObjV());
}

// Selects the first icon on the start line of the selection's chart. A chart without a start line
// does nothing.
void Viewer::doKey_Home()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (chart && chart->startVLine())
        selectIcon(chart->startVLine()->firstObjV());
}

// Selects the chart's finish when it is visible. Otherwise it selects a last icon reached through
// the finish line's first silhouette node.
void Viewer::doKey_End()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    Z_ObjectVertical* finish = chart ? chart->finish() : nullptr;
    if (!finish)
        return;
    // The hidden case below needs the finish line's first icon to be a Z_SilhouetteUp with a
    // previous node.
    if (finish->isVisible()) {
        selectIcon(finish);
        return;
    }
    // A hidden End: the last icon of the branch on the left.
    auto* node = qobject_cast<Z_SilhouetteUp*>(finish->vLine() ? finish->vLine()->firstObjV() : nullptr);
    // The silhouette node before the finish's own node.
    Z_SilhouetteUp* previous = node ? node->sup_prev.data() : nullptr;
    // The last icon on that node's line, if the node has a line.
    Z_ObjectVertical* last = previous && previous->vLine() ? previous->vLine()->lastObjV() : nullptr;
    // Selects the icon just above that last icon.
    if (last)
        selectIcon(last->aboveObjV());
}

// Goes from a selected Address icon to its name branch. The icon must pass both the class cast and
// the idAddress check.
void Viewer::doKey_Alt_G()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    auto* address = qobject_cast<Z_Address*>(icon);
    if (!address || icon->id() != Defs::idAddress)
        return;
    // The address is refreshed after the selection moves away from it, and only if it still exists
    // then.
    QPointer<Z_Address> kept = address;
    selectIcon(address->nameBranch.data());
    if (kept)
        kept->refreshBrushColor();
}

// From a name branch it goes to the branch's first address. From an address it goes to the next
// address of its branch, wrapping around. Each address left or reached has its brush colour
// refreshed.
void Viewer::doKey_Alt_B()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (!icon)
        return;
    if (icon->id() == Defs::idNameBranch) {
        auto* branch = qobject_cast<Z_NameBranch*>(icon);
        if (!branch || branch->addresses.isEmpty())
            return;
        QPointer<Z_Address> first = branch->addresses.first();
        selectIcon(first.data());
        if (first)
            first->refreshBrushColor();
        return;
    }
    if (icon->id() != Defs::idAddress)
        return;
    QPointer<Z_Address> address = qobject_cast<Z_Address*>(icon);
    Z_NameBranch* branch = address ? address->nameBranch.data() : nullptr;
    // -1 when the address has no branch or is not in the branch's list. Then nothing is selected,
    // but the colour is still refreshed.
    const int at = branch ? branch->addresses.indexOf(address) : -1;
    if (at >= 0) {
        // Example: with three addresses, the one at index 2 steps to index (2 + 1) % 3 = 0.
        const int next = (at + 1) % branch->addresses.size();
        selectIcon(branch->addresses.at(next).data());
    }
    if (address)
        address->refreshBrushColor();
}

// Takes keyboard focus first, even in trace mode. It then zooms about the selected icon, or about
// the previous one when nothing is selected. The zoom runs with nothing attached, and the icon is
// attached again afterwards if it still exists.
void Viewer::doKey_Space()
{
    setFocus(Qt::OtherFocusReason);
    if (inTrace())
        return;
    Grabber* grabber = m_rep->grabber();
    Z_Object* icon = grabber->zObject();
    if (icon)
        grabber->detachZObject(false);
    else
        icon = grabber->prevZObject();
    if (!icon)
        return;
    QPointer<Z_Object> kept = icon;
    zoomAboutItem(true, 0, icon);
    if (kept)
        grabber->attachZObject(kept.data(), true);
}

// Opens the selected icon's main text. With no selection, it asks the window to select an object
// near the view's centre.
void Viewer::doKey_Enter()
{
    if (inTrace())
        return;
    if (Z_Object* icon = selectedIcon()) {
        icon->editMainText();
        return;
    }
    if (mainWindow())
        mainWindow()->selectNearlyObject(this, viewCenterInScene());
}

// Opens the text with this name on the selected icon. Without a selection nothing happens.
void Viewer::textKey(const char* name)
{
    if (inTrace())
        return;
    if (Z_Object* icon = selectedIcon())
        icon->startEditText(QString::fromLatin1(name));
}

// Alt+Y to Alt+F each open one named text. The _up names pair with the names without it.
void Viewer::doKey_Alt_Y() { textKey("text_icon_up"); }
void Viewer::doKey_Alt_H() { textKey("text_icon"); }
void Viewer::doKey_Alt_U() { textKey("text_icon2_up"); }
void Viewer::doKey_Alt_J() { textKey("text_icon2"); }
void Viewer::doKey_Alt_I() { textKey("text_icon3_up"); }
void Viewer::doKey_Alt_K() { textKey("text_icon3"); }
void Viewer::doKey_Alt_Q() { textKey("text_tl"); }
void Viewer::doKey_Alt_W() { textKey("text_tcl"); }
void Viewer::doKey_Alt_E() { textKey("text_tcr"); }
void Viewer::doKey_Alt_R() { textKey("text_tr"); }
void Viewer::doKey_Alt_T() { textKey("text_cr"); }
void Viewer::doKey_Alt_A() { textKey("text_bl"); }
void Viewer::doKey_Alt_S() { textKey("text_bcl"); }
void Viewer::doKey_Alt_D() { textKey("text_bcr"); }
void Viewer::doKey_Alt_F() { textKey("text_br"); }

// Outside trace mode the matching zoom tool must be enabled; in trace mode the key works without
// that check. It zooms about the selected icon, or about the previous icon while in text mode.
// Otherwise it zooms about the view's centre and records the new view.
void Viewer::zoomKey(double factor)
{
    if (!m_rep || !mainWindow())
        return;
    if (!inTrace()) {
        const ViewShell::Tool gate = factor > 1 ? ViewShell::Tool::ZoomIn : ViewShell::Tool::ZoomOut;
        if (!mainWindow()->isToolEnabled(gate))
            return;
    }
    // Zooming about an icon returns before the view command below is called.
    if (Z_Object* icon = selectedIcon()) {
        zoomAboutItem(false, factor, icon);
        return;
    }
    GXRep* current = mainWindow()->curRep();
    Z_Object* previous = m_rep->grabber()->prevZObject();
    if (current && current->mode() == Defs::rmText && previous) {
        zoomAboutItem(false, factor, previous);
        return;
    }
    // The old transform and centre are kept in members. Re-centring on the old centre makes the
    // step zoom about the middle of the view.
    m_savedTransform = transform();
    m_savedCenter = viewCenterInScene();
    zoomStep(factor);
    centerOn(m_savedCenter);
    // Also a refused step is recorded, as a step that changes nothing.
    mainWindow()->cmd_commandViewTransform(this);
}

// The two factors are near reciprocals: 0.84 × 1.19 = 0.9996, so one step in and one step out
// return almost to the same scale.
void Viewer::doKey_Alt_Shift_Z() { zoomKey(0.84); }
void Viewer::doKey_Alt_Z() { zoomKey(1.19); }

// Resets the view to the identity transform, centres it on the scene origin and records the change
// the way zoomKey does.
void Viewer::doKey_Alt_X()
{
    if (inTrace() || !mainWindow())
        return;
    m_savedTransform = transform();
    m_savedCenter = viewCenterInScene();
    resetTransform();
    centerOn(QPointF(0, 0));
    mainWindow()->cmd_commandViewTransform(this);
}

// Asks the window to fit all charts. With no chart there, nothing happens.
void Viewer::doKey_Alt_C()
{
    if (inTrace() || !mainWindow())
        return;
    if (!m_rep->charts().isEmpty())
        mainWindow()->cmd_FitAllCharts();
}

// Fits the selected icon's chart; this key has no trace check. Without a selection it shows an
// information message.
void Viewer::doKey_Alt_V()
{
    if (!mainWindow())
        return;
    if (Z_Object* icon = selectedIcon()) {
        mainWindow()->cmd_FitChart(icon);
        return;
    }
    report(tr("Tarvix"), tr("NO selected object"), ReportKind::Information, QMessageBox::Ok,
           QMessageBox::NoButton, this);
}

// Applies only to a question or loop question icon, and only while the YesNo tool is enabled.
void Viewer::doKey_Alt_Ctrl_V()
{
    if (inTrace() || !mainWindow() || !mainWindow()->isToolEnabled(ViewShell::Tool::YesNo))
        return;
    Z_Object* icon = selectedIcon();
    if (icon && (icon->id() == Defs::idQuestion || icon->id() == Defs::idQuestionCycle))
        mainWindow()->cmd_changeYesNo(qobject_cast<Z_ObjectVertical*>(icon));
}

// Applies only when the selection is a Z_LeftUpper and the RearrangeStrictDeadline tool is
// enabled.
void Viewer::doKey_Alt_Ctrl_X()
{
    if (inTrace() || !mainWindow() || !mainWindow()->isToolEnabled(ViewShell::Tool::RearrangeStrictDeadline))
        return;
    if (auto* upper = qobject_cast<Z_LeftUpper*>(selectedIcon()))
        mainWindow()->cmd_UpperLeftRight(upper);
}

// Moves the mouse pointer onto the dot's local origin, mapped from the scene to the view and then
// to the screen.
void Viewer::pointAtDot(ZDot* dot)
{
    if (!dot)
        return;
    QCursor::setPos(mapToGlobal(mapFromScene(dot->mapToScene(QPointF(0, 0)))));
}

// Asks the window to scroll to the dot. Only when the view centre actually moved does it show the
// selection frame and move the pointer again, since the dot's place on the screen has changed.
void Viewer::bringDotIntoView(ZDot* dot)
{
    if (!dot || !mainWindow())
        return;
    const QPointF before = viewCenterInScene();
    mainWindow()->scrollToDot(dot);
    const QPointF after = viewCenterInScene();
    // Any move larger than 1e-12 in x or y counts as a scroll.
    if (qAbs(before.x() - after.x()) > 1e-12 || qAbs(before.y() - after.y()) > 1e-12) {
        m_rep->selectionFrame()->show();
        pointAtDot(dot);
    }
}

// Records the dot as the chart's current dot. A null dot stores index 0 and stops there. Otherwise
// it shows the frame, points at the dot and scrolls it into view.
void Viewer::stepToDot(GXChart* chart, ZDot* dot)
{
    setCurrentDot(chart, dot);
    if (!dot)
        return;
    m_rep->selectionFrame()->show();
    pointAtDot(dot);
    bringDotIntoView(dot);
}

// Advances the 1-based currentDotIndex through listShownDots and stops at the last dot. Example
// with four dots: index 0 (none) goes to list index 0, index 2 goes to list index 2, and index 4
// stays on list index 3. An index out of range also restarts at list index 0.
void Viewer::stepDotForward()
{
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart || chart->listShownDots.isEmpty())
        return;
    const int count = chart->listShownDots.size();
    const int at = chart->currentDotIndex - 1;
    int next = 0;
    if (at >= 0 && at < count)
        next = at < count - 1 ? at + 1 : at;
    stepToDot(chart, chart->listShownDots.at(next).data());
}

// Steps to the previous shown dot. From the first dot, from no dot or from an index out of range,
// it leaves the dots: it clears the current dot, hides the frame and clears the cursor label.
void Viewer::stepDotBack(int pointerShift)
{
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart || chart->listShownDots.isEmpty())
        return;
    // Example: currentDotIndex 3 gives at = 2, so list index 1 becomes current. currentDotIndex 1
    // gives at = 0, which leaves the dots.
    const int at = chart->currentDotIndex - 1;
    if (at > 0 && at < chart->listShownDots.size()) {
        stepToDot(chart, chart->listShownDots.at(at - 1).data());
        return;
    }
    // Read before the index is cleared and guarded, since the dot may not outlive the steps below.
    QPointer<ZDot> old = currentDotOf(chart);
    chart->currentDotIndex = 0;
    if (old) {
        QPoint global = mapToGlobal(mapFromScene(old->mapToScene(QPointF(0, 0))));
        // The pointer ends 20 pixels right of the old dot, or 20 pixels below it, as the key's
        // PointerShift says.
        global += pointerShift == ShiftRight ? QPoint(20, 0) : QPoint(0, 20);
        QCursor::setPos(global);
    }
    m_rep->selectionFrame()->hide();
    // Clears the text of the cursor label.
    cursorLabel->clear();
    // If this scrolls the view, bringDotIntoView also moves the pointer onto the old dot itself.
    if (old)
        bringDotIntoView(old.data());
}

// Clears the rep's selected dot and scrolls the side dot into view. A null or hidden dot does
// nothing.
void Viewer::useSideDot(ZDot* dot)
{
    if (!dot || !dot->isVisible())
        return;
    m_rep->setSelectedDot(nullptr);
    bringDotIntoView(dot);
}

// Only vertical icons, of kind 1, respond. In block mode it steps forward through the shown dots.
// Otherwise it brings the down dot into view.
void Viewer::doKey_Shift_DownArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (!icon || icon->kindObject() != 1)
        return;
    if (m_rep->mode() == Defs::rmBlock)
        stepDotForward();
    else
        useSideDot(icon->dotIfMade(Z_Object::DotDown));
}

// In block mode it steps back, with the pointer shifted to the right on leaving the dots. Outside
// block mode it acts on the down dot, like Shift+Down.
void Viewer::doKey_Shift_UpArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (!icon || icon->kindObject() != 1)
        return;
    if (m_rep->mode() == Defs::rmBlock)
        stepDotBack(ShiftRight);
    else
        useSideDot(icon->dotIfMade(Z_Object::DotDown));
}

// Kind 1 outside block mode uses the left dot. Kind 2 steps back in block mode and uses the left
// dot otherwise. Kind 3 steps forward in block mode. Any other kind does nothing.
void Viewer::doKey_Shift_LeftArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (!icon)
        return;
    const bool block = m_rep->mode() == Defs::rmBlock;
    switch (icon->kindObject()) {
    case 1:
        if (!block)
            useSideDot(icon->dotIfMade(Z_Object::DotLeft));
        break;
    case 2:
        if (block)
            stepDotBack(ShiftDown);
        else
            useSideDot(icon->dotIfMade(Z_Object::DotLeft));
        break;
    case 3:
        if (block)
            stepDotForward();
        break;
    default:
        break;
    }
}

// The mirror of Shift+Left. Kind 2 steps forward in block mode. Kind 3 steps back in block mode
// and uses its right dot otherwise.
void Viewer::doKey_Shift_RightArrow()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    if (!icon)
        return;
    const bool block = m_rep->mode() == Defs::rmBlock;
    switch (icon->kindObject()) {
    case 1:
        if (!block)
            useSideDot(icon->dotIfMade(Z_Object::DotRight));
        break;
    case 2:
        if (block)
            stepDotForward();
        break;
    case 3:
        if (block)
            stepDotBack(ShiftDown);
        else
            useSideDot(icon->dotIfMade(Z_Object::DotRight));
        break;
    default:
        break;
    }
}

// Needs the key's position enabled in the window, a selected icon, a selected dot and a rule for
// the button. It sets the window's current button before insertForRule runs. Insert mode is
// entered even when the rule inserted nothing.
void Viewer::paletteKey(int button, int position)
{
    if (inTrace() || !mainWindow())
        return;
    if (!mainWindow()->isPaletteKeyEnabled(position))
        return;
    Z_Object* icon = selectedIcon();
    ZDot* dot = m_rep->selectedDot();
    if (!icon || !dot)
        return;
    const PaletteRule* rule = paletteRule(button);
    if (!rule)
        return;
    mainWindow()->setCurIdButton(Defs::IDButton(button));
    insertForRule(mainWindow(), *rule, icon, dot);
    enterInsertMode();
}

// Positions 2 to 32 map to digit and letter keys, skipping 25 and 32, which doKey_I and doKey_J
// handle. Keys 1 and 2 have their own commands.
void Viewer::doKey_3() { paletteKey(Defs::ibBranch, 2); }
void Viewer::doKey_4() { paletteKey(Defs::ibSwitch, 3); }
void Viewer::doKey_5() { paletteKey(Defs::ibShelf, 4); }
void Viewer::doKey_6() { paletteKey(Defs::ibAction, 5); }
void Viewer::doKey_Q() { paletteKey(Defs::ibConcurrentProcesses, 6); }
void Viewer::doKey_W() { paletteKey(Defs::ibConcurrentProcess, 7); }
void Viewer::doKey_E() { paletteKey(Defs::ibConnector, 8); }
void Viewer::doKey_R() { paletteKey(Defs::ibHolder, 9); }
void Viewer::doKey_T() { paletteKey(Defs::ibComment, 10); }
void Viewer::doKey_Y() { paletteKey(Defs::ibFork, 11); }
void Viewer::doKey_A() { paletteKey(Defs::ibInteraction, 12); }
void Viewer::doKey_S() { paletteKey(Defs::ibInput, 13); }
void Viewer::doKey_D() { paletteKey(Defs::ibOutput, 14); }
void Viewer::doKey_F() { paletteKey(Defs::ibSwitchLoop, 15); }
void Viewer::doKey_G() { paletteKey(Defs::ibStrictForLoop, 16); }
void Viewer::doKey_H() { paletteKey(Defs::ibSimpleLoop, 17); }
void Viewer::doKey_Z() { paletteKey(Defs::ibCommentLabel, 18); }
void Viewer::doKey_X() { paletteKey(Defs::ibLabel, 19); }
void Viewer::doKey_C() { paletteKey(Defs::ibStart, 20); }
void Viewer::doKey_V() { paletteKey(Defs::ibPause, 21); }
void Viewer::doKey_B() { paletteKey(Defs::ibForLoop, 22); }
void Viewer::doKey_N() { paletteKey(Defs::ibInsertion, 23); }
void Viewer::doKey_U() { paletteKey(Defs::ibDivergent, 24); }
void Viewer::doKey_7() { paletteKey(Defs::ibTripleShelf, 26); }
void Viewer::doKey_8() { paletteKey(Defs::ibStrictDeadline, 27); }
void Viewer::doKey_9() { paletteKey(Defs::ibDeadline, 28); }
void Viewer::doKey_0() { paletteKey(Defs::ibParametrs, 29); }
void Viewer::doKey_O() { paletteKey(Defs::ibParse, 30); }
void Viewer::doKey_P() { paletteKey(Defs::ibGathering, 31); }

// Outside insert mode it only enters insert mode. Inside insert mode it acts as the Convergent
// palette key.
void Viewer::doKey_I()
{
    if (inTrace() || !selectedIcon())
        return;
    if (m_rep->mode() != Defs::rmInsert) {
        enterInsertMode();
        return;
    }
    paletteKey(Defs::ibConvergent, 25);
}

// The enabled check for position 32 also gates the Choice toggle. In insert mode it acts as the
// Function palette key. Otherwise it flips a Choice icon's function form.
void Viewer::doKey_J()
{
    if (inTrace() || !mainWindow())
        return;
    if (!mainWindow()->isPaletteKeyEnabled(32))
        return;
    Z_Object* icon = selectedIcon();
    if (!icon)
        return;
    if (m_rep->mode() == Defs::rmInsert) {
        paletteKey(Defs::ibFunction, 32);
        return;
    }
    auto* choice = qobject_cast<Z_Choice*>(icon);
    if (!choice || icon->id() != Defs::idChoice)
        return;
    // The function form is a display property: changed at once, not undone.
    choice->func = !choice->func;
    // The layout stamp is bumped before the chart refresh.
    LayoutStamp::bump();
    if (GXChart* chart = choice->masterChart())
        chart->doRefresh(true);
}

// Needs the CreateChart tool enabled. It switches to create-new-chart mode before it passes the
// button to the window.
void Viewer::doKey_1()
{
    if (inTrace() || !mainWindow())
        return;
    if (!mainWindow()->isToolEnabled(ViewShell::Tool::CreateChart))
        return;
    mainWindow()->setRepMode(Defs::rmCreateNewChart, 0);
    mainWindow()->reactClickedDlgBlocks(Defs::ibCreateDiagram);
}

// Needs the ConvertToSilhouette tool enabled, and passes that button to the window.
void Viewer::doKey_2()
{
    if (inTrace() || !mainWindow())
        return;
    if (!mainWindow()->isToolEnabled(ViewShell::Tool::ConvertToSilhouette))
        return;
    mainWindow()->reactClickedDlgBlocks(Defs::ibConvertToSilhouette);
}

void Viewer::doKey_Alt_Ctrl_Enter()
{
    // Insert mode would take the keys from under the user's typing.
    if (inTrace() || typingInText())
        return;
    // Needs a selected icon. Outside insert mode it enters insert mode. Inside it, it switches to
    // block mode and attaches the same icon again.
    Z_Object* icon = selectedIcon();
    if (!icon)
        return;
    if (m_rep->mode() != Defs::rmInsert) {
        enterInsertMode();
        return;
    }
    if (mainWindow())
        mainWindow()->setRepMode(Defs::rmBlock, 0);
    m_rep->grabber()->attachZObject(icon, true);
}

// All four Alt+Ctrl arrows do what Alt+Ctrl+Enter does.
void Viewer::doKey_Alt_Ctrl_Left()
{
    if (!inTrace())
        doKey_Alt_Ctrl_Enter();
}

void Viewer::doKey_Alt_Ctrl_Right()
{
    if (!inTrace())
        doKey_Alt_Ctrl_Enter();
}

void Viewer::doKey_Alt_Ctrl_Down()
{
    if (!inTrace())
        doKey_Alt_Ctrl_Enter();
}

void Viewer::doKey_Alt_Ctrl_Up()
{
    if (!inTrace())
        doKey_Alt_Ctrl_Enter();
}

// Copies a picture to the clipboard when the PictureToClipboard tool is enabled.
void Viewer::doKey_Alt_Ctrl_S()
{
    if (!inTrace() && mainWindow() && mainWindow()->isToolEnabled(ViewShell::Tool::PictureToClipboard))
        mainWindow()->saveToClipboard();
}

// Saves a PNG file when the PictureToFile tool is enabled.
void Viewer::doKey_Alt_Shift_S()
{
    if (!inTrace() && mainWindow() && mainWindow()->isToolEnabled(ViewShell::Tool::PictureToFile))
        mainWindow()->saveToFilePNG();
}
