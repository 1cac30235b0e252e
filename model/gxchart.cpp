#include "model/gxchart.h"

#include "elements/z_begin.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/z_vline.h"

#include <QDateTime>

GXChart::GXChart(GXRep* rep, double x, double y, int unused, const QString& xml)
    : QObject(rep), m_rep(rep)
{
    Q_UNUSED(unused)
    header.creationDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    header.lastModifyDateTime = header.creationDateTime;
    header.name = objectName();
    header.kind = 1;
    // A chart document is read by the chart reader, which joins here with it.
    if (xml.isEmpty())
        createPrimitive(x, y);
    lineBorders = false;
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

void GXChart::createPrimitive(double x, double y)
{
    auto* line = new Z_VLine(nullptr);
    line->setMasterChart(this);

    auto* begin = new Z_Begin(line);
    begin->setParent(line);
    begin->setMasterChart(this);
    begin->setVLine(line);
    begin->geometry();

    auto* end = new Z_End(line);
    end->setParent(line);
    end->setMasterChart(this);
    end->setVLine(line);
    end->geometry();

    line->setFirstObjV(begin);
    begin->setBelowObjV(end);
    end->setAboveObjV(begin);

    line->setPos(x, y);
    setStartVLine(line);
}

void GXChart::saveStartPos()
{
    if (m_startVLine)
        m_savedStartPos = m_startVLine->pos();
}

void GXChart::saveViewTransform()
{
    if (ModelShell* shell = ModelShell::instance())
        m_savedViewTransform = shell->curViewTransform();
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
