/*
 * Groups a long line's icons under runs that draw nothing, so a view can pass over a whole run at
 * once. groupLine walks the icons top to bottom, keeps the runs they already hang in while those
 * stay small, and opens new runs when they do not. Afterwards it hands back and deletes any run it
 * no longer uses.
 */
#include "model/paintsegment.h"

#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QSet>

PaintSegment::PaintSegment(QGraphicsItem* line)
    : QGraphicsItem(line)
{
    // Declares the icons to lie within the run's area, so the scene can pass over the run as a
    // whole.
    setFlag(ItemContainsChildrenInShape, true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void PaintSegment::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

void PaintSegment::setArea(const QRectF& area)
{
    if (area == m_area)
        return;
    // The area is the bounding rectangle, so the scene must be told before it changes.
    prepareGeometryChange();
    m_area = area;
}

namespace {

PaintSegment* segmentOf(const QGraphicsItem* item)
{
    QGraphicsItem* parent = item->parentItem();
    return parent && parent->type() == PaintSegment::Type ? static_cast<PaintSegment*>(parent) : nullptr;
}

QList<Z_ObjectVertical*> iconsOf(Z_VLine* line)
{
    QList<Z_ObjectVertical*> icons;
    QSet<Z_ObjectVertical*> seen;
    // The walk stops at the first repeated icon, so a cycle of below links cannot loop forever.
    for (Z_ObjectVertical* icon = line->firstObjV(); icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        icons.append(icon);
    }
    return icons;
}

} // namespace

void PaintSegment::groupLine(Z_VLine* line)
{
    const QList<Z_ObjectVertical*> icons = iconsOf(line);
    const bool group = icons.size() >= longLine;
    PaintSegment* current = nullptr;
    int count = 0;
    QSet<PaintSegment*> used;
    for (Z_ObjectVertical* icon : icons) {
        PaintSegment* own = segmentOf(icon);
        // An icon that hangs elsewhere than on its line or one of the line's
        // runs is left where it is.
        if (own ? own->parentItem() != line : icon->parentItem() != line)
            continue;
        if (!group) {
            if (own)
                icon->setParentItem(line);
            continue;
        }
        // A run grows up to twice runLength icons; an icon in a run not yet used opens that run
        // instead.
        if (own && own == current && count < 2 * runLength) {
            ++count;
        } else if (own && own != current && !used.contains(own)) {
            current = own;
            used.insert(own);
            count = 1;
        } else {
            // A fresh run starts when none is open, the open one holds 64 icons, or the icon's own
            // run is full; for example, the 65th icon of one run moves into a new run.
            if (!current || count >= 2 * runLength || (own && own == current)) {
                current = new PaintSegment(line);
                used.insert(current);
                count = 0;
            }
            icon->setParentItem(current);
            ++count;
        }
        // Runs stack as their icons do down the line.
        if (count == 1)
            current->setZValue(icon->zValue());
    }
    for (QGraphicsItem* child : line->childItems()) {
        if (child->type() != Type || (used.contains(static_cast<PaintSegment*>(child)) && group))
            continue;
        // Whatever a run no longer used still holds goes back to the line.
        for (QGraphicsItem* held : child->childItems())
            held->setParentItem(line);
        delete child;
    }
    // A second pass deletes runs that kept none of their icons.
    for (QGraphicsItem* child : line->childItems()) {
        if (child->type() == Type && child->childItems().isEmpty())
            delete child;
    }
}
