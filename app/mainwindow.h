#pragma once

#include "app/toolstates.h"
#include "editing/commandshell.h"
#include "files/projectdescription.h"
#include "model/defs.h"
#include "model/modelshell.h"
#include "model/tblock.h"
#include "model/troutelink.h"
#include "model/xmlwriter.h"
#include "view/viewshell.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTransform>
#include <functional>

class DlgTraceChoice;
class DlgTraceQuestion;
class DlgTraceStart;
class GXChart;
class GXRep;
class QAbstractButton;
class QAction;
class QDateTime;
class QDialog;
class QEventLoop;
class QTabWidget;
class QToolButton;
class QProgressBar;
class QUndoStack;
class Ui_MainWindow;
class ZColorDialog;
class ZComboSize;
class ZFontComboBox;
class ChartView;
class Viewer;
class ZRepozitories;
class QColor;
class QTextCharFormat;
class Z_GText;
class Z_LeftUpper;
class Z_VLine;
class Z_Object;
class ZDot;
class Z_ObjectVertical;
class Z_SilhouetteUp;

// The one main window of the program and the mediator of every edit.
class MainWindow : public QMainWindow, public ModelShell, public CommandShell, public ViewShell
{
    Q_OBJECT
public:
    // The palette positions, in keyboard order (1 2 3 4 5 6 Q W E ... P J).
    // A position indexes the key labels; it is not a Defs::IDButton.
    static constexpr int paletteSize = 33;

    // The window of the program's own command line.
    explicit MainWindow(QWidget* parent = nullptr);
    // The window of this command line: its first argument after the
    // program's name is a project to open.
    explicit MainWindow(const QStringList& commandLine, QWidget* parent = nullptr);

    // The project file named on the command line (empty when none is), a
    // relative path taken from the folder the program was started in.
    static QString startProject(const QStringList& arguments, const QString& startDir);
    ~MainWindow() override;

    // The form: the rest of the shell reaches widgets and actions by name.
    Ui_MainWindow* ui;

    // One key label per palette position, placed on the position's button.
    QLabel keyLabels[paletteSize];
    // Every enabling and showing of the tools above goes through here, so
    // that a user's action changes each tool at most once. Reading a tool's
    // state settles them first, hence mutable.
    mutable ToolStates toolStates;
    void holdToolStates(bool hold) override;

    // The icon whose hidden text the hidden-text pane holds: every repository
    // selects through its own grabber, but the window has one pane.
    QPointer<Z_Object> hiddenTextIcon;

    DlgTraceQuestion* dlgTraceQuestion = nullptr;
    DlgTraceChoice* dlgTraceChoice = nullptr;
    DlgTraceStart* dlgTraceStart = nullptr;

    ZFontComboBox* comboFont = nullptr;
    ZComboSize* comboSize = nullptr;

    // Tab changes are recorded as undo steps only while this is set.
    bool fixTabChanges = true;
    int lastCurTab = -1;
    void setFixTabChanges(bool fix) override { fixTabChanges = fix; }
    void setLastCurTab(int index) override { lastCurTab = index; }
    // Between the press that starts a route link and the press on its target.
    TRouteLink routeLink;
    TRouteLink* routeLinkRecord() override { return &routeLink; }
    void resetRouteLink() override;
    void doRouteLink() override;
    // What doRouteLink makes of the record: the slot it calls (its name and
    // member), or the box it shows, or neither when the pair is passed over.
    struct RouteLinkChoice {
        QString slot;
        void (MainWindow::*call)() = nullptr;
        QString boxTitle;
        QString boxText;
        bool critical = false;
    };
    RouteLinkChoice chooseRouteLink() const;

    QUndoStack* undoStack = nullptr;
    QUndoStack* history() const override { return undoStack; }

    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    QAction* undoTextAction() const { return m_undoTextAction; }
    QAction* redoTextAction() const { return m_redoTextAction; }

    int curIdButton() const override { return m_curIdButton; }
    void setCurIdButton(Defs::IDButton id) override { m_curIdButton = id; }

    QString name() const { return projectName; }
    QString projectFileName() const { return projectFile.fileName(); }

    // True when the clipboard holds one of the sixteen chart-fragment types.
    bool isClipboardChartFragment() const override;
    // The formats on the clipboard, as its last change left them: asking the
    // clipboard costs a round trip to the X server for every format.
    const QStringList& clipboardFormats() const { return m_clipboardFormats; }
    // The text, as it is, becomes a new paragraph at the end of the notepad
    // pane while that pane is shown.
    void appendToNotepad(const QString& text) override;

    // What the chart model asks of the shell.
    void enableButtonsForDot(ZDot* dot) override;
    void disableBlockButtons() override;
    void refreshRepozitories() override;
    QTransform curViewTransform() const override;
    void storeHiddenText() override;
    void selectionAttached(Z_Object* icon) override;
    void selectionReleased(Z_Object* icon) override;
    void hideCurRepDots(GXRep* rep) override;

    // The cursor picture of the current repository's mode: accept is non-zero
    // over a place that takes the pending action, dot is the dot under the
    // mouse. Results of 6 characters or fewer name no picture.
    QString modeCursorIcon(int accept, ZDot* dot) const override;

    // Tool enabling.
    void updateTabActions();
    void enableButtonsForDownDot(ZDot* dot);
    void enableButtonsForBlock();
    void enableButtonsForRep();
    QString curTabText() const;
    // The palette's tool button at a position in keyboard order.
    QToolButton* paletteButton(int position) const;
    bool isToolEnabled(Tool tool) const override;
    bool isPaletteKeyEnabled(int position) const override;

    // Selection and scrolling.
    void scrollToObject(Z_Object* obj) override;
    void scrollToDot(ZDot* dot) override;
    void selectNearlyObject(Viewer* view, const QPointF& point) override;
    void enableAllCharts();

    // Repositories, tabs and views.
    ZRepozitories* zRepozitories() const { return repozitories; }
    RepositoryList* repositoryList() const override;
    QTabWidget* projectTabs() const override;
    // The current tab's page when it is a chart view, else null.
    QWidget* curView() const;
    Viewer* curViewer() const override;
    ChartView* curChartView() const override;
    GXRep* curRep() const override;
    // Whether a listed repository bears the name, in any letter case; the
    // empty name counts as used.
    bool isRepNameUsed(const QString& name) const;
    int endOfCurTabGroup() const;
    int firstOfCurTabGroup() const;
    int lastOfNextTabGroup() const;
    int firstOfPrevTabGroup() const;
    bool checkWantToSave();
    // Replaces target with the description of the open project, and
    // answers it.
    ProjectDescription projectToXml(QString& target);
    const ProjectHeader& header() const { return projectHeader; }
    // Where a chart made from the palette goes.
    QPointF newChartPos() const;

signals:
    void changedWantToSave(bool _wantToSave);
    // doRouteLink is about to call the named cmd_linkRoute... slot.
    void routeLinkChosen(const QString& slot);

public slots:
    QLabel* stRepMode() override { return repModeLabel; }
    QProgressBar* stProgress() override { return progressBar; }

    void setName(const QString& name);
    void russian();
    void english();
    void retranslate();

    void about();
    void fillingBlock();

    // Project files.
    void open(const QString& fileName = QString());
    void save(const QString& fileName = QString());
    void saveAs();
    void closePrj();
    void createNewProject(const QString& name = QString());
    bool promtedToSave();
    void setCreationDateTimeAkaCur();
    void setEditing(bool editing);

    // Repositories and tabs.
    void cmd_addRepNewWithView();
    void cmd_deleteRep();
    void cmd_renameRep();
    void cmd_addTab();
    void cmd_deleteTab();
    void cmd_leftGroupTabs();
    void cmd_rightGroupTabs();
    void cmd_fixChangedCurTab(int index);
    GXRep* cmd_addRep(GXRep* rep = nullptr);
    void cmd_addViewForRep(GXRep* rep);
    void setCurTab(int index) override;
    void showCurRepMode() override;
    void renamingAllTabs() override;
    void renamingTabs(const QString& newName, const QString& oldName);
    void setNameRep(GXRep* rep, const QString& newName) override;
    void cmd_deleteTab_cmdRedo(int index, int newCurrent) override;
    void cmd_deleteTab_cmdUndo(int index, int newCurrent, ChartView* view) override;
    void cmd_leftGroupTabs_cmdRedo(int first, int target, ChartView* current) override;
    void cmd_leftGroupTabs_cmdUndo(int first, int target, ChartView* current) override;
    void cmd_rightGroupTabs_cmdRedo(int first, int lastOfNext, ChartView* current) override;
    void cmd_rightGroupTabs_cmdUndo(int first, int lastOfNext, ChartView* current) override;
    void setLastModifyDateTimeAkaCur();

    // Whole charts.
    void cmd_createNewPrimitive(const QPointF& pos) override;
    void cmd_deleteCurrentChart() override;
    void cmd_insertChartFromClipboard(const QPointF& pos) override;
    void cmd_movedChart(GXChart* chart) override;

    // Silhouettes: the conversion of the selected icon's chart, and a branch
    // right of a top node's branch or, pasted at the last one, put last.
    void cmd_createSilhouette();
    void cmd_insertBranch(TBlock block, Z_SilhouetteUp* head) override;
    void cmd_insertBranchToEnd(TBlock block, Z_SilhouetteUp* head) override;
    // The cuts of a branch (between others, the first, the last) and the
    // End branch hidden or shown again from a top node's right dot.
    void deleteBlockBranch(ZDot* dot) override;
    void deleteBlockBranchMain(ZDot* dot) override;
    void deleteBlockBranchEnd(ZDot* dot) override;
    void cmd_deleteBlockBranch(TBlock block);
    void cmd_deleteBlockBranchMain_akaBlockDown(TBlock block);
    void cmd_deleteBlockBranchEnd_akaBlockDown(TBlock block);
    void cmd_hideEnd(ZDot* dot) override;
    void cmd_showEnd(ZDot* dot) override;

    // Route links: each slot pushes one route-link command built from the
    // record (routeLink); doRouteLink chooses which.
    void cmd_linkRouteFromLColRightToVertNormal();
    void cmd_linkRouteFromLColRightToRightNormal();
    void cmd_linkRouteFromRColLeftToVertNormal();
    void cmd_linkRouteFromLColRightToArrowForQuestionFull();
    void cmd_linkRouteFromLColUpToVertNormal();
    void cmd_linkRouteFromLColUpToRightNormal();
    void cmd_linkRouteFromLColUpToLeftNormal();
    void cmd_linkRouteFromLColUpToDownHorizontal();
    void cmd_linkRouteFromVTermUpToVertNormal();
    void cmd_linkRouteFromVTermUpToRightNormal();
    void cmd_linkRouteFromAddressUpToVertNormal();
    void cmd_linkRouteFromLColRightToHorizontalVTerm();
    void cmd_linkRouteFromLColRightToHorizontalLCol();
    void cmd_linkRouteFromLColRightToQuestionCycleRight();
    void cmd_linkRouteFromLColRightToVLineRight();
    void cmd_linkRouteFromVTermRightToHorizontalVTerm();
    void cmd_linkRouteFromVTermRightToVertNormal();
    void cmd_linkRouteFromParaVTermRightToHorizontal();
    void cmd_linkRouteFromParaCollectorRightToHorizontal();
    void cmd_linkRouteFromParaCollectorRightToRight();
    void cmd_linkRouteFromRColUpToVertNormal();
    void cmd_linkRouteFromRColLeftToLColVertNormal();
    void cmd_linkRouteFromLColRightToArrowForQuestionEmpty();
    void cmd_linkRouteFromArrowToVertNormal();
    void cmd_linkRouteFromArrowToArrow();
    void cmd_linkRouteFromArrowToRCol();
    void cmd_linkRouteFromRColToArrow();

    // Undoable view changes.
    void cmd_commandViewTransform(Viewer* view) override;
    void cmd_commandViewTranslate(Viewer* view) override;
    void cmd_FitChart(Z_Object* obj) override;
    void cmd_FitAllCharts() override;

    // Interaction mode.
    void setRepMode(Defs::RepMode mode, int = 0) override;
    void checkButtons() override;

    // The palette: each slot passes its own button.
    void reactClickedDlgBlocks(Defs::IDButton id) override;
    void clickedCreateDiagram();
    void clickedConvertToSilhouette();
    void clickedInsertBranch();
    void clickedInsertSwitch();
    void clickedInsertShelf();
    void clickedInsertAction();
    void clickedInsertConcurrentProcesses();
    void clickedInsertConcurrentProcess();
    void clickedInsertConnector();
    void clickedInsertHolder();
    void clickedInsertComment();
    void clickedInsertFork();
    void clickedInsertInteraction();
    void clickedInsertInput();
    void clickedInsertOutput();
    void clickedInsertSwitchLoop();
    void clickedInsertStrictForLoop();
    void clickedInsertSimpleLoop();
    void clickedInsertCommentLabel();
    void clickedInsertLabel();
    void clickedInsertStart();
    void clickedInsertPause();
    void clickedInsertForLoop();
    void clickedInsertInsertion();
    void clickedInsertDivergent();
    void clickedInsertConvergent();
    void clickedInsertTripleShelf();
    void clickedInsertStrictDeadline();
    void clickedInsertDeadline();
    void clickedInsertParametrs();
    void clickedInsertParse();
    void clickedInsertGathering();
    void clickedInsertFunction();

    // The view buttons: each hands its work to the current chart view.
    void clickedZoomOut();
    void clickedZoomIn();
    void clickedItemToCenter();
    void clickedToCenterScene();
    void clickedFitAllCharts();
    void clickedFitChart();
    void clickedSaveFilePNG();
    void clickedSaveClipboardPNG();
    void clickedModeInsert();
    void clickedRearrangeStrictDeadline();
    void clickedEndHideShow();
    void clickedRearrangeYesNo();

    // The chart of the selected icon as a picture, into a PNG file or onto
    // the clipboard.
    void saveToFilePNG() override;
    void saveToClipboard() override;

    // Icon properties: each pushes one undo command.
    void cmd_setWidthObj(double _deltaX, int _sideFactor) override;
    void cmd_setMinHeightObj(double _deltaY) override;
    void cmd_setCmdZ_GText(Z_GText* text);
    void cmd_changeYesNo(Z_ObjectVertical* question) override;
    void updateCurrentView() override;
    void cmd_setCmdObjectVerticalShift(Z_ObjectVertical* icon) override;
    void cmd_setCmdObjectHorizontalShift(Z_Object* icon) override;
    void cmd_changeBrushColorSelectObject(Z_Object* icon, const QColor& colour);
    void cmd_UpperLeftRight(Z_LeftUpper* upper) override;

    // Editing of an icon text: the text being edited, the steps the icon
    // asks for when an edit begins, changes and ends, and the text that lost
    // the focus last.
    void setEditedText(Z_GText* text);
    Z_GText* editedTextItem() const;
    // Ends the edit of the text still open, if any, as its focus-out would:
    // a changed text records its "Text change" step.
    void endTextEdit() override;
    void beginTextEditing(Z_GText* text) override;
    void textEditChanged(Z_GText* text) override;
    void endTextEditing(Z_GText* text) override;
    void setLastFocusedText(Z_GText* text, const QTextCursor& cursor) override;
    void updateTextControls(Z_GText* text) override;

    // Icon text formatting and the icon's fill colour.
    void reactOnTextBold();
    void reactOnTextItalic();
    void reactOnTextUnderline();
    void reactOnTextLeft();
    void reactOnTextCenter();
    void reactOnTextRight();
    void reactOnTextJust();
    void reactOnTextBackground();
    void reactOnTextForeground();
    void reactOnTextFamily(const QString& family);
    void reactOnTextSize(const QString& size);
    void reactOnChangeColorItem();

    // Trace.
    void reactOnTraceStart();
    void reactOnTraceStep();
    void reactOnNumbers();
    void showGXChartLineBorders();
    void reactOnDlgTraceStartColor();
    void reactOnDlgTraceQuestionColor();
    void reactOnDlgTraceChoiceColor();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    // The shared work of the four group-move callbacks.
    enum class GroupMove { LeftRedo, LeftUndo, RightRedo, RightUndo };
    void regroupTabs(GroupMove move, int first, int target, ChartView* current);

    // Construction and teardown steps of the repository tree and the colour
    // dialog, and whether the project holds a repository.
    void makeRepositoryTree();
    void releaseRepositoryTree();
    void makeColorDialog();
    void releaseColorDialog();
    // The text the formatting slots act on: the focused text of the attached
    // icon (when attachedFirst) or of the icon attached before, in Text mode.
    Z_GText* textToFormat(bool attachedFirst) const;
    void applyCharFormat(const QTextCharFormat& change);
    void applyAlignment(Qt::Alignment alignment, QAction* own);
    void applyTextColour(bool background);
    // The text that lost the focus last, back in editing with its cursor.
    Z_GText* lastTextToFormat();
    bool hasRepositories() const;
    // The current repository's selected icon, for a picture of its chart;
    // without one, says so and gives null.
    Z_Object* pictureIcon();

    // Project files: each answers whether the project was really written or
    // replaced; the slots of the same names wrap them.
    bool saveProject(const QString& fileName);
    bool saveProjectAs();
    bool openProject(const QString& fileName);
    // Drops every repository, tab and tree item and the undo history.
    void dropProject();
    void setDefaultProjectFile();
    ProjectDescription describeProject();
    void applyWindowLayout(const ProjectDescription& description);
    // The repository's changes stamp the project and mark it modified.
    void watchRep(GXRep* rep);
    void undoIndexChanged(int index);
    // The project as it is now is the one made, opened or saved.
    void markUnmodified();
    // The hidden-text pane's text becomes the icon's hidden text.
    void putHiddenText(Z_Object* icon);
    // The one box of an open whose project description cannot be read.
    void reportUnreadDescription(const QString& error);
    // Moves the view so that the rectangle, in scene coordinates, lies inside
    // it, as one undoable view step.
    void scrollToSceneRect(const QRectF& rect);

    ProjectHeader projectHeader;
    ZRepozitories* repozitories = nullptr;
    QFile projectFile;
    // The file this project was opened from or last written to; a save to
    // any other existing file asks first.
    QString knownProjectFile;
    int qtyObjv = 0;
    XmlTextBuffer projectText;
    QString programDir;
    QStringList arguments;
    // The window layout and geometry read from a project file.
    QString windowStateText = QStringLiteral("");
    QRect windowGeometry;
    ZColorDialog* colorDialog = nullptr;
    QPointer<Z_GText> lastTextItem;
    QTextCursor lastTextCursor;
    QLabel* repModeLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    int m_curIdButton = -1;
    QString projectName;
    // Whether the project still bears the default name, which then follows
    // the interface language.
    bool defaultProjectName = false;
    bool wantToSave = true;
    // Whether the project changed since it was made, opened or saved: every
    // undo step but the view's and every change in a repository's charts
    // marks it.
    bool projectModified = false;
    // The undo stack's index when last seen.
    int undoIndexSeen = 0;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_undoTextAction = nullptr;
    QAction* m_redoTextAction = nullptr;
    bool firstShow = true;
    QStringList m_clipboardFormats;
    void takeClipboardFormats();
    QPointer<Z_GText> editedText;
    // The shell installed before this window, back in place when it goes.
    ModelShell* previousShell = nullptr;

#include "app/mainwindow_editing.inc"
#include "app/mainwindow_trace.inc"
};
