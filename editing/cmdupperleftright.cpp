#include "editing/cmdupperleftright.h"

#include "editing/chainops.h"
#include "editing/cmdsideblock.h"
#include "elements/z_deadlines.h"
#include "elements/z_sideicons.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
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

// The side chain on that side from icon outward, icon excluded.
QList<Z_Object*> chainOutward(Z_Object* icon, bool left)
{
    QList<Z_Object*> icons;
    QSet<Z_Object*> seen{icon};
    for (Z_Object* next = SideChain::outward(icon, left); next && !seen.contains(next);
         next = SideChain::outward(next, left)) {
        if (!SideChain::isSideIcon(next, left))
            break;
        seen.insert(next);
        icons.append(next);
    }
    return icons;
}

// What a flip carries over of a chain: its length, and each icon's texts
// and size.
QStringList chainState(Z_Object* head, bool left)
{
    QStringList state;
    if (!head)
        return state;
    for (Z_Object* icon : QList<Z_Object*>{head} + chainOutward(head, left)) {
        state << QStringLiteral("%1 %2").arg(icon->boundingRect().width()).arg(icon->minHeight());
        // In a fixed order of places; a block not made holds no text.
        const Z_Object::Block places[] = {Z_Object::BlockTl,  Z_Object::BlockTcl,  Z_Object::BlockTcr,
                                          Z_Object::BlockTr,  Z_Object::BlockCr,   Z_Object::BlockBr,
                                          Z_Object::BlockBcl, Z_Object::BlockBcr,  Z_Object::BlockBl,
                                          Z_Object::BlockIcon, Z_Object::BlockIcon2, Z_Object::BlockIcon3};
        for (Z_Object::Block place : places) {
            const Z_Textbox* block = icon->blockIfMade(place);
            for (Z_GText* text : {block ? block->baseTextIfMade() : nullptr, block ? block->upTextIfMade() : nullptr})
                state << (text ? text->toHtml() : QString());
        }
    }
    return state;
}

bool inChart(const Z_Object* icon)
{
    return icon && (icon->parentItem() || icon->scene());
}

} // namespace

// A node's side chain and its mirror twin, by their first icons: one of them
// is in the chart, the other is owned by the flips that hold the pair.
class CmdUpperLeftRight::TwinPair
{
public:
    TwinPair(Z_Object* node, Z_Object* chain, Z_Object* twin, bool chainOnLeft)
        : node(node)
    {
        heads[0] = chain;
        heads[1] = twin;
        onLeft[0] = chainOnLeft;
        onLeft[1] = !chainOnLeft;
        inState = chainState(chain, chainOnLeft);
        all().append(this);
    }
    TwinPair(const TwinPair&) = delete;
    TwinPair& operator=(const TwinPair&) = delete;

    // The pair whose head in the chart is the node's chain on that side,
    // unchanged since it came in, or null.
    static TwinPair* find(Z_Object* node, Z_Object* head, bool headOnLeft)
    {
        for (TwinPair* pair : qAsConst(all())) {
            const int in = 1 - pair->out;
            if (pair->node == node && pair->heads[in] == head && pair->onLeft[in] == headOnLeft
                && pair->heads[pair->out] && !inChart(pair->heads[pair->out])
                && chainState(head, headOnLeft) == pair->inState)
                return pair;
        }
        return nullptr;
    }

    void hold(const CmdUpperLeftRight* command) { holders.append(command); }
    // The last holder to let go releases the head out of the chart.
    void letGo(const CmdUpperLeftRight* command)
    {
        holders.removeAll(command);
        if (!holders.isEmpty())
            return;
        all().removeAll(this);
        if (Z_Object* head = heads[out]; head && !inChart(head))
            ChainOps::release({head});
        delete this;
    }

    // The head out of the chart, when this command answers for it.
    Z_Object* ownedBy(const CmdUpperLeftRight* command) const
    {
        Z_Object* head = heads[out].data();
        return !holders.isEmpty() && holders.first() == command && head && !inChart(head) ? head : nullptr;
    }

    // Takes the head in the chart out; answers the one to come in and its side.
    Z_Object* takeOutIn(bool* inOnLeft)
    {
        const int in = 1 - out;
        Z_Object* going = heads[in].data();
        if (!node || !going || !heads[out])
            return nullptr;
        if (SideChain::outward(node, onLeft[in]) == going)
            SideChain::setOutward(node, nullptr, onLeft[in]);
        SideChain::setInward(going, nullptr, onLeft[in]);
        ChainOps::takeOut(going);
        out = in;
        *inOnLeft = onLeft[1 - out];
        return heads[1 - out].data();
    }
    void cameIn() { inState = chainState(heads[1 - out], onLeft[1 - out]); }

    QPointer<Z_Object> node;

private:
    ~TwinPair() = default;
    static QList<TwinPair*>& all()
    {
        static QList<TwinPair*> pairs;
        return pairs;
    }

    QPointer<Z_Object> heads[2];
    bool onLeft[2] = {false, true};
    // Which head is out of the chart.
    int out = 1;
    // The chain in the chart as it was when it came in.
    QStringList inState;
    QList<const CmdUpperLeftRight*> holders;
};

CmdUpperLeftRight::CmdUpperLeftRight(CommandShell* shell, Z_LeftUpper* upper)
    : CmdBase(shell),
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
    for (TwinPair* pair : qAsConst(pairs))
        pair->letGo(this);
}

void CmdUpperLeftRight::addPairs(Z_Object* node)
{
    if (!node)
        return;
    for (const bool left : {true, false}) {
        Z_Object* head = SideChain::outward(node, left);
        if (!head || !SideChain::isSideIcon(head, left))
            continue;
        TwinPair* pair = TwinPair::find(node, head, left);
        if (!pair) {
            // The twins hang one under the other as the chain does.
            QList<Z_Object*> twins;
            for (Z_Object* icon : QList<Z_Object*>{head} + chainOutward(head, left)) {
                Z_Object* twin = mirrorOf(icon, left, upper->masterChart());
                if (!twins.isEmpty()) {
                    SideChain::setOutward(twins.last(), twin, !left);
                    SideChain::setInward(twin, twins.last(), !left);
                    ChainOps::putInto(twin, twins.last());
                }
                twins.append(twin);
            }
            pair = new TwinPair(node, head, twins.first(), left);
        }
        pair->hold(this);
        pairs.append(pair);
    }
}

QList<ZPrimaObject*> CmdUpperLeftRight::ownedElements() const
{
    QList<ZPrimaObject*> out;
    for (const TwinPair* pair : pairs) {
        if (Z_Object* head = pair->ownedBy(this))
            out.append(head);
    }
    return out;
}

void CmdUpperLeftRight::redoCommand()
{
    flip();
}

void CmdUpperLeftRight::undoCommand()
{
    flip();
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
        TwinPair* pair;
        Z_Object* in;
        bool inOnLeft;
    };
    QList<Move> moves;
    for (TwinPair* pair : qAsConst(pairs)) {
        bool inOnLeft = false;
        if (Z_Object* in = pair->takeOutIn(&inOnLeft))
            moves.append({pair, in, inOnLeft});
    }
    for (const Move& move : moves) {
        SideChain::setOutward(move.pair->node, move.in, move.inOnLeft);
        SideChain::setInward(move.in, move.pair->node, move.inOnLeft);
        ChainOps::putInto(move.in, move.pair->node);
    }

    GXChart* chart = upper->masterChart();
    hideDots(chart);
    forgetRemoved(chart);
    refresh(chart);
    for (const Move& move : qAsConst(moves))
        move.pair->cameIn();
}
