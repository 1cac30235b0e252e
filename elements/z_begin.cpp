/*
 * Implements the Begin and End terminator icons of a chart: their XML tags, titles,
 * rounded-rectangle drawing and the rules for what may be placed below them. Z_End derives from
 * Z_Begin and inherits its painting, outline edges and tracing, but uses the base class's
 * positioning again and adds a hidden flag saved as a child element. An End can also hand its
 * texts and attachments to a replacement icon. Both classes first call
 * Z_ObjectVertical::generateLins and then narrow the sets it produced, so the base rule must run
 * before their own checks.
 */
#include "elements/z_begin.h"

#include "elements/itemxml.h"
#include "model/gxchart.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QPainter>

Z_Begin::Z_Begin(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idBegin);
    setHasInset(true);
}

Z_Begin::~Z_Begin() = default;

void Z_Begin::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("begin"), out, level, asItem);
}

void Z_Begin::generateLins()
{
    Z_ObjectVertical::generateLins();
    // The base rule has already filled the sets; this override may only empty the down set
    // afterwards.
    const GXChart* chart = masterChart();
    const Z_ObjectVertical* below = belowObjV();
    // Nothing may come between the Begin and a silhouette's first branch head.
    if (chart && chart->kind() == 1 && below && below->id() == Defs::idSilhouetteUp)
        setLinsDown({});
}

double Z_Begin::outlineLeftX() const
{
    // The outline is the whole bounding box: for the End's default bound (-40, 0, 80, 25) this
    // gives -40, and outlineRightX gives -40 + 80 = 40.
    return boundingRect().x();
}

double Z_Begin::outlineRightX() const
{
    const QRectF r = boundingRect();
    return r.x() + r.width();
}

QString Z_Begin::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Begin");
}

Z_ObjectVertical* Z_Begin::traceNext()
{
    // A silhouette's up node directly below is skipped, so tracing goes on to whatever follows
    // that node; the result is null when nothing is below.
    Z_ObjectVertical* next = belowObjV();
    if (next && next->id() == Defs::idSilhouetteUp)
        next = next->belowObjV();
    return next;
}

QPointF Z_Begin::naturalPos()
{
    // The Begin heads its chart: it is never shifted down.
    manual = QPointF(0, 0);
    // The manual offset is cleared as well, so any stored manual shift is dropped each time the
    // position is computed.
    natural = QPointF(0, 0);
    return natural;
}

void Z_Begin::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    // The inset size doubles as the corner radii, in absolute units rather than a percentage of
    // the box, so the corners keep their size as the box widens.
    const QSizeF radii = inset();
    painter->drawRoundedRect(boundingRect(), radii.width(), radii.height(), Qt::AbsoluteSize);
}

Z_End::Z_End(QGraphicsItem* parent)
    : Z_Begin(parent)
{
    // Replaces the Begin's defaults with an 80-wide, 25-high box centred on x = 0, and hides the
    // connector item.
    setID(Defs::idEnd);
    m_hidden = false;
    minWidth = 80;
    setBound(QRectF(-40, 0, 80, 25));
    connector()->setVisible(false);
}

Z_End::~Z_End() = default;

void Z_End::setHidden(bool hidden)
{
    m_hidden = hidden;
}

void Z_End::copyInto(Z_ObjectVertical* target)
{
    // The target keeps its own size, unlike a plain clone.
    cloneKeepingSize(target);
}

void Z_End::copyIntoAddress(Z_ObjectVertical* target)
{
    if (!target)
        return;
    copyInto(target);
    // The handle is looked up only if it was already made; a target whose handle was never made is
    // left as it is.
    if (Z_TxtUpper* handle = target->text_icon()->upperHandleIfMade())
        handle->setVisible(false);
}

void Z_End::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("end"), out, level, asItem,
                                       [this](QString& text, int childLevel) {
                                           // Writes the flag one level below the element, as a
                                           // hidden element whose v attribute is yes or no.
                                           text += xmlIndent(childLevel) + QStringLiteral("<hidden v=\"")
                                               + (m_hidden ? QStringLiteral("yes") : QStringLiteral("no"))
                                               + QStringLiteral("\"/>\n");
                                       });
}

bool Z_End::isOwnTag(const QString& tag)
{
    // Claims the hidden tag itself and passes every other tag on to the Begin's list.
    return tag == QLatin1String("hidden") || Z_Begin::isOwnTag(tag);
}

void Z_End::showDotsForButton()
{
    Z_Begin::showDotsForButton();
    // After the Begin's dots are shown, the down dot is hidden when it exists, so the button
    // offers no place below an End.
    if (ZDot* down = dotIfMade(DotDown))
        down->setDotVisible(false);
}

void Z_End::generateLins()
{
    Z_ObjectVertical::generateLins();
    // Other kinds of chart keep their sets: the base rule only reports them.
    const GXChart* chart = masterChart();
    if (chart && chart->kind() == 1)
        setLinsDown({});
}

QString Z_End::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("End");
}

QPointF Z_End::naturalPos()
{
    // Skips Z_Begin::naturalPos, so the Begin's reset to the origin does not apply to an End.
    return Z_ObjectVertical::naturalPos();
}
