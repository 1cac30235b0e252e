/*
 * Left side attachment of a vertical icon: it stores its host, lays itself out beside that host,
 * and writes its links. layoutAtHost sizes the item, puts it the gap left of the host's texts,
 * centres it on the host's bound and draws the joining line to the host's left outline, so the
 * host must be laid out first. The left insertion set depends on whether another attachment hangs
 * further out. Moving right leads inward to the host; moving left leads outward to that further
 * attachment or to the vertical icon's left line.
 */
#include "model/z_objectleft.h"

#include "model/gxchart.h"
#include "model/report.h"
#include "model/sidelayout.h"
#include "model/xmlwriter.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>

Z_ObjectLeft::Z_ObjectLeft(QGraphicsItem* parent)
    : Z_Object(parent)
{
    // Kind 2 is the one kindToString names "left"; gap, minimum gap and minimum height start at
    // zero.
    setKindObject(2);
    setAllowedControls(true, false, true, false, true);
    setGap(0);
    setMinGap(0);
    setMinHeight(0);
    // Unused blocks are hidden from the start; blockMade and setSideTextsOff repeat this for
    // blocks made or shown later.
    SideLayout::hideUnusedBlocks(this);
}

Z_ObjectLeft::~Z_ObjectLeft() = default;

Z_Object* Z_ObjectLeft::rightObj() const
{
    return m_rightObj.data();
}

void Z_ObjectLeft::setRightObj(Z_Object* host)
{
    m_rightObj = host;
}

void Z_ObjectLeft::layoutAtHost()
{
    // The own size comes first, because placeBesideHost reads the rectangle with texts that
    // fitLayout settles.
    normalizeBound();
    geometry();
    fitLayout();
    Z_Object* host = rightObj();
    // A chain from a damaged document may lack a host: nothing to stand by.
    if (!host) {
        placeDots();
        return;
    }
    placeBesideHost();
    placeDots();

    const QRectF b = boundingRect();
    const QRectF hb = host->boundingRect();
    // Centres on the host's bound: host bound y 0 and height 40 with an own height of 20 give y =
    // 0 + (40 - 20) / 2 = 10.
    setPos(x(), hb.y() + (hb.height() - b.height()) / 2);

    const double r = outlineRightX();
    const QPointF q = mapFromItem(host, QPointF(host->outlineLeftX(), 0));
    lineItem()->setLine(0, 0, q.x() - r, 0);
    lineItem()->setPos(r, b.y() + b.height() / 2);
}

void Z_ObjectLeft::placeBesideHost()
{
    Z_Object* host = rightObj();
    if (!host)
        return;
    // A negative gap is set to zero before it is used.
    if (gap() < 0)
        setGap(0);
    const QRectF hr = host->rectWithTexts();
    const QRectF r = rectWithTexts();
    const QRectF b = boundingRect();
    // textsOut is how far the texts reach past the bound's right edge. With host texts from x 100,
    // gap 10, textsOut 5, a width of 40 and a bound starting at 0, x = 100 - 10 - 5 - 40 = 45, so
    // the texts end at 90.
    const double textsOut = (r.x() + r.width()) - (b.x() + b.width());
    setPos(hr.x() - gap() - textsOut - b.width(), y());
}

void Z_ObjectLeft::writeXml(QString& out, int level, bool asItem)
{
    Q_UNUSED(asItem)
    Z_Object::writeXml(out, level, false);
    const QString indent = xmlIndent(level);
    // Without a host there is no name to give; the item then reads back
    // without one, as it was.
    if (Z_Object* host = rightObj())
        out += indent + QStringLiteral("<right_obj v=\"") + host->objectName() + QStringLiteral("\"/>\n");
    // A further attachment is written as left_obj_l, then the corner texts follow.
    if (Z_Object* further = leftObjL())
        out += indent + QStringLiteral("<left_obj_l v=\"") + further->objectName()
            + QStringLiteral("\"/>\n");
    SideLayout::writeCornerTexts(this, out, level);
}

bool Z_ObjectLeft::isOwnTag(const QString& tag)
{
    // right_obj_r is refused even though Z_Object claims it, since this class keeps that link
    // empty; right_obj, the host link, is added.
    if (tag == QLatin1String("right_obj_r"))
        return false;
    return Z_Object::isOwnTag(tag) || tag == QLatin1String("right_obj");
}

void Z_ObjectLeft::generateLins()
{
    const GXChart* chart = masterChart();
    const int kind = chart ? chart->kind() : 0;
    // Only chart kind 1 gets insertion sets; another kind, or no chart, is reported as information
    // and leaves the sets as they were.
    if (kind != 1) {
        report(QStringLiteral("Z_ObjectLeft::generateLins"),
               kind == 2 ? QStringLiteral("UNKNOW kind <kcSDL>") : QStringLiteral("UNKNOW kind of chart"),
               ReportKind::Information);
        return;
    }
    // A comment can be inserted on the left only while nothing hangs further out; otherwise the
    // set is empty.
    setLinsLeft(leftObjL() ? QSet<int>() : QSet<int>{Defs::ibComment});
}

bool Z_ObjectLeft::isTextTag(const QString& tag)
{
    return Z_Object::isTextTag(tag) || SideLayout::isCornerTextTag(tag);
}

void Z_ObjectLeft::placeDots()
{
    const QRectF b = boundingRect();
    const bool grabbed = SideLayout::isGrabbed(this);
    // Both dots sit at half the bound's height: the left one 7 left of the bound, or 14 while
    // grabbed, and the right one 8 right of it.
    placeDot(DotLeft, QPointF(b.x() - (grabbed ? 14 : 7), b.height() / 2));
    placeDot(DotRight, QPointF(b.x() + b.width() + 8, b.height() / 2));
}

void Z_ObjectLeft::showDots()
{
    // The sets are rebuilt before the dots are placed. Only the left dot is shown, with role 3,
    // and only when the left set is not empty.
    generateLins();
    placeDots();
    if (!linsLeft().isEmpty()) {
        dotLeft()->setRole(3);
        dotLeft()->setDotVisible(true);
    }
}

Z_Object* Z_ObjectLeft::nextObject()
{
    // Moving right leads inward to the host.
    return rightObj();
}

Z_Object* Z_ObjectLeft::prevObject()
{
    // Moving left goes outward to a further attachment first, otherwise to the first icon of the
    // left line of the vertical icon the chain hangs on.
    if (Z_Object* further = leftObjL())
        return further;
    auto* host = qobject_cast<Z_ObjectVertical*>(SideLayout::verticalHostOf(rightObj(), true));
    if (host && host->leftline)
        return host->leftline->firstObjV();
    return nullptr;
}

void Z_ObjectLeft::fitLayout()
{
    SideLayout::fitCornerTexts(this);
}

void Z_ObjectLeft::blockMade(Block which, Z_Textbox* block)
{
    SideLayout::hideUnusedBlock(which, block);
}

void Z_ObjectLeft::setSideTextsOff(bool off)
{
    Z_Object::setSideTextsOff(off);
    SideLayout::hideUnusedBlocks(this);
}

void Z_ObjectLeft::defaultTexts()
{
    Z_Object::defaultTexts();
    SideLayout::fillCornerTexts(this);
}

void Z_ObjectLeft::setRightObjR(Z_Object* obj)
{
    Q_UNUSED(obj)
    report(QStringLiteral("Z_ObjectLeft::setRightObjR"), QStringLiteral("UNPOSSIBLE setRightObjR"));
    Z_Object::setRightObjR(nullptr);
}

void Z_ObjectLeft::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Passes the press straight to the base class.
    Z_Object::mousePressEvent(event);
}
