// A press on a dot says "here" in the way the repository's mode asks for;
// the mouse over a dot shows what a press or a block would take.
#include "model/zdot.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/blockcut.h"
#include "view/dotinsertion.h"
#include "view/fragmentpaste.h"
#include "view/viewer.h"
#include "view/viewshell.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace {

// Follows dot, then master icon, then chart, then repository, and stops with null at the first
// missing link.
GXRep* repOf(const ZDot* dot)
{
    Z_Object* icon = dot->master();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    return chart ? chart->rep() : nullptr;
}

// Null when the repository, its window or the current viewer is missing, so every caller checks
// the label before using it.
QLabel* cursorLabelOf(GXRep* rep)
{
    ViewShell* window = rep ? ViewShell::of(rep->mainWindow()) : nullptr;
    Viewer* view = window ? window->curViewer() : nullptr;
    return view ? view->cursorLabel : nullptr;
}

// A picture path is longer than 6 characters; a shorter text is shown as is.
void showCursorText(QLabel* label, const QString& path)
{
    if (!label)
        return;
    // For example, a ":/images/..." resource path is loaded as a pixmap, while "dkb" (3
    // characters) is shown as text.
    if (path.size() > 6)
        label->setPixmap(QPixmap(path));
    else if (path.isEmpty())
        label->clear();
    else
        label->setText(path);
}

// The copy picture of the block that ends at a dot of this role, or empty.
QString blockCopyIcon(int role)
{
    // Only roles 16, 17, 19, 20, 22, 23 and 24 end a block that can be copied; any other role,
    // such as 21, gives an empty string.
    switch (role) {
    case 16:
        return QStringLiteral(":/images/gx_blockAll_copy_32x32.png");
    case 17:
        return QStringLiteral(":/images/gx_branch_copy_32x32.png");
    case 19:
        return QStringLiteral(":/images/gx_variant_copy_32x32.png");
    case 20:
        return QStringLiteral(":/images/gx_pararoute_copy_32x32.png");
    case 22:
        return QStringLiteral(":/images/gx_blockV_copy_32x32.png");
    case 23:
        return QStringLiteral(":/images/gx_blockL_copy_32x32.png");
    case 24:
        return QStringLiteral(":/images/gx_blockR_copy_32x32.png");
    default:
        return QString();
    }
}

// Inserts the current palette block at the dot, by the dot's side.
void insertCurrentBlock(ViewShell* window, ZDot* dot)
{
    using DotInsertion::Kind;
    Z_Object* icon = dot->master();
    // Held in a QPointer so that, if the insertion deletes the chart, the later hideDots call is
    // skipped instead of using a dangling pointer.
    QPointer<GXChart> chart = icon ? icon->masterChart() : nullptr;
    switch (dot->locAtMaster()) {
    // Only the left insertion and the plain right insertion hide the chart's dots afterwards; the
    // other kinds leave them as they are.
    case ZDot::SideBelow:
        DotInsertion::insert(window, Kind::Down, dot);
        break;
    case ZDot::SideLeft:
        DotInsertion::insert(window, Kind::Left, dot);
        if (chart)
            chart->hideDots();
        break;
    case ZDot::SideRight:
        // The icon is dereferenced without a null check; mousePressEvent only calls this function
        // when m_master is set. A loop question takes its own insertion whatever palette button is
        // pressed.
        if (icon->id() == Defs::idQuestionCycle) {
            DotInsertion::insertRightOfLoopQuestion(window, dot);
            break;
        }
        // The pressed palette button picks the kind. Concurrent process maps to LinePP and holder
        // maps to Variant; any other button inserts an ordinary right block.
        switch (window->curIdButton()) {
        case Defs::ibBranch:
            DotInsertion::insert(window, Kind::Branch, dot);
            break;
        case Defs::ibConnector:
            DotInsertion::insert(window, Kind::Connector, dot);
            break;
        case Defs::ibConcurrentProcess:
            DotInsertion::insert(window, Kind::LinePP, dot);
            break;
        case Defs::ibHolder:
            DotInsertion::insert(window, Kind::Variant, dot);
            break;
        default:
            DotInsertion::insert(window, Kind::Right, dot);
            if (chart)
                chart->hideDots();
            break;
        }
        break;
    // A dot above an icon, or any other side, inserts nothing.
    default:
        break;
    }
}

} // namespace

void ZDot::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    GXRep* rep = repOf(this);
    if (!rep)
        return;
    // The mode at the press steers the whole press, whatever the insertion
    // does to it.
    const int mode = rep->mode();
    // Only a press that includes the left button sets m_pressed; mouseMoveEvent reads it and
    // mouseReleaseEvent clears it.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_pressed = true;
    ViewShell* window = ViewShell::of(rep->mainWindow());

    switch (mode) {
    case Defs::rmSelectionDot:
    case Defs::rmInsert:
        // In these two modes the press only records this dot on the repository.
        rep->setSelectedDot(this);
        break;
    case Defs::rmSearchDot:
        if (window && m_master)
            insertCurrentBlock(window, this);
        break;
    // Block mode does nothing at the press; mouseMoveEvent shows the outcome and the release does
    // the copy or cut.
    case Defs::rmBlock:
        break;
    case Defs::rmSearchDotForBlock:
    case Defs::rmSearchDotForLeft:
    case Defs::rmSearchDotForRight:
    case Defs::rmSearchDotForThread:
    case Defs::rmSearchDotForVariant:
    case Defs::rmSearchDotForBranch:
        // Every paste-search mode forwards the mode unchanged, so FragmentPaste decides which
        // fragment kind goes here.
        FragmentPaste::pasteAt(this, mode);
        break;
    case Defs::rmRouteBreak:
        pressRouteBreak();
        break;
    case Defs::rmRouteLink:
        pressRouteLink();
        break;
    case Defs::rmSupport:
        pressSupport();
        break;
    default:
        report(QStringLiteral("ZDot::mousePressEvent"), QStringLiteral("UNKNOW mode"),
               ReportKind::Information);
        break;
    }

    // The next press inserts another copy of the same block.
    if (mode == Defs::rmSearchDot && window)
        window->setRepMode(Defs::rmSearchDot, 0);
}

// The checks run in a fixed order: block mode first, then paste search, then the role-12 finish
// dot, then the general mode cursor.
void ZDot::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    GXRep* rep = repOf(this);
    if (!rep) {
        event->accept();
        return;
    }
    ViewShell* window = ViewShell::of(rep->mainWindow());
    QLabel* label = cursorLabelOf(rep);
    const int mode = rep->mode();

    if (mode == Defs::rmBlock) {
        Z_Object* selected = rep->grabber() ? rep->grabber()->zObject() : nullptr;
        // With no selected icon there is no fragment to frame.
        if (!selected) {
            event->accept();
            return;
        }
        const QString icon = blockCopyIcon(m_role);
        // Roles that end no block show the text "dkb" and leave the frame unchanged.
        if (icon.isEmpty()) {
            if (label)
                label->setText(QStringLiteral("dkb"));
            event->accept();
            return;
        }
        QGraphicsRectItem* frame = rep->selectionFrame();
        const QPointF p2 = mapToScene(QPointF(0, 0));
        const QRectF b = selected->boundingRect();
        const QRectF r = frame->rect();
        // A left block gets a band 25 high centred on the selected icon. For example, with an icon
        // 40 high the band runs from y 7.5 to y 32.5. It starts 5 left of the icon's left edge and
        // ends at the dot's scene x.
        if (m_role == 23) {
            const QPointF p1 = selected->mapToScene(QPointF(b.left() - 5, b.height() / 2 - 12.5));
            const QPointF p3 = selected->mapToScene(QPointF(b.right(), b.height() / 2 + 12.5));
            frame->setPos(p1);
            frame->setRect(r.x(), r.y(), p2.x() - p1.x(), p3.y() - p1.y());
        } else if (m_role == 24) {
            const QPointF p1 = selected->mapToScene(QPointF(b.left(), b.height() / 2 - 12.5));
            const QPointF p3 = selected->mapToScene(QPointF(b.right() + 5, b.height() / 2 + 12.5));
            frame->setPos(p2.x(), p1.y());
            frame->setRect(r.x(), r.y(), p3.x() - p2.x(), p3.y() - p1.y());
        } else {
            // A band 40 wide on the selected icon's line, down to the dot.
            const QPointF p1 = selected->mapToScene(QPointF(-20, -12.5));
            frame->setPos(p1);
            // The frame's own rect origin is kept and only its size changes. The height runs from
            // 12.5 above the icon's origin down to the dot.
            frame->setRect(r.x(), r.y(), 40, p2.y() - p1.y());
        }
        frame->show();
        if (label)
            label->setPixmap(QPixmap(icon));
        event->accept();
        return;
    }

    if (mode == Defs::rmSearchDotForBlock) {
        // The cursor picture for fragment search is asked for without a dot.
        if (window)
            showCursorText(label, window->modeCursorIcon(1, nullptr));
        event->accept();
        return;
    }

    // The picture shows whether the chart's finish is currently visible, using the stop variant
    // when it is shown. A chart with no finish is reported and the hover is ignored.
    if (m_role == 12) {
        GXChart* chart = m_master ? m_master->masterChart() : nullptr;
        Z_ObjectVertical* finish = chart ? chart->finish() : nullptr;
        if (!finish) {
            report(QStringLiteral("ZDot::hoverEnter"), QStringLiteral("NOT find finish"));
            event->ignore();
            return;
        }
        if (label)
            label->setPixmap(QPixmap(finish->isVisible()
                                         ? QStringLiteral(":/images/gx_branch_finish_32x32_stop.png")
                                         : QStringLiteral(":/images/gx_branch_finish_32x32.png")));
        event->accept();
        return;
    }

    // Any other mode asks for the cursor picture for this particular dot.
    if (window)
        showCursorText(label, window->modeCursorIcon(1, this));
    event->accept();
}

void ZDot::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    GXRep* rep = repOf(this);
    if (!rep) {
        event->accept();
        return;
    }
    QLabel* label = cursorLabelOf(rep);
    // Block mode hides the frame that hoverEnterEvent showed. Other modes restore the mode's
    // cursor without a dot; there an empty path is set as empty text instead of clearing the
    // label.
    if (rep->mode() == Defs::rmBlock) {
        rep->selectionFrame()->hide();
        if (label)
            label->clear();
    } else if (ViewShell* window = ViewShell::of(rep->mainWindow())) {
        const QString path = window->modeCursorIcon(0, nullptr);
        if (label) {
            if (path.size() > 6)
                label->setPixmap(QPixmap(path));
            else
                label->setText(path);
        }
    }
    event->accept();
}

namespace {

void showPicture(QLabel* label, const QString& path)
{
    if (label)
        label->setPixmap(QPixmap(path));
}

void showText(QLabel* label, const QString& text)
{
    if (label)
        label->setText(text);
}

// What a release outside a dot below a run would do: copy where the cut
// would leave the run in place, cut otherwise.
QString runReleaseIcon(const Z_Object* attached, const Z_Object* owner)
{
    // owner must not be null. A null attached gives -1, which matches no id. For example, a
    // question owner gives cut only when the attached icon is an up collector. A forstart owner
    // gives copy only when the attached icon is a forstart and the owner has a left line.
    const QString copy = QStringLiteral(":/images/gx_blockV_copy_32x32.png");
    const QString cut = QStringLiteral(":/images/gx_blockV_cut_32x32.png");
    const int attachedId = attached ? attached->id() : -1;
    auto* vertical = qobject_cast<const Z_ObjectVertical*>(owner);
    switch (owner->id()) {
    case Defs::idQuestion:
        return attachedId == Defs::idUpCollector ? cut : copy;
    case Defs::idChoice:
        return copy;
    case Defs::idForstart:
        return attachedId == Defs::idForstart && vertical && vertical->leftline ? copy : cut;
    case Defs::idQuestionCycle:
    case Defs::idLeftUpper:
    case Defs::idRightUpper:
        return attachedId == owner->id() ? copy : cut;
    default:
        return cut;
    }
}

} // namespace

void ZDot::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    GXRep* rep = repOf(this);
    // Pictures only change during a drag that started on this dot in block mode. Inside the dot
    // the copy picture is shown, matching the copy that a release there performs.
    if (!rep || rep->mode() != Defs::rmBlock || !m_pressed || !m_master)
        return;
    QLabel* label = cursorLabelOf(rep);
    if (m_rect.contains(event->pos())) {
        const QString icon = blockCopyIcon(m_role);
        if (icon.isEmpty())
            showText(label, QStringLiteral("mmeNOdkb"));
        else
            showPicture(label, icon);
        return;
    }
    Z_Object* attached = rep->grabber() ? rep->grabber()->zObject() : nullptr;
    auto* owner = qobject_cast<Z_ObjectVertical*>(m_master.data());
    switch (m_role) {
    case 16:
        // Shift alone shows cut, because copyOrCut then puts the whole chart on the clipboard
        // before deleting it; without Shift the chart is only deleted.
        showPicture(label, event->modifiers() == Qt::ShiftModifier
                               ? QStringLiteral(":/images/gx_blockAll_cut_32x32.png")
                               : QStringLiteral(":/images/gx_blockAll_del_32x32.png"));
        break;
    case 17:
        // A branch that stays in place can only be copied.
        showPicture(label, BlockCut::branchStays(BlockCut::branchPlace(owner))
                               ? QStringLiteral(":/images/gx_branch_copy_32x32.png")
                               : QStringLiteral(":/images/gx_branch_cut_32x32.png"));
        break;
    case 19:
        showPicture(label, BlockCut::caseGoes(qobject_cast<Z_ObjectVertical*>(attached), this)
                               ? QStringLiteral(":/images/gx_variant_cut_32x32.png")
                               : QStringLiteral(":/images/gx_variant_copy_32x32.png"));
        break;
    case 20:
        // Role 20 belongs only to a parallel-route primary icon; any other master is reported as
        // critical and the label is left unchanged.
        if (!owner || owner->id() != Defs::idParaVPrimary) {
            report(QStringLiteral("ZDot::MouseMove"), QStringLiteral("UNKNOW MASTER"), ReportKind::Critical,
                   QMessageBox::Ok, QMessageBox::NoButton, nullptr);
            break;
        }
        showPicture(label, owner->masterChart() && owner->masterChart()->isLinePPCuttable(owner)
                               ? QStringLiteral(":/images/gx_pararoute_cut_32x32.png")
                               : QStringLiteral(":/images/gx_pararoute_copy_32x32.png"));
        break;
    case 22:
        showPicture(label, runReleaseIcon(attached, m_master));
        break;
    case 23:
        showPicture(label, QStringLiteral(":/images/gx_blockL_cut_32x32.png"));
        break;
    case 24:
        showPicture(label, QStringLiteral(":/images/gx_blockR_cut_32x32.png"));
        break;
    // Roles without a block show a text marker instead of a picture.
    default:
        showText(label, QStringLiteral("mmeNOdkb_1"));
        break;
    }
}
