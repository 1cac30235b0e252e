/*
 * Reads one chart document or fragment through the SAX callbacks of QXmlSimpleReader and builds
 * its elements, then links and checks them into a block. parse first prices the whole text with
 * ReadingBudget and refuses it unread when it is over the limit. startElement then dispatches the
 * root, each item and each child tag: it creates elements, stores their values and the names of
 * their links, and charges texts to m_budget as they arrive. At the end of the root, assemble
 * turns stored names into pointers, checks that links agree and walks the block from its start
 * element; for a whole chart, setuper hangs every element under the chart. Elements stay in
 * m_owned until they are hung or taken with takeElements, and releaseOwned deletes whatever is
 * left when the handler goes.
 */
#include "files/xmlhandler.h"

#include "elements/elementfactory.h"
#include "elements/z_begin.h"
#include "elements/z_forloop.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/xmlwriter.h"
#include "model/z_gtext.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QtMath>
#include <climits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <QXmlSimpleReader>

namespace {

// Translates in the XMLHandler context, the same context the QT_TRANSLATE_NOOP texts below are
// marked in.
QString tr(const char* text)
{
    return QCoreApplication::translate("XMLHandler", text);
}

// The names an item element may carry; any other name fails the read before an element is made.
const QSet<QString>& itemNames()
{
    static const QSet<QString> names = {
        "action", "function", "parse", "gathering", "begin", "end", "comment", "comment_left",
        "comment_right", "param", "impact", "synchro", "wait", "start_timer", "variant_one", "for",
        "for_end", "shelf", "shelf3", "vline", "vterminator", "rcollector", "lcollector",
        "down_collector", "vprimary", "question", "arrow_emitter", "choice", "choice_emitter",
        "address", "name_branch", "variant", "left_upper", "left_downer", "right_upper",
        "right_downer", "pause", "para_vprimary", "para_vterminator", "para_emitter",
        "para_collector", "para_process", "ppdivergent", "ppconvergent", "comment_label", "label",
        "interval_up", "interval_down", "input", "output", "insertion", "silhouette_up",
        "silhouette_down", "connector_up", "connector_down"};
    return names;
}

// Child tags that name another element: startChild only stores the name, and resolveLinks later
// turns it into a pointer.
const QSet<QString>& linkTags()
{
    static const QSet<QString> tags = {
        "above", "below", "left", "right", "leftline", "rightline", "vl_first", "vl_above",
        "vl_below", "vl_leftline", "vl_rightline", "vl_downleftline", "vl_downrightline",
        "right_obj", "left_obj_l", "left_obj", "right_obj_r", "sup_prev", "sup_next", "sdn_prev",
        "sdn_next", "support", "question_left", "f_start", "f_end"};
    return tags;
}

// Child tags whose v attribute is read by startChild itself; vline and dc are names that
// resolveLinks resolves later.
const QSet<QString>& valueTags()
{
    static const QSet<QString> tags = {"un", "kind_object", "bound", "gap", "min_height",
                                       "manual", "hidden", "func", "mode", "dir_yes", "vline",
                                       "dc"};
    return tags;
}

// The order in which the links are set, and in which a wrong one is found.
const QStringList& resolveOrder()
{
    static const QStringList order = {
        "sdn_prev", "sdn_next", "sup_prev", "sup_next", "above", "below", "vline", "right",
        "left", "rightline", "leftline", "support", "question_left", "dc", "f_start", "f_end",
        "vl_first", "vl_above", "vl_below", "vl_rightline", "vl_leftline", "vl_downrightline",
        "vl_downleftline", "right_obj", "left_obj", "left_obj_l", "right_obj_r"};
    return order;
}

// Null when there is no shell, so every use checks the bar.
QProgressBar* progressBar()
{
    ModelShell* shell = ModelShell::instance();
    return shell ? shell->stProgress() : nullptr;
}

// Maps a root's struct attribute to its block kind and to the message given when that root comes
// again.
struct StructName {
    const char* name;
    Defs::TypeBlock kind;
    const char* repeat;
};

const StructName structNames[] = {
    {"block", Defs::tbBlock, QT_TRANSLATE_NOOP("XMLHandler", "Repeat block")},
    {"left", Defs::tbLeft, QT_TRANSLATE_NOOP("XMLHandler", "Repeat left block")},
    {"right", Defs::tbRight, QT_TRANSLATE_NOOP("XMLHandler", "Repeat right block")},
    {"schema", Defs::tbSchema, QT_TRANSLATE_NOOP("XMLHandler", "Repeat schema")},
    {"variant", Defs::tbVariant, QT_TRANSLATE_NOOP("XMLHandler", "Repeat variant")},
    {"linepp", Defs::tbLinePP, QT_TRANSLATE_NOOP("XMLHandler", "Repeat linepp")},
    {"branch", Defs::tbBranch, QT_TRANSLATE_NOOP("XMLHandler", "Repeat branch")},
};

// The order in which the end of the root handles the struct kinds, with the
// box text for a start name that names no element.
const QList<QPair<Defs::TypeBlock, const char*>>& assemblyOrder()
{
    static const QList<QPair<Defs::TypeBlock, const char*>> order = {
        {Defs::tbBlock, "UNKNOW start obj 6"},  {Defs::tbLeft, "UNKNOW start obj 5"},
        {Defs::tbRight, "UNKNOW start obj 4"},  {Defs::tbVariant, "UNKNOW start obj 3"},
        {Defs::tbLinePP, "UNKNOW start obj 31"}, {Defs::tbBranch, "UNKNOW start obj 1"},
        {Defs::tbSchema, "UNKNOW start obj 2"}};
    return order;
}

// True only when the element is of class T or derives from it; a null element gives false.
template <class T>
bool startFits(ZPrimaObject* element)
{
    return qobject_cast<T*>(element) != nullptr;
}

} // namespace

// A handler given only a dot takes its chart and repository from the dot's master chart; a chart
// or repository passed in explicitly is kept.
XMLHandler::XMLHandler(GXRep* rep, ZDot* dot, ChartHeader* header, GXChart* chart)
    : m_rep(rep), m_dot(dot), m_header(header), m_chart(chart)
{
    GXChart* dotChart = nullptr;
    if (dot && dot->master())
        dotChart = dot->master()->masterChart();
    if (!m_chart)
        m_chart = dotChart;
    if (!m_rep && dotChart)
        m_rep = dotChart->rep();
}

XMLHandler::~XMLHandler()
{
    // A reading that stopped early does not leave its bar standing.
    if (m_progressShown) {
        if (QProgressBar* bar = progressBar())
            bar->hide();
    }
    releaseOwned();
}

// After this call the start line is the caller's: releaseOwned no longer deletes it.
Z_VLine* XMLHandler::takeStartVLine()
{
    m_startTaken = true;
    return m_startVLine.data();
}

void XMLHandler::releaseOwned()
{
    if (!m_startTaken)
        delete m_startVLine.data();
    // The list is copied and cleared first, so m_owned is empty while the deletions run; an entry
    // whose element was already deleted reads as null through QPointer, and deleting null does
    // nothing.
    const QList<QPointer<ZPrimaObject>> owned = m_owned;
    m_owned.clear();
    for (const QPointer<ZPrimaObject>& element : owned)
        delete element.data();
}

// Hands every live owned element to the caller and empties m_owned, so the destructor deletes none
// of them.
QList<ZPrimaObject*> XMLHandler::takeElements()
{
    QList<ZPrimaObject*> taken;
    for (const QPointer<ZPrimaObject>& element : qAsConst(m_owned)) {
        if (element)
            taken.append(element.data());
    }
    m_owned.clear();
    return taken;
}

// The elements in reading order, without those already deleted; unlike takeElements, this hands
// over nothing.
QList<ZPrimaObject*> XMLHandler::elementsRead() const
{
    QList<ZPrimaObject*> list;
    for (const QPointer<ZPrimaObject>& element : m_elements) {
        if (element)
            list.append(element.data());
    }
    return list;
}

// assemble removes each kind it handles, so once a read has assembled, this answers false for that
// kind.
bool XMLHandler::structFlag(Defs::TypeBlock kind) const
{
    return m_structs.contains(kind);
}

bool XMLHandler::parse(const QString& xml)
{
    // What the document would build is counted before anything is built.
    if (ReadingBudget::documentCost(xml, m_budget.limit()) > m_budget.limit()) {
        fail(tooLarge());
        return false;
    }
    // The real reader runs only when the priced cost fits, and this handler takes both its content
    // callbacks and its error callbacks.
    QXmlSimpleReader reader;
    reader.setContentHandler(this);
    reader.setErrorHandler(this);
    QXmlInputSource source;
    source.setData(xml);
    // false asks for one whole parse rather than an incremental one.
    return reader.parse(&source, false);
}

QString XMLHandler::errorString() const
{
    return m_error;
}

bool XMLHandler::fatalError(const QXmlParseException& exception)
{
    // A stop of the reader's own comes back here with its own text, or with
    // none when it has shown its box already.
    if (!m_error.isEmpty() || exception.message().isEmpty())
        return false;
    m_parserMessage = tr("%1 (line %2, column %3)")
                          .arg(exception.message())
                          .arg(exception.lineNumber())
                          .arg(exception.columnNumber());
    return false;
}

bool XMLHandler::startCDATA()
{
    // CDATA starts a fresh text even outside a text tag, so characters() collects it; endCDATA
    // only stops the collecting.
    m_inText = true;
    m_text.clear();
    return true;
}

bool XMLHandler::endCDATA()
{
    m_inText = false;
    return true;
}

bool XMLHandler::characters(const QString& text)
{
    // Characters outside a text, such as whitespace between tags, are dropped without being
    // priced.
    if (!m_inText)
        return true;
    // Each piece is priced as it arrives, so an oversized text stops the read before all of it is
    // held in m_text.
    if (!m_budget.chargeTextPiece(text.constData(), text.size())) {
        fail(tooLarge());
        return false;
    }
    m_text += text;
    return true;
}

QString XMLHandler::tooLarge() const
{
    return tr("The chart would take more than %1 MB of memory")
        .arg(ReadingBudget::megabytes(m_budget.limit()));
}

QString XMLHandler::unknowTag(const QString& tag) const
{
    // The message names the element the tag appeared under by its id's tag name, or gxstruct when
    // no item is open.
    const QString owner = m_current ? Defs::tagName(m_current->id()) : QStringLiteral("gxstruct");
    return tr("Unknow tag %1 for %2").arg(tag, owner);
}

bool XMLHandler::startElement(const QString& namespaceURI, const QString& localName,
                              const QString& qName, const QXmlAttributes& atts)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    m_error.clear();
    // m_error is cleared for each element, so a message left by an earlier element does not fail
    // this one. Any tag other than the root, an item or a known child tag is refused.
    if (qName == QLatin1String("gxstruct"))
        return startRoot(atts);
    if (qName == QLatin1String("item"))
        return startItem(atts);
    if (valueTags().contains(qName) || chartTextTags().contains(qName) || linkTags().contains(qName))
        return startChild(qName, atts);
    fail(unknowTag(qName));
    return false;
}

bool XMLHandler::startRoot(const QXmlAttributes& atts)
{
    QString repeat;
    // Without a struct attribute no kind is recorded, and assemble then builds nothing from this
    // root.
    const QString structText = atts.value(QStringLiteral("struct"));
    if (!structText.isEmpty()) {
        const StructName* found = nullptr;
        for (const StructName& entry : structNames) {
            if (structText == QLatin1String(entry.name))
                found = &entry;
        }
        if (!found) {
            fail(tr("Unknow struct"));
            return false;
        }
        // Only one root is read: a second one, of any kind, is refused.
        if (m_rootSeen || m_structs.contains(found->kind))
            repeat = tr(found->repeat);
        // The kind is recorded even when it repeats; m_error then holds the repeat message, so the
        // root fails.
        m_structs.insert(found->kind);
        m_error = repeat;
    }
    m_rootSeen = true;

    // Every chart is of the one kind this program makes: a root without a
    // kind is read as one.
    const QString kindText = atts.value(QStringLiteral("kind"));
    if (kindText.isEmpty()) {
        m_kind = 1;
    } else if (kindText == QLatin1String("drakon")) {
        // A rejected kind records its message and the callback runs on to its end, where the
        // message makes the answer false.
        fail(tr("Uncorrect kind chart DRAKON "));
    } else if (kindText == QLatin1String("sdl")) {
        fail(tr("Uncorrect kind chart SDL"));
    } else if (kindText != QLatin1String("sbs")) {
        fail(tr("Unknow kind chart"));
    } else {
        m_kind = 1;
        GXChart* dotChart = (m_dot && m_dot->master()) ? m_dot->master()->masterChart() : nullptr;
        // An sbs root is accepted only when it is pasted into a chart of kind 1 or is a whole
        // schema; struct block with kind sbs, read with no dot, fails with the kind message.
        // m_error becomes either the repeat message or that one.
        const bool accepted = (dotChart && dotChart->kind() == 1) || m_structs.contains(Defs::tbSchema);
        m_error = accepted ? repeat : tr("Uncorrect kind chart");
    }

    // start names the block's first element and start_pos gives its position as two numbers; both
    // are used in assembleBlock, and an absent attribute keeps the earlier value.
    const QString start = atts.value(QStringLiteral("start"));
    if (!start.isEmpty())
        m_startName = start;
    const QString startPos = atts.value(QStringLiteral("start_pos"));
    if (!startPos.isEmpty())
        m_startPosText = startPos;
    const QString quantity = atts.value(QStringLiteral("sqty_objv"));
    if (!quantity.isEmpty()) {
        QProgressBar* bar = progressBar();
        // A bar already showing belongs to an outer reading, which keeps it.
        if (bar && !bar->isVisible()) {
            // countElement is called once for each vline tag and once for each vertical icon hung,
            // which matches a range of twice the count; the bound keeps count * 2 within int. With
            // sqty_objv 250 the range is 0 to 500, and an unreadable or negative count gives 0.
            const qlonglong count = qBound<qlonglong>(0, quantity.toLongLong(), INT_MAX / 2);
            bar->setRange(0, int(count * 2));
            bar->setValue(0);
            bar->show();
            m_progressShown = true;
            m_counter = 0;
        }
    }
    // Any non-empty para_line clears the flag that assemble copies to the chart's paraOneLine for
    // a schema.
    if (!atts.value(QStringLiteral("para_line")).isEmpty())
        m_oneLine = false;
    // True only when neither a repeat message nor a kind message is left.
    return m_error.isEmpty();
}

bool XMLHandler::startItem(const QXmlAttributes& atts)
{
    // Items do not nest: an item that starts before the previous one ends is refused.
    if (m_current) {
        fail(tr("Crash current object"));
        return false;
    }
    const QString name = atts.value(QStringLiteral("name"));
    // An item without a name makes no element; startChild then skips its children, because no item
    // is open.
    if (name.isEmpty())
        return true;
    if (!itemNames().contains(name)) {
        fail(tr("Unknow item name"));
        return false;
    }
    // The item is charged before it is built, so the limit holds against the heap it will take.
    if (!m_budget.chargeItem(name)) {
        fail(tooLarge());
        return false;
    }
    ZPrimaObject* element = createObject(name);
    if (!element) {
        fail(tr("Unknow item name"));
        return false;
    }
    // The new element takes child tags until its item ends; it is listed once for reading order
    // and once for ownership.
    m_current = element;
    m_elements.append(element);
    m_owned.append(element);
    return true;
}

void XMLHandler::countElement()
{
    ++m_counter;
    // Every tenth call moves the bar by ten, so the bar moves in steps of ten.
    if (m_counter % 10 != 0)
        return;
    if (QProgressBar* bar = progressBar())
        bar->setValue(bar->value() + 10);
}

bool XMLHandler::startChild(const QString& tag, const QXmlAttributes& atts)
{
    // Outside an item there is no element to give the value to.
    ZPrimaObject* element = m_current.data();
    if (!element)
        return true;
    // isOwnTag decides which child tags each element class takes; a mode tag under another class
    // is passed over without error.
    if (!element->isOwnTag(tag)) {
        if (tag == QLatin1String("mode"))
            return true;
        fail(unknowTag(tag));
        return false;
    }
    // A text tag only opens collection: its content arrives through characters() and is applied in
    // endText.
    if (chartTextTags().contains(tag)) {
        if (!m_budget.beginText(tag)) {
            fail(tooLarge());
            return false;
        }
        m_text.clear();
        m_inText = true;
        return true;
    }

    const QString value = atts.value(QStringLiteral("v"));
    auto* icon = qobject_cast<Z_Object*>(element);
    auto* vertical = qobject_cast<Z_ObjectVertical*>(element);
    auto* line = qobject_cast<Z_VLine*>(element);

    if (tag == QLatin1String("un")) {
        if (value.isEmpty()) {
            fail(tr("Empty name for %1").arg(Defs::tagName(element->id())));
            return false;
        }
        // Names are unique across the document. A name already held by another element fails,
        // while giving an element its own name again is allowed; a rename first drops the old name
        // from m_names, so another element can use it later.
        ZPrimaObject* named = m_names.value(value);
        if (named && named != element) {
            fail(tr("Repeat name %1").arg(value));
            return false;
        }
        if (!element->name.isEmpty() && m_names.value(element->name) == element)
            m_names.remove(element->name);
        element->name = value;
        m_names.insert(value, element);
    } else if (tag == QLatin1String("kind_object")) {
        if (icon) {
            // The kind follows from the element's class: one that does not
            // fit it would be drawn, traced and saved wrong.
            if (Z_Object::kindFromString(value) != icon->kindObject()) {
                fail(tr("Wrong kind %1 for %2").arg(value, Defs::tagName(element->id())));
                return false;
            }
            // brush_color is applied whenever the attribute is present, so one that is present but
            // empty still passes its empty value.
            const int colourAt = atts.index(QStringLiteral("brush_color"));
            if (colourAt >= 0)
                icon->setBrushColor(atts.value(colourAt));
        }
    } else if (tag == QLatin1String("bound")) {
        if (!value.isEmpty()) {
            // Missing numbers stay zero: v="10 20 30" gives a rectangle at 10, 20 with width 30
            // and height 0.
            const QStringList parts = value.split(QLatin1Char(' '));
            double numbers[4] = {0.0, 0.0, 0.0, 0.0};
            for (int i = 0; i < 4 && i < parts.size(); ++i)
                numbers[i] = xmlReadNumber(parts.at(i));
            element->setBound(QRectF(numbers[0], numbers[1], numbers[2], numbers[3]));
        }
    } else if (tag == QLatin1String("gap")) {
        if (icon && !value.isEmpty())
            icon->setGap(xmlReadNumber(value));
    } else if (tag == QLatin1String("min_height")) {
        // An empty min_height resets it to zero, whereas an empty gap leaves the gap unchanged.
        if (icon)
            icon->setMinHeight(value.isEmpty() ? 0.0 : xmlReadNumber(value));
    } else if (tag == QLatin1String("manual")) {
        // Only the vertical offset is read; manual's x is always zero.
        if (vertical && !value.isEmpty())
            vertical->manual = QPointF(0.0, xmlReadNumber(value));
    } else if (tag == QLatin1String("hidden")) {
        if (auto* end = qobject_cast<Z_End*>(element))
            end->setHidden(value == QLatin1String("yes"));
    } else if (tag == QLatin1String("func")) {
        if (auto* choice = qobject_cast<Z_Choice*>(element))
            choice->func = value == QLatin1String("yes");
    } else if (tag == QLatin1String("mode")) {
        // Any mode other than norm sets the question cycling; an empty mode changes nothing.
        if (auto* question = qobject_cast<Z_Question*>(element)) {
            if (!value.isEmpty())
                question->setCycle(value != QLatin1String("norm"));
        }
    } else if (tag == QLatin1String("dir_yes")) {
        if (auto* question = qobject_cast<Z_Question*>(element)) {
            // down puts yes on the lower text box; any other value puts it on the right one.
            if (!value.isEmpty())
                question->setYesBox(value == QLatin1String("down") ? question->text_bcl()
                                                                   : question->text_cr());
        }
    } else if (tag == QLatin1String("vline")) {
        if (vertical && !value.isEmpty())
            vertical->vLineName = value;
        // The count runs for every vline tag under an element that owns the tag, whether its value
        // is empty or not.
        countElement();
    } else if (tag == QLatin1String("dc")) {
        // dc may repeat: each value adds one more name to the element's list, in document order.
        if (!value.isEmpty())
            m_dcNames[element].append(value);
    } else if (!value.isEmpty()) {
        // A link: only its name is kept now, the end of the root resolves it.
        if (tag == QLatin1String("above") && vertical)
            vertical->aboveObjVName = value;
        else if (tag == QLatin1String("below") && vertical)
            vertical->belowObjVName = value;
        else if ((tag == QLatin1String("left") || tag == QLatin1String("left_obj_l")) && icon)
            icon->leftObjLName = value;
        else if ((tag == QLatin1String("right") || tag == QLatin1String("right_obj_r")) && icon)
            icon->rightObjRName = value;
        else if (tag == QLatin1String("leftline") && vertical)
            vertical->leftlineName = value;
        else if (tag == QLatin1String("rightline") && vertical)
            vertical->rightlineName = value;
        else if (tag == QLatin1String("vl_first") && line)
            line->firstObjVName = value;
        else if (tag == QLatin1String("vl_above") && line)
            line->aboveObjVName = value;
        else if (tag == QLatin1String("vl_below") && line)
            line->belowObjVName = value;
        else if (tag == QLatin1String("vl_leftline") && line)
            line->leftVLineName = value;
        else if (tag == QLatin1String("vl_rightline") && line)
            line->rightVLineName = value;
        else if (tag == QLatin1String("vl_downleftline") && line)
            line->downLeftVLineName = value;
        else if (tag == QLatin1String("vl_downrightline") && line)
            line->downRightVLineName = value;
        else if (tag == QLatin1String("right_obj")) {
            if (auto* left = qobject_cast<Z_ObjectLeft*>(element))
                left->rightObjName = value;
        } else if (tag == QLatin1String("left_obj")) {
            if (auto* right = qobject_cast<Z_ObjectRight*>(element))
                right->leftObjName = value;
        } else if (tag == QLatin1String("sup_prev") || tag == QLatin1String("sup_next")) {
            if (auto* head = qobject_cast<Z_SilhouetteUp*>(element))
                (tag == QLatin1String("sup_prev") ? head->supPrevName : head->supNextName) = value;
        } else if (tag == QLatin1String("sdn_prev") || tag == QLatin1String("sdn_next")) {
            if (auto* foot = qobject_cast<Z_SilhouetteDown*>(element))
                (tag == QLatin1String("sdn_prev") ? foot->sdnPrevName : foot->sdnNextName) = value;
        } else if (tag == QLatin1String("support")) {
            if (auto* collector = qobject_cast<Z_DownCollector*>(element))
                collector->supportName = value;
        } else if (tag == QLatin1String("question_left")) {
            if (auto* jump = qobject_cast<Z_RCollector*>(element))
                jump->questionName = value;
        } else if (tag == QLatin1String("f_start")) {
            if (auto* forEnd = qobject_cast<Z_Forend*>(element))
                forEnd->partnerName = value;
        } else if (tag == QLatin1String("f_end")) {
            if (auto* forStart = qobject_cast<Z_Forstart*>(element))
                forStart->partnerName = value;
        }
    }
    return m_error.isEmpty();
}

bool XMLHandler::endElement(const QString& namespaceURI, const QString& localName,
                            const QString& qName)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    if (!m_chart && !m_dot) {
        report(QStringLiteral("XMLHandler::endElement"), QStringLiteral("NO MasterChart"));
        return false;
    }
    if (chartTextTags().contains(qName))
        return endText(qName);
    if (qName == QLatin1String("item")) {
        // Links are made by the document's names: an element without one
        // could be reached by nothing.
        if (m_current && m_current->name.isEmpty()) {
            fail(tr("No name for %1").arg(Defs::tagName(m_current->id())));
            return false;
        }
        // Closing the item stops child tags from reaching it and drops any text left by a text tag
        // that was never closed.
        m_current = nullptr;
        m_text.clear();
        return true;
    }
    if (qName == QLatin1String("gxstruct"))
        return assemble();
    return true;
}

bool XMLHandler::endText(const QString& tag)
{
    // The budget gets the whole source here, so whether the text makes a document of its own is
    // judged on all of it.
    if (!m_budget.endText(&m_text)) {
        fail(tooLarge());
        return false;
    }
    auto* icon = qobject_cast<Z_Object*>(m_current.data());
    const QString text = m_text;
    m_inText = false;
    m_text.clear();
    // A text under an element that is not an icon is priced but stored nowhere.
    if (!icon)
        return true;

    if (tag == QLatin1String("text_hidden")) {
        // The hidden text is kept as written, without html handling.
        icon->hiddenText = text;
        return true;
    }
    // A text with nothing to show reads as the empty text: the html of empty
    // paragraphs does not read back as it was written, and grows by one
    // paragraph on each reading.
    auto setHtml = [&text](Z_GText* target) {
        target->setSavedHtml(text);
        if (target->isBlank())
            target->setHtml(QString());
    };
    // Only the block a text is read into is made.
    struct MainBlock {
        const char* base;
        const char* up;
        Z_Object::Block block;
    };
    // Each main block pairs its base tag with its upper-text tag; the first match picks the block
    // and returns.
    const MainBlock mains[] = {{"text_icon", "text_icon_up", Z_Object::BlockIcon},
                               {"text_icon2", "text_icon2_up", Z_Object::BlockIcon2},
                               {"text_icon3", "text_icon3_up", Z_Object::BlockIcon3}};
    for (const MainBlock& main : mains) {
        if (tag == QLatin1String(main.base)) {
            setHtml(icon->block(main.block)->baseText());
            return true;
        }
        if (tag == QLatin1String(main.up)) {
            Z_Textbox* block = icon->block(main.block);
            // An upper text switches its block's upper part on and shows it; the upper handle,
            // when one has been made, is hidden.
            block->setUpperOff(false);
            block->upText()->setVisible(true);
            if (block->upperHandleIfMade())
                block->upperHandleIfMade()->setVisible(false);
            setHtml(block->upText());
            return true;
        }
    }
    const QPair<const char*, Z_Object::Block> outer[] = {
        {"text_tl", Z_Object::BlockTl},   {"text_tcl", Z_Object::BlockTcl}, {"text_tcr", Z_Object::BlockTcr},
        {"text_tr", Z_Object::BlockTr},   {"text_cr", Z_Object::BlockCr},   {"text_br", Z_Object::BlockBr},
        {"text_bcl", Z_Object::BlockBcl}, {"text_bcr", Z_Object::BlockBcr}, {"text_bl", Z_Object::BlockBl}};
    for (const auto& entry : outer) {
        if (tag == QLatin1String(entry.first)) {
            Z_GText* base = icon->block(entry.second)->baseText();
            setHtml(base);
            // Corner and side texts are made visible once they are read.
            base->setVisible(true);
            return true;
        }
    }
    // A text tag that names none of these blocks changes nothing.
    return true;
}

bool XMLHandler::assemble()
{
    // Each recorded kind is handled once, in the fixed order of assemblyOrder, and removed so that
    // a later call does not build it again.
    for (const auto& entry : assemblyOrder()) {
        const Defs::TypeBlock kind = entry.first;
        if (!m_structs.contains(kind))
            continue;
        m_structs.remove(kind);
        // paraOneLine is set for a schema even when the document holds no elements.
        if (kind == Defs::tbSchema && m_chart)
            m_chart->paraOneLine = m_oneLine;
        // Elements already deleted are left out.
        const QList<ZPrimaObject*> elements = elementsRead();
        if (elements.isEmpty())
            continue;

        // Only named elements can be link targets.
        QHash<QString, ZPrimaObject*> map;
        for (ZPrimaObject* element : elements) {
            if (!element->name.isEmpty())
                map.insert(element->name, element);
        }
        m_blockKind = kind;
        // Links are set and checked before the block is walked, so the walks in assembleBlock
        // follow only links that agree with each other.
        if (!resolveLinks(elements, map) || !checkStructure(elements))
            return false;

        // Both ends are cleared for each kind, so a walk that finds no end leaves none from an
        // earlier kind.
        m_blockFirst = nullptr;
        m_blockLast = nullptr;
        // A missing or unknown start name is reported with the box text given for this kind.
        ZPrimaObject* first = m_startName.isEmpty() ? nullptr : map.value(m_startName);
        if (!first) {
            report(QStringLiteral("XMLHandler::endElement"), QString::fromLatin1(entry.second));
            return false;
        }
        if (!assembleBlock(kind, first))
            return false;
    }
    // The bar is hidden only after every kind is built; when the read stops earlier, the
    // destructor hides it.
    if (m_progressShown) {
        m_progressShown = false;
        m_counter = 0;
        if (QProgressBar* bar = progressBar())
            bar->hide();
    }
    return true;
}

bool XMLHandler::assembleBlock(Defs::TypeBlock kind, ZPrimaObject* first)
{
    // The start element must be of the class the block begins with: a line for a schema, an
    // attachment for a side block, a vertical icon for every other kind.
    bool fits = false;
    switch (kind) {
    case Defs::tbSchema:
        fits = startFits<Z_VLine>(first);
        break;
    case Defs::tbLeft:
        fits = startFits<Z_ObjectLeft>(first);
        break;
    case Defs::tbRight:
        fits = startFits<Z_ObjectRight>(first);
        break;
    default:
        fits = startFits<Z_ObjectVertical>(first);
        break;
    }
    if (!fits) {
        fail(tr("Wrong start obj %1").arg(m_startName));
        return false;
    }
    m_blockFirst = first;

    // Every walk is capped at one step more than the number of elements read: with 5 elements a
    // walk takes at most 6 steps.
    const int limit = m_elements.size() + 1;
    switch (kind) {
    case Defs::tbBlock:
    case Defs::tbVariant:
    case Defs::tbLinePP: {
        auto* icon = qobject_cast<Z_ObjectVertical*>(first);
        // A vertical block ends at the last icon reached through below links.
        for (int steps = 0; icon->belowObjV() && steps < limit; ++steps)
            icon = icon->belowObjV();
        m_blockLast = icon;
        break;
    }
    case Defs::tbLeft:
    case Defs::tbRight: {
        auto* attachment = qobject_cast<Z_Object*>(first);
        for (int steps = 0; attachment && steps < limit; ++steps) {
            // Each attachment on the chain gets the master chart, and the last one reached becomes
            // the block's end.
            attachment->setMasterChart(m_chart);
            m_blockLast = attachment;
            attachment = kind == Defs::tbLeft ? attachment->leftObjL() : attachment->rightObjR();
        }
        break;
    }
    case Defs::tbBranch: {
        auto* icon = qobject_cast<Z_ObjectVertical*>(first);
        for (int steps = 0; icon && steps < limit; ++steps) {
            const int id = icon->id();
            // A branch ends at its first connector down, address or end; when it has none,
            // m_blockLast stays null.
            if (id == Defs::idConnectorDown || id == Defs::idAddress || id == Defs::idEnd) {
                m_blockLast = icon;
                break;
            }
            icon = icon->belowObjV();
        }
        break;
    }
    case Defs::tbSchema: {
        if (!m_chart) {
            report(QStringLiteral("XMLHandler::endElement"), QStringLiteral("NO MasterChart"));
            return false;
        }
        // A whole chart is hung under the chart before it is placed; when the check fails, every
        // element stays owned by the handler.
        if (!setuper(TBlock{kind, first, nullptr}, m_chart))
            return false;
        auto* line = qobject_cast<Z_VLine*>(first);
        // The start line is held here so that takeStartVLine can hand it over; releaseOwned
        // deletes it if it is never taken.
        m_startVLine = line;
        const QStringList parts = m_startPosText.split(QLatin1Char(' '));
        // start_pos must be exactly two numbers split by one space, such as "40 20"; none, one or
        // three parts fail.
        if (parts.size() != 2) {
            report(QStringLiteral("XMLHandler::endElement"), QStringLiteral("BAD start pos"));
            return false;
        }
        line->setPos(xmlReadNumber(parts.at(0)), xmlReadNumber(parts.at(1)));
        // The header gets the chart kind only for a whole chart.
        if (m_header)
            m_header->kind = m_kind;
        break;
    }
    default:
        break;
    }
    return true;
}

bool XMLHandler::resolveLinks(const QList<ZPrimaObject*>& elements,
                              const QHash<QString, ZPrimaObject*>& map)
{
    // A whole chart holds every element it names: a name of no element in
    // it is as broken as a link to an element of the wrong class. A
    // fragment may name what stayed in the chart it was copied from; those
    // links stay empty.
    bool wrong = false;
    // linking and linkTag tell find which element and which tag asked, so that a name outside a
    // fragment is recorded under them in m_linksOutside.
    ZPrimaObject* linking = nullptr;
    const QString* linkTag = nullptr;
    auto find = [&](const QString& name) -> ZPrimaObject* {
        if (name.isEmpty())
            return nullptr;
        ZPrimaObject* found = map.value(name);
        // In a whole chart an unknown name is an error; in a fragment it is noted and the link
        // stays null.
        if (!found && m_blockKind == Defs::tbSchema)
            wrong = true;
        else if (!found)
            m_linksOutside[linking] << *linkTag;
        return found;
    };
    // The target under the name, when it is of the class the link holds;
    // a target of another class makes the document unreadable.
    auto target = [&](const QString& name, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        // typed only carries the class: every caller passes a null pointer of the target type.
        ZPrimaObject* found = find(name);
        T* cast = qobject_cast<T*>(found);
        if (found && !cast)
            wrong = true;
        return cast;
    };

    for (ZPrimaObject* element : elements) {
        auto* icon = qobject_cast<Z_Object*>(element);
        auto* vertical = qobject_cast<Z_ObjectVertical*>(element);
        auto* line = qobject_cast<Z_VLine*>(element);
        // Each element's links are set in resolveOrder, and only those its class owns.
        for (const QString& tag : resolveOrder()) {
            if (!element->isOwnTag(tag))
                continue;
            // wrong is reset for each link, so the message names the first bad link.
            wrong = false;
            linking = element;
            linkTag = &tag;
            if (tag == QLatin1String("sdn_prev") || tag == QLatin1String("sdn_next")) {
                if (auto* foot = qobject_cast<Z_SilhouetteDown*>(element)) {
                    if (tag == QLatin1String("sdn_prev"))
                        foot->sdn_prev = target(foot->sdnPrevName, (Z_SilhouetteDown*)nullptr);
                    else
                        foot->sdn_next = target(foot->sdnNextName, (Z_SilhouetteDown*)nullptr);
                }
            } else if (tag == QLatin1String("sup_prev") || tag == QLatin1String("sup_next")) {
                if (auto* head = qobject_cast<Z_SilhouetteUp*>(element)) {
                    if (tag == QLatin1String("sup_prev"))
                        head->sup_prev = target(head->supPrevName, (Z_SilhouetteUp*)nullptr);
                    else
                        head->sup_next = target(head->supNextName, (Z_SilhouetteUp*)nullptr);
                }
            } else if (tag == QLatin1String("above") && vertical) {
                vertical->setAboveObjV(target(vertical->aboveObjVName, (Z_ObjectVertical*)nullptr));
            } else if (tag == QLatin1String("below") && vertical) {
                vertical->setBelowObjV(target(vertical->belowObjVName, (Z_ObjectVertical*)nullptr));
            } else if (tag == QLatin1String("vline") && vertical) {
                vertical->setVLine(target(vertical->vLineName, (Z_VLine*)nullptr));
            } else if ((tag == QLatin1String("right") || tag == QLatin1String("right_obj_r")) && icon) {
                icon->setRightObjR(target(icon->rightObjRName, (Z_ObjectRight*)nullptr));
            } else if ((tag == QLatin1String("left") || tag == QLatin1String("left_obj_l")) && icon) {
                icon->setLeftObjL(target(icon->leftObjLName, (Z_ObjectLeft*)nullptr));
            } else if (tag == QLatin1String("rightline") && vertical) {
                // A question's right exit may lead straight into a jump target.
                ZPrimaObject* found = find(vertical->rightlineName);
                if (found && !qobject_cast<Z_VLine*>(found) && !qobject_cast<Z_RCollector*>(found))
                    wrong = true;
                else
                    vertical->rightline = found;
            } else if (tag == QLatin1String("leftline") && vertical) {
                vertical->leftline = target(vertical->leftlineName, (Z_VLine*)nullptr);
            } else if (tag == QLatin1String("support")) {
                if (auto* collector = qobject_cast<Z_DownCollector*>(element))
                    collector->support = target(collector->supportName, (Z_ObjectVertical*)nullptr);
            } else if (tag == QLatin1String("question_left")) {
                if (auto* jump = qobject_cast<Z_RCollector*>(element))
                    jump->questionLeft = target(jump->questionName, (Z_ObjectVertical*)nullptr);
            } else if (tag == QLatin1String("dc") && vertical) {
                // dc is rebuilt from every name read for the element; a name with no element in a
                // fragment is skipped.
                vertical->dc.clear();
                for (const QString& name : m_dcNames.value(element)) {
                    if (auto* member = target(name, (Z_ObjectVertical*)nullptr))
                        vertical->dc.append(member);
                }
            } else if (tag == QLatin1String("f_start")) {
                if (auto* forEnd = qobject_cast<Z_Forend*>(element))
                    forEnd->partner = target(forEnd->partnerName, (Z_Forstart*)nullptr);
            } else if (tag == QLatin1String("f_end")) {
                if (auto* forStart = qobject_cast<Z_Forstart*>(element))
                    forStart->setPartner(target(forStart->partnerName, (Z_Forend*)nullptr));
            } else if (line && tag == QLatin1String("vl_first")) {
                line->setFirstObjV(target(line->firstObjVName, (Z_ObjectVertical*)nullptr));
            } else if (line && tag == QLatin1String("vl_above")) {
                line->setAboveObjV(target(line->aboveObjVName, (Z_ObjectVertical*)nullptr));
            } else if (line && tag == QLatin1String("vl_below")) {
                line->setBelowObjV(target(line->belowObjVName, (Z_ObjectVertical*)nullptr));
            } else if (line && tag == QLatin1String("vl_rightline")) {
                line->setRightVLine(target(line->rightVLineName, (Z_VLine*)nullptr));
            } else if (line && tag == QLatin1String("vl_leftline")) {
                line->setLeftVLine(target(line->leftVLineName, (Z_VLine*)nullptr));
            } else if (line && tag == QLatin1String("vl_downrightline")) {
                line->setDownRightVLine(target(line->downRightVLineName, (Z_VLine*)nullptr));
            } else if (line && tag == QLatin1String("vl_downleftline")) {
                line->setDownLeftVLine(target(line->downLeftVLineName, (Z_VLine*)nullptr));
            } else if (tag == QLatin1String("right_obj")) {
                if (auto* left = qobject_cast<Z_ObjectLeft*>(element)) {
                    // A left attachment hangs from a vertical icon or from another left
                    // attachment; when the host's name is outside a fragment, the link is set to
                    // null.
                    ZPrimaObject* host = find(left->rightObjName);
                    if (host && !qobject_cast<Z_ObjectVertical*>(host) && !qobject_cast<Z_ObjectLeft*>(host))
                        wrong = true;
                    else
                        left->setRightObj(qobject_cast<Z_Object*>(host));
                }
            } else if (tag == QLatin1String("left_obj")) {
                if (auto* right = qobject_cast<Z_ObjectRight*>(element)) {
                    ZPrimaObject* host = find(right->leftObjName);
                    if (host && !qobject_cast<Z_ObjectVertical*>(host) && !qobject_cast<Z_ObjectRight*>(host))
                        wrong = true;
                    else
                        right->setLeftObj(qobject_cast<Z_Object*>(host));
                }
            }
            if (wrong) {
                fail(tr("Wrong link %1 for %2").arg(tag, element->name));
                return false;
            }
        }
    }

    // With every link set, a comment narrower than 100 gets that minimum width, and a left upper,
    // silhouette head or for start marks its left line as a loop line.
    for (ZPrimaObject* element : elements) {
        if (element->id() == Defs::idComment) {
            if (auto* comment = qobject_cast<Z_Object*>(element)) {
                if (comment->boundingRect().width() < 100.0)
                    comment->minWidth = 100.0;
            }
        }
        const int id = element->id();
        if (id == Defs::idLeftUpper || id == Defs::idSilhouetteUp || id == Defs::idForstart) {
            auto* vertical = qobject_cast<Z_ObjectVertical*>(element);
            if (vertical && vertical->leftline)
                vertical->leftline->loopLine = true;
        }
    }
    return true;
}

bool XMLHandler::checkStructure(const QList<ZPrimaObject*>& elements)
{
    // Links are followed by every walk of the chart: they must agree with
    // each other, and no chain may come back on itself.
    // Whether the chain below an icon never ends, found once per icon: a walk
    // from every icon to the end of its line would cost the square of its
    // length.
    enum Chain : char { Walking, Ends, Endless };
    // Results are cached per icon: Walking marks the icons on the walk now running, and every icon
    // on a finished walk takes that walk's outcome.
    QHash<Z_ObjectVertical*, Chain> chains;
    chains.reserve(elements.size());
    const auto endless = [&chains](Z_ObjectVertical* from) {
        QList<Z_ObjectVertical*> path;
        Z_ObjectVertical* at = from;
        while (at && !chains.contains(at)) {
            chains.insert(at, Walking);
            path.append(at);
            at = at->belowObjV();
        }
        // Meeting the walk itself again is a cycle.
        const Chain result = !at ? Ends : chains.value(at) == Walking ? Endless : chains.value(at);
        // Example: with b below a, c below b and b below c, a walk from a marks a, b and c
        // Walking, meets b again and marks all three Endless; a later walk from an icon whose
        // below is a stops at a and is Endless too.
        for (Z_ObjectVertical* icon : qAsConst(path))
            chains.insert(icon, result);
        return result == Endless;
    };
    for (ZPrimaObject* element : elements) {
        bool broken = false;
        if (auto* vertical = qobject_cast<Z_ObjectVertical*>(element)) {
            Z_ObjectVertical* below = vertical->belowObjV();
            Z_ObjectVertical* above = vertical->aboveObjV();
            // The icon below must point back up to this one and stand on the same line; the icon
            // above must point down to it.
            if (below && (below->aboveObjV() != vertical || below->vLine() != vertical->vLine()))
                broken = true;
            if (above && above->belowObjV() != vertical)
                broken = true;
            // The chain is walked only when the local links agree.
            if (!broken && endless(vertical))
                broken = true;
        } else if (auto* line = qobject_cast<Z_VLine*>(element)) {
            Z_ObjectVertical* first = line->firstObjV();
            // A line's first icon must stand on that line and have nothing above it.
            if (first && (first->vLine() != line || first->aboveObjV()))
                broken = true;
        }
        // An attachment has links on its own side only: asking the other
        // one is a fault of the caller.
        auto* icon = qobject_cast<Z_Object*>(element);
        if (icon && !qobject_cast<Z_ObjectRight*>(icon)) {
            // A left attachment reached from an icon must name that icon as its host; a right
            // attachment is checked the same way below.
            if (auto* left = qobject_cast<Z_ObjectLeft*>(icon->leftObjL())) {
                if (left->rightObj() != icon)
                    broken = true;
            }
        }
        if (icon && !qobject_cast<Z_ObjectLeft*>(icon)) {
            if (auto* right = qobject_cast<Z_ObjectRight*>(icon->rightObjR())) {
                if (right->leftObj() != icon)
                    broken = true;
            }
        }
        // The first broken element stops the check, and the message names it.
        if (broken) {
            fail(tr("Broken links at %1").arg(element->name));
            return false;
        }
    }
    return true;
}

bool XMLHandler::setuper(const TBlock& block, GXChart* chart)
{
    const Defs::TypeBlock kind = block.type;
    ZPrimaObject* first = block.first;
    ZPrimaObject* last = block.last;
    // No chart or no first element gives false without a message.
    if (!chart || !first)
        return false;
    // The walk from first to last gives the icons, the lines and every item the chart would own.
    const GXChart::Collected walk = GXChart::collectItems(first, qobject_cast<Z_ObjectVertical*>(last));

    // Every collected element is hung under another collected one, and the
    // hanging comes back to the block's first element: what the chart will
    // own is then a tree and nothing of it stays behind with the reader.
    QHash<ZPrimaObject*, ZPrimaObject*> parents;
    // A fragment's run stands on a line outside it: its icons count as hung
    // from the first one, and the insertion puts them on their line.
    QSet<ZPrimaObject*> run;
    if (kind != Defs::tbSchema) {
        auto* icon = qobject_cast<Z_ObjectVertical*>(first);
        // The run is the chain of icons from the first down to one that stands on a line; it stops
        // at a repeat, so a loop ends.
        while (icon && !icon->vLine() && !run.contains(icon)) {
            run.insert(icon);
            icon = icon->belowObjV();
        }
    }
    for (Z_Object* object : walk.icons) {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(object);
        if (!vertical)
            continue;
        // Icons of the run other than the first hang from the first; every other icon hangs from
        // its line, and attachments up to two deep on each side hang from what they stand beside.
        parents.insert(vertical, run.contains(vertical) && vertical != first ? first : vertical->vLine());
        if (Z_Object* left = vertical->leftObjL()) {
            parents.insert(left, vertical);
            if (Z_Object* outer = left->leftObjL())
                parents.insert(outer, left);
        }
        if (Z_Object* right = vertical->rightObjR()) {
            parents.insert(right, vertical);
            if (Z_Object* outer = right->rightObjR())
                parents.insert(outer, right);
        }
    }
    // A line hangs from the icon above it, or from nothing when it has none, as the schema's start
    // line does.
    for (Z_VLine* line : walk.lines)
        parents.insert(line, line->aboveObjV());

    QSet<ZPrimaObject*> collected;
    for (ZPrimaObject* item : walk.items)
        collected.insert(item);
    // A set smaller than the walk means an item was collected twice.
    bool broken = collected.size() != walk.items.size();
    // The block's first element is the root: it hangs from nothing inside.
    if (ZPrimaObject* above = parents.value(first)) {
        if (kind == Defs::tbSchema || collected.contains(above))
            broken = true;
    }
    // Every item must climb through parents inside the collection to first within as many steps as
    // there are items; a missing parent, one outside the collection or a loop breaks the
    // structure. With 4 items, a fifth step fails.
    for (ZPrimaObject* item : walk.items) {
        if (!parents.contains(item))
            broken = true;
        int steps = 0;
        ZPrimaObject* at = item;
        while (!broken && at != first) {
            at = parents.value(at);
            if (!at || !collected.contains(at) || ++steps > collected.size())
                broken = true;
        }
        if (broken)
            break;
    }
    // A whole chart is all the document holds.
    if (kind == Defs::tbSchema && collected.size() != elementsRead().size())
        broken = true;
    if (broken) {
        fail(tr("Broken chart structure"));
        return false;
    }

    // Hanging makes the item a QObject child and a graphics child of its parent, and ties it to
    // the chart.
    auto hang = [chart](ZPrimaObject* item, ZPrimaObject* under) {
        item->setParent(under);
        item->setParentItem(under);
        item->setMasterChart(chart);
    };
    ZPrimaObject* collector = nullptr;
    for (Z_Object* object : walk.icons) {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(object);
        if (!vertical)
            continue;
        countElement();
        // In a branch the silhouette foot is remembered as the collector; a second one is reported
        // and replaces the first.
        if (kind == Defs::tbBranch && vertical->id() == Defs::idSilhouetteDown) {
            if (collector)
                report(QStringLiteral("XMLHandler::setuper"), QStringLiteral("SDN!!!"));
            collector = vertical;
        }
        if (Z_VLine* line = vertical->vLine())
            hang(vertical, line);
        if (Z_Object* left = vertical->leftObjL()) {
            hang(left, vertical);
            if (Z_Object* outer = left->leftObjL())
                hang(outer, left);
        }
        if (Z_Object* right = vertical->rightObjR()) {
            hang(right, vertical);
            if (Z_Object* outer = right->rightObjR())
                hang(outer, right);
        }
    }
    for (Z_VLine* line : walk.lines) {
        if (Z_ObjectVertical* above = line->aboveObjV())
            hang(line, above);
        Z_ObjectVertical* lastIcon = line->lastObjV();
        // A branch line that ends with a terminator under an address is joined below to the
        // collector, and becomes the collector's right line unless the line has a down left line.
        if (kind == Defs::tbBranch && collector && lastIcon && lastIcon->id() == Defs::idVTerminator
            && lastIcon->aboveObjV() && lastIcon->aboveObjV()->id() == Defs::idAddress) {
            auto* foot = qobject_cast<Z_ObjectVertical*>(collector);
            if (!line->downLeftVLine())
                foot->rightline = line;
            line->setBelowObjV(foot);
        }
    }

    // One pass: a removal per item would cost the whole list each time.
    QList<QPointer<ZPrimaObject>> kept;
    kept.reserve(m_owned.size());
    for (const QPointer<ZPrimaObject>& element : qAsConst(m_owned)) {
        if (!collected.contains(element.data()))
            kept.append(element);
    }
    // m_owned now holds only what the chart did not take, so releaseOwned will not delete the hung
    // items.
    m_owned = kept;
    return true;
}

#pragma GCC diagnostic pop
