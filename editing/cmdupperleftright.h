#pragma once

#include "editing/cmdbase.h"

#include <QList>
#include <QPointer>

class Z_LeftDowner;
class Z_LeftUpper;
class Z_Object;
class Z_VLine;

// Moves a strict deadline's side line to the other side of its two nodes.
// Each node's side chains go to the other side as comments of that side:
// the command makes a mirror twin of every chain when it is built, and every
// flip swaps the chain in the chart with its twin, so that undo brings back
// the very objects that were there. Redo and undo are the same flip.
class CmdUpperLeftRight : public CmdBase
{
public:
    CmdUpperLeftRight(MainWindow* mainWindow, Z_LeftUpper* upper);
    ~CmdUpperLeftRight() override;

    // The chains out of the chart, by their first icon.
    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    // A node's side chain and its mirror twin; one of them is in the chart.
    struct Pair {
        QPointer<Z_Object> node;
        QPointer<Z_Object> chain;
        QPointer<Z_Object> twin;
        bool chainOnLeft = false;
    };

    void addPairs(Z_Object* node);
    void flip();

    QPointer<Z_LeftUpper> upper;
    QPointer<Z_LeftDowner> lower;
    QPointer<Z_VLine> side;
    QList<Pair> pairs;
    // Whether the flip of this command is in the chart: then it owns the
    // chains it took out, else their twins.
    bool done = false;
};
