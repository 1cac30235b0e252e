/*
 * Holds tool state changes back while a hold is open. note merges each change into m_changes by
 * tool and kind. settle applies the list once the outermost release brings the hold count to zero.
 * It also applies at once when nothing holds or deferring is off.
 */
#include "app/toolstates.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

void ToolStates::hold()
{
    ++m_holds;
}

void ToolStates::release()
{
    // A release without a matching hold is ignored, so the count never drops below zero.
    if (m_holds > 0 && --m_holds == 0)
        settle();
}

void ToolStates::setEnabled(QWidget* widget, bool on)
{
    note(widget, Kind::Enabled, on);
}

void ToolStates::setEnabled(QAction* action, bool on)
{
    note(action, Kind::Enabled, on);
}

void ToolStates::setShown(QWidget* widget, bool on)
{
    note(widget, Kind::Shown, on);
}

void ToolStates::note(QObject* tool, Kind kind, bool on)
{
    if (!tool)
        return;
    auto same = [tool, kind](const Change& change) { return change.tool == tool && change.kind == kind; };
    auto found = std::find_if(m_changes.begin(), m_changes.end(), same);
    if (found != m_changes.end())
        found->on = on;
    else
        m_changes.push_back({tool, kind, on});
    if (m_holds == 0 || !m_deferring)
        settle();
}

void ToolStates::settle()
{
    // Setting a state a tool already has costs Qt nothing; the loop may
    // reach code that notes again, so it works on its own copy.
    const std::vector<Change> changes = std::move(m_changes);
    m_changes.clear();
    for (const Change& change : changes) {
        // A tool deleted since it was noted reads null here and fails both casts, so it is
        // skipped.
        QObject* tool = change.tool.data();
        if (auto* widget = qobject_cast<QWidget*>(tool)) {
            if (change.kind == Kind::Enabled)
                widget->setEnabled(change.on);
            else
                widget->setVisible(change.on);
        } else if (auto* action = qobject_cast<QAction*>(tool)) {
            action->setEnabled(change.on);
        }
    }
}
