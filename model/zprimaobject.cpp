/*
 * Base of chart items: each gets a unique object name, a stored bounding rectangle, left and right
 * extents and a guarded link to its chart. Changes that can move the layout (geometry, id, chart,
 * bound, destruction) bump LayoutStamp.
 */
#include "model/zprimaobject.h"

#include "model/gxchart.h"
#include "model/layoutstamp.h"
#include "model/xmlwriter.h"

#include <QUuid>

ZPrimaObject::ZPrimaObject(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    // The UUID string begins with a brace, so the name reads "obj{...}".
    setObjectName(QStringLiteral("obj") + QUuid::createUuid().toString());
    setFlag(ItemSendsGeometryChanges, true);
}

QVariant ZPrimaObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (changesLayout(change))
        LayoutStamp::bump();
    return QGraphicsObject::itemChange(change, value);
}

ZPrimaObject::~ZPrimaObject()
{
    // The charts' lists may hold it until their next layout.
    LayoutStamp::bump();
}

GXChart* ZPrimaObject::masterChart() const
{
    return m_masterChart.data();
}

QString ZPrimaObject::shortId() const
{
    // Characters 4 to 7 of "obj{xxxx...": the four hex digits after the brace.
    return objectName().mid(4, 4);
}

void ZPrimaObject::writeXml(QString& out, int level, bool asItem)
{
    Q_UNUSED(asItem)
    out += xmlIndent(level) + QStringLiteral("<un v=\"") + objectName() + QStringLiteral("\"/>\n");
}

bool ZPrimaObject::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("un");
}

void ZPrimaObject::setBound(const QRectF& rect)
{
    // An equal rectangle returns early, with no scene notice and no layout bump.
    if (rect == m_bound)
        return;
    // The scene indexes items by their bounding rectangle: it must hear of
    // the change before it happens.
    prepareGeometryChange();
    if (m_bound != rect)
        LayoutStamp::bump();
    m_bound = rect;
}

QRectF ZPrimaObject::boundingRect() const
{
    return m_bound;
}

double ZPrimaObject::leftExtent() const
{
    return m_leftExtent;
}

double ZPrimaObject::rightExtent() const
{
    return m_rightExtent;
}

void ZPrimaObject::setMasterChart(GXChart* chart)
{
    // The bump follows a real change only, but the chart's modification time is set on every call
    // with a chart.
    if (m_masterChart != chart)
        LayoutStamp::bump();
    m_masterChart = chart;
    if (chart)
        chart->setLastModifyDateTime();
}
