// Bringing an icon or a dot into view, choosing the icon nearest the middle
// of the view, and enabling every chart before a mode change.
#include "app/mainwindow.h"

#include "app/zrepozitories.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "view/viewer.h"

#include <QLineF>
#include <QPolygonF>

// Brings an icon into view with its texts: the icon's rectangle with texts is mapped corner by
// corner to the scene and passed to scrollToSceneRect. A null icon does nothing.
void MainWindow::scrollToObject(Z_Object* obj)
{
    if (!obj)
        return;
    const QRectF r = obj->rectWithTexts();
    scrollToSceneRect(QRectF(obj->mapToScene(r.topLeft()), obj->mapToScene(r.bottomRight())));
}

// Same as scrollToObject for a dot, using only the dot's bounding rectangle.
void MainWindow::scrollToDot(ZDot* dot)
{
    if (!dot)
        return;
    const QRectF r = dot->boundingRect();
    scrollToSceneRect(QRectF(dot->mapToScene(r.topLeft()), dot->mapToScene(r.bottomRight())));
}

void MainWindow::scrollToSceneRect(const QRectF& rect)
{
    Viewer* view = curViewer();
    if (!view)
        return;
    const double l = rect.left();
    const double t = rect.top();
    const double r = rect.right();
    const double b = rect.bottom();
    const int w = view->width();
    const int h = view->height();
    // The visible scene area comes from mapping the view widget's corners (0,0) and (w,h), so
    // vl..vr and vt..vb are the scene coordinates now on screen.
    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    const QPointF bottomRight = view->mapToScene(QPoint(w, h));
    const double vl = topLeft.x();
    const double vt = topLeft.y();
    const double vr = bottomRight.x();
    const double vb = bottomRight.y();

    // The far edge first, the near edge winning: an icon larger than the
    // view shows its left or top edge.
    double dx = 0;
    // Example: view spans 0..1000 in x and the icon's right edge is at 1050, so dx = 50 + 100 =
    // 150 and the icon ends a tenth of the view width inside the right edge.
    if (r > vr)
        dx = r - vr + (vr - vl) / 10;
    if (vl > l)
        dx = l - vl - (vr - vl) / 10;
    double dy = 0;
    if (b > vb)
        dy = b - vb + (vb - vt) / 10;
    if (vt > t)
        dy = t - vt - (vb - vt) / 10;
    // A rectangle already fully visible moves nothing, and the saved centre is left as it was.
    if (qAbs(dx) <= 1e-12 && qAbs(dy) <= 1e-12)
        return;

    // The new centre is the current middle of the view shifted by the same dx and dy.
    const QPointF center = view->mapToScene(QPoint(w / 2, h / 2)) + QPointF(dx, dy);
    // The centre before the move is stored on the view before centerOn changes it.
    view->setSavedCenter(view->viewCenterInScene());
    view->centerOn(center);
    cmd_commandViewTranslate(view);
}

// Selects the first icon whose scene rectangle contains point; failing that, the icon with a
// corner nearest the middle of the view. Point is used only for the containment test. A null view
// gives no charts and ends in the "Item not found" report.
void MainWindow::selectNearlyObject(Viewer* view, const QPointF& point)
{
    GXRep* rep = view ? view->rep() : nullptr;
    const QPointF reference =
        view ? view->mapToScene(QRect(0, 0, view->width(), view->height())).boundingRect().center()
             : QPointF();

    Z_Object* chosen = nullptr;
    Z_Object* candidate = nullptr;
    // The starting distance means a corner farther than 1e8 from the middle is never picked.
    double best = 1e8;
    const QList<GXChart*> charts = rep ? rep->charts() : QList<GXChart*>();
    for (GXChart* chart : charts) {
        if (!chart)
            continue;
        for (Z_Object* obj : qAsConst(chart->listObj)) {
            if (!obj || !obj->isAkaIcon())
                continue;
            const QRectF r = obj->mapRectToScene(obj->boundingRect());
            if (r.contains(point)) {
                chosen = obj;
                // The first containing icon wins; this leaves the icon loop and the check after it
                // leaves the chart loop.
                break;
            }
            for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}) {
                const double d = QLineF(reference, corner).length();
                // Strict comparison keeps the earlier icon when two corners are equally near.
                if (d < best) {
                    best = d;
                    candidate = obj;
                }
            }
        }
        if (chosen)
            break;
    }
    if (!chosen)
        chosen = candidate;
    if (!chosen) {
        report(QStringLiteral("selectNearlyObject"), QStringLiteral("Item not found"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    // The pick is attached through the window's current repository, which is not looked up from
    // the view passed in.
    GXRep* current = curRep();
    if (current && current->grabber())
        current->grabber()->attachZObject(chosen, true);
}

// Enables the start line of every chart in every repository; with no repository list nothing
// happens.
void MainWindow::enableAllCharts()
{
    if (!repozitories)
        return;
    for (GXRep* rep : repozitories->reps()) {
        for (GXChart* chart : rep->charts()) {
            if (chart && chart->startVLine())
                chart->startVLine()->setEnabled(true);
        }
    }
}
