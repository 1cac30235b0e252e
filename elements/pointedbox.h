#pragma once

#include <QPolygonF>
#include <QRectF>

class QPainter;
class Z_Object;

// The pentagon shared by the case icons and the silhouette's branch names
// (point down) and addresses (point up): a box whose last 25 units at the
// pointed end narrow to a point in the middle.
namespace PointedBox {

constexpr double pointHeight = 25.0;

// point is the height of the narrowing end.
QPolygonF shape(const QRectF& r, bool pointDown, double point = pointHeight);

// Fills and outlines the shape with the icon's pen and brush, or, while the
// icon's mark flag is set, in white under a red diagonal cross; the painter
// keeps the icon's brush afterwards.
void paintMarkable(QPainter* painter, const Z_Object* icon, const QPolygonF& shape);

// Fills the half of the point nearest its tip in the pen's colour: the
// mark of a branch name and an address that are linked to each other.
void paintPointMark(QPainter* painter, const Z_Object* icon, const QRectF& r, bool pointDown);

// Lays the main text block out over the icon's full width and makes the
// icon as high as the text plus the point, never lower than its minimum
// height; the text stands at the top, or at the foot (under an upward point).
void layout(Z_Object* icon, bool textAtFoot);

} // namespace PointedBox
