#include "model/zprimaobject.h"

#include "model/gxchart.h"
#include "model/xmlwriter.h"

#include <QUuid>

ZPrimaObject::ZPrimaObject(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("obj") + QUuid::createUuid().toString());
}

ZPrimaObject::~ZPrimaObject() = default;

GXChart* ZPrimaObject::masterChart() const
{
    return m_masterChart.data();
}

QString ZPrimaObject::shortId() const
{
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
    if (rect == m_bound)
        return;
    // The scene indexes items by their bounding rectangle: it must hear of
    // the change before it happens.
    prepareGeometryChange();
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
    m_masterChart = chart;
    if (chart)
        chart->setLastModifyDateTime();
}
