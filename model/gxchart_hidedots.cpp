// Hiding every dot of a chart ends all offers at once.
#include "model/gxchart.h"

#include "model/z_object.h"
#include "model/z_objectvertical.h"

void GXChart::hideDots()
{
    listShownDots.clear();
    currentDotIndex = 0;
    // Over a copy: hiding must not depend on what the icons do to the list.
    const QList<Z_ObjectVertical*> icons = listObjV;
    for (Z_ObjectVertical* icon : icons) {
        if (!icon)
            continue;
        icon->hideDots();
        if (Z_Object* left = icon->leftObjL()) {
            left->hideDots();
            if (Z_Object* further = left->leftObjL())
                further->hideDots();
        }
        if (Z_Object* right = icon->rightObjR()) {
            right->hideDots();
            if (Z_Object* further = right->rightObjR())
                further->hideDots();
        }
    }
}
