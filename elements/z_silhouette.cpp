/*
 * Implements the silhouette chart's elements: branch names, addresses that jump to a named branch,
 * and the top and bottom nodes that chain the branches through sup_prev/sup_next and
 * sdn_prev/sdn_next. Z_NameBranch and Z_Address share PointedBox for shape, marks and layout. A
 * name branch pushes its text and colour to its linked addresses and shows their dashed link lines
 * while it is edited, recording each address text it overwrites for takeFollowers. An address
 * reaches its branch through nameBranch for tracing and colouring. The node chains drive
 * navigation, link-line placement, XML child links and the layout digest.
 */
#include "elements/z_silhouette.h"

#include "elements/itemxml.h"
#include "elements/pointedbox.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/lineitem.h"
#include "model/modelshell.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QBrush>
#include <QClipboard>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QSet>
#include <algorithm>

namespace {

// Fill given to an address with no name branch, in the same string form as brushColorText.
const QString white = QStringLiteral("255 255 255 255");

// The icon the handles of the element's repository hold, or null.
Z_Object* selectedIconOf(const ZPrimaObject* element)
{
    GXChart* chart = element->masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    // Null when any step is missing: no chart, no repository or no grabber.
    return rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
}

// The scene point at the middle of an icon's line, half-way down the icon.
QPointF centreOf(const Z_Object* icon)
{
    // The local point (0, half height) is the middle of the icon's vertical line, since the line
    // runs through x = 0.
    return icon->mapToScene(QPointF(0, icon->boundingRect().height() / 2));
}

// The silhouette's last top node, when the chart is a silhouette.
Z_SilhouetteUp* lastHeadOf(const GXChart* chart)
{
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    Z_ObjectVertical* first = start ? start->firstObjV() : nullptr;
    // The first top node is the icon below the first icon of the start line.
    auto* head = qobject_cast<Z_SilhouetteUp*>(first ? first->belowObjV() : nullptr);
    QSet<Z_SilhouetteUp*> seen;
    // The seen set ends the walk on a cycle, returning the node at which the repeat was found.
    while (head && head->sup_next && !seen.contains(head)) {
        seen.insert(head);
        head = head->sup_next.data();
    }
    return head;
}

} // namespace

bool clipboardHoldsBranch()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Only a custom branch format on the clipboard counts; plain text does not.
    return data && data->hasFormat(QStringLiteral("text/gx-branch"));
}

Z_NameBranch::Z_NameBranch(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idNameBranch);
    setHasInset(false);
    // Centred on the origin horizontally, minWidth wide and 50 high.
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_NameBranch::~Z_NameBranch() = default;

void Z_NameBranch::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("name_branch"), out, level, asItem);
}

QString Z_NameBranch::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Name branch");
}

void Z_NameBranch::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF r = boundingRect();
    PointedBox::paintMarkable(painter, this, PointedBox::shape(r, true));
    // The point mark is added only while the item is marked.
    if (marker)
        PointedBox::paintPointMark(painter, this, r, true);
}

void Z_NameBranch::geometry()
{
    // Branch names stand in one row: a stored shift gives way to the layout.
    manual = QPointF();
    PointedBox::layout(this, false);
}

void Z_NameBranch::setEditing(bool on)
{
    Z_ObjectVertical::setEditing(on);
    if (addresses.isEmpty())
        return;
    // The loop runs over a copy, so changes to addresses made by the calls below cannot disturb
    // it.
    const auto linked = addresses;
    if (on) {
        // Entering edit draws every linked address's link line to this name's centre.
        const QPointF centre = centreOf(this);
        for (const QPointer<Z_Address>& address : linked) {
            if (!address)
                continue;
            address->setLinkLine(centre);
            if (address->marker)
                address->refreshBrushColor();
            address->linkLine()->show();
        }
        return;
    }
    Z_Object* selected = selectedIconOf(this);
    // Leaving edit hides the lines again, except for the address the handles currently hold.
    for (const QPointer<Z_Address>& address : linked) {
        if (address && address != selected)
            address->linkLine()->hide();
    }
}

void Z_NameBranch::reactOnTextChanged(Z_GText* text)
{
    // Only the name's own upper or base text is passed on, and nothing is passed while m_held is
    // set.
    const bool nameText = text && (text == text_icon()->upText() || text == text_icon()->baseText());
    if (nameText && !m_held && !addresses.isEmpty()) {
        const QString html = text->toHtml();
        const auto linked = addresses;
        for (const QPointer<Z_Address>& address : linked) {
            if (!address)
                continue;
            address->setBrushColor(brushColorText);
            // Upper text goes to the address's upper text and base text to its base text.
            Z_GText* own = text->isUpText() ? address->text_icon()->upText() : address->text_icon()->baseText();
            // An address already showing the same HTML is skipped, so it is neither recorded nor
            // rewritten.
            if (own->toHtml() == html)
                continue;
            // Only the first overwrite of a text during an edit is recorded, so the stored HTML is
            // what the address showed before the edit began.
            const bool known = std::any_of(m_followers.cbegin(), m_followers.cend(),
                                           [own](const FollowerText& f) { return f.text == own; });
            if (text->isEditing() && !known)
                m_followers.append({own, own->toHtml()});
            own->setHtml(html);
        }
    }
    Z_ObjectVertical::reactOnTextChanged(text);
}

void Z_NameBranch::reactOnEditEnd(Z_GText* text)
{
    Z_ObjectVertical::reactOnEditEnd(text);
    // An edit that changed nothing in the end records no step.
    m_followers.clear();
}

QList<Z_NameBranch::FollowerText> Z_NameBranch::takeFollowers()
{
    QList<FollowerText> taken;
    // Swapping leaves the member empty, so each recorded text is handed out once.
    taken.swap(m_followers);
    return taken;
}

Z_Address::Z_Address(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idAddress);
    setHasInset(false);
    // The same bound as a name branch: centred, minWidth wide, 50 high.
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
    // The address text does not react to hover, and an existing upper handle is hidden.
    text_icon()->setAcceptHoverEvents(false);
    text_icon()->setTextsHover(false);
    if (Z_TxtUpper* handle = text_icon()->upperHandleIfMade())
        handle->setVisible(false);
    // The link line is a dashed child, 8 drawn and 4 blank, hidden until editing shows it.
    m_linkLine = new LineItem(this);
    QPen dashed = m_linkLine->pen();
    dashed.setDashPattern({8, 4, 8, 4});
    m_linkLine->setPen(dashed);
    m_linkLine->setVisible(false);
}

Z_Address::~Z_Address()
{
    // Deleted explicitly and cleared before the base destructor runs.
    delete m_linkLine;
    m_linkLine = nullptr;
}

void Z_Address::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("address"), out, level, asItem);
}

QString Z_Address::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Address");
}

void Z_Address::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF r = boundingRect();
    PointedBox::paintMarkable(painter, this, PointedBox::shape(r, false));
    if (marker)
        PointedBox::paintPointMark(painter, this, r, false);
}

void Z_Address::geometry()
{
    PointedBox::layout(this, true);
}

QPointF Z_Address::naturalPos()
{
    // A stored manual shift is dropped on every call, so an address always takes its computed
    // place.
    manual = QPointF();
    Z_ObjectVertical::naturalPos();
    Z_SilhouetteUp* last = lastHeadOf(masterChart());
    Z_VLine* lastLine = last ? last->vLine() : nullptr;
    // The foot is the last icon on the last top node's line, used only while that line is visible.
    Z_ObjectVertical* foot = lastLine && lastLine->isVisible() ? lastLine->lastObjV() : nullptr;
    Z_VLine* own = vLine();
    if (foot && own && foot != this) {
        const QRectF r = foot->rectWithAttachments();
        const double bottom = own->mapFromItem(foot, QPointF(0, r.y() + r.height())).y();
        // The address is pushed down, never up: with natural y 100 and the foot's bottom at 140 it
        // moves to 140, with a bottom at 80 it stays at 100.
        natural.setY(std::max(natural.y(), bottom));
    }
    return natural;
}

bool Z_Address::editMainText()
{
    // The address text is never edited in place.
    return false;
}

bool Z_Address::editTextAt(const QPointF& scenePoint)
{
    // A click shows the link line, puts the shell in find-branch mode and draws the line to the
    // clicked point; returning false starts no text edit.
    m_linkLine->show();
    if (ModelShell* shell = ModelShell::instance())
        shell->setRepMode(Defs::rmFindBranch, 0);
    setLinkLine(scenePoint);
    refreshBrushColor();
    return false;
}

void Z_Address::setEditing(bool on)
{
    Z_ObjectVertical::setEditing(on);
    // Without a linked name branch no link line is shown or hidden here.
    if (!nameBranch)
        return;
    if (on) {
        setLinkLine(centreOf(nameBranch));
        m_linkLine->show();
    } else {
        m_linkLine->hide();
    }
    // An address that names an earlier branch keeps its own colour.
    if (marker)
        refreshBrushColor();
}

void Z_Address::setMarkFlag(bool on)
{
    Z_ObjectVertical::setMarkFlag(on);
    // Marking hides the link line; unmarking does not show it again.
    if (on)
        m_linkLine->hide();
}

QString Z_Address::traceText()
{
    QString text = Z_ObjectVertical::traceText();
    // The missing link is reported in the trace text rather than stopping the trace.
    if (!nameBranch)
        text += QStringLiteral(".   ERROR: Not linked with Name branch.\n");
    return text;
}

Z_ObjectVertical* Z_Address::traceNext()
{
    // The trace jumps to the named branch; null when the address is not linked.
    return nameBranch.data();
}

void Z_Address::showDotsForRouteLink()
{
    Z_ObjectVertical* below = belowObjV();
    // The up dot is offered only when the next icon below is a vertical terminator.
    if (below && below->id() == Defs::idVTerminator)
        dotUp()->setDotVisible(true);
}

void Z_Address::generateLins()
{
    Z_ObjectVertical::generateLins();
    // Nothing may be attached below an address.
    setLinsDown({});
}

void Z_Address::refreshBrushColor()
{
    refreshBrushColorFrom(nameBranch.data());
}

void Z_Address::refreshBrushColorFrom(const Z_NameBranch* branch)
{
    GXChart* chart = masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    // During a trace the colour is left as the trace set it.
    if (rep && rep->mode() == Defs::rmTrace)
        return;
    setBrushColor(branch ? branch->brushColorText : white);
}

void Z_Address::setLinkLine(const QPointF& scenePoint)
{
    // The line runs from (20, half height) in the address to the scene point mapped into the
    // address's coordinates.
    m_linkLine->setLine(QLineF(QPointF(20, boundingRect().height() / 2), mapFromScene(scenePoint)));
}

Z_NameBranch* Z_Address::ownNameBranch() const
{
    const Z_ObjectVertical* current = this;
    QSet<const Z_VLine*> seen;
    while (current) {
        Z_VLine* line = current->vLine();
        // The seen set ends the walk on a loop of lines, and any missing line gives null.
        if (!line || seen.contains(line))
            return nullptr;
        seen.insert(line);
        Z_ObjectVertical* first = line->firstObjV();
        if (!first)
            return nullptr;
        // In a branch started by Begin, the name branch is the second icon below Begin.
        if (first->id() == Defs::idBegin) {
            Z_ObjectVertical* head = first->belowObjV();
            return qobject_cast<Z_NameBranch*>(head ? head->belowObjV() : nullptr);
        }
        // In a branch started by a top node, the name branch is directly below that node.
        if (qobject_cast<Z_SilhouetteUp*>(first))
            return qobject_cast<Z_NameBranch*>(first->belowObjV());
        // Otherwise the walk climbs to the icon the current line hangs from and repeats.
        current = line->aboveObjV();
    }
    return nullptr;
}

void Z_Address::copyInto(Z_ObjectVertical* target)
{
    // Copies into the target while keeping the target's size.
    cloneKeepingSize(target);
}

Z_SilhouetteUp::Z_SilhouetteUp(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idSilhouetteUp);
    // A black triangle with its tip at the origin and its base 14 units back, 10 high, pointing
    // right.
    m_arrowHead = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(-14, -5), QPointF(-14, 5), QPointF(0, 0)}), this);
    // Set at half the node's height, where the link line runs.
    m_arrowHead->setPos(0, boundingRect().height() / 2);
    m_arrowHead->setPen(QPen(Qt::black, 1));
    m_arrowHead->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

Z_SilhouetteUp::~Z_SilhouetteUp()
{
    // Deleted explicitly and cleared before the base destructor runs.
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_SilhouetteUp::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("silhouette_up"), out, level, asItem,
        [this](QString& text, int childLevel) { writeChainXml(text, childLevel); });
}

void Z_SilhouetteUp::writeChainXml(QString& out, int level) const
{
    // The chain neighbours are written as child links after the inherited content.
    writeLinkChild(out, level, "sup_prev", sup_prev.data());
    writeLinkChild(out, level, "sup_next", sup_next.data());
}

bool Z_SilhouetteUp::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("sup_prev") || tag == QLatin1String("sup_next")
        || Z_Join::isOwnTag(tag);
}

void Z_SilhouetteUp::generateLins()
{
    // A top node never accepts anything below it or on its left.
    setLinsDown({});
    setLinsLeft({});
    Z_SilhouetteUp* next = sup_next.data();
    if (next && next->isVisible()) {
        // Two connector branches never stand side by side.
        if (next->id() == Defs::idSilhouetteUp)
            setLinsRight({Defs::ibConnector, Defs::ibBranch});
        else
            setLinsRight({Defs::ibBranch});
        return;
    }
    Z_VLine* own = vLine();
    Z_ObjectVertical* last = own ? own->lastObjV() : nullptr;
    // The last top node allows a new branch on the right unless its line ends in an End icon.
    if (last && last->id() == Defs::idEnd)
        setLinsRight({});
    else
        setLinsRight({Defs::ibBranch});
}

void Z_SilhouetteUp::placeDots()
{
    Z_Join::placeDots();
    // The up and down dots sit 30 above and below the node, the right dot 40 across at half
    // height.
    placeDot(DotUp, QPointF(0, -30));
    placeDot(DotDown, QPointF(0, 30));
    placeDot(DotRight, QPointF(40, boundingRect().height() / 2));
}

void Z_SilhouetteUp::showDotsForButton()
{
    Z_Join::showDotsForButton();
    // The last branch is extended only by a pasted branch.
    if (ZDot* right = dotIfMade(DotRight); right && !sup_next)
        right->setDotVisible(false);
}

void Z_SilhouetteUp::showDotsForBranch()
{
    // A branch on the clipboard always offers the right dot.
    if (clipboardHoldsBranch()) {
        dotRight()->setDotVisible(true);
        return;
    }
    Z_SilhouetteUp* next = sup_next.data();
    // Without one, the dot is offered only when the next node exists and is not an upward
    // connector.
    if (next && next->id() != Defs::idConnectorUp)
        dotRight()->setDotVisible(true);
}

void Z_SilhouetteUp::showDotsForRouteLink()
{
    Z_VLine* own = vLine();
    Z_ObjectVertical* last = own ? own->lastObjV() : nullptr;
    const bool endsWithEnd = last && last->id() == Defs::idEnd;
    bool offer = false;
    if (endsWithEnd) {
        // An empty last branch may be hidden.
        Z_ObjectVertical* name = belowObjV();
        const bool connectorBefore = sup_prev && sup_prev->id() == Defs::idConnectorUp;
        // A last branch is offered for hiding only when no upward connector precedes it and its
        // name is blank with the End icon directly below.
        offer = !connectorBefore && name && name->text_icon()->baseText()->isBlank()
            && name->belowObjV() == last;
    } else {
        // A hidden branch to the right may be shown again.
        Z_VLine* nextLine = sup_next ? sup_next->vLine() : nullptr;
        offer = nextLine && !nextLine->isVisible();
    }
    if (!offer)
        return;
    dotRight()->setRole(12);
    dotRight()->setDotVisible(true);
}

Z_Object* Z_SilhouetteUp::nextObject()
{
    Z_SilhouetteUp* next = sup_next.data();
    // A hidden next node counts as no next node.
    return next && next->isVisible() ? next : nullptr;
}

Z_Object* Z_SilhouetteUp::prevObject()
{
    // The inherited previous object comes first; the chain is used only when there is none.
    if (Z_Object* previous = Z_Join::prevObject())
        return previous;
    return sup_prev.data();
}

void Z_SilhouetteUp::layoutAttachments()
{
    Z_Join::layoutAttachments();
    // A branch's top node sits centred on the top of its line.
    if (!leftline)
        setPos(x(), -boundingRect().height() / 2);
}

QPointF Z_SilhouetteUp::naturalPos()
{
    manual = QPointF();
    // A stored manual shift is dropped, so the node always takes its computed place.
    return Z_Join::naturalPos();
}

void Z_SilhouetteUp::placeLinkLine()
{
    QGraphicsLineItem* link = lineItem();
    Z_SilhouetteUp* next = sup_next.data();
    // A next node whose line is hidden, or that has no line, is treated as absent.
    if (next && !(next->vLine() && next->vLine()->isVisible()))
        next = nullptr;
    // With neither a next node nor a return line the link line is hidden and reset to zero.
    if (!next && !leftline) {
        link->hide();
        link->setLine(0, 0, 0, 0);
        link->setPos(0, 0);
        return;
    }
    link->show();
    const double h = boundingRect().height();
    // The reach is the x of the next node's left outline in this node's coordinates, 0 with no
    // next node.
    const double reach = next ? mapFromItem(next, QPointF(next->outlineLeftX(), 0)).x() : 0.0;
    Z_ObjectVertical* returnHead = leftline ? leftline->firstObjV() : nullptr;
    if (returnHead) {
        const QPointF from = mapFromItem(returnHead, QPointF(0, 0));
        // With a return line the link starts at its first icon and the arrow is shown; with from.x
        // = -200 and reach 150 the line is 350 long, placed at x = -200.
        link->setLine(0, 0, reach - from.x(), 0);
        link->setPos(from.x(), from.y() + h / 2);
        m_arrowHead->show();
        return;
    }
    // Otherwise the line runs from this node to the reach and the arrow is hidden.
    link->setLine(0, 0, reach, 0);
    link->setPos(0, h / 2);
    m_arrowHead->hide();
}

Z_SilhouetteDown::Z_SilhouetteDown(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idSilhouetteDown);
    // The inherited connector is hidden on a bottom node.
    connector()->setVisible(false);
}

Z_SilhouetteDown::~Z_SilhouetteDown() = default;

void Z_SilhouetteDown::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("silhouette_down"), out, level, asItem,
        [this](QString& text, int childLevel) { writeChainXml(text, childLevel); });
}

void Z_SilhouetteDown::writeChainXml(QString& out, int level) const
{
    writeLinkChild(out, level, "sdn_prev", sdn_prev.data());
    writeLinkChild(out, level, "sdn_next", sdn_next.data());
}

bool Z_SilhouetteDown::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("sdn_prev") || tag == QLatin1String("sdn_next")
        || Z_LCollector::isOwnTag(tag);
}

void Z_SilhouetteDown::generateLins()
{
    // A bottom node accepts nothing on any side.
    setLinsDown({});
    setLinsLeft({});
    setLinsRight({});
}

Z_Object* Z_SilhouetteDown::nextObject()
{
    // Unlike nextObject on a top node, this returns the next bottom node even when it is hidden.
    return sdn_next.data();
}

Z_Object* Z_SilhouetteDown::prevObject()
{
    if (sdn_prev)
        return sdn_prev.data();
    // The first bottom node steps back to the end of the return line.
    Z_VLine* own = vLine();
    // The return line is the left line of the icon below the first icon of this node's line; its
    // last icon is the step back.
    Z_ObjectVertical* first = own ? own->firstObjV() : nullptr;
    Z_ObjectVertical* head = first ? first->belowObjV() : nullptr;
    Z_VLine* back = head ? head->leftline.data() : nullptr;
    return back ? back->lastObjV() : nullptr;
}

void Z_SilhouetteDown::showDotsForRouteLink()
{
}

QPointF Z_SilhouetteDown::naturalPos()
{
    // A stored manual shift is dropped, so the node always takes its computed place.
    manual = QPointF();
    return Z_LCollector::naturalPos();
}

void Z_SilhouetteDown::placeLinkLine()
{
    // The inherited placement is kept unless a next node exists and there is no right line.
    Z_LCollector::placeLinkLine();
    QGraphicsLineItem* link = lineItem();
    const double h = boundingRect().height();
    Z_SilhouetteDown* next = sdn_next.data();
    if (next && !rightline) {
        // A connector without a bottom node after it ends the bottom bar.
        const bool reaches = next->id() == Defs::idSilhouetteDown
            || (next->id() == Defs::idConnectorDown && next->sdn_next);
        if (reaches) {
            // The distance is taken in scene x, from this node's origin to the next node's left
            // outline.
            const double d = next->mapToScene(QPointF(next->outlineLeftX(), 0)).x() - mapToScene(QPointF(0, 0)).x();
            link->setLine(0, 0, d, 0);
            link->setPos(0, h / 2);
            link->show();
        } else {
            link->hide();
        }
    }
    // The reach is the current line's length when the line is shown, 0 otherwise.
    const double reach = link->isVisibleTo(this) ? link->line().dx() : 0.0;
    Z_ObjectVertical* returnEnd = leftline ? leftline->lastObjV() : nullptr;
    if (!returnEnd)
        return;
    link->show();
    const QPointF from = mapFromItem(returnEnd, QPointF(0, 0));
    link->setLine(0, 0, reach - from.x(), 0);
    // A return line stretches the bar back to its last icon: with reach 80 and from.x -120 the
    // line is 200 long, placed at x = -120.
    link->setPos(from.x(), from.y() + h / 2);
}

void Z_SilhouetteUp::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    // The chain neighbours are added to the inherited layout inputs.
    digest.addPointer(sup_next.data());
    digest.addPointer(sup_prev.data());
}

void Z_SilhouetteDown::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    // The chain neighbours are added to the inherited layout inputs.
    digest.addPointer(sdn_next.data());
    digest.addPointer(sdn_prev.data());
}
