/*
 * A text block defers making its two Z_GText items until something asks for them, and until then
 * TextPlace keeps the visibility, width and position meant for each text, while layout answers
 * from emptyTextSize. setWidth and fitLayout stack the UP text, the separator and the base text,
 * then set the block's rectangle. Most setters bump LayoutStamp only when a value really changes,
 * so a refresh that changes nothing leaves the stamp alone. Hovering shows the Z_TxtUpper handle
 * when the UP text is hidden and not switched off.
 */
#include "model/z_textbox.h"

#include "model/layoutstamp.h"
#include "model/lineitem.h"
#include "model/textform.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_txtupper.h"

#include <QGraphicsLineItem>
#include <QHash>
#include <QTextDocument>
#include <QtGlobal>

namespace {

// The document margin of every text that is made and of the probe in emptyTextSize, so that an
// absent text measures as an empty made one would; it is also the inset of the separator's ends.
const double textMargin = 6.0;

// A text not yet made counts as blank.
bool isBlank(const Z_GText* text)
{
    return !text || text->isBlank();
}

} // namespace

// Measured on a real text item once per width. The program never changes the
// application's font, which every text takes.
QSizeF Z_Textbox::emptyTextSize(double width)
{
    // Nearly every absent text asks at its natural width: the last answer
    // spares the table on every block of every refresh.
    static double lastWidth = -2.0;
    static QSizeF lastSize;
    if (width == lastWidth)
        return lastSize;
    // A width not seen before goes to the table, and a miss builds a probe.
    static QHash<double, QSizeF> sizes;
    const auto known = sizes.constFind(width);
    if (known != sizes.constEnd()) {
        lastWidth = width;
        lastSize = *known;
        return lastSize;
    }
    // The probe takes the same margin as makeText gives a text; a negative width, such as
    // TextPlace's default of -1, leaves it at its natural width.
    QGraphicsTextItem probe;
    probe.document()->setDocumentMargin(textMargin);
    if (width >= 0)
        probe.setTextWidth(width);
    const QSizeF size = probe.boundingRect().size();
    // The size is keyed by the exact width, so 100.0 and 100.0000001 get separate entries.
    sizes.insert(width, size);
    lastWidth = width;
    lastSize = size;
    return size;
}

// Empty html is kept plain without asking TextForm; otherwise TextForm::find decides with the
// default font and the block margin, and the plain text it fills in is discarded.
bool Z_Textbox::keepsPlain(const QString& html)
{
    QString plain;
    return html.isEmpty() || TextForm::find(html, QFont(), textMargin, plain);
}

Z_Textbox::Z_Textbox(QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_rect(0, 0, 5, 5)
{
    setAcceptHoverEvents(true);
    // A block draws nothing itself, only its texts and separator do: a view
    // then passes over it without preparing a paint, and over an empty one
    // at once. An icon has a dozen blocks, most of them empty.
    setFlag(ItemHasNoContents, true);
    // Without this flag itemChange would not see position changes, and moving a block would not
    // bump the stamp.
    setFlag(ItemSendsGeometryChanges, true);
}

QVariant Z_Textbox::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Only the changes that changesLayout picks bump the stamp; the base class still handles every
    // change.
    if (changesLayout(change))
        LayoutStamp::bump();
    return QGraphicsObject::itemChange(change, value);
}

Z_Textbox::~Z_Textbox() = default;

// Const so that the getters can make a text on demand; it copies every setting held for the absent
// text and stores the item before the owner adopts it, so later calls return this item. The width
// is set only when it is non-negative, so the text otherwise stays at its natural width.
Z_GText* Z_Textbox::makeText(bool up) const
{
    auto* self = const_cast<Z_Textbox*>(this);
    auto* text = new Z_GText(self);
    text->setBlock(self);
    text->setUpText(up);
    text->setDocumentMargin(textMargin);
    text->setMainText(m_mainTexts);
    text->setAcceptHoverEvents(m_textsHover);
    const TextPlace& place = up ? m_upPlace : m_basePlace;
    text->setVisible(place.visible);
    if (place.width >= 0)
        text->setTextWidth(place.width);
    text->setPos(place.pos);
    (up ? m_up : m_base) = text;
    text->setOwner(m_owner.data());
    if (m_owner)
        m_owner->adoptText(text);
    return text;
}

// adoptText is called only when the owner really changes and is non-null, so setting the same
// owner twice adopts nothing twice; a text made later is adopted in makeText.
void Z_Textbox::setOwner(Z_Object* owner)
{
    const bool changed = m_owner.data() != owner;
    m_owner = owner;
    for (Z_GText* text : {m_up, m_base}) {
        if (!text)
            continue;
        text->setOwner(owner);
        if (changed && owner)
            owner->adoptText(text);
    }
}

Z_Object* Z_Textbox::owner() const
{
    return m_owner.data();
}

Z_GText* Z_Textbox::upText() const
{
    return m_up ? m_up : makeText(true);
}

Z_GText* Z_Textbox::baseText() const
{
    return m_base ? m_base : makeText(false);
}

// Reading the plain text never makes a text item.
QString Z_Textbox::upPlainText() const
{
    return m_up ? m_up->toPlainText() : QString();
}

QString Z_Textbox::basePlainText() const
{
    return m_base ? m_base->toPlainText() : QString();
}

void Z_Textbox::setUpVisible(bool on)
{
    if (m_upPlace.visible != on)
        LayoutStamp::bump();
    m_upPlace.visible = on;
    if (m_up)
        m_up->setVisible(on);
}

// Seen with the icon: a hidden line (a silhouette's hidden End branch) hides
// its icons, yet their texts keep their place, so that the icon measures the
// same hidden or shown, and as a reading lays it out.
bool Z_Textbox::isUpVisible() const
{
    const QGraphicsItem* icon = parentItem();
    return m_up ? m_up->isVisibleTo(icon) : m_upPlace.visible && isVisibleTo(icon);
}

void Z_Textbox::setBaseVisible(bool on)
{
    if (m_basePlace.visible != on)
        LayoutStamp::bump();
    m_basePlace.visible = on;
    if (m_base)
        m_base->setVisible(on);
}

bool Z_Textbox::isBaseVisible() const
{
    const QGraphicsItem* icon = parentItem();
    return m_base ? m_base->isVisibleTo(icon) : m_basePlace.visible && isVisibleTo(icon);
}

void Z_Textbox::setMainTexts(bool main)
{
    m_mainTexts = main;
    for (Z_GText* text : {m_up, m_base}) {
        if (text)
            text->setMainText(main);
    }
}

void Z_Textbox::setTextsHover(bool on)
{
    m_textsHover = on;
    for (Z_GText* text : {m_up, m_base}) {
        if (text)
            text->setAcceptHoverEvents(on);
    }
}

bool Z_Textbox::hasFocusedText() const
{
    return (m_up && m_up->hasFocus()) || (m_base && m_base->hasFocus());
}

// The base text is tested first, so it wins where the two rectangles overlap; an absent text is
// hit-tested with its stored place and empty size, and a hit makes it.
Z_GText* Z_Textbox::textAt(const QPointF& point) const
{
    if (textRect(m_base, m_basePlace).contains(point))
        return baseText();
    if (textRect(m_up, m_upPlace).contains(point))
        return upText();
    return nullptr;
}

// A made text gives its bounding rectangle mapped into block coordinates; an absent one gives its
// stored position with the empty size for its stored width.
QRectF Z_Textbox::textRect(const Z_GText* text, const TextPlace& place) const
{
    if (text)
        return text->mapRectToParent(text->boundingRect());
    return QRectF(place.pos, emptyTextSize(place.width));
}

// Made on first use and hidden until showSeparator places it.
QGraphicsLineItem* Z_Textbox::separator() const
{
    if (!m_separator) {
        m_separator = new LineItem(const_cast<Z_Textbox*>(this));
        m_separator->hide();
    }
    return m_separator;
}

Z_TxtUpper* Z_Textbox::upperHandle() const
{
    if (!m_upperHandle) {
        auto* self = const_cast<Z_Textbox*>(this);
        m_upperHandle = new Z_TxtUpper(self);
        m_upperHandle->setBlock(self);
        // Over the texts, whichever is made first.
        m_upperHandle->setZValue(1);
        m_upperHandle->hide();
    }
    return m_upperHandle;
}

bool Z_Textbox::isEmpty() const
{
    return isBlank(m_up) && isBlank(m_base);
}

void Z_Textbox::setTextWidth(Z_GText* text, TextPlace& place, double w)
{
    if (place.width != w)
        LayoutStamp::bump();
    place.width = w;
    // Qt lays a text out again on every call, even at the same width.
    if (text && text->textWidth() != w)
        text->setTextWidth(w);
}

// The position is always recorded, but the item moves only when it differs; this does not bump the
// stamp itself.
void Z_Textbox::setTextPos(Z_GText* text, TextPlace& place, const QPointF& pos)
{
    place.pos = pos;
    if (text && text->pos() != pos)
        text->setPos(pos);
}

// The line runs from m to w - m at height h: with w 120, margin 6 and h 20 it goes from (6,20) to
// (114,20).
void Z_Textbox::showSeparator(double m, double h, double w)
{
    QGraphicsLineItem* line = separator();
    const QLineF wanted(m, h, w - m, h);
    if (line->line() != wanted)
        line->setLine(wanted);
    line->show();
}

void Z_Textbox::hideSeparator()
{
    if (m_separator)
        m_separator->hide();
}

// The UP text is laid out only when it is made and either holds text or has focus, so an empty UP
// text being typed into keeps its place. With an UP height of 22 and a base height of 30, the base
// sits at (0,23) and the heights add to 52. The base counts when it is enabled, or, while not
// made, when the block is.
void Z_Textbox::setWidth(double w)
{
    double h = 0.0;
    QPointF basePos(0, 0);
    if (m_up && (!m_up->isBlank() || m_up->hasFocus())) {
        setTextWidth(m_up, m_upPlace, w);
        h = m_up->boundingRect().height();
        setTextPos(m_up, m_upPlace, QPointF(0, 0));
        basePos = QPointF(0, h + 1);
        showSeparator(textMargin, h, w);
    } else {
        hideSeparator();
    }
    double H = h;
    if (m_base ? m_base->isEnabled() : isEnabled()) {
        setTextWidth(m_base, m_basePlace, w);
        setTextPos(m_base, m_basePlace, basePos);
        H = h + textRect(m_base, m_basePlace).height();
    }
    setRect(QRectF(0, 0, w, H));
}

// The width is the wider of the two natural widths; with the upper text off, the base sits at the
// top and its width alone counts. Unlike setWidth, this lays out the UP text even when it is
// blank, and it counts the base only when isBaseVisible.
void Z_Textbox::fitLayout()
{
    const double wB = textRect(m_base, m_basePlace).width();
    double W = wB;
    double h = 0.0;
    QPointF basePos(0, 0);
    if (m_upperOff) {
        hideSeparator();
    } else {
        const QSizeF up = textRect(m_up, m_upPlace).size();
        W = qMax(up.width(), wB);
        h = up.height();
        setTextPos(m_up, m_upPlace, QPointF(0, 0));
        basePos = QPointF(0, h + 1);
        showSeparator(textMargin, h, W);
    }
    double H = h;
    if (isBaseVisible()) {
        setTextPos(m_base, m_basePlace, basePos);
        H = h + textRect(m_base, m_basePlace).height();
    }
    setRect(QRectF(0, 0, W, H));
}

void Z_Textbox::setUpperOff(bool off)
{
    if (m_upperOff != off)
        LayoutStamp::bump();
    m_upperOff = off;
    // A handle is made only when it is to be seen.
    if (m_upperHandle)
        m_upperHandle->setVisible(!off);
    // This goes through setUpVisible, which bumps again only if the visibility itself changes.
    setUpVisible(!off);
}

bool Z_Textbox::isUpperOff() const
{
    return m_upperOff;
}

bool Z_Textbox::isHovered() const
{
    return m_hovered;
}

void Z_Textbox::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

QRectF Z_Textbox::boundingRect() const
{
    return m_rect;
}

// With the upper text off, an existing handle is hidden; otherwise the handle, made if needed, is
// shown only while the UP text is not visible.
void Z_Textbox::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_hovered = true;
    if (m_upperOff) {
        if (m_upperHandle)
            m_upperHandle->hide();
    } else if (!isUpVisible()) {
        upperHandle()->show();
    }
}

void Z_Textbox::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_hovered = false;
    // The handle stays while the cursor is on it, and its own hover-leave hides it once neither it
    // nor the block is hovered.
    if (m_upperHandle && !m_upperHandle->isHovered())
        m_upperHandle->hide();
}

void Z_Textbox::setRect(const QRectF& rect)
{
    // The same rectangle comes back on nearly every refresh: the exact test
    // first, the fuzzy one of QRectF after.
    if ((rect.x() == m_rect.x() && rect.y() == m_rect.y() && rect.width() == m_rect.width()
         && rect.height() == m_rect.height())
        || rect == m_rect)
        return;
    // QGraphicsItem requires this before the bounding rectangle changes, or the scene keeps stale
    // index and paint areas.
    prepareGeometryChange();
    m_rect = rect;
    LayoutStamp::bump();
}
