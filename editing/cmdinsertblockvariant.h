#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class ZDot;
class Z_ObjectVertical;
class Z_VLine;

// Adds a case column to a switch: at the emitter's right dot as the leftmost
// column, with its collector directly below the first case; at a column's
// right dot directly right of that column, with its collector directly below
// that column's case. A case with icons of its own keeps them above the new
// collector.
class CmdInsertBlockVariant : public CmdBase
{
public:
    // dot: the right dot pressed, of the emitter or of an icon on a column;
    // block: the new column (type tbVariant, first the free line, last its
    // free collector).
    CmdInsertBlockVariant(CommandShell* shell, ZDot* dot, TBlock block, QUndoCommand* parent = nullptr);
    ~CmdInsertBlockVariant() override;

    QList<ZPrimaObject*> ownedElements() const override;

    bool isUndone() const { return undone; }
    // The switch's emitter; null when the dot belongs to no switch.
    Z_ObjectVertical* emitterOf() const { return emitter.data(); }

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    // The case icon of the new column.
    Z_ObjectVertical* newCase() const;

    bool undone = false;
    bool firstRedo = true;
    QPointer<Z_ObjectVertical> emitter;
    QPointer<Z_VLine> leftColumn;
    QPointer<Z_VLine> rightColumn;
    QPointer<Z_ObjectVertical> anchor;
    QPointer<Z_ObjectVertical> anchorOldBelow;
    QPointer<Z_VLine> column;
    QPointer<Z_ObjectVertical> collector;
    TBlock block;
};
