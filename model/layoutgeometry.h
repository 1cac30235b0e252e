#pragma once

#include "model/z_objectvertical.h"

#include <QGraphicsItem>
#include <QPointF>

// Small geometry steps shared by the layout passes. Icons are compared in
// scene coordinates and moved only vertically, within their own line.
namespace layout {

// The scene y of the icon's origin.
inline double top(const QGraphicsItem* item)
{
    return item->scenePos().y();
}

inline double height(const QGraphicsItem* item)
{
    return item->boundingRect().height();
}

inline double middle(const QGraphicsItem* item)
{
    return top(item) + 0.5 * height(item);
}

// Puts the item's origin at scene y, keeping its scene x.
inline void moveToSceneY(QGraphicsItem* item, double y)
{
    const QPointF target(item->scenePos().x(), y);
    QGraphicsItem* parent = item->parentItem();
    item->setPos(parent ? parent->mapFromScene(target) : target);
}

// Puts the item at a point given in the coordinates of another item.
inline void placeAt(QGraphicsItem* item, const QGraphicsItem* reference, const QPointF& point)
{
    QGraphicsItem* parent = item->parentItem();
    if (parent == reference) {
        item->setPos(point);
        return;
    }
    const QPointF scenePoint = reference->mapToScene(point);
    item->setPos(parent ? parent->mapFromScene(scenePoint) : scenePoint);
}

// Redraws the connector that comes down from the icon above to this one.
inline void reconnectAbove(Z_ObjectVertical* icon)
{
    if (Z_ObjectVertical* above = icon->aboveObjV())
        above->setConnectorTo(icon->topPoint());
}

inline bool isBranchingKind(int kind)
{
    return kind == Defs::idQuestion || kind == Defs::idParaEmitter || kind == Defs::idUpCollector
        || kind == Defs::idChoiceEmitter || kind == Defs::idSilhouetteUp || kind == Defs::idRightUpper;
}

inline bool isJoinKind(int kind)
{
    return kind == Defs::idParaCollector || kind == Defs::idLCollector || kind == Defs::idDownCollector
        || kind == Defs::idQuestionCycle || kind == Defs::idRightDowner;
}

inline bool isLoopLineKind(int kind)
{
    return kind == Defs::idForstart || kind == Defs::idSilhouetteUp || kind == Defs::idLeftUpper;
}

inline bool isLoopEnd(const Z_ObjectVertical* icon)
{
    const int kind = icon->id();
    if (kind == Defs::idLeftDowner)
        return true;
    return (kind == Defs::idForend || kind == Defs::idSilhouetteDown) && icon->leftline;
}

} // namespace layout
