/*
 * Draws the 32×32 command and toolbar icons with QPainter through the Kit helpers, and lists them
 * with their file names in commandPictures. Each drawing function paints in a fixed 32-unit
 * square: chart-selection pictures take a Mark, and marked binds one to a Mark so the copy, cut
 * and delete variants share one body. withBadge and withPencil draw a base picture and then a
 * badge over it, and icon pairs a function with its name and size. Functions here wrap every
 * direct change of pen, brush, clip or transform in save/restore, so the caller's painter state
 * carries on unchanged to the next step.
 */
#include "catalogue.h"

#include "drawkit.h"

#include <QLinearGradient>
#include <QtMath>

using namespace Kit;

namespace {

// Shared by fileOpen's folder and by floppy, which both fileSave and saveToPng draw.
const QColor folderYellow(0xf2, 0xc2, 0x4b);
const QColor floppyBlue(0x3b, 0x6e, 0xb4);
// Centre of the round badges in the lower right quarter, used by the delete mark and by withBadge;
// the copy and scissors marks sit one unit to its right, at (25, 24).
const QPointF badgeAt(24, 24);

// The selected part of a chart, shown by the same dashed frame as in the
// editor, with what a drop would do in the corner.
enum class Mark { Copy, Cut, Delete };

// Callers draw their chart part first and call this last, so the badge covers the chart where they
// overlap; Delete uses a round cross of size 11, which gives a disc of radius 6.5.
void markBadge(QPainter& p, Mark mark)
{
    switch (mark) {
    case Mark::Copy: copyBadge(p, QPointF(25, 24)); break;
    case Mark::Cut: scissorsBadge(p, QPointF(25, 24)); break;
    case Mark::Delete: crossBadge(p, badgeAt, 11); break;
    }
}

// A vertical line at x 11 through two filled rectangles inside the dashed selection frame, then
// the mark.
void blockV(QPainter& p, Mark mark)
{
    line(p, QPointF(11, 1), QPointF(11, 31));
    dashedFrame(p, QRectF(2.5, 4.5, 17, 20));
    shape(p, rectangle(QRectF(5, 7, 12, 6)), accentFill, 1.2);
    shape(p, rectangle(QRectF(5, 16, 12, 6)), accentFill, 1.2);
    markBadge(p, mark);
}

// The selection sits on the left: a short stub at y 14 links the framed filled square to an
// unselected rectangle on the vertical line at x 22.
void blockL(QPainter& p, Mark mark)
{
    line(p, QPointF(22, 1), QPointF(22, 8));
    line(p, QPointF(22, 20), QPointF(22, 31));
    line(p, QPointF(10, 14), QPointF(14, 14), 1.2);
    shape(p, rectangle(QRectF(14, 8, 16, 12)));
    dashedFrame(p, QRectF(0.5, 7.5, 11, 13));
    shape(p, rectangle(QRectF(2, 10, 8, 8)), accentFill, 1.2);
    markBadge(p, mark);
}

// The mirror of blockL: the selection, a rounded shape, is framed on the right of an unselected
// rectangle on the line at x 8.
void blockR(QPainter& p, Mark mark)
{
    line(p, QPointF(8, 1), QPointF(8, 8));
    line(p, QPointF(8, 20), QPointF(8, 31));
    line(p, QPointF(16, 14), QPointF(19, 14), 1.2);
    shape(p, rectangle(QRectF(1, 8, 15, 12)));
    dashedFrame(p, QRectF(17.5, 5.5, 13, 12));
    shape(p, rounded(QRectF(19, 8, 10, 7), 2), accentFill, 1.2);
    // The corner badge would hide the attachment; it goes to the lower left.
    p.save();
    // Shifts the badge from its corner centre (25, 24) to (8, 26), on the left line below the
    // rectangle; save/restore keeps the shift from reaching the caller.
    p.translate(-17, 2);
    markBadge(p, mark);
    p.restore();
}

// The whole chart framed: two terminators and a rectangle on the centre line at x 12.
void blockAll(QPainter& p, Mark mark)
{
    dashedFrame(p, QRectF(1.5, 1.5, 21, 29));
    line(p, QPointF(12, 8), QPointF(12, 24));
    shape(p, terminator(QRectF(4, 3, 16, 6)), accentFill, 1.2);
    shape(p, rectangle(QRectF(6, 13, 12, 6)), accentFill, 1.2);
    shape(p, terminator(QRectF(4, 23, 16, 6)), accentFill, 1.2);
    markBadge(p, mark);
}

// A top line with a framed pair of pointed shapes on the centre line, the upper pointing down and
// the lower up; with a point of 3 the upper one's sides end at y 12 and its tip is at (12, 15).
void branchBlock(QPainter& p, Mark mark)
{
    line(p, QPointF(0, 3), QPointF(24, 3));
    dashedFrame(p, QRectF(2.5, 4.5, 19, 25));
    line(p, QPointF(12, 3), QPointF(12, 30));
    shape(p, pointDown(QRectF(5, 6, 14, 9), 3), accentFill, 1.2);
    shape(p, pointUp(QRectF(5, 19, 14, 9), 3), accentFill, 1.2);
    markBadge(p, mark);
}

// One tall shape pointing down with a point of 5 and a line across it at y 19, framed below the
// top line.
void variantBlock(QPainter& p, Mark mark)
{
    line(p, QPointF(0, 3), QPointF(24, 3));
    line(p, QPointF(12, 3), QPointF(12, 31));
    dashedFrame(p, QRectF(2.5, 5.5, 19, 22));
    shape(p, pointDown(QRectF(5, 8, 14, 16), 5), accentFill, 1.2);
    line(p, QPointF(5, 19), QPointF(19, 19), 1.0);
    markBadge(p, mark);
}

// The left route at x 6 stays plain, while the framed right route at x 18 is drawn thicker in the
// accent colour.
void paraRoute(QPainter& p, Mark mark)
{
    // Each bound is a double line: one at y and one 2.5 below, at the top (3 and 5.5) and the
    // bottom (26 and 28.5); the route lines run between the inner two.
    for (qreal y : {3.0, 26.0}) {
        line(p, QPointF(1, y), QPointF(23, y), 1.2);
        line(p, QPointF(1, y + 2.5), QPointF(23, y + 2.5), 1.2);
    }
    line(p, QPointF(6, 5.5), QPointF(6, 26));
    dashedFrame(p, QRectF(13.5, 7.5, 9, 16));
    line(p, QPointF(18, 5.5), QPointF(18, 26), 2.0, accent);
    markBadge(p, mark);
}

// No Mark variants; catalogue finds this picture by its file name and derives a faded stop cursor
// from it.
void branchFinish(QPainter& p)
{
    line(p, QPointF(12, 1), QPointF(12, 12));
    shape(p, terminator(QRectF(2, 12, 20, 9)), accentFill);
    eyeBadge(p, QPointF(23, 25));
}

// Also a base for a stop cursor in catalogue. The route is one path with round joins so both
// corners meet cleanly.
void switchRoute(QPainter& p)
{
    shape(p, rectangle(QRectF(17, 20, 13, 9)), accentFill, 1.2);
    p.save();
    QPen route(accent, 2.0);
    route.setJoinStyle(Qt::RoundJoin);
    p.setPen(route);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(6, 22);
    path.lineTo(6, 5);
    path.lineTo(23.5, 5);
    path.lineTo(23.5, 14);
    p.drawPath(path);
    p.restore();
    // The tip is at (23.5, 19.5), pointing down onto the rectangle's top at y 20; the head's base
    // lies about 6·cos 28° ≈ 5.3 above it, near y 14.2, where the path ends, so path and head
    // join.
    arrowHead(p, QPointF(23.5, 19.5), QPointF(23.5, 10), 6, accent);
    p.save();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(0xff, 0xe0, 0x3a));
    p.drawEllipse(QPointF(6, 24), 4.5, 4.5);
    p.restore();
}

// The filled bands are inset 0.75 from the rectangle's edges so they do not cover its outline; the
// arrow's tip at y 13 lands in the lighter band.
void blockFilling(QPainter& p)
{
    shape(p, rectangle(QRectF(4, 5, 24, 22)));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(QRectF(4.75, 16, 22.5, 10.25));
    p.setBrush(accentFill);
    p.drawRect(QRectF(4.75, 12, 22.5, 4));
    p.restore();
    arrow(p, QPointF(16, 2), QPointF(16, 13), 1.8, ink);
}

// Three columns, each a dashed, faintly filled strip 7 wide centred on a solid line.
void findSupportPoints(QPainter& p)
{
    for (qreal x : {7.0, 16.0, 25.0}) {
        QPen dashed(accent, 1.0, Qt::CustomDashLine);
        dashed.setDashPattern({2.0, 1.5});
        p.save();
        p.setPen(dashed);
        // The accent colour with an alpha of 30 out of 255.
        p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 30));
        p.drawRect(QRectF(x - 3.5, 3.5, 7, 25));
        p.restore();
        line(p, QPointF(x, 1), QPointF(x, 31), 1.5);
    }
}

// The path is left open along the bottom: shape fills it as if closed but strokes only the sides
// and top, and groupTabs supplies the bottom edge with its line at y 15, the tabs' lower edge (5 +
// 10). Corners are cut 3 across and 4 down.
QPainterPath tabShape(const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + 4);
    path.lineTo(r.left() + 3, r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    return path;
}

// The tab on the side the arrow points to is filled with accentFill and the other with paper.
void groupTabs(QPainter& p, bool toLeft)
{
    line(p, QPointF(1, 15), QPointF(31, 15), 1.2);
    shape(p, tabShape(QRectF(3, 5, 12, 10)), toLeft ? accentFill : paper, 1.2);
    shape(p, tabShape(QRectF(17, 5, 12, 10)), toLeft ? paper : accentFill, 1.2);
    if (toLeft)
        arrow(p, QPointF(27, 24), QPointF(5, 24), 2.2, accent);
    else
        arrow(p, QPointF(5, 24), QPointF(27, 24), 2.2, accent);
}

// Three sheets drawn back to front, each offset by 3 to the left and 3.5 down, so the front one,
// filled with accentFill, covers the others' lower left.
void repository(QPainter& p)
{
    shape(p, rectangle(QRectF(8, 3, 18, 14)), paper, 1.2);
    shape(p, rectangle(QRectF(5, 6.5, 18, 14)), paper, 1.2);
    shape(p, rectangle(QRectF(2, 10, 18, 14)), accentFill, 1.2);
    line(p, QPointF(11, 13), QPointF(11, 21), 1.0);
    shape(p, rectangle(QRectF(7, 15, 8, 3)), paper, 1.0);
}

// A closed folder outline with its tab up to (12, 6); the line at y 10 marks where the tab meets
// the body.
void tabPage(QPainter& p)
{
    QPainterPath folder;
    folder.moveTo(3, 26);
    folder.lineTo(3, 6);
    folder.lineTo(12, 6);
    folder.lineTo(15, 10);
    folder.lineTo(27, 10);
    folder.lineTo(27, 26);
    folder.closeSubpath();
    shape(p, folder, accentFill);
    line(p, QPointF(3, 10), QPointF(15, 10), 1.2);
}

// Four corner brackets with arms 6 long, drawn inward from each corner.
void fitCorners(QPainter& p)
{
    const qreal a = 6;
    for (const QPointF& c : {QPointF(2, 2), QPointF(30, 2), QPointF(30, 30), QPointF(2, 30)}) {
        // The sign points each arm inward: at (30, 2) dx is -6 and dy +6, giving arms to (24, 2)
        // and (30, 8).
        const qreal dx = c.x() < 16 ? a : -a;
        const qreal dy = c.y() < 16 ? a : -a;
        line(p, c, c + QPointF(dx, 0), 2.0, accent);
        line(p, c, c + QPointF(0, dy), 2.0, accent);
    }
}

// cx is the centre, top the upper edge and width the terminators' width; the chart spans top to
// top + 22. With cx 16, top 5 and width 14 the terminators run from x 9 to 23 and the middle
// rectangle, one unit narrower on each side, from 10 to 22.
void miniChart(QPainter& p, qreal cx, qreal top, qreal width)
{
    line(p, QPointF(cx, top + 3), QPointF(cx, top + 19), 1.2);
    shape(p, terminator(QRectF(cx - width / 2, top, width, 5)), paper, 1.2);
    shape(p, rectangle(QRectF(cx - width / 2 + 1, top + 8.5, width - 2, 5)), accentFill, 1.2);
    shape(p, terminator(QRectF(cx - width / 2, top + 17, width, 5)), paper, 1.2);
}

void fitChart(QPainter& p)
{
    fitCorners(p);
    miniChart(p, 16, 5, 14);
}

// Two charts of width 9 centred at 10.5 and 21.5 span x 6 to 15 and 17 to 26, leaving a gap of 2
// between them.
void allCharts(QPainter& p)
{
    fitCorners(p);
    miniChart(p, 10.5, 5, 9);
    miniChart(p, 21.5, 5, 9);
}

// Short accent ticks at the middle of each edge point at a centred rectangle labelled in bold.
void toCenterItem(QPainter& p)
{
    line(p, QPointF(16, 1), QPointF(16, 8), 1.5, accent);
    line(p, QPointF(16, 24), QPointF(16, 31), 1.5, accent);
    line(p, QPointF(1, 16), QPointF(5, 16), 1.5, accent);
    line(p, QPointF(27, 16), QPointF(31, 16), 1.5, accent);
    shape(p, rectangle(QRectF(5, 8, 22, 16)), accentFill);
    text(p, QRectF(5, 8, 22, 16), QStringLiteral("1:1"), 10, true);
}

// Two rings and a cross of lines, with a small solid disc in the bad colour drawn last at the
// centre.
void toCenterScene(QPainter& p)
{
    p.save();
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.setPen(QPen(accent, 1.5));
    p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
    p.restore();
    line(p, QPointF(16, 1), QPointF(16, 31), 1.2);
    line(p, QPointF(1, 16), QPointF(31, 16), 1.2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bad);
    p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
    p.restore();
}

// A hexagon on a short stub with a good arrow to the right at y 19 and a bad one to the left at y
// 27.
void yesNo(QPainter& p)
{
    line(p, QPointF(16, 0), QPointF(16, 3));
    shape(p, hexagon(QRectF(4, 3, 24, 10)), accentFill);
    arrow(p, QPointF(5, 19), QPointF(27, 19), 1.8, good);
    arrow(p, QPointF(27, 27), QPointF(5, 27), 1.8, bad);
}

// A dashed bracket on the left and a dotted box on the right, split by the solid line at x 16.
void revertStrictDeadline(QPainter& p)
{
    QPen dashed(ink, 1.0, Qt::CustomDashLine);
    dashed.setDashPattern({2.0, 1.5});
    p.save();
    p.setPen(dashed);
    p.drawLine(QPointF(4, 4), QPointF(16, 4));
    p.drawLine(QPointF(4, 28), QPointF(16, 28));
    p.restore();
    line(p, QPointF(16, 1), QPointF(16, 31));
    line(p, QPointF(4, 4), QPointF(4, 28));
    QPen faint(ink, 1.0, Qt::DotLine);
    p.save();
    p.setPen(faint);
    p.drawLine(QPointF(16, 4), QPointF(28, 4));
    p.drawLine(QPointF(28, 4), QPointF(28, 28));
    p.drawLine(QPointF(16, 28), QPointF(28, 28));
    p.restore();
    arrow(p, QPointF(9, 16), QPointF(29, 16), 1.8, accent);
    // A second head at x 3, pointing left, makes the arrow read both ways; with size 5.8 its base
    // is near x 3 + 5.8·cos 28° ≈ 8.1, just short of the shaft's start at 9.
    arrowHead(p, QPointF(3, 16), QPointF(12, 16), 5.8, accent);
}

// A block on the line at the top, a disc on the line below it, and an accent arrow pointing down
// and left towards the disc.
void insertMode(QPainter& p)
{
    line(p, QPointF(16, 1), QPointF(16, 5));
    shape(p, rectangle(QRectF(7, 5, 18, 7)));
    line(p, QPointF(16, 12), QPointF(16, 31));
    arrow(p, QPointF(27, 13), QPointF(21, 19), 2.0, accent);
    p.save();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(0xff, 0xe0, 0x3a));
    p.drawEllipse(QPointF(16, 23), 5, 5);
    p.restore();
}

// A framed scene inside r: a small disc in the upper right and a hill polygon whose points are
// fractions of r, so it scales with any rectangle.
void picture(QPainter& p, const QRectF& r)
{
    shape(p, rectangle(r), QColor(0xe6, 0xf2, 0xff), 1.2);
    p.save();
    // The clip sits 0.6 inside the frame, so neither the disc nor the hills spill over the
    // outline.
    p.setClipRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xb9, 0x2e));
    p.drawEllipse(QPointF(r.right() - 4.5, r.top() + 4.5), 2.2, 2.2);
    p.setBrush(good);
    p.drawPolygon(QPolygonF({QPointF(r.left(), r.bottom()), QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45),
                             QPointF(r.left() + r.width() * 0.6, r.bottom() - r.height() * 0.25),
                             QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.6),
                             QPointF(r.right(), r.bottom())}));
    p.restore();
    // The outline is stroked again with a transparent fill so the edge lies over the clipped
    // hills.
    shape(p, rectangle(r), Qt::transparent, 1.2);
}

// A disk inside r with its upper right corner cut by 18% of the width; for fileSave's 26-wide
// rectangle the cut is 4.68. The upper part, the small piece in it and the lower label are all
// placed by fractions of r's width and height.
void floppy(QPainter& p, const QRectF& r)
{
    const qreal cut = r.width() * 0.18;
    QPainterPath body;
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - cut, r.top());
    body.lineTo(r.right(), r.top() + cut);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    shape(p, body, floppyBlue, 1.2);
    const qreal w = r.width(), h = r.height();
    shape(p, rectangle(QRectF(r.left() + w * 0.22, r.top(), w * 0.5, h * 0.32)), QColor(0xd9, 0xe1, 0xea), 1.0);
    shape(p, rectangle(QRectF(r.left() + w * 0.5, r.top() + h * 0.05, w * 0.12, h * 0.22)), floppyBlue, 0.8);
    shape(p, rectangle(QRectF(r.left() + w * 0.15, r.top() + h * 0.52, w * 0.7, h * 0.48)), paper, 1.0);
}

// The disk is drawn second so it overlaps the picture's lower right corner.
void saveToPng(QPainter& p)
{
    picture(p, QRectF(2, 3, 22, 17));
    floppy(p, QRectF(17, 16, 13, 14));
}

// The board, its sheet and its clip are drawn first, then a smaller picture over the lower right.
void saveToClipboard(QPainter& p)
{
    shape(p, rounded(QRectF(4, 5, 20, 25), 2), QColor(0xc8, 0x9a, 0x5e), 1.2);
    shape(p, rectangle(QRectF(6.5, 8, 15, 19.5)), paper, 1.0);
    shape(p, rounded(QRectF(9, 2.5, 10, 5), 1.5), QColor(0x9a, 0xa3, 0xad), 1.0);
    picture(p, QRectF(14, 15, 16, 13));
}

// The handle is drawn before the lens: it starts at (20, 20), about 9.9 from the lens centre
// (7·√2), so its round cap slips under the rim drawn over it.
void magnifier(QPainter& p, bool plus)
{
    p.save();
    QPen handle(QColor(0x5a, 0x44, 0x2c), 4.0);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(QPen(ink, 2.0));
    p.setBrush(QColor(0xe6, 0xf2, 0xff));
    p.drawEllipse(QPointF(13, 13), 9.5, 9.5);
    p.restore();
    line(p, QPointF(8, 13), QPointF(18, 13), 2.4, accent);
    // Only the plus variant adds the vertical bar, turning the minus sign into a plus.
    if (plus)
        line(p, QPointF(13, 8), QPointF(13, 18), 2.4, accent);
}

// Italic letters use the serif family and the others the sans family, at 22 pixels.
void letter(QPainter& p, const QString& s, bool bold, bool italic, bool underline)
{
    QFont font(italic ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.save();
    p.setFont(font);
    p.setPen(ink);
    // Underlined text is centred in a box 28 tall instead of 32, which raises it by 2 and leaves
    // room below for the underline.
    p.drawText(QRectF(0, 0, 32, underline ? 28 : 32), Qt::AlignCenter, s);
    p.restore();
}

// Five lines of width 2 at y 6, 11, 16, 21 and 26, placed by the alignment; any value other than
// right, centre or justify is placed from x 4.
void alignment(QPainter& p, Qt::Alignment how)
{
    const qreal widths[] = {24, 16, 24, 12, 20};
    for (int i = 0; i < 5; ++i) {
        const qreal w = how == Qt::AlignJustify ? 24 : widths[i];
        qreal left = 4;
        if (how == Qt::AlignRight)
            left = 28 - w;
        else if (how == Qt::AlignHCenter)
            left = 16 - w / 2;
        const qreal y = 6 + i * 5;
        // For justify the last line alone is shortened to end at left + 14, that is 4 to 18.
        line(p, QPointF(left, y), QPointF(left + (how == Qt::AlignJustify && i == 4 ? 14 : w), y), 2.0);
    }
}

// A bold letter on a filled rounded square.
void textBackground(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe9, 0x4d));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    p.restore();
    text(p, QRectF(3, 3, 26, 26), QStringLiteral("A"), 20, true);
}

// A bold letter in the bad colour above a solid bar in the same colour.
void textForeground(QPainter& p)
{
    text(p, QRectF(3, 0, 26, 24), QStringLiteral("A"), 21, true, bad);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bad);
    p.drawRect(QRectF(4, 25, 24, 4));
    p.restore();
}

// Four swatches 6.5 wide from x 3 cover 3 to 29 along the bottom, and a brush is drawn above them.
void brushColour(QPainter& p)
{
    const QColor swatch[] = {QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0xc0, 0x2d), QColor(0x43, 0xa0, 0x47),
                             QColor(0x1e, 0x88, 0xe5)};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(swatch[i]);
        p.drawRect(QRectF(3 + i * 6.5, 25, 6.5, 5));
        p.restore();
    }
    p.save();
    // The brush is drawn around an origin at (17, 12) turned by 40 degrees: the tuft's tip at (0,
    // 12) lands near (9.3, 21.2), just above the swatches at y 25.
    p.translate(17, 12);
    p.rotate(40);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(0xb5, 0x7a, 0x3c));
    p.drawRoundedRect(QRectF(-2.2, -12, 4.4, 12), 2, 2);
    p.setBrush(QColor(0xb0, 0xb8, 0xc0));
    p.drawRect(QRectF(-3, 0, 6, 4));
    // The tuft takes the first swatch's colour.
    p.setBrush(swatch[0]);
    QPainterPath tuft;
    tuft.moveTo(-3, 4);
    tuft.lineTo(3, 4);
    tuft.quadTo(3.5, 9, 0, 12);
    tuft.quadTo(-3.5, 9, -3, 4);
    p.drawPath(tuft);
    p.restore();
}

// A rounded box with digits in a darker shade of the accent colour.
void numbers(QPainter& p)
{
    shape(p, rounded(QRectF(2, 7, 28, 18), 3), accentFill, 1.2);
    text(p, QRectF(2, 7, 28, 18), QStringLiteral("123"), 12, true, accent.darker(140));
}

// The triangle runs from r's left corners to the middle of its right edge, outlined in a darker
// shade of its fill.
void playTriangle(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    p.setPen(QPen(c.darker(140), 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}));
    p.restore();
}

void stepStart(QPainter& p)
{
    playTriangle(p, QRectF(8, 5, 18, 22), good);
}

// A triangle followed by a bar.
void step(QPainter& p)
{
    playTriangle(p, QRectF(5, 6, 15, 20), accent);
    p.save();
    p.setPen(QPen(accent.darker(140), 1.2));
    p.setBrush(accent);
    p.drawRect(QRectF(22, 6, 4.5, 20));
    p.restore();
}

// A sheet with a folded upper right corner, a few text lines and a star over the fold.
void fileNew(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(6, 3);
    sheet.lineTo(19, 3);
    sheet.lineTo(26, 10);
    sheet.lineTo(26, 29);
    sheet.lineTo(6, 29);
    sheet.closeSubpath();
    shape(p, sheet, paper, 1.2);
    QPainterPath fold;
    fold.moveTo(19, 3);
    fold.lineTo(19, 10);
    fold.lineTo(26, 10);
    shape(p, fold, QColor(0xdd, 0xe3, 0xea), 1.0);
    textLines(p, QRectF(9, 14, 13, 12), 3, QColor(0x9a, 0xa3, 0xad));
    p.save();
    p.setPen(QPen(QColor(0xc7, 0x8a, 0x00), 0.8));
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    QPolygonF star;
    // Ten points 36 degrees apart, starting straight up at -π/2 and alternating radius 6 and 2.6
    // around (24, 7), give a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 6.0 : 2.6;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(24 + radius * qCos(angle), 7 + radius * qSin(angle));
    }
    p.drawPolygon(star);
    p.restore();
}

// The back of the folder is an open path, filled as if closed; the front, drawn after, covers its
// lower part.
void fileOpen(QPainter& p)
{
    QPainterPath back;
    back.moveTo(2, 27);
    back.lineTo(2, 6);
    back.lineTo(10, 6);
    back.lineTo(13, 9);
    back.lineTo(25, 9);
    back.lineTo(25, 13);
    shape(p, back, folderYellow.darker(115), 1.2);
    QPainterPath front;
    front.moveTo(2, 27);
    front.lineTo(8, 14);
    front.lineTo(30, 14);
    front.lineTo(24, 27);
    front.closeSubpath();
    shape(p, front, folderYellow, 1.2);
}

void fileSave(QPainter& p)
{
    floppy(p, QRectF(3, 3, 26, 26));
}

// The arc is drawn for the left arrow; for the right one translate and scale map x to 32 - x.
void curvedArrow(QPainter& p, bool toLeft)
{
    p.save();
    if (!toLeft) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPen pen(accent, 3.0);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(25, 26);
    path.cubicTo(29, 14, 22, 9, 11, 11);
    p.drawPath(path);
    p.restore();
    // The head is drawn after restore, outside the mirror, so its points are mirrored by hand: 4
    // becomes 28 and 14 becomes 18. The left arc ends at (11, 11), inside the head of size 10
    // whose tip is at (4, 12).
    const QPointF tip = toLeft ? QPointF(4, 12) : QPointF(28, 12);
    const QPointF from = toLeft ? QPointF(14, 10.5) : QPointF(18, 10.5);
    arrowHead(p, tip, from, 10, accent);
}

// A rounded square with a vertical gradient and, over it, two terminators and a hexagon on a white
// centre line.
void programIcon(QPainter& p)
{
    QLinearGradient ground(0, 0, 0, 32);
    ground.setColorAt(0, QColor(0x24, 0x4a, 0x7c));
    ground.setColorAt(1, QColor(0x12, 0x25, 0x42));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    p.restore();
    const QColor white(0xf4, 0xf7, 0xfb);
    line(p, QPointF(16, 8), QPointF(16, 24), 1.6, white);
    p.save();
    p.setPen(QPen(white, 1.4));
    p.setBrush(QColor(0x2f, 0x5d, 0x96));
    p.drawPath(terminator(QRectF(8, 3, 16, 6)));
    p.drawPath(terminator(QRectF(8, 23, 16, 6)));
    p.setBrush(QColor(0xf5, 0xa6, 0x23));
    p.setPen(QPen(white, 1.4));
    p.drawPath(hexagon(QRectF(4, 12, 24, 8)));
    p.restore();
}

// Every command picture is 32×32.
Picture icon(const char* name, Draw draw)
{
    return {QString::fromLatin1(name), QSize(32, 32), std::move(draw)};
}

// A template, so both plain functions and lambdas can be bound; the function and the mark are
// captured by value.
template <typename F>
Draw marked(F f, Mark mark)
{
    return [f, mark](QPainter& p) { f(p, mark); };
}

// The badge goes over the base at badgeAt with size 11, which for plusBadge gives a disc of radius
// 6.5.
Draw withBadge(Draw base, void (*badge)(QPainter&, QPointF, qreal))
{
    return [base, badge](QPainter& p) {
        base(p);
        badge(p, badgeAt, 11);
    };
}

// The pencil is drawn over the base, centred at (24, 22).
Draw withPencil(Draw base)
{
    return [base](QPainter& p) {
        base(p);
        pencilBadge(p, QPointF(24, 22));
    };
}

} // namespace

// The returned order follows this list. catalogue derives its cursors from some of these names
// (the blockV, blockL, blockR and branch copy pictures, branch finish and switch route) and stops
// with qFatal when one is missing, so renaming them here also means changing catalogue.
QVector<Picture> commandPictures()
{
    return {
        icon("tarvix_ico_32x32.png", programIcon),
        icon("win/filenew.png", fileNew),
        icon("win/fileopen.png", fileOpen),
        icon("win/filesave.png", fileSave),
        icon("win/editundo.png", [](QPainter& p) { curvedArrow(p, true); }),
        icon("win/editredo.png", [](QPainter& p) { curvedArrow(p, false); }),
        icon("gx_rep_plus_32x32.png", withBadge(repository, plusBadge)),
        icon("gx_rep_minus_32x32.png", withBadge(repository, minusBadge)),
        icon("gx_rep_rename_32x32.png", withPencil(repository)),
        icon("gx_vkladka_plus_32x32.png", withBadge(tabPage, plusBadge)),
        icon("gx_vkladka_minus_32x32.png", withBadge(tabPage, minusBadge)),
        icon("gx_group_tabs_to_left_32x32.png", [](QPainter& p) { groupTabs(p, true); }),
        icon("gx_group_tabs_to_right_32x32.png", [](QPainter& p) { groupTabs(p, false); }),
        icon("gx_block_filling_32x32.png", blockFilling),
        icon("gx_find_support_points_32x32.png", findSupportPoints),
        icon("txt_bold_32x32.png", [](QPainter& p) { letter(p, QStringLiteral("B"), true, false, false); }),
        icon("txt_italic_32x32.png", [](QPainter& p) { letter(p, QStringLiteral("I"), true, true, false); }),
        icon("txt_underline_32x32.png", [](QPainter& p) { letter(p, QStringLiteral("U"), false, false, true); }),
        icon("txt_left_32x32.png", [](QPainter& p) { alignment(p, Qt::AlignLeft); }),
        icon("txt_center_32x32.png", [](QPainter& p) { alignment(p, Qt::AlignHCenter); }),
        icon("txt_right_32x32.png", [](QPainter& p) { alignment(p, Qt::AlignRight); }),
        icon("txt_just_32x32.png", [](QPainter& p) { alignment(p, Qt::AlignJustify); }),
        icon("txt_background_32x32.png", textBackground),
        icon("txt_foreground_32x32.png", textForeground),
        icon("brush_color_32x32.png", brushColour),
        icon("numbers_32x32.png", numbers),
        icon("step_start_32x32.png", stepStart),
        icon("step_32x32.png", step),
        icon("cmd_save_to_png_32x32.png", saveToPng),
        icon("cmd_save_to_clipboard.png", saveToClipboard),
        icon("cmd_fitch_to_chart_32x32.png", fitChart),
        icon("cmd_all_charts_32x32.png", allCharts),
        icon("cmd_to_center_item_32x32.png", toCenterItem),
        icon("cmd_to_center_scene_32x32.png", toCenterScene),
        icon("cmd_yes_no_32x32.png", yesNo),
        icon("cmd_revert_strict_deadline_32x32.png", revertStrictDeadline),
        icon("zoomin.png", [](QPainter& p) { magnifier(p, true); }),
        icon("zoomout.png", [](QPainter& p) { magnifier(p, false); }),
        icon("cmd_insert_32x32.png", insertMode),
        icon("gx_branch_finish_32x32.png", branchFinish),
        icon("gx_switch_route_32x32.png", switchRoute),
        icon("gx_blockAll_copy_32x32.png", marked(blockAll, Mark::Copy)),
        icon("gx_blockAll_cut_32x32.png", marked(blockAll, Mark::Cut)),
        icon("gx_blockAll_del_32x32.png", marked(blockAll, Mark::Delete)),
        icon("gx_blockV_copy_32x32.png", marked(blockV, Mark::Copy)),
        icon("gx_blockV_cut_32x32.png", marked(blockV, Mark::Cut)),
        icon("gx_blockL_copy_32x32.png", marked(blockL, Mark::Copy)),
        icon("gx_blockL_cut_32x32.png", marked(blockL, Mark::Cut)),
        icon("gx_blockR_copy_32x32.png", marked(blockR, Mark::Copy)),
        icon("gx_blockR_cut_32x32.png", marked(blockR, Mark::Cut)),
        icon("gx_branch_copy_32x32.png", marked(branchBlock, Mark::Copy)),
        icon("gx_branch_cut_32x32.png", marked(branchBlock, Mark::Cut)),
        icon("gx_variant_copy_32x32.png", marked(variantBlock, Mark::Copy)),
        icon("gx_variant_cut_32x32.png", marked(variantBlock, Mark::Cut)),
        icon("gx_pararoute_copy_32x32.png", marked(paraRoute, Mark::Copy)),
        icon("gx_pararoute_cut_32x32.png", marked(paraRoute, Mark::Cut)),
    };
}
