#pragma once

#include "editing/cmdbase.h"
#include "model/troutelink.h"

#include <QList>
#include <QPointer>

class GXChart;
class Z_RCollector;
class Z_VLine;

// What every route-link command shares. The constructor keeps the route's
// source, target, kind and role and takes its own snapshot of the links it
// needs; the chart is not touched before the first redo. Each redo and undo
// ends with the chart laid out again, the selection let go of what the
// command took out and the dots hidden. The command owns the elements that
// are out of the chart in its present state: after a redo those the link
// took out and those it made but did not place, before the first redo and
// after an undo those its constructor made.
class CmdRouteLink : public CmdBase
{
public:
    CmdRouteLink(CommandShell* shell, const TRouteLink& route, QUndoCommand* parent = nullptr);
    ~CmdRouteLink() override;

    // The elements this command owns now (see above).
    QList<ZPrimaObject*> ownedElements() const final;

    // False after construction and after every redo, true after an undo.
    bool undone() const { return m_undone; }

    // The route as it was recorded when the command was made.
    int routeKind() const { return m_routeKind; }
    int targetRole() const { return m_targetRole; }
    Z_ObjectVertical* routeSource() const { return m_routeSource; }
    Z_ObjectVertical* routeTarget() const { return m_routeTarget; }
    // The chart of the source, or null when it is gone.
    GXChart* chart() const;

protected:
    // Whether the chart still fits the link the command recorded. A redo
    // that finds it unfit changes nothing and marks the command obsolete,
    // which leaves no undo step.
    virtual bool ready() const;
    // The change itself, made by redo when ready() and taken back by undo.
    // A link whose check needs its own first moves does it there and calls
    // setObsolete itself, having changed nothing.
    virtual void link() = 0;
    virtual void unlink() = 0;

    // The elements a redo takes out of the chart and those the constructor
    // made; a command may change the first list while it works (a line it
    // keeps or dissolves).
    void ownWhenLinked(ZPrimaObject* element);
    void ownWhenUndone(ZPrimaObject* element);
    void disownWhenLinked(ZPrimaObject* element);

    // Where an element stood when the command was made: its neighbours and
    // its line.
    struct Place {
        explicit Place(Z_ObjectVertical* x = nullptr);
        QPointer<Z_ObjectVertical> element;
        QPointer<Z_ObjectVertical> above;
        QPointer<Z_ObjectVertical> below;
        QPointer<Z_VLine> line;
    };
    // Links the element back between its neighbours on its line, shown.
    static void putBack(const Place& place);
    // The jump node the question's right exit jumps to, or null.
    static Z_RCollector* jumpOf(Z_ObjectVertical* question);

    // A new element for the route: its chart set, no parent.
    template <class T> T* create()
    {
        auto* element = new T();
        prepareCreated(element);
        return element;
    }

    // A new line holding only a head and an end, made like create(): the
    // empty side line a route gives a question or a loop head.
    Z_VLine* createEmptyLine();

    // ---- The link moves the route commands are made of. ----

    // Inserts x below t on t's line: x's above becomes t and x's below t's
    // former below b; t's below and b's above become x.
    static void insertBelow(Z_ObjectVertical* x, Z_ObjectVertical* t);
    // Links p and n to each other (taking out whatever stood between them).
    static void join(Z_ObjectVertical* p, Z_ObjectVertical* n);
    // Links x between above and below (either may be null) and puts it on
    // the line, shown: how an element goes back to the place it was taken
    // from.
    static void linkBetween(Z_ObjectVertical* x, Z_ObjectVertical* above, Z_ObjectVertical* below,
                            Z_VLine* line);
    // Takes x out of its line: its neighbours are linked past it; x keeps
    // its own links.
    static void takeOutOfLine(Z_ObjectVertical* x);
    // Makes x a child and child item of the line, standing on it; does not
    // show it.
    static void putOnLine(Z_ObjectVertical* x, Z_VLine* line);
    // Puts x and every element below it on the line.
    static void putRunOnLine(Z_ObjectVertical* first, Z_VLine* line);
    // Removes the element from the scene, clears its parent and hides it.
    static void detach(ZPrimaObject* element);
    // Puts x on the line and shows it.
    static void reattach(Z_ObjectVertical* x, Z_VLine* line);
    // Makes the line a child item of the element it hangs from and shows it.
    static void hangFrom(Z_VLine* line, Z_ObjectVertical* above);
    // The line leads into node (the element below the line's end).
    static void leadInto(Z_VLine* line, Z_ObjectVertical* node);
    // Every line from first along the down-right links leads into node.
    static void chainLeadsInto(Z_VLine* first, Z_ObjectVertical* node, Z_VLine* last = nullptr);
    // Takes the line out of its merge chain, closing the gap.
    static void takeOutOfChain(Z_VLine* line);
    // Gives line k the place of line l in l's merge chain.
    static void giveChainPlace(Z_VLine* k, Z_VLine* l);
    // Puts the line into a merge chain at a remembered place: between its
    // down-left and down-right neighbours (either may be null), leading into
    // node; without a down-left neighbour it becomes the node's first line.
    static void placeInChain(Z_VLine* line, Z_VLine* downLeft, Z_VLine* downRight, Z_ObjectVertical* node);

private:
    void redoCommand() final;
    void undoCommand() final;
    void finish();
    void noteOut(const QList<QPointer<ZPrimaObject>>& listed);
    void prepareCreated(ZPrimaObject* element);

    int m_routeKind;
    int m_targetRole;
    QPointer<Z_ObjectVertical> m_routeSource;
    QPointer<Z_ObjectVertical> m_routeTarget;
    QPointer<GXChart> m_chart;
    bool m_undone = false;
    // Whether the link is in the chart now: set by redo, cleared by undo.
    bool m_linked = false;
    QList<QPointer<ZPrimaObject>> m_ownedWhenLinked;
    QList<QPointer<ZPrimaObject>> m_ownedWhenUndone;
    // What the constructor made and the last redo did not place.
    QList<QPointer<ZPrimaObject>> m_leftOut;
    // What the last redo or undo left out of the chart; empty before both.
    QList<QPointer<ZPrimaObject>> m_out;
    bool m_ran = false;
};
