#pragma once

#include "model/defs.h"

#include <QString>
#include <QTransform>

class GXRep;
class QColor;
class QProgressBar;
class QTextCursor;
class Z_VLine;
struct TBlock;
struct TRouteLink;
class ZDot;
class Z_GText;
class Z_Object;
class Z_ObjectVertical;

// What the chart model asks of the main window. The model never includes the
// application's headers: the main window implements this interface and
// installs itself; tests install a fake.
class ModelShell
{
public:
    virtual ~ModelShell();

    // The installed shell, or null when there is none.
    static ModelShell* instance();
    static void setInstance(ModelShell* shell);

    // The icon text that lost the keyboard focus last, with its cursor.
    virtual void setLastFocusedText(Z_GText* text, const QTextCursor& cursor) = 0;
    // Repaints the view of the current tab after a chart was laid out anew.
    virtual void updateCurrentView() {}
    // Pushes the undoable swap of a question's Yes and No exits.
    virtual void cmd_changeYesNo(Z_ObjectVertical* question) { Q_UNUSED(question) }

    // The current repository's interaction mode; rmActual derives it anew.
    virtual void setRepMode(Defs::RepMode mode, int unused = 0) { Q_UNUSED(mode) Q_UNUSED(unused) }
    // The main window's share of an icon text's edit: when it begins (text
    // undo, font tool bar, Text mode), on each change, and when it ends (the
    // "Text change" step when the html changed, the mode derived anew).
    virtual void beginTextEditing(Z_GText* text) { Q_UNUSED(text) }
    virtual void textEditChanged(Z_GText* text) { Q_UNUSED(text) }
    virtual void endTextEditing(Z_GText* text) { Q_UNUSED(text) }
    // The font tool bar follows the format at the text's cursor.
    virtual void updateTextControls(Z_GText* text) { Q_UNUSED(text) }

    // Enables and shows the palette buttons allowed at the selected dot.
    virtual void enableButtonsForDot(ZDot* dot) = 0;
    virtual void disableBlockButtons() = 0;
    // Rebuilds the tree of repositories and their charts.
    virtual void refreshRepozitories() = 0;
    // The transform of the current tab's view; the identity without a view.
    virtual QTransform curViewTransform() const = 0;
    // The current palette button, -1 for none.
    virtual int curIdButton() const { return -1; }

    // The selection's share of the window. The window has one hidden-text
    // pane, whichever repository selects. storeHiddenText puts the pane's
    // text back into the icon it was filled from; selectionAttached fills
    // the pane from the newly selected icon and shows the selection's tools;
    // selectionReleased hides them and, for an icon released (null: none
    // was selected), clears the view's cursor picture and, when the pane
    // holds that icon, puts the text back and empties the pane.
    virtual void storeHiddenText() {}
    virtual void selectionAttached(Z_Object* icon) { Q_UNUSED(icon) }
    virtual void selectionReleased(Z_Object* icon) { Q_UNUSED(icon) }
    // Whether the clipboard holds a chart fragment: while it does, nothing
    // is selected.
    virtual bool isClipboardChartFragment() const { return false; }
    // Hides and unmarks the dots of the current repository's charts; the
    // repository at hand's without a window.
    virtual void hideCurRepDots(GXRep* rep);
    // Scrolls the current view until the icon is in sight.
    virtual void scrollToObject(Z_Object* obj) { Q_UNUSED(obj) }

    // The trace: appends an entry to the trace pane as a paragraph of its
    // own, and asks which way a trace goes at a question, showing the trace
    // colour. None when the user gave no answer: the step is abandoned.
    enum class TraceDirection { None, Down, Right };
    virtual void appendTraceText(const QString& text) { Q_UNUSED(text) }
    virtual TraceDirection traceDirection(const QColor& colour)
    {
        Q_UNUSED(colour)
        return TraceDirection::None;
    }
    // Asks which of the routes (counted from the left, 0 the leftmost) a
    // trace takes at a switch or a parallel fork; -1 when the user gave no
    // answer: the step is abandoned.
    virtual int traceRoute(int routes, const QColor& colour)
    {
        Q_UNUSED(routes)
        Q_UNUSED(colour)
        return -1;
    }

    // The main window's route-link record; null when there is none.
    virtual TRouteLink* routeLinkRecord() { return nullptr; }
    // Empties the record for a new route; the search flag stays as it was.
    virtual void resetRouteLink() {}
    // Chooses the route-link command from the record and pushes it, or says
    // why the pair cannot be linked.
    virtual void doRouteLink() {}
    // Hides the End branch of the silhouette whose top node has this right
    // dot, or shows the hidden End branch right of it; one undo step each.
    virtual void cmd_hideEnd(ZDot* dot) { Q_UNUSED(dot) }
    virtual void cmd_showEnd(ZDot* dot) { Q_UNUSED(dot) }

    // The main window's progress bar, shown while a document is read; null
    // when there is none.
    virtual QProgressBar* stProgress() { return nullptr; }

    // Fresh constructs for the fragment writer, which copies a lone icon's
    // texts into one and writes it whole; an empty block when the shell
    // builds none.
    virtual TBlock createBlockFork(Z_VLine* line);
    virtual TBlock createBlockSwitch(Z_VLine* line);
    virtual TBlock createBlockForLoop(Z_VLine* line, bool strict);
    virtual TBlock createBlockSimpleLoop(Z_VLine* line);
    virtual TBlock createBlockStrictDeadline(Z_VLine* line);
    virtual TBlock createBlockStrictDeadlineRight(Z_VLine* line);
};
