#pragma once

#include "model/defs.h"

#include <QPointF>
#include <QString>

class GXChart;
class GXRep;
class QLabel;
class QObject;
class QUndoStack;
class Viewer;
class ZDot;
class Z_LeftUpper;
class Z_Object;
class Z_ObjectVertical;
class Z_SilhouetteUp;
struct TBlock;

// What the chart view, its handles and the presses on dots ask of the main
// window. The view never includes the application's headers: the main window
// implements this interface, and the view reaches it from the window a
// viewer or a repository was made for.
class ViewShell
{
public:
    virtual ~ViewShell();

    // The shell of a window: null for none, or for a window that is no shell.
    static ViewShell* of(QObject* window);

    // The tool buttons whose enabling gates a key of the view.
    enum class Tool {
        ZoomIn,
        ZoomOut,
        YesNo,
        RearrangeStrictDeadline,
        CreateChart,
        ConvertToSilhouette,
        PictureToClipboard,
        PictureToFile,
        EndHideShow
    };
    virtual bool isToolEnabled(Tool tool) const = 0;
    // Whether the palette button at a position, in keyboard order, is enabled.
    virtual bool isPaletteKeyEnabled(int position) const = 0;
    // Between a hold and its release the tools take only their last
    // enabled and shown states; holds nest.
    virtual void holdToolStates(bool hold) { Q_UNUSED(hold) }

    // The window's undo stack and the status label of the repository's mode.
    virtual QUndoStack* history() const = 0;
    virtual QLabel* stRepMode() = 0;

    // The repository of the current tab, or null.
    virtual GXRep* curRep() const = 0;
    // The view of the current tab, or null.
    virtual Viewer* curViewer() const = 0;
    // The current repository's interaction mode; rmActual derives it anew.
    virtual void setRepMode(Defs::RepMode mode, int unused = 0) = 0;
    // The current palette button, -1 for none.
    virtual int curIdButton() const = 0;
    virtual void setCurIdButton(Defs::IDButton id) = 0;
    // Acts as a click on the palette button.
    virtual void reactClickedDlgBlocks(Defs::IDButton id) = 0;
    // The cursor picture of the current repository's mode: accept is non-zero
    // over a place that takes the pending action, dot is the dot under the
    // mouse. Results of 6 characters or fewer name no picture.
    virtual QString modeCursorIcon(int accept, ZDot* dot) const = 0;
    // True when the clipboard holds one of the chart-fragment types.
    virtual bool isClipboardChartFragment() const = 0;
    // The text becomes a new paragraph at the end of the shown notepad.
    virtual void appendToNotepad(const QString& text) = 0;
    // Hides every dot of every chart of the current repository.
    virtual void refreshCurRepCharts() = 0;
    // Ends the edit of the text still open, if any, recording its step.
    virtual void endTextEdit() = 0;

    // Selection and scrolling.
    virtual void scrollToObject(Z_Object* obj) = 0;
    virtual void scrollToDot(ZDot* dot) = 0;
    virtual void selectNearlyObject(Viewer* view, const QPointF& point) = 0;

    // Undoable view changes.
    virtual void cmd_commandViewTransform(Viewer* view) = 0;
    virtual void cmd_commandViewTranslate(Viewer* view) = 0;
    virtual void cmd_FitChart(Z_Object* obj) = 0;
    virtual void cmd_FitAllCharts() = 0;
    // The chart of the selected icon as a picture.
    virtual void saveToFilePNG() = 0;
    virtual void saveToClipboard() = 0;

    // Whole charts.
    virtual void cmd_createNewPrimitive(const QPointF& pos) = 0;
    virtual void cmd_deleteCurrentChart() = 0;
    virtual void cmd_insertChartFromClipboard(const QPointF& pos) = 0;
    virtual void cmd_movedChart(GXChart* chart) = 0;
    virtual void cmd_ParaOneLine(GXChart* chart) = 0;

    // Icon properties: each pushes one undo command.
    virtual void cmd_setWidthObj(double deltaX, int sideFactor) = 0;
    virtual void cmd_setMinHeightObj(double deltaY) = 0;
    virtual void cmd_setCmdObjectVerticalShift(Z_ObjectVertical* icon) = 0;
    virtual void cmd_setCmdObjectHorizontalShift(Z_Object* icon) = 0;
    virtual void cmd_changeYesNo(Z_ObjectVertical* question) = 0;
    virtual void cmd_UpperLeftRight(Z_LeftUpper* upper) = 0;
    virtual void cmd_hideEnd(ZDot* dot) = 0;
    virtual void cmd_showEnd(ZDot* dot) = 0;

    // The palette's constructs at a dot, and their cuts.
    virtual void insertBlockDown(ZDot* dot) = 0;
    virtual ZDot* createVLineRightOfQuestion(ZDot* dot) = 0;
    virtual void insertRunRightOfQuestion(TBlock block, ZDot* dot) = 0;
    virtual void insertBranch(ZDot* dot) = 0;
    virtual void insertConnector(ZDot* dot) = 0;
    virtual void insertBlockLeft(ZDot* dot) = 0;
    virtual void insertBlockRight(ZDot* dot) = 0;
    virtual void insertVariant(ZDot* dot) = 0;
    virtual void insertVLineParaProccess(ZDot* dot) = 0;
    virtual void deleteBlockDown(ZDot* dot) = 0;
    virtual void deleteBlockLeft(ZDot* dot) = 0;
    virtual void deleteBlockRight(ZDot* dot) = 0;
    virtual void deleteBlockVariant(ZDot* dot) = 0;
    virtual void deleteBlockLinePP(ZDot* dot) = 0;
    virtual void deleteBlockBranch(ZDot* dot) = 0;
    virtual void deleteBlockBranchMain(ZDot* dot) = 0;
    virtual void deleteBlockBranchEnd(ZDot* dot) = 0;

    // Ready blocks, from a pasted fragment, inserted at a dot.
    virtual void cmd_insertBlockDown(TBlock block, ZDot* dot) = 0;
    virtual void cmd_insertBlockLeft(TBlock block, ZDot* dot) = 0;
    virtual void cmd_insertBlockRight(TBlock block, ZDot* dot) = 0;
    virtual void cmd_insertVariant(TBlock block, ZDot* dot) = 0;
    virtual void cmd_insertVLineParaProccess(TBlock block, ZDot* dot) = 0;
    virtual void cmd_insertBranch(TBlock block, Z_SilhouetteUp* head) = 0;
    virtual void cmd_insertBranchToEnd(TBlock block, Z_SilhouetteUp* head) = 0;
};
