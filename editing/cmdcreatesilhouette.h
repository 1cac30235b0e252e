#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_ObjectVertical;
class Z_VLine;

// Turns a chart into a silhouette of two branches: the chart's icons become
// the body of the first branch, and the End goes to the bottom of the second.
class CmdCreateSilhouette : public CmdBase
{
public:
    // start: the chart's start line; head: {tbBlock, main head, first branch
    // name}, with the return line and the second branch hanging from the main
    // head; foot: {tbBlock, first address, first bottom node}. The new
    // elements are linked among themselves and not yet on the start line.
    CmdCreateSilhouette(CommandShell* shell, Z_VLine* start, TBlock head, TBlock foot,
                        QUndoCommand* parent = nullptr);
    ~CmdCreateSilhouette() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    // Scrolls the current view to the icons the conversion added.
    void showNewIcons(Z_ObjectVertical* secondName);

private:
    QPointer<Z_VLine> start;
    TBlock head;
    TBlock foot;
    bool undone = false;
    QPointer<Z_ObjectVertical> begin;
    // The four new icons, from the block ends.
    QPointer<Z_ObjectVertical> mainHead;
    QPointer<Z_ObjectVertical> firstName;
    QPointer<Z_ObjectVertical> firstAddress;
    QPointer<Z_ObjectVertical> firstFoot;
};
