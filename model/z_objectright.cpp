/*
 * Right side attachment of a vertical icon, the mirror of the left one: it stores a host on its
 * left and continues the chain outward through rightObjR. layoutAtHost sizes the item, puts its
 * texts the gap right of the host's texts, centres it on the host's bound and draws the line back
 * to the host's right outline, so the host must be laid out first. leftObjL and setLeftObjL only
 * report, since this side has no such link. The insertion rule lives in generateOutwardLins so
 * that a subclass can run it under its own title.
 */
#include "model/z_objectright.h"

#include "model/gxchart.h"
#include "model/report.h"
#include "model/sidelayout.h"
#include "model/xmlwriter.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>

Z_ObjectRight::Z_ObjectRight(QGraphicsItem* parent)
    : Z_Object(parent)
{
    // Kind 3 is the one kindToString names "right"; gap, minimum gap and minimum height start at
    // zero.
    setKindObject(3);
    setAllowedControls(false, true, true, false, true);
    setGap(0);
    setMinGap(0);
    setMinHeight(0);
    // Unused blocks are hidden from the start; blockMade and setSideTextsOff repeat this for
    // blocks made or shown later.
    SideLayout::hideUnusedBlocks(this);
}

Z_ObjectRight::~Z_ObjectRight() = default;

Z_Object* Z_ObjectRight::leftObj() const
{
    return m_leftObj.data();
}

void Z_ObjectRight::setLeftObj(Z_Object* host)
{
    m_leftObj = host;
}

void Z_ObjectRight::layoutAtHost()
{
    // The own size comes first, because placeBesideHost reads the rectangle with texts that
    // fitLayout settles.
    normalizeBound();
    geometry();
    fitLayout();
    Z_Object* host = leftObj();
    // A chain from a damaged document may lack a host: nothing to stand by.
    if (!host) {
        placeDots();
        return;
    }
    placeBesideHost();
    placeDots();

    const QRectF b = boundingRect();
    const QRectF hb = host->boundingRect();
    // Centres on the host's bound: host bound y 0 and height 40 with an own height of 20 give y
    // 10.
    setPos(x(), hb.y() + (hb.height() - b.height()) / 2);

    // From the left edge of the bound, not from the outline: the two differ
    // for a shape with an inset.
    const QPointF q = mapFromItem(host, QPointF(host->outlineRightX(), 0));
    lineItem()->setLine(0, 0, q.x() - b.x(), 0);
    // The line starts at the bound's left edge, at mid-height, and runs to the host's right
    // outline mapped into this item.
    lineItem()->setPos(b.x(), b.y() + b.height() / 2);
}

void Z_ObjectRight::placeBesideHost()
{
    Z_Object* host = leftObj();
    if (!host)
        return;
    // A negative gap is set to zero before it is used.
    if (gap() < 0)
        setGap(0);
    const QRectF hr = host->rectWithTexts();
    const QRectF r = rectWithTexts();
    // With host texts from 0 to 60, gap 10 and own texts starting at -5 in item coordinates, x =
    // 60 + 10 - (-5) = 75, so the texts begin at 70.
    setPos(hr.x() + hr.width() + gap() - r.x(), y());
}

void Z_ObjectRight::writeXml(QString& out, int level, bool asItem)
{
    Q_UNUSED(asItem)
    Z_Object::writeXml(out, level, false);
    const QString indent = xmlIndent(level);
    // Writes the host as left_obj and a further attachment as right_obj_r, each only when set,
    // then the corner texts.
    if (Z_Object* host = leftObj())
        out += indent + QStringLiteral("<left_obj v=\"") + host->objectName() + QStringLiteral("\"/>\n");
    if (Z_Object* further = rightObjR())
        out += indent + QStringLiteral("<right_obj_r v=\"") + further->objectName()
            + QStringLiteral("\"/>\n");
    SideLayout::writeCornerTexts(this, out, level);
}

bool Z_ObjectRight::isOwnTag(const QString& tag)
{
    // left_obj_l is refused even though Z_Object claims it, since this class has no such link;
    // left_obj, the host link, is added.
    if (tag == QLatin1String("left_obj_l"))
        return false;
    return Z_Object::isOwnTag(tag) || tag == QLatin1String("left_obj");
}

void Z_ObjectRight::generateLins()
{
    generateOutwardLins(QStringLiteral("Z_ObjectRight::generateLins"));
}

void Z_ObjectRight::generateOutwardLins(const QString& title)
{
    const GXChart* chart = masterChart();
    const int kind = chart ? chart->kind() : 0;
    // Only chart kind 1 gets insertion sets; another kind, or no chart, is reported under the
    // given title and leaves the sets as they were.
    if (kind != 1) {
        report(title,
               kind == 2 ? QStringLiteral("UNKNOW kind <kcSDL>") : QStringLiteral("UNKNOW kind of chart"),
               ReportKind::Information);
        return;
    }
    // A comment can be inserted on the right only while nothing hangs further out; otherwise the
    // set is empty.
    setLinsRight(rightObjR() ? QSet<int>() : QSet<int>{Defs::ibComment});
}

bool Z_ObjectRight::isTextTag(const QString& tag)
{
    return Z_Object::isTextTag(tag) || SideLayout::isCornerTextTag(tag);
}

void Z_ObjectRight::placeDots()
{
    const QRectF b = boundingRect();
    placeDot(DotLeft, QPointF(b.x() - 8, b.height() / 2));
    // The left dot sits 8 left of the bound; the right dot sits 8 right of it, or 14 while
    // grabbed.
    placeDot(DotRight, QPointF(b.x() + b.width() + (SideLayout::isGrabbed(this) ? 14 : 8), b.height() / 2));
}

void Z_ObjectRight::showDots()
{
    // The sets are rebuilt before the dots are placed. Only the right dot is shown, with role 4,
    // and only when the right set is not empty.
    generateLins();
    placeDots();
    if (!linsRight().isEmpty()) {
        dotRight()->setRole(4);
        dotRight()->setDotVisible(true);
    }
}

Z_Object* Z_ObjectRight::nextObject()
{
    // Moving right goes outward first; at the chain's end it goes to the first icon of the
    // vertical host's right line.
    if (Z_Object* further = rightObjR())
        return further;
    auto* host = qobject_cast<Z_ObjectVertical*>(SideLayout::verticalHostOf(leftObj(), false));
    // A question's right side may be the collector it jumps to: no line.
    auto* line = host ? qobject_cast<Z_VLine*>(host->rightline.data()) : nullptr;
    return line ? line->firstObjV() : nullptr;
}

Z_Object* Z_ObjectRight::prevObject()
{
    // Moving left leads inward to the host.
    return leftObj();
}

void Z_ObjectRight::fitLayout()
{
    SideLayout::fitCornerTexts(this);
}

void Z_ObjectRight::blockMade(Block which, Z_Textbox* block)
{
    SideLayout::hideUnusedBlock(which, block);
}

void Z_ObjectRight::setSideTextsOff(bool off)
{
    Z_Object::setSideTextsOff(off);
    SideLayout::hideUnusedBlocks(this);
}

void Z_ObjectRight::defaultTexts()
{
    Z_Object::defaultTexts();
    SideLayout::fillCornerTexts(this);
}

Z_Object* Z_ObjectRight::leftObjL() const
{
    // Every call is reported and gives null.
    report(QStringLiteral("Z_ObjectRight::leftObjL"), QStringLiteral("UNPOSSIBLE leftObjL"));
    return nullptr;
}

void Z_ObjectRight::setLeftObjL(Z_Object* obj)
{
    Q_UNUSED(obj)
    report(QStringLiteral("Z_ObjectRight::setLeftObjL"), QStringLiteral("UNPOSSIBLE setLeftObjL"));
}

void Z_ObjectRight::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Z_Object::mousePressEvent(event);
}
