#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_ObjectVertical;
class Z_Question;
class Z_VLine;

// Removes a run of icons from its line. Emptying the line to the right of a
// question that only leads back to a loop's beginning closes that line, and
// the question becomes a loop question again.
class CmdDeleteBlockDown : public CmdBase
{
public:
    // block: the run (type tbBlock) from its first icon, which is not the
    // first of its line, down to its last icon.
    CmdDeleteBlockDown(CommandShell* shell, TBlock block, QUndoCommand* parent = nullptr);
    ~CmdDeleteBlockDown() override;

    int id() const override { return idDeleteBlockDown; }
    QList<ZPrimaObject*> ownedElements() const override;

    bool isRestored() const { return restored; }
    Z_Question* loopQuestion() const;
    Z_VLine* closedLine() const;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool restored = false;
    // Until its first redo the run is still in the chart, whatever restored says.
    bool everDone = false;
    QPointer<Z_ObjectVertical> above;
    QPointer<Z_ObjectVertical> below;
    QPointer<Z_ObjectVertical> first;
    QPointer<Z_ObjectVertical> last;
    TBlock block;
    QPointer<Z_VLine> sideLine;
    QPointer<Z_Question> question;
};
