// Which insertion dots an icon offers: on hover in the dot-search modes, for
// the selected icon in Insert mode, and hiding them again.
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/z_object.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"
#include "model/zdot.h"

#include <QClipboard>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <initializer_list>

namespace {

// The clipboard's format tag decides which kind of pasted piece the dots are searched for; a
// clipboard without data answers false.
bool clipboardHas(const char* mime)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasFormat(QLatin1String(mime));
}

// A dot is made only to be shown.
void showDot(const Z_Object* icon, Z_Object::DotSide side, bool show = true)
{
    // A null icon is skipped, so callers may pass a neighbour that does not exist; with show false
    // an unmade dot stays unmade.
    if (icon && show)
        icon->dot(side)->setDotVisible(true);
}

void hideDot(const Z_Object* icon, Z_Object::DotSide side)
{
    // Only a dot already made is touched, so hiding never makes one.
    if (ZDot* dot = icon->dotIfMade(side))
        dot->setDotVisible(false);
}

void hideDotsOf(const Z_Object* icon, std::initializer_list<Z_Object::DotSide> sides)
{
    for (Z_Object::DotSide side : sides)
        hideDot(icon, side);
}

int currentButton()
{
    // Without a shell the answer is -1, which offersButton reads as no button chosen.
    ModelShell* shell = ModelShell::instance();
    return shell ? shell->curIdButton() : -1;
}

// A dot is offered for the current button when its set holds the button, or
// for no button when its set holds any.
bool offersButton(const QSet<int>& set, int button)
{
    // With the set {3, 5}, button 5 gives true and button 4 false; button -1 gives true for that
    // set but false for an empty one.
    return button == -1 ? !set.isEmpty() : set.contains(button);
}

} // namespace

// Resets visibility, mark and role on the made dots only; role 0 is what showDots later replaces
// with 2, 3 or 4.
void Z_Object::hideDots()
{
    for (ZDot* dot : m_dots) {
        if (!dot)
            continue;
        dot->setDotVisible(false);
        dot->setMarked(false);
        dot->setRole(0);
    }
}

void Z_Object::showDotsForLeft()
{
    // The lins sets are generated and the dots placed before any set is read or dot shown below.
    generateLins();
    placeDots();
    // All four dots start hidden, so the clipboard checks below only turn dots on, and several
    // checks may show the same dot.
    hideDotsOf(this, {DotUp, DotDown, DotLeft, DotRight});

    const int comment = Defs::ibComment;
    // A comment on the clipboard is offered on all three sides of this icon and on the outer side
    // of each neighbour that accepts one.
    if (clipboardHas("text/gx-lcomment")) {
        showDot(this, DotLeft, linsLeft().contains(comment));
        showDot(this, DotRight, linsRight().contains(comment));
        showDot(this, DotDown, linsDown().contains(comment));
        if (Z_Object* left = leftObjL(); left && left->linsLeft().contains(comment))
            showDot(left, DotLeft);
        // A left comment never goes on the far side of a wait.
        if (Z_Object* right = rightObjR();
            right && right->linsRight().contains(comment) && right->id() != Defs::idWait)
            showDot(right, DotRight);
    }
    if (clipboardHas("text/gx-limpact1"))
        showDot(this, DotLeft, linsLeft().contains(Defs::ibAction));
    // The second form of an impact or synchro is offered only on an icon with no left neighbour.
    if (clipboardHas("text/gx-limpact2") && !leftObjL())
        showDot(this, DotLeft, linsLeft().contains(Defs::ibAction));
    if (clipboardHas("text/gx-lsynchro1"))
        showDot(this, DotLeft, linsLeft().contains(Defs::ibPause));
    if (clipboardHas("text/gx-lsynchro2") && !leftObjL())
        showDot(this, DotLeft, linsLeft().contains(Defs::ibPause));
}

void Z_Object::showDotsForRight()
{
    generateLins();
    placeDots();
    hideDotsOf(this, {DotUp, DotDown, DotLeft, DotRight});

    const int comment = Defs::ibComment;
    if (clipboardHas("text/gx-rcomment")) {
        showDot(this, DotRight, linsRight().contains(comment));
        showDot(this, DotLeft, linsLeft().contains(comment));
        showDot(this, DotDown, linsDown().contains(comment));
        if (Z_Object* left = leftObjL(); left && left->linsLeft().contains(comment))
            showDot(left, DotLeft);
        if (Z_Object* right = rightObjR(); right && right->linsRight().contains(comment))
            showDot(right, DotRight);
    }
    if (clipboardHas("text/gx-rparam1"))
        showDot(this, DotRight, linsRight().contains(Defs::ibParametrs));
    if (clipboardHas("text/gx-rparam2") && !rightObjR())
        showDot(this, DotRight, linsRight().contains(Defs::ibParametrs));
}

void Z_Object::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    hovered = true;
    GXChart* chart = masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    bool offered = true;
    switch (rep ? int(rep->mode()) : -1) {
    // The chart is used without a check: a mode was read, so its rep and thus the chart exist.
    // Hover on an unselected chart switches to route-break mode before the route-link dots are
    // shown.
    case Defs::rmNotSelected:
        if (ModelShell* shell = ModelShell::instance())
            shell->setRepMode(Defs::rmRouteBreak, 0);
        chart->showAllDotsForRouteLink();
        break;
    case Defs::rmSearchDot:
        if (currentButton() == Defs::ibConnector)
            chart->showAllDotsForBranch();
        else
            chart->showAllDotsForButton();
        break;
    case Defs::rmSearchDotForBlock: chart->showAllDotsForBlock(); break;
    case Defs::rmSearchDotForLeft: chart->showAllDotsForLeft(); break;
    case Defs::rmSearchDotForRight: chart->showAllDotsForRight(); break;
    case Defs::rmSearchDotForThread: chart->showAllDotsForThread(); break;
    case Defs::rmSearchDotForVariant: chart->showAllDotsForVariant(); break;
    case Defs::rmSearchDotForBranch: chart->showAllDotsForBranch(); break;
    default: offered = false; break;
    }
    // Only a hover that offered dots accepts the event.
    if (offered && event)
        event->accept();
    ZPrimaObject::hoverEnterEvent(event);
}

void Z_Object::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    hovered = false;
    ZPrimaObject::hoverLeaveEvent(event);
}

void Z_ObjectVertical::showDotsForBlock()
{
    generateLins();
    placeDots();
    hideDotsOf(this, {DotUp, DotDown, DotLeft, DotRight});
    showDot(this, DotDown, linsDown().contains(Defs::ibAction));
    if (clipboardHas("text/gx-vcomment")) {
        showDot(this, DotLeft, linsLeft().contains(Defs::ibComment));
        showDot(this, DotRight, linsRight().contains(Defs::ibComment));
    }
}

void Z_ObjectVertical::showDotsForButton()
{
    // Each neighbour out to a vertical line, or to the chain's end, shows its own dots for the
    // button before this icon shows its dots.
    for (Z_Object* left = leftObjL(); left && left->id() != Defs::idVLine; left = left->leftObjL())
        left->showDotsForButton();
    for (Z_Object* right = rightObjR(); right && right->id() != Defs::idVLine;
         right = right->rightObjR())
        right->showDotsForButton();

    generateLins();
    placeDots();
    // The up dot keeps what it showed.
    hideDotsOf(this, {DotDown, DotLeft, DotRight});
    const int button = currentButton();
    showDot(this, DotDown, offersButton(linsDown(), button));
    showDot(this, DotLeft, offersButton(linsLeft(), button));
    showDot(this, DotRight, offersButton(linsRight(), button));
}

// Every side whose set is not empty gets its dot made, given a role and shown; dots on sides with
// empty sets are neither hidden nor made.
void Z_ObjectVertical::showDots()
{
    generateLins();
    placeDots();
    const struct {
        DotSide side;
        QSet<int> set;
        int role;
    } offers[] = {{DotDown, linsDown(), 2}, {DotLeft, linsLeft(), 3}, {DotRight, linsRight(), 4}};
    for (const auto& offer : offers) {
        if (offer.set.isEmpty())
            continue;
        ZDot* dot = this->dot(offer.side);
        dot->setRole(offer.role);
        dot->setDotVisible(true);
    }
}

void Z_ObjectLeft::showDotsForButton()
{
    generateLins();
    placeDots();
    // The one side dot is hidden first, so it stays shown only when its set offers the current
    // button.
    hideDot(this, DotLeft);
    showDot(this, DotLeft, offersButton(linsLeft(), currentButton()));
}

void Z_ObjectRight::showDotsForButton()
{
    generateLins();
    placeDots();
    hideDot(this, DotRight);
    showDot(this, DotRight, offersButton(linsRight(), currentButton()));
}
