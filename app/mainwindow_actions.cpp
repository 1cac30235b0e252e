/*
 * Builds the main window's actions and wires them to its slots: the undo and redo pair taken from
 * the undo stack, a hidden pair for text editing, menu and file commands with fixed shortcuts, two
 * tables of tool buttons, the text formatting actions and the font and size combo boxes. Each
 * palette and view button is bound to its action through member pointers into the generated form.
 * Each palette action reaches reactClickedDlgBlocks through a one-line slot that supplies the
 * block kind. createActions needs ui and undoStack to exist before it runs, and every call adds
 * toolbar entries, widgets and connections again.
 */
#include "app/mainwindow.h"

#include "app/zcombosize.h"
#include "app/zfontcombobox.h"
#include "ui_mainwindow.h"

#include <QFontDatabase>
#include <QUndoStack>

namespace {

// One palette position: its key, its tool button, the action the button
// shows and the slot that passes the button's Defs::IDButton.
struct PalettePosition {
    const char* key;
    QToolButton* Ui_MainWindow::*button;
    QAction* Ui_MainWindow::*action;
    const char* slot;
};

// A view button: its tool button, its action and the slot that hands the
// work to the current chart view.
struct ViewButton {
    QToolButton* Ui_MainWindow::*button;
    QAction* Ui_MainWindow::*action;
    const char* slot;
};

// Parses keys as platform-native text (QKeySequence::NativeText) rather than portable text;
// Latin-1 conversion is enough because every string passed here is plain ASCII.
QKeySequence fixedShortcut(const char* keys)
{
    return QKeySequence(QString::fromLatin1(keys), QKeySequence::NativeText);
}

} // namespace

void MainWindow::createActions()
{
    // createUndoAction returns an action whose text is the prefix followed by the top command's
    // text, enabled only while the stack can undo; the text each command gets before it is pushed
    // therefore sets the label, e.g. "Undo Delete branch".
    m_undoAction = undoStack->createUndoAction(this, tr("Undo"));
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_undoAction->setIcon(QIcon(QStringLiteral(":/images/win/editundo.png")));
    ui->toolBarUndoRedo->addAction(m_undoAction);

    // Works like undo but tracks canRedo and the redo text; it is added to toolBarUndoRedo after
    // undo, so it follows it there.
    m_redoAction = undoStack->createRedoAction(this, tr("Redo"));
    m_redoAction->setShortcuts(QKeySequence::Redo);
    m_redoAction->setIcon(QIcon(QStringLiteral(":/images/win/editredo.png")));
    ui->toolBarUndoRedo->addAction(m_redoAction);

    // The text pair stands in for the stack's pair while an icon text is
    // being edited; the icon shows, hides and connects them.
    m_undoTextAction = new QAction(this);
    // These plain actions have no link to undoStack, so nothing here enables them or sets their
    // text; only their tooltips name them.
    m_undoTextAction->setToolTip(tr("Undo text"));
    m_undoTextAction->setVisible(false);
    m_undoTextAction->setIcon(QIcon(QStringLiteral(":/images/win/editundo.png")));
    ui->toolBarUndoRedo->addAction(m_undoTextAction);

    m_redoTextAction = new QAction(this);
    m_redoTextAction->setToolTip(tr("Redo text"));
    m_redoTextAction->setVisible(false);
    m_redoTextAction->setIcon(QIcon(QStringLiteral(":/images/win/editredo.png")));
    ui->toolBarUndoRedo->addAction(m_redoTextAction);

    // russian() and english() are found by name through the SIGNAL/SLOT strings, which are checked
    // only when connect runs, so a misspelt slot leaves the action dead with a runtime warning
    // rather than a compile error. The same holds for every connect below and for the slot strings
    // in both tables.
    connect(ui->actionRussian, SIGNAL(triggered()), this, SLOT(russian()));
    connect(ui->actionEnglish, SIGNAL(triggered()), this, SLOT(english()));
    // triggered(bool) carries the action's checked state, so showing and hiding the dock on
    // alternate clicks depends on the action being checkable; an uncheckable action always sends
    // false and would only hide the dock.
    connect(ui->actionConstructor, SIGNAL(triggered(bool)), ui->dockWidget_4, SLOT(setVisible(bool)));
    connect(ui->actionContents, SIGNAL(triggered(bool)), ui->dockWidget_5, SLOT(setVisible(bool)));
    connect(ui->actionUniversum, SIGNAL(triggered(bool)), ui->dockWidget_2, SLOT(setVisible(bool)));
    // Each shortcut set here replaces any shortcut the form gave the action.
    ui->actText_Center->setShortcut(fixedShortcut("Ctrl+E"));
    connect(ui->actText_Center, SIGNAL(triggered()), this, SLOT(reactOnTextCenter()));
    ui->actText_Left->setShortcut(fixedShortcut("Ctrl+L"));
    connect(ui->actText_Left, SIGNAL(triggered()), this, SLOT(reactOnTextLeft()));
    ui->actText_Right->setShortcut(fixedShortcut("Ctrl+R"));
    connect(ui->actText_Right, SIGNAL(triggered()), this, SLOT(reactOnTextRight()));
    ui->actText_Just->setShortcut(fixedShortcut("Ctrl+J"));
    connect(ui->actText_Just, SIGNAL(triggered()), this, SLOT(reactOnTextJust()));
    connect(ui->actionMakeSBS, SIGNAL(triggered()), this, SLOT(showGXChartLineBorders()));
    connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(about()));
    ui->actionSave_project_as->setShortcut(fixedShortcut("Ctrl+Shift+S"));
    connect(ui->actionSave_project_as, SIGNAL(triggered()), this, SLOT(saveAs()));
    ui->actionSave_project->setShortcut(fixedShortcut("Ctrl+S"));
    connect(ui->actionSave_project, SIGNAL(triggered()), this, SLOT(save()));
    ui->actionOpen_project->setShortcut(fixedShortcut("Ctrl+O"));
    connect(ui->actionOpen_project, SIGNAL(triggered()), this, SLOT(open()));
    connect(ui->actionClosePrj, SIGNAL(triggered()), this, SLOT(closePrj()));
    ui->actionNew_project->setShortcut(fixedShortcut("Ctrl+N"));
    connect(ui->actionNew_project, SIGNAL(triggered()), this, SLOT(createNewProject()));
    // Alt+F4 only routes to close(), which sends the window its close event like any other close
    // request.
    ui->actionExit->setShortcut(fixedShortcut("Alt+F4"));
    connect(ui->actionExit, SIGNAL(triggered()), this, SLOT(close()));
    ui->actionDelete_repository->setShortcut(fixedShortcut("Alt+Del"));
    connect(ui->actionDelete_repository, SIGNAL(triggered()), this, SLOT(cmd_deleteRep()));
    ui->actionAdd_repository->setShortcut(fixedShortcut("Alt+Ins"));
    connect(ui->actionAdd_repository, SIGNAL(triggered()), this, SLOT(cmd_addRepNewWithView()));
    connect(ui->actionRename_Repository, SIGNAL(triggered()), this, SLOT(cmd_renameRep()));
    connect(ui->actionAdd_tab, SIGNAL(triggered()), this, SLOT(cmd_addTab()));
    connect(ui->actionDelete_tab, SIGNAL(triggered()), this, SLOT(cmd_deleteTab()));
    connect(ui->actionGroupTabs_to_left, SIGNAL(triggered()), this, SLOT(cmd_leftGroupTabs()));
    connect(ui->actionGroupTabs_to_right, SIGNAL(triggered()), this, SLOT(cmd_rightGroupTabs()));
    connect(ui->actionFilling_block, SIGNAL(triggered()), this, SLOT(fillingBlock()));
    // The new current tab index is passed straight to cmd_fixChangedCurTab.
    connect(ui->projectTabs, SIGNAL(currentChanged(int)), this, SLOT(cmd_fixChangedCurTab(int)));

    // Each row's key, button, action and slot share one index, and that index is also the index
    // into keyLabels. The keys are label text only; no shortcut is set from them here. The array
    // is static and built once, and it holds member pointers rather than widgets, so it refers to
    // no particular form object.
    static const PalettePosition palette[paletteSize] = {
        {"1", &Ui_MainWindow::tb_CreateChart, &Ui_MainWindow::act_CreateChart, SLOT(clickedCreateDiagram())},
        {"2", &Ui_MainWindow::tb_ConvertToSilhouette, &Ui_MainWindow::act_ConvertToSilhouette, SLOT(clickedConvertToSilhouette())},
        {"3", &Ui_MainWindow::tb_Branch, &Ui_MainWindow::act_InsertBranch, SLOT(clickedInsertBranch())},
        {"4", &Ui_MainWindow::tb_Switch, &Ui_MainWindow::act_InsertSwitch, SLOT(clickedInsertSwitch())},
        {"5", &Ui_MainWindow::tb_Shelf, &Ui_MainWindow::act_InsertShelf, SLOT(clickedInsertShelf())},
        {"6", &Ui_MainWindow::tb_Action, &Ui_MainWindow::act_InsertAction, SLOT(clickedInsertAction())},
        {"Q", &Ui_MainWindow::tb_ConcurrentProcesses, &Ui_MainWindow::act_InsertConcurrentProcesses, SLOT(clickedInsertConcurrentProcesses())},
        {"W", &Ui_MainWindow::tb_ConcurrentProcess, &Ui_MainWindow::act_InsertConcurrentProcess, SLOT(clickedInsertConcurrentProcess())},
        {"E", &Ui_MainWindow::tb_Connector, &Ui_MainWindow::act_InsertConnector, SLOT(clickedInsertConnector())},
        {"R", &Ui_MainWindow::tb_Holder, &Ui_MainWindow::act_InsertHolder, SLOT(clickedInsertHolder())},
        {"T", &Ui_MainWindow::tb_Comment, &Ui_MainWindow::act_InsertComment, SLOT(clickedInsertComment())},
        {"Y", &Ui_MainWindow::tb_Fork, &Ui_MainWindow::act_InsertFork, SLOT(clickedInsertFork())},
        {"A", &Ui_MainWindow::tb_Interaction, &Ui_MainWindow::act_InsertInteraction, SLOT(clickedInsertInteraction())},
        {"S", &Ui_MainWindow::tb_Input, &Ui_MainWindow::act_InsertInput, SLOT(clickedInsertInput())},
        {"D", &Ui_MainWindow::tb_Output, &Ui_MainWindow::act_InsertOutput, SLOT(clickedInsertOutput())},
        {"F", &Ui_MainWindow::tb_SwitchLoop, &Ui_MainWindow::act_InsertSwitchLoop, SLOT(clickedInsertSwitchLoop())},
        {"G", &Ui_MainWindow::tb_StrictForLoop, &Ui_MainWindow::act_InsertStrictForLoop, SLOT(clickedInsertStrictForLoop())},
        {"H", &Ui_MainWindow::tb_SimpleLoop, &Ui_MainWindow::act_InsertSimpleLoop, SLOT(clickedInsertSimpleLoop())},
        {"Z", &Ui_MainWindow::tb_CommentLabel, &Ui_MainWindow::act_InsertCommentLabel, SLOT(clickedInsertCommentLabel())},
        {"X", &Ui_MainWindow::tb_Label, &Ui_MainWindow::act_InsertLabel, SLOT(clickedInsertLabel())},
        {"C", &Ui_MainWindow::tb_Start, &Ui_MainWindow::act_InsertStart, SLOT(clickedInsertStart())},
        {"V", &Ui_MainWindow::tb_Pause, &Ui_MainWindow::act_InsertPause, SLOT(clickedInsertPause())},
        {"B", &Ui_MainWindow::tb_ForLoop, &Ui_MainWindow::act_InsertForLoop, SLOT(clickedInsertForLoop())},
        {"N", &Ui_MainWindow::tb_Insertion, &Ui_MainWindow::act_InsertInsertion, SLOT(clickedInsertInsertion())},
        {"U", &Ui_MainWindow::tb_Divergence, &Ui_MainWindow::act_InsertDivergence, SLOT(clickedInsertDivergent())},
        {"I", &Ui_MainWindow::tb_Convergence, &Ui_MainWindow::act_InsertConvergence, SLOT(clickedInsertConvergent())},
        {"7", &Ui_MainWindow::tb_TripleShelf, &Ui_MainWindow::act_InsertTripleShelf, SLOT(clickedInsertTripleShelf())},
        {"8", &Ui_MainWindow::tb_StrictDeadline, &Ui_MainWindow::act_InsertStrictDeadline, SLOT(clickedInsertStrictDeadline())},
        {"9", &Ui_MainWindow::tb_Deadline, &Ui_MainWindow::act_InsertDeadline, SLOT(clickedInsertDeadline())},
        {"0", &Ui_MainWindow::tb_Parametrs, &Ui_MainWindow::act_InsertParametrs, SLOT(clickedInsertParametrs())},
        {"O", &Ui_MainWindow::tb_Parse, &Ui_MainWindow::act_InsertParse, SLOT(clickedInsertParse())},
        {"P", &Ui_MainWindow::tb_Gathering, &Ui_MainWindow::act_InsertGathering, SLOT(clickedInsertGathering())},
        {"J", &Ui_MainWindow::tb_Function, &Ui_MainWindow::act_InsertFunction, SLOT(clickedInsertFunction())},
    };
    for (int position = 0; position < paletteSize; ++position) {
        const PalettePosition& entry = palette[position];
        // ui->* applies the stored member pointer to this window's form, yielding the button and
        // action the generated code created.
        QToolButton* button = ui->*entry.button;
        QAction* action = ui->*entry.action;
        // setDefaultAction makes the button show the action's icon, text and tooltip and trigger
        // the action on click, so the row's slot runs for the button and for any other widget
        // holding the same action.
        button->setDefaultAction(action);
        connect(action, SIGNAL(triggered()), this, entry.slot);

        QLabel& label = keyLabels[position];
        label.setText(QString::fromLatin1(entry.key));
        label.setStyleSheet(QStringLiteral("background-color: rgb(220, 255, 220);"));
        label.setAlignment(Qt::AlignCenter);
        // Parenting to the button puts the label in the button's own coordinates, so QPoint(0, 0)
        // below is the button's top-left corner. A label whose sizeHint is 8×15 gets 12×15; one of
        // 20×10 gets 20×12.
        label.setParent(button);
        // At least 12 pixels square, but never cutting the key: a "J"
        // clipped at its hook reads as an "I".
        label.setGeometry(QRect(QPoint(0, 0), label.sizeHint().expandedTo(QSize(12, 12))));
    }

    // Unlike the palette, this table has no keys or labels, and its length comes from the
    // initializer, so a row can be added without changing any size constant.
    static const ViewButton viewButtons[] = {
        {&Ui_MainWindow::tbZoomMinus, &Ui_MainWindow::act_CmdZoomMinus, SLOT(clickedZoomOut())},
        {&Ui_MainWindow::tbZoomPlus, &Ui_MainWindow::act_CmdZoomPlus, SLOT(clickedZoomIn())},
        {&Ui_MainWindow::tbIconToCenter, &Ui_MainWindow::act_CmdItemToCenter, SLOT(clickedItemToCenter())},
        {&Ui_MainWindow::tbToCenterScene, &Ui_MainWindow::act_CmdToCenterScene, SLOT(clickedToCenterScene())},
        {&Ui_MainWindow::tbFitAllCharts, &Ui_MainWindow::act_CmdFitAllCharts, SLOT(clickedFitAllCharts())},
        {&Ui_MainWindow::tbFitChart, &Ui_MainWindow::act_CmdFitChart, SLOT(clickedFitChart())},
        {&Ui_MainWindow::tbSaveFilePNG, &Ui_MainWindow::actionSaveFilePNG, SLOT(clickedSaveFilePNG())},
        {&Ui_MainWindow::tbClipboardPNG, &Ui_MainWindow::actionSaveClipboardPNG, SLOT(clickedSaveClipboardPNG())},
        {&Ui_MainWindow::tbModeInsert, &Ui_MainWindow::act_CmdModeInsert, SLOT(clickedModeInsert())},
        {&Ui_MainWindow::tbRearrangeStrictDeadline, &Ui_MainWindow::act_CmdRearrangeStrictDeadline, SLOT(clickedRearrangeStrictDeadline())},
        {&Ui_MainWindow::tbEndHideShow, &Ui_MainWindow::act_CmdEndHideShow, SLOT(clickedEndHideShow())},
        {&Ui_MainWindow::tbYesNo, &Ui_MainWindow::act_CmdYesNo, SLOT(clickedRearrangeYesNo())},
    };
    for (const ViewButton& entry : viewButtons) {
        QAction* action = ui->*entry.action;
        (ui->*entry.button)->setDefaultAction(action);
        connect(action, SIGNAL(triggered()), this, entry.slot);
    }

    // These actions use triggered() without the checked state, so any bold, italic or underline
    // state has to be read by the slots rather than taken from the signal.
    connect(ui->actText_Bold, SIGNAL(triggered()), this, SLOT(reactOnTextBold()));
    connect(ui->actText_Italic, SIGNAL(triggered()), this, SLOT(reactOnTextItalic()));
    connect(ui->actText_Underline, SIGNAL(triggered()), this, SLOT(reactOnTextUnderline()));
    connect(ui->actText_Background, SIGNAL(triggered()), this, SLOT(reactOnTextBackground()));
    connect(ui->actText_Foreground, SIGNAL(triggered()), this, SLOT(reactOnTextForeground()));

    // The combo is parented to the font toolbar and then added to it; the fixed 160-pixel width
    // means long family names do not widen the toolbar.
    comboFont = new ZFontComboBox(ui->toolControlsFonts);
    comboFont->setFixedWidth(160);
    ui->toolControlsFonts->addWidget(comboFont);
    // textActivated fires only on a user's choice, not when code sets the current item, so
    // updating the combo to match a selection does not call reactOnTextFamily back.
    connect(comboFont, SIGNAL(textActivated(QString)), this, SLOT(reactOnTextFamily(QString)));

    comboSize = new ZComboSize(ui->toolControlsFonts);
    ui->toolControlsFonts->addWidget(comboSize);
    // Because the combo is editable, a user can enter a size that is not in the list;
    // textActivated then passes the typed text unchecked to reactOnTextSize, which may receive
    // "11" or "abc" alike.
    comboSize->setEditable(true);
    // standardSizes gives the platform's usual point sizes; each one becomes an item whose text is
    // the number, e.g. 12 becomes "12".
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        comboSize->addItem(QString::number(size));
    connect(comboSize, SIGNAL(textActivated(QString)), this, SLOT(reactOnTextSize(QString)));

    // These last four actions reach their slots with no argument.
    connect(ui->actionChange_color, SIGNAL(triggered()), this, SLOT(reactOnChangeColorItem()));
    connect(ui->actionStart_trace, SIGNAL(triggered()), this, SLOT(reactOnTraceStart()));
    connect(ui->actionStep_trace, SIGNAL(triggered()), this, SLOT(reactOnTraceStep()));
    connect(ui->actionNumbers, SIGNAL(triggered()), this, SLOT(reactOnNumbers()));
}

// One slot per button exists because triggered() carries no value, so each slot supplies its
// constant itself. Each must stay in step with the table row that names it, e.g.
// act_InsertDivergence names clickedInsertDivergent, which sends Defs::ibDivergent.
void MainWindow::clickedCreateDiagram() { reactClickedDlgBlocks(Defs::ibCreateDiagram); }
void MainWindow::clickedConvertToSilhouette() { reactClickedDlgBlocks(Defs::ibConvertToSilhouette); }
void MainWindow::clickedInsertBranch() { reactClickedDlgBlocks(Defs::ibBranch); }
void MainWindow::clickedInsertSwitch() { reactClickedDlgBlocks(Defs::ibSwitch); }
void MainWindow::clickedInsertShelf() { reactClickedDlgBlocks(Defs::ibShelf); }
void MainWindow::clickedInsertAction() { reactClickedDlgBlocks(Defs::ibAction); }
void MainWindow::clickedInsertConcurrentProcesses() { reactClickedDlgBlocks(Defs::ibConcurrentProcesses); }
void MainWindow::clickedInsertConcurrentProcess() { reactClickedDlgBlocks(Defs::ibConcurrentProcess); }
void MainWindow::clickedInsertConnector() { reactClickedDlgBlocks(Defs::ibConnector); }
void MainWindow::clickedInsertHolder() { reactClickedDlgBlocks(Defs::ibHolder); }
void MainWindow::clickedInsertComment() { reactClickedDlgBlocks(Defs::ibComment); }
void MainWindow::clickedInsertFork() { reactClickedDlgBlocks(Defs::ibFork); }
void MainWindow::clickedInsertInteraction() { reactClickedDlgBlocks(Defs::ibInteraction); }
void MainWindow::clickedInsertInput() { reactClickedDlgBlocks(Defs::ibInput); }
void MainWindow::clickedInsertOutput() { reactClickedDlgBlocks(Defs::ibOutput); }
void MainWindow::clickedInsertSwitchLoop() { reactClickedDlgBlocks(Defs::ibSwitchLoop); }
void MainWindow::clickedInsertStrictForLoop() { reactClickedDlgBlocks(Defs::ibStrictForLoop); }
void MainWindow::clickedInsertSimpleLoop() { reactClickedDlgBlocks(Defs::ibSimpleLoop); }
void MainWindow::clickedInsertCommentLabel() { reactClickedDlgBlocks(Defs::ibCommentLabel); }
void MainWindow::clickedInsertLabel() { reactClickedDlgBlocks(Defs::ibLabel); }
void MainWindow::clickedInsertStart() { reactClickedDlgBlocks(Defs::ibStart); }
void MainWindow::clickedInsertPause() { reactClickedDlgBlocks(Defs::ibPause); }
void MainWindow::clickedInsertForLoop() { reactClickedDlgBlocks(Defs::ibForLoop); }
void MainWindow::clickedInsertInsertion() { reactClickedDlgBlocks(Defs::ibInsertion); }
void MainWindow::clickedInsertDivergent() { reactClickedDlgBlocks(Defs::ibDivergent); }
void MainWindow::clickedInsertConvergent() { reactClickedDlgBlocks(Defs::ibConvergent); }
void MainWindow::clickedInsertTripleShelf() { reactClickedDlgBlocks(Defs::ibTripleShelf); }
void MainWindow::clickedInsertStrictDeadline() { reactClickedDlgBlocks(Defs::ibStrictDeadline); }
void MainWindow::clickedInsertDeadline() { reactClickedDlgBlocks(Defs::ibDeadline); }
void MainWindow::clickedInsertParametrs() { reactClickedDlgBlocks(Defs::ibParametrs); }
void MainWindow::clickedInsertParse() { reactClickedDlgBlocks(Defs::ibParse); }
void MainWindow::clickedInsertGathering() { reactClickedDlgBlocks(Defs::ibGathering); }
void MainWindow::clickedInsertFunction() { reactClickedDlgBlocks(Defs::ibFunction); }
