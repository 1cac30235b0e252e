#include "elements/z_joins.h"

#include "elements/itemxml.h"
#include "model/z_textbox.h"

#include <QGraphicsLineItem>

Z_Join::Z_Join(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setEditing(false);
    setFlag(ItemIsFocusable, false);
    setFlag(ItemIsSelectable, false);
    setHasInset(false);
    setBound(QRectF(-5, 0, 10, 10));
    // Hiding the blocks themselves keeps them hidden when selection switches
    // the outer texts on.
    for (Z_Textbox* block : {text_icon, text_tl, text_tr, text_cr, text_br, text_bl}) {
        block->setEnabled(false);
        block->setVisible(false);
    }
    setAllowedControls(false, false, false, false, true);
    lineItem()->setLine(0, 0, 40, 0);
    lineItem()->setPos(0, 5);
}

Z_Join::~Z_Join() = default;

double Z_Join::outlineLeftX() const
{
    return 0.0;
}

void Z_Join::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_LCollector::Z_LCollector(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idLCollector);
}

Z_LCollector::~Z_LCollector() = default;

void Z_LCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("lcollector"), out, level, asItem);
}

QString Z_LCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Collector");
}

Z_VPrimary::Z_VPrimary(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idVPrimary);
}

Z_VPrimary::~Z_VPrimary() = default;

void Z_VPrimary::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("vprimary"), out, level, asItem);
}

QString Z_VPrimary::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("VPrimary");
}

Z_VTerminator::Z_VTerminator(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idVTerminator);
    connector()->setVisible(false);
}

Z_VTerminator::~Z_VTerminator() = default;

void Z_VTerminator::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("vterminator"), out, level, asItem);
}

QString Z_VTerminator::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("VTerminator");
}

Z_RCollector::Z_RCollector(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idRCollector);
}

Z_RCollector::~Z_RCollector() = default;

void Z_RCollector::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("rcollector"), out, level, asItem);
}

QString Z_RCollector::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Jump to right");
}
