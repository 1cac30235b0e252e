#include "model/z_objectvertical.h"

#include "model/report.h"
#include "model/z_vline.h"

#include <QGraphicsLineItem>
#include <QSet>

Z_ObjectVertical::Z_ObjectVertical(QGraphicsItem* parent)
    : Z_Object(parent)
{
    m_connector = new QGraphicsLineItem(0, 0, 0, 10, this);
    m_connector->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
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
void Z_ObjectVertical::setVLine(Z_VLine* line) { m_vLine = line; }
Z_ObjectVertical* Z_ObjectVertical::aboveObjV() const { return m_aboveObjV.data(); }
void Z_ObjectVertical::setAboveObjV(Z_ObjectVertical* obj) { m_aboveObjV = obj; }
Z_ObjectVertical* Z_ObjectVertical::belowObjV() const { return m_belowObjV.data(); }
void Z_ObjectVertical::setBelowObjV(Z_ObjectVertical* obj) { m_belowObjV = obj; }

ZPrimaObject* Z_ObjectVertical::rightmostVLine() const
{
    ZPrimaObject* side = rightline.data();
    if (!side || side->id() == Defs::idRCollector)
        return side;
    auto* line = qobject_cast<Z_VLine*>(side);
    if (!line)
        return side;
    // Links read from a damaged document may run in a circle.
    QSet<Z_VLine*> seen{line};
    while (Z_VLine* next = line->rightVLine()) {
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

void Z_ObjectVertical::setConnectorTo(const QPointF& scenePoint)
{
    m_connector->setLine(QLineF(bottomMidPoint(), mapFromScene(scenePoint)));
}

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
    setLeftExtent(-r.x());
    setRightExtent(r.x() + r.width());
    return r;
}

QString Z_ObjectVertical::traceText()
{
    return QString();
}

QString Z_ObjectVertical::title()
{
    return QString();
}

Z_ObjectVertical* Z_ObjectVertical::traceNext()
{
    return nullptr;
}

void Z_ObjectVertical::cloneTo(Z_ObjectVertical* target, bool withAttachments)
{
    Q_UNUSED(target)
    Q_UNUSED(withAttachments)
}

int Z_ObjectVertical::offsetSide()
{
    return 0;
}

QPointF Z_ObjectVertical::naturalPos()
{
    const QRectF own = rectWithAttachments();
    const double t = own.y();
    double y = 0;
    Z_ObjectVertical* above = aboveObjV();
    if (above) {
        const QRectF a = above->rectWithAttachments();
        y = above->pos().y() + a.y() + a.height() - t;
    }
    QGraphicsItem* lineItem = vLine();
    for (const QPointer<Z_ObjectVertical>& collector : qAsConst(dc)) {
        if (!collector || !collector->isVisible())
            continue;
        const QRectF b = collector->mapRectToItem(lineItem, collector->rectWithAttachments());
        if (b.y() + b.height() > t + y)
            y = b.y() + b.height() - t;
    }
    if (above)
        y += 1.0;
    natural = QPointF(0, y);
    return natural;
}
