/*
 * link() moves the source collector from its place to right below the target on the target's line,
 * closes the slot it left and clears its gap; unlink() puts it back. The constructor records the
 * line above the collector's place when that line's last icon is a down collector. On the first
 * link(), the command decides once whether that line is a loop line under a question. If it is,
 * the line is closed with ChainOps::closeLoopLine on each redo; otherwise it is forgotten.
 */
#include "editing/cmdlinkroutefromlcolrighttovertnormal.h"

#include "editing/chainops.h"
#include "elements/z_question.h"
#include "model/defs.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToVertNormal::CmdLinkRouteFromLColRightToVertNormal(CommandShell* shell,
                                                                             const TRouteLink& route,
                                                                             QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    Z_VLine* line = m_place.above ? m_place.above->vLine() : nullptr;
    Z_ObjectVertical* last = line ? line->lastObjV() : nullptr;
    // Only a line that ends in a down collector can be a loop line here.
    if (last && last->id() == Defs::idDownCollector)
        m_loopLine = line;
}

CmdLinkRouteFromLColRightToVertNormal::~CmdLinkRouteFromLColRightToVertNormal()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToVertNormal::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    // Only m_place.above is required, because link() joins it to below and unlink() relinks on its
    // line.
    if (!s || !t || !t->vLine() || !m_place.above) {
        setObsolete(true);
        return;
    }
    insertBelow(s, t);
    putOnLine(s, t->vLine());
    join(m_place.above, m_place.below);

    // The decision is made only once, after the collector has left, so later redos reuse it
    // without looking at the line again.
    if (!m_loopDecided) {
        m_loopDecided = true;
        Z_VLine* line = m_loopLine;
        Z_ObjectVertical* head = line ? line->firstObjV() : nullptr;
        Z_ObjectVertical* jumpBack = head ? head->belowObjV() : nullptr;
        auto* question = line ? qobject_cast<Z_Question*>(line->aboveObjV()) : nullptr;
        // Only a line that now holds nothing but its head and its jump back
        // goes; a line hanging from anything but a question is no loop line.
        if (question && jumpBack && jumpBack->id() == Defs::idDownCollector) {
            m_loopQuestion = question;
            m_jumpBack = jumpBack;
            ownWhenLinked(line);
        } else {
            m_loopLine = nullptr;
        }
    }
    if (m_loopLine && m_loopQuestion && m_jumpBack)
        ChainOps::closeLoopLine(m_loopQuestion, m_loopLine, m_jumpBack);

    // Whatever gap the collector kept belonged to its old place.
    s->setGap(0);
}

void CmdLinkRouteFromLColRightToVertNormal::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.above)
        return;
    // The loop line is reopened before the collector returns, which reverses the order used by
    // link().
    if (m_loopLine && m_loopQuestion && m_jumpBack)
        ChainOps::reopenLoopLine(m_loopQuestion, m_loopLine, m_jumpBack);
    takeOutOfLine(s);
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
}
