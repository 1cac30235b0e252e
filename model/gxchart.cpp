#include "model/gxchart.h"

#include "model/gxrep.h"
#include "model/z_vline.h"

#include <QDateTime>

GXChart::GXChart(GXRep* rep, double x, double y, int unused, const QString& xml)
    : QObject(rep), m_rep(rep)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(unused)
    Q_UNUSED(xml)
    header.creationDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    header.lastModifyDateTime = header.creationDateTime;
    header.name = objectName();
}

GXChart::~GXChart()
{
    if (m_startVLine)
        m_startVLine->deleteLater();
}

GXRep* GXChart::rep() const
{
    return m_rep.data();
}

Z_VLine* GXChart::startVLine() const
{
    return m_startVLine.data();
}

void GXChart::setLastModifyDateTime()
{
    header.lastModifyDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (m_rep)
        m_rep->setLastModifyDateTimeAkaCur();
}

void GXChart::setRep(GXRep* rep)
{
    m_rep = rep;
}

void GXChart::setStartVLine(Z_VLine* line)
{
    m_startVLine = line;
    if (line && m_rep && line->scene() != m_rep)
        m_rep->addItem(line);
}

void GXChart::doRefresh(bool interactive)
{
    Q_UNUSED(interactive)
}
