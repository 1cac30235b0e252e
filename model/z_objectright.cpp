#include "model/z_objectright.h"

#include "model/gxchart.h"
#include "model/report.h"

Z_ObjectRight::Z_ObjectRight(QGraphicsItem* parent)
    : Z_Object(parent)
{
    setKindObject(3);
    setAllowedControls(false, true, true, false, true);
    setGap(0);
    setMinGap(0);
    setMinHeight(0);
}

Z_ObjectRight::~Z_ObjectRight() = default;

Z_Object* Z_ObjectRight::leftObj() const
{
    return m_leftObj.data();
}

void Z_ObjectRight::setLeftObj(Z_Object* host)
{
    m_leftObj = host;
}

void Z_ObjectRight::layoutAtHost()
{
}

void Z_ObjectRight::generateLins()
{
    const GXChart* chart = masterChart();
    const int kind = chart ? chart->kind() : 0;
    if (kind != 1) {
        report(QStringLiteral("Z_ObjectRight::generateLins"),
               kind == 2 ? QStringLiteral("UNKNOW kind <kcSDL>") : QStringLiteral("UNKNOW kind of chart"),
               ReportKind::Information);
        return;
    }
    setLinsRight(rightObjR() ? QSet<int>() : QSet<int>{Defs::ibComment});
}
