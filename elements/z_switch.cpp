/*
 * Implements the switch: its header (Z_Choice), the emitter below it (Z_ChoiceEmitter) from which
 * further columns hang, and two case icons drawn alike by paintCase. The header lays out up to
 * three texts between its slanted sides when func is set, and otherwise uses the base layout.
 * Every dot update on the header ends by hiding its down dot. During a trace the header asks the
 * user for a route and maps the answer to the emitter or to a column head found through columns().
 */
#include "elements/z_switch.h"

#include "elements/itemxml.h"
#include "elements/pointedbox.h"
#include "elements/shapes.h"
#include "model/gxchart.h"
#include "model/modelshell.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <algorithm>

namespace {

// A function header's texts keep this much off the inset.
const double functionMargin = 6.0;

// A case icon: its pentagon, white under a red cross-hatch while the layout
// marks it as a repeated case, and the line across the foot of its point.
void paintCase(QPainter* painter, Z_Object* icon)
{
    const QRectF r = icon->boundingRect();
    PointedBox::paintMarkable(painter, icon, PointedBox::shape(r, true));
    // The foot line lies pointHeight above the box's bottom edge, so it crosses where the point
    // begins.
    const double foot = r.y() + r.height() - PointedBox::pointHeight;
    painter->drawLine(QPointF(r.x(), foot), QPointF(r.x() + r.width(), foot));
}

} // namespace

Z_Choice::Z_Choice(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idChoice);
    setHasInset(true);
    func = false;
}

Z_Choice::~Z_Choice() = default;

void Z_Choice::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("choice"), out, level, asItem,
                                       [this](QString& text, int childLevel) {
                                           // The func element is written only when set.
                                           if (func)
                                               text += xmlIndent(childLevel)
                                                   + QStringLiteral("<func v=\"yes\"/>\n");
                                       });
}

bool Z_Choice::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("func") || Z_ObjectVertical::isOwnTag(tag);
}

QString Z_Choice::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Choice");
}

void Z_Choice::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    const QRectF r = boundingRect();
    const double iw = inset().width();
    // The slant takes the inset width, so the inset sets how far the sides lean.
    painter->drawPolygon(Shapes::leaningRight(r, iw));
    if (func)
        Shapes::drawFunctionStrokes(painter, r, iw);
}

void Z_Choice::geometry()
{
    if (!func) {
        Z_ObjectVertical::geometry();
        return;
    }
    // Without a second or third text the split positions stay 0.
    splitY1 = 0;
    splitY2 = 0;
    const QRectF r = boundingRect();
    const double iw = inset().width();
    const double left = r.x() + iw + functionMargin;
    // Worked example: with x -100, width 200 and inset 10, the texts start at -84 and are 168 wide
    // (200 - 20 - 12).
    const double width = r.width() - 2 * iw - 2 * functionMargin;

    text_icon()->setWidth(width);
    text_icon()->setPos(left, 0);
    const double t1 = text_icon()->boundingRect().height();
    // Each later text starts 1 below the bottom of the one before it.
    splitY1 = t1 + 1;
    double total = t1;
    if (isBlockShown(BlockIcon2)) {
        text_icon2()->setWidth(width);
        text_icon2()->setPos(left, splitY1);
        const double t2 = text_icon2()->boundingRect().height();
        splitY2 = splitY1 + t2 + 1;
        total = splitY1 + t2;
    }
    if (isBlockShown(BlockIcon3)) {
        text_icon3()->setWidth(width);
        text_icon3()->setPos(left, splitY2);
        total = splitY2 + text_icon3()->boundingRect().height();
    }
    // Only the height changes: the texts' total or minHeight, whichever is larger.
    setBound(QRectF(r.x(), r.y(), r.width(), std::max(total, minHeight())));
}

void Z_Choice::hideDownDot()
{
    // A down dot that was never made needs no hiding.
    ZDot* down = dotIfMade(DotDown);
    if (!down)
        return;
    down->setDotVisible(false);
    // The role is cleared too, not just the visibility.
    down->setRole(0);
}

void Z_Choice::generateLins()
{
    // Each dot update here calls the base first and then hides the down dot, so the base can never
    // leave it offered.
    Z_ObjectVertical::generateLins();
    hideDownDot();
}

void Z_Choice::showDotsForBlock()
{
    Z_ObjectVertical::showDotsForBlock();
    hideDownDot();
}

void Z_Choice::showDotsForButton()
{
    Z_ObjectVertical::showDotsForButton();
    hideDownDot();
}

void Z_Choice::showDotsForLeft()
{
    Z_ObjectVertical::showDotsForLeft();
    hideDownDot();
}

void Z_Choice::showDotsForRight()
{
    Z_ObjectVertical::showDotsForRight();
    hideDownDot();
}

void Z_Choice::showDots()
{
    Z_ObjectVertical::showDots();
    hideDownDot();
}

Z_ObjectVertical* Z_Choice::traceNext()
{
    ModelShell* shell = ModelShell::instance();
    QPointer<GXChart> chart = masterChart();
    auto* emitter = qobject_cast<Z_ChoiceEmitter*>(belowObjV());
    if (!shell || !chart || !emitter)
        return nullptr;
    // Guards this header across the wait; if it or the chart was deleted, the step returns null.
    QPointer<Z_Choice> self(this);
    // The choices number the columns plus one. With two further columns there are three choices:
    // route 0 goes to the emitter, and route 2 goes to columns.at(1)'s first icon.
    const int route = shell->traceRoute(emitter->columns().size() + 1, chart->traceColor);
    if (!self || !chart)
        return nullptr;
    // The switch is looked at again: the wait ran the event loop.
    emitter = qobject_cast<Z_ChoiceEmitter*>(belowObjV());
    const QList<Z_VLine*> columns = emitter ? emitter->columns() : QList<Z_VLine*>();
    Z_ObjectVertical* next = nullptr;
    if (route == 0)
        next = emitter;
    else if (route > 0 && route <= columns.size())
        next = columns.at(route - 1)->firstObjV();
    // Any other answer, or a column with no first icon, abandons the step.
    if (!next)
        chart->abandonTraceStep();
    return next;
}

Z_Variant::Z_Variant(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idVariant);
    setHasInset(false);
    // The initial box is centred on x = 0, minWidth wide and 50 high.
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_Variant::~Z_Variant() = default;

void Z_Variant::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("variant"), out, level, asItem);
}

QString Z_Variant::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Variant");
}

void Z_Variant::geometry()
{
    // Whatever shift was stored, the case stands at its least distance below
    // the icon above. No shift is kept at all, so that what a document says
    // of a case does not depend on how often the chart was laid out.
    manual = QPointF(0, 0);
    PointedBox::layout(this, false);
}

void Z_Variant::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    paintCase(painter, this);
}

Z_VariantOne::Z_VariantOne(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idVariantOne);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_VariantOne::~Z_VariantOne() = default;

void Z_VariantOne::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("variant_one"), out, level, asItem);
}

QString Z_VariantOne::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Name route");
}

void Z_VariantOne::geometry()
{
    PointedBox::layout(this, false);
}

void Z_VariantOne::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    paintCase(painter, this);
}

Z_ChoiceEmitter::Z_ChoiceEmitter(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idChoiceEmitter);
}

Z_ChoiceEmitter::~Z_ChoiceEmitter() = default;

void Z_ChoiceEmitter::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("choice_emitter"), out, level, asItem);
}

QString Z_ChoiceEmitter::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Choice emitter");
}

void Z_ChoiceEmitter::generateLins()
{
    setLinsDown({});
    setLinsLeft({});
    // The right side takes only a holder; the down and left sides take nothing.
    setLinsRight({Defs::ibHolder});
}

void Z_ChoiceEmitter::showDotsForVariant()
{
    // For a new variant only the right dot is offered.
    dotRight()->setDotVisible(true);
}

void Z_ChoiceEmitter::placeLinkLine()
{
    QGraphicsLineItem* link = lineItem();
    ZPrimaObject* rightmost = rightmostVLine();
    // With no column to the right, the bar is hidden.
    if (!rightmost) {
        link->setVisible(false);
        return;
    }
    // The scene distance between the two origins, for example 240 when the node is at x 100 and
    // the rightmost column at 340.
    const double d = rightmost->mapToScene(QPointF(0, 0)).x() - mapToScene(QPointF(0, 0)).x();
    link->setLine(0, 0, d, 0);
    // The bar is set at half the node's height, level with its middle.
    link->setPos(0, boundingRect().height() / 2);
    link->setVisible(true);
}

QPointF Z_ChoiceEmitter::naturalPos()
{
    manual = QPointF(0, 0);
    return Z_Join::naturalPos();
}

QList<Z_VLine*> Z_ChoiceEmitter::columns() const
{
    QList<Z_VLine*> result;
    QSet<Z_VLine*> seen;
    // The walk starts at rightline only if it is a line, then follows rightVLine; a repeated line
    // ends it.
    for (auto* column = qobject_cast<Z_VLine*>(rightline.data()); column && !seen.contains(column);
         column = column->rightVLine()) {
        seen.insert(column);
        result.append(column);
    }
    return result;
}

void Z_Choice::addLayoutInputs(LayoutDigest& digest) const
{
    Z_ObjectVertical::addLayoutInputs(digest);
    // The func flag changes the layout, so it is part of the digest.
    digest.addWord(func);
}
