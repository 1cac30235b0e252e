#pragma once

#include "editing/chainops.h"
#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class ZDot;
class Z_ObjectVertical;
class Z_VLine;

// The links of a process line's place, kept by the commands that put a
// process line in and take one out.
struct ProcessLineLinks {
    QPointer<Z_ObjectVertical> emitter;
    QPointer<Z_ObjectVertical> collector;
    QPointer<Z_VLine> left;
    QPointer<Z_VLine> right;
    QPointer<Z_VLine> downLeft;
    QPointer<Z_VLine> downRight;

    ChainOps::ProcessLinePlace place() const
    {
        return {emitter.data(), collector.data(), left.data(), right.data(), downLeft.data(), downRight.data()};
    }
};

// Adds a process line to a fork of parallel processes: at the fork's right
// dot as the leftmost line at the top, just left of the former leftmost line
// at the bottom; at the right dot of an icon on a process line just right of
// that line in both chains.
class CmdInsertBlockVLineParaProccess : public CmdBase
{
public:
    // dot: the right dot pressed, of the fork or of an icon on a process
    // line; block: the new line (type tbLinePP, first the free line).
    CmdInsertBlockVLineParaProccess(CommandShell* shell, ZDot* dot, TBlock block,
                                    QUndoCommand* parent = nullptr);
    ~CmdInsertBlockVLineParaProccess() override;

    QList<ZPrimaObject*> ownedElements() const override;

    bool isUndone() const { return undone; }
    // The fork; null when the dot belongs to no parallel processes.
    Z_ObjectVertical* emitterOf() const { return links.emitter.data(); }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool undone = false;
    bool firstRedo = true;
    ProcessLineLinks links;
    QPointer<Z_VLine> line;
    TBlock block;
};
