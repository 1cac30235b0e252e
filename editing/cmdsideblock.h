#pragma once

#include "editing/cmdbase.h"
#include "model/tblock.h"

#include <QList>
#include <QPointer>

class Z_Object;

// Side icons hang beside a vertical icon in two chains, one per side. These
// are the moves along one such chain that the insertion and deletion of a
// side block share; the left and right commands differ only in the side.
namespace SideChain {

// The next icon outward from icon on that side, or null.
Z_Object* outward(const Z_Object* icon, bool left);
void setOutward(Z_Object* icon, Z_Object* next, bool left);
// The icon on the host side of a side icon, or null (also for an icon that
// is not a side icon of that side).
Z_Object* inward(const Z_Object* sideIcon, bool left);
void setInward(Z_Object* sideIcon, Z_Object* host, bool left);
// True for a side icon of that side.
bool isSideIcon(const ZPrimaObject* element, bool left);
// The icons from first outward to last, each once; empty when last is not
// reached from first, or when one of them is not a side icon of that side.
QList<Z_Object*> run(Z_Object* first, Z_Object* last, bool left);

} // namespace SideChain

// Inserts a block of side icons between a host and its first icon on one
// side, each icon hung under the one inward of it.
class CmdInsertSideBlock : public CmdBase
{
public:
    // host: the icon of the pressed dot (a vertical icon or a side icon of
    // the same side); block: the side icons, first nearest the host, last
    // reached from first through the outward links.
    CmdInsertSideBlock(CommandShell* shell, bool left, Z_Object* host, TBlock block);
    ~CmdInsertSideBlock() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    const bool left;
    bool firstRedo = true;
    bool undone = false;
    QPointer<Z_Object> host;
    QPointer<Z_Object> oldOuter;
    QPointer<Z_Object> first;
    QPointer<Z_Object> last;
    TBlock block;
};

// Takes a run of side icons out of its chain; the icons further out stay,
// hung under the run's inner neighbour.
class CmdDeleteSideBlock : public CmdBase
{
public:
    // block: the side icons, first nearest the host, last reached from first
    // through the outward links.
    CmdDeleteSideBlock(CommandShell* shell, bool left, TBlock block);
    ~CmdDeleteSideBlock() override;

    QList<ZPrimaObject*> ownedElements() const override;

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    const bool left;
    bool restored = false;
    QPointer<Z_Object> inner;
    QPointer<Z_Object> outer;
    QPointer<Z_Object> first;
    QPointer<Z_Object> last;
    TBlock block;
};
