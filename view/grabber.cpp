/*
 * Holds the repository and the selected icon behind QPointers, so a deleted one reads as null.
 * Attaching an icon marks it as being edited; detaching clears that mark and records the icon as
 * the previous one.
 */
#include "view/grabber.h"

#include "model/gxrep.h"
#include "model/z_object.h"

Grabber::Grabber() = default;

Grabber::~Grabber()
{
    detachZObject(true);
    m_prevZObject = nullptr;
}

void Grabber::setRep(GXRep* rep)
{
    m_rep = rep;
}

GXRep* Grabber::rep() const
{
    return m_rep.data();
}

void Grabber::attachZObject(Z_Object* obj, bool detachFirst)
{
    // Without detachFirst, the icon held before keeps its editing mark and is not recorded as the
    // previous icon.
    if (detachFirst)
        detachZObject(false);
    m_zObject = obj;
    if (!obj)
        return;
    obj->setEditing(true);
}

void Grabber::detachZObject(bool keepMode)
{
    Q_UNUSED(keepMode)
    if (Z_Object* obj = m_zObject.data()) {
        m_prevZObject = obj;
        obj->setEditing(false);
    }
    m_zObject = nullptr;
}

Z_Object* Grabber::zObject() const
{
    return m_zObject.data();
}

Z_Object* Grabber::prevZObject() const
{
    return m_prevZObject.data();
}

void Grabber::resetPrevZObject()
{
    m_prevZObject = nullptr;
}

void Grabber::setPrevZObject(Z_Object* obj)
{
    m_prevZObject = obj;
}

void Grabber::updateRects()
{
}

void Grabber::updatePositions()
{
}
