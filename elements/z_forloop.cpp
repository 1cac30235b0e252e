/*
 * Implements the two icons that bracket a FOR loop: a start and an end that point at each other
 * through their partner fields. After setPartner, createLoop builds the strict form. This is a
 * Z_VLine that hangs from the start and leads into the partner, holding a head node and a
 * terminator node; both icons share it as leftline. createArrow then adds the arrowhead at the
 * start. While that line exists, both icons clear their left insertion set and draw a horizontal
 * link from the line to their left edge. Each icon writes its partner's name into the chart
 * document. The start paints with its top corners cut and the end with its bottom corners cut.
 */
#include "elements/z_forloop.h"

#include "elements/itemxml.h"
#include "elements/z_joins.h"
#include "model/report.h"
#include "model/xmlwriter.h"
#include "model/z_vline.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace {

// The strict form while its loop line exists and is shown.
bool hasVisibleLoopLine(const Z_ObjectVertical* start)
{
    // The end's title passes its partner here, which may be null; a null start or a hidden line
    // both give the simple form.
    return start && start->leftline && start->leftline->isVisible();
}

// Both legs of each cut corner in the paint methods; a corner loses a 12.5 by 12.5 triangle.
const double kCut = 12.5;

} // namespace

Z_Forstart::Z_Forstart(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idForstart);
    setHasInset(true);
}

Z_Forstart::~Z_Forstart()
{
    // The line is deleted later through the event loop, unlike the arrowhead, which is deleted at
    // once.
    if (leftline)
        leftline->deleteLater();
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_Forstart::setPartner(Z_Forend* end)
{
    partner = end;
}

void Z_Forstart::createLoop()
{
    // Without a partner the line would have no lower end, so the problem is reported and nothing
    // is built.
    if (!partner) {
        report(QStringLiteral("Z_Forstart::createLoop"), QStringLiteral("NO PARTNER"));
        return;
    }
    // leftline doubles as the built flag, so a second call keeps the existing line.
    if (leftline)
        return;
    // Parented to the start, so the line moves with it.
    auto* line = new Z_VLine(this);
    loopLine = line;
    line->setMasterChart(masterChart());
    line->setAboveObjV(this);
    line->loopLine = true;
    line->setBelowObjV(partner);
    leftline = line;
    // Both icons read this shared pointer in generateLins and placeLinkLine.
    partner->leftline = line;

    // Head and terminator are children of the line, chained head to terminator below; the join
    // nodes walk these links.
    auto* head = new Z_VPrimary(line);
    loopVPrimary = head;
    head->setMasterChart(masterChart());
    head->setVLine(line);
    auto* end = new Z_VTerminator(line);
    loopVTerminator = end;
    end->setMasterChart(masterChart());
    end->setVLine(line);

    line->setFirstObjV(head);
    head->setBelowObjV(end);
    end->setAboveObjV(head);
    // createArrow returns early if the arrowhead exists, so repeated calls add no second one.
    createArrow();
}

void Z_Forstart::createArrow()
{
    if (m_arrowHead)
        return;
    // The tip sits at the local origin and points right; the triangle is 14 long and 10 tall.
    // placeLinkLine moves the tip onto the start's left edge.
    m_arrowHead = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(-14, -5), QPointF(-14, 5), QPointF(0, 0)}), this);
    m_arrowHead->setPen(QPen(Qt::black, 1));
    m_arrowHead->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

void Z_Forstart::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("for"), out, level, asItem,
        [this](QString& text, int inner) { writeNamedLink(text, inner, "f_end", partner.data()); });
}

bool Z_Forstart::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("f_end") || Z_ObjectVertical::isOwnTag(tag);
}

void Z_Forstart::generateLins()
{
    Z_ObjectVertical::generateLins();
    // The base sets are computed first, so the down and right sets stay as the base chose them.
    if (leftline)
        setLinsLeft({});
}

double Z_Forstart::outlineLeftX() const
{
    return boundingRect().x();
}

double Z_Forstart::outlineRightX() const
{
    const QRectF r = boundingRect();
    return r.x() + r.width();
}

QString Z_Forstart::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ")
        + (hasVisibleLoopLine(this) ? tr("Start STRICT FOR loop") : tr("Start SIMPLE FOR loop"));
}

void Z_Forstart::placeLinkLine()
{
    Z_VLine* line = leftline.data();
    if (!line) {
        lineItem()->setVisible(false);
        return;
    }
    // p is the line's origin in this item's coordinates, and the link runs right from it to the
    // left edge. Example: line at x -60 and bound from x -40 give a link 20 long placed at (-60,
    // p.y).
    const QPointF p = mapFromItem(line, QPointF(0, 0));
    const QRectF r = boundingRect();
    lineItem()->setLine(0, 0, r.x() - p.x(), 0);
    lineItem()->setPos(p);
    lineItem()->setVisible(true);
    if (m_arrowHead)
        m_arrowHead->setPos(r.x(), p.y());
}

void Z_Forstart::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF r = boundingRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->setPen(pen);
    painter->setBrush(brush);
    // Example: w 100 and h 40 trace (x, y+40) up to (x, y+12.5), then (x+12.5, y), (x+87.5, y) and
    // (x+100, y+12.5), and back down.
    painter->drawPolygon(QPolygonF({QPointF(x, y + h), QPointF(x, y + kCut), QPointF(x + kCut, y),
                                    QPointF(x + w - kCut, y), QPointF(x + w, y + kCut),
                                    QPointF(x + w, y + h), QPointF(x, y + h)}));
}

Z_Forend::Z_Forend(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idForend);
    setHasInset(true);
}

Z_Forend::~Z_Forend() = default;

void Z_Forend::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("for_end"), out, level, asItem,
        [this](QString& text, int inner) { writeNamedLink(text, inner, "f_start", partner.data()); });
}

bool Z_Forend::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("f_start") || Z_ObjectVertical::isOwnTag(tag);
}

void Z_Forend::generateLins()
{
    Z_ObjectVertical::generateLins();
    if (leftline)
        setLinsLeft({});
}

double Z_Forend::outlineLeftX() const
{
    return boundingRect().x();
}

double Z_Forend::outlineRightX() const
{
    const QRectF r = boundingRect();
    return r.x() + r.width();
}

QString Z_Forend::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ")
        + (hasVisibleLoopLine(partner.data()) ? tr("End STRICT FOR loop") : tr("End SIMPLE FOR loop"));
}

void Z_Forend::placeLinkLine()
{
    Z_VLine* line = leftline.data();
    if (!line) {
        lineItem()->setVisible(false);
        return;
    }
    // Only the line's x is used; the link sits at half height instead of at the line origin's y as
    // in the start.
    const double px = mapFromItem(line, QPointF(0, 0)).x();
    const QRectF r = boundingRect();
    lineItem()->setLine(0, 0, r.x() - px, 0);
    lineItem()->setPos(px, r.height() / 2);
    lineItem()->setVisible(true);
}

void Z_Forend::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF r = boundingRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h - kCut),
                                    QPointF(x + w - kCut, y + h), QPointF(x + kCut, y + h),
                                    QPointF(x, y + h - kCut), QPointF(x, y)}));
}

void Z_Forstart::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    // The loop's three parts and the partner are added after the base inputs.
    digest.addPointer(loopLine.data());
    digest.addPointer(loopVPrimary.data());
    digest.addPointer(loopVTerminator.data());
    digest.addPointer(partner.data());
}

void Z_Forend::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    digest.addPointer(partner.data());
}
