/*
 * A small handle, a half-transparent green 12 by 8 rectangle placed 4 above its block's origin,
 * opens a block's UP text. It and Z_Textbox each keep a hover flag and check the other's, so the
 * handle hides only once the cursor has left both. A click hides the handle, makes, enables and
 * shows the UP text, clears it when it holds only whitespace, starts editing, and asks the owner's
 * chart to refresh.
 */
#include "model/z_txtupper.h"

#include "model/gxchart.h"
#include "model/layoutstamp.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_textbox.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

Z_TxtUpper::Z_TxtUpper(QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_rect(0, 0, 12, 8)
    , m_pen(Qt::NoPen)
    , m_brush(Qt::green, Qt::SolidPattern)
{
    setPos(0, -4);
    setAcceptHoverEvents(true);
    setFlag(ItemSendsGeometryChanges, true);
}

QVariant Z_TxtUpper::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (changesLayout(change))
        LayoutStamp::bump();
    return QGraphicsObject::itemChange(change, value);
}

void Z_TxtUpper::setBlock(Z_Textbox* block)
{
    m_block = block;
}

Z_Textbox* Z_TxtUpper::block() const
{
    return m_block.data();
}

bool Z_TxtUpper::isHovered() const
{
    return m_hovered;
}

void Z_TxtUpper::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->save();
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->setOpacity(0.5);
    painter->drawRect(m_rect);
    painter->restore();
}

QRectF Z_TxtUpper::boundingRect() const
{
    return m_rect;
}

void Z_TxtUpper::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_hovered = true;
}

void Z_TxtUpper::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_hovered = false;
    // It hides when its block is gone or no longer hovered; while the block is hovered, the
    // block's own hover-leave hides it later.
    if (!m_block || !m_block->isHovered())
        hide();
}

void Z_TxtUpper::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    hide();
    // The handle is hidden now and gets no leave event, so its flag is cleared here.
    m_hovered = false;
    if (m_block) {
        Z_GText* up = m_block->upText();
        // The undo of its first edit switched it off, not only hid it.
        up->setEnabled(true);
        up->show();
        // A hidden UP text that still holds text is shown as it is, not erased.
        if (up->toPlainText().trimmed().isEmpty())
            up->setHtml(QString());
        up->setEditing(true);
        if (Z_Object* owner = m_block->owner()) {
            // The refresh lays out again now that the UP text is shown and edited; it is skipped
            // when the block has no owner or the owner no chart.
            if (GXChart* chart = owner->masterChart())
                chart->doRefresh(true);
        }
    }
    // Accepted, so the press does not pass on to items beneath.
    event->accept();
}
