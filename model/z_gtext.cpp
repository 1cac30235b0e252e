#include "model/z_gtext.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/modelshell.h"
#include "model/z_object.h"
#include "model/z_textbox.h"

#include <QFocusEvent>
#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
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
    return m_document;
}

namespace {

// The html written for a text without formatting, in pieces: what comes
// before the first paragraph, between two paragraphs and after the last.
// It depends on the document's font and frame, and is worked out again when
// they differ from those it was worked out for.
struct PlainHtml {
    QFont font;
    QTextFrameFormat frame;
    QString head;
    QString between;
    QString tail;
    bool known = false;
};

const PlainHtml& plainHtmlFor(const QTextDocument* document)
{
    static PlainHtml plain;
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    if (plain.known && plain.font == document->defaultFont() && plain.frame == frame)
        return plain;
    QTextDocument probe;
    probe.setDefaultFont(document->defaultFont());
    probe.rootFrame()->setFrameFormat(frame);
    const QString first = QStringLiteral("Tq1Z");
    const QString second = QStringLiteral("Tq2Z");
    probe.setPlainText(first + QLatin1Char('\n') + second);
    const QString html = probe.toHtml(QByteArray());
    const int at1 = html.indexOf(first);
    const int at2 = html.indexOf(second);
    plain.font = document->defaultFont();
    plain.frame = frame;
    plain.known = at1 >= 0 && at2 > at1;
    if (plain.known) {
        plain.head = html.left(at1);
        plain.between = html.mid(at1 + first.size(), at2 - at1 - first.size());
        plain.tail = html.mid(at2 + second.size());
    }
    return plain;
}

// The plain text of a paragraph as written in the html, or false when it
// holds anything but characters and the four escapes the writer makes.
bool unescapeParagraph(const QStringRef& written, QString& plain)
{
    static const QLatin1String escapes[] = {QLatin1String("&amp;"), QLatin1String("&lt;"),
                                            QLatin1String("&gt;"), QLatin1String("&quot;")};
    static const char escaped[] = {'&', '<', '>', '"'};
    for (int i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        const ushort u = c.unicode();
        // Controls, line and paragraph separators and the document's own
        // marks are not plain characters.
        if (u < 0x20 || u == 0x7f || u == '<' || u == '>' || u == 0x2028 || u == 0x2029
            || (u >= 0xfdd0 && u <= 0xfdef) || u == 0xfffc || u == QChar::Nbsp)
            return false;
        if (u != '&') {
            plain += c;
            continue;
        }
        bool known = false;
        for (int k = 0; k < 4 && !known; ++k) {
            if (written.mid(i, escapes[k].size()) == escapes[k]) {
                plain += QLatin1Char(escaped[k]);
                i += escapes[k].size() - 1;
                known = true;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

// The plain text the html was written for, or false when the html is not
// what the writer makes for a text without formatting in the document.
bool plainTextOf(const QString& html, const QTextDocument* document, QString& plain)
{
    const PlainHtml& form = plainHtmlFor(document);
    if (!form.known || !html.startsWith(form.head) || !html.endsWith(form.tail))
        return false;
    const int end = html.size() - form.tail.size();
    int from = form.head.size();
    if (end < from)
        return false;
    plain.reserve(end - from);
    for (;;) {
        int next = html.indexOf(form.between, from);
        if (next < 0 || next >= end)
            next = end;
        if (!unescapeParagraph(html.midRef(from, next - from), plain))
            return false;
        if (next == end)
            return true;
        plain += QLatin1Char('\n');
        from = next + form.between.size();
    }
}

} // namespace

void Z_GText::setSavedHtml(const QString& html)
{
    QString plain;
    // A plain text takes the format of the cursor: only a text without one
    // reads as the html would.
    if (textCursor().charFormat().properties().isEmpty() && plainTextOf(html, m_document, plain))
        setPlainText(plain);
    else
        setHtml(html);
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
    LayoutStamp::bump();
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
    QGraphicsTextItem::hoverEnterEvent(event);
    update();
}

void Z_GText::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = false;
    QGraphicsTextItem::hoverLeaveEvent(event);
    update();
}
