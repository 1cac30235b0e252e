#include "model/gxchart.h"

#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/modelshell.h"
#include "model/paintsegment.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QSet>
#include <algorithm>

void GXChart::doRefresh(bool interactive)
{
    Q_UNUSED(interactive)
    // A refresh asked for while one runs, or while a pass changes many texts,
    // would relay out a chart whose lists are being read: it runs after.
    if (m_refreshing || m_refreshHeld > 0) {
        m_refreshPending = true;
        return;
    }
    // What the passes report is shown once they are over: a box's event loop
    // may undo or delete icons that the passes hold.
    ReportBatch reports;
    m_refreshing = true;
    if (isLaidOut()) {
        // Nothing the layout reads changed: every item stays where it is,
        // and only the selection and the view are brought up to date.
        followSelection();
        if (ModelShell* shell = ModelShell::instance())
            shell->updateCurrentView();
        m_refreshing = false;
        return;
    }
    const quint64 reportsBefore = reportsMade();
    const quint64 stampBefore = LayoutStamp::now();
    // A pass that keeps asking for a refresh is not followed for ever.
    for (int run = 0; run < 3 && (run == 0 || (m_refreshPending && m_refreshHeld == 0)); ++run) {
        m_refreshPending = false;
        refreshPasses();
    }
    // The layout stands still once a whole layout moved nothing and left
    // what it reads as the layout before it left it: laid out again it would
    // do the same. Until then, as after every change, the next refresh lays
    // it out in full. A chart whose layout reported a fault is laid out again
    // each time, so that the fault is reported again.
    const quint64 inputs = layoutInputs();
    const bool settled = reportsMade() == reportsBefore && !m_refreshPending
        && LayoutStamp::now() == stampBefore && inputs == m_laidOutInputs;
    m_laidOutAt = settled ? LayoutStamp::now() : 0;
    m_laidOutInputs = inputs;
    m_refreshing = false;
}

quint64 GXChart::layoutInputs() const
{
    LayoutDigest digest;
    digest.addWord(paraOneLine);
    digest.addWord(showNumbers);
    digest.addWord(lineBorders);
    for (const Z_Object* item : listObj)
        item->addLayoutInputs(digest);
    for (const Z_VLine* line : listVLines)
        digest.addWord(line->loopLine);
    return digest.value();
}

bool GXChart::isLaidOut() const
{
    // The lists are read only while nothing changed: an element deleted
    // since counts as a change.
    return m_laidOutAt != 0 && m_laidOutAt == LayoutStamp::now() && !m_refreshPending
        && layoutInputs() == m_laidOutInputs;
}

void GXChart::followSelection()
{
    GXRep* owner = rep();
    if (owner && owner->grabber() && owner->grabber()->zObject()) {
        owner->grabber()->updateRects();
        owner->grabber()->updatePositions();
    }
}

void GXChart::refreshPasses()
{
    m_reported.clear();

    listJoinObjV.clear();
    listObjV.clear();
    listVLines.clear();
    listObj.clear();
    listAddresses.clear();
    listBranchAddresses.clear();
    listSupportObjV.clear();
    listDownCollectors.clear();
    listAnchorVLines.clear();
    listNewVLines.clear();
    listLoopVLinePairs.clear();
    listLoopMembers.clear();

    layoutVLine(startVLine());
    // A collector below its support joins the support's list after the walk
    // passed the support: the icons holding collectors up are taken as the
    // walk leaves them, as the next walk would find them.
    listSupportObjV.clear();
    for (Z_ObjectVertical* icon : qAsConst(listObjV)) {
        if (!icon->dc.isEmpty())
            listSupportObjV.append(icon);
    }
    pruneDcLists();
    listSupportObjV.erase(std::remove_if(listSupportObjV.begin(), listSupportObjV.end(),
                                         [](Z_ObjectVertical* icon) { return icon->dc.isEmpty(); }),
                          listSupportObjV.end());
    levelJoinLines();
    levelAddresses();
    numberConnectors();
    createOrderVLines();
    makeVLineProfiles();
    shiftLeftVLines();
    orderZValues();
    shiftRightVLines(listOrderVLines, false);
    spreadSilhouetteBranches();
    placeLinkLines();

    followSelection();
    linkAddresses();
    if (lineBorders)
        drawLineBorders();
    markPaintedArea();
    if (ModelShell* shell = ModelShell::instance())
        shell->updateCurrentView();
}

namespace {

// A rectangle grown edge by edge; it runs for every item of a chart on every
// refresh, so it does without QRectF's union.
struct Extent {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    bool empty = true;

    void add(const QRectF& r)
    {
        if (r.isNull())
            return;
        if (empty) {
            left = r.left();
            top = r.top();
            right = r.right();
            bottom = r.bottom();
            empty = false;
            return;
        }
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    QRectF rect() const { return empty ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)); }
};

// A dot, handle or text made or grown on hover or while typing stands out
// a little until the next refresh.
QRectF paintedMargin(const QRectF& area)
{
    const double margin = 16.0;
    return area.adjusted(-margin, -margin, margin, margin);
}

// Grows the extent, in the coordinates of the children's parent, by the
// children and everything that hangs below them, shown or not. Worked out
// afresh: the bound a graphics item keeps of its children misses the moves
// made while they were out of a scene.
// A run of icons gets what its icons cover as its own area.
void growByChildren(const QList<QGraphicsItem*>& children, Extent& extent)
{
    for (QGraphicsItem* child : children) {
        const bool run = child->type() == PaintSegment::Type;
        Extent own;
        if (!run)
            own.add(child->boundingRect());
        const QList<QGraphicsItem*> below = child->childItems();
        if (!below.isEmpty())
            growByChildren(below, own);
        if (run)
            static_cast<PaintSegment*>(child)->setArea(own.empty ? QRectF() : paintedMargin(own.rect()));
        if (!own.empty)
            extent.add(child->mapRectToParent(own.rect()));
    }
}

} // namespace

void GXChart::markPaintedArea()
{
    Z_VLine* line = startVLine();
    if (!line)
        return;
    for (Z_VLine* each : qAsConst(listVLines))
        PaintSegment::groupLine(each);
    Extent extent;
    growByChildren(line->childItems(), extent);
    const QRectF area = extent.rect();
    if (area.isNull()) {
        line->setPaintedArea(QRectF());
        return;
    }
    line->setPaintedArea(paintedMargin(area));
}

void GXChart::holdRefresh()
{
    ++m_refreshHeld;
}

void GXChart::releaseRefresh()
{
    if (m_refreshHeld > 0)
        --m_refreshHeld;
    if (m_refreshHeld == 0 && m_refreshPending) {
        m_refreshPending = false;
        doRefresh(true);
    }
}

void GXChart::orderZValues()
{
    double z = 1000.0;
    // A line's walk ends at its last icon; one that has not ended after more
    // steps than the chart has icons runs in a cycle, and is walked again
    // keeping the icons seen, so that each is numbered once.
    const int steps = 2 * listObjV.size() + 16;
    for (Z_VLine* line : qAsConst(listOrderVLines)) {
        line->setZValue(z);
        z += 1.0;
        const double first = z;
        int walked = 0;
        Z_ObjectVertical* icon = line->firstObjV();
        for (; icon && walked < steps; icon = icon->belowObjV(), ++walked) {
            icon->setZValue(z);
            z += 1.0;
        }
        if (!icon)
            continue;
        z = first;
        QSet<Z_ObjectVertical*> seen;
        for (icon = line->firstObjV(); icon && !seen.contains(icon); icon = icon->belowObjV()) {
            seen.insert(icon);
            icon->setZValue(z);
            z += 1.0;
        }
    }
}

void GXChart::placeLinkLines()
{
    for (Z_ObjectVertical* icon : qAsConst(listObjV))
        icon->placeLinkLine();
}

void GXChart::drawLineBorders()
{
    for (Z_VLine* line : qAsConst(listVLines))
        line->makeBorders();
}

void GXChart::clearLineBorders()
{
    for (Z_VLine* line : qAsConst(listVLines))
        line->clearBorders();
}

void GXChart::showVLineLabels()
{
    static const QSet<int> heads = {Defs::idBegin, Defs::idParaEmitter, Defs::idParaVPrimary,
                                    Defs::idVPrimary, Defs::idSilhouetteUp};
    const QList<Z_ObjectVertical*> icons = listObjV;
    bool changed = false;
    holdRefresh();
    for (Z_ObjectVertical* icon : icons) {
        if (!heads.contains(icon->id()) || !icon->vLine())
            continue;
        Z_GText* text = icon->text_tcr()->baseText();
        // A text the user wrote there stays.
        if (!text->toPlainText().trimmed().isEmpty())
            continue;
        text->setPlainText(QLatin1Char('<') + icon->vLine()->shortId() + QLatin1Char('>'));
        text->setVisible(true);
        text->setEnabled(true);
        icon->text_tcr()->setEnabled(true);
        changed = true;
    }
    m_refreshPending = m_refreshPending || changed;
    releaseRefresh();
}

void GXChart::setNumbers(bool on)
{
    showNumbers = on;
    const QList<Z_ObjectVertical*> icons = listObjV;
    // Numbers switched off leave the texts that were never made alone.
    auto textOf = [on](Z_Object* icon, Z_Object::Block which) -> Z_GText* {
        if (on)
            return icon->block(which)->baseText();
        const Z_Textbox* block = icon->blockIfMade(which);
        return block ? block->baseTextIfMade() : nullptr;
    };
    holdRefresh();
    for (Z_ObjectVertical* icon : icons) {
        icon->setNumberText(textOf(icon, Z_Object::BlockTcl), on);
        if (Z_Object* left = icon->leftObjL()) {
            left->setNumberText(textOf(left, Z_Object::BlockTr), on);
            if (Z_Object* further = left->leftObjL())
                further->setNumberText(textOf(further, Z_Object::BlockTr), on);
        }
        if (Z_Object* right = icon->rightObjR()) {
            right->setNumberText(textOf(right, Z_Object::BlockTl), on);
            if (Z_Object* further = right->rightObjR())
                further->setNumberText(textOf(further, Z_Object::BlockTl), on);
        }
    }
    m_refreshPending = true;
    releaseRefresh();
}

QRectF GXChart::calcBoundarySchema(Z_ObjectVertical* object)
{
    if (!object)
        return QRectF();
    Z_ObjectVertical* startIcon = object;
    if (object->id() != Defs::idBegin) {
        Z_VLine* own = object->vLine();
        Z_ObjectVertical* hang = own ? own->aboveObjV() : nullptr;
        Z_VLine* line = hang ? hang->vLine() : own;
        startIcon = line ? line->firstObjV() : nullptr;
    }
    if (!startIcon)
        return QRectF();
    const QRectF startRect = startIcon->mapRectToScene(startIcon->rectWithAttachments());
    double left = startRect.left();
    double top = startRect.top();
    double right = startRect.right();
    double bottom = startRect.bottom();
    bool leftFixed = false;
    bool rightFixed = false;

    if (object->id() == Defs::idNameBranch) {
        auto* head = qobject_cast<Z_SilhouetteUp*>(object->aboveObjV());
        auto connectorLineX = [](Z_SilhouetteUp* from, bool forward, double* x) {
            QSet<Z_SilhouetteUp*> seen;
            for (Z_SilhouetteUp* h = from; h && !seen.contains(h);
                 h = forward ? h->sup_next.data() : h->sup_prev.data()) {
                seen.insert(h);
                if (h->id() == Defs::idConnectorUp && h->vLine()) {
                    *x = h->vLine()->scenePos().x();
                    return true;
                }
            }
            return false;
        };
        if (head) {
            leftFixed = connectorLineX(head->sup_prev.data(), false, &left);
            rightFixed = connectorLineX(head->sup_next.data(), true, &right);
        }
    } else if (object->id() != Defs::idBegin) {
        report(QStringLiteral("GXChart::calcBoundarySchema"), QStringLiteral("UNKNOW ID"),
               ReportKind::Information);
        return startRect;
    }

    for (Z_Object* item : qAsConst(listObj)) {
        const QRectF r = item->mapRectToScene(item->rectWithTexts());
        if (!leftFixed)
            left = std::min(left, r.left());
        if (!rightFixed)
            right = std::max(right, r.right());
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    return QRectF(left, top, right - left, bottom - top);
}

void GXChart::calcVLineExtents(Z_VLine* line)
{
    if (!line || m_extentLines.contains(line))
        return;
    Z_ObjectVertical* first = line->firstObjV();
    if (!first)
        return;
    m_extentLines.insert(line);

    const double refX = first->scenePos().x();
    double left = 0.0;
    // The walk goes down through loop lines and on below the line's end; an
    // icon met twice adds nothing new, so the walk stops there.
    QSet<Z_ObjectVertical*> seen;
    Z_ObjectVertical* icon = first;
    while (icon && !seen.contains(icon)) {
        seen.insert(icon);
        const int kind = icon->id();
        if (icon->leftline && kind != Defs::idSilhouetteUp && kind != Defs::idLeftDowner
            && kind != Defs::idForend) {
            Z_ObjectVertical* loopFirst = icon->leftline->firstObjV();
            if (loopFirst && !seen.contains(loopFirst)) {
                icon = loopFirst;
                seen.insert(icon);
            }
        }
        Z_Object* outer = icon;
        if (Z_Object* side = icon->leftObjL())
            outer = side->leftObjL() ? side->leftObjL() : side;
        const QRectF r = outer->rectWithTexts();
        left = std::max(left, refX - outer->mapToScene(r.topLeft()).x());
        Z_ObjectVertical* next = icon->belowObjV();
        if (!next && icon->vLine())
            next = icon->vLine()->belowObjV();
        icon = next;
    }
    line->setLeftExtent(left);

    const double lineX = line->scenePos().x();
    QSet<Z_ObjectVertical*> walked;
    for (Z_ObjectVertical* o = first; o && !walked.contains(o); o = o->belowObjV()) {
        walked.insert(o);
        const int kind = o->id();
        if (kind != Defs::idQuestion && kind != Defs::idParaEmitter && kind != Defs::idUpCollector
            && kind != Defs::idChoiceEmitter && kind != Defs::idRightUpper)
            continue;
        auto* side = qobject_cast<Z_VLine*>(o->rightmostVLine());
        if (!side)
            continue;
        const double d = side->scenePos().x() - lineX;
        calcVLineExtents(side);
        if (side->rightExtent() + d > line->rightExtent())
            line->setRightExtent(side->rightExtent() + d);
    }
    m_extentLines.remove(line);
}
