#include "editing/cmdupperleftright.h"

#include "editing/chainops.h"
#include "editing/cmdsideblock.h"
#include "elements/z_deadlines.h"
#include "elements/z_sideicons.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QSet>

namespace {

// A comment for the other side holding a copy of the icon's texts.
Z_Object* mirrorOf(Z_Object* icon, bool iconOnLeft, GXChart* chart)
{
    Z_Object* twin = nullptr;
    if (iconOnLeft)
        twin = new Z_CommentRight;
    else
        twin = new Z_CommentLeft;
    twin->setMasterChart(chart);
    icon->copyTextsTo(twin);
    twin->setVisible(false);
    return twin;
}

// The side chain of the node on that side, from the node outward.
QList<Z_Object*> chainOf(Z_Object* node, bool left)
{
    QList<Z_Object*> icons;
    QSet<Z_Object*> seen;
    for (Z_Object* icon = SideChain::outward(node, left); icon && !seen.contains(icon);
         icon = SideChain::outward(icon, left)) {
        if (!SideChain::isSideIcon(icon, left))
            break;
        seen.insert(icon);
        icons.append(icon);
    }
    return icons;
}

bool inChart(const Z_Object* icon)
{
    return icon && (icon->parentItem() || icon->scene());
}

} // namespace

CmdUpperLeftRight::CmdUpperLeftRight(MainWindow* mainWindow, Z_LeftUpper* upper)
    : CmdBase(mainWindow),
      upper(upper)
{
    if (!upper)
        return;
    side = upper->id() == Defs::idLeftUpper ? upper->leftline.data()
                                            : qobject_cast<Z_VLine*>(upper->rightline.data());
    lower = side ? qobject_cast<Z_LeftDowner*>(side->belowObjV()) : nullptr;
    addPairs(upper);
    addPairs(lower);
}

CmdUpperLeftRight::~CmdUpperLeftRight()
{
    releaseOwned();
}

void CmdUpperLeftRight::addPairs(Z_Object* node)
{
    if (!node)
        return;
    for (const bool left : {true, false}) {
        const QList<Z_Object*> chain = chainOf(node, left);
        if (chain.isEmpty())
            continue;
        // The twins hang one under the other as the chain does.
        QList<Z_Object*> twins;
        for (Z_Object* icon : chain) {
            Z_Object* twin = mirrorOf(icon, left, upper->masterChart());
            if (!twins.isEmpty()) {
                SideChain::setOutward(twins.last(), twin, !left);
                SideChain::setInward(twin, twins.last(), !left);
                ChainOps::putInto(twin, twins.last());
            }
            twins.append(twin);
        }
        pairs.append({node, chain.first(), twins.first(), left});
    }
}

QList<ZPrimaObject*> CmdUpperLeftRight::ownedElements() const
{
    QList<ZPrimaObject*> out;
    for (const Pair& pair : pairs) {
        Z_Object* head = done ? pair.chain.data() : pair.twin.data();
        if (head && !inChart(head))
            out.append(head);
    }
    return out;
}

void CmdUpperLeftRight::redoCommand()
{
    flip();
    done = true;
}

void CmdUpperLeftRight::undoCommand()
{
    flip();
    done = false;
}

void CmdUpperLeftRight::flip()
{
    if (!upper || !lower || !side) {
        report(QStringLiteral("CmdUpperLeftRight::flip"), QStringLiteral("LOST element"));
        return;
    }
    const bool toRight = upper->id() == Defs::idLeftUpper;
    upper->setID(toRight ? Defs::idRightUpper : Defs::idLeftUpper);
    lower->setID(toRight ? Defs::idRightDowner : Defs::idLeftDowner);
    for (Z_ObjectVertical* node : {static_cast<Z_ObjectVertical*>(upper), static_cast<Z_ObjectVertical*>(lower)}) {
        node->leftline = toRight ? nullptr : side.data();
        node->rightline = toRight ? side.data() : nullptr;
    }
    side->loopLine = !toRight;

    // Every chain in the chart goes out before any twin comes in: a node
    // with chains on both sides swaps them.
    struct Move {
        Z_Object* node;
        Z_Object* in;
        bool inOnLeft;
    };
    QList<Move> moves;
    for (const Pair& pair : pairs) {
        if (!pair.node || !pair.chain || !pair.twin)
            continue;
        const bool chainIn = inChart(pair.chain);
        Z_Object* out = chainIn ? pair.chain.data() : pair.twin.data();
        const bool outOnLeft = chainIn ? pair.chainOnLeft : !pair.chainOnLeft;
        if (SideChain::outward(pair.node, outOnLeft) == out)
            SideChain::setOutward(pair.node, nullptr, outOnLeft);
        SideChain::setInward(out, nullptr, outOnLeft);
        ChainOps::takeOut(out);
        moves.append({pair.node, chainIn ? pair.twin.data() : pair.chain.data(), !outOnLeft});
    }
    for (const Move& move : moves) {
        SideChain::setOutward(move.node, move.in, move.inOnLeft);
        SideChain::setInward(move.in, move.node, move.inOnLeft);
        ChainOps::putInto(move.in, move.node);
    }

    GXChart* chart = upper->masterChart();
    hideDots(chart);
    forgetRemoved(chart);
    refresh(chart);
}
