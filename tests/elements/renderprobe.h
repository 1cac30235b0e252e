#pragma once

#include "model/z_object.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

// Shapes are probed by painting an icon alone and reading pixels back.
namespace RenderProbe {

inline const QColor ground(0, 200, 0);
inline const int margin = 10;

// The icon painted on a green ground, its bound's top-left at (margin, margin).
inline QImage render(Z_Object* icon)
{
    const QRectF r = icon->boundingRect();
    QImage image(int(r.width()) + 2 * margin, int(r.height()) + 2 * margin, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.translate(margin - r.x(), margin - r.y());
    icon->paint(&painter, nullptr, nullptr);
    return image;
}

// The colour at a point of the icon's own coordinates.
inline QColor colourAt(const QImage& image, Z_Object* icon, const QPointF& p)
{
    const QRectF r = icon->boundingRect();
    return image.pixelColor(QPoint(int(p.x() - r.x()) + margin, int(p.y() - r.y()) + margin));
}

} // namespace RenderProbe
