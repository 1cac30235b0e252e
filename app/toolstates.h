#pragma once

#include <QPointer>
#include <vector>

class QAction;
class QObject;
class QWidget;

// The enabled and shown states of the window's tools: palette and view
// buttons, their actions, key labels and tool bars. One user action
// recomputes them several times, each time from everything off; while they
// are held, a change is only noted, and when the outermost hold ends every
// tool takes its last state once. A tool that ends as it began is not
// touched: it is not repainted, its tool bar is not laid out again, and its
// showing or hiding does not make the window ask where the mouse is.
class ToolStates
{
public:
    // Holds the states from construction to destruction.
    class Hold
    {
    public:
        explicit Hold(ToolStates& states) : m_states(states) { m_states.hold(); }
        ~Hold() { m_states.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ToolStates& m_states;
    };

    void hold();
    void release();

    void setEnabled(QWidget* widget, bool on);
    void setEnabled(QAction* action, bool on);
    void setShown(QWidget* widget, bool on);

    // Gives every tool its last state now, held or not: what reads a tool
    // reads it as the user will see it.
    void settle();

    // Off, every change is made as it is noted, held or not: the states as
    // each recomputation leaves them, for comparing with.
    void setDeferring(bool on) { m_deferring = on; }

private:
    enum class Kind { Enabled, Shown };
    struct Change {
        QPointer<QObject> tool;
        Kind kind;
        bool on;
    };
    void note(QObject* tool, Kind kind, bool on);

    // In the order the tools were first changed; a later change of the same
    // tool replaces its entry.
    std::vector<Change> m_changes;
    int m_holds = 0;
    bool m_deferring = true;
};
