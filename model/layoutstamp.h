#pragma once

#include <QGraphicsItem>
#include <QtGlobal>

#include <cstring>

// Counts the changes to what a chart's layout reads: the links between
// icons and lines, their bounds, places, parents and visibility, their
// texts and blocks, and the dots. Every such change, made anywhere, moves
// the count on; a chart laid out at the present count lays out again to the
// same places, so its refresh does only what does not depend on them.
class LayoutStamp
{
public:
    static quint64 now() { return s_count; }
    static void bump() { ++s_count; }
    // Takes back the changes counted since `count`: for a step that passes
    // through states it leaves again, and has found that everything it
    // touched stands as it stood.
    static void rewind(quint64 count) { s_count = count; }

private:
    static inline quint64 s_count = 1;
};

// A hash of the public members the layout reads: those are written without
// a setter to go through, so a chart compares their hash with the one its
// last layout left instead.
class LayoutDigest
{
public:
    void addWord(quint64 value) { m_hash = (m_hash ^ value) * 0x100000001b3ull; }
    void addReal(double value)
    {
        quint64 bits = 0;
        static_assert(sizeof(bits) == sizeof(value), "a double is 64 bits");
        std::memcpy(&bits, &value, sizeof(bits));
        addWord(bits);
    }
    void addPointer(const void* pointer) { addWord(quint64(quintptr(pointer))); }
    quint64 value() const { return m_hash; }

private:
    quint64 m_hash = 0xcbf29ce484222325ull;
};

// The item changes that move the count on: a place, a parent, a child, the
// visibility, the transformation or the scene.
inline bool changesLayout(QGraphicsItem::GraphicsItemChange change)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemChildAddedChange:
    case QGraphicsItem::ItemChildRemovedChange:
    case QGraphicsItem::ItemVisibleHasChanged:
    case QGraphicsItem::ItemEnabledHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemZValueHasChanged:
        return true;
    default:
        return false;
    }
}
