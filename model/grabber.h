#pragma once

#include <QList>
#include <QPointer>

class Control;
class ControlBody;
class ControlDown;
class ControlLeft;
class ControlMove;
class ControlRight;
class GXRep;
class Z_Object;

// The selection of a repository: the icon its handles are attached to and
// the icon attached before the last release. While an icon is attached the
// main window's hidden-text pane holds its hidden text, which goes back into
// the icon whenever the selection leaves it; the grabber reaches the window
// through the model shell.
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
    // before is released first. Puts the repository into Block mode, offers
    // the icon's dots and scrolls it into view.
    void attachZObject(Z_Object* obj, bool detachFirst);
    // Releases the selected icon; keepMode leaves the repository's mode and
    // its dots as they are.
    void detachZObject(bool keepMode);

    Z_Object* zObject() const;
    Z_Object* prevZObject() const;
    void resetPrevZObject();
    // The undo commands record the icon the view resumes from.
    void setPrevZObject(Z_Object* obj);

    // The two width handles; a handle that went with a deleted icon is
    // made anew.
    ControlLeft* controlLeft();
    ControlRight* controlRight();

    // Fit the handles to the attached icon's size and place after a layout.
    void updateRects();
    void updatePositions();

private:
    // Hides and unmarks the dots of every chart of the current repository
    // (of its own without a shell).
    void hideCurRepDots();
    // The five handles in the order left, right, down, move, body.
    QList<Control*> handles();
    void detachHandles();

    // Owned; a handle attached to an icon is its child item and goes when
    // the icon is deleted.
    QPointer<ControlLeft> m_left;
    QPointer<ControlRight> m_right;
    QPointer<ControlDown> m_down;
    QPointer<ControlMove> m_move;
    QPointer<ControlBody> m_body;
    QPointer<GXRep> m_rep;
    QPointer<Z_Object> m_prevZObject;
    QPointer<Z_Object> m_zObject;
};
