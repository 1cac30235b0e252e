#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QPointer>

class Z_Object;
class Z_ObjectVertical;
class Z_Question;
class Z_VLine;

// Inserts a fresh run of icons on a line directly below an icon. When the
// run goes into the line just opened to the right of a loop question, that
// line is undone with it, and the question becomes a loop question again.
class CmdInsertBlockDown : public CmdBase
{
public:
    // above: the icon of the pressed dot; below: the icon under it now, or
    // null; block: the run (type tbBlock, its first and last icon).
    CmdInsertBlockDown(CommandShell* shell, Z_ObjectVertical* above, Z_ObjectVertical* below,
                       TBlock block, QUndoCommand* parent = nullptr);
    ~CmdInsertBlockDown() override;

    int id() const override { return idInsertBlockDown; }
    QList<ZPrimaObject*> ownedElements() const override;

    bool isUndone() const { return undone; }
    Z_Question* loopQuestion() const;
    Z_VLine* openedLine() const;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    bool undone = false;
    bool firstRedo = true;
    QPointer<Z_ObjectVertical> above;
    QPointer<Z_ObjectVertical> below;
    QPointer<Z_Question> question;
    QPointer<Z_VLine> sideLine;
    QPointer<Z_ObjectVertical> first;
    QPointer<Z_ObjectVertical> last;
    TBlock block;
    QPointer<Z_Object> selectAfter;
};
