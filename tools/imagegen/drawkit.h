#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Shared colours, chart shapes and small badges of the built-in pictures.
// Every function draws into a painter whose coordinates are image pixels.
namespace Kit {

extern const QColor ink;       // outlines and lines
extern const QColor paper;     // fill of chart icons
extern const QColor accent;    // the highlighted part of a picture
extern const QColor accentFill;
extern const QColor good;      // plus, play, copy
extern const QColor bad;       // minus, delete, stop
extern const QColor labelRed;  // comment labels and labels

QPen inkPen(qreal width = 1.5);
void prepare(QPainter& p);

// Chart icon outlines inside the rectangle r.
QPainterPath rectangle(const QRectF& r);
QPainterPath rounded(const QRectF& r, qreal radius);
QPainterPath terminator(const QRectF& r);
QPainterPath hexagon(const QRectF& r);
QPainterPath leanRight(const QRectF& r, qreal slant);
QPainterPath leanLeft(const QRectF& r, qreal slant);
QPainterPath pointDown(const QRectF& r, qreal pointHeight);
QPainterPath pointUp(const QRectF& r, qreal pointHeight);
QPainterPath pointLeft(const QRectF& r, qreal pointWidth);
QPainterPath cutTop(const QRectF& r, qreal cut);
QPainterPath cutBottom(const QRectF& r, qreal cut);
QPainterPath trapezoid(const QRectF& r, qreal slant);
QPainterPath archTop(const QRectF& r);
QPainterPath archBottom(const QRectF& r);

void shape(QPainter& p, const QPainterPath& path, const QColor& fill = paper, qreal width = 1.5);
void line(QPainter& p, QPointF a, QPointF b, qreal width = 1.5, const QColor& c = ink);
void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal size = 4.0, const QColor& c = ink);
void arrow(QPainter& p, QPointF a, QPointF b, qreal width = 1.5, const QColor& c = ink);
void text(QPainter& p, const QRectF& r, const QString& s, qreal pixelSize, bool bold = false,
          const QColor& c = ink, bool italic = false);

// A few lines standing for text inside r.
void textLines(QPainter& p, const QRectF& r, int count, const QColor& c = ink);

// Badges drawn over the lower right corner of a 32 x 32 picture.
void plusBadge(QPainter& p, QPointF centre, qreal size = 10.0);
void minusBadge(QPainter& p, QPointF centre, qreal size = 10.0);
void crossBadge(QPainter& p, QPointF centre, qreal size = 10.0);
void copyBadge(QPainter& p, QPointF centre);
void scissorsBadge(QPainter& p, QPointF centre);
void pencilBadge(QPainter& p, QPointF centre);
void stopBadge(QPainter& p, QPointF centre, qreal radius = 7.0);
void banBadge(QPainter& p, QPointF centre, qreal radius = 7.0);
void eyeBadge(QPainter& p, QPointF centre);
void dashedFrame(QPainter& p, const QRectF& r, const QColor& c = accent);

} // namespace Kit
