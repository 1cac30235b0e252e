#include "model/z_objectleft.h"

#include "model/gxchart.h"
#include "model/report.h"

Z_ObjectLeft::Z_ObjectLeft(QGraphicsItem* parent)
    : Z_Object(parent)
{
    setKindObject(2);
    setAllowedControls(true, false, true, false, true);
    setGap(0);
    setMinGap(0);
    setMinHeight(0);
}

Z_ObjectLeft::~Z_ObjectLeft() = default;

Z_Object* Z_ObjectLeft::rightObj() const
{
    return m_rightObj.data();
}

void Z_ObjectLeft::setRightObj(Z_Object* host)
{
    m_rightObj = host;
}

void Z_ObjectLeft::layoutAtHost()
{
}

void Z_ObjectLeft::generateLins()
{
    const GXChart* chart = masterChart();
    const int kind = chart ? chart->kind() : 0;
    if (kind != 1) {
        report(QStringLiteral("Z_ObjectLeft::generateLins"),
               kind == 2 ? QStringLiteral("UNKNOW kind <kcSDL>") : QStringLiteral("UNKNOW kind of chart"),
               ReportKind::Information);
        return;
    }
    setLinsLeft(leftObjL() ? QSet<int>() : QSet<int>{Defs::ibComment});
}
