#include "view/viewer.h"

#include "model/grabber.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "model/zdot.h"
#include "view/viewshell.h"

#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QtMath>

Viewer::Viewer(const QString& title, QWidget* mainWindow, QWidget* parent)
    : ChartView(parent), m_mainWindow(mainWindow)
{
    Q_UNUSED(title)
    horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal{ border: 0px solid grey; height: 0px; margin: 0px 0px 0 0px; }"));
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{ border: 0px solid grey; height: 0px; margin: 0px 0px 0 0px; }"));
    horizontalScrollBar()->setEnabled(false);
    verticalScrollBar()->setEnabled(false);

    setObjectName(QStringLiteral("view"));

    cursorLabel = new QLabel(QString(), this);
    cursorLabel->setFixedSize(32, 32);
    // It sits beside the pointer; a quick move must not land the pointer on it.
    cursorLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label follows the pointer also over a scene that asks for no
    // hover, such as a repository without charts.
    viewport()->setMouseTracking(true);

    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Every item sets the pen and brush it draws with and puts back anything
    // else it changes; the view sets the transform and opacity of each one.
    // Saving the painter around each item cost a quarter of painting a chart
    // fitted into the view.
    setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    m_savedTransform = transform();
    createShortcuts();
}

Viewer::~Viewer()
{
    qDeleteAll(shortcuts);
    shortcuts.clear();
}

void Viewer::setRep(GXRep* rep)
{
    m_rep = rep;
    setScene(rep);
}

GXRep* Viewer::rep() const
{
    return m_rep.data();
}

ViewShell* Viewer::mainWindow() const
{
    return ViewShell::of(m_mainWindow.data());
}

bool Viewer::zoomStep(double factor)
{
    const double m = transform().m11();
    if (factor < 1 && m < minScale)
        return false;
    if (factor > 1 && m > maxScale)
        return false;
    scale(factor, factor);
    return true;
}

void Viewer::zoomAboutItem(bool resetScale, double factor, Z_Object* item)
{
    m_savedTransform = transform();
    const QPointF c = viewCenterInScene();
    m_savedCenter = c;
    if (!item)
        return;

    const QRectF b = item->boundingRect();
    const QPointF p = item->mapToScene(QPointF(b.x() + 0.5 * b.width(), b.y() + 0.5 * b.height()));
    const QPoint v = mapFromScene(p);

    if (resetScale) {
        if (qAbs(transform().m11() - 1) < 0.001)
            return;
        resetTransform();
    } else if (!zoomStep(factor)) {
        return;
    }

    const QPointF q = mapToScene(v);
    centerOn(QPointF(c.x() + p.x() - q.x(), c.y() + p.y() - q.y()));
    if (mainWindow())
        mainWindow()->cmd_commandViewTransform(this);
}

void Viewer::enterInsertMode()
{
    GXRep* rep = m_rep.data();
    if (!rep || !rep->grabber())
        return;
    Grabber* grabber = rep->grabber();
    Z_Object* icon = grabber->zObject();
    if (!icon)
        icon = grabber->prevZObject();
    if (!icon)
        return;

    if (mainWindow())
        mainWindow()->setRepMode(Defs::rmInsert, 0);
    grabber->attachZObject(icon, false);

    for (ZDot* dot : {icon->dotIfMade(Z_Object::DotDown), icon->dotIfMade(Z_Object::DotLeft), icon->dotIfMade(Z_Object::DotRight)}) {
        if (dot && dot->isVisible()) {
            rep->setSelectedDot(dot);
            break;
        }
    }
}
