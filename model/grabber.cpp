/*
 * Manages one repository's selection through five handle items, created lazily and tracked by
 * QPointer. Attaching an icon saves the pane's hidden text through the model shell and marks the
 * icon as being edited. It gives each handle the icon or null according to the icon's allowed
 * controls, and switches the repository to Block mode where the current mode allows. It then shows
 * dots according to the icon's kind and scrolls the icon into view. Releasing unmarks the icon,
 * remembers it as the previous one and detaches all handles. Unless told to keep the mode,
 * releasing also hides the dots and returns the repository to Actual mode.
 */
#include "model/grabber.h"

#include "model/control.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"

#include <QGraphicsRectItem>

namespace {

// The QPointer is null both before the first call and after the handle was deleted along with an
// icon it was a child of. In either case a fresh handle is made, parentless and hidden.
template <class T>
T* ensureHandle(QPointer<T>& handle, Grabber* grabber)
{
    if (!handle) {
        handle = new T(nullptr);
        handle->setGrabber(grabber);
    }
    return handle.data();
}

} // namespace

Grabber::Grabber()
{
    // Creates all five handles up front.
    handles();
}

Grabber::~Grabber()
{
    // Passing true means destroying the grabber leaves the repository's mode and dots alone.
    detachZObject(true);
    m_prevZObject = nullptr;
    for (Control* handle : {static_cast<Control*>(m_body.data()), static_cast<Control*>(m_move.data()),
                            static_cast<Control*>(m_down.data()), static_cast<Control*>(m_right.data()),
                            static_cast<Control*>(m_left.data())}) {
        // Handles already deleted with their icon are null here and are skipped.
        if (handle)
            handle->deleteLater();
    }
}

QList<Control*> Grabber::handles()
{
    // attachZObject indexes this list by position, so the order must match its permitted array.
    return {ensureHandle(m_left, this), ensureHandle(m_right, this), ensureHandle(m_down, this),
            ensureHandle(m_move, this), ensureHandle(m_body, this)};
}

void Grabber::detachHandles()
{
    for (Control* handle : handles())
        handle->setZObject(nullptr);
}

ControlLeft* Grabber::controlLeft()
{
    return ensureHandle(m_left, this);
}

ControlRight* Grabber::controlRight()
{
    return ensureHandle(m_right, this);
}

void Grabber::setRep(GXRep* rep)
{
    m_rep = rep;
}

GXRep* Grabber::rep() const
{
    return m_rep.data();
}

void Grabber::hideCurRepDots()
{
    if (ModelShell* shell = ModelShell::instance())
        shell->hideCurRepDots(m_rep);
    else if (m_rep)
        m_rep->hideChartDots();
}

void Grabber::attachZObject(Z_Object* obj, bool detachFirst)
{
    if (detachFirst)
        detachZObject(false);
    // The pane belongs to the icon attached so far: a re-attach must not
    // lose what was typed into it.
    ModelShell* shell = ModelShell::instance();
    if (shell)
        shell->storeHiddenText();

    // While the clipboard holds a chart fragment, nothing is selected: the selection is emptied
    // and the handles are detached.
    if (shell && shell->isClipboardChartFragment()) {
        m_zObject = nullptr;
        detachHandles();
        return;
    }
    m_zObject = obj;
    if (!obj) {
        detachHandles();
        return;
    }

    if (shell)
        shell->selectionAttached(obj);
    obj->setEditing(true);

    const QList<Control*> five = handles();
    five.at(4)->setZObject(obj);
    const Z_Object::Controls& allowed = obj->allowedControls();
    // Follows the order of handles(). A handle that is not allowed gets null, which disables and
    // hides it; an icon that allows only move and body shows just those two.
    const bool permitted[] = {allowed.left, allowed.right, allowed.down, allowed.move, allowed.body};
    for (int i = 0; i < five.size(); ++i)
        five.at(i)->setZObject(permitted[i] ? obj : nullptr);

    GXRep* rep = m_rep.data();
    if (rep && shell) {
        const int mode = rep->mode();
        // These three modes survive a new selection; any other mode becomes rmBlock.
        if (mode != Defs::rmFindBranch && mode != Defs::rmInsert && mode != Defs::rmTrace)
            shell->setRepMode(Defs::rmBlock, 0);
    }
    // setRepMode may have released or replaced the icon (a fragment appeared
    // on the clipboard meanwhile); go on only with the icon still attached.
    if (m_zObject != obj)
        return;

    // Read again because setRepMode may have changed it. With no repository, none of the branches
    // below shows dots.
    const int mode = rep ? int(rep->mode()) : int(Defs::rmNotSelected);
    GXChart* chart = obj->masterChart();
    switch (obj->kindObject()) {
    case 1: {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(obj);
        // Zero when the icon is not a Z_ObjectVertical.
        const int side = vertical ? vertical->offsetSide() : 0;
        ControlLeft* left = controlLeft();
        ControlRight* right = controlRight();
        // Only the side the icon reaches further to may be widened.
        if (side >= 0 && side <= 2) {
            // Side 1 hides the right handle, side 2 hides the left, and side 0 keeps both. A
            // handle that is not allowed stays hidden either way.
            left->setVisible(side != 2 && left->isEnabled());
            right->setVisible(side != 1 && right->isEnabled());
        } else {
            // Any other side is only reported, and visibility stays as setZObject left it.
            report(QStringLiteral("Grabber::attachZObject"), QStringLiteral("UNKNOW SIDE"),
                   ReportKind::Information);
        }
        // The dots of the previous selection are hidden before this icon's dots are shown.
        hideCurRepDots();
        if (mode == Defs::rmBlock && chart && vertical)
            chart->showDotsForBlock(obj, vertical->vLine(), obj, true, 22);
        else if (mode == Defs::rmInsert)
            obj->showDots();
        break;
    }
    case 2:
    case 3:
        hideCurRepDots();
        if (mode == Defs::rmBlock && chart)
            chart->showDotsForBlock(obj, nullptr, obj, false, obj->kindObject() == 2 ? 23 : 24);
        else if (mode == Defs::rmInsert)
            obj->showDots();
        break;
    default:
        break;
    }

    if (shell)
        shell->scrollToObject(obj);
}

void Grabber::detachZObject(bool keepMode)
{
    // The shell is told of the release even when nothing is attached, in which case it receives
    // null.
    if (ModelShell* shell = ModelShell::instance())
        shell->selectionReleased(m_zObject.data());
    if (Z_Object* obj = m_zObject.data()) {
        GXChart* chart = obj->masterChart();
        if (GXRep* owner = chart ? chart->rep() : nullptr)
            owner->selectionFrame()->hide();
        // Remembered as the previous icon before it leaves editing.
        m_prevZObject = obj;
        obj->setEditing(false);
    }
    m_zObject = nullptr;
    detachHandles();

    // The dots and the mode stay as they are when keepMode is set or there is no repository.
    if (keepMode || !m_rep)
        return;
    hideCurRepDots();
    ModelShell* shell = ModelShell::instance();
    // Trace mode survives a release; any other mode returns to rmActual.
    if (shell && m_rep->mode() != Defs::rmTrace)
        shell->setRepMode(Defs::rmActual, 0);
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
    // Handles that went with a deleted icon are null and are skipped. A handle without an icon
    // returns from updateRect at once.
    for (Control* handle : {static_cast<Control*>(m_body.data()), static_cast<Control*>(m_move.data()),
                            static_cast<Control*>(m_down.data()), static_cast<Control*>(m_left.data()),
                            static_cast<Control*>(m_right.data())}) {
        if (handle)
            handle->updateRect();
    }
}

void Grabber::updatePositions()
{
    for (Control* handle : {static_cast<Control*>(m_body.data()), static_cast<Control*>(m_move.data()),
                            static_cast<Control*>(m_down.data()), static_cast<Control*>(m_left.data()),
                            static_cast<Control*>(m_right.data())}) {
        if (handle)
            handle->updatePos();
    }
}
