/*
 * Holds one icon: a bound, a line item, up to BlockCount text blocks (outer ones set around the
 * bound, main ones stacked inside it) and DotCount dots. Blocks and dots are made on first request
 * through block() and dot(). Until then, placeOuterBlock and placeDot record where they would
 * stand, and makeBlock and makeDot apply those places when the items are made. geometry() sizes
 * the bound to the main texts, and fitLayout() then places the outer blocks around that bound.
 * Setters that change what the layout reads bump LayoutStamp only when the value really changes.
 */
#include "model/z_object.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/lineitem.h"
#include "model/report.h"
#include "model/xmlwriter.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace {

// The "r g b a" form that getBrushColor parses, and the value it falls back to when the colour
// text is malformed.
const QString whiteColorText = QStringLiteral("255 255 255 255");

// A text that was never made counts as blank, the same as a made text that is empty or holds only
// white space.
bool isBlank(const Z_GText* text)
{
    return !text || text->isBlank();
}

// An icon's outline and fill as it starts: copies share them.
const QPen& outlinePen()
{
    // Built once and returned by reference, so every icon starts from the same pen object.
    static const QPen pen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

const QBrush& whiteFill()
{
    static const QBrush fill(QColor(255, 255, 255, 255), Qt::SolidPattern);
    return fill;
}

} // namespace

const QPen& Z_Object::thinLinePen()
{
    static const QPen pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Only the BlockIcon block is made here; every other block and every dot waits until first asked
// for.
Z_Object::Z_Object(QGraphicsItem* parent)
    : ZPrimaObject(parent)
{
    setAkaIcon();

    m_lineItem = new LineItem(0, 0, 10, 0, this);
    m_lineItem->setPen(thinLinePen());

    setAllowedControls(true, true, true, true, true);
    setKindObject(0);

    makeBlock(BlockIcon);

    pen = outlinePen();
    brushColorText = whiteColorText;
    brush = whiteFill();

    setAcceptHoverEvents(true);
    setFlag(ItemIsFocusable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, false);

    // With side texts off, only outer blocks already made are touched, and none exist yet, so this
    // call only records the flag.
    Z_Object::setSideTextsOff(true);

    rightObjRName = QLatin1String("");
    leftObjLName = QLatin1String("");

    // Centred on x = 0: for a minWidth of 40 the bound runs from -20 to 20, and it is 25 high.
    setBound(QRectF(-minWidth / 2, 0, minWidth, 25));
}

Z_Object::~Z_Object()
{
    // The texts outlive this part of the icon for a moment: nothing they
    // emit while going may reach a half-destroyed icon.
    for (Z_Textbox* block : m_blocks) {
        if (!block)
            continue;
        // Only texts already made are disconnected; asking for the others would make them during
        // destruction.
        for (Z_GText* text : {block->baseTextIfMade(), block->upTextIfMade()}) {
            if (text)
                disconnect(text, nullptr, this, nullptr);
        }
    }
    // Each slot is cleared after its delete, so the arrays never hold a deleted item while the
    // rest of the icon goes.
    for (int side = DotCount - 1; side >= 0; --side) {
        delete m_dots[side];
        m_dots[side] = nullptr;
    }
    for (int which = BlockCount - 1; which >= 0; --which) {
        delete m_blocks[which];
        m_blocks[which] = nullptr;
    }
    delete m_lineItem;
    m_lineItem = nullptr;
}

void Z_Object::adoptText(Z_GText* text)
{
    // UniqueConnection lets a text be adopted again without its slots running twice per signal.
    connect(text, &Z_GText::onChangedText, this, &Z_Object::reactOnTextChanged, Qt::UniqueConnection);
    connect(text, &Z_GText::onEditBegin, this, &Z_Object::reactOnEditBegin, Qt::UniqueConnection);
    connect(text, &Z_GText::onEditEnd, this, &Z_Object::reactOnEditEnd, Qt::UniqueConnection);
    // Up texts do not report cursor moves to the icon; only base texts do.
    if (!text->isUpText())
        connect(text, &Z_GText::onChangedTextCursor, this, &Z_Object::reactOnChangedTextCursor,
                Qt::UniqueConnection);
}

// Const, yet it makes the missing block, so callers always get a block back, never null.
Z_Textbox* Z_Object::block(Block which) const
{
    if (Z_Textbox* made = m_blocks[which])
        return made;
    return const_cast<Z_Object*>(this)->makeBlock(which);
}

ZDot* Z_Object::dot(DotSide side) const
{
    if (ZDot* made = m_dots[side])
        return made;
    return const_cast<Z_Object*>(this)->makeDot(side);
}

// Outer blocks are those with an index below BlockIcon; the main ones are BlockIcon and the blocks
// after it.
Z_Textbox* Z_Object::makeBlock(Block which)
{
    auto* block = new Z_Textbox(this);
    m_blocks[which] = block;
    block->setOwner(this);
    if (which < BlockIcon) {
        // Blank, so shown only while the outer blocks are on.
        block->setUpperOff(true);
        block->setEnabled(!m_sideTextsOff);
        block->setBaseVisible(!m_sideTextsOff);
        // A place recorded by placeOuterBlock before the block existed is applied now, shown by
        // bit `which` of m_outerPlaced.
        if (m_outerPlaced & (1u << which)) {
            block->fitLayout();
            block->setPos(m_outerPos[which]);
        }
    } else {
        // Main blocks other than BlockIcon start disabled and hidden; layoutMainTexts places them
        // only while they are shown.
        if (which != BlockIcon) {
            block->setEnabled(false);
            block->setVisible(false);
        }
        block->setUpVisible(false);
        block->setMainTexts(true);
    }
    // Stacked where it would stand had every block been made with the icon:
    // the outer ones under the main ones, the main ones in their order and
    // under whatever the icon's kind adds.
    QGraphicsItem* above = nullptr;
    // The first made block with a higher index is taken. For example, making BlockTr when BlockCr
    // already exists stacks it just before BlockCr.
    for (int next = which + 1; next < BlockCount && !above; ++next)
        above = m_blocks[next];
    // If no later block exists, the block goes under the first child after BlockIcon that shares
    // its z value and is not a block.
    if (!above && which != BlockIcon) {
        const QList<QGraphicsItem*> children = childItems();
        for (int i = children.indexOf(m_blocks[BlockIcon]) + 1; i < children.size() && !above; ++i) {
            QGraphicsItem* child = children.at(i);
            if (child != block && child->zValue() == block->zValue()
                && !std::count(std::begin(m_blocks), std::end(m_blocks), child))
                above = child;
        }
    }
    if (above)
        block->stackBefore(above);
    blockMade(which, block);
    return block;
}

ZDot* Z_Object::makeDot(DotSide side)
{
    // Indexed by DotSide, so the array order must match that enum.
    static const int locations[DotCount] = {ZDot::SideAbove, ZDot::SideBelow, ZDot::SideLeft,
                                            ZDot::SideRight};
    auto* dot = new ZDot(this);
    m_dots[side] = dot;
    dot->setLocAtMaster(locations[side]);
    dot->setDotVisible(false);
    // The dot starts hidden at the place placeDot last recorded.
    dot->setPos(m_dotPos[side]);
    return dot;
}

bool Z_Object::isBlockShown(Block which) const
{
    const Z_Textbox* block = m_blocks[which];
    return block && block->isVisibleTo(this);
}

QPointF Z_Object::dotPos(DotSide side) const
{
    // Until the dot is made, its position is the recorded one.
    return m_dots[side] ? m_dots[side]->pos() : m_dotPos[side];
}

void Z_Object::placeDot(DotSide side, const QPointF& pos)
{
    m_dotPos[side] = pos;
    if (m_dots[side])
        m_dots[side]->setPos(pos);
}

// An unmade block counts as an empty text's width with no height, so its neighbours are placed as
// if an empty block stood there.
QSizeF Z_Object::outerBlockSize(Block which) const
{
    if (const Z_Textbox* block = m_blocks[which])
        return block->boundingRect().size();
    return QSizeF(Z_Textbox::emptyTextSize(-1).width(), 0);
}

void Z_Object::placeOuterBlock(Block which, const QPointF& pos)
{
    if (Z_Textbox* block = m_blocks[which]) {
        block->setPos(pos);
        return;
    }
    // Both the place and its bit are kept, so makeBlock can tell a recorded origin from one that
    // was never set.
    m_outerPos[which] = pos;
    m_outerPlaced |= quint16(1u << which);
}

// Only the pointers are swapped; the items keep their positions and stacking.
void Z_Object::swapBlocks(Block a, Block b)
{
    std::swap(m_blocks[a], m_blocks[b]);
    LayoutStamp::bump();
}

void Z_Object::addLayoutInputs(LayoutDigest& digest) const
{
    digest.addReal(minWidth);
    digest.addWord(markFlag);
}

QList<Z_Textbox*> Z_Object::outerBlocks() const
{
    // Reads through the text_ accessors, unlike madeOuterBlocks, which reads the array and skips
    // empty slots.
    return {text_tl(), text_tcl(), text_tcr(), text_tr(), text_cr(), text_br(), text_bcr(), text_bcl(), text_bl()};
}

QList<Z_Textbox*> Z_Object::madeOuterBlocks() const
{
    QList<Z_Textbox*> made;
    for (int which = BlockTl; which < BlockIcon; ++which) {
        if (m_blocks[which])
            made.append(m_blocks[which]);
    }
    return made;
}

QColor Z_Object::getBrushColor()
{
    // KeepEmptyParts makes a doubled space yield five parts, so "255  255 255 255" is rejected
    // rather than read as four values.
    const QStringList parts = brushColorText.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    bool valid = parts.size() == 4;
    int components[4] = {255, 255, 255, 255};
    // Each part must be a base-10 integer from 0 to 255: "10 20 30 40" gives QColor(10, 20, 30,
    // 40), and "10 20 300 40" fails at the third part.
    for (int i = 0; valid && i < 4; ++i) {
        bool ok = false;
        components[i] = parts.at(i).toInt(&ok, 10);
        valid = ok && components[i] >= 0 && components[i] <= 255;
    }
    if (valid)
        return QColor(components[0], components[1], components[2], components[3]);
    // Reset before the box: a repaint while it is up must not parse again.
    brushColorText = whiteColorText;
    report(QStringLiteral("Z_Object::getBrushColor"), QStringLiteral("BAD color"));
    return QColor(255, 255, 255, 255);
}

// A gap worked out from scene places (a shift onto the grid, a drag) may hold
// more digits than its document keeps: held as the document gives it back, it
// places the icon where the chart read from that document places it, after
// undo and redo too.
void Z_Object::setGap(double value)
{
    value = xmlKeptNumber(value);
    // The comparison uses the rounded value, so a change that only adds digits the document drops
    // does not count as a layout change.
    if (m_gap != value)
        LayoutStamp::bump();
    m_gap = value;
}

void Z_Object::setBrushColor(const QString& colour)
{
    brushColorText = colour;
    brush.setColor(getBrushColor());
    update();
}

QString Z_Object::colorToString(const QColor& colour)
{
    // Writes exactly the four-number form that getBrushColor parses.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

void Z_Object::setAllowedControls(bool left, bool right, bool down, bool move, bool body)
{
    m_allowedControls.left = left;
    m_allowedControls.right = right;
    m_allowedControls.down = down;
    m_allowedControls.move = move;
    m_allowedControls.body = body;
}

void Z_Object::addWidth(double dw)
{
    // Keeps x, y and height. A width below minWidth is refused outright, not clamped: with
    // minWidth 40, a width of 50 and dw -20, nothing changes.
    const QRectF r = boundingRect();
    const double w = r.width() + dw;
    if (w < minWidth)
        return;
    setBound(QRectF(r.x(), r.y(), w, r.height()));
}

Z_GText* Z_Object::focusedText() const
{
    // Main blocks are searched first, each by base text then up text; outer blocks are checked
    // only for their base text.
    for (Z_Textbox* block : {m_blocks[BlockIcon], m_blocks[BlockIcon2], m_blocks[BlockIcon3]}) {
        if (!block)
            continue;
        for (Z_GText* text : {block->baseTextIfMade(), block->upTextIfMade()}) {
            if (text && text->hasFocus())
                return text;
        }
    }
    for (Z_Textbox* block : madeOuterBlocks()) {
        Z_GText* text = block->baseTextIfMade();
        if (text && text->hasFocus())
            return text;
    }
    return nullptr;
}

void Z_Object::selectInGrabber()
{
    GXChart* chart = masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    // Without a chart, a rep or a grabber, the icon is simply not selected.
    if (!rep || !rep->grabber())
        return;
    rep->grabber()->attachZObject(this, true);
}

void Z_Object::normalizeBound()
{
    const QRectF r = boundingRect();
    const double w = r.width();
    const double h = r.height();
    // Kind 1 is kept centred on x = 0 and moved back to the origin when its left edge is not
    // negative; every other kind starts at x = 0.
    if (kindObject() == 1) {
        if (r.x() >= 0) {
            setBound(QRectF(-w / 2, 0, w, h));
            setPos(0, 0);
        }
    } else if (r.x() < 0) {
        setBound(QRectF(0, 0, w, h));
    }
}

QRectF Z_Object::rectWithTexts() const
{
    const QRectF r = boundingRect();
    double left = r.left();
    double top = r.top();
    double right = r.right();
    double bottom = r.bottom();

    // Which sides of the bound each outer block may push out; a plain array,
    // as this runs several times per icon on every refresh.
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    const std::pair<Block, int> reach[] = {
        {BlockTl, Left | Top},     {BlockTcl, Left | Top},     {BlockTcr, Right | Top},
        {BlockTr, Right | Top},    {BlockCr, Right | Top},     {BlockBr, Right | Bottom},
        {BlockBcr, Right | Bottom}, {BlockBcl, Left | Bottom}, {BlockBl, Left | Bottom}};
    for (const auto& entry : reach) {
        const Z_Textbox* block = m_blocks[entry.first];
        // Empty outer blocks never widen the rectangle, even when they are shown.
        if (!block || block->isEmpty())
            continue;
        const QRectF b = block->boundingRect().translated(block->pos());
        if (entry.second & Left)
            left = std::min(left, b.left());
        if (entry.second & Top)
            top = std::min(top, b.top());
        if (entry.second & Right)
            right = std::max(right, b.right());
        if (entry.second & Bottom)
            bottom = std::max(bottom, b.bottom());
    }
    // The result reaches at least 10 past each side and 12 above and below the bound. A bound of
    // (-20, 0, 40, 25) with no texts gives (-30, -12) to (30, 37).
    return QRectF(QPointF(std::min(left, r.left() - 10.0), std::min(top, r.top() - 12.0)),
                  QPointF(std::max(right, r.right() + 10.0), std::max(bottom, r.bottom() + 12.0)));
}

void Z_Object::copyTextsTo(Z_Object* target)
{
    if (!target || target == this)
        return;
    // Pairs of blocks; only texts that were made can hold anything.
    // The target's block is made only for a text to copy.
    QList<QPair<Z_GText*, Block>> pairs;
    for (int which = BlockTl; which < BlockCount; ++which) {
        const Z_Textbox* from = m_blocks[which];
        if (!from)
            continue;
        // Outer blocks hold only a base text, and main blocks a base and an up text.
        pairs.append(qMakePair(from->baseTextIfMade(), Block(which)));
        if (which >= BlockIcon)
            pairs.append(qMakePair(from->upTextIfMade(), Block(which)));
    }
    for (const auto& pair : qAsConst(pairs)) {
        // Texts with no plain text are skipped, so the target never gets a block made only to stay
        // empty.
        if (!pair.first || pair.first->toPlainText().isEmpty())
            continue;
        Z_Textbox* to = target->block(pair.second);
        Z_GText* copy = pair.first->isUpText() ? to->upText() : to->baseText();
        copy->setHtml(pair.first->toHtml());
        copy->setVisible(true);
    }
    target->setBound(boundingRect());
    target->setMinHeight(minHeight());
}

QSizeF Z_Object::inset() const
{
    if (!m_hasInset)
        return QSizeF(0, 0);
    const double h = boundingRect().height();
    // The width is capped at 20: a height of 60 gives (20, 30), and a height of 30 gives (15, 15).
    return QSizeF(std::min(h / 2, 20.0), h / 2);
}

void Z_Object::geometry()
{
    if (!m_hasInset) {
        const QRectF r = boundingRect();
        // Without an inset, one layout is enough: the texts' width does not depend on the height.
        setBound(QRectF(r.x(), r.y(), r.width(), std::max(minHeight(), layoutMainTexts(0, 0))));
        return;
    }
    settleMainTexts(0.75, 0);
}

QVector<double> Z_Object::mainTextsPlace() const
{
    const QRectF r = boundingRect();
    // Presence flags come before each block's and each text's values, so vectors from icons with
    // different made parts never compare equal by chance.
    QVector<double> place = {r.x(), r.y(), r.width(), r.height(), splitY1, splitY2};
    for (Block which : {BlockIcon, BlockIcon2, BlockIcon3}) {
        const Z_Textbox* block = m_blocks[which];
        place << (block ? 1.0 : 0.0);
        if (!block)
            continue;
        const QRectF b = block->boundingRect();
        place << block->x() << block->y() << b.x() << b.y() << b.width() << b.height();
        for (const Z_GText* text : {block->upTextIfMade(), block->baseTextIfMade()}) {
            place << (text ? 1.0 : 0.0);
            if (text)
                place << text->x() << text->y() << text->textWidth();
        }
    }
    return place;
}

void Z_Object::settleMainTexts(double insetShare, double margin)
{
    // The passes go through heights they leave again: when the icon and its
    // texts end where they began, no change is counted.
    const quint64 count = LayoutStamp::now();
    const QVector<double> before = mainTextsPlace();
    const QRectF r = boundingRect();
    double height = minHeight();
    bool settled = false;
    // With an inset, the texts' width depends on the height and the height on the texts. Suppose
    // the first pass at height 25 leaves an inset of 12.5 and the texts need 40: the next pass
    // runs at 40 with an inset of 20 and narrower texts, which may need more height. Up to eight
    // passes are run.
    for (int pass = 0; pass < 8 && !settled; ++pass) {
        setBound(QRectF(r.x(), r.y(), r.width(), height));
        const double next = std::max(minHeight(), layoutMainTexts(insetShare, margin));
        settled = next == height;
        height = next;
    }
    // If no pass settled, the last height found is kept, although the texts were laid out at the
    // height before it.
    if (!settled)
        setBound(QRectF(r.x(), r.y(), r.width(), height));
    if (LayoutStamp::now() != count && mainTextsPlace() == before)
        LayoutStamp::rewind(count);
}

double Z_Object::layoutMainTexts(double insetShare, double margin)
{
    splitY1 = 0;
    splitY2 = 0;
    // The inset share plus the margin is taken off each side of the bound.
    const double in = insetShare * inset().width() + margin;
    const QRectF r = boundingRect();
    const double left = r.x() + in;
    const double width = r.width() - 2 * in;

    text_icon()->setPos(left, 0);
    text_icon()->setWidth(width);
    const double h1 = text_icon()->boundingRect().height();
    // splitY1 is set even when the second block is hidden; splitY2 stays 0 unless that block is
    // shown.
    splitY1 = h1 + 1;
    double content = h1;

    if (isBlockShown(BlockIcon2)) {
        text_icon2()->setWidth(width);
        text_icon2()->setPos(left, h1 + 1);
        const double h2 = text_icon2()->boundingRect().height();
        splitY2 = h1 + 1 + h2 + 1;
        content = h1 + 1 + h2;
    }
    if (isBlockShown(BlockIcon3)) {
        text_icon3()->setWidth(width);
        text_icon3()->setPos(left, splitY2);
        content = splitY2 + text_icon3()->boundingRect().height();
    }
    // This returns the stacked height of the shown main blocks; the caller decides whether the
    // bound grows to fit it.
    return content;
}

void Z_Object::fitLayout()
{
    // A block not made stands where an empty one would: the blocks beside
    // it are placed by its width.
    QSizeF size[BlockIcon];
    QPointF pos[BlockIcon];
    for (int which = BlockTl; which < BlockIcon; ++which) {
        if (Z_Textbox* block = m_blocks[which])
            block->fitLayout();
        size[which] = outerBlockSize(Block(which));
    }
    auto width = [&size](Block which) { return size[which].width(); };
    auto height = [&size](Block which) { return size[which].height(); };

    QRectF r = boundingRect();
    // Positions are relative to x = 0: Tcl ends there from the left, and Tcr starts there.
    pos[BlockTcl] = QPointF(-width(BlockTcl), -height(BlockTcl));

    pos[BlockTl] = QPointF(r.x(), r.y() - height(BlockTl));
    // Tl is pulled left until it is 12 clear of Tcl. For a bound x of -20, a Tl width of 30 and a
    // Tcl width of 15: Tcl.x = -15, g = -15 - 10 - 12 = -37, so Tl.x = -57.
    double g = pos[BlockTcl].x() - (pos[BlockTl].x() + width(BlockTl)) - 12.0;
    if (g < 0)
        pos[BlockTl].rx() += g;

    pos[BlockTcr] = QPointF(0, -height(BlockTcr));

    pos[BlockTr] = QPointF(r.x() + r.width() - width(BlockTr), r.y() - height(BlockTr));
    // Tcr spans from 0 to its width, so Tr is pushed right until it is 12 clear of that right
    // edge.
    g = pos[BlockTr].x() - 12.0 - width(BlockTcr);
    if (g < 0)
        pos[BlockTr].rx() -= g;

    pos[BlockCr] = QPointF(r.x() + r.width(), r.y() + r.height() / 2 - height(BlockCr));
    // d is negative when Cr, whose bottom sits at mid-height, is taller than half the bound.
    const double d = pos[BlockCr].y() - r.y();
    const Z_Textbox* cr = m_blocks[BlockCr];
    if (cr && !cr->isEmpty() && pos[BlockTr].x() + width(BlockTr) > r.x() + r.width() && d < 0) {
        // Growing by 2·(-d) makes the new half-height equal Cr's height, so Cr then runs from the
        // bound's top to its middle.
        setBound(QRectF(r.x(), r.y(), r.width(), r.height() + 2 * -d));
        r = boundingRect();
        pos[BlockCr] = QPointF(r.x() + r.width(), r.y() + r.height() / 2 - height(BlockCr));
    }

    pos[BlockBcr] = QPointF(0, r.height());

    pos[BlockBr] = QPointF(r.x() + r.width() - width(BlockBr), r.y() + r.height());
    g = pos[BlockBr].x() - 12.0 - width(BlockBcr);
    if (g < 0)
        pos[BlockBr].rx() -= g;

    pos[BlockBcl] = QPointF(-width(BlockBcl), r.y() + r.height());

    pos[BlockBl] = QPointF(r.x(), r.y() + r.height());
    g = pos[BlockBcl].x() - (pos[BlockBl].x() + width(BlockBl)) - 12.0;
    if (g < 0)
        pos[BlockBl].rx() += g;

    // Placed through placeOuterBlock, so blocks not yet made only record their place.
    for (int which = BlockTl; which < BlockIcon; ++which)
        placeOuterBlock(Block(which), pos[which]);
}

void Z_Object::setEditing(bool on)
{
    m_editing = on;
    // While the icon is edited, its outer blocks are switched on and then placed.
    setSideTextsOff(!on);
    fitLayout();
}

void Z_Object::setSideTextsOff(bool off)
{
    m_sideTextsOff = off;
    // Switched on, every outer block is there to be pointed at and typed
    // into; switched off, those never made stay unmade.
    for (Z_Textbox* block : off ? madeOuterBlocks() : outerBlocks()) {
        block->setEnabled(!off);
        // When switched off, a block still shows its base text if that text holds something.
        block->setBaseVisible(!off || !isBlank(block->baseTextIfMade()));
    }
}

double Z_Object::outlineLeftX() const
{
    return boundingRect().x() + inset().width() / 2;
}

double Z_Object::outlineRightX() const
{
    const QRectF r = boundingRect();
    return r.x() + r.width() - inset().width() / 2;
}

QPointF Z_Object::topPoint() const
{
    return mapToScene(QPointF(0, 0));
}

QPointF Z_Object::bottomMidPoint() const
{
    return QPointF(0, boundingRect().height());
}

Z_Object* Z_Object::leftObjL() const
{
    return m_leftObjL.data();
}

void Z_Object::setLeftObjL(Z_Object* obj)
{
    // Compared before assigning, so the layout is bumped only on a real change.
    if (m_leftObjL != obj)
        LayoutStamp::bump();
    m_leftObjL = obj;
}

Z_Object* Z_Object::rightObjR() const
{
    return m_rightObjR.data();
}

void Z_Object::setRightObjR(Z_Object* obj)
{
    if (m_rightObjR != obj)
        LayoutStamp::bump();
    m_rightObjR = obj;
}

void Z_Object::setMasterChart(GXChart* chart)
{
    ZPrimaObject::setMasterChart(chart);
    // Each made block is given this icon again as its owner once the chart is set.
    for (Z_Textbox* block : m_blocks) {
        if (block)
            block->setOwner(this);
    }
}
