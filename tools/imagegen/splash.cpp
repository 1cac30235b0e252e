/*
 * Draws the two 600 x 400 start-screen pictures, which differ only in their subtitle text.
 * `splash` returns one drawing function that paints four layers in a fixed order: a gradient
 * background with a dotted grid, a decorative chart on the right, the title with its subtitle, and
 * last the counter plate. Later layers cover earlier ones, and the areas the start screen overlays
 * with its own widgets are kept free of drawing.
 */
#include "catalogue.h"

#include "drawkit.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

using namespace Kit;

namespace {

// The start screen lays its own widgets over the picture: a white version
// line at the top left, the seconds counter at the top right and the
// language buttons at the bottom left. Those places stay plain; the counter
// is written in the window's ordinary dark text, so it gets a light plate.
const QRectF buttonArea(0, 335, 300, 65);
// Spans x 498 to 584 and y 8 to 32 in the top right corner.
const QRectF counterPlate(498, 8, 86, 24);

void plate(QPainter& p)
{
    p.save();
    p.setPen(QPen(QColor(0x9d, 0xb8, 0xd8), 1.0));
    p.setBrush(QColor(0xe4, 0xed, 0xf7));
    p.drawRoundedRect(counterPlate, 5, 5);
    p.restore();
}

void background(QPainter& p)
{
    QLinearGradient ground(0, 0, 600, 400);
    ground.setColorAt(0.0, QColor(0x0c, 0x16, 0x26));
    ground.setColorAt(1.0, QColor(0x17, 0x33, 0x55));
    p.fillRect(QRectF(0, 0, 600, 400), ground);

    // A soft light at alpha 70 that fades to nothing 260 px from (190, 190), behind the title.
    QRadialGradient glow(QPointF(190, 190), 260);
    glow.setColorAt(0.0, QColor(0x2f, 0x6f, 0xb5, 70));
    glow.setColorAt(1.0, QColor(0x2f, 0x6f, 0xb5, 0));
    p.fillRect(QRectF(0, 0, 600, 400), glow);

    // A faint grid, as on the editor's drawing area.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    for (int x = 20; x < 600; x += 20) {
        // Rows start at y = 50 so the top strip with the version line and the counter stays plain;
        // a dot such as (20, 340) inside the button area is skipped, while (320, 340) is drawn.
        for (int y = 50; y < 400; y += 20) {
            if (buttonArea.contains(x, y))
                continue;
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
        }
    }
    p.restore();
}

// A small chart in the editor's strict layout: a branch with a question
// whose right path rejoins below it.
void decorativeChart(QPainter& p)
{
    const QColor stroke(0xdc, 0xe8, 0xf7, 190);
    const QColor fill(0xdc, 0xe8, 0xf7, 28);
    const QColor highlight(0xf5, 0xa6, 0x23, 200);
    const qreal cx = 470;

    p.save();
    QPen pen(stroke, 2.0);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Each pair is the top and bottom y of one gap between stacked shapes, e.g. 88 to 112 between
    // the start terminator and the rectangle.
    for (const QPointF& span : {QPointF(88, 112), QPointF(148, 166), QPointF(196, 216), QPointF(244, 300)})
        p.drawLine(QPointF(cx, span.x()), QPointF(cx, span.y()));
    // The right path leaves the hexagon's right corner at its middle height, 166 + 30 / 2 = 181,
    // and comes back left at y = 262 to the centre line, where the arrowhead points left.
    p.drawLine(QPointF(cx + 60, 181), QPointF(cx + 90, 181));
    p.drawLine(QPointF(cx + 90, 181), QPointF(cx + 90, 262));
    p.drawLine(QPointF(cx + 90, 262), QPointF(cx + 6, 262));
    p.restore();
    arrowHead(p, QPointF(cx + 1, 262), QPointF(cx + 20, 262), 9, stroke);

    p.save();
    p.setPen(QPen(stroke, 2.0));
    p.setBrush(fill);
    p.drawPath(terminator(QRectF(cx - 60, 62, 120, 26)));
    p.drawRect(QRectF(cx - 60, 112, 120, 36));
    p.setBrush(QColor(0xf5, 0xa6, 0x23, 40));
    p.setPen(QPen(highlight, 2.0));
    p.drawPath(hexagon(QRectF(cx - 60, 166, 120, 30)));
    p.setPen(QPen(stroke, 2.0));
    p.setBrush(fill);
    p.drawPath(leanRight(QRectF(cx - 60, 216, 120, 28), 14));
    p.drawPath(terminator(QRectF(cx - 60, 300, 120, 26)));
    p.restore();

    p.save();
    p.setPen(QPen(QColor(0xdc, 0xe8, 0xf7, 110), 2.0));
    // Zero-height rectangles used only as the two ends of a line standing for text inside a shape.
    for (const QRectF& r : {QRectF(cx - 40, 124, 80, 0), QRectF(cx - 30, 136, 60, 0),
                            QRectF(cx - 32, 181, 64, 0), QRectF(cx - 34, 230, 68, 0)})
        p.drawLine(r.topLeft(), r.topRight());
    p.restore();
}

void title(QPainter& p, const QString& subtitle)
{
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(104);
    big.setBold(true);
    QPainterPath name;
    name.addText(QPointF(36, 196), big, QStringLiteral("Tarvix"));

    QLinearGradient face(0, 110, 0, 200);
    face.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    face.setColorAt(1.0, QColor(0xbf, 0xd6, 0xf2));
    p.save();
    // The same text outline is first filled in translucent black 3 px right and 4 px down as a
    // shadow, then in the gradient on top.
    p.translate(3, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(name);
    p.restore();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(name);
    p.restore();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xa6, 0x23));
    p.drawRoundedRect(QRectF(40, 216, 150, 5), 2.5, 2.5);
    p.restore();

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(24);
    p.save();
    p.setFont(small);
    p.setPen(QColor(0xc9, 0xd8, 0xea));
    p.drawText(QRectF(40, 236, 340, 34), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    p.restore();
}

Draw splash(const QString& subtitle)
{
    // The subtitle is captured by value, so the returned function keeps its own copy after
    // `splash` returns.
    return [subtitle](QPainter& p) {
        background(p);
        decorativeChart(p);
        title(p, subtitle);
        plate(p);
    };
}

} // namespace

QVector<Picture> splashPictures()
{
    return {
        {QStringLiteral("tarvix_splash_rus.png"), QSize(600, 400),
         splash(QString::fromUtf8("Редактор ДРАКОН-схем"))},
        {QStringLiteral("tarvix_splash_eng.png"), QSize(600, 400),
         splash(QStringLiteral("DRAKON chart editor"))},
    };
}
