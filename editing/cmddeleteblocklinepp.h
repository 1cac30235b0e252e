#pragma once

#include "editing/cmdinsertblockvlineparaproccess.h"

// Takes a process line out of its fork of parallel processes, closing the
// gap in both chains; the line keeps its own links for the undo.
class CmdDeleteBlockLinePP : public CmdBase
{
public:
    // block: the process line (type tbLinePP, first the line).
    CmdDeleteBlockLinePP(CommandShell* shell, TBlock block, QUndoCommand* parent = nullptr);
    ~CmdDeleteBlockLinePP() override;

    QList<ZPrimaObject*> ownedElements() const override;

    bool isRestored() const { return restored; }
    // The fork the line hangs from; null for a line of no fork.
    Z_ObjectVertical* emitterOf() const { return links.emitter.data(); }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool restored = false;
    TBlock block;
    QPointer<Z_VLine> line;
    ProcessLineLinks links;
};
