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
// every chain has a mirror twin, one of the two in the chart, and every flip
// swaps them, so that undo brings back the very objects that were there.
// Redo and undo are the same flip.
//
// A later flip of the same deadline takes up the twins an earlier one made
// when the chain in the chart is still as it came in: flipping back gives
// back the objects that were there before the first flip. The flips that
// share a pair of twins own the one out of the chart together; the last of
// them to go releases it.
class CmdUpperLeftRight : public CmdBase
{
public:
    CmdUpperLeftRight(CommandShell* shell, Z_LeftUpper* upper);
    ~CmdUpperLeftRight() override;

    // The chains out of the chart, by their first icon; a chain shared with
    // an earlier flip is counted by the earliest one that holds it.
    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    class TwinPair;

    void addPairs(Z_Object* node);
    void flip();

    QPointer<Z_LeftUpper> upper;
    QPointer<Z_LeftDowner> lower;
    QPointer<Z_VLine> side;
    QList<TwinPair*> pairs;
};
