/*
 * Implements the small join nodes that stand on vertical lines: a common base, a collector where
 * side lines end, the head and terminator of a side line, and a node a question's right exit jumps
 * to. The base fixes a 10 by 10 bound centred on x 0 and hides all but the four centre text
 * blocks. It starts its link line at the node's centre and paints a green square whose opacity
 * follows hover and editing. Subclasses differ in the XML tag they write and the insertion sets
 * from generateLins. They also differ in how nextObject, prevObject and traceNext step across a
 * line's neighbour lines or, on a loop line, into the object it hangs from or leads to.
 */
#include "elements/z_joins.h"

#include "elements/itemxml.h"
#include "elements/z_deadlines.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QPainter>
#include <QSet>

namespace {

// Width and height of every join node's bound.
const double nodeSize = 10.0;

// The scene x of the point where a link line ends at an icon.
double outlineSceneX(const Z_Object* target)
{
    // outlineLeftX is virtual, so each icon type chooses where on its left a link stops; a join
    // answers 0, its own line.
    return target->mapToScene(QPointF(target->outlineLeftX(), 0)).x();
}

} // namespace

Z_Join::Z_Join(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setEditing(false);
    setFlag(ItemIsFocusable, false);
    setFlag(ItemIsSelectable, false);
    setHasInset(false);
    // x runs from -5 to 5, so the node is centred on its line at x 0.
    setBound(QRectF(-5, 0, nodeSize, nodeSize));
    // Hiding the blocks themselves keeps them hidden when selection switches
    // the outer texts on.
    text_icon()->setEnabled(false);
    text_icon()->setVisible(false);
    setAllowedControls(false, false, false, false, true);
    // Initial link, 40 long at y 5, the node's vertical middle; placeLinkLine reshapes it later.
    lineItem()->setLine(0, 0, 40, 0);
    lineItem()->setPos(0, 5);
}

Z_Join::~Z_Join() = default;

void Z_Join::blockMade(Block which, Z_Textbox* block)
{
    if (which == BlockTcl || which == BlockTcr || which == BlockBcl || which == BlockBcr)
        return;
    block->setEnabled(false);
    block->setVisible(false);
}

void Z_Join::joinLins(bool rightSide)
{
    const GXChart* chart = masterChart();
    // Only chart kind 1 is handled; with no chart or another kind this is reported as information
    // and the earlier sets stay.
    if (!chart || chart->kind() != 1) {
        report(QStringLiteral("Z_Join::generateLins"), QStringLiteral("UNKNOW kind"), ReportKind::Information);
        return;
    }
    setLinsDown(Defs::verticalBlockIds);
    const QSet<int> comment{Defs::ibComment};
    if (rightSide) {
        setLinsLeft({});
        // The comment slot on the chosen side is offered only while no object stands there, and
        // the other side gets nothing. Example: an RCollector with no right object gets
        // {ibComment} on the right and an empty left set.
        setLinsRight(rightObjR() ? QSet<int>() : comment);
    } else {
        setLinsLeft(leftObjL() ? QSet<int>() : comment);
        setLinsRight({});
    }
}

void Z_Join::generateLins()
{
    joinLins(false);
}

bool Z_Join::isTextTag(const QString& tag)
{
    // Built once on first call and shared by every join.
    static const QSet<QString> tags = {QStringLiteral("text_tcl"), QStringLiteral("text_tcr"),
                                       QStringLiteral("text_bcl"), QStringLiteral("text_bcr"),
                                       QStringLiteral("text_hidden")};
    return tags.contains(tag);
}

void Z_Join::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Z_ObjectVertical::mousePressEvent(event);
}

void Z_Join::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Z_ObjectVertical::hoverEnterEvent(event);
    // paint's opacity depends on hovered, so the node must be repainted when hover changes.
    update();
}

void Z_Join::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Z_ObjectVertical::hoverLeaveEvent(event);
    update();
}

void Z_Join::geometry()
{
    // Reset to the same square on each layout, whatever the texts hold.
    setBound(QRectF(-5, 0, nodeSize, nodeSize));
}

double Z_Join::outlineLeftX() const
{
    return 0.0;
}

QPointF Z_Join::topPoint() const
{
    // Both points sit at x 0 and half height, y 5; topPoint is in scene coordinates,
    // bottomMidPoint in local ones.
    return mapToScene(QPointF(0, boundingRect().height() / 2));
}

QPointF Z_Join::bottomMidPoint() const
{
    return QPointF(0, boundingRect().height() / 2);
}

void Z_Join::keepMargins()
{
}

void Z_Join::linkFromCentre()
{
    QGraphicsLineItem* link = lineItem();
    // The new length comes from the link's current bounding width plus its x position, minus one.
    // Example: a link at x 0 with bounding width 40 becomes a line from 0 to 39, moved to (0, 5).
    const double w = link->boundingRect().width();
    const double x0 = link->pos().x();
    link->setLine(0, 0, w + x0 - 1, 0);
    link->setPos(0, boundingRect().height() / 2);
}

void Z_Join::placeLinkLine()
{
    // The base placement runs first, then the line is redrawn from the centre.
    Z_ObjectVertical::placeLinkLine();
    linkFromCentre();
}

void Z_Join::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    double opacity = 0.0;
    if (hovered)
        opacity = 0.25;
    if (isEditing())
        opacity = 1.0;
    painter->setOpacity(opacity);
    // The painter's pen and brush are saved so the green fill does not leak into later drawing.
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(0, 255, 0), Qt::SolidPattern));
    painter->drawRect(boundingRect());
    painter->setPen(pen);
    painter->setBrush(brush);
}

Z_LCollector::Z_LCollector(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idLCollector);
}

Z_LCollector::~Z_LCollector() = default;

void Z_LCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("lcollector"), out, level, asItem);
}

Z_Object* Z_LCollector::nextObject()
{
    Z_Object* next = Z_ObjectVertical::nextObject();
    auto* side = qobject_cast<Z_VLine*>(rightline.data());
    // For a next object of kind 1 the step goes to the last object of the right line instead, when
    // such a line exists.
    if (next && next->kindObject() == 1 && side)
        return side->lastObjV();
    return next;
}

Z_Object* Z_LCollector::prevObject()
{
    Z_Object* previous = Z_ObjectVertical::prevObject();
    // Mirrors nextObject through the left line's last object.
    if (previous && previous->kindObject() == 1 && leftline)
        return leftline->lastObjV();
    return previous;
}

QString Z_LCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Collector");
}

void Z_LCollector::showDotsForRouteLink()
{
    dotRight()->setDotVisible(true);
    auto* side = qobject_cast<Z_VLine*>(rightline.data());
    // The up dot appears only while the right line has no down-right line of its own.
    if (side && !side->downRightVLine())
        dotUp()->setDotVisible(true);
}

void Z_LCollector::placeLinkLine()
{
    Z_ObjectVertical::placeLinkLine();
    linkFromCentre();
}

QPointF Z_LCollector::naturalPos()
{
    double offset = Z_ObjectVertical::naturalPos().y();
    Z_VLine* own = vLine();
    Z_VLine* last = lastDownRightVLine();
    // Without its own line or a down-right line, the stored natural position is returned as it
    // stands.
    if (!own || !last)
        return natural;
    const double t = rectWithAttachments().top();
    // A line that merges here from below is placed after this node.
    const GXChart* chart = masterChart();
    QSet<Z_VLine*> seen;
    // Walks from the last down-right line along downLeftVLine links; the seen set ends the walk if
    // the links form a cycle.
    for (Z_VLine* side = last; side && !seen.contains(side); side = side->downLeftVLine()) {
        seen.insert(side);
        Z_ObjectVertical* end = side->lastObjV();
        // Ends the chart has not yet placed are skipped, since their positions are not final.
        if (!end || (chart && !chart->isPlacedInLayout(end)))
            continue;
        const double y = own->mapFromItem(end, QPointF(0, 0)).y();
        // Example: with base offset 30 and t -5, ends at y 20 and 60 give 60, since 20 is not past
        // 25 but 60 is; later ends are compared with t plus 60.
        if (y > t + offset)
            offset = y;
    }
    natural = QPointF(0, offset);
    return natural;
}

Z_VPrimary::Z_VPrimary(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idVPrimary);
}

Z_VPrimary::~Z_VPrimary() = default;

void Z_VPrimary::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("vprimary"), out, level, asItem);
}

void Z_VPrimary::showDotsForVariant()
{
    Z_VLine* own = vLine();
    Z_ObjectVertical* hang = own ? own->aboveObjV() : nullptr;
    // The right dot is shown only when the line hangs from a choice emitter.
    if (hang && hang->id() == Defs::idChoiceEmitter)
        dotRight()->setDotVisible(true);
}

void Z_VPrimary::showDotsForBlock()
{
    Z_Join::showDotsForBlock();
    // Heads on a strict deadline line also get the down dot for pasting a comment.
    if (onStrictDeadlineLine(this))
        showDownDotForPastedComment(this);
}

void Z_VPrimary::generateLins()
{
    // All three sets start empty, so each early return below leaves only what it sets.
    setLinsDown({});
    setLinsLeft({});
    setLinsRight({});
    Z_VLine* own = vLine();
    Z_ObjectVertical* hang = own ? own->aboveObjV() : nullptr;
    const int kind = hang ? hang->id() : -1;
    // The head that Z_Forstart::createLoop builds hangs from the FOR start, so its sets stay
    // empty.
    if (kind == Defs::idUpCollector || kind == Defs::idForstart)
        return;
    if (kind == Defs::idLeftUpper || kind == Defs::idRightUpper) {
        setLinsDown({Defs::ibComment});
        return;
    }
    // Only the silhouette's own left line is closed; other lines under it fall through to the
    // checks below.
    if (kind == Defs::idSilhouetteUp && hang->leftline == own)
        return;
    Z_ObjectVertical* below = belowObjV();
    // A head with nothing above and a variant below offers only a holder on its right.
    if (!aboveObjV() && below && below->id() == Defs::idVariant) {
        setLinsRight({Defs::ibHolder});
        return;
    }
    setLinsDown(Defs::verticalBlockIds);
}

Z_Object* Z_VPrimary::nextObject()
{
    Z_VLine* own = vLine();
    if (!own)
        return nullptr;
    // The right neighbour line's first object comes first; on a loop line the step goes back up to
    // the object it hangs from.
    if (Z_VLine* right = own->rightVLine())
        return right->firstObjV();
    if (own->loopLine)
        return own->aboveObjV();
    return nullptr;
}

Z_Object* Z_VPrimary::prevObject()
{
    Z_VLine* own = vLine();
    if (!own)
        return nullptr;
    if (Z_VLine* left = own->leftVLine())
        return left->firstObjV();
    // Without a left line the step goes to the object the line hangs from.
    return own->aboveObjV();
}

QString Z_VPrimary::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("VPrimary");
}

Z_ObjectVertical* Z_VPrimary::traceNext()
{
    Z_VLine* own = vLine();
    Z_ObjectVertical* hang = own ? own->aboveObjV() : nullptr;
    // Under an up collector the trace returns to that collector instead of going down the line.
    if (hang && hang->id() == Defs::idUpCollector)
        return hang;
    return belowObjV();
}

void Z_VPrimary::layoutAttachments()
{
    Z_Join::layoutAttachments();
    // Example: with height 10 the node moves to y -5, putting its centre on the line origin.
    setPos(x(), -boundingRect().height() / 2);
}

Z_VTerminator::Z_VTerminator(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idVTerminator);
    // The connector is hidden because nothing stands below a terminator on its line.
    connector()->setVisible(false);
}

Z_VTerminator::~Z_VTerminator() = default;

void Z_VTerminator::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("vterminator"), out, level, asItem);
}

void Z_VTerminator::showDotsForButton()
{
}

void Z_VTerminator::generateLins()
{
    Z_VLine* own = vLine();
    Z_ObjectVertical* hang = own ? own->aboveObjV() : nullptr;
    // Under an up collector no insertion is offered anywhere on the terminator.
    if (hang && hang->id() == Defs::idUpCollector) {
        setLinsDown({});
        setLinsLeft({});
        setLinsRight({});
        return;
    }
    // joinLins(false) already leaves the right set empty, so for chart kind 1 all three sets end
    // empty; for another kind the right set keeps its earlier value.
    joinLins(false);
    setLinsDown({});
    setLinsLeft({});
}

Z_Object* Z_VTerminator::nextObject()
{
    Z_VLine* own = vLine();
    if (!own)
        return nullptr;
    // A down-right line takes priority; a plain side line has no next object past its terminator.
    if (Z_VLine* downRight = own->downRightVLine())
        return downRight->lastObjV();
    if (!own->loopLine)
        return nullptr;
    // A loop line leads into its lower object, such as the FOR end in Z_Forstart::createLoop;
    // failing that, a silhouette top's own line supplies its last object.
    if (Z_ObjectVertical* into = own->belowObjV())
        return into;
    Z_ObjectVertical* hang = own->aboveObjV();
    if (hang && hang->id() == Defs::idSilhouetteUp && hang->vLine())
        return hang->vLine()->lastObjV();
    return nullptr;
}

Z_Object* Z_VTerminator::prevObject()
{
    Z_VLine* own = vLine();
    if (!own)
        return nullptr;
    // Without a down-left line the step goes to the object below the line.
    if (Z_VLine* downLeft = own->downLeftVLine())
        return downLeft->lastObjV();
    return own->belowObjV();
}

QString Z_VTerminator::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("VTerminator");
}

Z_ObjectVertical* Z_VTerminator::traceNext()
{
    Z_VLine* own = vLine();
    if (!own)
        return nullptr;
    Z_ObjectVertical* hang = own->aboveObjV();
    // Under an up collector the trace goes back to the line's first object.
    if (hang && hang->id() == Defs::idUpCollector)
        return own->firstObjV();
    return own->belowObjV();
}

void Z_VTerminator::showDotsForRouteLink()
{
    Z_VLine* own = vLine();
    Z_ObjectVertical* above = aboveObjV();
    // Both dots appear only with a down-right line and when the object above is not an address.
    if (own && own->downRightVLine() && !(above && above->id() == Defs::idAddress)) {
        dotUp()->setDotVisible(true);
        dotRight()->setDotVisible(true);
    }
}

void Z_VTerminator::placeLinkLine()
{
    QGraphicsLineItem* link = lineItem();
    const double h = boundingRect().height();
    auto drawTo = [&](const Z_Object* target) {
        link->setPos(0, h / 2);
        link->setLine(0, 0, outlineSceneX(target) - mapToScene(QPointF(0, 0)).x(), 0);
        link->setVisible(true);
    };
    Z_VLine* own = vLine();
    Z_VLine* downRight = own ? own->downRightVLine() : nullptr;
    if (downRight) {
        if (Z_ObjectVertical* last = downRight->lastObjV()) {
            drawTo(last);
            return;
        }
    }
    // Hidden unless one of the cases below draws it again.
    link->setVisible(false);
    // Below a silhouette branch the bar runs on to the next branch's bottom.
    auto* bottom = qobject_cast<Z_SilhouetteDown*>(own ? own->belowObjV() : nullptr);
    // qobject_cast also accepts subclasses, so the id check keeps only a true silhouette bottom.
    if (!bottom || bottom->id() != Defs::idSilhouetteDown)
        return;
    Z_SilhouetteDown* next = bottom->sdn_next.data();
    if (!next)
        return;
    // The bar runs to a following silhouette bottom, or to a down connector only when that
    // connector has a next of its own.
    if (next->id() == Defs::idSilhouetteDown || (next->id() == Defs::idConnectorDown && next->sdn_next))
        drawTo(next);
}

Z_RCollector::Z_RCollector(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idRCollector);
}

Z_RCollector::~Z_RCollector() = default;

void Z_RCollector::writeXml(QString& out, int level, bool asItem)
{
    // The question is written as a named question_left link inside the element.
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("rcollector"), out, level, asItem,
                                       [this](QString& text, int childLevel) {
                                           writeNamedLink(text, childLevel, "question_left",
                                                          questionLeft.data());
                                       });
}

bool Z_RCollector::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("question_left") || Z_Join::isOwnTag(tag);
}

double Z_RCollector::outlineLeftX() const
{
    return 0.0;
}

QString Z_RCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Jump to right");
}

void Z_RCollector::showDotsForRouteLink()
{
    // Only the up dot is offered for route links.
    dotUp()->setDotVisible(true);
}

void Z_RCollector::generateLins()
{
    // Unlike the other joins, the comment slot goes on the right side.
    joinLins(true);
}

void Z_RCollector::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    // The linked question is added after the base inputs.
    digest.addPointer(questionLeft.data());
}
