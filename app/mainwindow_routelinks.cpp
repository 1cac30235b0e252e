// Route links: the choice of the command from the recorded source, route
// kind, target and target role, and the slots that push the commands.
#include "app/mainwindow.h"

#include "editing/cmdlinkroutefromarrowtoarrow.h"
#include "editing/cmdlinkroutefromarrowtorcol.h"
#include "editing/cmdlinkroutefromarrowtovertnormal.h"
#include "editing/cmdlinkroutefromrcollefttolcolvertnormal.h"
#include "editing/cmdlinkroutefromrcollefttovertnormal.h"
#include "editing/cmdlinkroutefromrcoltoarrow.h"
#include "editing/cmdlinkroutefromrcoluptovertnormal.h"
#include "model/defs.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/zdot.h"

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
    return element && element->dotRight && element->dotRight->isVisible();
}

void reportDoRouteLink(const QString& text)
{
    report(QStringLiteral("MainWindow::doRouteLink"), text, ReportKind::Information);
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

void MainWindow::doRouteLink()
{
    Z_ObjectVertical* source = routeLink.routeSource;
    Z_ObjectVertical* target = routeLink.routeTarget;
    if (!source || !target) {
        reportDoRouteLink(QStringLiteral("NO objects for link"));
        return;
    }
    const int from = kindOf(source);
    const int to = kindOf(target);
    const int role = routeLink.targetRole;
    using Slot = void (MainWindow::*)();
    // Tests and tools see which slot the pair chose, also while it is empty.
    const auto call = [this](const char* name, Slot slot) {
        emit routeLinkChosen(QString::fromLatin1(name));
        (this->*slot)();
    };
#define TARVIX_ROUTE(slot) call(#slot, &MainWindow::slot)

    if (routeLink.routeKind == 5) {
        Z_VLine* branch = branchLine(source);
        switch (role) {
        case 8:
            if (from == Defs::idQuestion)
                TARVIX_ROUTE(cmd_linkRouteFromRColLeftToLColVertNormal);
            else if (from == Defs::idUpCollector)
                TARVIX_ROUTE(cmd_linkRouteFromArrowToVertNormal);
            else if (from == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermRightToVertNormal);
            else if (from == Defs::idParaVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromParaVTermRightToHorizontal);
            else
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToVertNormal);
            return;
        case 9:
            if (from == Defs::idQuestion)
                TARVIX_ROUTE(cmd_linkRouteFromRColLeftToVertNormal);
            else if (from == Defs::idParaCollector && to == Defs::idParaVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromParaCollectorRightToRight);
            else if (from == Defs::idUpCollector)
                TARVIX_ROUTE(cmd_linkRouteFromArrowToRCol);
            else if (from == Defs::idLCollector && (to == Defs::idVTerminator || to == Defs::idSilhouetteDown))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToHorizontalVTerm);
            else if (from == Defs::idLCollector && to == Defs::idLCollector && rightDotShown(target))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToHorizontalLCol);
            else if (from == Defs::idLCollector && to == Defs::idQuestionCycle && rightDotShown(target))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToQuestionCycleRight);
            else if (from == Defs::idVTerminator && to == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermRightToHorizontalVTerm);
            else if (from != Defs::idLCollector || (branch && branch->downRightVLine()) || !branchEmpty(branch))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToVLineRight);
            else
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToRightNormal);
            return;
        case 7:
            if (from == Defs::idUpCollector)
                TARVIX_ROUTE(cmd_linkRouteFromArrowToArrow);
            else if (from == Defs::idQuestion)
                TARVIX_ROUTE(cmd_linkRouteFromRColToArrow);
            else if (from == Defs::idLCollector && (!branchEmpty(branch) || !hangsFromQuestion(branch)))
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToArrowForQuestionFull);
            else if (from == Defs::idLCollector)
                TARVIX_ROUTE(cmd_linkRouteFromLColRightToArrowForQuestionEmpty);
            else
                report(QStringLiteral("doRouteLink"), QStringLiteral("NOT MATCH !"), ReportKind::Critical);
            return;
        default:
            reportDoRouteLink(QStringLiteral("UNKNOW object for link right"));
            return;
        }
    }

    if (routeLink.routeKind == 6) {
        // A pair that matches no rule is passed over without a word.
        switch (role) {
        case 8:
            if (from == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermUpToVertNormal);
            else if (from == Defs::idAddress)
                TARVIX_ROUTE(cmd_linkRouteFromAddressUpToVertNormal);
            else if (from == Defs::idLCollector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToVertNormal);
            else if (from == Defs::idRCollector)
                TARVIX_ROUTE(cmd_linkRouteFromRColUpToVertNormal);
            return;
        case 9:
            if (from == Defs::idLCollector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToRightNormal);
            else if (from == Defs::idVTerminator)
                TARVIX_ROUTE(cmd_linkRouteFromVTermUpToRightNormal);
            return;
        case 10:
            if (from == Defs::idLCollector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToLeftNormal);
            else if (from == Defs::idVTerminator)
                reportDoRouteLink(QStringLiteral("UNKNOW object for link vterm up to left"));
            return;
        case 11:
            if (from == Defs::idLCollector)
                TARVIX_ROUTE(cmd_linkRouteFromLColUpToDownHorizontal);
            return;
        default:
            reportDoRouteLink(QStringLiteral("UNKNOW object for link up"));
            return;
        }
    }
#undef TARVIX_ROUTE

    reportDoRouteLink(QStringLiteral("UNKNOW object for break"));
}

// ---- The slots. One whose command is not built yet does nothing. ----

// CmdLinkRouteFromLColRightToVertNormal, "Route link from right to normal".
void MainWindow::cmd_linkRouteFromLColRightToVertNormal()
{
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
}

// CmdLinkRouteFromLColUpToVertNormal, "Route link from up LCol to normal".
void MainWindow::cmd_linkRouteFromLColUpToVertNormal()
{
}

// CmdLinkRouteFromLColUpToRightNormal, "Route link from up LCol to right".
void MainWindow::cmd_linkRouteFromLColUpToRightNormal()
{
}

// CmdLinkRouteFromLColUpToLeftNormal, "Route link from up LCol to left".
void MainWindow::cmd_linkRouteFromLColUpToLeftNormal()
{
}

// CmdLinkRouteFromLColUpToDownHorizontal, "Route link from up LCol to down".
void MainWindow::cmd_linkRouteFromLColUpToDownHorizontal()
{
}

// CmdLinkRouteFromVTermUpToVertNormal, "Route link from VTerm up to normal".
void MainWindow::cmd_linkRouteFromVTermUpToVertNormal()
{
}

// CmdLinkRouteFromVTermUpToRightNormal, "Route link from VTerm up to right".
void MainWindow::cmd_linkRouteFromVTermUpToRightNormal()
{
}

// CmdLinkRouteFromAddressUpToVertNormal, "Route link from address up to
// normal".
void MainWindow::cmd_linkRouteFromAddressUpToVertNormal()
{
}

// CmdLinkRouteFromLColRightToHorizontalVTerm, "Route link from right LCol to
// horizontal VTerm".
void MainWindow::cmd_linkRouteFromLColRightToHorizontalVTerm()
{
}

// CmdLinkRouteFromLColRightToHorizontalLCol, "Route link from right LCol to
// horizontal LCol".
void MainWindow::cmd_linkRouteFromLColRightToHorizontalLCol()
{
}

// CmdLinkRouteFromLColRightToQuestionCycleRight, "Route link from right LCol
// to right loop".
void MainWindow::cmd_linkRouteFromLColRightToQuestionCycleRight()
{
}

// CmdLinkRouteFromLColRightToVLineRight, "Route link from right LCol to
// VLine right".
void MainWindow::cmd_linkRouteFromLColRightToVLineRight()
{
}

// CmdLinkRouteFromVTermRightToHorizontalVTerm, "Route link from right VTerm
// to horizontal VTerm".
void MainWindow::cmd_linkRouteFromVTermRightToHorizontalVTerm()
{
}

// CmdLinkRouteFromVTermRightToVertNormal, "Route link from right VTerm to
// vert normal".
void MainWindow::cmd_linkRouteFromVTermRightToVertNormal()
{
}

// CmdLinkRouteFromParaVTermRightToHorizontal, "Route link from right
// ParaVTerm to horizontal".
void MainWindow::cmd_linkRouteFromParaVTermRightToHorizontal()
{
}

// CmdLinkRouteFromParaCollectorRightToHorizontal, "Route link from right
// ParaCollector to horizontal"; no route chooses it.
void MainWindow::cmd_linkRouteFromParaCollectorRightToHorizontal()
{
}

// CmdLinkRouteFromParaCollectorRightToRight, "Route link from right
// ParaCollector to right".
void MainWindow::cmd_linkRouteFromParaCollectorRightToRight()
{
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
