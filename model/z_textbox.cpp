#include "model/z_textbox.h"

#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_txtupper.h"

#include <QGraphicsLineItem>
#include <QTextDocument>
#include <QtGlobal>

namespace {

const double textMargin = 6.0;

Z_GText* makeText(Z_Textbox* block, bool up)
{
    auto* text = new Z_GText(block);
    text->setBlock(block);
    text->setUpText(up);
    text->document()->setDocumentMargin(textMargin);
    return text;
}

bool isBlank(const Z_GText* text)
{
    return text->isBlank();
}

} // namespace

Z_Textbox::Z_Textbox(QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_rect(0, 0, 0, 0)
{
    m_separator = new QGraphicsLineItem(this);
    m_up = makeText(this, true);
    m_base = makeText(this, false);
    setOwner(nullptr);
    m_rect = QRectF(0, 0, 5, 5);
    m_upperHandle = new Z_TxtUpper(this);
    m_upperHandle->setBlock(this);
    m_upperHandle->hide();
    m_hovered = false;
    setAcceptHoverEvents(true);
    setUpperOff(false);
    m_upperHandle->hide();
}

Z_Textbox::~Z_Textbox()
{
    // The texts and the handle are child items and go with the block.
    delete m_separator;
    m_separator = nullptr;
}

void Z_Textbox::setOwner(Z_Object* owner)
{
    m_owner = owner;
    m_up->setOwner(owner);
    m_base->setOwner(owner);
}

Z_Object* Z_Textbox::owner() const
{
    return m_owner.data();
}

Z_GText* Z_Textbox::upText() const
{
    return m_up;
}

Z_GText* Z_Textbox::baseText() const
{
    return m_base;
}

QGraphicsLineItem* Z_Textbox::separator() const
{
    return m_separator;
}

Z_TxtUpper* Z_Textbox::upperHandle() const
{
    return m_upperHandle;
}

bool Z_Textbox::isEmpty() const
{
    return isBlank(m_up) && isBlank(m_base);
}

void Z_Textbox::setWidth(double w)
{
    double h = 0.0;
    QPointF basePos(0, 0);
    if (!isBlank(m_up) || m_up->hasFocus()) {
        // Qt lays a text out again on every call, even at the same width.
        if (m_up->textWidth() != w)
            m_up->setTextWidth(w);
        h = m_up->boundingRect().height();
        m_up->setPos(0, 0);
        basePos = QPointF(0, h + 1);
        const double m = m_up->document()->documentMargin();
        m_separator->setLine(m, h, w - m, h);
        m_separator->show();
    } else {
        m_separator->hide();
    }
    double H = h;
    if (m_base->isEnabled()) {
        if (m_base->textWidth() != w)
            m_base->setTextWidth(w);
        m_base->setPos(basePos);
        H = h + m_base->boundingRect().height();
    }
    setRect(QRectF(0, 0, w, H));
}

void Z_Textbox::fitLayout()
{
    const double wB = m_base->boundingRect().width();
    double W = wB;
    double h = 0.0;
    QPointF basePos(0, 0);
    if (m_upperOff) {
        m_separator->hide();
    } else {
        W = qMax(m_up->boundingRect().width(), wB);
        h = m_up->boundingRect().height();
        m_up->setPos(0, 0);
        basePos = QPointF(0, h + 1);
        const double m = m_up->document()->documentMargin();
        m_separator->setLine(m, h, W - m, h);
        m_separator->show();
    }
    double H = h;
    if (m_base->isVisible()) {
        m_base->setPos(basePos);
        H = h + m_base->boundingRect().height();
    }
    setRect(QRectF(0, 0, W, H));
}

void Z_Textbox::setUpperOff(bool off)
{
    m_upperOff = off;
    m_upperHandle->setVisible(!off);
    m_up->setVisible(!off);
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

void Z_Textbox::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_hovered = true;
    if (m_upperOff)
        m_upperHandle->hide();
    else if (!m_up->isVisible())
        m_upperHandle->show();
}

void Z_Textbox::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_hovered = false;
    if (!m_upperHandle->isHovered())
        m_upperHandle->hide();
}

void Z_Textbox::setRect(const QRectF& rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
}
