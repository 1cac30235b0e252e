#pragma once

#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QList>

// Concrete stand-ins for the abstract element bases: they paint nothing.
class TestItem : public ZPrimaObject
{
public:
    using ZPrimaObject::ZPrimaObject;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

class TestIcon : public Z_ObjectVertical
{
public:
    explicit TestIcon(QGraphicsItem* parent = nullptr, int kindId = Defs::idAction)
        : Z_ObjectVertical(parent)
    {
        setID(Defs::DRIdents(kindId));
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// A side attachment as far as the icon base knows one: kind 3 or 2.
class TestSideIcon : public Z_Object
{
public:
    explicit TestSideIcon(QGraphicsItem* parent = nullptr, int kind = 3)
        : Z_Object(parent)
    {
        setKindObject(kind);
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Puts the icons on the line, top to bottom, linked both ways.
inline void linkRun(Z_VLine* line, const QList<Z_ObjectVertical*>& icons)
{
    line->setFirstObjV(icons.value(0));
    for (int i = 0; i < icons.size(); ++i) {
        Z_ObjectVertical* icon = icons.at(i);
        icon->setParentItem(line);
        icon->setVLine(line);
        icon->setAboveObjV(i > 0 ? icons.at(i - 1) : nullptr);
        icon->setBelowObjV(i + 1 < icons.size() ? icons.at(i + 1) : nullptr);
    }
}
