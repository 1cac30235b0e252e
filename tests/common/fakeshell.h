/*
 * Stands in for the program's shell during a test and records every call the model makes to it, as
 * counters or as lists in call order, so that a test can check what the model asked for. It
 * installs itself as the current shell when made and puts the previous one back when destroyed, so
 * shells made inside one another must be destroyed in reverse order. Answers to decisions come
 * from queues the test fills beforehand, and two optional hooks let a test act in the middle of a
 * view update or a decision.
 */
#pragma once

#include "model/modelshell.h"
#include "model/troutelink.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextCursor>
#include <functional>

class ZDot;
class Z_GText;
class Z_ObjectVertical;

// A shell for tests: installs itself for its lifetime and records the calls.
class FakeShell : public ModelShell
{
public:
    // The shell that was current is kept so that the destructor can reinstall it.
    FakeShell() : previous(ModelShell::instance()) { ModelShell::setInstance(this); }
    ~FakeShell() override { ModelShell::setInstance(previous); }
    // A copy would restore the same previous shell a second time when it is destroyed.
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    // Runs at each view update, as the window's repaint might do more.
    std::function<void()> onUpdateCurrentView;

    // Every text is appended, but only the latest cursor is kept.
    void setLastFocusedText(Z_GText* text, const QTextCursor& cursor) override
    {
        lastFocusedTexts.append(text);
        lastFocusedCursor = cursor;
    }

    void enableButtonsForDot(ZDot* dot) override { enabledForDots.append(dot); }
    void disableBlockButtons() override { ++blockButtonsDisabled; }
    void refreshRepozitories() override { ++repozitoriesRefreshed; }
    QTransform curViewTransform() const override { return viewTransform; }
    // The count rises before the hook runs, so a hook that reads viewsUpdated sees its own update
    // counted.
    void updateCurrentView() override
    {
        ++viewsUpdated;
        if (onUpdateCurrentView)
            onUpdateCurrentView();
    }
    void cmd_changeYesNo(Z_ObjectVertical* question) override { yesNoChanges.append(question); }
    void setRepMode(Defs::RepMode mode, int) override { modes.append(mode); }
    void beginTextEditing(Z_GText* text) override { editsBegun.append(text); }
    void textEditChanged(Z_GText* text) override { editChanges.append(text); }
    void endTextEditing(Z_GText* text) override { editsEnded.append(text); }
    void updateTextControls(Z_GText* text) override { controlUpdates.append(text); }
    void appendTraceText(const QString& text) override { traceTexts.append(text); }
    // Answers with the queued directions, then with None.
    TraceDirection traceDirection(const QColor& colour) override
    {
        // The colour is recorded before the hook runs, so the hook already sees it in the list.
        traceColours.append(colour);
        if (duringDecision)
            duringDecision();
        return directions.isEmpty() ? TraceDirection::None : directions.takeFirst();
    }
    // The model and resetRouteLink work on this one record, so a test can read what the model
    // wrote into it.
    TRouteLink* routeLinkRecord() override { return &route; }
    void resetRouteLink() override
    {
        ++routeResets;
        route.reset();
    }
    void doRouteLink() override { ++routeLinksDone; }
    void cmd_hideEnd(ZDot* dot) override { endsHidden.append(dot); }
    void cmd_showEnd(ZDot* dot) override { endsShown.append(dot); }
    // Answers with the queued route indexes, then with -1.
    int traceRoute(int routes, const QColor& colour) override
    {
        // Colours from traceRoute go into the same list as those from traceDirection, so the list
        // keeps both kinds of decision in the order they were asked.
        routeCounts.append(routes);
        traceColours.append(colour);
        if (duringDecision)
            duringDecision();
        return routeAnswers.isEmpty() ? -1 : routeAnswers.takeFirst();
    }

    TRouteLink route;
    int routeResets = 0;
    int routeLinksDone = 0;
    QList<ZDot*> endsHidden;
    QList<ZDot*> endsShown;
    QList<Z_GText*> lastFocusedTexts;
    QList<ZDot*> enabledForDots;
    int blockButtonsDisabled = 0;
    int repozitoriesRefreshed = 0;
    int viewsUpdated = 0;
    QList<Z_ObjectVertical*> yesNoChanges;
    QList<Defs::RepMode> modes;
    QList<Z_GText*> editsBegun;
    QList<Z_GText*> editChanges;
    QList<Z_GText*> editsEnded;
    QList<Z_GText*> controlUpdates;
    QTransform viewTransform;
    QStringList traceTexts;
    QList<QColor> traceColours;
    QList<TraceDirection> directions;
    QList<int> routeCounts;
    QList<int> routeAnswers;
    // Runs while a decision waits, as the user could.
    std::function<void()> duringDecision;
    QTextCursor lastFocusedCursor;

private:
    ModelShell* previous;
};
