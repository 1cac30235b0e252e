/*
 * Implements icons with more than one main text: a two-part shelf, a triple shelf, an input, an
 * output and an interaction. Constructors turn on the extra text blocks. Shared helpers build the
 * trace text from every block and lay out a flag icon, with its first text inside the flag and its
 * second in a box below. geometry stores the resulting FlagOutline, and paint, outlineLeftX and
 * outlineRightX read it, so it must be run before them. Shelves keep their base layout and draw a
 * rectangle with dividers at the split offsets. Each icon's isTextTag also accepts the tags of its
 * extra texts.
 */
#include "elements/z_multitext.h"

#include "elements/itemxml.h"
#include "model/gxchart.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// The flag and box icons keep the same inset whatever their height.
const QSizeF flagInset(20, 20);

// Makes an extra main-text block usable and visible; constructors call it for text_icon2 and
// text_icon3.
void showBlock(Z_Textbox* block)
{
    block->setEnabled(true);
    block->setVisible(true);
}

void usePenAndBrush(QPainter* painter, const Z_Object* icon)
{
    painter->setPen(icon->pen);
    painter->setBrush(icon->brush);
}

// The trace text of an icon of several main texts: every block's UP and
// BASE text as they are, the blocks parted by a line of equals signs.
QString blocksTraceText(Z_ObjectVertical* icon, const QList<Z_Textbox*>& blocks)
{
    // The title comes first on its own line.
    QString r = icon->title() + QLatin1Char('\n');
    for (int i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            r += QStringLiteral("==========\n");
        const QString up = blocks.at(i)->upText()->toPlainText();
        // Blank texts are skipped; an up text is followed by a line of dashes. Example: blocks (up
        // A, base B) and (base C) give the title, A, dashes, B, equals signs, C and a final dot
        // line.
        if (!up.trimmed().isEmpty())
            r += up + QStringLiteral("\n----------\n");
        const QString base = blocks.at(i)->baseText()->toPlainText();
        if (!base.trimmed().isEmpty())
            r += base + QLatin1Char('\n');
    }
    r += QStringLiteral(".\n");
    if (GXChart* chart = icon->masterChart()) {
        // Tracing also tints the icon with the chart's trace colour and repaints it.
        icon->brush.setColor(chart->traceColor);
        icon->update();
    }
    return r;
}

// The shelves' dividing lines stand on whole pixels.
void drawDivider(QPainter* painter, const QRectF& r, double y)
{
    // Truncation goes toward zero. Example: r.y -20.3 plus y 10.6 gives trunc(-9.7), which is -9.
    const double at = std::trunc(r.y() + y);
    painter->drawLine(QPointF(std::trunc(r.x()), at), QPointF(std::trunc(r.x() + r.width()), at));
}

// Lays out the two main texts of a flag icon: the first inside the flag,
// firstLeft in from the left and firstRight in from the right, the second
// in the box below it, secondRight in from the right. Gives the separator.
double layoutFlagTexts(Z_Object* icon, double firstLeft, double firstRight, double secondRight)
{
    // Both split offsets are cleared before the new separator is known.
    icon->splitY1 = 0;
    icon->splitY2 = 0;
    const QRectF r = icon->boundingRect();
    icon->text_icon()->setPos(r.x() + firstLeft, 0);
    icon->text_icon()->setWidth(r.width() - firstLeft - firstRight);
    // The separator lies one unit below the first text. Example: a first text 19 high gives s1 20;
    // a second text 30 high makes the bottom 50, kept at 50 even with a minHeight of 40.
    const double s1 = icon->text_icon()->boundingRect().height() + 1;
    icon->text_icon2()->setPos(r.x(), s1);
    icon->text_icon2()->setWidth(r.width() - secondRight);
    const double bottom = s1 + icon->text_icon2()->boundingRect().height();
    // Position and width stay; only the height follows the texts, never below minHeight.
    icon->setBound(QRectF(r.x(), r.y(), r.width(), std::max(icon->minHeight(), bottom)));
    icon->splitY1 = s1;
    return s1;
}

// The stored outline of a flag icon from its bound and separator.
FlagOutline flagOutline(const QRectF& r, double s1, double b, double a)
{
    FlagOutline o;
    // Example: bound x -50, y 0, w 100, h 50, s1 20, b 10 and a 18 give upperLeftX -40, boxRightX
    // 32, tailBottomY 30, tipX 34, tipY 15 and rightX 50.
    o.upperLeftX = r.x() + b;
    o.lowerLeftX = r.x();
    o.topY = r.y();
    o.separatorY = s1;
    o.bottomY = r.y() + r.height();
    o.rightX = r.x() + r.width();
    o.boxRightX = r.x() + r.width() - a;
    o.tailBottomY = s1 + b;
    o.tipX = r.x() + r.width() - a + 2;
    o.tipY = r.y() + (s1 + b - r.y()) / 2;
    o.b = b;
    o.a = a;
    return o;
}

// Where a horizontal line at half the icon's height leaves the flag icon
// on its left.
double flagLeftX(const QRectF& r, const FlagOutline& o)
{
    // When the separator lies below mid height, a line there meets the flag's indented edge at x
    // plus b; otherwise it meets the box.
    return o.separatorY > r.height() / 2 ? r.x() + o.b : r.x();
}

// The layout of an input or output: the first text inside the flag, clear
// of its notch or point, the second in the box; gives the outline.
FlagOutline layoutFlagIcon(Z_Object* icon)
{
    // With the 20 by 20 flag inset, b is 10 and a is 18.
    const double b = icon->inset().width() / 2;
    const double a = icon->inset().width() - 2;
    const double s1 = layoutFlagTexts(icon, b, a, a);
    return flagOutline(icon->boundingRect(), s1, b, a);
}

// Where a line at half height leaves an input (notch) or output (point) on
// its right: the box below the flag's tail, else the flag's slanted edge.
double flagRightX(const QRectF& r, const FlagOutline& o, bool notch)
{
    const double m = r.height() / 2;
    const double tail = o.tailBottomY;
    // Below the flag's tail only the box remains, so its right edge is the answer.
    if (m > tail)
        return o.boxRightX;
    const double depth = o.rightX - o.tipX;
    const double d = tail - o.tipY;
    // A tail not below the tip leaves no slant to measure, so the full right edge is used.
    if (d <= 0)
        return o.rightX;
    if (!notch)
        return o.rightX - depth * std::abs(m - o.tipY) / d;
    // Using the example outline with m 25: an output gives 50 - 16 * 10 / 15, about 39.3, and an
    // input gives 50 - 16 * 5 / 15, about 44.7.
    return o.rightX - depth * (m < o.tipY ? m : tail - m) / d;
}

// The flag and the box of an input or output: the flag's right end is
// given by tipEnd, the box stands below the separator.
void drawFlagAndBox(QPainter* painter, const FlagOutline& o, const QPolygonF& flag)
{
    painter->drawPolygon(flag);
    // The box spans from the lower left at the separator to the box's right edge at the bottom.
    painter->drawRect(QRectF(QPointF(o.lowerLeftX, o.separatorY), QPointF(o.boxRightX, o.bottomY)));
}

} // namespace

Z_Shelf::Z_Shelf(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idShelf);
    setHasInset(false);
    showBlock(text_icon2());
}

Z_Shelf::~Z_Shelf() = default;

void Z_Shelf::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("shelf"), out, level, asItem);
}

QString Z_Shelf::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Shelf");
}

QString Z_Shelf::traceText()
{
    return blocksTraceText(this, {text_icon(), text_icon2()});
}

void Z_Shelf::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const QRectF r = boundingRect();
    painter->drawRect(r);
    // One divider between the two texts, at splitY1 below the top.
    drawDivider(painter, r, splitY1);
}

Z_Shelf3::Z_Shelf3(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idShelf3);
    setHasInset(false);
    showBlock(text_icon2());
    showBlock(text_icon3());
}

Z_Shelf3::~Z_Shelf3() = default;

void Z_Shelf3::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("shelf3"), out, level, asItem);
}

QString Z_Shelf3::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Triple shelf");
}

QString Z_Shelf3::traceText()
{
    return blocksTraceText(this, {text_icon(), text_icon2(), text_icon3()});
}

void Z_Shelf3::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const QRectF r = boundingRect();
    painter->drawRect(r);
    drawDivider(painter, r, splitY1);
    drawDivider(painter, r, splitY2);
}

Z_Input::Z_Input(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idInput);
    setHasInset(true);
    showBlock(text_icon2());
}

Z_Input::~Z_Input() = default;

QSizeF Z_Input::inset() const
{
    return flagInset;
}

void Z_Input::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("input"), out, level, asItem);
}

QString Z_Input::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Input");
}

QString Z_Input::traceText()
{
    return blocksTraceText(this, {text_icon(), text_icon2()});
}

void Z_Input::geometry()
{
    outline = layoutFlagIcon(this);
}

double Z_Input::outlineLeftX() const
{
    return flagLeftX(boundingRect(), outline);
}

double Z_Input::outlineRightX() const
{
    return flagRightX(boundingRect(), outline, true);
}

void Z_Input::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const FlagOutline& o = outline;
    // The notch: the right edge runs in from the top right corner to the tip and back out to the
    // tail's bottom right, then steps in to the box.
    drawFlagAndBox(painter, o,
                   QPolygonF({QPointF(o.upperLeftX, o.separatorY), QPointF(o.upperLeftX, o.topY),
                              QPointF(o.rightX, o.topY), QPointF(o.tipX, o.tipY),
                              QPointF(o.rightX, o.tailBottomY), QPointF(o.boxRightX, o.tailBottomY),
                              QPointF(o.boxRightX, o.separatorY), QPointF(o.upperLeftX, o.separatorY)}));
}

Z_Output::Z_Output(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idOutput);
    setHasInset(true);
    showBlock(text_icon2());
}

Z_Output::~Z_Output() = default;

QSizeF Z_Output::inset() const
{
    return flagInset;
}

void Z_Output::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("output"), out, level, asItem);
}

QString Z_Output::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Output");
}

QString Z_Output::traceText()
{
    return blocksTraceText(this, {text_icon(), text_icon2()});
}

void Z_Output::geometry()
{
    outline = layoutFlagIcon(this);
}

double Z_Output::outlineLeftX() const
{
    return flagLeftX(boundingRect(), outline);
}

double Z_Output::outlineRightX() const
{
    return flagRightX(boundingRect(), outline, false);
}

void Z_Output::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const FlagOutline& o = outline;
    // The point: the tip stands at the full right edge, with the flag's corners set back at tipX.
    drawFlagAndBox(painter, o,
                   QPolygonF({QPointF(o.upperLeftX, o.separatorY), QPointF(o.upperLeftX, o.topY),
                              QPointF(o.tipX, o.topY), QPointF(o.rightX, o.tipY),
                              QPointF(o.tipX, o.tailBottomY), QPointF(o.boxRightX, o.tailBottomY),
                              QPointF(o.boxRightX, o.separatorY), QPointF(o.upperLeftX, o.separatorY)}));
}

Z_ParallelProccess::Z_ParallelProccess(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idParallelProccess);
    setHasInset(true);
    showBlock(text_icon2());
}

Z_ParallelProccess::~Z_ParallelProccess() = default;

QSizeF Z_ParallelProccess::inset() const
{
    return flagInset;
}

void Z_ParallelProccess::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_process"), out, level, asItem);
}

QString Z_ParallelProccess::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Interaction");
}

QString Z_ParallelProccess::traceText()
{
    return blocksTraceText(this, {text_icon(), text_icon2()});
}

void Z_ParallelProccess::geometry()
{
    // With the 20 unit inset, b is 10: the first text starts 10 in from the left and reaches the
    // right edge, while the second and the box stop 10 short of it.
    const double b = inset().width() / 2;
    const double s1 = layoutFlagTexts(this, b, 0, b);
    outline = flagOutline(boundingRect(), s1, b, b);
    // The interaction has no notch or point.
    outline.tipX = outline.rightX;
    outline.tipY = outline.topY;
}

double Z_ParallelProccess::outlineLeftX() const
{
    return flagLeftX(boundingRect(), outline);
}

double Z_ParallelProccess::outlineRightX() const
{
    const double m = boundingRect().height() / 2;
    // Below the flag's tail the box edge is met, else the flag's straight right edge.
    return m > outline.tailBottomY ? outline.boxRightX : outline.rightX;
}

void Z_ParallelProccess::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    usePenAndBrush(painter, this);
    const FlagOutline& o = outline;
    // The flag's right edge is a straight vertical from the top to the tail.
    painter->drawPolygon(QPolygonF({QPointF(o.upperLeftX, o.separatorY), QPointF(o.upperLeftX, o.topY),
                                    QPointF(o.rightX, o.topY), QPointF(o.rightX, o.tailBottomY),
                                    QPointF(o.boxRightX, o.tailBottomY), QPointF(o.boxRightX, o.separatorY),
                                    QPointF(o.upperLeftX, o.separatorY)}));
    painter->drawRect(QRectF(QPointF(o.lowerLeftX, o.separatorY), QPointF(o.boxRightX, o.bottomY)));
}

namespace {

bool isSecondText(const QString& tag)
{
    // Accepts both the second block's main text and its up text.
    return tag == QLatin1String("text_icon2") || tag == QLatin1String("text_icon2_up");
}

} // namespace

bool Z_Shelf::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}

bool Z_Shelf3::isTextTag(const QString& tag)
{
    return isSecondText(tag) || tag == QLatin1String("text_icon3")
        || tag == QLatin1String("text_icon3_up") || Z_ObjectVertical::isTextTag(tag);
}

bool Z_Input::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}

bool Z_Output::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}

bool Z_ParallelProccess::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}
