// Which palette buttons, key labels, view buttons and tab actions are on:
// every recomputation starts from everything off, so the result depends only
// on the current tab, the repository's mode, its selected icon and the dot.
#include "app/mainwindow.h"

#include "app/zrepozitories.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"
#include "view/viewer.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The twelve view buttons in the order they are switched off.
QList<QToolButton*> viewButtons(const Ui_MainWindow* ui)
{
    // Built fresh from ui on each call; all twelve are switched off by disableBlockButtons.
    return {ui->tbZoomMinus, ui->tbZoomPlus, ui->tbIconToCenter, ui->tbToCenterScene,
            ui->tbFitAllCharts, ui->tbFitChart, ui->tbSaveFilePNG, ui->tbClipboardPNG,
            ui->tbModeInsert, ui->tbRearrangeStrictDeadline, ui->tbEndHideShow, ui->tbYesNo};
}

// A palette button and its position in keyboard order.
struct Offer {
    // A Defs::IDButton value, matched against the sets an icon reports for its dots.
    int button;
    // Index into paletteButton and keyLabels; for example ibSwitch has position 3, which is
    // ui->tb_Switch and the fourth key label.
    int position;
};

// The blocks that may go below an icon, in the order they are offered.
const Offer downOffers[] = {
    {Defs::ibSwitch, 3}, {Defs::ibShelf, 4}, {Defs::ibAction, 5},
    {Defs::ibConcurrentProcesses, 6}, {Defs::ibHolder, 9}, {Defs::ibComment, 10},
    {Defs::ibFork, 11}, {Defs::ibInteraction, 12}, {Defs::ibInput, 13}, {Defs::ibOutput, 14},
    {Defs::ibSwitchLoop, 15}, {Defs::ibStrictForLoop, 16}, {Defs::ibSimpleLoop, 17},
    {Defs::ibCommentLabel, 18}, {Defs::ibLabel, 19}, {Defs::ibStart, 20}, {Defs::ibPause, 21},
    {Defs::ibForLoop, 22}, {Defs::ibInsertion, 23}, {Defs::ibDivergent, 24},
    {Defs::ibConvergent, 25}, {Defs::ibTripleShelf, 26}, {Defs::ibStrictDeadline, 27},
    {Defs::ibDeadline, 28}, {Defs::ibParse, 30}, {Defs::ibGathering, 31}, {Defs::ibFunction, 32},
};

// The buttons offered at a right dot; the process line and the parameters are offered only here.
const Offer rightOffers[] = {
    {Defs::ibComment, 10}, {Defs::ibParametrs, 29}, {Defs::ibPause, 21}, {Defs::ibHolder, 9},
    {Defs::ibConcurrentProcess, 7}, {Defs::ibBranch, 2}, {Defs::ibConnector, 8},
};

// A left dot offers only a comment, an action or a pause.
const Offer leftOffers[] = {
    {Defs::ibComment, 10}, {Defs::ibAction, 5}, {Defs::ibPause, 21},
};

// A tool button takes over its action's enabled state whenever the action
// changes, as when a language switch renames it: both carry the state.
void setToolEnabled(ToolStates& states, QToolButton* button, bool on)
{
    if (QAction* action = button->defaultAction())
        states.setEnabled(action, on);
    states.setEnabled(button, on);
}

bool isPlainEmpty(Z_GText* text)
{
    // A text not yet made counts as empty, so a branch name whose texts were never created passes
    // as unnamed.
    return !text || text->toPlainText().isEmpty();
}

} // namespace

QToolButton* MainWindow::paletteButton(int position) const
{
    // The order of this array is the position order used by the offer tables and keyLabels;
    // positions outside 0 to paletteSize - 1 give nullptr.
    QToolButton* const buttons[paletteSize] = {
        ui->tb_CreateChart, ui->tb_ConvertToSilhouette, ui->tb_Branch, ui->tb_Switch,
        ui->tb_Shelf, ui->tb_Action, ui->tb_ConcurrentProcesses, ui->tb_ConcurrentProcess,
        ui->tb_Connector, ui->tb_Holder, ui->tb_Comment, ui->tb_Fork, ui->tb_Interaction,
        ui->tb_Input, ui->tb_Output, ui->tb_SwitchLoop, ui->tb_StrictForLoop, ui->tb_SimpleLoop,
        ui->tb_CommentLabel, ui->tb_Label, ui->tb_Start, ui->tb_Pause, ui->tb_ForLoop,
        ui->tb_Insertion, ui->tb_Divergence, ui->tb_Convergence, ui->tb_TripleShelf,
        ui->tb_StrictDeadline, ui->tb_Deadline, ui->tb_Parametrs, ui->tb_Parse, ui->tb_Gathering,
        ui->tb_Function,
    };
    if (position < 0 || position >= paletteSize)
        return nullptr;
    return buttons[position];
}

bool MainWindow::isToolEnabled(Tool tool) const
{
    const QToolButton* button = nullptr;
    switch (tool) {
    case Tool::ZoomIn:
        button = ui->tbZoomPlus;
        break;
    case Tool::ZoomOut:
        button = ui->tbZoomMinus;
        break;
    case Tool::YesNo:
        button = ui->tbYesNo;
        break;
    case Tool::RearrangeStrictDeadline:
        button = ui->tbRearrangeStrictDeadline;
        break;
    case Tool::CreateChart:
        button = ui->tb_CreateChart;
        break;
    case Tool::ConvertToSilhouette:
        button = ui->tb_ConvertToSilhouette;
        break;
    case Tool::PictureToClipboard:
        button = ui->tbClipboardPNG;
        break;
    case Tool::PictureToFile:
        button = ui->tbSaveFilePNG;
        break;
    case Tool::EndHideShow:
        button = ui->tbEndHideShow;
        break;
    }
    toolStates.settle();
    // Every Tool value selects a button; button stays null only for a value the switch does not
    // list.
    return button && button->isEnabled();
}

bool MainWindow::isPaletteKeyEnabled(int position) const
{
    toolStates.settle();
    // A position out of range answers false before keyLabels is indexed.
    return position >= 0 && position < paletteSize && keyLabels[position].isEnabled();
}

QString MainWindow::curTabText() const
{
    return ui->projectTabs->tabText(ui->projectTabs->currentIndex());
}

void MainWindow::refreshRepozitories()
{
    if (repozitories)
        repozitories->refresh();
}

QTransform MainWindow::curViewTransform() const
{
    Viewer* view = curViewer();
    return view ? view->transform() : QTransform();
}

void MainWindow::disableBlockButtons()
{
    // The Hold spans the whole reset; checkButtons and enableButtonsForDot also hold toolStates
    // around their calls here.
    ToolStates::Hold held(toolStates);
    // Every palette button, with its action, and every key label is turned off and every key label
    // hidden, so later enabling starts from nothing.
    for (int position = 0; position < paletteSize; ++position) {
        setToolEnabled(toolStates, paletteButton(position), false);
        toolStates.setEnabled(&keyLabels[position], false);
        toolStates.setShown(&keyLabels[position], false);
    }
    for (QToolButton* button : viewButtons(ui))
        setToolEnabled(toolStates, button, false);
}

void MainWindow::updateTabActions()
{
    ToolStates::Hold held(toolStates);
    QTabWidget* tabs = ui->projectTabs;
    const int count = tabs->count();
    // With no tabs the tab widget turns grey; with any tab the style sheet is cleared.
    tabs->setStyleSheet(count == 0 ? QStringLiteral("background-color: rgb(206,206,206)") : QString());

    const QList<GXRep*> reps = repozitories ? repozitories->reps() : QList<GXRep*>();
    const int current = tabs->currentIndex();
    bool toLeft = false;
    bool toRight = false;
    // Example: for a middle tab whose repository is the last one, isFirst is false and isLast
    // true, so it may move left but not right; for one whose repository is the first, it may move
    // right but not left.
    if (count >= 2 && current >= 0) {
        const bool twoReps = reps.size() >= 2;
        if (current == 0) {
            toRight = twoReps;
        } else if (current == count - 1) {
            toLeft = twoReps;
        } else {
            GXRep* rep = curRep();
            const bool isFirst = !reps.isEmpty() && rep == reps.first();
            const bool isLast = !reps.isEmpty() && rep == reps.last();
            toLeft = !isFirst;
            toRight = !(!isFirst && isLast);
        }
    }
    toolStates.setEnabled(ui->actionAdd_tab, count > 0);
    toolStates.setEnabled(ui->actionDelete_tab, count > 0);
    toolStates.setEnabled(ui->actionGroupTabs_to_left, toLeft);
    toolStates.setEnabled(ui->actionGroupTabs_to_right, toRight);

    toolStates.setEnabled(ui->actionAdd_repository, true);
    toolStates.setEnabled(ui->actionDelete_repository, count > 0);
    toolStates.setEnabled(ui->actionRename_Repository, count > 0);
    // Filling a block is switched off on every recomputation.
    toolStates.setEnabled(ui->actionFilling_block, false);

    GXRep* rep = curRep();
    // Everything below needs a current repository; without one the view buttons stay as
    // disableBlockButtons left them.
    if (!rep)
        return;

    // These four come on for every repository; Text mode switches two of them off again further
    // down.
    for (QToolButton* button : {ui->tbZoomMinus, ui->tbZoomPlus, ui->tbToCenterScene, ui->tbFitAllCharts})
        setToolEnabled(toolStates, button, true);

    const int mode = rep->mode();
    Z_Object* obj = rep->grabber() ? rep->grabber()->zObject() : nullptr;
    Z_ObjectVertical* endCandidate = nullptr;
    // With no selection the colour and trace tools are hidden; with a selection they are hidden
    // only while one of its texts has focus.
    if (!obj) {
        toolStates.setShown(ui->toolColor, false);
        toolStates.setShown(ui->toolTrace, false);
    } else {
        const bool textFocused = obj->focusedText() != nullptr;
        toolStates.setShown(ui->toolColor, !textFocused);
        toolStates.setShown(ui->toolTrace, !textFocused);
        // Only Block mode offers to hide the End, and only a silhouette's:
        // finding the End walks a whole line.
        GXChart* chart = mode == Defs::rmBlock ? obj->masterChart() : nullptr;
        Z_VLine* start = chart ? chart->startVLine() : nullptr;
        Z_ObjectVertical* head = start && start->firstObjV() ? start->firstObjV()->belowObjV() : nullptr;
        // The End is a candidate only in Block mode and only when the icon below the start line's
        // first icon is an idSilhouetteUp.
        endCandidate = head && head->id() == Defs::idSilhouetteUp ? chart->finish() : nullptr;
        // A visible End may be hidden only where it closes a silhouette
        // branch whose name is still empty.
        if (endCandidate && endCandidate->isVisible()) {
            Z_VLine* line = endCandidate->vLine();
            Z_ObjectVertical* first = line ? line->firstObjV() : nullptr;
            Z_ObjectVertical* above = endCandidate->aboveObjV();
            const bool emptyName = above && above->id() == Defs::idNameBranch && above->text_icon()
                && isPlainEmpty(above->text_icon()->baseTextIfMade())
                && isPlainEmpty(above->text_icon()->upTextIfMade());
            if (!(first && first->id() == Defs::idSilhouetteUp && emptyName))
                endCandidate = nullptr;
        }
    }

    // In Block mode the End button comes on only for the candidate that survived the checks above;
    // in Text mode only zoom in and zoom out stay on; other modes keep the four buttons enabled
    // above.
    if (mode == Defs::rmBlock) {
        for (QToolButton* button : {ui->tbIconToCenter, ui->tbFitChart, ui->tbSaveFilePNG,
                                    ui->tbClipboardPNG, ui->tbModeInsert})
            setToolEnabled(toolStates, button, true);
        setToolEnabled(toolStates, ui->tbEndHideShow, endCandidate != nullptr);
    } else if (mode == Defs::rmText) {
        for (QToolButton* button : {ui->tbIconToCenter, ui->tbToCenterScene, ui->tbFitAllCharts,
                                    ui->tbFitChart, ui->tbSaveFilePNG, ui->tbClipboardPNG,
                                    ui->tbModeInsert})
            setToolEnabled(toolStates, button, false);
    }

    // Reached only with a current repository; the early return above skips it.
    setLastModifyDateTimeAkaCur();
}

void MainWindow::checkButtons()
{
    ToolStates::Hold held(toolStates);
    GXRep* rep = curRep();
    // In Trace mode nothing is recomputed, and the states from before stay as they are.
    if (rep && rep->mode() == Defs::rmTrace)
        return;
    disableBlockButtons();
    updateTabActions();
    if (!rep)
        return;

    const int mode = rep->mode();
    // Text mode skips the mode-specific enabling and the reset of the text controls.
    if (mode != Defs::rmText) {
        updateTextControls(nullptr);
        if (mode == Defs::rmNoCharts || mode == Defs::rmNotSelected) {
            enableButtonsForRep();
        } else if (mode == Defs::rmBlock) {
            enableButtonsForBlock();
        } else if ((mode >= Defs::rmInsertNewChart && mode <= Defs::rmFindBranch)
                   || mode == Defs::rmSupport) {
        } else {
            report(QStringLiteral("checkButtons"), QStringLiteral("UNKNOW mode"),
                   ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        }
    }

    Z_Object* obj = rep->grabber() ? rep->grabber()->zObject() : nullptr;
    if (!obj)
        return;
    const int id = obj->id();
    // These extras follow the selected icon after the mode's own enabling, and the last two apply
    // in Text mode as well: Function at position 32 for a choice in Block mode, Yes/No for either
    // kind of question, rearranging for the two upper corners.
    if (id == Defs::idChoice && mode == Defs::rmBlock) {
        setToolEnabled(toolStates, ui->tb_Function, true);
        toolStates.setEnabled(&keyLabels[32], true);
        toolStates.setShown(&keyLabels[32], true);
    } else if (id == Defs::idQuestion || id == Defs::idQuestionCycle) {
        setToolEnabled(toolStates, ui->tbYesNo, true);
    } else if (id == Defs::idLeftUpper || id == Defs::idRightUpper) {
        setToolEnabled(toolStates, ui->tbRearrangeStrictDeadline, true);
    }
}

void MainWindow::enableButtonsForRep()
{
    GXRep* rep = curRep();
    if (!rep)
        return;
    // Create chart and its key at position 0 come on for any repository, even one without charts.
    setToolEnabled(toolStates, ui->tb_CreateChart, true);
    toolStates.setEnabled(&keyLabels[0], true);
    toolStates.setShown(&keyLabels[0], true);
    if (rep->charts().isEmpty())
        return;
    // Placed by choosing a dot afterwards: no key inserts these yet.
    for (int position = 2; position < paletteSize; ++position)
        setToolEnabled(toolStates, paletteButton(position), true);
}

void MainWindow::enableButtonsForBlock()
{
    GXRep* rep = curRep();
    Z_Object* obj = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    GXChart* chart = obj ? obj->masterChart() : nullptr;
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    Z_ObjectVertical* first = start ? start->firstObjV() : nullptr;
    // Without a selection, a chart, a start line or a first icon on it, the convert button stays
    // off.
    if (!first)
        return;
    Z_ObjectVertical* below = first->belowObjV();
    // A chart whose first icon already has a silhouette below it is converted already, so the
    // button stays off.
    if (below && below->id() == Defs::idSilhouetteUp)
        return;
    // Key 2 tests the tool button, so the label only shows the key.
    setToolEnabled(toolStates, ui->tb_ConvertToSilhouette, true);
    toolStates.setShown(&keyLabels[1], true);
}

void MainWindow::enableButtonsForDot(ZDot* dot)
{
    ToolStates::Hold held(toolStates);
    disableBlockButtons();
    updateTabActions();
    if (!dot)
        return;
    Z_Object* master = dot->master();
    if (!master)
        return;
    // The icon's sets are generated before linsRight, linsLeft or linsDown are read, here or in
    // enableButtonsForDownDot.
    master->generateLins();

    // Each entry of the table whose button is in the set turns on its palette button and its key
    // label, in table order.
    const auto offer = [this](const QSet<int>& set, const Offer* first, const Offer* last) {
        for (const Offer* entry = first; entry != last; ++entry) {
            if (!set.contains(entry->button))
                continue;
            setToolEnabled(toolStates, paletteButton(entry->position), true);
            toolStates.setEnabled(&keyLabels[entry->position], true);
            toolStates.setShown(&keyLabels[entry->position], true);
        }
    };

    switch (dot->locAtMaster()) {
    case ZDot::SideBelow:
        enableButtonsForDownDot(dot);
        break;
    case ZDot::SideRight:
        // A loop question's right dot offers what the icon allows below it.
        if (master->id() == Defs::idQuestionCycle)
            enableButtonsForDownDot(dot);
        else
            offer(master->linsRight(), std::begin(rightOffers), std::end(rightOffers));
        break;
    case ZDot::SideLeft:
        offer(master->linsLeft(), std::begin(leftOffers), std::end(leftOffers));
        break;
    // Dots in any other place on the icon offer nothing.
    default:
        break;
    }
}

void MainWindow::enableButtonsForDownDot(ZDot* dot)
{
    Z_Object* master = dot ? dot->master() : nullptr;
    if (!master)
        return;
    // The sets come from generateLins, which enableButtonsForDot has run just before.
    const QSet<int> below = master->linsDown();
    for (const Offer& entry : downOffers) {
        if (!below.contains(entry.button))
            continue;
        setToolEnabled(toolStates, paletteButton(entry.position), true);
        toolStates.setEnabled(&keyLabels[entry.position], true);
        toolStates.setShown(&keyLabels[entry.position], true);
    }
}
