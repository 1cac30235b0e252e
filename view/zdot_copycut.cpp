// Copy and cut of the fragment that starts at the selected icon and ends at
// a dot: the fragment goes to the clipboard under the type of its kind, and
// a cut then takes it out of the chart as one undo step.
#include "model/zdot.h"

#include "editing/wholerun.h"
#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/tblock.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/blockcut.h"
#include "view/viewshell.h"

#include <QGraphicsRectItem>

namespace {

const QString releaseTitle = QStringLiteral("ZDot::mouseReleaseEvent");

void complain(const QString& text)
{
    report(releaseTitle, text, ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, nullptr);
}

// The clipboard type of a side fragment; empty after the complaint when the
// fragment has no type.
QString sideType(Z_Object* attached, Z_Object* owner)
{
    const bool own = owner == attached;
    if (attached->kindObject() == 2) {
        const int id = own ? attached->id() : owner->id();
        if (own && id == Defs::idCommentLeft)
            return QStringLiteral("text/gx-lcomment");
        if (id == Defs::idImpact)
            return own ? QStringLiteral("text/gx-limpact1") : QStringLiteral("text/gx-limpact2");
        if (id == Defs::idSynchro)
            return own ? QStringLiteral("text/gx-lsynchro1") : QStringLiteral("text/gx-lsynchro2");
        complain(own ? QStringLiteral("UNKNOW left icon 1") : QStringLiteral("UNKNOW left icon 2"));
        return QString();
    }
    const int id = own ? attached->id() : owner->id();
    if (own && id == Defs::idWait)
        return QStringLiteral("text/gx-rwait");
    if (own && id == Defs::idCommentRight)
        return QStringLiteral("text/gx-rcomment");
    if (id == Defs::idParam)
        return own ? QStringLiteral("text/gx-rparam1") : QStringLiteral("text/gx-rparam2");
    complain(own ? QStringLiteral("UNKNOW right icon 1") : QStringLiteral("UNKNOW right icon 2"));
    return QString();
}

// The clipboard type of the fragment from the attached icon to the dot's
// icon; empty when there is none (the boxes have said why). noKind tells
// an icon of no side, after which nothing more happens.
QString fragmentType(Z_Object* attached, Z_Object* owner, bool& noKind)
{
    noKind = false;
    switch (attached->id()) {
    case Defs::idBegin:
        return QStringLiteral("text/gx-schema");
    case Defs::idVariant:
        return QStringLiteral("text/gx-variant");
    case Defs::idNameBranch:
        return QStringLiteral("text/gx-branch");
    case Defs::idParaVPrimary:
        return QStringLiteral("text/gx-linepp");
    case Defs::idConnectorUp:
        return QStringLiteral("text/gx-connector");
    default:
        break;
    }
    switch (attached->kindObject()) {
    case 1: {
        const bool loneComment = owner == attached && attached->id() == Defs::idComment
            && !attached->leftObjL() && !attached->rightObjR();
        return loneComment ? QStringLiteral("text/gx-vcomment") : QStringLiteral("text/gx-vblock");
    }
    case 2:
    case 3:
        return sideType(attached, owner);
    default:
        noKind = true;
        complain(QStringLiteral("NO kind !!!"));
        return QString();
    }
}

// The cut of a branch, by where it stands among the silhouette's branches.
void cutBranch(ViewShell* window, ZDot* dot, Z_ObjectVertical* owner)
{
    const BlockCut::BranchPlace place = BlockCut::branchPlace(owner);
    if (!place.line || !place.head)
        return;
    if (place.first) {
        Z_SilhouetteUp* next = place.head->sup_next.data();
        if (next && next->id() == Defs::idConnectorUp) {
            window->deleteBlockBranchMain(dot);
            report(releaseTitle, QStringLiteral("main branch connector up"), ReportKind::Information,
                   QMessageBox::Ok, QMessageBox::NoButton, nullptr);
            return;
        }
    } else if (BlockCut::branchStays(place)) {
        return;
    }
    Z_ObjectVertical* last = place.line->lastObjV();
    if (last && last->id() == Defs::idEnd)
        window->deleteBlockBranchEnd(dot);
    else if (!place.line->aboveObjV())
        window->deleteBlockBranchMain(dot);
    else
        window->deleteBlockBranch(dot);
}

// Whether the cut of the fragment from attached down to owner takes out
// the run between them (the cut below an icon).
bool cutsRun(Z_Object* attached, Z_Object* owner)
{
    const int attachedId = attached->id();
    if (attachedId == Defs::idNameBranch || attachedId == Defs::idConnectorUp || attachedId == Defs::idVariant)
        return false;
    auto* vertical = qobject_cast<Z_ObjectVertical*>(owner);
    switch (owner->id()) {
    case Defs::idQuestion:
        return attachedId == Defs::idUpCollector;
    case Defs::idChoice:
    case Defs::idParaEmitter:
    case Defs::idLeftUpper:
    case Defs::idRightUpper:
    case Defs::idParaVPrimary:
        return false;
    case Defs::idForstart:
        return vertical && !vertical->leftline;
    case Defs::idQuestionCycle:
        return attachedId != Defs::idQuestionCycle;
    default:
        return owner->kindObject() == 1;
    }
}

// Takes the fragment out of the chart as the cut of its kind asks; some
// fragments stay where they are.
void cutFragment(ViewShell* window, GXChart* chart, ZDot* dot, Z_Object* attached, Z_Object* owner)
{
    const int attachedId = attached->id();
    auto* vertical = qobject_cast<Z_ObjectVertical*>(owner);
    if (attachedId == Defs::idNameBranch || attachedId == Defs::idConnectorUp) {
        if (vertical)
            cutBranch(window, dot, vertical);
        return;
    }
    if (attachedId == Defs::idVariant) {
        if (BlockCut::caseGoes(qobject_cast<Z_ObjectVertical*>(attached), dot))
            window->deleteBlockVariant(dot);
        return;
    }
    if (cutsRun(attached, owner)) {
        window->deleteBlockDown(dot);
        return;
    }
    switch (owner->id()) {
    case Defs::idParaVPrimary:
        if (vertical && chart->isLinePPCuttable(vertical))
            window->deleteBlockLinePP(dot);
        return;
    case Defs::idQuestion:
    case Defs::idChoice:
    case Defs::idParaEmitter:
    case Defs::idLeftUpper:
    case Defs::idRightUpper:
    case Defs::idForstart:
    case Defs::idQuestionCycle:
        return;
    default:
        break;
    }
    switch (owner->kindObject()) {
    case 2:
        window->deleteBlockLeft(dot);
        break;
    case 3:
        window->deleteBlockRight(dot);
        break;
    default:
        break;
    }
}

} // namespace

void ZDot::copyOrCut(bool copy, bool clipWholeChart)
{
    Z_Object* owner = master();
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    if (!rep || rep->mode() != Defs::rmBlock)
        return;
    chart->setNumbers(false);
    QPointer<GXRep> repGuard(rep);
    ViewShell* window = ViewShell::of(rep->mainWindow());
    Grabber* grabber = rep->grabber();
    // Block mode without a selected icon has no fragment to speak of.
    QPointer<Z_Object> attached = grabber ? grabber->zObject() : nullptr;
    if (!window || !attached)
        return;
    // Boxes and commands below run the event loop: the dot may go.
    QPointer<ZDot> self(this);
    QString xml;

    if (attached->id() == Defs::idBegin && !copy) {
        if (clipWholeChart) {
            chart->structBlockToXml(attached, owner, xml);
            if (!xml.isEmpty())
                rep->copyToClipboard(QStringLiteral("text/gx-schema"), xml);
        }
        window->refreshCurRepCharts();
        rep->selectionFrame()->hide();
        grabber->resetPrevZObject();
        window->cmd_deleteCurrentChart();
        return;
    }

    bool noKind = false;
    const QString type = fragmentType(attached, owner, noKind);
    if (noKind)
        return;
    // A run or a case the cut refuses, a part of a construct, goes neither
    // out of the chart nor onto the clipboard: the cut says why.
    auto* firstIcon = qobject_cast<Z_ObjectVertical*>(attached.data());
    auto* lastIcon = qobject_cast<Z_ObjectVertical*>(owner);
    const bool cut = !copy && !type.isEmpty();
    const bool partRun = cut && cutsRun(attached, owner) && !isWholeRun(firstIcon, lastIcon);
    const bool partCase = cut && attached->id() == Defs::idVariant && BlockCut::caseGoes(firstIcon, this)
        && !isWholeCase(firstIcon, lastIcon);
    if (partRun || partCase) {
        if (partRun)
            window->deleteBlockDown(this);
        else
            window->deleteBlockVariant(this);
        if (repGuard) {
            repGuard->selectionFrame()->hide();
            window->refreshCurRepCharts();
            repGuard->grabber()->detachZObject(false);
        }
        return;
    }
    if (!type.isEmpty() && attached && self) {
        Z_Object* first = attached;
        Z_Object* last = owner;
        if (owner->id() == Defs::idParaVPrimary) {
            const TBlock line = chart->blockLinePP(qobject_cast<Z_ObjectVertical*>(owner));
            first = qobject_cast<Z_Object*>(line.first);
            last = qobject_cast<Z_Object*>(line.last);
        }
        chart->structBlockToXml(first, last, xml);
        if (!xml.isEmpty())
            rep->copyToClipboard(type, xml);
    }
    // A fragment that did not reach the clipboard is not taken out either.
    if (!copy && !xml.isEmpty() && attached && self)
        cutFragment(window, chart, this, attached, owner);

    if (repGuard) {
        repGuard->selectionFrame()->hide();
        window->refreshCurRepCharts();
        repGuard->grabber()->detachZObject(false);
    }
}
