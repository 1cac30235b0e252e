#include "model/z_object.h"

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/lineitem.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "view/grabber.h"
#include "view/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace {

const QString whiteColorText = QStringLiteral("255 255 255 255");

bool isBlank(const Z_GText* text)
{
    return !text || text->isBlank();
}

} // namespace

Z_Object::Z_Object(QGraphicsItem* parent)
    : ZPrimaObject(parent)
{
    setAkaIcon();

    m_lineItem = new LineItem(0, 0, 10, 0, this);
    m_lineItem->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    setAllowedControls(true, true, true, true, true);
    setKindObject(0);

    text_tl = makeBlock();
    text_tcl = makeBlock();
    text_tcr = makeBlock();
    text_tr = makeBlock();
    text_cr = makeBlock();
    text_br = makeBlock();
    text_bcr = makeBlock();
    text_bcl = makeBlock();
    text_bl = makeBlock();
    for (Z_Textbox* block : outerBlocks())
        block->setUpperOff(true);

    text_icon = makeBlock();
    text_icon2 = makeBlock();
    text_icon2->setEnabled(false);
    text_icon2->setVisible(false);
    text_icon3 = makeBlock();
    text_icon3->setEnabled(false);
    text_icon3->setVisible(false);
    for (Z_Textbox* block : {text_icon, text_icon2, text_icon3}) {
        block->setUpVisible(false);
        block->setMainTexts(true);
    }

    pen = QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    brushColorText = whiteColorText;
    brush = QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern);

    setAcceptHoverEvents(true);
    setFlag(ItemIsFocusable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, false);

    Z_Object::setSideTextsOff(true);

    dotUp = new ZDot(this);
    dotUp->setLocAtMaster(ZDot::SideAbove);
    dotUp->setDotVisible(false);
    dotDown = new ZDot(this);
    dotDown->setLocAtMaster(ZDot::SideBelow);
    dotDown->setDotVisible(false);
    dotLeft = new ZDot(this);
    dotLeft->setLocAtMaster(ZDot::SideLeft);
    dotLeft->setDotVisible(false);
    dotRight = new ZDot(this);
    dotRight->setLocAtMaster(ZDot::SideRight);
    dotRight->setDotVisible(false);

    rightObjRName = QLatin1String("");
    leftObjLName = QLatin1String("");

    setBound(QRectF(-minWidth / 2, 0, minWidth, 25));
}

Z_Object::~Z_Object()
{
    // The texts outlive this part of the icon for a moment: nothing they
    // emit while going may reach a half-destroyed icon.
    for (Z_Textbox* block : {text_icon, text_icon2, text_icon3, text_tl, text_tcl, text_tcr,
                             text_tr, text_cr, text_br, text_bcr, text_bcl, text_bl}) {
        if (!block)
            continue;
        for (Z_GText* text : {block->baseTextIfMade(), block->upTextIfMade()}) {
            if (text)
                disconnect(text, nullptr, this, nullptr);
        }
    }
    for (ZDot** dot : {&dotRight, &dotLeft, &dotDown, &dotUp}) {
        delete *dot;
        *dot = nullptr;
    }
    for (Z_Textbox** block : {&text_icon3, &text_icon2, &text_icon, &text_bl, &text_bcr,
                              &text_bcl, &text_br, &text_cr, &text_tr, &text_tcr, &text_tcl,
                              &text_tl}) {
        delete *block;
        *block = nullptr;
    }
    delete m_lineItem;
    m_lineItem = nullptr;
}

void Z_Object::adoptText(Z_GText* text)
{
    connect(text, &Z_GText::onChangedText, this, &Z_Object::reactOnTextChanged, Qt::UniqueConnection);
    connect(text, &Z_GText::onEditBegin, this, &Z_Object::reactOnEditBegin, Qt::UniqueConnection);
    connect(text, &Z_GText::onEditEnd, this, &Z_Object::reactOnEditEnd, Qt::UniqueConnection);
    if (!text->isUpText())
        connect(text, &Z_GText::onChangedTextCursor, this, &Z_Object::reactOnChangedTextCursor,
                Qt::UniqueConnection);
}

Z_Textbox* Z_Object::makeBlock()
{
    auto* block = new Z_Textbox(this);
    block->setOwner(this);
    return block;
}

QList<Z_Textbox*> Z_Object::outerBlocks() const
{
    return {text_tl, text_tcl, text_tcr, text_tr, text_cr, text_br, text_bcr, text_bcl, text_bl};
}

QColor Z_Object::getBrushColor()
{
    const QStringList parts = brushColorText.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    bool valid = parts.size() == 4;
    int components[4] = {255, 255, 255, 255};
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

void Z_Object::setBrushColor(const QString& colour)
{
    brushColorText = colour;
    brush.setColor(getBrushColor());
    update();
}

QString Z_Object::colorToString(const QColor& colour)
{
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
    const QRectF r = boundingRect();
    const double w = r.width() + dw;
    if (w < minWidth)
        return;
    setBound(QRectF(r.x(), r.y(), w, r.height()));
}

Z_GText* Z_Object::focusedText() const
{
    for (Z_Textbox* block : {text_icon, text_icon2, text_icon3}) {
        for (Z_GText* text : {block->baseTextIfMade(), block->upTextIfMade()}) {
            if (text && text->hasFocus())
                return text;
        }
    }
    for (Z_Textbox* block : outerBlocks()) {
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
    if (!rep || !rep->grabber())
        return;
    rep->grabber()->attachZObject(this, true);
}

void Z_Object::normalizeBound()
{
    const QRectF r = boundingRect();
    const double w = r.width();
    const double h = r.height();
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
    const std::pair<Z_Textbox*, int> reach[] = {
        {text_tl, Left | Top},     {text_tcl, Left | Top},     {text_tcr, Right | Top},
        {text_tr, Right | Top},    {text_cr, Right | Top},     {text_br, Right | Bottom},
        {text_bcr, Right | Bottom}, {text_bcl, Left | Bottom}, {text_bl, Left | Bottom}};
    for (const auto& entry : reach) {
        Z_Textbox* block = entry.first;
        if (block->isEmpty())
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
    return QRectF(QPointF(std::min(left, r.left() - 10.0), std::min(top, r.top() - 12.0)),
                  QPointF(std::max(right, r.right() + 10.0), std::max(bottom, r.bottom() + 12.0)));
}

void Z_Object::copyTextsTo(Z_Object* target)
{
    if (!target || target == this)
        return;
    // Pairs of blocks; only texts that were made can hold anything.
    QList<QPair<Z_GText*, Z_Textbox*>> pairs;
    const QList<Z_Textbox*> from = outerBlocks();
    const QList<Z_Textbox*> to = target->outerBlocks();
    for (int i = 0; i < from.size(); ++i)
        pairs.append(qMakePair(from.at(i)->baseTextIfMade(), to.at(i)));
    const Z_Textbox* mainFrom[] = {text_icon, text_icon2, text_icon3};
    Z_Textbox* mainTo[] = {target->text_icon, target->text_icon2, target->text_icon3};
    for (int i = 0; i < 3; ++i) {
        pairs.append(qMakePair(mainFrom[i]->baseTextIfMade(), mainTo[i]));
        pairs.append(qMakePair(mainFrom[i]->upTextIfMade(), mainTo[i]));
    }
    for (const auto& pair : qAsConst(pairs)) {
        if (!pair.first || pair.first->toPlainText().isEmpty())
            continue;
        Z_GText* copy = pair.first->isUpText() ? pair.second->upText() : pair.second->baseText();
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
    return QSizeF(std::min(h / 2, 20.0), h / 2);
}

void Z_Object::geometry()
{
    if (!m_hasInset) {
        const QRectF r = boundingRect();
        setBound(QRectF(r.x(), r.y(), r.width(), std::max(minHeight(), layoutMainTexts(0, 0))));
        return;
    }
    settleMainTexts(0.75, 0);
}

void Z_Object::settleMainTexts(double insetShare, double margin)
{
    const QRectF r = boundingRect();
    double height = minHeight();
    for (int pass = 0; pass < 8; ++pass) {
        setBound(QRectF(r.x(), r.y(), r.width(), height));
        const double next = std::max(minHeight(), layoutMainTexts(insetShare, margin));
        if (next == height)
            return;
        height = next;
    }
    setBound(QRectF(r.x(), r.y(), r.width(), height));
}

double Z_Object::layoutMainTexts(double insetShare, double margin)
{
    splitY1 = 0;
    splitY2 = 0;
    const double in = insetShare * inset().width() + margin;
    const QRectF r = boundingRect();
    const double left = r.x() + in;
    const double width = r.width() - 2 * in;

    text_icon->setPos(left, 0);
    text_icon->setWidth(width);
    const double h1 = text_icon->boundingRect().height();
    splitY1 = h1 + 1;
    double content = h1;

    if (text_icon2->isVisibleTo(this)) {
        text_icon2->setWidth(width);
        text_icon2->setPos(left, h1 + 1);
        const double h2 = text_icon2->boundingRect().height();
        splitY2 = h1 + 1 + h2 + 1;
        content = h1 + 1 + h2;
    }
    if (text_icon3->isVisibleTo(this)) {
        text_icon3->setWidth(width);
        text_icon3->setPos(left, splitY2);
        content = splitY2 + text_icon3->boundingRect().height();
    }
    return content;
}

void Z_Object::fitLayout()
{
    for (Z_Textbox* block : {text_tl, text_tcl, text_tcr, text_tr, text_cr, text_br, text_bcr, text_bcl, text_bl})
        block->fitLayout();
    auto width = [](const Z_Textbox* block) { return block->boundingRect().width(); };
    auto height = [](const Z_Textbox* block) { return block->boundingRect().height(); };

    QRectF r = boundingRect();
    text_tcl->setPos(-width(text_tcl), -height(text_tcl));

    r = boundingRect();
    text_tl->setPos(r.x(), r.y() - height(text_tl));
    double g = text_tcl->x() - (text_tl->x() + width(text_tl)) - 12.0;
    if (g < 0)
        text_tl->setX(text_tl->x() + g);

    text_tcr->setPos(0, -height(text_tcr));

    r = boundingRect();
    text_tr->setPos(r.x() + r.width() - width(text_tr), r.y() - height(text_tr));
    g = text_tr->x() - 12.0 - width(text_tcr);
    if (g < 0)
        text_tr->setX(text_tr->x() - g);

    r = boundingRect();
    text_cr->setPos(r.x() + r.width(), r.y() + r.height() / 2 - height(text_cr));
    const double d = text_cr->y() - r.y();
    if (!text_cr->isEmpty() && text_tr->x() + width(text_tr) > r.x() + r.width() && d < 0) {
        setBound(QRectF(r.x(), r.y(), r.width(), r.height() + 2 * -d));
        r = boundingRect();
        text_cr->setPos(r.x() + r.width(), r.y() + r.height() / 2 - height(text_cr));
    }

    r = boundingRect();
    text_bcr->setPos(0, r.height());

    text_br->setPos(r.x() + r.width() - width(text_br), r.y() + r.height());
    g = text_br->x() - 12.0 - width(text_bcr);
    if (g < 0)
        text_br->setX(text_br->x() - g);

    text_bcl->setPos(-width(text_bcl), r.y() + r.height());

    text_bl->setPos(r.x(), r.y() + r.height());
    g = text_bcl->x() - (text_bl->x() + width(text_bl)) - 12.0;
    if (g < 0)
        text_bl->setX(text_bl->x() + g);
}

void Z_Object::setEditing(bool on)
{
    m_editing = on;
    setSideTextsOff(!on);
    fitLayout();
}

void Z_Object::setSideTextsOff(bool off)
{
    for (Z_Textbox* block : outerBlocks()) {
        block->setEnabled(!off);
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
    m_leftObjL = obj;
}

Z_Object* Z_Object::rightObjR() const
{
    return m_rightObjR.data();
}

void Z_Object::setRightObjR(Z_Object* obj)
{
    m_rightObjR = obj;
}

void Z_Object::setMasterChart(GXChart* chart)
{
    ZPrimaObject::setMasterChart(chart);
    for (Z_Textbox* block : outerBlocks() + QList<Z_Textbox*>{text_icon, text_icon2, text_icon3})
        block->setOwner(this);
}
