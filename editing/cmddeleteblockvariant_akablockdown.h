#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_ObjectVertical;
class Z_VLine;

// Deletes a case of a switch. A side case goes with its column and the
// column's collector. The first case, whose body ends at the collector of the
// column to its right, is replaced by that column's case, which moves over;
// that column and its collector go.
class CmdDeleteBlockVariant_akaBlockDown : public CmdBase
{
public:
    // block: the whole case (type tbBlock), from its case icon down to the
    // last icon of its body, above a collector or its column's end node.
    CmdDeleteBlockVariant_akaBlockDown(CommandShell* shell, TBlock block, QUndoCommand* parent = nullptr);
    ~CmdDeleteBlockVariant_akaBlockDown() override;

    QList<ZPrimaObject*> ownedElements() const override;

    // The column that leaves the switch; null when the case has no column
    // beside it, and then nothing may be pushed.
    Z_VLine* caseColumn() const { return caseLine.data(); }
    bool isRestored() const { return restored; }

    // The column that leaves the switch when the case first..last (from the
    // case icon to the end of its body) is deleted; null when the case
    // cannot go.
    static Z_VLine* columnThatGoes(Z_ObjectVertical* first, Z_ObjectVertical* last);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    // Puts the icons of a run on the line, in the line's chart.
    static void putRunOn(const QList<Z_ObjectVertical*>& run, Z_VLine* line);
    static void link(Z_ObjectVertical* above, Z_ObjectVertical* below);

    bool restored = false;
    // Until its first redo the case is still in the chart.
    bool everDone = false;
    QPointer<Z_VLine> caseLine;
    QPointer<Z_ObjectVertical> top;
    QPointer<Z_ObjectVertical> bottom;
    QPointer<Z_ObjectVertical> pulledHead;
    QPointer<Z_ObjectVertical> pulledFoot;
    QPointer<Z_ObjectVertical> pulledFirst;
    QPointer<Z_ObjectVertical> pulledLast;
    QPointer<Z_ObjectVertical> collectorAbove;
    QPointer<Z_ObjectVertical> collectorBelow;
    bool pull = false;
    QPointer<Z_VLine> caseLeft;
    QPointer<Z_VLine> caseRight;
    QPointer<Z_VLine> caseDownLeft;
    QPointer<Z_VLine> caseDownRight;
    QPointer<Z_ObjectVertical> collector;
    QPointer<Z_VLine> collectorLine;
    QPointer<Z_ObjectVertical> emitter;
    QPointer<Z_ObjectVertical> first;
    QPointer<Z_ObjectVertical> last;
    TBlock block;
};
