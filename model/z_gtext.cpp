#include "model/z_gtext.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/modelshell.h"
#include "model/z_object.h"
#include "model/textform.h"
#include "model/z_textbox.h"

#include <QFocusEvent>
#include <QFont>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>

namespace {

quint64 lastSerial = 0;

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

// The item every text without a document of its own is measured, drawn and
// written through, and the text it holds. Never deleted: it may be needed
// until the last text goes.
struct Stamp {
    QGraphicsTextItem* item = nullptr;
    quint64 serial = 0;
};

Stamp& sharedStamp()
{
    static Stamp stamp;
    if (!stamp.item)
        stamp.item = new QGraphicsTextItem;
    return stamp;
}

} // namespace

Z_GText::Z_GText(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , m_serial(++lastSerial)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    setAcceptHoverEvents(true);
    setFlag(ItemSendsGeometryChanges, true);
}

QVariant Z_GText::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (changesLayout(change))
        LayoutStamp::bump();
    return QGraphicsTextItem::itemChange(change, value);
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
    if (m_document)
        return m_document;
    auto* self = const_cast<Z_GText*>(this);
    QTextDocument* document = self->QGraphicsTextItem::document();
    document->setDocumentMargin(m_margin);
    if (m_width >= 0)
        self->QGraphicsTextItem::setTextWidth(m_width);
    // As a text read was made before it was kept: typed in, or read by the
    // html reader from html in its form.
    if (m_form)
        self->QGraphicsTextItem::setHtml(m_form->readHtml(m_plain));
    else if (!m_plain.isEmpty())
        self->QGraphicsTextItem::setPlainText(m_plain);
    measure();
    if (self->QGraphicsTextItem::boundingRect().size() != m_size)
        self->prepareGeometryChange();
    self->m_document = document;
    self->m_plain = QString();
    self->m_form = nullptr;
    connect(document, &QTextDocument::contentsChanged, self, &Z_GText::reactOnChanged);
    connect(document, &QTextDocument::contentsChanged, self, &Z_GText::onChanged);
    return document;
}

const TextForm* Z_GText::form() const
{
    return m_form ? m_form : TextForm::plain(QFont(), m_margin);
}

QGraphicsTextItem* Z_GText::stamp() const
{
    Stamp& stamp = sharedStamp();
    QTextDocument* document = stamp.item->document();
    if (stamp.serial != m_serial) {
        if (document->documentMargin() != m_margin)
            document->setDocumentMargin(m_margin);
        form()->load(document, m_plain);
        stamp.serial = m_serial;
    }
    if (stamp.item->textWidth() != m_width)
        stamp.item->setTextWidth(m_width);
    return stamp.item;
}

void Z_GText::reshape()
{
    // Measured when next asked: a text read is laid out at its width soon
    // after, and measured once.
    prepareGeometryChange();
    m_measured = false;
    update();
}

void Z_GText::measure() const
{
    if (m_measured)
        return;
    // Most texts of a chart are empty, at a few widths.
    struct Measure {
        QSizeF size;
        double tallest;
    };
    static QHash<QPair<double, double>, Measure> empty;
    const bool isEmpty = m_plain.isEmpty() && !m_form;
    const QPair<double, double> key(m_margin, m_width);
    const auto known = isEmpty ? empty.constFind(key) : empty.constEnd();
    if (known != empty.constEnd()) {
        m_size = known->size;
        m_tallestLine = known->tallest;
    } else {
        const QTextDocument* document = stamp()->document();
        m_size = document->size();
        m_tallestLine = tallestLine(document);
        if (isEmpty)
            empty.insert(key, {m_size, m_tallestLine});
    }
    m_measured = true;
}

void Z_GText::keep(const QString& plain, const TextForm* form)
{
    m_plain = plain;
    m_form = form && !form->isPlain() ? form : nullptr;
    m_serial = ++lastSerial;
    reshape();
    reactOnChanged();
    emit onChanged();
}

QString Z_GText::toHtml() const
{
    if (m_document)
        return QGraphicsTextItem::toHtml();
    const QString html = form()->html(m_plain);
    return html.isNull() ? stamp()->document()->toHtml(QByteArray()) : html;
}

void Z_GText::setHtml(const QString& html)
{
    if (!m_document) {
        QString plain;
        if (html.isEmpty()) {
            keep(QString(), nullptr);
            return;
        }
        if (const TextForm* found = TextForm::find(html, QFont(), m_margin, plain)) {
            keep(plain, found);
            return;
        }
        doc();
    }
    QGraphicsTextItem::setHtml(html);
}

QString Z_GText::toPlainText() const
{
    return m_document ? QGraphicsTextItem::toPlainText() : m_plain;
}

void Z_GText::setPlainText(const QString& text)
{
    if (!m_document && TextForm::isPlainText(text)) {
        keep(text, nullptr);
        return;
    }
    doc();
    QGraphicsTextItem::setPlainText(text);
}

bool Z_GText::isEmpty() const
{
    return m_document ? m_document->isEmpty() : m_plain.isEmpty();
}

void Z_GText::setDocumentMargin(double margin)
{
    if (m_document || m_form) {
        doc()->setDocumentMargin(margin);
        return;
    }
    if (margin == m_margin)
        return;
    m_margin = margin;
    m_serial = ++lastSerial;
    reshape();
}

double Z_GText::textWidth() const
{
    return m_document ? QGraphicsTextItem::textWidth() : m_width;
}

void Z_GText::setTextWidth(double width)
{
    if (m_document) {
        QGraphicsTextItem::setTextWidth(width);
        return;
    }
    if (width == m_width)
        return;
    m_width = width;
    reshape();
}

QFont Z_GText::font() const
{
    return m_document ? QGraphicsTextItem::font() : QFont();
}

void Z_GText::setFont(const QFont& font)
{
    doc();
    QGraphicsTextItem::setFont(font);
}

Qt::TextInteractionFlags Z_GText::textInteractionFlags() const
{
    return m_document ? QGraphicsTextItem::textInteractionFlags() : Qt::NoTextInteraction;
}

void Z_GText::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (!m_document && flags == Qt::NoTextInteraction)
        return;
    doc();
    QGraphicsTextItem::setTextInteractionFlags(flags);
}

QTextCursor Z_GText::textCursor() const
{
    doc();
    return QGraphicsTextItem::textCursor();
}

void Z_GText::setTextCursor(const QTextCursor& cursor)
{
    doc();
    QGraphicsTextItem::setTextCursor(cursor);
}

QRectF Z_GText::boundingRect() const
{
    if (m_document)
        return QGraphicsTextItem::boundingRect();
    measure();
    return QRectF(QPointF(0, 0), m_size);
}

QPainterPath Z_GText::shape() const
{
    if (m_document)
        return QGraphicsTextItem::shape();
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool Z_GText::contains(const QPointF& point) const
{
    return boundingRect().contains(point);
}

void Z_GText::setSavedHtml(const QString& html)
{
    if (!m_document) {
        setHtml(html);
        return;
    }
    QString plain;
    // A plain text takes the format of the cursor: only a text without one
    // reads as the html would.
    const TextForm* own = TextForm::plain(m_document->defaultFont(), m_document->documentMargin());
    if (textCursor().charFormat().properties().isEmpty() && TextForm::find(html, m_document->defaultFont(),
                                                                          m_document->documentMargin(), plain) == own)
        QGraphicsTextItem::setPlainText(plain);
    else
        QGraphicsTextItem::setHtml(html);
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
    measure();
    const double tallest = m_document ? tallestLine(m_document) : m_tallestLine;
    if (boundingRect().height() * scale < 1.0 && tallest * scale < 0.1)
        return;
    // A displayed text shows no frame: the scene may still count it as
    // selected after a click, when the selection has long moved on.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (m_document)
        QGraphicsTextItem::paint(painter, &plain, widget);
    else
        stamp()->paint(painter, &plain, widget);
}

void Z_GText::reactOnChanged()
{
    m_blank = toPlainText().trimmed().isEmpty();
    LayoutStamp::bump();
    emit onChangedText(this);
}

void Z_GText::reactOnActionUndo()
{
    doc()->undo();
}

void Z_GText::reactOnActionRedo()
{
    doc()->redo();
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
    // Without a text control the text item's handlers would reach for one;
    // a text without interaction leaves its events to the item's own.
    if (m_document)
        QGraphicsTextItem::mousePressEvent(event);
    else
        QGraphicsItem::mousePressEvent(event);
}

void Z_GText::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_document)
        QGraphicsTextItem::mouseReleaseEvent(event);
    else
        QGraphicsItem::mouseReleaseEvent(event);
    emit onChangedTextCursor(this);
}

void Z_GText::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_document)
        QGraphicsTextItem::mouseMoveEvent(event);
    else
        QGraphicsItem::mouseMoveEvent(event);
}

void Z_GText::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_document)
        QGraphicsTextItem::mouseDoubleClickEvent(event);
    else
        QGraphicsItem::mouseDoubleClickEvent(event);
}

void Z_GText::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (m_document)
        QGraphicsTextItem::contextMenuEvent(event);
    else
        event->ignore();
}

void Z_GText::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_document)
        QGraphicsTextItem::dragEnterEvent(event);
    else
        event->ignore();
}

void Z_GText::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_document)
        QGraphicsTextItem::dragLeaveEvent(event);
    else
        event->ignore();
}

void Z_GText::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_document)
        QGraphicsTextItem::dragMoveEvent(event);
    else
        event->ignore();
}

void Z_GText::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_document)
        QGraphicsTextItem::dropEvent(event);
    else
        event->ignore();
}

void Z_GText::keyReleaseEvent(QKeyEvent* event)
{
    if (m_document)
        QGraphicsTextItem::keyReleaseEvent(event);
    else
        QGraphicsItem::keyReleaseEvent(event);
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
    // A focused text keeps its place in its block even when blank.
    LayoutStamp::bump();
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
    LayoutStamp::bump();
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
    if (m_document)
        QGraphicsTextItem::hoverEnterEvent(event);
    update();
}

void Z_GText::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = false;
    if (m_document)
        QGraphicsTextItem::hoverLeaveEvent(event);
    update();
}
