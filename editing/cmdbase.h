#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class GXChart;
class GXRep;
class Grabber;
class CommandShell;
class QUndoStack;
class ZPrimaObject;
class Z_DownCollector;
class Z_Object;
class Z_ObjectVertical;

// The base of every undo command. It keeps the shell through which the
// command calls back the main window, knows whether some command's redo or
// undo is running (nothing may be pushed then: a push would destroy the
// running command), merges commands of one id that change the same object,
// and says which elements the command owns in its present state.
class CmdBase : public QUndoCommand
{
public:
    // The ids of the commands that carry one; every other command keeps -1.
    enum Id {
        idWidthObj = 1,
        idMoveChart = 2,
        idViewTransform = 4,
        idViewTranslate = 5,
        idMinHeightObj = 7,
        idTextEdit = 8,
        idObjVerticalShift = 9,
        idObjGorizontalShift = 10,
        idInsertBlockDown = 11,
        idChangeYesNo = 13,
        idDeleteBlockDown = 15
    };

    // shell: the main window whose undo stack gets the command (may be
    // null in tests), reached through what commands ask of it. parent: accepted and not used; every command is a
    // top-level entry of the stack.
    explicit CmdBase(CommandShell* shell, QUndoCommand* parent = nullptr);
    ~CmdBase() override;

    // Run redoCommand and undoCommand with the running mark set.
    void redo() final;
    void undo() final;

    // Merges when the later command has the same id (not -1) and changes the
    // same object: the older command takes the later one's new values.
    bool mergeWith(const QUndoCommand* other) override;

    // True while the redo or undo of some command runs.
    static bool isRunning();

    // Pushes the command unless a command is running; then the command is
    // destroyed unpushed and false is returned.
    static bool push(QUndoStack* stack, CmdBase* command);

    // The elements out of the chart that the command owns now and releases
    // when it is destroyed in this state: the top-level ones only, their
    // child items go with them.
    virtual QList<ZPrimaObject*> ownedElements() const;

    // The main window the command calls back, or null.
    CommandShell* mainWindow() const { return m_shell; }

    // True for a step that changes only how the project is shown (tabs,
    // zoom, scrolling): it does not make the project modified.
    virtual bool isViewStep() const { return false; }

protected:
    virtual void redoCommand() = 0;
    virtual void undoCommand() = 0;

    // For commands with an id: the object they change; null never merges.
    virtual const QObject* mergeTarget() const;
    // Takes the new values of a later command of the same id and target.
    virtual void takeNewValues(const CmdBase* later);

    // Releases ownedElements(); each class calls it from its own destructor,
    // where the call still reaches the class's own list.
    void releaseOwned();

    // Hides the dots of the current repository's charts and of the chart
    // the command changes, which need not be in the current repository.
    void hideDots(GXChart* chart) const;
    // Takes a whole chart out of rep, its repository, which need not be the
    // current one, letting go of the selection there. False when the chart
    // is gone.
    bool removeChart(GXChart* chart, GXRep* rep) const;
    // The selection handles of the chart's repository, or null.
    static Grabber* grabberOf(GXChart* chart);
    // Lets go of what the repository's selection still holds of elements
    // that are out of its scene now: the attached icon, the previous icon and
    // the selected dot.
    static void forgetRemoved(GXChart* chart);
    // Lays the chart out again.
    static void refresh(GXChart* chart);
    // Attaches the handles of the chart's repository to the icon and makes
    // it their previous icon.
    static void select(GXChart* chart, Z_Object* icon);

private:
    // The support a go-to-beginning collector chose. The layout keeps a
    // support while it stays a candidate, so after an undo it would keep
    // the one it had to take when the command took the old one away.
    // A support the user picked since (a direct change, outside the
    // history) is kept instead while it is still a candidate. The place of
    // the collector in its support's list comes back too: the list is
    // written out in its order, and a step appends the collectors it gives
    // back in an order of its own.
    struct SupportLink {
        QPointer<Z_DownCollector> collector;
        QPointer<Z_ObjectVertical> support;
        int place = -1;
    };
    QList<SupportLink> supportLinks() const;
    // The links of present that differ from the ones recorded when the
    // command left the chart: supports picked since.
    static QList<SupportLink> chosenSince(const QList<SupportLink>& present,
                                          const QList<SupportLink>& recorded);
    static void restoreSupports(const QList<SupportLink>& links, const QList<SupportLink>& chosen);
    // Puts the collectors of each support's list back in the order links
    // recorded; those it did not record there follow in their own order.
    // The charts whose lists changed are added to changed.
    static void restoreOrder(const QList<SupportLink>& links, QList<GXChart*>& changed);

    CommandShell* m_shell;
    bool m_redone = false;
    // The supports before and after the step as the chart last stood there,
    // choices made at that place of the history included.
    QList<SupportLink> m_supportsBefore;
    QList<SupportLink> m_supportsAfter;
};
