// Insertion and deletion at a dot: the builder of the current palette button
// below an icon, the line opened right of a loop question, and the cut of a
// run.
#include "app/mainwindow.h"

#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "elements/z_joins.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_vline.h"
#include "view/grabber.h"
#include "view/zdot.h"

void MainWindow::insertBlockDown(ZDot* dot)
{
    const int id = curIdButton();
    if (id < Defs::ibSwitch || id > Defs::ibFunction)
        return;
    auto* owner = qobject_cast<Z_ObjectVertical*>(dot ? dot->master() : nullptr);
    Z_VLine* line = owner ? owner->vLine() : nullptr;

    TBlock block;
    switch (id) {
    case Defs::ibSwitch: block = createBlockSwitch(line); break;
    case Defs::ibAction: block = createBlockAction(line); break;
    case Defs::ibConcurrentProcesses: block = createBlockConcurrentProcesses(line); break;
    case Defs::ibSwitchLoop: block = createBlockSwitchLoop(line); break;
    case Defs::ibStrictForLoop: block = createBlockForLoop(line, true); break;
    case Defs::ibSimpleLoop: block = createBlockSimpleLoop(line); break;
    case Defs::ibFork: block = createBlockFork(line); break;
    case Defs::ibInteraction: block = createBlockParallelProccess(line); break;
    case Defs::ibInput: block = createBlockInput(line); break;
    case Defs::ibOutput: block = createBlockOutput(line); break;
    case Defs::ibStrictDeadline: block = createBlockStrictDeadline(line); break;
    case Defs::ibShelf: block = createBlockShelf(line); break;
    case Defs::ibCommentLabel: block = createBlockCommentLabel(line); break;
    case Defs::ibLabel: block = createBlockLabel(line); break;
    case Defs::ibStart: block = createBlockTimer(line); break;
    case Defs::ibPause: block = createBlockPause(line); break;
    case Defs::ibInsertion: block = createBlockInsertion(line); break;
    case Defs::ibComment: block = createBlockComment(line); break;
    case Defs::ibDivergent: block = createBlockPPDivergent(line); break;
    case Defs::ibConvergent: block = createBlockPPConvergent(line); break;
    case Defs::ibTripleShelf: block = createBlockShelf3(line); break;
    case Defs::ibForLoop: block = createBlockForLoop(line, false); break;
    case Defs::ibDeadline: block = createBlockDeadline(line); break;
    case Defs::ibHolder: block = createBlockVariantOne(line); break;
    case Defs::ibParse: block = createBlockParse(line); break;
    case Defs::ibGathering: block = createBlockGathering(line); break;
    case Defs::ibFunction: block = createBlockFunction(line); break;
    default:
        // The process line and the parameters go only to a right dot.
        return;
    }
    cmd_insertBlockDown(block, dot);
}

ZDot* MainWindow::createVLineRightOfQuestion(ZDot* dot)
{
    auto* question = qobject_cast<Z_Question*>(dot ? dot->master() : nullptr);
    auto* returnLine = question ? qobject_cast<Z_VLine*>(question->rightline.data()) : nullptr;
    if (!question || question->id() != Defs::idQuestionCycle || !returnLine) {
        report(QStringLiteral("MainWindow::createVLineRightOfQuestion"), QStringLiteral("NO loop question"));
        return nullptr;
    }
    GXChart* chart = question->masterChart();
    question->setCycle(false);

    auto* line = new Z_VLine(question);
    line->setMasterChart(chart);
    question->rightline = line;
    line->setAboveObjV(question);

    auto* head = new Z_VPrimary(line);
    auto* jumpBack = new Z_DownCollector(line);
    for (Z_ObjectVertical* icon : {static_cast<Z_ObjectVertical*>(head), static_cast<Z_ObjectVertical*>(jumpBack)}) {
        icon->setParent(line);
        icon->setMasterChart(chart);
        icon->setVLine(line);
    }
    line->setFirstObjV(head);
    head->setBelowObjV(jumpBack);
    jumpBack->setAboveObjV(head);

    jumpBack->rightline = returnLine;
    returnLine->setBelowObjV(jumpBack);

    head->dotDown->setRole(22);
    head->dotDown->setDotVisible(true);
    return head->dotDown;
}

void MainWindow::deleteBlockDown(ZDot* dot)
{
    Z_Object* owner = dot ? dot->master() : nullptr;
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    Z_Object* selected = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    cmd_deleteBlockDown({Defs::tbBlock, selected, owner}, dot);
    if (chart)
        chart->doRefresh(true);
}
