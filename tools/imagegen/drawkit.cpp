/*
 * Kit holds the shared palette and the helpers the icon files draw with: path builders that turn a
 * rectangle into an outline, and painters that draw a path, line, arrow, text, text lines, badge
 * or dashed frame. Apart from prepare, every painter saves the QPainter state before setting pen
 * or brush and restores it afterwards, so calls can follow each other without passing pen or brush
 * on. The path builders only compute outlines; shape fills them and strokes them with the ink pen,
 * and the badges build on the private disc plus line.
 */
#include "drawkit.h"

#include <QFont>
#include <QtMath>

namespace Kit {

// The palette the icon files share through Kit.
const QColor ink(0x1e, 0x2b, 0x3c);
const QColor paper(0xff, 0xff, 0xff);
const QColor accent(0x1f, 0x6f, 0xc5);
const QColor accentFill(0xd6, 0xe8, 0xfb);
const QColor good(0x2e, 0x9e, 0x3f);
const QColor bad(0xd7, 0x26, 0x26);
const QColor labelRed(0xe0, 0x3c, 0x31);

// Mitre joins keep the corners of hexagons and pointed shapes sharp; flat caps make open strokes
// end exactly at their end points.
QPen inkPen(qreal width)
{
    QPen pen(ink, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The hints stay set on the painter and are not restored.
void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath rectangle(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A radius of half the height makes both ends semicircles: a height of 6 gives a radius of 3.
QPainterPath terminator(const QRectF& r)
{
    QPainterPath path;
    const qreal radius = r.height() / 2;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The slant i is capped at a quarter of the width so the top edge keeps at least half of it. For
// (4, 3, 24, 10), i is min(5, 6) = 5, giving corners at x 4, 9, 23 and 28.
QPainterPath hexagon(const QRectF& r)
{
    const qreal i = qMin(r.height() / 2, r.width() / 4);
    const qreal my = r.center().y();
    QPainterPath path;
    path.moveTo(r.left(), my);
    path.lineTo(r.left() + i, r.top());
    path.lineTo(r.right() - i, r.top());
    path.lineTo(r.right(), my);
    path.lineTo(r.right() - i, r.bottom());
    path.lineTo(r.left() + i, r.bottom());
    path.closeSubpath();
    return path;
}

// A parallelogram whose top edge is shifted right by slant relative to its bottom edge.
QPainterPath leanRight(const QRectF& r, qreal slant)
{
    QPainterPath path;
    path.moveTo(r.left() + slant, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right() - slant, r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    return path;
}

// The mirror of leanRight: the bottom edge is shifted right by slant.
QPainterPath leanLeft(const QRectF& r, qreal slant)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - slant, r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left() + slant, r.bottom());
    path.closeSubpath();
    return path;
}

// The sides stop pointHeight above the bottom and meet at its centre; for (5, 6, 14, 9) with 3 the
// sides end at y 12 and the tip is at (12, 15).
QPainterPath pointDown(const QRectF& r, qreal pointHeight)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - pointHeight);
    path.lineTo(r.center().x(), r.bottom());
    path.lineTo(r.left(), r.bottom() - pointHeight);
    path.closeSubpath();
    return path;
}

// The mirror of pointDown: the sides rise to pointHeight below the top and meet at its centre.
QPainterPath pointUp(const QRectF& r, qreal pointHeight)
{
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + pointHeight);
    path.lineTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + pointHeight);
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// The left end comes to a point at the vertical middle; the top and bottom edges start pointWidth
// to its right.
QPainterPath pointLeft(const QRectF& r, qreal pointWidth)
{
    QPainterPath path;
    path.moveTo(r.left(), r.center().y());
    path.lineTo(r.left() + pointWidth, r.top());
    path.lineTo(r.topRight());
    path.lineTo(r.bottomRight());
    path.lineTo(r.left() + pointWidth, r.bottom());
    path.closeSubpath();
    return path;
}

// Both upper corners are cut diagonally, cut across and cut down.
QPainterPath cutTop(const QRectF& r, qreal cut)
{
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + cut);
    path.lineTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// Both lower corners are cut diagonally, the mirror of cutTop.
QPainterPath cutBottom(const QRectF& r, qreal cut)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.closeSubpath();
    return path;
}

// The bottom edge is narrower than the top by slant on each side.
QPainterPath trapezoid(const QRectF& r, qreal slant)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right() - slant, r.bottom());
    path.lineTo(r.left() + slant, r.bottom());
    path.closeSubpath();
    return path;
}

// The arch height is capped at half the width so the arc stays a half ellipse no taller than r;
// the arc runs from the left (180 degrees) over the top to the right. For r 20 wide and 15 tall it
// is 10, a half circle of radius 10.
QPainterPath archTop(const QRectF& r)
{
    const qreal archHeight = qMin(r.height(), r.width() / 2);
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + archHeight);
    path.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * archHeight), 180, -180);
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// The mirror of archTop: the arc runs from the right (0 degrees) through the bottom to the left.
QPainterPath archBottom(const QRectF& r)
{
    const qreal archHeight = qMin(r.height(), r.width() / 2);
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - archHeight);
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * archHeight, r.width(), 2 * archHeight), 0, -180);
    path.closeSubpath();
    return path;
}

// Fills the path and strokes it with the ink pen of the given width.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width)
{
    p.save();
    p.setPen(inkPen(width));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Flat caps make the line end exactly at a and b, without extending past them.
void line(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c)
{
    p.save();
    QPen pen(c, width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// angle is the direction from from to tip; the two base corners lie size back from the tip, 28
// degrees to either side. For tip (29, 16) from (9, 16) with size 5.8 they fall near (23.9, 13.3)
// and (23.9, 18.7).
void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal size, const QColor& c)
{
    const qreal angle = qAtan2(tip.y() - from.y(), tip.x() - from.x());
    const qreal spread = qDegreesToRadians(28.0);
    const QPointF left(tip.x() - size * qCos(angle - spread), tip.y() - size * qSin(angle - spread));
    const QPointF right(tip.x() - size * qCos(angle + spread), tip.y() - size * qSin(angle + spread));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({tip, left, right}));
    p.restore();
}

void arrow(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c)
{
    // The shaft stops inside the head so the tip stays sharp.
    const QPointF d = b - a;
    const qreal length = qSqrt(d.x() * d.x() + d.y() * d.y());
    // The head grows with the shaft width: a width of 1.8 gives a head of 5.8.
    const qreal head = 4.0 + width;
    // The shaft ends 0.6 of the head length before b, inside the head: for 9 to 29 with head 5.8
    // it ends at 25.52, past the head's base near 23.9. When the arrow is no longer than its head
    // the shaft has zero length and only the head shows.
    const QPointF end = length > head ? b - d * (head * 0.6 / length) : a;
    line(p, a, end, width, c);
    arrowHead(p, b, a, head, c);
}

// The pixel size is rounded to a whole number, and the text is centred in r.
void text(QPainter& p, const QRectF& r, const QString& s, qreal pixelSize, bool bold, const QColor& c,
          bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.save();
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
    p.restore();
}

// count lines centred in equal bands of r, the last one cut to 60% of the width when there is more
// than one. For (9, 14, 13, 12) and 3 the bands are 4 tall, the lines lie at y 16, 20 and 24, and
// the last ends at 16.8.
void textLines(QPainter& p, const QRectF& r, int count, const QColor& c)
{
    // Zero or fewer lines draws nothing, which also keeps the division below from using zero.
    if (count <= 0)
        return;
    const qreal step = r.height() / count;
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + step * (i + 0.5);
        const qreal right = (i == count - 1 && count > 1) ? r.left() + r.width() * 0.6 : r.right();
        line(p, QPointF(r.left(), y), QPointF(right, y), 1.0, c);
    }
}

// The white rim sets the badge apart from the picture under it.
static void disc(QPainter& p, QPointF centre, qreal radius, const QColor& fill)
{
    p.save();
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// The disc's radius is half the size plus 1 and the arms reach 0.3 of the size: for 11, a radius
// of 6.5 and arms 3.3 each way.
void plusBadge(QPainter& p, QPointF centre, qreal size)
{
    disc(p, centre, size / 2 + 1, good);
    const qreal a = size * 0.3;
    line(p, centre - QPointF(a, 0), centre + QPointF(a, 0), 2.0, Qt::white);
    line(p, centre - QPointF(0, a), centre + QPointF(0, a), 2.0, Qt::white);
}

void minusBadge(QPainter& p, QPointF centre, qreal size)
{
    disc(p, centre, size / 2 + 1, bad);
    const qreal a = size * 0.3;
    line(p, centre - QPointF(a, 0), centre + QPointF(a, 0), 2.0, Qt::white);
}

// The diagonal arms reach 0.22 of the size on each axis, 2.42 for a size of 11.
void crossBadge(QPainter& p, QPointF centre, qreal size)
{
    disc(p, centre, size / 2 + 1, bad);
    const qreal a = size * 0.22;
    line(p, centre - QPointF(a, a), centre + QPointF(a, a), 2.0, Qt::white);
    line(p, centre - QPointF(a, -a), centre + QPointF(a, -a), 2.0, Qt::white);
}

// Two sheets 9×11, the front one 3 right and 3 down from the back one, with two text lines on the
// front.
void copyBadge(QPainter& p, QPointF c)
{
    const QRectF back(c.x() - 6, c.y() - 7, 9, 11);
    const QRectF front(c.x() - 3, c.y() - 4, 9, 11);
    p.save();
    p.setPen(QPen(good.darker(130), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(back);
    p.setBrush(QColor(0xe3, 0xf5, 0xe5));
    p.drawRect(front);
    p.restore();
    line(p, QPointF(front.left() + 2, front.top() + 3.5), QPointF(front.right() - 2, front.top() + 3.5), 1.0,
         good.darker(130));
    line(p, QPointF(front.left() + 2, front.top() + 6.5), QPointF(front.right() - 2, front.top() + 6.5), 1.0,
         good.darker(130));
}

// Two crossed blades meet above c, and two rings below them are drawn last so they sit on the
// blades' ends.
void scissorsBadge(QPainter& p, QPointF c)
{
    p.save();
    QPen blade(ink, 1.6);
    blade.setCapStyle(Qt::RoundCap);
    p.setPen(blade);
    p.drawLine(QPointF(c.x() - 5, c.y() - 7), QPointF(c.x() + 3, c.y() + 2));
    p.drawLine(QPointF(c.x() + 5, c.y() - 7), QPointF(c.x() - 3, c.y() + 2));
    p.setPen(QPen(bad, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x() - 4, c.y() + 4.5), 2.6, 2.6);
    p.drawEllipse(QPointF(c.x() + 4, c.y() + 4.5), 2.6, 2.6);
    p.restore();
}

// Drawn upright around c and turned 45 degrees: a body, a tip below it and a cap above.
void pencilBadge(QPainter& p, QPointF c)
{
    p.save();
    p.translate(c);
    p.rotate(45);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(0xf2, 0xb7, 0x3a));
    p.drawRect(QRectF(-2.5, -8, 5, 11));
    p.setBrush(QColor(0xf5, 0xde, 0xb3));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 3), QPointF(2.5, 3), QPointF(0, 8)}));
    p.setBrush(QColor(0xe8, 0x8a, 0x9a));
    p.drawRect(QRectF(-2.5, -10, 5, 2));
    p.restore();
}

// Corners at 22.5 + 45·i degrees put flat edges at the top, bottom and sides; the white bar
// reaches 0.55 of the radius either side of c.
void stopBadge(QPainter& p, QPointF c, qreal radius)
{
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = qDegreesToRadians(22.5 + 45.0 * i);
        octagon << QPointF(c.x() + radius * qCos(angle), c.y() + radius * qSin(angle));
    }
    p.save();
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(bad);
    p.drawPolygon(octagon);
    p.restore();
    line(p, QPointF(c.x() - radius * 0.55, c.y()), QPointF(c.x() + radius * 0.55, c.y()), 2.2, Qt::white);
}

// A wide white ring is drawn under the red one so the badge stands out on any colour; the slash
// reaches 0.7 of the radius on each axis, about 0.99 of it along the diagonal, so it stays inside
// the circle.
void banBadge(QPainter& p, QPointF c, qreal radius)
{
    p.save();
    p.setPen(QPen(Qt::white, 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(bad, 2.2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c, radius, radius);
    const qreal a = radius * 0.7;
    p.drawLine(QPointF(c.x() - a, c.y() - a), QPointF(c.x() + a, c.y() + a));
    p.restore();
}

// Two quadratic curves with control points 7 above and below c make an eye 14 wide whose edge
// reaches 3.5 above and below c, half the control offset.
void eyeBadge(QPainter& p, QPointF c)
{
    QPainterPath eye;
    eye.moveTo(c.x() - 7, c.y());
    eye.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
    eye.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
    p.save();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(c, 2.6, 2.6);
    p.setBrush(ink);
    p.drawEllipse(c, 1.1, 1.1);
    p.restore();
}

// The frame is filled with the same colour at an alpha of 40, so what lies under it stays visible.
void dashedFrame(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    QPen pen(c, 1.2, Qt::CustomDashLine);
    pen.setDashPattern({2.5, 1.5});
    p.setPen(pen);
    QColor fill = c;
    fill.setAlpha(40);
    p.setBrush(fill);
    p.drawRect(r);
    p.restore();
}

} // namespace Kit
