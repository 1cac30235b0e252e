/*
 * Writes chart icons as XML text and tells a reader which child tags each icon kind takes.
 * Z_Object::writeXml writes the base class's elements first. It then adds the kind and brush
 * colour, the bound, an optional gap, minimum height and hidden text, and the base and upper text
 * of each main block already made. Z_ObjectVertical::writeXml calls it and then adds its neighbour
 * links by object name and the base texts of its nine outer blocks. isOwnTag and isTextTag in
 * Z_ObjectVertical chain to Z_Object the same way, so the vertical icon accepts the base tags plus
 * its own.
 */
#include "model/z_object.h"

#include "model/gxchart.h"
#include "model/xmlwriter.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QSet>
#include <QTextDocument>

namespace {

// A text holding "]]>" would end its section early: the three characters
// are split over two sections, which a reader joins again.
QString cdata(const QString& text)
{
    QString safe = text;
    // Example: "a]]>b" becomes "a]]]]><![CDATA[>b": the first section ends after "a]]" and the
    // second begins with ">b".
    safe.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + safe + QStringLiteral("]]>");
}

// Writes one empty element with the value in its v attribute, so tag "gap" and value "4" give <gap
// v="4"/> at the given indent; the value goes in as given.
void appendValue(QString& out, const QString& indent, const char* tag, const QString& value)
{
    out += indent + QLatin1Char('<') + QLatin1String(tag) + QStringLiteral(" v=\"") + value
        + QStringLiteral("\"/>\n");
}

// A null target writes nothing, so an unset link leaves no element; otherwise the target's object
// name is the value.
void appendLink(QString& out, const QString& indent, const char* tag, const QObject* target)
{
    if (target)
        appendValue(out, indent, tag, target->objectName());
}

// Tags of the nine outer blocks of a vertical icon, in the same order as the block array in
// Z_ObjectVertical::writeXml, which pairs the two by index; Z_ObjectVertical::isTextTag scans this
// same list.
const char* const outerTags[] = {"text_tl", "text_tcl", "text_tcr", "text_tr", "text_cr",
                                 "text_br", "text_bcl", "text_bcr", "text_bl"};

} // namespace

// Names the kind numbers the constructors set (1 vertical, 2 left, 3 right, 0 none); any other
// number gives the unknown name, which kindFromString reads back as 0.
QString Z_Object::kindToString(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QStringLiteral("vertical");
    case 2:
        return QStringLiteral("left");
    case 3:
        return QStringLiteral("right");
    default:
        return QStringLiteral("kind_UNKNOW");
    }
}

// Reverses kindToString for the three named kinds; "none", the unknown name and any other text all
// give 0.
int Z_Object::kindFromString(const QString& text)
{
    if (text == QLatin1String("vertical"))
        return 1;
    if (text == QLatin1String("left"))
        return 2;
    if (text == QLatin1String("right"))
        return 3;
    return 0;
}

// Only the brush changes: brushColorText, which writeXml saves, keeps its value, so the colour
// shown here is not saved.
void Z_Object::showBrushColor(const QColor& colour)
{
    brush.setColor(colour);
    update();
}

// Turning on fills only an empty text with the short id and records it as the number text; a text
// that already holds something is left as it is and is not recorded. Turning off clears the text
// only if it is the recorded one and still reads the id, so a number the user typed over is kept.
// The record is dropped in either case.
void Z_Object::setNumberText(Z_GText* text, bool on)
{
    if (!text)
        return;
    const QString shown = text->toPlainText().trimmed();
    if (on) {
        if (shown.isEmpty()) {
            text->setPlainText(shortId());
            text->setVisible(true);
            m_numberText = text;
        }
    } else {
        if (text == m_numberText && shown == shortId())
            text->setPlainText(QString());
        if (text == m_numberText)
            m_numberText.clear();
    }
}

void Z_Object::writeTextChild(QString& out, int level, const QString& tag, Z_GText* text) const
{
    if (!text || text->isEmpty())
        return;
    // A chart's numbers are the short ids of this session: they are shown,
    // never saved, since the next reading gives every item a new id.
    const GXChart* chart = masterChart();
    // Only the recorded number text is skipped, and only while the chart shows numbers and the
    // text still reads the id; any other text that happens to read the id is saved.
    if (chart && chart->showNumbers && text == m_numberText && text->toPlainText().trimmed() == shortId())
        return;
    out += xmlIndent(level) + QLatin1Char('<') + tag + QLatin1Char('>')
        + cdata(text->toHtml()) + QStringLiteral("</") + tag
        + QStringLiteral(">\n");
}

void Z_Object::writeXml(QString& out, int level, bool asItem)
{
    Q_UNUSED(asItem)
    const QString indent = xmlIndent(level);
    // asItem is ignored and the base always gets false; its elements come before this class's,
    // which follow in a fixed order.
    ZPrimaObject::writeXml(out, level, false);
    out += indent + QStringLiteral("<kind_object v=\"") + kindToString(kindObject())
        + QStringLiteral("\" brush_color=\"") + brushColorText + QStringLiteral("\"/>\n");
    const QRectF bound = boundingRect();
    // Four numbers "x y width height": a 40-wide, 30-high icon centred on x 0 gives "-20 0 40 30".
    appendValue(out, indent, "bound",
                xmlNumber(bound.x()) + QLatin1Char(' ') + xmlNumber(bound.y()) + QLatin1Char(' ')
                    + xmlNumber(bound.width()) + QLatin1Char(' ') + xmlNumber(bound.height()));
    // Gap and minimum height are written only above 0.01, so values at or near zero leave no
    // element.
    if (gap() > 0.01)
        appendValue(out, indent, "gap", xmlNumber(gap()));
    if (minHeight() > 0.01)
        appendValue(out, indent, "min_height", xmlNumber(minHeight()));
    if (!hiddenText.isEmpty())
        out += indent + QStringLiteral("<text_hidden>") + cdata(hiddenText)
            + QStringLiteral("</text_hidden>\n");
    // blockIfMade gives null for a block not made yet, so writing never creates blocks; each block
    // that is made gives two tags, such as text_icon2 and text_icon2_up.
    const QPair<const char*, Z_Textbox*> mains[] = {{"text_icon", blockIfMade(BlockIcon)},
                                                    {"text_icon2", blockIfMade(BlockIcon2)},
                                                    {"text_icon3", blockIfMade(BlockIcon3)}};
    for (const auto& main : mains) {
        if (!main.second)
            continue;
        const QString tag = QLatin1String(main.first);
        writeTextChild(out, level, tag, main.second->baseTextIfMade());
        writeTextChild(out, level, tag + QStringLiteral("_up"), main.second->upTextIfMade());
    }
}

bool Z_Object::isOwnTag(const QString& tag)
{
    static const QSet<QString> own = {QStringLiteral("kind_object"), QStringLiteral("bound"),
                                      QStringLiteral("gap"), QStringLiteral("min_height"),
                                      QStringLiteral("left_obj_l"), QStringLiteral("right_obj_r")};
    // The set is built once; a tag is own if the base class, the text tags or this set claims it.
    return ZPrimaObject::isOwnTag(tag) || isTextTag(tag) || own.contains(tag);
}

bool Z_Object::isTextTag(const QString& tag)
{
    // The base text tags: the main icon text, its upper text and the hidden text.
    return tag == QLatin1String("text_icon") || tag == QLatin1String("text_icon_up")
        || tag == QLatin1String("text_hidden");
}

void Z_ObjectVertical::writeXml(QString& out, int level, bool asItem)
{
    Q_UNUSED(asItem)
    Z_Object::writeXml(out, level, false);
    const QString indent = xmlIndent(level);
    // Each neighbour is written by object name and only when set, after all the base elements.
    appendLink(out, indent, "vline", vLine());
    appendLink(out, indent, "above", aboveObjV());
    appendLink(out, indent, "below", belowObjV());
    appendLink(out, indent, "left", leftObjL());
    appendLink(out, indent, "right", rightObjR());
    appendLink(out, indent, "leftline", leftline.data());
    appendLink(out, indent, "rightline", rightline.data());
    // Only the y of manual is saved, and only above 0.01.
    if (manual.y() > 0.01)
        appendValue(out, indent, "manual", xmlNumber(manual.y()));
    for (const QPointer<Z_ObjectVertical>& member : qAsConst(dc)) {
        // Only collectors that XmlWrittenElements::holds accepts are listed; the others are left
        // out of the saved list.
        if (XmlWrittenElements::holds(member.data()))
            appendLink(out, indent, "dc", member.data());
    }
    Z_Textbox* const blocks[] = {blockIfMade(BlockTl),  blockIfMade(BlockTcl), blockIfMade(BlockTcr),
                                 blockIfMade(BlockTr),  blockIfMade(BlockCr),  blockIfMade(BlockBr),
                                 blockIfMade(BlockBcl), blockIfMade(BlockBcr), blockIfMade(BlockBl)};
    // Only the base text of an outer block is saved, not its upper text.
    for (int i = 0; i < 9; ++i) {
        if (blocks[i])
            writeTextChild(out, level, QLatin1String(outerTags[i]), blocks[i]->baseTextIfMade());
    }
}

bool Z_ObjectVertical::isOwnTag(const QString& tag)
{
    static const QSet<QString> own = {QStringLiteral("vline"),    QStringLiteral("above"),
                                      QStringLiteral("below"),    QStringLiteral("manual"),
                                      QStringLiteral("left"),     QStringLiteral("right"),
                                      QStringLiteral("leftline"), QStringLiteral("rightline"),
                                      QStringLiteral("dc")};
    // The vertical links and the collector tag are added to every tag Z_Object claims.
    return Z_Object::isOwnTag(tag) || own.contains(tag);
}

bool Z_ObjectVertical::isTextTag(const QString& tag)
{
    // Outer block tags are checked first, then the base class's text tags.
    for (const char* outer : outerTags) {
        if (tag == QLatin1String(outer))
            return true;
    }
    return Z_Object::isTextTag(tag);
}
