#include "elements/z_ppdivergent.h"

#include "elements/itemxml.h"

Z_PPDivergent::Z_PPDivergent(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idPPDivergent);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_PPDivergent::~Z_PPDivergent() = default;

void Z_PPDivergent::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("ppdivergent"), out, level, asItem);
}

QString Z_PPDivergent::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Divergence");
}

void Z_PPDivergent::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_PPConvergent::Z_PPConvergent(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idPPConvergent);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_PPConvergent::~Z_PPConvergent() = default;

void Z_PPConvergent::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("ppconvergent"), out, level, asItem);
}

QString Z_PPConvergent::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Convergence");
}

void Z_PPConvergent::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
