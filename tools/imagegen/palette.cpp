/*
 * Draws the 32 x 32 toolbar icons, one function per icon, from the Kit outlines and lines in pixel
 * coordinates. Each function draws its connecting lines before the shapes, so the filled shapes
 * hide any line end or line passing under them. Most icons stand on a vertical line at x = 16 that
 * runs from the top edge to the shape and from the shape to the bottom edge. `palettePictures`
 * pairs each PNG name with its drawing function through `icon`, which fixes the size.
 */
#include "catalogue.h"

#include "drawkit.h"

using namespace Kit;

namespace {

// Fill of the outer frame of the comment icon.
const QColor commentShade(0xc9, 0xce, 0xd6);
const QColor redFill(0xf6, 0xc4, 0xbf);

void vline(QPainter& p, qreal x, qreal y1, qreal y2)
{
    line(p, QPointF(x, y1), QPointF(x, y2));
}

void hline(QPainter& p, qreal y, qreal x1, qreal x2)
{
    line(p, QPointF(x1, y), QPointF(x2, y));
}

void doubleBar(QPainter& p, qreal y, qreal x1, qreal x2, const QColor& c = ink)
{
    line(p, QPointF(x1, y), QPointF(x2, y), 1.2, c);
    line(p, QPointF(x1, y + 2.5), QPointF(x2, y + 2.5), 1.2, c);
}

void createChart(QPainter& p)
{
    // Drawn first and through all three shapes, so it shows only in the gaps between them.
    vline(p, 12, 8, 24);
    shape(p, terminator(QRectF(3, 3, 18, 7)));
    shape(p, rectangle(QRectF(5, 13, 14, 6)), accentFill);
    shape(p, terminator(QRectF(3, 22, 18, 7)));
    plusBadge(p, QPointF(25, 24), 11);
}

void convertToSilhouette(QPainter& p)
{
    hline(p, 4, 6, 26);
    vline(p, 16, 1, 4);
    // Each column is 8 wide, so its centre x + 4 falls at 6, 16 and 26, the two ends and the
    // middle of the bar drawn at y = 4.
    for (qreal x : {2.0, 12.0, 22.0}) {
        vline(p, x + 4, 4, 8);
        shape(p, pointDown(QRectF(x, 8, 8, 8), 3), accentFill, 1.2);
        vline(p, x + 4, 16, 20);
        shape(p, pointUp(QRectF(x, 20, 8, 8), 3), paper, 1.2);
    }
}

void branch(QPainter& p)
{
    hline(p, 4, 2, 30);
    vline(p, 16, 4, 7);
    shape(p, pointDown(QRectF(7, 7, 18, 11), 4), accentFill);
    vline(p, 16, 18, 21);
    shape(p, pointUp(QRectF(10, 21, 12, 9), 4));
}

void connector(QPainter& p)
{
    hline(p, 5, 2, 20);
    hline(p, 27, 2, 20);
    vline(p, 20, 5, 27);
    QPainterPath circle;
    circle.addEllipse(QPointF(20, 16), 6.5, 6.5);
    shape(p, circle, accentFill);
    // The 13 x 13 text box is centred on the circle: 13.5 + 6.5 = 20 and 9.5 + 6.5 = 16.
    text(p, QRectF(13.5, 9.5, 13, 13), QStringLiteral("1"), 9, true);
}

void switchChoice(QPainter& p)
{
    vline(p, 16, 0, 3);
    shape(p, leanRight(QRectF(4, 3, 24, 8), 4), accentFill);
    vline(p, 16, 11, 14);
    hline(p, 14, 6, 26);
    // Column centres 6, 16 and 26 match the ends and middle of the bar at y = 14.
    for (qreal x : {2.0, 12.0, 22.0}) {
        vline(p, x + 4, 14, 17);
        shape(p, pointDown(QRectF(x, 17, 8, 11), 3), paper, 1.2);
    }
}

void action(QPainter& p)
{
    vline(p, 16, 2, 9);
    vline(p, 16, 23, 30);
    shape(p, rectangle(QRectF(5, 9, 22, 14)), accentFill);
    textLines(p, QRectF(9, 12, 14, 8), 2);
}

void concurrentProcesses(QPainter& p)
{
    vline(p, 16, 1, 7);
    doubleBar(p, 7, 4, 28);
    for (qreal x : {9.0, 23.0}) {
        line(p, QPointF(x, 9.5), QPointF(x, 21), 1.5);
        // The head's tip at 21.5 lies past the line's end at 21, so the head covers the end, just
        // above the lower bar at 22.5.
        arrowHead(p, QPointF(x, 21.5), QPointF(x, 14), 4.5);
    }
    doubleBar(p, 22.5, 4, 28);
    vline(p, 16, 25, 31);
}

void concurrentProcess(QPainter& p)
{
    doubleBar(p, 6, 2, 14);
    // The bars are split at x = 14 so that only the right half, which carries the accent arrow,
    // takes the accent colour.
    doubleBar(p, 6, 14, 27, accent);
    doubleBar(p, 23, 2, 14);
    doubleBar(p, 23, 14, 27, accent);
    vline(p, 7, 1, 6);
    vline(p, 7, 25.5, 31);
    line(p, QPointF(7, 8.5), QPointF(7, 23));
    line(p, QPointF(22, 8.5), QPointF(22, 22), 2.0, accent);
    arrowHead(p, QPointF(22, 23), QPointF(22, 15), 5, accent);
}

void holder(QPainter& p)
{
    hline(p, 5, 2, 30);
    vline(p, 16, 1, 5);
    vline(p, 16, 5, 9);
    shape(p, pointDown(QRectF(7, 9, 18, 17), 6), accentFill);
    line(p, QPointF(7, 20), QPointF(25, 20), 1.2);
    vline(p, 16, 26, 31);
}

void comment(QPainter& p)
{
    shape(p, rectangle(QRectF(4, 6, 24, 20)), commentShade);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(7, 9, 18, 14), 3, 3);
    // The painter is set directly for the thin grey inner frame; `save` and `restore` keep that
    // pen and brush from reaching `textLines`.
    p.save();
    p.setPen(QPen(QColor(0x7a, 0x82, 0x8e), 1.0));
    p.setBrush(paper);
    p.drawPath(inner);
    p.restore();
    textLines(p, QRectF(10, 11, 12, 10), 3);
}

void fork(QPainter& p)
{
    vline(p, 13, 1, 7);
    shape(p, hexagon(QRectF(2, 7, 22, 10)), accentFill);
    vline(p, 13, 17, 31);
    // Leaves the hexagon's right corner at y = 12 (7 + 10 / 2), runs down the right side and turns
    // back left to the main line.
    line(p, QPointF(24, 12), QPointF(29, 12));
    line(p, QPointF(29, 12), QPointF(29, 25));
    // Stops at 13.8, about the right edge of the 1.5 px wide line centred at x = 13.
    arrow(p, QPointF(29, 25), QPointF(13.8, 25));
}

// The two-part icons: a flag over the first text and a box below it.
QPainterPath inputFlag(const QRectF& r, qreal s1, qreal b, qreal a, qreal notch)
{
    // The flag spans the top of r down to s1 + b, and ym is the middle of that height; with r =
    // (3, 5, 26, 22), s1 = 14 and b = 5, the flag runs from y = 5 to 19 and ym = 5 + 14 / 2 = 12.
    const qreal x = r.left(), y = r.top(), w = r.width();
    const qreal ym = y + (s1 + b - y) / 2;
    QPainterPath path;
    // With the values of `input` the outline goes (8,14) up to (8,5), right to (29,5), in to the
    // notch at (23,12), out to (29,19), left to (21,19) and up to (21,14). The tail at x 21 to 29
    // sits beside the top of the box.
    path.moveTo(x + b, s1);
    path.lineTo(x + b, y);
    path.lineTo(x + w, y);
    path.lineTo(x + w - notch, ym);
    path.lineTo(x + w, s1 + b);
    path.lineTo(x + w - a, s1 + b);
    path.lineTo(x + w - a, s1);
    path.closeSubpath();
    return path;
}

QPainterPath outputFlag(const QRectF& r, qreal s1, qreal b, qreal a, qreal tip)
{
    const qreal x = r.left(), y = r.top(), w = r.width();
    const qreal ym = y + (s1 + b - y) / 2;
    QPainterPath path;
    path.moveTo(x + b, s1);
    path.lineTo(x + b, y);
    // Differs from `inputFlag` only on the right: the top edge stops at x + w − tip and the
    // outline points out to (x + w, ym) instead of cutting a notch in.
    path.lineTo(x + w - tip, y);
    path.lineTo(x + w, ym);
    path.lineTo(x + w - tip, s1 + b);
    path.lineTo(x + w - a, s1 + b);
    path.lineTo(x + w - a, s1);
    path.closeSubpath();
    return path;
}

QPainterPath lowerBox(const QRectF& r, qreal s1, qreal right)
{
    QPainterPath path;
    // Spans from s1 to the bottom of r and leaves `right` pixels free on the right; for `input`
    // that is x 3 to 21 and y 14 to 27, meeting the flag's tail at x = 21.
    path.addRect(QRectF(QPointF(r.left(), s1), QPointF(r.right() - right, r.bottom())));
    return path;
}

// The flag and its box stand on one line, like every icon of a line: the
// line enters the flag at the middle of the icon and leaves through the box,
// and both parts take the icon's one fill.
void onLine(QPainter& p, const QRectF& r)
{
    // The centre of r = (3, 5, 26, 22) is x = 16, so the line runs from 0 to 5 and from 27 to 32;
    // the callers draw it before the shapes.
    vline(p, r.center().x(), 0, r.top());
    vline(p, r.center().x(), r.bottom(), 32);
}

void input(QPainter& p)
{
    const QRectF r(3, 5, 26, 22);
    onLine(p, r);
    shape(p, inputFlag(r, 14, 5, 8, 6), accentFill);
    shape(p, lowerBox(r, 14, 8), accentFill);
}

void output(QPainter& p)
{
    const QRectF r(3, 5, 26, 22);
    onLine(p, r);
    shape(p, outputFlag(r, 14, 5, 8, 6), accentFill);
    shape(p, lowerBox(r, 14, 8), accentFill);
}

void interaction(QPainter& p)
{
    const QRectF r(3, 5, 26, 22);
    const qreal s1 = 14, b = 5;
    QPainterPath upper;
    // A flag without notch or point: (8,14) up to (8,5), right to (29,5), down to (29,19), left to
    // (24,19) and up to (24,14). The box then leaves b = 5 px free so that it meets the tail at x
    // = 24.
    upper.moveTo(r.left() + b, s1);
    upper.lineTo(r.left() + b, r.top());
    upper.lineTo(r.right(), r.top());
    upper.lineTo(r.right(), s1 + b);
    upper.lineTo(r.right() - b, s1 + b);
    upper.lineTo(r.right() - b, s1);
    upper.closeSubpath();
    onLine(p, r);
    shape(p, upper, accentFill);
    shape(p, lowerBox(r, s1, b), accentFill);
}

void switchLoop(QPainter& p)
{
    // The loop's return line runs up the left side from the bottom bar and turns right into the
    // centre line at x = 19.
    line(p, QPointF(4, 29), QPointF(4, 3));
    arrow(p, QPointF(4, 3), QPointF(18.6, 3));
    vline(p, 19, 2.3, 5);
    shape(p, leanRight(QRectF(10, 5, 19, 7), 3), accentFill);
    vline(p, 19, 12, 15);
    hline(p, 15, 13, 26);
    // Two column centres at 13 and 26 join the bar at y = 15 above them and the bottom bar at y =
    // 29, which meets the return line at x = 4.
    for (qreal x : {13.0, 26.0}) {
        vline(p, x, 15, 17);
        shape(p, pointDown(QRectF(x - 3.5, 17, 7, 8), 3), paper, 1.2);
        vline(p, x, 25, 29);
    }
    hline(p, 29, 4, 26);
}

void forPair(QPainter& p, bool strict)
{
    // The strict form moves the icon right to leave room at x = 3 for a return line; the plain
    // form keeps the usual centre at x = 16.
    const qreal cx = strict ? 18 : 16;
    const qreal left = strict ? 8 : 5;
    const qreal width = strict ? 21 : 22;
    vline(p, cx, 0, 3);
    shape(p, cutTop(QRectF(left, 3, width, 8), 3.5), accentFill);
    vline(p, cx, 11, 21);
    shape(p, rectangle(QRectF(cx - 5, 13.5, 10, 5)), paper, 1.2);
    shape(p, cutBottom(QRectF(left, 21, width, 8), 3.5), accentFill);
    vline(p, cx, 29, 32);
    if (strict) {
        // The return line leaves the lower shape at its middle height, 21 + 8 / 2 = 25, climbs to
        // the upper shape's middle, 3 + 8 / 2 = 7, and points back into its left edge.
        line(p, QPointF(left, 25), QPointF(3, 25));
        line(p, QPointF(3, 25), QPointF(3, 7));
        arrow(p, QPointF(3, 7), QPointF(left, 7));
    }
}

void strictForLoop(QPainter& p) { forPair(p, true); }
void forLoop(QPainter& p) { forPair(p, false); }

void simpleLoop(QPainter& p)
{
    vline(p, 18, 1, 8);
    shape(p, rectangle(QRectF(11, 8, 14, 7)));
    vline(p, 18, 15, 18);
    shape(p, hexagon(QRectF(7, 18, 22, 8)), accentFill);
    vline(p, 18, 26, 31);
    // Leaves the hexagon at its middle height 18 + 8 / 2 = 22 and returns above the rectangle; the
    // arrow ends at 17.3, about the left edge of the 1.5 px line centred at x = 18.
    line(p, QPointF(7, 22), QPointF(3, 22));
    line(p, QPointF(3, 22), QPointF(3, 4));
    arrow(p, QPointF(3, 4), QPointF(17.3, 4));
}

void labelShape(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(labelRed.darker(120), 1.5));
    p.setBrush(labelRed);
    // The point takes 7 px on the left, so the inner paper box starts 9 px in and keeps 3 px on
    // the other sides; for r = (3, 9, 26, 14) it is (12, 12, 14, 8).
    p.drawPath(pointLeft(r, 7));
    p.setPen(QPen(labelRed.darker(120), 1.0));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(r.left() + 9, r.top() + 3, r.width() - 12, r.height() - 6), 2, 2);
    p.restore();
}

void commentLabelShape(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(labelRed.darker(120), 1.5));
    p.setBrush(labelRed);
    p.drawRect(r);
    p.setPen(QPen(labelRed.darker(120), 1.0));
    p.setBrush(paper);
    // The same red frame as `labelShape` but with a plain rectangle and a 3 px inset on every
    // side.
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 2, 2);
    p.restore();
}

void commentLabel(QPainter& p)
{
    vline(p, 16, 0, 3);
    commentLabelShape(p, QRectF(5, 3, 22, 12));
    vline(p, 16, 15, 18);
    labelShape(p, QRectF(5, 18, 22, 11));
}

void label(QPainter& p)
{
    vline(p, 16, 1, 9);
    vline(p, 16, 23, 31);
    labelShape(p, QRectF(3, 9, 26, 14));
}

void timer(QPainter& p)
{
    vline(p, 16, 1, 9);
    vline(p, 16, 23, 31);
    shape(p, trapezoid(QRectF(3, 9, 26, 14), 6), accentFill);
    // These two diagonals are the only difference from `pause`, which draws the same trapezoid.
    line(p, QPointF(6.5, 9), QPointF(12.5, 23), 1.2);
    line(p, QPointF(25.5, 9), QPointF(19.5, 23), 1.2);
}

void pause(QPainter& p)
{
    vline(p, 16, 1, 9);
    vline(p, 16, 23, 31);
    shape(p, trapezoid(QRectF(3, 9, 26, 14), 6), accentFill);
}

void insertion(QPainter& p)
{
    vline(p, 16, 1, 8);
    vline(p, 16, 24, 31);
    shape(p, rectangle(QRectF(4, 8, 24, 16)), accentFill);
    // Two inner side bars 4 px inside the rectangle's left and right edges.
    line(p, QPointF(8, 8), QPointF(8, 24), 1.2);
    line(p, QPointF(24, 8), QPointF(24, 24), 1.2);
}

void divergence(QPainter& p)
{
    vline(p, 16, 0, 4);
    shape(p, pointDown(QRectF(4, 4, 24, 24), 9), accentFill);
    line(p, QPointF(4, 19), QPointF(28, 19), 1.2);
    line(p, QPointF(4, 15), QPointF(28, 15), 1.2);
    vline(p, 16, 28, 32);
}

void convergence(QPainter& p)
{
    vline(p, 16, 0, 4);
    shape(p, pointUp(QRectF(4, 4, 24, 24), 9), accentFill);
    line(p, QPointF(4, 13), QPointF(28, 13), 1.2);
    line(p, QPointF(4, 17), QPointF(28, 17), 1.2);
    vline(p, 16, 28, 32);
}

void shelf(QPainter& p)
{
    vline(p, 16, 1, 6);
    vline(p, 16, 26, 31);
    shape(p, rectangle(QRectF(5, 6, 22, 20)));
    // The accent band is drawn over the top 7 px of the full rectangle, so it must come after it.
    shape(p, rectangle(QRectF(5, 6, 22, 7)), accentFill);
}

void tripleShelf(QPainter& p)
{
    vline(p, 16, 0, 4);
    vline(p, 16, 28, 32);
    shape(p, rectangle(QRectF(5, 4, 22, 24)));
    shape(p, rectangle(QRectF(5, 4, 22, 7)), accentFill);
    // The line at y = 19 splits the part below the band in two, giving three parts in all.
    line(p, QPointF(5, 19), QPointF(27, 19));
}

void strictDeadline(QPainter& p)
{
    vline(p, 21, 0, 31);
    QPen dashed(ink, 1.0, Qt::CustomDashLine);
    // Qt measures dash patterns in pen widths, and this pen is 1 px wide, so dashes are 2 px with
    // 1.5 px gaps.
    dashed.setDashPattern({2.0, 1.5});
    p.save();
    p.setPen(dashed);
    p.drawLine(QPointF(21, 5), QPointF(6, 5));
    p.drawLine(QPointF(21, 27), QPointF(6, 27));
    p.restore();
    vline(p, 6, 5, 27);
    shape(p, trapezoid(QRectF(1, 12, 11, 8), 2.5), accentFill, 1.2);
    shape(p, rectangle(QRectF(15, 11, 12, 10)));
    // The dots at both ends of the dashed lines are drawn last so they sit on top of the lines and
    // the vertical at x = 21.
    for (qreal y : {5.0, 27.0}) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(21, y), 1.8, 1.8);
        p.restore();
    }
}

void deadline(QPainter& p)
{
    vline(p, 16, 0, 3);
    shape(p, archTop(QRectF(5, 3, 22, 11)), accentFill);
    vline(p, 16, 14, 18);
    shape(p, archBottom(QRectF(5, 18, 22, 11)), accentFill);
    vline(p, 16, 29, 32);
}

void parametrs(QPainter& p)
{
    vline(p, 9, 1, 9);
    vline(p, 9, 23, 31);
    shape(p, rectangle(QRectF(2, 9, 14, 14)));
    // Joins the rectangle's right edge at x = 16 to the rounded box at x = 19, at their shared
    // middle height 16.
    line(p, QPointF(16, 16), QPointF(19, 16), 1.2);
    shape(p, rounded(QRectF(19, 9, 11, 14), 3), accentFill);
    textLines(p, QRectF(21.5, 12, 6, 8), 2);
}

void parse(QPainter& p)
{
    vline(p, 16, 1, 9);
    vline(p, 16, 23, 31);
    // Leans right; `gathering` is the same shape leaning left, and `function` adds two inner
    // slanted lines.
    shape(p, leanRight(QRectF(3, 9, 26, 14), 7), accentFill);
}

void gathering(QPainter& p)
{
    vline(p, 16, 1, 9);
    vline(p, 16, 23, 31);
    shape(p, leanLeft(QRectF(3, 9, 26, 14), 7), accentFill);
}

void function(QPainter& p)
{
    vline(p, 16, 1, 9);
    vline(p, 16, 23, 31);
    shape(p, leanRight(QRectF(3, 9, 26, 14), 7), accentFill);
    line(p, QPointF(13.5, 9), QPointF(6.5, 23), 1.2);
    line(p, QPointF(25.5, 9), QPointF(18.5, 23), 1.2);
}

Picture icon(const char* name, Draw draw)
{
    // Every palette picture is 32 x 32; the name is plain ASCII text, so Latin-1 conversion keeps
    // it as written.
    return {QString::fromLatin1(name), QSize(32, 32), std::move(draw)};
}

} // namespace

QVector<Picture> palettePictures()
{
    // Each name becomes the PNG's path under the images folder, and no name may appear twice
    // anywhere in the catalogue.
    return {
        icon("tb_create_chart_32x32.png", createChart),
        icon("tb_convert_to_silhouette_32x32.png", convertToSilhouette),
        icon("tb_connector_32x32.png", connector),
        icon("tb_branch_32x32.png", branch),
        icon("tb_switch_32x32.png", switchChoice),
        icon("tb_rect_32x32.png", action),
        icon("tb_concurrent_processes_32x32.png", concurrentProcesses),
        icon("tb_concurrent_process_32x32.png", concurrentProcess),
        icon("tb_switch_loop_32x32.png", switchLoop),
        icon("tb_strict_for_loop_32x32.png", strictForLoop),
        icon("tb_simple_loop_32x32.png", simpleLoop),
        icon("tb_fork_32x32.png", fork),
        icon("tb_interaction_32x32.png", interaction),
        icon("tb_input_32x32.png", input),
        icon("tb_output_32x32.png", output),
        icon("tb_strict_deadline_32x32.png", strictDeadline),
        icon("tb_parametrs_32x32.png", parametrs),
        icon("tb_shelf_32x32.png", shelf),
        icon("tb_comment_label_32x32.png", commentLabel),
        icon("tb_label_32x32.png", label),
        icon("tb_start_32x32.png", timer),
        icon("tb_pause_32x32.png", pause),
        icon("tb_insertion_32x32.png", insertion),
        icon("tb_comment_32x32.png", comment),
        icon("tb_divergence_32x32.png", divergence),
        icon("tb_convergence_32x32.png", convergence),
        icon("tb_triple_shelf_32x32.png", tripleShelf),
        icon("tb_for_loop_32x32.png", forLoop),
        icon("tb_deadline_32x32.png", deadline),
        icon("tb_holder_32x32.png", holder),
        icon("tb_parse_32x32.png", parse),
        icon("tb_gathering_32x32.png", gathering),
        icon("tb_function_32x32.png", function),
    };
}
