/*
 * Keeps a view's saved transform and center, and maps the viewport's middle pixel into the scene.
 */
#include "editing/chartview.h"

ChartView::ChartView(QWidget* parent)
    : QGraphicsView(parent)
{
}

ChartView::~ChartView() = default;

QPointF ChartView::viewCenterInScene() const
{
    return mapToScene(QPoint(viewport()->width() / 2, viewport()->height() / 2));
}
