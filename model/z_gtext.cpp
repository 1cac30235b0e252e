#include "model/z_gtext.h"

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/z_object.h"
#include "model/z_textbox.h"
#include "view/grabber.h"

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

Z_GText::Z_GText(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    m_document = document();
    connect(m_document, &QTextDocument::contentsChanged, this, &Z_GText::reactOnChanged);
    connect(m_document, &QTextDocument::contentsChanged, this, &Z_GText::onChanged);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAcceptHoverEvents(true);
}

Z_GText::~Z_GText() = default;

void Z_GText::beginEdit()
{
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus(Qt::OtherFocusReason);
    // Opened again while open, the edit goes on: beginning anew would take
    // what was typed so far for the text before the edit.
    if (m_editing)
        return;
    // The document's own undo reaches only as far back as this edit.
    m_document->clearUndoRedoStacks();
    m_rightPress = false;
    m_hovered = false;
    m_editing = true;
    emit onEditBegin(this);
}

void Z_GText::setEditing(bool on)
{
    if (on) {
        beginEdit();
        return;
    }
    // Ending an edit that never began must stay silent: the icon would
    // otherwise record a change whose undo erases the text.
    if (!m_editing)
        return;
    // Cleared first: dropping the interaction takes the focus away, and the
    // focus-out handler comes back here.
    m_editing = false;
    setTextInteractionFlags(Qt::NoTextInteraction);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    m_hovered = false;
    update();
    emit onEditEnd(this);
}

bool Z_GText::isEditing() const
{
    return m_editing;
}

void Z_GText::setOwner(Z_Object* owner)
{
    m_owner = owner;
}

Z_Object* Z_GText::owner() const
{
    return m_owner.data();
}

void Z_GText::setBlock(Z_Textbox* block)
{
    m_block = block;
}

Z_Textbox* Z_GText::block() const
{
    return m_block.data();
}

QTextDocument* Z_GText::doc() const
{
    return m_document;
}

void Z_GText::setOldHtml(const QString& html)
{
    m_oldHtml = html;
}

QString Z_GText::oldHtml() const
{
    return m_oldHtml;
}

void Z_GText::setUpText(bool up)
{
    m_upText = up;
}

bool Z_GText::isUpText() const
{
    return m_upText;
}

void Z_GText::setMainText(bool main)
{
    m_mainText = main;
}

bool Z_GText::isMainText() const
{
    return m_mainText;
}

void Z_GText::setRedMark(bool mark)
{
    m_redMark = mark;
    update();
}

bool Z_GText::redMark() const
{
    return m_redMark;
}

bool Z_GText::isHovered() const
{
    return m_hovered;
}

bool Z_GText::rightPress() const
{
    return m_rightPress;
}

namespace {

// The height of the text's tallest line as laid out.
double tallestLine(const QTextDocument* document)
{
    double tallest = 0.0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            tallest = std::max(tallest, layout->lineAt(i).height());
    }
    return tallest;
}

} // namespace

void Z_GText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_redMark || m_hovered) {
        painter->save();
        if (m_redMark) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(Qt::red, Qt::SolidPattern));
            painter->setOpacity(0.3);
            painter->drawRect(boundingRect());
        }
        if (m_hovered) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
            painter->setOpacity(0.25);
            painter->drawRect(boundingRect());
        }
        painter->restore();
    }
    if (m_editing || !option) {
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    // Lines less than a tenth of a pixel high leave no trace on the screen,
    // but their glyphs are shaped and drawn at full cost: a chart fitted
    // into the view has thousands of them.
    const double scale = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if (boundingRect().height() * scale < 1.0 && tallestLine(document()) * scale < 0.1)
        return;
    // A displayed text shows no frame: the scene may still count it as
    // selected after a click, when the selection has long moved on.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plain, widget);
}

void Z_GText::reactOnChanged()
{
    m_blank = toPlainText().trimmed().isEmpty();
    emit onChangedText(this);
}

void Z_GText::reactOnActionUndo()
{
    m_document->undo();
}

void Z_GText::reactOnActionRedo()
{
    m_document->redo();
}

void Z_GText::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_editing) {
        if (event->button() == Qt::RightButton)
            m_rightPress = true;
        QGraphicsTextItem::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        emit onRightButton(this);
        m_rightPress = false;
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        Z_Object* owner = m_owner.data();
        if (!m_mainText || (owner && owner->isEditing()))
            beginEdit();
        else if (owner)
            owner->selectInGrabber();
    }
    QGraphicsTextItem::mousePressEvent(event);
}

void Z_GText::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mouseReleaseEvent(event);
    emit onChangedTextCursor(this);
}

void Z_GText::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsTextItem::keyReleaseEvent(event);
    emit onChangedTextCursor(this);
}

namespace {

Grabber* grabberOf(const Z_GText* text)
{
    Z_Object* owner = text->owner();
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    return rep ? rep->grabber() : nullptr;
}

} // namespace

void Z_GText::focusInEvent(QFocusEvent* event)
{
    // The icon's own texts are edited with the icon released; its outer
    // texts are edited while it stays selected. The focus coming back to a
    // text still open (after its menu, or to the window) keeps Text mode.
    if ((m_mainText || m_upText) && !m_editing) {
        if (Grabber* grabber = grabberOf(this))
            grabber->detachZObject(false);
    }
    QGraphicsTextItem::focusInEvent(event);
}

void Z_GText::focusOutEvent(QFocusEvent* event)
{
    if (ModelShell* shell = ModelShell::instance())
        shell->setLastFocusedText(this, textCursor());
    QGraphicsTextItem::focusOutEvent(event);
    const bool menuShown = m_rightPress && event->reason() == Qt::PopupFocusReason;
    m_rightPress = false;
    if (menuShown) {
        // The context menu took the focus: editing goes on.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Grabber* grabber = grabberOf(this);
    GXRep* rep = grabber ? grabber->rep() : nullptr;
    QPointer<Z_Object> previous = grabber ? grabber->prevZObject() : nullptr;
    // In Text mode without an attached icon the handles go back to the icon
    // attached before.
    if (grabber && !grabber->zObject() && rep && rep->mode() == Defs::rmText && previous) {
        previous->endEditTexts();
        if (previous)
            grabber->attachZObject(previous, false);
    }
    setEditing(false);
}

void Z_GText::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = !m_editing;
    QGraphicsTextItem::hoverEnterEvent(event);
    update();
}

void Z_GText::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = false;
    QGraphicsTextItem::hoverLeaveEvent(event);
    update();
}
