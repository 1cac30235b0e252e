/*
 * Vertical icon of a chart line: it keeps links to its line, the icons above and below, its side
 * lines and the collectors that return to it. layoutAttachments settles its own geometry, lays out
 * each attachment chain outward from it, and sets its y to the larger of a manual and a natural
 * position. The natural position lies below the icon above and below any placed collector. Each
 * real change of a line or neighbour link bumps LayoutStamp, and addLayoutInputs feeds the values
 * the layout reads into a digest. Chains and line links are walked with a seen check, and cloneTo
 * copies texts and up to two attachments on each side.
 */
#include "model/z_objectvertical.h"

#include "elements/elementfactory.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/lineitem.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QSet>
#include <cmath>

Z_ObjectVertical::Z_ObjectVertical(QGraphicsItem* parent)
    : Z_Object(parent)
{
    // Connector that setConnectorTo redraws from the bottom middle to a scene point; it starts as
    // a short vertical line.
    m_connector = new LineItem(0, 0, 0, 10, this);
    m_connector->setPen(thinLinePen());
    setKindObject(1);
    setGap(0);
    setMinGap(0);
    setMinHeight(0);
}

Z_ObjectVertical::~Z_ObjectVertical()
{
    delete m_connector;
    m_connector = nullptr;
}

Z_VLine* Z_ObjectVertical::vLine() const { return m_vLine.data(); }
void Z_ObjectVertical::setVLine(Z_VLine* line)
{
    // The stamp is bumped only when the link actually changes; setting the same line again leaves
    // it alone.
    if (m_vLine != line)
        LayoutStamp::bump();
    m_vLine = line;
}
Z_ObjectVertical* Z_ObjectVertical::aboveObjV() const { return m_aboveObjV.data(); }
void Z_ObjectVertical::setAboveObjV(Z_ObjectVertical* obj)
{
    if (m_aboveObjV != obj)
        LayoutStamp::bump();
    m_aboveObjV = obj;
}
Z_ObjectVertical* Z_ObjectVertical::belowObjV() const { return m_belowObjV.data(); }
void Z_ObjectVertical::setBelowObjV(Z_ObjectVertical* obj)
{
    if (m_belowObjV != obj)
        LayoutStamp::bump();
    m_belowObjV = obj;
}

ZPrimaObject* Z_ObjectVertical::rightmostVLine() const
{
    // A collector on the right, or a right side that is no line, is returned as it is; otherwise
    // right links are followed to the last line.
    ZPrimaObject* side = rightline.data();
    if (!side || side->id() == Defs::idRCollector)
        return side;
    auto* line = qobject_cast<Z_VLine*>(side);
    if (!line)
        return side;
    // Links read from a damaged document may run in a circle.
    QSet<Z_VLine*> seen{line};
    while (Z_VLine* next = line->rightVLine()) {
        // On a repeat the walk stops at the last new line and reports CYCLE.
        if (seen.contains(next)) {
            report(QStringLiteral("Z_ObjectVertical::rightmostVLine"), QStringLiteral("CYCLE"));
            break;
        }
        seen.insert(next);
        line = next;
    }
    return line;
}

Z_VLine* Z_ObjectVertical::lastDownRightVLine() const
{
    // A jump-to-right collector is no line: there is no chain to follow.
    auto* line = qobject_cast<Z_VLine*>(rightline.data());
    // A right side that is not a line gives null; otherwise down-right links are followed to the
    // last line, with the same cycle stop.
    if (!line)
        return nullptr;
    QSet<Z_VLine*> seen{line};
    while (Z_VLine* next = line->downRightVLine()) {
        if (seen.contains(next)) {
            report(QStringLiteral("Z_ObjectVertical::lastDownRightVLine"), QStringLiteral("CYCLE"));
            break;
        }
        seen.insert(next);
        line = next;
    }
    return line;
}

void Z_ObjectVertical::addLayoutInputs(LayoutDigest& digest) const
{
    Z_Object::addLayoutInputs(digest);
    digest.addReal(manual.x());
    digest.addReal(manual.y());
    digest.addReal(natural.x());
    digest.addReal(natural.y());
    digest.addPointer(leftline.data());
    digest.addPointer(rightline.data());
    // The collector count goes in before the pointers, so both the length and the order of the
    // list enter the digest.
    digest.addWord(quint64(dc.size()));
    for (const QPointer<Z_ObjectVertical>& collector : dc)
        digest.addPointer(collector.data());
}

void Z_ObjectVertical::setConnectorTo(const QPointF& scenePoint)
{
    // The start is bottomMidPoint and the end is the scene point mapped into this item.
    m_connector->setLine(QLineF(bottomMidPoint(), mapFromScene(scenePoint)));
}

// Unites its own text rectangle with up to two attachments on each side, each mapped into this
// item; a right link that is a line is no attachment and ends that side.
QRectF Z_ObjectVertical::rectWithAttachments()
{
    QRectF r = rectWithTexts();
    if (Z_Object* left = leftObjL()) {
        r = r.united(left->mapRectToItem(this, left->rectWithTexts()));
        if (Z_Object* further = left->leftObjL())
            r = r.united(further->mapRectToItem(this, further->rectWithTexts()));
    }
    Z_Object* right = rightObjR();
    if (right && right->id() != Defs::idVLine) {
        r = r.united(right->mapRectToItem(this, right->rectWithTexts()));
        Z_Object* further = right->rightObjR();
        if (further && further->id() != Defs::idVLine)
            r = r.united(further->mapRectToItem(this, further->rectWithTexts()));
    }
    // As a side effect the extents are set from the union: one running from -70 to 50 gives a left
    // extent of 70 and a right extent of 50.
    setLeftExtent(-r.x());
    setRightExtent(r.x() + r.width());
    return r;
}

namespace {

// Follows an attachment chain outward, each member once: a chain read from a
// damaged document may run in a circle.
QList<Z_Object*> chain(Z_Object* first, Z_Object* (Z_Object::*next)() const)
{
    QList<Z_Object*> members;
    // Stops at null or at the first member met a second time.
    for (Z_Object* member = first; member && !members.contains(member); member = (member->*next)())
        members.append(member);
    return members;
}

// Moves the rectangle sideways, keeping its width.
QRectF movedTo(const QRectF& r, double x)
{
    return QRectF(x, r.y(), r.width(), r.height());
}

// Side icons replaced by copies leave the scene and go, with the ones
// hanging from them, instead of staying behind unlinked.
void releaseAttachments(Z_Object* first)
{
    if (QGraphicsScene* scene = first->scene())
        scene->removeItem(first);
    first->setParentItem(nullptr);
    // Both parents are cleared so the item no longer hangs on its old host before the deferred
    // deletion.
    first->setParent(nullptr);
    first->deleteLater();
}

} // namespace

void Z_ObjectVertical::snapToCentre()
{
    const QRectF r = boundingRect();
    // s is the left edge plus the right edge, which is zero when the bound is centred on x 0. A
    // bound from -30 to 40 gives s 10 and is shifted by half of it to -35..35; an offset above 20
    // is left alone.
    const double s = r.x() + (r.x() + r.width());
    if (s != 0 && std::abs(s) <= 20)
        setBound(movedTo(r, r.x() - s / 2));
}

void Z_ObjectVertical::changeWidth(double d, int side)
{
    const QRectF r = boundingRect();
    const double x = r.x();
    const double right = x + r.width();
    double left = x;
    double newRight = right;
    // offsetSide picks which edge moves: 1 moves the left edge by d and 2 the right edge. A
    // centred icon moves both edges, outward for side 1 and inward otherwise, so -20..20 with d 5
    // and side 1 gives -25..25.
    switch (offsetSide()) {
    case 1:
        left = x + d;
        break;
    case 2:
        newRight = right + d;
        break;
    default:
        if (side == 1) {
            left = x - d;
            newRight = right + d;
        } else {
            left = x + d;
            newRight = right - d;
        }
        break;
    }
    const double width = newRight - left;
    // A width below minWidth leaves the bound unchanged.
    if (width < minWidth)
        return;
    setBound(QRectF(left, r.y(), width, r.height()));
}

void Z_ObjectVertical::hideDots()
{
    Z_Object::hideDots();
    // Attachment dots are hidden on each side, and the walk stops at a line, which is no
    // attachment of this icon.
    for (Z_Object* left : chain(leftObjL(), &Z_Object::leftObjL)) {
        if (left->id() == Defs::idVLine)
            break;
        left->hideDots();
    }
    for (Z_Object* right : chain(rightObjR(), &Z_Object::rightObjR)) {
        if (right->id() == Defs::idVLine)
            break;
        right->hideDots();
    }
}

void Z_ObjectVertical::placeDots()
{
    bool selected = false;
    if (GXChart* chart = masterChart()) {
        GXRep* rep = chart->rep();
        selected = rep && rep->grabber() && rep->grabber()->zObject() == this;
    }
    const QRectF r = boundingRect();
    const double h = r.height();
    // Dots are spaced wider while this icon is the grabber's object: the side dots 14 out instead
    // of 8, and the lower dot 13 below instead of 12.
    const double side = selected ? 14 : 8;
    placeDot(DotUp, QPointF(0, -12));
    placeDot(DotDown, QPointF(0, h + (selected ? 13 : 12)));
    placeDot(DotLeft, QPointF(r.x() - side, h / 2));
    placeDot(DotRight, QPointF(r.x() + r.width() + side, h / 2));
}

Z_Object* Z_ObjectVertical::nextObject()
{
    if (Z_Object* right = rightObjR())
        return right;
    // When the right side is no line, such as a collector, there is no next object.
    if (auto* line = qobject_cast<Z_VLine*>(rightline.data()))
        return line->firstObjV();
    return nullptr;
}

Z_Object* Z_ObjectVertical::prevObject()
{
    if (Z_Object* left = leftObjL())
        return left;
    if (leftline)
        return leftline->firstObjV();
    return nullptr;
}

QString Z_ObjectVertical::traceText()
{
    // The trace entry holds a title line, then the upper text and a dashed separator when there is
    // one, then the base text, then a closing dot line.
    QString r = title() + QLatin1Char('\n');
    const QString up = text_icon()->upPlainText().trimmed();
    if (!up.isEmpty())
        r += up + QStringLiteral("\n----------\n");
    const QString base = text_icon()->basePlainText().trimmed();
    if (!base.isEmpty())
        r += base + QLatin1Char('\n');
    r += QStringLiteral(".\n");
    // The colour text stays: ending the trace brings the icon's colour back.
    if (GXChart* chart = masterChart()) {
        brush.setColor(chart->traceColor);
        update();
    }
    return r;
}

QString Z_ObjectVertical::title()
{
    // The tcl block holds the shown number. An empty number, or one equal to the short id, gives
    // <id>; any other gives [number], so a user number stands apart from a session id.
    const QString number = text_tcl()->baseText()->toPlainText().trimmed();
    const QString id = shortId();
    if (number.isEmpty() || number == id)
        return QLatin1Char('<') + id + QLatin1Char('>');
    return QLatin1Char('[') + number + QLatin1Char(']');
}

Z_ObjectVertical* Z_ObjectVertical::traceNext()
{
    return belowObjV();
}

void Z_ObjectVertical::cloneKeepingSize(Z_ObjectVertical* target)
{
    if (!target)
        return;
    // The target's bound and minimum height are read before cloneTo and put back after it, so the
    // copy keeps the target's size.
    const QRectF bound = target->boundingRect();
    const double height = target->minHeight();
    cloneTo(target, true);
    target->setBound(bound);
    target->setMinHeight(height);
}

void Z_ObjectVertical::cloneTo(Z_ObjectVertical* target, bool withAttachments)
{
    // A null target or the icon itself is ignored; the target is moved under this icon's line as
    // both QObject and graphics child.
    if (!target || target == this)
        return;
    Z_Object::copyTextsTo(target);
    Z_VLine* line = vLine();
    target->setParent(line);
    target->setParentItem(line);
    if (!withAttachments)
        return;

    // Two levels on each side: the attachment and the one hanging from it.
    Z_Object* host = target;
    Z_Object* source = leftObjL();
    // An old left chain on the target is released only when there is a source chain to replace it.
    if (source && target->leftObjL()) {
        releaseAttachments(target->leftObjL());
        target->setLeftObjL(nullptr);
    }
    for (int level = 0; level < 2 && source; ++level) {
        // Each copy is made from the tag of the source's id; a result that is not a left
        // attachment is deleted and the copying stops there.
        ZPrimaObject* made = createObject(Defs::tagName(source->id()));
        auto* copy = qobject_cast<Z_ObjectLeft*>(made);
        if (!copy) {
            delete made;
            break;
        }
        source->copyTextsTo(copy);
        // Linking both ways and parenting each copy to the one inward rebuilds the source's chain
        // shape under the target.
        host->setLeftObjL(copy);
        copy->setRightObj(host);
        copy->setMasterChart(masterChart());
        copy->setParent(host);
        copy->setParentItem(host);
        host = copy;
        source = source->leftObjL();
    }
    host = target;
    source = rightObjR();
    Z_Object* oldRight = target->rightObjR();
    // The old right chain is released only when both it and the source are attachments and not
    // lines.
    if (source && source->id() != Defs::idVLine && oldRight && oldRight->id() != Defs::idVLine) {
        releaseAttachments(oldRight);
        target->setRightObjR(nullptr);
    }
    for (int level = 0; level < 2 && source && source->id() != Defs::idVLine; ++level) {
        ZPrimaObject* made = createObject(Defs::tagName(source->id()));
        auto* copy = qobject_cast<Z_ObjectRight*>(made);
        if (!copy) {
            delete made;
            break;
        }
        source->copyTextsTo(copy);
        host->setRightObjR(copy);
        copy->setLeftObj(host);
        copy->setMasterChart(masterChart());
        copy->setParent(host);
        copy->setParentItem(host);
        host = copy;
        source = source->rightObjR();
    }
}

int Z_ObjectVertical::offsetSide()
{
    const QRectF r = boundingRect();
    const double x = r.x();
    const double right = x + r.width();
    // A sum of edges above 20 means an offset bound: -60..20 gives 40, and since 60 is more than
    // 20 the result is 1. A near-centred icon gives 0 when left controls are allowed, else 2.
    if (std::abs(x + right) > 20)
        return std::abs(x) > std::abs(right) ? 1 : 2;
    return allowedControls().left ? 0 : 2;
}

void Z_ObjectVertical::keepMargins()
{
    QRectF r = boundingRect();
    // The bound is moved, keeping its width, so that it reaches at least 20 on each side of x 0:
    // -10..30 becomes -20..20.
    if (r.x() > -20) {
        r = movedTo(r, -20);
        setBound(r);
    }
    if (r.x() + r.width() < 20)
        setBound(movedTo(r, 20 - r.width()));
}

void Z_ObjectVertical::layoutAttachments()
{
    normalizeBound();
    // The inset follows the height, which follows the texts laid out in the
    // width the inset leaves: settled here, a second refresh of an unchanged
    // chart finds nothing to change.
    for (int pass = 0; pass < 3; ++pass) {
        // At most three passes are made, and the loop ends early once a pass leaves the inset
        // width unchanged.
        const double insetBefore = inset().width();
        geometry();
        if (inset().width() == insetBefore)
            break;
    }
    fitLayout();
    // Chains are laid out from the icon outward, so each attachment finds its host already placed.
    for (Z_Object* left : chain(leftObjL(), &Z_Object::leftObjL)) {
        if (auto* attachment = qobject_cast<Z_ObjectLeft*>(left))
            attachment->layoutAtHost();
    }
    for (Z_Object* right : chain(rightObjR(), &Z_Object::rightObjR)) {
        if (auto* attachment = qobject_cast<Z_ObjectRight*>(right))
            attachment->layoutAtHost();
    }
    // naturalPos measures rectWithAttachments, so it runs after the attachments are placed; taking
    // the larger y means manual can only push the icon down.
    naturalPos();
    setPos(0, std::max(manual.y(), natural.y()));
}

void Z_ObjectVertical::placeLinkLine()
{
    QGraphicsLineItem* link = lineItem();
    ZPrimaObject* side = rightline.data();
    // With no right side the link line is hidden; visibility is only set when it changes.
    if (!side) {
        if (link->isVisible())
            link->setVisible(false);
        return;
    }
    const QRectF r = boundingRect();
    const QPointF p = mapToScene(QPointF(r.x() + r.width(), r.y()));
    const QPointF q = side->mapToScene(QPointF(0, 0));
    // Draws a horizontal line from the bound's right edge at mid-height to the x of the side's
    // origin, both taken in scene terms.
    link->setLine(0, 0, q.x() - p.x(), 0);
    link->setPos(r.x() + r.width(), r.height() / 2);
    if (!link->isVisible())
        link->setVisible(true);
}

void Z_ObjectVertical::generateLins()
{
    const GXChart* chart = masterChart();
    const int kind = chart ? chart->kind() : 0;
    if (kind != 1) {
        report(QStringLiteral("Z_ObjectVertical::generateLins"),
               kind == 2 ? QStringLiteral("UNKNOW kind <kcSDL>") : QStringLiteral("UNKNOW kind of chart"),
               ReportKind::Information);
        return;
    }
    // With chart kind 1 the down set is the vertical block ids. Each attachment's own sets are
    // rebuilt before this side's set is chosen.
    setLinsDown(Defs::verticalBlockIds);

    if (Z_Object* left = leftObjL()) {
        left->generateLins();
        // A left comment still lets actions and pauses go in; another attachment closes the side;
        // with nothing attached, action, pause and comment are allowed.
        setLinsLeft(left->id() == Defs::idCommentLeft ? QSet<int>{Defs::ibAction, Defs::ibPause}
                                                       : QSet<int>());
    } else {
        setLinsLeft({Defs::ibAction, Defs::ibPause, Defs::ibComment});
    }

    if (Z_Object* right = rightObjR()) {
        right->generateLins();
        // A right comment still allows parameters; another attachment closes the side; with
        // nothing attached, parameters and comment are allowed.
        setLinsRight(right->id() == Defs::idCommentRight ? QSet<int>{Defs::ibParametrs} : QSet<int>());
    } else {
        setLinsRight({Defs::ibParametrs, Defs::ibComment});
    }
}

void Z_ObjectVertical::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Passes the press straight to the base class.
    Z_Object::mousePressEvent(event);
}

QPointF Z_ObjectVertical::naturalPos()
{
    const QRectF own = rectWithAttachments();
    const double t = own.y();
    double y = 0;
    Z_ObjectVertical* above = aboveObjV();
    if (above) {
        const QRectF a = above->rectWithAttachments();
        // Puts this icon's top just below the icon above. With that icon at y 100, its rectangle
        // from -5 to 35 and this icon's own top at -5, y = 100 + 35 + 5 = 140, and the step below
        // makes it 141.
        y = above->pos().y() + a.y() + a.height() - t;
    }
    QGraphicsItem* lineItem = vLine();
    // A collector that returns here from below this icon is placed after
    // it: where it stood before says nothing of this layout.
    const GXChart* chart = masterChart();
    for (const QPointer<Z_ObjectVertical>& collector : qAsConst(dc)) {
        // Collectors that are hidden, or not yet placed in this layout by the chart, are skipped.
        if (!collector || !collector->isVisible() || (chart && !chart->isPlacedInLayout(collector)))
            continue;
        const QRectF b = collector->mapRectToItem(lineItem, collector->rectWithAttachments());
        // A collector whose bottom, in line coordinates, lies below this icon's top pushes the
        // icon down to it.
        if (b.y() + b.height() > t + y)
            y = b.y() + b.height() - t;
    }
    // The extra unit is added only when there is an icon above; an icon with none above gets no
    // gap.
    if (above)
        y += 1.0;
    natural = QPointF(0, y);
    return natural;
}
