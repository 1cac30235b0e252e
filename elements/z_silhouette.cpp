#include "elements/z_silhouette.h"

#include "elements/itemxml.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPen>
#include <QPolygonF>

Z_NameBranch::Z_NameBranch(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idNameBranch);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_NameBranch::~Z_NameBranch() = default;

void Z_NameBranch::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("name_branch"), out, level, asItem);
}

QString Z_NameBranch::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Name branch");
}

void Z_NameBranch::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Address::Z_Address(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idAddress);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
    text_icon->setAcceptHoverEvents(false);
    text_icon->upText()->setAcceptHoverEvents(false);
    text_icon->baseText()->setAcceptHoverEvents(false);
    if (Z_TxtUpper* handle = text_icon->upperHandle())
        handle->setVisible(false);
    m_linkLine = new QGraphicsLineItem(this);
    QPen dashed = m_linkLine->pen();
    dashed.setDashPattern({8, 4, 8, 4});
    m_linkLine->setPen(dashed);
    m_linkLine->setVisible(false);
}

Z_Address::~Z_Address()
{
    delete m_linkLine;
    m_linkLine = nullptr;
}

void Z_Address::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("address"), out, level, asItem);
}

QString Z_Address::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Address");
}

void Z_Address::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_SilhouetteUp::Z_SilhouetteUp(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idSilhouetteUp);
    m_arrowHead = new QGraphicsPolygonItem(
        QPolygonF({QPointF(0, 0), QPointF(-14, -5), QPointF(-14, 5), QPointF(0, 0)}), this);
    m_arrowHead->setPos(0, boundingRect().height() / 2);
    m_arrowHead->setPen(QPen(Qt::black, 1));
    m_arrowHead->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

Z_SilhouetteUp::~Z_SilhouetteUp()
{
    delete m_arrowHead;
    m_arrowHead = nullptr;
}

void Z_SilhouetteUp::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("silhouette_up"), out, level, asItem,
        [this](QString& text, int childLevel) { writeChainXml(text, childLevel); });
}

void Z_SilhouetteUp::writeChainXml(QString& out, int level) const
{
    writeLinkChild(out, level, "sup_prev", sup_prev.data());
    writeLinkChild(out, level, "sup_next", sup_next.data());
}

bool Z_SilhouetteUp::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("sup_prev") || tag == QLatin1String("sup_next")
        || Z_Join::isOwnTag(tag);
}

Z_SilhouetteDown::Z_SilhouetteDown(QGraphicsItem* parent)
    : Z_LCollector(parent)
{
    setID(Defs::idSilhouetteDown);
    connector()->setVisible(false);
}

Z_SilhouetteDown::~Z_SilhouetteDown() = default;

void Z_SilhouetteDown::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("silhouette_down"), out, level, asItem,
        [this](QString& text, int childLevel) { writeChainXml(text, childLevel); });
}

void Z_SilhouetteDown::writeChainXml(QString& out, int level) const
{
    writeLinkChild(out, level, "sdn_prev", sdn_prev.data());
    writeLinkChild(out, level, "sdn_next", sdn_next.data());
}

bool Z_SilhouetteDown::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("sdn_prev") || tag == QLatin1String("sdn_next")
        || Z_LCollector::isOwnTag(tag);
}
