#include "model/gxrep.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/modelshell.h"
#include "model/z_object.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGraphicsRectItem>
#include <QMimeData>
#include <QPainter>
#include <QUuid>

namespace {

void refreshTree()
{
    if (ModelShell* shell = ModelShell::instance())
        shell->refreshRepozitories();
}

} // namespace

Crosser::Crosser(QGraphicsItem* parent)
    : QGraphicsItem(parent), m_rect(-20, -20, 40, 40)
{
    setZValue(20000);
}

void Crosser::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

QRectF Crosser::boundingRect() const
{
    return m_rect;
}

void Crosser::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(QPen(QColor(220, 220, 220, 255)));
    const int x = int(m_rect.x());
    const int y = int(m_rect.y());
    const int w = int(m_rect.width());
    const int h = int(m_rect.height());
    painter->drawLine(x, 0, x + 15, 0);
    painter->drawLine(x + w, 0, x + w - 15, 0);
    painter->drawLine(0, y, 0, y + 15);
    painter->drawLine(0, y + h, 0, y + h - 15);
}

GXRep::GXRep(QWidget* mainWindow, QObject* parent)
    : QGraphicsScene(parent), m_mainWindow(mainWindow)
{
    // A scene index makes every insert or removal cost in proportion to all
    // the repository's charts; a chart's layout moves most items anyway.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_grabber = new Grabber;
    m_grabber->setRep(this);
    m_selectedDot = nullptr;
    m_charts.clear();
    setObjectName(QStringLiteral("rep") + QUuid::createUuid().toString());

    header.formatVersion = QStringLiteral("0.1");
    header.version = QStringLiteral("0.1");
    header.release = QStringLiteral("1");
    header.editing = QStringLiteral("yes");
    setCreationDateTimeAkaCur();
    setLastModifyDateTimeAkaCur();
    header.space = QStringLiteral("-50000 -50000 100000 100000");
    header.name = tr("New");

    setSceneRect(-50000, -50000, 100000, 100000);

    m_crosser = new Crosser;
    m_crosser->setRect(QRectF(-20, -20, 40, 40));
    m_crosser->setOpacity(0.8);
    addItem(m_crosser);
    m_crosser->setPos(0, 0);

    m_selectionFrame = new QGraphicsRectItem(0, 0, 100, 100);
    m_selectionFrame->setPen(QPen(QColor(Qt::white)));
    m_selectionFrame->setBrush(QBrush(Qt::darkBlue, Qt::SolidPattern));
    m_selectionFrame->setOpacity(0.3);
    addItem(m_selectionFrame);
    m_selectionFrame->hide();
    m_selectionFrame->setZValue(10000);

    m_mode = Defs::rmNotSelected;
}

GXRep::~GXRep()
{
    // The selected icon gets the pane's text back, and the pane is emptied,
    // while the icon and the selection frame still exist.
    if (m_grabber)
        m_grabber->detachZObject(true);
    // Items not yet polished by the event loop sit in a list the scene
    // searches on every removal; polished first, and the scene emptied at
    // once (its origin mark and selection frame with it), the repository
    // goes in time linear in its items.
    QMetaObject::invokeMethod(this, "_q_polishItems", Qt::DirectConnection);
    clear();
    m_selectionFrame = nullptr;
    m_crosser = nullptr;
    clearListCharts();
    delete m_grabber;
    m_grabber = nullptr;
}

QList<GXChart*> GXRep::charts() const
{
    QList<GXChart*> result;
    for (const QPointer<GXChart>& chart : m_charts) {
        if (chart)
            result.append(chart.data());
    }
    return result;
}

void GXRep::hideChartDots()
{
    for (const QPointer<GXChart>& chart : qAsConst(m_charts)) {
        if (chart)
            chart->hideDots();
    }
}

void GXRep::addChart(GXChart* chart, int index)
{
    if (index >= 0 && index <= m_charts.size())
        m_charts.insert(index, chart);
    else
        m_charts.append(chart);
    refreshTree();
}

int GXRep::chartIndex(GXChart* chart) const
{
    return m_charts.indexOf(chart);
}

void GXRep::removeChart(GXChart* chart)
{
    m_charts.removeAll(chart);
    refreshTree();
}

void GXRep::clearListCharts()
{
    const QList<GXChart*> doomed = charts();
    m_charts.clear();
    // A chart may appear more than once: each is deleted once.
    QList<GXChart*> deleted;
    for (GXChart* chart : doomed) {
        if (deleted.contains(chart))
            continue;
        deleted.append(chart);
        delete chart;
    }
    refreshTree();
}

GXChart* GXRep::selectedChart() const
{
    Z_Object* selected = m_grabber ? m_grabber->zObject() : nullptr;
    return selected ? selected->masterChart() : nullptr;
}

ZDot* GXRep::selectedDot() const
{
    return m_selectedDot.data();
}

void GXRep::setSelectedDot(ZDot* dot)
{
    if (m_selectedDot)
        m_selectedDot->setMarked(false);
    m_selectedDot = dot;
    ModelShell* shell = ModelShell::instance();
    if (dot) {
        dot->setMarked(true);
        if (shell)
            shell->enableButtonsForDot(dot);
    } else if (shell) {
        shell->disableBlockButtons();
    }
}

void GXRep::copyToClipboard(const QString& mime, const QString& text)
{
    auto* data = new QMimeData;
    data->setData(mime, text.toUtf8());
    QApplication::clipboard()->setMimeData(data);
}

void GXRep::setCreationDateTimeAkaCur()
{
    header.creationDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
}

void GXRep::setLastModifyDateTimeAkaCur()
{
    header.lastModifyDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    emit changedRep();
}
