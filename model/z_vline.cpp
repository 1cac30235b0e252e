/*
 * A vertical line of a chart keeps guarded pointers to its first, above and below icons and to its
 * neighbouring lines, and each setter bumps LayoutStamp only when the target changes. lastObjV
 * walks the icons down from the first one through belowObjV, guarding against cycles. writeXml
 * writes each set link as a tag naming the target's objectName, and isOwnTag claims the same tags
 * when a file is read. makeBorders builds one ZBorder per profile segment, and a non-null painted
 * area replaces the base bounding rectangle and stops the line taking clicks.
 */
#include "model/z_vline.h"

#include "model/layoutstamp.h"
#include "model/report.h"
#include "model/xmlwriter.h"
#include "model/z_objectvertical.h"

#include <QSet>

Z_VLine::Z_VLine(QGraphicsItem* parent)
    : ZPrimaObject(parent)
{
    setID(Defs::idVLine);
    setBound(QRectF(0, 0, 0, 0));
}

Z_VLine::~Z_VLine()
{
    // The borders are its children, deleted here and emptied from the list.
    clearBorders();
}

Z_ObjectVertical* Z_VLine::firstObjV() const { return m_firstObjV.data(); }
Z_ObjectVertical* Z_VLine::aboveObjV() const { return m_aboveObjV.data(); }
Z_ObjectVertical* Z_VLine::belowObjV() const { return m_belowObjV.data(); }
Z_VLine* Z_VLine::leftVLine() const { return m_leftVLine.data(); }
Z_VLine* Z_VLine::rightVLine() const { return m_rightVLine.data(); }
Z_VLine* Z_VLine::downLeftVLine() const { return m_downLeftVLine.data(); }
Z_VLine* Z_VLine::downRightVLine() const { return m_downRightVLine.data(); }

void Z_VLine::setFirstObjV(Z_ObjectVertical* obj)
{
    if (m_firstObjV != obj)
        LayoutStamp::bump();
    m_firstObjV = obj;
}
void Z_VLine::setAboveObjV(Z_ObjectVertical* obj)
{
    if (m_aboveObjV != obj)
        LayoutStamp::bump();
    m_aboveObjV = obj;
}
void Z_VLine::setBelowObjV(Z_ObjectVertical* obj)
{
    if (m_belowObjV != obj)
        LayoutStamp::bump();
    m_belowObjV = obj;
}
void Z_VLine::setLeftVLine(Z_VLine* line)
{
    if (m_leftVLine != line)
        LayoutStamp::bump();
    m_leftVLine = line;
}
void Z_VLine::setRightVLine(Z_VLine* line)
{
    if (m_rightVLine != line)
        LayoutStamp::bump();
    m_rightVLine = line;
}
void Z_VLine::setDownLeftVLine(Z_VLine* line)
{
    if (m_downLeftVLine != line)
        LayoutStamp::bump();
    m_downLeftVLine = line;
}
void Z_VLine::setDownRightVLine(Z_VLine* line)
{
    if (m_downRightVLine != line)
        LayoutStamp::bump();
    m_downRightVLine = line;
}

Z_ObjectVertical* Z_VLine::lastObjV() const
{
    Z_ObjectVertical* obj = firstObjV();
    if (!obj)
        return nullptr;
    // A chain read from a damaged document may run in a circle.
    QSet<Z_ObjectVertical*> seen;
    seen.insert(obj);
    // Each icon visited goes into seen, and on a repeat the walk reports and stops at the icon
    // before it: for A→B→A it returns B.
    while (Z_ObjectVertical* below = obj->belowObjV()) {
        if (seen.contains(below)) {
            report(QStringLiteral("Z_VLine::lastObjV"), QStringLiteral("CYCLE"));
            break;
        }
        seen.insert(below);
        obj = below;
    }
    return obj;
}

void Z_VLine::writeXml(QString& out, int level, bool asItem)
{
    // As an item, the contents are wrapped in <item name="vline"> and indented one level deeper.
    int inner = level;
    if (asItem) {
        out += xmlIndent(level) + QStringLiteral("<item name=\"vline\">\n");
        inner = level + 1;
    }
    ZPrimaObject::writeXml(out, inner, false);
    const QString indent = xmlIndent(inner);
    // Only set links are written, so an absent one leaves no tag; a written one looks like
    // <vl_first v="name"/>.
    auto link = [&](const char* tag, const QObject* target) {
        if (target)
            out += indent + QLatin1Char('<') + QLatin1String(tag) + QStringLiteral(" v=\"")
                + target->objectName() + QStringLiteral("\"/>\n");
    };
    link("vl_first", firstObjV());
    link("vl_above", aboveObjV());
    link("vl_below", belowObjV());
    link("vl_rightline", rightVLine());
    link("vl_leftline", leftVLine());
    link("vl_downrightline", downRightVLine());
    link("vl_downleftline", downLeftVLine());
    if (asItem)
        out += xmlIndent(level) + QStringLiteral("</item>\n");
}

bool Z_VLine::isOwnTag(const QString& tag)
{
    // The set is built once; the base class's tags are checked first.
    static const QSet<QString> own = {
        QStringLiteral("vl_above"), QStringLiteral("vl_below"), QStringLiteral("vl_leftline"),
        QStringLiteral("vl_rightline"), QStringLiteral("vl_downleftline"),
        QStringLiteral("vl_downrightline"), QStringLiteral("vl_first")};
    return ZPrimaObject::isOwnTag(tag) || own.contains(tag);
}

double Z_VLine::leftExtent() const
{
    const Z_ObjectVertical* first = firstObjV();
    // A line whose first icon is an up connector reports zero extent on both sides.
    if (first && first->id() == Defs::idConnectorUp)
        return 0.0;
    return ZPrimaObject::leftExtent();
}

double Z_VLine::rightExtent() const
{
    const Z_ObjectVertical* first = firstObjV();
    if (first && first->id() == Defs::idConnectorUp)
        return 0.0;
    return ZPrimaObject::rightExtent();
}

void Z_VLine::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

QRectF Z_VLine::boundingRect() const
{
    // A null painted area falls back to the base class's rectangle.
    return m_paintedArea.isNull() ? ZPrimaObject::boundingRect() : m_paintedArea;
}

void Z_VLine::setPaintedArea(const QRectF& area)
{
    if (area == m_paintedArea)
        return;
    prepareGeometryChange();
    m_paintedArea = area;
    // With a painted area, the scene is told the children lie within the shape, and the line takes
    // no mouse buttons; a null area restores both.
    setFlag(ItemContainsChildrenInShape, !area.isNull());
    setAcceptedMouseButtons(area.isNull() ? Qt::AllButtons : Qt::NoButton);
}

void Z_VLine::makeBorders()
{
    // Old borders go first, so calling this again does not pile them up.
    clearBorders();
    // Each segment spans leftWidth left and rightWidth right of the line's scene x, from its top
    // to its bottom in scene y, mapped back to item coordinates: with x0 200, leftWidth 40 and
    // rightWidth 60, it spans scene x 160 to 260.
    const double x0 = mapToScene(QPointF(0, 0)).x();
    for (const LineSegment& segment : qAsConst(profile)) {
        auto* border = new ZBorder(this);
        borders.append(border);
        const QPointF topLeft = mapFromScene(QPointF(x0 - segment.leftWidth, segment.top));
        const QPointF bottomRight = mapFromScene(QPointF(x0 + segment.rightWidth, segment.bottom));
        border->setRect(QRectF(topLeft, bottomRight));
    }
}

void Z_VLine::clearBorders()
{
    for (ZBorder* border : qAsConst(borders))
        delete border;
    borders.clear();
}
