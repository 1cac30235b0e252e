// Route links: the choice of the command from the recorded source, route
// kind, target and target role, and the slots that push the commands.
#include "app/mainwindow.h"

#include "editing/cmdlinkroutefromaddressuptovertnormal.h"
#include "editing/cmdlinkroutefromarrowtoarrow.h"
#include "editing/cmdlinkroutefromarrowtorcol.h"
#include "editing/cmdlinkroutefromarrowtovertnormal.h"
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionempty.h"
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionfull.h"
#include "editing/cmdlinkroutefromlcolrighttohorizontallcol.h"
#include "editing/cmdlinkroutefromlcolrighttohorizontalvterm.h"
#include "editing/cmdlinkroutefromlcolrighttoquestioncycleright.h"
#include "editing/cmdlinkroutefromlcolrighttovertnormal.h"
#include "editing/cmdlinkroutefromlcolrighttovlineright.h"
#include "editing/cmdlinkroutefromlcoluptodownhorizontal.h"
#include "editing/cmdlinkroutefromlcoluptoleftnormal.h"
#include "editing/cmdlinkroutefromlcoluptorightnormal.h"
#include "editing/cmdlinkroutefromlcoluptovertnormal.h"
#include "editing/cmdlinkroutefromparacollectorrighttohorizontal.h"
#include "editing/cmdlinkroutefromparacollectorrighttoright.h"
#include "editing/cmdlinkroutefromparavtermrighttohorizontal.h"
#include "editing/cmdlinkroutefromrcollefttolcolvertnormal.h"
#include "editing/cmdlinkroutefromrcollefttovertnormal.h"
#include "editing/cmdlinkroutefromrcoltoarrow.h"
#include "editing/cmdlinkroutefromrcoluptovertnormal.h"
#include "editing/cmdlinkroutefromvtermrighttohorizontalvterm.h"
#include "editing/cmdlinkroutefromvtermrighttovertnormal.h"
#include "editing/cmdlinkroutefromvtermuptorightnormal.h"
#include "editing/cmdlinkroutefromvtermuptovertnormal.h"
#include "editing/cmdlinkroutelcolquestionrighttorightnormal.h"
#include "model/defs.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QUndoStack>

namespace {

int kindOf(const ZPrimaObject* element)
{
    return element ? int(element->id()) : -1;
}

// The side line of the branch that merges at a collector.
Z_VLine* branchLine(const Z_ObjectVertical* source)
{
    return source ? qobject_cast<Z_VLine*>(source->rightline.data()) : nullptr;
}

// The branch holds nothing between its head and its end.
bool branchEmpty(const Z_VLine* branch)
{
    Z_ObjectVertical* head = branch ? branch->firstObjV() : nullptr;
    Z_ObjectVertical* next = head ? head->belowObjV() : nullptr;
    return kindOf(next) == Defs::idVTerminator;
}

bool hangsFromQuestion(const Z_VLine* branch)
{
    return branch && kindOf(branch->aboveObjV()) == Defs::idQuestion;
}

bool rightDotShown(const Z_ObjectVertical* element)
{
    ZDot* right = element ? element->dotIfMade(Z_Object::DotRight) : nullptr;
    return right && right->isVisible();
}

MainWindow::RouteLinkChoice box(const QString& text)
{
    return {{}, nullptr, QStringLiteral("MainWindow::doRouteLink"), text, false};
}

// Makes the route's command from the window's record and pushes it, whose
// redo makes the link at once.
template <class Cmd>
void pushRouteCommand(MainWindow* window, const QString& text)
{
    auto* command = new Cmd(window, window->routeLink);
    command->setText(text);
    CmdBase::push(window->undoStack, command);
}

} // namespace

void MainWindow::resetRouteLink()
{
    routeLink.reset();
}

MainWindow::RouteLinkChoice MainWindow::chooseRouteLink() const
{
    Z_ObjectVertical* source = routeLink.routeSource;
    Z_ObjectVertical* target = routeLink.routeTarget;
    if (!source || !target)
        return box(QStringLiteral("NO objects for link"));
    const int from = kindOf(source);
    const int to = kindOf(target);
    const int role = routeLink.targetRole;
    const bool collector = from == Defs::idLCollector;
#define TARVIX_ROUTE(slot) return RouteLinkChoice{QStringLiteral(#slot), &MainWindow::slot, {}, {}, false}

    if (routeLink.routeKind == 5) {
        Z_VLine* branch = branchLine(source);
        switch (role) {
        case 8:
            if (from == Defs::idQuestion)
                TARVIX_ROUTE(cmd_linkRouteFromRColLeftToLColVertNormal);
            if (from == Defs::idUpCollector)
                TARVIX_ROUTE(cmd_linkRouteFromArrowToVertNormal);
            if (from == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermRightToVertNormal);
            if (from == Defs::idParaVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromParaVTermRightToHorizontal);
            TARVIX_ROUTE(cmd_linkRouteFromLColRightToVertNormal);
        case 9:
            if (from == Defs::idQuestion)
                TARVIX_ROUTE(cmd_linkRouteFromRColLeftToVertNormal);
            if (from == Defs::idParaCollector && to == Defs::idParaVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromParaCollectorRightToRight);
            if (from == Defs::idUpCollector)
                TARVIX_ROUTE(cmd_linkRouteFromArrowToRCol);
            if (collector && (to == Defs::idVTerminator || to == Defs::idSilhouetteDown))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToHorizontalVTerm);
            if (collector && to == Defs::idLCollector && rightDotShown(target))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToHorizontalLCol);
            if (collector && to == Defs::idQuestionCycle && rightDotShown(target))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToQuestionCycleRight);
            if (from == Defs::idVTerminator && to == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermRightToHorizontalVTerm);
            if (!collector || (branch && branch->downRightVLine()) || !branchEmpty(branch))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToVLineRight);
            TARVIX_ROUTE(cmd_linkRouteFromLColRightToRightNormal);
        case 7:
            if (from == Defs::idUpCollector)
                TARVIX_ROUTE(cmd_linkRouteFromArrowToArrow);
            if (from == Defs::idQuestion)
                TARVIX_ROUTE(cmd_linkRouteFromRColToArrow);
            if (collector && (!branchEmpty(branch) || !hangsFromQuestion(branch)))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToArrowForQuestionFull);
            if (collector)
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToArrowForQuestionEmpty);
            return {{}, nullptr, QStringLiteral("doRouteLink"), QStringLiteral("NOT MATCH !"), true};
        default:
            return box(QStringLiteral("UNKNOW object for link right"));
        }
    }

    if (routeLink.routeKind == 6) {
        // A pair that matches no rule is passed over without a word.
        switch (role) {
        case 8:
            if (from == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermUpToVertNormal);
            if (from == Defs::idAddress)
                TARVIX_ROUTE(cmd_linkRouteFromAddressUpToVertNormal);
            if (collector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToVertNormal);
            if (from == Defs::idRCollector)
                TARVIX_ROUTE(cmd_linkRouteFromRColUpToVertNormal);
            return {};
        case 9:
            if (collector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToRightNormal);
            if (from == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermUpToRightNormal);
            return {};
        case 10:
            if (collector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToLeftNormal);
            if (from == Defs::idVTerminator)
                return box(QStringLiteral("UNKNOW object for link vterm up to left"));
            return {};
        case 11:
            if (collector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToDownHorizontal);
            return {};
        default:
            return box(QStringLiteral("UNKNOW object for link up"));
        }
    }
#undef TARVIX_ROUTE

    return box(QStringLiteral("UNKNOW object for break"));
}

void MainWindow::doRouteLink()
{
    const RouteLinkChoice choice = chooseRouteLink();
    if (!choice.boxText.isEmpty()) {
        report(choice.boxTitle, choice.boxText, choice.critical ? ReportKind::Critical : ReportKind::Information);
        return;
    }
    if (!choice.call)
        return;
    emit routeLinkChosen(choice.slot);
    (this->*choice.call)();
}

// ---- The slots: each pushes its command, made from the record. ----

// CmdLinkRouteFromLColRightToVertNormal, "Route link from right to normal".
void MainWindow::cmd_linkRouteFromLColRightToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToVertNormal>(this, tr("Route link from right to normal"));
}

// CmdLinkRouteLColQuestionRightToRightNormal, "Route link from question right
// to normal"; only for an empty branch that hangs from a question.
void MainWindow::cmd_linkRouteFromLColRightToRightNormal()
{
    Z_VLine* branch = branchLine(routeLink.routeSource);
    if (!branch || branch->downRightVLine() || !branchEmpty(branch) || !hangsFromQuestion(branch)) {
        report(QStringLiteral("MainWindow::cmd_linkRouteRightToRight"), QStringLiteral("UNKNOW ID"),
               ReportKind::Information);
        return;
    }
    pushRouteCommand<CmdLinkRouteLColQuestionRightToRightNormal>(this, tr("Route link from question right to normal"));
}

// CmdLinkRouteFromRColLeftToVertNormal, "Route link from left RCol to normal".
void MainWindow::cmd_linkRouteFromRColLeftToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromRColLeftToVertNormal>(this, tr("Route link from left RCol to normal"));
}

// CmdLinkRouteFromLColRightToArrowForQuestionFull, "Route link from right
// LCol to arrow for route full".
void MainWindow::cmd_linkRouteFromLColRightToArrowForQuestionFull()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToArrowForQuestionFull>(
        this, tr("Route link from right LCol to arrow for route full"));
}

// CmdLinkRouteFromLColUpToVertNormal, "Route link from up LCol to normal".
void MainWindow::cmd_linkRouteFromLColUpToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromLColUpToVertNormal>(this, tr("Route link from up LCol to normal"));
}

// CmdLinkRouteFromLColUpToRightNormal, "Route link from up LCol to right".
void MainWindow::cmd_linkRouteFromLColUpToRightNormal()
{
    pushRouteCommand<CmdLinkRouteFromLColUpToRightNormal>(this, tr("Route link from up LCol to right"));
}

// CmdLinkRouteFromLColUpToLeftNormal, "Route link from up LCol to left".
void MainWindow::cmd_linkRouteFromLColUpToLeftNormal()
{
    pushRouteCommand<CmdLinkRouteFromLColUpToLeftNormal>(this, tr("Route link from up LCol to left"));
}

// CmdLinkRouteFromLColUpToDownHorizontal, "Route link from up LCol to down".
void MainWindow::cmd_linkRouteFromLColUpToDownHorizontal()
{
    pushRouteCommand<CmdLinkRouteFromLColUpToDownHorizontal>(this, tr("Route link from up LCol to down"));
}

// CmdLinkRouteFromVTermUpToVertNormal, "Route link from VTerm up to normal".
void MainWindow::cmd_linkRouteFromVTermUpToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromVTermUpToVertNormal>(this, tr("Route link from VTerm up to normal"));
}

// CmdLinkRouteFromVTermUpToRightNormal, "Route link from VTerm up to right".
void MainWindow::cmd_linkRouteFromVTermUpToRightNormal()
{
    pushRouteCommand<CmdLinkRouteFromVTermUpToRightNormal>(this, tr("Route link from VTerm up to right"));
}

// CmdLinkRouteFromAddressUpToVertNormal, "Route link from address up to
// normal".
void MainWindow::cmd_linkRouteFromAddressUpToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromAddressUpToVertNormal>(this, tr("Route link from address up to normal"));
}

// CmdLinkRouteFromLColRightToHorizontalVTerm, "Route link from right LCol to
// horizontal VTerm".
void MainWindow::cmd_linkRouteFromLColRightToHorizontalVTerm()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToHorizontalVTerm>(
        this, tr("Route link from right LCol to horizontal VTerm"));
}

// CmdLinkRouteFromLColRightToHorizontalLCol, "Route link from right LCol to
// horizontal LCol".
void MainWindow::cmd_linkRouteFromLColRightToHorizontalLCol()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToHorizontalLCol>(
        this, tr("Route link from right LCol to horizontal LCol"));
}

// CmdLinkRouteFromLColRightToQuestionCycleRight, "Route link from right LCol
// to right loop".
void MainWindow::cmd_linkRouteFromLColRightToQuestionCycleRight()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToQuestionCycleRight>(
        this, tr("Route link from right LCol to right loop"));
}

// CmdLinkRouteFromLColRightToVLineRight, "Route link from right LCol to
// VLine right".
void MainWindow::cmd_linkRouteFromLColRightToVLineRight()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToVLineRight>(this, tr("Route link from right LCol to VLine right"));
}

// CmdLinkRouteFromVTermRightToHorizontalVTerm, "Route link from right VTerm
// to horizontal VTerm".
void MainWindow::cmd_linkRouteFromVTermRightToHorizontalVTerm()
{
    pushRouteCommand<CmdLinkRouteFromVTermRightToHorizontalVTerm>(
        this, tr("Route link from right VTerm to horizontal VTerm"));
}

// CmdLinkRouteFromVTermRightToVertNormal, "Route link from right VTerm to
// vert normal".
void MainWindow::cmd_linkRouteFromVTermRightToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromVTermRightToVertNormal>(
        this, tr("Route link from right VTerm to vert normal"));
}

// CmdLinkRouteFromParaVTermRightToHorizontal, "Route link from right
// ParaVTerm to horizontal".
void MainWindow::cmd_linkRouteFromParaVTermRightToHorizontal()
{
    pushRouteCommand<CmdLinkRouteFromParaVTermRightToHorizontal>(
        this, tr("Route link from right ParaVTerm to horizontal"));
}

// CmdLinkRouteFromParaCollectorRightToHorizontal, "Route link from right
// ParaCollector to horizontal"; no route chooses it.
void MainWindow::cmd_linkRouteFromParaCollectorRightToHorizontal()
{
    pushRouteCommand<CmdLinkRouteFromParaCollectorRightToHorizontal>(
        this, tr("Route link from right ParaCollector to horizontal"));
}

// CmdLinkRouteFromParaCollectorRightToRight, "Route link from right
// ParaCollector to right".
void MainWindow::cmd_linkRouteFromParaCollectorRightToRight()
{
    pushRouteCommand<CmdLinkRouteFromParaCollectorRightToRight>(
        this, tr("Route link from right ParaCollector to right"));
}

// CmdLinkRouteFromRColUpToVertNormal, "Route link from up RCol to vert
// normal".
void MainWindow::cmd_linkRouteFromRColUpToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromRColUpToVertNormal>(this, tr("Route link from up RCol to vert normal"));
}

// CmdLinkRouteFromRColLeftToLColVertNormal, "Route link from left RCol to
// LCol normal".
void MainWindow::cmd_linkRouteFromRColLeftToLColVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromRColLeftToLColVertNormal>(this, tr("Route link from left RCol to LCol normal"));
}

// CmdLinkRouteFromLColRightToArrowForQuestionEmpty, "Route link from right
// LCol to arrow for route empty".
void MainWindow::cmd_linkRouteFromLColRightToArrowForQuestionEmpty()
{
    pushRouteCommand<CmdLinkRouteFromLColRightToArrowForQuestionEmpty>(
        this, tr("Route link from right LCol to arrow for route empty"));
}

// CmdLinkRouteFromArrowToVertNormal, "Route link from arrow to normal".
void MainWindow::cmd_linkRouteFromArrowToVertNormal()
{
    pushRouteCommand<CmdLinkRouteFromArrowToVertNormal>(this, tr("Route link from arrow to normal"));
}

// CmdLinkRouteFromArrowToArrow, "Route link from arrow to arrow".
void MainWindow::cmd_linkRouteFromArrowToArrow()
{
    pushRouteCommand<CmdLinkRouteFromArrowToArrow>(this, tr("Route link from arrow to arrow"));
}

// CmdLinkRouteFromArrowToRCol, "Route link from arrow to RCol".
void MainWindow::cmd_linkRouteFromArrowToRCol()
{
    pushRouteCommand<CmdLinkRouteFromArrowToRCol>(this, tr("Route link from arrow to RCol"));
}

// CmdLinkRouteFromRColToArrow, "Route link from RCol to Arrow".
void MainWindow::cmd_linkRouteFromRColToArrow()
{
    pushRouteCommand<CmdLinkRouteFromRColToArrow>(this, tr("Route link from RCol to Arrow"));
}
