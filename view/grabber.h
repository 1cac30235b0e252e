#pragma once

#include <QPointer>

class GXRep;
class Z_Object;

// The selection of a repository: the icon its handles are attached to and
// the icon attached before the last release.
class Grabber
{
public:
    Grabber();
    ~Grabber();
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    void setRep(GXRep* rep);
    GXRep* rep() const;

    // Selects obj (null selects nothing); with detachFirst the icon held
    // before is released first.
    void attachZObject(Z_Object* obj, bool detachFirst);
    // Releases the selected icon; keepMode leaves the repository's mode as it is.
    void detachZObject(bool keepMode);

    Z_Object* zObject() const;
    Z_Object* prevZObject() const;
    void resetPrevZObject();
    // The undo commands record the icon the view resumes from.
    void setPrevZObject(Z_Object* obj);

    // Fit the handles to the attached icon's size and place after a layout.
    void updateRects();
    void updatePositions();

private:
    QPointer<GXRep> m_rep;
    QPointer<Z_Object> m_prevZObject;
    QPointer<Z_Object> m_zObject;
};
