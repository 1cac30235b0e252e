// The chart view's mouse, wheel and Return key, and the pointer entering and
// leaving it. Presses on icons, dots and handles are the items' own; the
// view pans, zooms, keeps the mode's picture beside the pointer and acts on
// clicks into empty space.
#include "view/viewer.h"

#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/paintsegment.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"
#include "model/z_vline.h"
#include "view/viewshell.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <QtMath>

namespace {

// The fragments that wait for a dot, in the order a click into empty space
// looks for them; the first one found is dropped.
const char* const waitingFragmentTypes[] = {
    "text/gx-rparam1", "text/gx-rparam2", "text/gx-lsynchro1", "text/gx-lsynchro2",
    "text/gx-limpact1", "text/gx-limpact2", "text/gx-lcomment", "text/gx-rcomment",
    "text/gx-vcomment", "text/gx-rwait", "text/gx-vblock", "text/gx-variant",
    "text/gx-branch", "text/gx-connector", "text/gx-linepp",
};

const QString chartType = QStringLiteral("text/gx-schema");

const QMimeData* clipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

// One text of the address takes the header's, as an edit of its own: the
// change is one undoable text step.
void takeText(Z_GText* target, const Z_GText* source)
{
    target->setEditing(true);
    target->setHtml(source->toHtml());
    target->setEditing(false);
}

} // namespace

Z_Address* Viewer::selectedAddress() const
{
    Z_Object* icon = selectedIcon();
    return icon && icon->id() == Defs::idAddress ? qobject_cast<Z_Address*>(icon) : nullptr;
}

void Viewer::findBranchPress(QMouseEvent* event)
{
    branchPressPos = event->pos();
    QPointer<Z_Address> address = selectedAddress();
    if (!address) {
        report(QStringLiteral("Viewer::mousePressEvent"), QStringLiteral("NO address"), ReportKind::Critical);
        event->accept();
        return;
    }
    for (QGraphicsItem* item : items(event->pos())) {
        if (item->type() != Z_NameBranch::Type || !address)
            continue;
        QPointer<Z_NameBranch> branch = static_cast<Z_NameBranch*>(item);
        Z_Textbox* own = address->text_icon();
        takeText(own->baseText(), branch->text_icon()->baseText());
        if (!address || !branch)
            break;
        takeText(own->upText(), branch->text_icon()->upText());
        if (!address || !branch)
            break;
        own->setUpperOff(true);
        if (Z_TxtUpper* handle = own->upperHandleIfMade())
            handle->setVisible(false);
        own->upText()->setVisible(true);
        address->setBrushColor(branch->brushColorText);
    }
    // Through the main window, so that the status text and the cursor
    // follow the mode it derives.
    if (mainWindow())
        mainWindow()->setRepMode(Defs::rmActual, 0);
    if (address && address->masterChart())
        address->masterChart()->doRefresh(true);
    event->accept();
}

void Viewer::startPan(const QPoint& pos)
{
    panning = true;
    panLastPos = pos;
    // A release without a move then records no jump to an older place.
    m_savedCenter = viewCenterInScene();
}

void Viewer::panStep(const QPoint& pos)
{
    panCurPos = pos;
    const QPointF a = mapToScene(panLastPos);
    const QPointF b = mapToScene(panCurPos);
    const QPointF c = viewCenterInScene();
    m_savedCenter = c;
    centerOn(QPointF(c.x() - (b.x() - a.x()), c.y() - (b.y() - a.y())));
    if (mainWindow())
        mainWindow()->cmd_commandViewTranslate(this);
    panLastPos = panCurPos;
}

void Viewer::mousePressEvent(QMouseEvent* event)
{
    GXRep* rep = m_rep.data();
    if (!rep || !mainWindow()) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const Qt::MouseButton button = event->button();
    const bool panButton = button == Qt::MiddleButton
                           || (button == Qt::LeftButton && event->modifiers() == Qt::ControlModifier);

    // A trace only pans.
    if (rep->mode() == Defs::rmTrace) {
        if (panButton)
            startPan(event->pos());
        event->accept();
        return;
    }
    if (button == Qt::RightButton) {
        if (Z_Object* icon = selectedIcon()) {
            if (icon->contains(icon->mapFromScene(mapToScene(event->pos())))) {
                doKey_Alt_Ctrl_Enter();
                event->accept();
            } else {
                QGraphicsView::mousePressEvent(event);
            }
            return;
        }
    } else if (panButton) {
        startPan(event->pos());
        event->accept();
        return;
    }
    pressAtPlace(event);
}

QGraphicsItem* Viewer::itemUnder(const QPoint& pos) const
{
    // A line has no extent of its own: only a start line's painted area can
    // lie under the point, or the area of a run of icons.
    for (QGraphicsItem* item : items(pos)) {
        if (!dynamic_cast<Z_VLine*>(item) && item->type() != PaintSegment::Type)
            return item;
    }
    return nullptr;
}

void Viewer::pressAtPlace(QMouseEvent* event)
{
    GXRep* rep = m_rep.data();
    ViewShell* window = mainWindow();
    if (rep->mode() == Defs::rmFindBranch) {
        findBranchPress(event);
        return;
    }
    const bool empty = !itemUnder(event->pos());
    QClipboard* clipboard = QGuiApplication::clipboard();

    if (empty) {
        // A fragment waiting for its dot is dropped; its text stays readable
        // in the notepad.
        if (const QMimeData* data = clipboardData()) {
            for (const char* type : waitingFragmentTypes) {
                if (data->hasFormat(QLatin1String(type))) {
                    const QString text = QString::fromUtf8(data->data(QLatin1String(type)));
                    window->appendToNotepad(text);
                    clipboard->clear(QClipboard::Clipboard);
                    break;
                }
            }
        }
        const QMimeData* data = clipboardData();
        if (data && data->hasFormat(chartType)) {
            const QString text = QString::fromUtf8(data->data(chartType));
            pasteChartAt(mapToScene(event->pos()));
            window->appendToNotepad(text);
            event->accept();
            return;
        }
    }

    GXRep* current = window->curRep();
    if (current && current->mode() == Defs::rmInsertNewChart) {
        window->cmd_createNewPrimitive(mapToScene(event->pos()));
        event->accept();
        return;
    }
    // A chart pasted just now lies under the press and takes it.
    if (!itemUnder(event->pos())) {
        window->refreshCurRepCharts();
        rep->grabber()->detachZObject(false);
        window->setRepMode(Defs::rmNotSelected, 0);
    }
    QGraphicsView::mousePressEvent(event);
}

void Viewer::mouseMoveEvent(QMouseEvent* event)
{
    GXRep* rep = m_rep.data();
    if (rep && rep->mode() == Defs::rmFindBranch && !panning) {
        // The address's link line follows the pointer to the branch to be.
        if (Z_Address* address = selectedAddress()) {
            address->setLinkLine(mapToScene(event->pos()));
            address->refreshBrushColor();
        } else {
            report(QStringLiteral("Viewer::mouseMoveEvent"), QStringLiteral("NO address 1"),
                   ReportKind::Critical);
            if (mainWindow())
                mainWindow()->setRepMode(Defs::rmActual, 0);
        }
        event->accept();
        return;
    }
    if (rep && rep->mode() == Defs::rmTrace) {
        if (panning)
            panStep(event->pos());
        event->accept();
        return;
    }
    // Over an item the label keeps what the item's hover put there.
    if (mainWindow() && !itemUnder(event->pos())) {
        const QString path = mainWindow()->modeCursorIcon(0, nullptr);
        if (path.size() > 6)
            cursorLabel->setPixmap(QPixmap(path));
        else
            cursorLabel->clear();
    }
    cursorLabel->move(event->pos() + QPoint(12, 12));
    if (panning)
        panStep(event->pos());
    QGraphicsView::mouseMoveEvent(event);
}

void Viewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (panning) {
        panning = false;
        // Only a pan that moved the view leaves an undo entry.
        if (mainWindow() && m_savedCenter != viewCenterInScene())
            mainWindow()->cmd_commandViewTranslate(this);
    }
    if (m_rep && m_rep->mode() == Defs::rmTrace) {
        event->accept();
        return;
    }
    if (!m_rep || m_rep->mode() != Defs::rmFindBranch) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // A release on the pixel of the last find-branch press ends the choice.
    branchReleasePos = event->pos();
    if (branchReleasePos == branchPressPos) {
        if (mainWindow())
            mainWindow()->setRepMode(Defs::rmActual, 0);
        Z_Object* icon = selectedIcon();
        if (icon && icon->masterChart())
            icon->masterChart()->doRefresh(true);
    }
    event->accept();
}

void Viewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_rep && m_rep->mode() == Defs::rmTrace) {
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        doKey_Alt_C();
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void Viewer::wheelEvent(QWheelEvent* event)
{
    QGraphicsView::wheelEvent(event);
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    const QPointF c = viewCenterInScene();
    m_savedTransform = transform();
    m_savedCenter = c;
    const QPoint pos = event->position().toPoint();
    const QPointF s1 = mapToScene(pos);
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.y()) >= qAbs(angle.x()) ? angle.y() : angle.x();
    // 120 per notch of a common wheel: a quarter power of two.
    zoomStep(qPow(2.0, delta / 480.0));
    const QPointF s2 = mapToScene(pos);
    centerOn(QPointF(c.x() + s1.x() - s2.x(), c.y() + s1.y() - s2.y()));
    // Also a step refused at the limits is recorded, as one that changes nothing.
    if (mainWindow())
        mainWindow()->cmd_commandViewTransform(this);
    event->accept();
}

void Viewer::keyPressEvent(QKeyEvent* event)
{
    // In Text mode Return belongs to the text being edited.
    if (event->key() == Qt::Key_Return && m_rep && m_rep->mode() != Defs::rmText) {
        doKey_Enter();
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void Viewer::enterEvent(QEvent* event)
{
    // A fragment waiting on the clipboard: offer its dots at once.
    if (mainWindow() && m_rep && mainWindow()->isClipboardChartFragment()) {
        mainWindow()->refreshCurRepCharts();
        m_rep->grabber()->detachZObject(false);
        mainWindow()->setRepMode(Defs::rmActual, 0);
    }
    QGraphicsView::enterEvent(event);
}

void Viewer::leaveEvent(QEvent* event)
{
    // The route break is chosen inside the view only.
    if (mainWindow() && m_rep && m_rep->mode() == Defs::rmRouteBreak) {
        mainWindow()->refreshCurRepCharts();
        mainWindow()->setRepMode(Defs::rmActual, 0);
    }
    QGraphicsView::leaveEvent(event);
}
