/*
 * Builds the top and bottom nodes of a connector branch, each carrying two small labelled circles,
 * together with the circle item itself. The nodes first place their bar as the silhouette nodes
 * do, then cut it so it starts past the right circle, which leaves the gap between the circles
 * bare. The bottom node also shows its circles only while another bottom node follows it. The top
 * node replaces the base attachment rules with one that allows only a branch to its right.
 */
#include "elements/z_connectors.h"

#include "elements/itemxml.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QPen>

namespace {

// Both circles are 20 wide and sit 5 above the node's origin: the left one spans x -30 to -10, the
// right one 10 to 30.
const QPointF leftCirclePos(-30, -5);
const QPointF rightCirclePos(10, -5);

} // namespace

void cutBarAtCircle(QGraphicsLineItem* bar, const QGraphicsEllipseItem* rightCircle)
{
    // A hidden bar was not placed by this layout: cut again, it would shorten
    // at every layout.
    if (!bar->isVisibleTo(bar->parentItem()))
        return;
    // The bar keeps its end: with the right circle at x 10 and 20 wide, a bar ending at x2 = 100
    // becomes a 70-long line placed at x = 30.
    const double start = rightCircle->x() + rightCircle->rect().width();
    const double end = bar->line().x2();
    bar->setLine(0, 0, end - start, 0);
    bar->setPos(start, bar->pos().y());
}

Z_Connector::Z_Connector(QGraphicsItem* parent)
    : QGraphicsEllipseItem(0, 0, 20, 20, parent)
{
    setPen(QPen(Qt::black, 1));
    setBrush(Qt::NoBrush);
    m_label = new QGraphicsTextItem(this);
    setText(QStringLiteral("N"));
}

Z_Connector::~Z_Connector()
{
    delete m_label;
    m_label = nullptr;
}

QString Z_Connector::text() const
{
    return m_label->toPlainText();
}

void Z_Connector::setText(const QString& text)
{
    m_label->setPlainText(text);
    const QRectF r = m_label->boundingRect();
    // Centres the label on (10, 10): text 14 wide and 20 high is placed at (3, 0).
    m_label->setPos(10 - r.width() / 2, 10 - r.height() / 2);
}

Z_ConnectorUp::Z_ConnectorUp(QGraphicsItem* parent)
    : Z_SilhouetteUp(parent)
{
    setID(Defs::idConnectorUp);
    m_leftCircle = new Z_Connector(this);
    m_leftCircle->setPos(leftCirclePos);
    m_rightCircle = new Z_Connector(this);
    m_rightCircle->setPos(rightCirclePos);
    // The inherited connector item is hidden, and the two circles stand at the node's top instead.
    connector()->setVisible(false);
}

Z_ConnectorUp::~Z_ConnectorUp()
{
    delete m_rightCircle;
    m_rightCircle = nullptr;
    delete m_leftCircle;
    m_leftCircle = nullptr;
}

void Z_ConnectorUp::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("connector_up"), out, level, asItem,
        [this](QString& text, int childLevel) { writeChainXml(text, childLevel); });
}

double Z_ConnectorUp::outlineLeftX() const
{
    // The left outline is the left circle's x, -30 from its placement, rather than the bounding
    // box.
    return m_leftCircle->x();
}

QString Z_ConnectorUp::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Connector up");
}

void Z_ConnectorUp::showDotsForBranch()
{
    // Only the right dot is made visible, and only while the clipboard holds a branch; the base
    // class's dot pass is not called.
    if (clipboardHoldsBranch())
        dotRight()->setDotVisible(true);
}

void Z_ConnectorUp::placeLinkLine()
{
    // The base placement must run first, because the cut reads the bar's end from the line the
    // base has just set.
    Z_SilhouetteUp::placeLinkLine();
    cutBarAtCircle(lineItem(), m_rightCircle);
}

void Z_ConnectorUp::generateLins()
{
    // Replaces the base rule entirely: nothing below or to the left, and only a branch to the
    // right.
    setLinsDown({});
    setLinsLeft({});
    setLinsRight({Defs::ibBranch});
}

Z_ConnectorDown::Z_ConnectorDown(QGraphicsItem* parent)
    : Z_SilhouetteDown(parent)
{
    setID(Defs::idConnectorDown);
    m_leftCircle = new Z_Connector(this);
    m_leftCircle->setPos(leftCirclePos);
    m_rightCircle = new Z_Connector(this);
    m_rightCircle->setPos(rightCirclePos);
    connector()->setVisible(false);
}

Z_ConnectorDown::~Z_ConnectorDown()
{
    delete m_rightCircle;
    m_rightCircle = nullptr;
    delete m_leftCircle;
    m_leftCircle = nullptr;
}

void Z_ConnectorDown::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("connector_down"), out, level, asItem,
        [this](QString& text, int childLevel) { writeChainXml(text, childLevel); });
}

double Z_ConnectorDown::outlineLeftX() const
{
    return m_leftCircle->x();
}

QString Z_ConnectorDown::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Connector down");
}

void Z_ConnectorDown::placeLinkLine()
{
    Z_SilhouetteDown::placeLinkLine();
    cutBarAtCircle(lineItem(), m_rightCircle);
    // sdn_next is tested for truth only; the bar is cut whether or not the circles show.
    const bool continued = sdn_next;
    m_leftCircle->setVisible(continued);
    m_rightCircle->setVisible(continued);
}
