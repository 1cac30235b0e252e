// The palette's buttons by the repository's mode, and insertion and deletion
// at a dot: the builder of the current palette button below an icon, the
// line opened right of a loop question, and the cut of a run.
#include "app/mainwindow.h"

#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "elements/z_question.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_joins.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_vline.h"
#include "model/grabber.h"
#include "view/viewer.h"
#include "model/zdot.h"

#include <QPointer>

namespace {

// The line createVLineRightOfQuestion made last, until an insertion at its
// head takes it into the chart.
QPointer<Z_VLine> openedRightLine;

// The line is made apart from the chart, and the insertion's command puts it
// there with the run; a line no insertion took is released.
class UnusedLineRelease
{
public:
    // Claims the pending line only when its first icon is the dot's master, which is the case when
    // this insertion is at that line's head; claiming clears openedRightLine so no later insertion
    // can take the same line.
    explicit UnusedLineRelease(ZDot* dot)
    {
        Z_VLine* opened = openedRightLine.data();
        if (opened && dot && opened->firstObjV() == dot->master()) {
            line = opened;
            openedRightLine = nullptr;
        }
    }
    ~UnusedLineRelease()
    {
        // At scope end, a claimed line that still has no scene and no parent item was not placed
        // by any command and is deleted later; a line the command put into the chart is left
        // alone, and the QPointer is null if the line was destroyed meanwhile.
        if (line && !line->scene() && !line->parentItem())
            line->deleteLater();
    }
    // Not copyable, so exactly one guard owns a claimed line and it can be deleted at most once
    // from here.
    UnusedLineRelease(const UnusedLineRelease&) = delete;
    UnusedLineRelease& operator=(const UnusedLineRelease&) = delete;

private:
    QPointer<Z_VLine> line;
};

} // namespace

void MainWindow::insertBlockDown(ZDot* dot)
{
    // The guard lives to the end of the function, so an opened line that this insertion does not
    // use is released on every return path, early or late.
    const UnusedLineRelease release(dot);
    const int id = curIdButton();
    // Ids outside the range from ibSwitch to ibFunction return without a report.
    if (id < Defs::ibSwitch || id > Defs::ibFunction)
        return;
    // The process line and the parameters go only to a right dot.
    if (id == Defs::ibConcurrentProcess || id == Defs::ibParametrs)
        return;
    // A dot whose master is not a vertical icon, or one whose icon stands on no line, gives a null
    // line here.
    auto* owner = qobject_cast<Z_ObjectVertical*>(dot ? dot->master() : nullptr);
    Z_VLine* line = owner ? owner->vLine() : nullptr;
    // Nothing is built for a dot that is not below an icon on a line; the
    // insertion's own check says why.
    if (!line) {
        report(QStringLiteral("MainWindow::cmd_insertBlockDown"), QStringLiteral("WRONG kind of object"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }

    // Each builder is given the line of the icon the dot hangs from; ibStrictForLoop and ibForLoop
    // share one builder and differ only in its flag.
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
        // Any other id in the range builds nothing and pushes nothing.
        return;
    }
    // The original dot goes on with the block; cmd_insertBlockDown checks both again and releases
    // the block if it refuses.
    cmd_insertBlockDown(block, dot);
}

ZDot* MainWindow::createVLineRightOfQuestion(ZDot* dot)
{
    // The dot must belong to a question with id idQuestionCycle that already has a right line of
    // type Z_VLine; otherwise a report is shown and nullptr returned.
    auto* question = qobject_cast<Z_Question*>(dot ? dot->master() : nullptr);
    auto* returnLine = question ? qobject_cast<Z_VLine*>(question->rightline.data()) : nullptr;
    if (!question || question->id() != Defs::idQuestionCycle || !returnLine) {
        report(QStringLiteral("MainWindow::createVLineRightOfQuestion"), QStringLiteral("NO loop question"));
        return nullptr;
    }
    // Made apart from the chart: the command of the insertion at its head
    // opens the loop with it, and its undo closes the loop again.
    GXChart* chart = question->masterChart();
    // The line gets no parent and is placed in no scene, which is how UnusedLineRelease later
    // tells that no command placed it; it hangs from the question.
    auto* line = new Z_VLine(nullptr);
    line->setMasterChart(chart);
    line->setAboveObjV(question);

    // Two icons make up the line, a head and a collector below it, chained head to jumpBack; the
    // head's lower dot is the point returned for the insertion.
    auto* head = new Z_VPrimary(line);
    auto* jumpBack = new Z_DownCollector(line);
    for (Z_ObjectVertical* icon : {static_cast<Z_ObjectVertical*>(head), static_cast<Z_ObjectVertical*>(jumpBack)}) {
        // Each icon is made a child of the line and given its chart and line, so it belongs with
        // the line whether the line joins the chart or is released.
        icon->setParent(line);
        icon->setMasterChart(chart);
        icon->setVLine(line);
    }
    line->setFirstObjV(head);
    head->setBelowObjV(jumpBack);
    jumpBack->setAboveObjV(head);

    head->dotDown()->setRole(22);
    // Remembered so the guard at the insertion can find and claim it; a later call replaces any
    // line not yet claimed.
    openedRightLine = line;
    return head->dotDown();
}

void MainWindow::insertRunRightOfQuestion(TBlock block, ZDot* dot)
{
    ZDot* below = createVLineRightOfQuestion(dot);
    auto* head = qobject_cast<Z_ObjectVertical*>(below ? below->master() : nullptr);
    // Without a loop question there is no line and no place for the run, so the block is released.
    if (!head) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    // A run the insertion refuses leaves the line to be released.
    const UnusedLineRelease release(below);
    Z_VLine* line = head->vLine();
    // Every icon of the run, from block.first down along belowObjV, is moved onto the new line and
    // its chart before the insertion, so the run already belongs to the line it will join.
    for (auto* icon = qobject_cast<Z_ObjectVertical*>(block.first); icon; icon = icon->belowObjV()) {
        icon->setVLine(line);
        icon->setMasterChart(line->masterChart());
    }
    cmd_insertBlockDown(block, below);
}

void MainWindow::insertBranch(ZDot* dot)
{
    Z_Object* owner = dot ? dot->master() : nullptr;
    // The dot's master is both where the builder starts and, cast to Z_SilhouetteUp, the target of
    // the command; any other owner passes a null target.
    cmd_insertBranch(createBlockBranch(owner), qobject_cast<Z_SilhouetteUp*>(owner));
}

void MainWindow::insertConnector(ZDot* dot)
{
    Z_Object* owner = dot ? dot->master() : nullptr;
    cmd_insertBranch(createBlockConnector(owner), qobject_cast<Z_SilhouetteUp*>(owner));
}

void MainWindow::deleteBlockDown(ZDot* dot)
{
    // The block spans from the grabber's selected object down to the dot's owner;
    // cmd_deleteBlockDown decides whether that is a whole run.
    Z_Object* owner = dot ? dot->master() : nullptr;
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    Z_Object* selected = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    cmd_deleteBlockDown({Defs::tbBlock, selected, owner}, dot);
    // The chart is refreshed whether or not anything was deleted.
    if (chart)
        chart->doRefresh(true);
}

void MainWindow::insertVariant(ZDot* dot)
{
    cmd_insertVariant(createBlockVariant(dot), dot);
}

void MainWindow::deleteBlockVariant(ZDot* dot)
{
    // Built like deleteBlockDown's block, with the selection as first and the dot's owner as last;
    // cmd_deleteBlockVariant_akaBlockDown decides whether that is a whole case.
    Z_Object* owner = dot ? dot->master() : nullptr;
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    Z_Object* selected = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    cmd_deleteBlockVariant_akaBlockDown({Defs::tbBlock, selected, owner}, dot);
    if (chart)
        chart->doRefresh(true);
}

void MainWindow::insertVLineParaProccess(ZDot* dot)
{
    cmd_insertVLineParaProccess(createBlockLinePP(dot), dot);
}

void MainWindow::deleteBlockLinePP(ZDot* dot)
{
    auto* owner = qobject_cast<Z_ObjectVertical*>(dot ? dot->master() : nullptr);
    // Targets the line the dot's icon stands on; a dot not on a vertical icon passes a null line,
    // which cmd_deleteBlockLinePP refuses with a report.
    cmd_deleteBlockLinePP({Defs::tbLinePP, owner ? owner->vLine() : nullptr, nullptr});
}

namespace {

// The chart view's key slot of each palette button, by Defs::IDButton.
const char* const keySlots[] = {
    "doKey_1", "doKey_2", "doKey_E", "doKey_3", "doKey_4", "doKey_6", "doKey_Q", "doKey_W",
    "doKey_F", "doKey_G", "doKey_H", "doKey_Y", "doKey_A", "doKey_S", "doKey_D", "doKey_8",
    "doKey_0", "doKey_5", "doKey_Z", "doKey_X", "doKey_C", "doKey_V", "doKey_N", "doKey_T",
    "doKey_U", "doKey_I", "doKey_7", "doKey_B", "doKey_9", "doKey_R", "doKey_O", "doKey_P",
    "doKey_J"};

// What the box says when a palette button has nothing to do in the mode.
QString nothingText(int id)
{
    // The four buttons that reactClickedDlgBlocks never reports, ibConnector, ibSwitchLoop,
    // ibSimpleLoop and ibCommentLabel, have no case here, so they would get an empty string.
    switch (id) {
    case Defs::ibBranch: return QStringLiteral("NOTHING default idBtnBranch");
    case Defs::ibSwitch: return QStringLiteral("NOTHING default drSwitch");
    case Defs::ibAction: return QStringLiteral("NOTHING default");
    case Defs::ibConcurrentProcesses: return QStringLiteral("NOTHING default idBtnParaProccess");
    case Defs::ibConcurrentProcess: return QStringLiteral("NOTHING default idBtnParallel");
    case Defs::ibStrictForLoop: return QStringLiteral("NOTHING default idBtnCycleFor");
    case Defs::ibFork: return QStringLiteral("NOTHING default idBtnFork");
    case Defs::ibInteraction: return QStringLiteral("NOTHING default idBtnParaProccessInit");
    case Defs::ibInput: return QStringLiteral("NOTHING default idBtnInput");
    case Defs::ibOutput: return QStringLiteral("NOTHING default idBtnOutput");
    case Defs::ibStrictDeadline: return QStringLiteral("NOTHING default idBtnStrictDeadline");
    case Defs::ibParametrs: return QStringLiteral("NOTHING default idBtnParametrs");
    case Defs::ibShelf: return QStringLiteral("NOTHING default idBtnShelf");
    case Defs::ibLabel: return QStringLiteral("NOTHING default idBtnLabel");
    case Defs::ibStart: return QStringLiteral("NOTHING default idBtnStart");
    case Defs::ibPause: return QStringLiteral("NOTHING default idBtnPause");
    case Defs::ibInsertion: return QStringLiteral("NOTHING default idBtnInsertion");
    case Defs::ibComment: return QStringLiteral("NOTHING default idBtnComment");
    case Defs::ibDivergent: return QStringLiteral("NOTHING default idBtnPPDivergent");
    case Defs::ibConvergent: return QStringLiteral("NOTHING default idBtnPPConvergent");
    case Defs::ibTripleShelf: return QStringLiteral("NOTHING default idBtnShelf3");
    case Defs::ibForLoop: return QStringLiteral("NOTHING default idBtnForstart");
    case Defs::ibDeadline: return QStringLiteral("NOTHING default idBtnInterval");
    case Defs::ibHolder: return QStringLiteral("NOTHING default idBtnVariant");
    case Defs::ibParse: return QStringLiteral("NOTHING default idBtn_Parse");
    case Defs::ibGathering: return QStringLiteral("NOTHING default idBtn_Gathering");
    case Defs::ibFunction: return QStringLiteral("NOTHING default idBtn_Function");
    default: return QString();
    }
}

} // namespace

// reactClickedDlgBlocks calls this only with ids no greater than ibFunction. The slot is invoked
// by name and directly, so it runs before this returns.
void MainWindow::pressKeyOfButton(int id)
{
    // The view's keys do the insertion at its selected dot; a view without
    // the key yet does nothing.
    if (Viewer* view = curViewer())
        QMetaObject::invokeMethod(view, keySlots[id], Qt::DirectConnection);
}

// Every path records the button as current first; the mode of the current repository then decides
// whether the button acts at once, changes the mode or only reports.
void MainWindow::reactClickedDlgBlocks(Defs::IDButton id)
{
    const QString title = QStringLiteral("MainWindow::reactClickedDlgBlocks");
    setCurIdButton(id);
    // The unsigned comparison also catches negative ids: any id past ibFunction or below zero
    // falls back to dot search mode.
    if (unsigned(id) > unsigned(Defs::ibFunction)) {
        setRepMode(Defs::rmSearchDot, 0);
        checkButtons();
        return;
    }
    if (id == Defs::ibConvertToSilhouette) {
        QMetaObject::invokeMethod(this, "cmd_createSilhouette", Qt::DirectConnection);
        checkButtons();
        return;
    }
    GXRep* rep = curRep();
    if (!rep)
        return;
    const Defs::RepMode mode = rep->mode();

    // In new-chart mode the button makes a chart at once and selects the first icon of its start
    // line; in any other mode it switches to rmInsertNewChart, where the chart still waits for a
    // place.
    if (id == Defs::ibCreateDiagram) {
        if (mode == Defs::rmCreateNewChart) {
            cmd_createNewPrimitive(newChartPos());
            const QList<GXChart*> charts = rep->charts();
            // The newest chart is taken to be the last one in the list; if the push made none,
            // nothing is selected.
            GXChart* made = charts.isEmpty() ? nullptr : charts.last();
            Z_VLine* line = made ? made->startVLine() : nullptr;
            if (line && rep->grabber())
                rep->grabber()->attachZObject(line->firstObjV(), true);
        } else {
            setRepMode(Defs::rmInsertNewChart, 0);
        }
        checkButtons();
        return;
    }

    // In insert mode the button acts like its key on the view's selected dot.
    if (mode == Defs::rmInsert) {
        pressKeyOfButton(id);
        return;
    }
    // With nothing selected, any block button starts a search for a dot; in Block mode only the
    // Function button acts, through its key.
    if (mode == Defs::rmNotSelected) {
        setRepMode(Defs::rmSearchDot, 0);
    } else if (id == Defs::ibFunction && mode == Defs::rmBlock) {
        pressKeyOfButton(id);
    } else if (id != Defs::ibConnector && id != Defs::ibSwitchLoop && id != Defs::ibSimpleLoop
               && id != Defs::ibCommentLabel) {
        report(title, nothingText(id), ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
    }
    // The buttons are recomputed after every path that reaches here, reported or not.
    checkButtons();
}
