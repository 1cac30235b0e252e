/*
 * Tests the chart reader and its memory budget by feeding them documents built from string pieces.
 * The pieces are a minimal whole chart of one line, a begin icon and an end icon, copies of it
 * with one text swapped, and fragments with a chosen struct and start. init gives every slot a
 * fresh GXRep and GXChart, and cleanup deletes them. Readers are built in three forms: with a rep,
 * header and chart to read a whole chart; with only a dot to read a pasted fragment; or with only
 * a rep. A ReportRecorder in scope collects every reported box, so tests check both errorString
 * and the recorded title and text. initTestCase pins the budget limits, so documents sized against
 * them do not depend on the machine.
 */
#include "tests/common/testregistry.h"

#include "tests/common/otherfont.h"
#include "tests/files/chartdocfixtures.h"

#include "elements/z_comments.h"
#include "elements/z_forloop.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "files/readingbudget.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <memory>

namespace {

// The XML declaration that starts every document built here.
const QString prolog = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
// The minimal chart's root: the start is the line L and start_pos gives its position.
// readsNewChartDocument expects that position, and progress replaces sqty_objv.
const QString schemaRoot = QStringLiteral(
    "<gxstruct version_format=\"0.1\" struct=\"schema\" kind=\"sbs\" start=\"L\" start_pos=\"120 40\" sqty_objv=\"2\">\n");
// The chart's only line, L, whose first icon is B.
const QString lineItem = QStringLiteral(
    "<item name=\"vline\"><un v=\"L\"/><vl_first v=\"B\"/></item>\n");
// The begin icon B on line L, with E below it. Its bound text is the one veryLargeValues swaps for
// huge values.
const QString beginItem = QStringLiteral(
    "<item name=\"begin\"><un v=\"B\"/><kind_object v=\"vertical\" brush_color=\"255 255 255 255\"/>"
    "<bound v=\"-50 0 100 25\"/><vline v=\"L\"/><below v=\"E\"/></item>\n");
// The end icon E on line L, with B above it. The hidden child is the anchor several malformed rows
// insert text before.
const QString endItem = QStringLiteral(
    "<item name=\"end\"><un v=\"E\"/><kind_object v=\"vertical\" brush_color=\"255 255 255 255\"/>"
    "<bound v=\"-40 0 80 25\"/><vline v=\"L\"/><above v=\"B\"/><hidden v=\"no\"/></item>\n");

// The new chart's document with the given items after its three.
QString chartDoc(const QString& extraItems = QString(), const QString& root = schemaRoot)
{
    // The items always come in the same order: root, L, B, E, then the extra items, then the
    // closing tag. Passing another root varies only the header.
    return prolog + root + lineItem + beginItem + endItem + extraItems + QStringLiteral("</gxstruct>\n");
}

// The new chart's document with one text replaced.
QString chartDocWith(const QString& from, const QString& to)
{
    // QString::replace changes every occurrence, so callers pick a text that appears in only one
    // place of the minimal chart.
    QString doc = chartDoc();
    doc.replace(from, to);
    return doc;
}

// Builds a fragment rather than a whole chart: no start_pos and no sqty_objv. The struct name and
// start name are the caller's, and it is used for paste readers and for rows about a struct's
// start.
QString fragment(const QString& structName, const QString& start, const QString& items)
{
    return prolog + QStringLiteral("<gxstruct version_format=\"0.1\" struct=\"%1\" kind=\"sbs\" start=\"%2\">\n")
                        .arg(structName, start)
        + items + QStringLiteral("</gxstruct>\n");
}

// Chooses which of the three XMLHandler constructor forms malformed uses. It is stored as an int
// in the data column.
enum ReaderMode { ForChart, ForPaste, ForNothing };

} // namespace

// Each private slot is one QtTest case. The data slots feed rows to the slot of the same name
// without the suffix.
class TstReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void malformed_data();
    void malformed();
    void readsNewChartDocument();
    void childValues();
    void questionForms();
    void texts();
    void linksByDocumentNames();
    void secondPassCorrections();
    void progress();
    void branchWithTwoCollectors();
    void chartFromDocument();
    void parserMessages_data();
    void parserMessages();
    void veryLargeValues();
    void truncatedDocuments();
    void damagedChartsLayOut_data();
    void damagedChartsLayOut();
    void documentCost_data();
    void documentCost();
    void tagNameAcrossPieces();
    void keptTextsCostNoDocument_data();
    void keptTextsCostNoDocument();

private:
    // Owned by the test object, made anew in init and deleted in cleanup, so no slot sees
    // another's elements.
    GXRep* rep = nullptr;
    GXChart* chart = nullptr;
};

// The documents over the budget are built at the size of these limits
// rather than of the machine's.
void TstReader::initTestCase()
{
    // 512 << 20 is 536870912 bytes, the 512 MB named in the tooLarge message that malformed_data
    // expects.
    ReadingBudget::setLimits(ReadingLimits{qint64(512) << 20, qint64(1) << 30});
}

void TstReader::cleanupTestCase()
{
    // Default limits are restored after the last slot, so nothing that runs later in the process
    // is held to the pinned ones.
    ReadingBudget::setLimits(ReadingLimits());
}

void TstReader::init()
{
    // The chart is built on the rep; its start line's first icon supplies the dot that paste
    // readers insert at.
    rep = new GXRep(nullptr);
    chart = new GXChart(rep, 0, 0, 1, QString());
}

void TstReader::cleanup()
{
    // Deleted in the reverse order of creation, chart before the rep it was built on. Both
    // pointers are then cleared so a stale one is never reused.
    delete chart;
    delete rep;
    chart = nullptr;
    rep = nullptr;
    releaseDeferred();
}

void TstReader::malformed_data()
{
    // Columns: the document, the ReaderMode, the exact errorString expected, and the first box as
    // "title|text". An empty string in either of the last two means nothing is expected.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("box");

    // The empty box for rows that stop with an error and report no box.
    const QString none;
    auto row = [](const char* name, const QString& xml, int mode, const QString& error, const QString& box) {
        QTest::newRow(name) << xml << mode << error << box;
    };

    // The root and its attributes.
    row("unknown struct", chartDoc({}, schemaRoot).replace("struct=\"schema\"", "struct=\"Schema\""), ForChart,
        "Unknow struct", none);
    // Each row appends a second gxstruct element after the chart's items. The expected message
    // depends on that element's struct value.
    const QList<QPair<QString, QString>> repeats = {
        {"block", "Repeat block"},     {"left", "Repeat left block"}, {"right", "Repeat right block"},
        {"schema", "Repeat schema"},   {"variant", "Repeat variant"}, {"linepp", "Repeat linepp"},
        {"branch", "Repeat branch"}};
    for (const auto& repeat : repeats) {
        QTest::newRow(qPrintable("second root " + repeat.first))
            << chartDoc("<gxstruct struct=\"" + repeat.first + "\" kind=\"sbs\"/>\n") << int(ForChart)
            << repeat.second << none;
    }
    // Only the exact lower-case kind is accepted. Messages are compared verbatim, the trailing
    // blank of the first included.
    row("kind drakon", chartDocWith("kind=\"sbs\"", "kind=\"drakon\""), ForChart, "Uncorrect kind chart DRAKON ", none);
    row("kind sdl", chartDocWith("kind=\"sbs\"", "kind=\"sdl\""), ForChart, "Uncorrect kind chart SDL", none);
    row("kind in capitals", chartDocWith("kind=\"sbs\"", "kind=\"SBS\""), ForChart, "Unknow kind chart", none);
    // A block fragment read by a chart-mode reader is refused as the wrong kind of chart, not read
    // as a paste.
    row("block loaded as a chart", fragment("block", "B", beginItem), ForChart, "Uncorrect kind chart", none);

    // Items.
    row("item inside an item", chartDoc("<item name=\"action\"><un v=\"A\"/><item name=\"end\"/></item>\n"),
        ForChart, "Crash current object", none);
    // Item names are matched exactly: f_line is refused, and so is a capitalised name.
    row("item f_line", chartDoc("<item name=\"f_line\"><un v=\"F\"/></item>\n"), ForChart, "Unknow item name", none);
    row("item in capitals", chartDoc("<item name=\"Action\"><un v=\"A\"/></item>\n"), ForChart, "Unknow item name", none);
    // What a document would build is counted by its cost in memory before
    // anything is built: many bare items, or one long text.
    const QString tooLarge = QStringLiteral("The chart would take more than 512 MB of memory");
    // Builds count bare actions with distinct names A0, A1 and so on, so none trips the
    // repeated-name check first.
    const auto crowd = [](int count) {
        QString items;
        for (int k = 0; k < count; ++k)
            items += QStringLiteral("<item name=\"action\"><un v=\"A%1\"/></item>\n").arg(k);
        return items;
    };
    // count is the integer quotient of the limit by one action's cost. The actions alone therefore
    // cost at most the limit, and the chart's own three items add the rest.
    row("items over the budget",
        chartDoc(crowd(int(ReadingBudget::documentLimit() / ReadingBudget::itemCost(QStringLiteral("action"))))),
        ForChart, tooLarge, none);
    // Each letter of a text is charged both as kept and as held while reading (see held in
    // documentCost_data). The quotient is the number of letters whose charge alone reaches the
    // limit.
    const int letters =
        int(ReadingBudget::documentLimit() / (ReadingBudget::characterCost + ReadingBudget::readingCharacterCost));
    const QString longText = QStringLiteral("<item name=\"action\"><un v=\"A\"/><text_icon>%1</text_icon></item>\n")
                                 .arg(QString(letters, 'x'));
    // The same budget check applies to a paste, read with only a dot.
    row("text over the budget in a fragment", fragment("block", "A", longText), ForPaste, tooLarge, none);

    // Children refused by the element.
    row("hidden in an action", chartDoc("<item name=\"action\"><un v=\"A\"/><hidden v=\"yes\"/></item>\n"),
        ForChart, "Unknow tag hidden for action", none);
    // Each element class accepts only its own children. A collector refuses a main text that an
    // action would take.
    row("main text in a collector", chartDoc("<item name=\"lcollector\"><un v=\"C\"/><text_icon/></item>\n"),
        ForChart, "Unknow tag text_icon for lcollector", none);
    row("right link in a left comment",
        chartDoc("<item name=\"comment_left\"><un v=\"C\"/><right_obj_r v=\"B\"/></item>\n"), ForChart,
        "Unknow tag right_obj_r for comment_left", none);
    // The expected message names the element timer, not the document's item name start_timer.
    row("timer named by its kind", chartDoc("<item name=\"start_timer\"><un v=\"T\"/><size v=\"1\"/></item>\n"),
        ForChart, "Unknow tag size for timer", none);
    // A tag outside any item is checked against the root's children, so the message names
    // gxstruct.
    row("unknown element outside items", chartDoc("<comment/>\n"), ForChart, "Unknow tag comment for gxstruct", none);

    // Kinds that do not fit the element's class.
    row("vertical icon marked left", chartDocWith("<kind_object v=\"vertical\"", "<kind_object v=\"left\""),
        ForChart, "Wrong kind left for begin", none);
    // kind_object must match the element's class: vertical, left and right are each refused where
    // they do not fit.
    row("left attachment marked vertical",
        chartDoc("<item name=\"comment_left\"><un v=\"C\"/><kind_object v=\"vertical\"/></item>\n"), ForChart,
        "Wrong kind vertical for comment_left", none);
    row("right attachment marked left",
        chartDoc("<item name=\"param\"><un v=\"P\"/><kind_object v=\"left\"/></item>\n"), ForChart,
        "Wrong kind left for param", none);
    // An empty kind is quoted as it is, which leaves two blanks in the message.
    row("icon without a kind", chartDoc("<item name=\"action\"><un v=\"A\"/><kind_object v=\"\"/></item>\n"),
        ForChart, "Wrong kind  for action", none);

    // Names.
    row("empty name", chartDoc("<item name=\"action\"><un v=\"\"/></item>\n"), ForChart, "Empty name for action", none);
    // B already names the begin item, so a second item named B is refused.
    row("repeated name", chartDoc("<item name=\"action\"><un v=\"B\"/></item>\n"), ForChart, "Repeat name B", none);
    // An item with no un child at all gets a message of its own, apart from the empty-name case.
    row("no name", chartDoc("<item name=\"action\"><bound v=\"0 0 1 1\"/></item>\n"), ForChart, "No name for action", none);

    // Links to elements of a class the link cannot hold.
    row("line of an icon is an icon", chartDocWith("<vline v=\"L\"/><below", "<vline v=\"E\"/><below"), ForChart,
        "Wrong link vline for B", none);
    // Each link checks the class of what it names. An icon's above may not name the line L.
    row("icon above is a line", chartDocWith("<above v=\"B\"/>", "<above v=\"L\"/>"), ForChart,
        "Wrong link above for E", none);
    // A line's first icon may not be another line.
    row("first icon of a line is a line", chartDocWith("<vl_first v=\"B\"/>", "<vl_first v=\"L\"/>"), ForChart,
        "Wrong link vl_first for L", none);
    row("left line is an icon", chartDocWith("<below v=\"E\"/>", "<below v=\"E\"/><leftline v=\"E\"/>"),
        ForChart, "Wrong link leftline for B", none);
    row("right line is an action", chartDocWith("<below v=\"E\"/>", "<below v=\"E\"/><rightline v=\"E\"/>"),
        ForChart, "Wrong link rightline for B", none);
    row("left attachment is a vertical icon", chartDocWith("<below v=\"E\"/>", "<below v=\"E\"/><left v=\"E\"/>"),
        ForChart, "Wrong link left for B", none);
    row("host of an attachment is a line",
        chartDoc("<item name=\"param\"><un v=\"P\"/><left_obj v=\"L\"/></item>\n"), ForChart,
        "Wrong link left_obj for P", none);
    // Links held by loop and branch elements are checked the same way as the vertical chain.
    row("end of a FOR loop is an action",
        chartDoc("<item name=\"for\"><un v=\"F\"/><f_end v=\"B\"/></item>\n"), ForChart, "Wrong link f_end for F", none);
    row("next branch head is a begin",
        chartDoc("<item name=\"silhouette_up\"><un v=\"S\"/><sup_next v=\"B\"/></item>\n"), ForChart,
        "Wrong link sup_next for S", none);
    row("support is a line",
        chartDoc("<item name=\"down_collector\"><un v=\"D\"/><support v=\"L\"/></item>\n"), ForChart,
        "Wrong link support for D", none);
    // dc is checked by class like the chain links.
    row("loop member is a line", chartDocWith("<below v=\"E\"/>", "<below v=\"E\"/><dc v=\"L\"/>"), ForChart,
        "Wrong link dc for B", none);

    // A whole chart names only elements it holds; before, such a link was
    // left empty without a word (a support held by an undo command).
    row("support names no element",
        chartDoc("<item name=\"down_collector\"><un v=\"D\"/><support v=\"X\"/></item>\n"), ForChart,
        "Wrong link support for D", none);
    // In a whole chart, a name that matches no element fails the same check as one of the wrong
    // class.
    row("end of a FOR loop names no element",
        chartDoc("<item name=\"for\"><un v=\"F\"/><f_end v=\"X\"/></item>\n"), ForChart,
        "Wrong link f_end for F", none);
    row("question of a jump target names no element",
        chartDoc("<item name=\"rcollector\"><un v=\"R\"/><question_left v=\"X\"/></item>\n"), ForChart,
        "Wrong link question_left for R", none);
    row("loop member names no element", chartDocWith("<below v=\"E\"/>", "<below v=\"E\"/><dc v=\"X\"/>"),
        ForChart, "Wrong link dc for B", none);
    // Even the chain's own below link gets the same message when its name is not in the chart.
    row("icon below names no element", chartDocWith("<below v=\"E\"/>", "<below v=\"X\"/>"), ForChart,
        "Wrong link below for B", none);

    // Links that disagree or run in a circle.
    row("below without above", chartDocWith("<above v=\"B\"/>", ""), ForChart, "Broken links at B", none);
    // E gets B below it and B gets E above it, so each is both above and below the other. The
    // circle is reported at the line L.
    row("chain in a circle", chartDocWith("<hidden v=\"no\"/>", "<below v=\"B\"/><hidden v=\"no\"/>")
                                 .replace("<vline v=\"L\"/><below v=\"E\"/>", "<vline v=\"L\"/><below v=\"E\"/><above v=\"E\"/>"),
        ForChart, "Broken links at L", none);
    // The first icon agrees with its neighbour but leads into a circle
    // further down: it is the first one named.
    row("chain running into a circle below",
        chartDoc("<item name=\"action\"><un v=\"A\"/><kind_object v=\"vertical\"/><vline v=\"L\"/>"
                 "<above v=\"E\"/><below v=\"E\"/></item>\n")
            .replace("<above v=\"B\"/><hidden", "<above v=\"B\"/><below v=\"A\"/><hidden"),
        ForChart, "Broken links at B", none);
    // E has B above it, so it cannot be the first icon of L. The disagreement is reported at the
    // line.
    row("first icon with an icon above", chartDocWith("<vl_first v=\"B\"/>", "<vl_first v=\"E\"/>"), ForChart,
        "Broken links at L", none);
    // B claims P as its right attachment, but P names E as its host. The mismatch is reported at
    // B.
    row("attachment owned by another host",
        chartDocWith("<below v=\"E\"/>", "<below v=\"E\"/><right v=\"P\"/>")
            .replace("</gxstruct>", "<item name=\"param\"><un v=\"P\"/><kind_object v=\"right\"/><left_obj v=\"E\"/></item>\n</gxstruct>"),
        ForChart, "Broken links at B", none);
    // Links that each check out can still form no sound chart. The structure check reports these
    // without naming an element.
    row("line hanging from its own icon", chartDocWith("<vl_first v=\"B\"/>", "<vl_first v=\"B\"/><vl_above v=\"E\"/>"),
        ForChart, "Broken chart structure", none);
    // An action with no vline belongs to no line and fails the structure check.
    row("element of no line", chartDoc("<item name=\"action\"><un v=\"A\"/></item>\n"), ForChart,
        "Broken chart structure", none);
    // The start must name a line. Naming the icon B is refused with its name in the message.
    row("start is no line", chartDocWith("start=\"L\"", "start=\"B\""), ForChart, "Wrong start obj B", none);

    // Stops of the assembly, shown in a box.
    row("start names nothing", chartDocWith("start=\"L\"", "start=\"X\""), ForChart, {},
        "XMLHandler::endElement|UNKNOW start obj 2");
    // Each struct type reports its own text when its start names nothing. The texts are compared
    // verbatim.
    const QList<QPair<QString, QString>> starts = {
        {"block", "UNKNOW start obj 6"},  {"left", "UNKNOW start obj 5"},    {"right", "UNKNOW start obj 4"},
        {"variant", "UNKNOW start obj 3"}, {"linepp", "UNKNOW start obj 31"}, {"branch", "UNKNOW start obj 1"}};
    for (const auto& start : starts) {
        QTest::newRow(qPrintable("paste of " + start.first + " without its start"))
            << fragment(start.first, "X", "<item name=\"action\"><un v=\"A\"/></item>\n") << int(ForPaste)
            << QString() << "XMLHandler::endElement|" + start.second;
    }
    // start_pos must be exactly two numbers with one blank between them. One number, a double
    // blank, or three numbers all stop with the same box.
    row("one start coordinate", chartDocWith("start_pos=\"120 40\"", "start_pos=\"10\""), ForChart, {},
        "XMLHandler::endElement|BAD start pos");
    row("start coordinates two blanks apart", chartDocWith("start_pos=\"120 40\"", "start_pos=\"1  2\""), ForChart,
        {}, "XMLHandler::endElement|BAD start pos");
    row("three start coordinates", chartDocWith("start_pos=\"120 40\"", "start_pos=\"1 2 3\""), ForChart, {},
        "XMLHandler::endElement|BAD start pos");
    // A reader with a rep but no chart reads the items but has nowhere to place them.
    row("reader without a chart", chartDoc(), ForNothing, {}, "XMLHandler::endElement|NO MasterChart");
}

void TstReader::malformed()
{
    QFETCH(QString, xml);
    QFETCH(int, mode);
    QFETCH(QString, error);
    QFETCH(QString, box);

    // Records every box reported while the slot runs.
    ReportRecorder recorder;
    // The dot below the fresh chart's begin icon is where a paste reader inserts.
    ZDot* dot = chart->startVLine()->firstObjV()->dotDown();
    std::unique_ptr<XMLHandler> reader;
    // The three constructor forms named by ReaderMode.
    if (mode == ForChart)
        reader.reset(new XMLHandler(rep, nullptr, &chart->header, chart));
    else if (mode == ForPaste)
        reader.reset(new XMLHandler(nullptr, dot, nullptr, nullptr));
    else
        reader.reset(new XMLHandler(rep, nullptr, nullptr, nullptr));

    // Every row is a failure case, so parse must return false.
    QVERIFY(!reader->parse(xml));
    QCOMPARE(reader->errorString(), error);
    // Records are joined as "title|text" to compare with the box column.
    QStringList boxes;
    for (const ReportRecord& record : recorder.records)
        boxes << record.title + '|' + record.text;
    // value(0) gives an empty string when nothing was recorded, so rows with none expect no box.
    // The next check allows at most one.
    QCOMPARE(boxes.value(0), box);
    QVERIFY(boxes.size() <= 1);
    // Only a placed chart leaves the reader: the rest is released with it.
    if (box != "XMLHandler::endElement|BAD start pos")
        QVERIFY(!reader->startVLine());
}

void TstReader::readsNewChartDocument()
{
    ReportRecorder recorder;
    // A separate target with its own start line, so the test can check that reading gives it a new
    // line.
    GXChart target(rep, 0, 0, 0, QString());
    Z_VLine* old = target.startVLine();
    XMLHandler reader(rep, nullptr, &target.header, &target);
    QVERIFY(reader.parse(chartDoc()));
    QCOMPARE(reader.errorString(), QString());
    QCOMPARE(recorder.count(), 0);
    // The three elements: the line L and the icons B and E.
    QCOMPARE(reader.elementsRead().size(), 3);
    // No element is still being read once the document closes.
    QVERIFY(!reader.currentElement());
    QCOMPARE(reader.kind(), 1);
    QCOMPARE(reader.startName(), QString("L"));
    QCOMPARE(reader.startPosText(), QString("120 40"));
    QVERIFY(reader.oneLine());

    Z_VLine* line = reader.startVLine();
    QVERIFY(line && line != old);
    // The line's position comes from start_pos "120 40".
    QCOMPARE(line->pos(), QPointF(120, 40));
    Z_ObjectVertical* begin = line->firstObjV();
    QVERIFY(qobject_cast<Z_Begin*>(begin));
    Z_ObjectVertical* end = begin->belowObjV();
    QVERIFY(qobject_cast<Z_End*>(end));
    QCOMPARE(end->aboveObjV(), begin);
    QCOMPARE(begin->vLine(), line);
    // E is parented to the line both as a graphics item and as a QObject.
    QCOMPARE(end->parentItem(), static_cast<QGraphicsItem*>(line));
    QCOMPARE(end->parent(), static_cast<QObject*>(line));
    QCOMPARE(end->masterChart(), &target);
    // The document's names only link its items: each item has a new name.
    QCOMPARE(begin->name, QString("B"));
    QVERIFY(begin->objectName().startsWith("obj{"));
    // E's bound "-40 0 80 25" is read into boundingRect unchanged.
    QCOMPARE(end->boundingRect(), QRectF(-40, 0, 80, 25));
    QCOMPARE(begin->kindObject(), 1);
}

void TstReader::childValues()
{
    ReportRecorder recorder;
    // Odd values on purpose: a double blank, an empty min_height, repeated func, a short bound, an
    // empty bound, hidden "Yes" and a non-numeric gap. There are also two items with no usable
    // name.
    const QString items = QStringLiteral(
        "<item name=\"action\"><un v=\"A\"/><bound v=\"1  2 3 4\"/><manual v=\"12.5\"/><gap v=\"7\"/>"
        "<min_height v=\"\"/><kind_object v=\"vertical\" brush_color=\"1 2 3 4\"/><mode v=\"cycle\"/></item>\n"
        "<item name=\"choice\"><un v=\"C\"/><func v=\"yes\"/><func v=\"no\"/><bound v=\"5\"/></item>\n"
        "<item name=\"end\"><un v=\"E2\"/><hidden v=\"yes\"/><min_height v=\"9\"/><bound v=\"\"/></item>\n"
        "<item name=\"end\"><un v=\"E3\"/><hidden v=\"Yes\"/><kind_object v=\"vertical\"/><gap v=\"abc\"/></item>\n"
        "<item><un v=\"skipped\"/></item>\n"
        "<item name=\"\"><un v=\"skipped too\"/></item>\n");
    XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
    QVERIFY(reader.parse(fragment("block", "A", items)));
    const QList<ZPrimaObject*> read = reader.elementsRead();
    // Only four elements: the items with no name attribute or an empty one are skipped, and no box
    // is shown (see the last check).
    QCOMPARE(read.size(), 4);

    auto* action = qobject_cast<Z_ObjectVertical*>(read[0]);
    // "1  2 3 4" splits into 1, empty, 2, 3, 4. The empty part reads as 0 and the fifth number is
    // dropped, giving x 1, y 0, width 2, height 3.
    QCOMPARE(action->boundingRect(), QRectF(1, 0, 2, 3));
    // A single number for manual sets only its y.
    QCOMPARE(action->manual, QPointF(0, 12.5));
    QCOMPARE(action->gap(), 7.0);
    // An empty min_height reads as 0.
    QCOMPARE(action->minHeight(), 0.0);
    QCOMPARE(action->kindObject(), 1);
    // The brush colour is kept as its text.
    QCOMPARE(action->brushColorText, QString("1 2 3 4"));
    // mode cycle is ignored by an action, which keeps its own id.
    QCOMPARE(action->id(), int(Defs::idAction));

    auto* choice = qobject_cast<Z_Choice*>(read[1]);
    // With two func children the later one, "no", decides.
    QVERIFY(!choice->func);
    // A bound of one number fills the missing ones with zeros.
    QCOMPARE(choice->boundingRect(), QRectF(5, 0, 0, 0));

    auto* hidden = qobject_cast<Z_End*>(read[2]);
    QVERIFY(hidden->isHidden());
    QCOMPARE(hidden->minHeight(), 9.0);
    // An empty bound leaves the rect the end starts with, unlike the short bound above.
    QCOMPARE(hidden->boundingRect(), QRectF(-40, 0, 80, 25));
    auto* shown = qobject_cast<Z_End*>(read[3]);
    // "Yes" is not "yes": the hidden value is case-sensitive.
    QVERIFY(!shown->isHidden());
    QCOMPARE(shown->kindObject(), 1);
    // A gap that is not a number reads as 0.
    QCOMPARE(shown->gap(), 0.0);
    // The struct block gives the block kind, and the start A gives the block's first element.
    QCOMPARE(reader.blockKind(), Defs::tbBlock);
    QCOMPARE(reader.blockFirst(), read[0]);
    QCOMPARE(recorder.count(), 0);
}

void TstReader::questionForms()
{
    struct Case {
        const char* children;
        int id;
        bool yesDown;
    };
    // A later mode or dir_yes overrides an earlier one, except that an empty value is ignored.
    const Case cases[] = {
        {"<mode v=\"cycle\"/>", Defs::idQuestionCycle, true},
        {"<mode v=\"loop\"/>", Defs::idQuestionCycle, true},
        {"<mode v=\"cycle\"/><mode v=\"norm\"/>", Defs::idQuestion, true},
        {"<mode v=\"cycle\"/><mode v=\"\"/>", Defs::idQuestionCycle, true},
        {"<dir_yes v=\"right\"/>", Defs::idQuestion, false},
        {"<dir_yes v=\"right\"/><dir_yes v=\"\"/>", Defs::idQuestion, false},
        {"<dir_yes v=\"right\"/><dir_yes v=\"down\"/>", Defs::idQuestion, true},
    };
    for (const Case& c : cases) {
        const QString items = QStringLiteral("<item name=\"question\"><un v=\"Q\"/>%1</item>\n"
                                             "<item name=\"action\"><un v=\"A\"/><mode v=\"cycle\"/></item>\n")
                                  .arg(QLatin1String(c.children));
        // A new paste reader for each case, always at the same dot.
        XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
        QVERIFY2(reader.parse(fragment("block", "Q", items)), c.children);
        auto* question = qobject_cast<Z_Question*>(reader.elementsRead().value(0));
        QCOMPARE(question->id(), c.id);
        QCOMPARE(question->isYesDown(), c.yesDown);
        // An element without a form of its own ignores the form it is given.
        QCOMPARE(reader.elementsRead().value(1)->id(), int(Defs::idAction));
    }
}

void TstReader::texts()
{
    // The base text is HTML in CDATA, the second text uses an entity, and the hidden text is split
    // across two CDATA sections so that it can hold "]]>".
    const QString items = QStringLiteral(
        "<item name=\"shelf\"><un v=\"S\"/>"
        "<text_icon><![CDATA[<b>base</b>]]></text_icon>"
        "<text_icon_up><![CDATA[upper]]></text_icon_up>"
        "<text_icon2>plain &amp; data</text_icon2>"
        "<text_tcl><![CDATA[corner]]></text_tcl>"
        "<text_hidden><![CDATA[a]]]]><![CDATA[>b]]></text_hidden>"
        "</item>\n");
    XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
    QVERIFY(reader.parse(fragment("block", "S", items)));
    auto* shelf = qobject_cast<Z_Object*>(reader.elementsRead().value(0));
    QVERIFY(shelf);
    // The HTML markup is rendered, so only its letters remain as plain text.
    QCOMPARE(shelf->text_icon()->baseText()->toPlainText(), QString("base"));
    QCOMPARE(shelf->text_icon()->upText()->toPlainText(), QString("upper"));
    // Giving an upper text turns the upper part on and makes it visible.
    QVERIFY(!shelf->text_icon()->isUpperOff());
    QVERIFY(shelf->text_icon()->upText()->isVisible());
    QCOMPARE(shelf->text_icon2()->baseText()->toPlainText(), QString("plain & data"));
    QCOMPARE(shelf->text_tcl()->baseText()->toPlainText(), QString("corner"));
    QVERIFY(shelf->text_tcl()->baseText()->isVisible());
    // The two CDATA sections join into one hidden text, held as written.
    QCOMPARE(shelf->hiddenText, QString("a]]>b"));
}

void TstReader::linksByDocumentNames()
{
    // A fragment linked by document names. Some names match nothing (missing, gone), and the chain
    // runs U, D, A on line L.
    const QString items = QStringLiteral(
        "<item name=\"vline\"><un v=\"L\"/><vl_first v=\"U\"/></item>\n"
        "<item name=\"silhouette_up\"><un v=\"U\"/><vline v=\"L\"/><below v=\"D\"/><sup_next v=\"missing\"/></item>\n"
        "<item name=\"down_collector\"><un v=\"D\"/><vline v=\"L\"/><above v=\"U\"/><below v=\"A\"/><support v=\"A\"/></item>\n"
        "<item name=\"action\"><un v=\"A\"/><vline v=\"L\"/><above v=\"D\"/>"
        "<dc v=\"D\"/><dc v=\"gone\"/><dc v=\"U\"/></item>\n"
        "<item name=\"rcollector\"><un v=\"R\"/><question_left v=\"A\"/></item>\n");
    ReportRecorder recorder;
    XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
    QVERIFY(reader.parse(fragment("block", "U", items)));
    const QList<ZPrimaObject*> read = reader.elementsRead();
    auto* head = qobject_cast<Z_SilhouetteUp*>(read[1]);
    auto* collector = qobject_cast<Z_DownCollector*>(read[2]);
    auto* action = qobject_cast<Z_ObjectVertical*>(read[3]);
    // In a fragment, a name that matches nothing leaves the link empty and the parse still
    // succeeds, unlike a whole chart. sup_prev is not set either.
    QVERIFY(!head->sup_next);
    QVERIFY(!head->sup_prev);
    QCOMPARE(collector->support.data(), action);
    // Of the three dc names, gone is dropped and the other two keep their document order.
    QCOMPARE(action->dc.size(), 2);
    QCOMPARE(action->dc[0].data(), static_cast<Z_ObjectVertical*>(collector));
    QCOMPARE(action->dc[1].data(), static_cast<Z_ObjectVertical*>(head));
    QCOMPARE(qobject_cast<Z_RCollector*>(read[4])->questionLeft.data(), action);
    // blockFirst is the start U and blockLast is A, the bottom of the chain. R, which has no line,
    // is not the last.
    QCOMPARE(reader.blockFirst(), read[1]);
    QCOMPARE(reader.blockLast(), read[3]);
}

void TstReader::secondPassCorrections()
{
    const QString items = QStringLiteral(
        "<item name=\"comment\"><un v=\"N\"/><bound v=\"0 0 80 20\"/></item>\n"
        "<item name=\"comment\"><un v=\"W\"/><bound v=\"0 0 120 20\"/></item>\n"
        "<item name=\"for\"><un v=\"F\"/><leftline v=\"LL\"/></item>\n"
        "<item name=\"vline\"><un v=\"LL\"/></item>\n");
    // A fresh comment's default minimum width, for comparison.
    const double ownMinimum = Z_Comment().minWidth;
    XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
    QVERIFY(reader.parse(fragment("block", "N", items)));
    const QList<ZPrimaObject*> read = reader.elementsRead();
    // A comment 80 wide ends with minWidth 100 while one 120 wide keeps the default, so the
    // correction depends on the width that was read.
    QCOMPARE(qobject_cast<Z_Comment*>(read[0])->minWidth, 100.0);
    QCOMPARE(qobject_cast<Z_Comment*>(read[1])->minWidth, ownMinimum);
    // F names LL before LL is read, yet LL is still marked as a loop line. The marking runs only
    // after every item exists.
    QVERIFY(qobject_cast<Z_VLine*>(read[3])->loopLine);
}

void TstReader::progress()
{
    // The reader reports to the bar that the DocShell holds.
    DocShell shell;
    QProgressBar bar;
    shell.bar = &bar;
    bar.setValue(0);
    QString lines;
    // Twenty-five actions with an empty vline, enough to move the bar before the parse ends.
    for (int i = 0; i < 25; ++i)
        lines += QStringLiteral("<item name=\"action\"><un v=\"A%1\"/><vline v=\"\"/></item>\n").arg(i);
    // sqty_objv 40 sizes the bar, and start X names nothing, so the parse fails only at the end.
    const QString doc = prolog
        + "<gxstruct version_format=\"0.1\" struct=\"block\" kind=\"sbs\" start=\"X\" sqty_objv=\"40\">\n" + lines
        + "</gxstruct>\n";

    ReportRecorder recorder;
    {
        // Stopped by a start that names nothing: the bar stays as the reading left it.
        XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
        QVERIFY(!reader.parse(doc));
        // A count of 40 gives a maximum of 80, twice the count.
        QCOMPARE(bar.maximum(), 80);
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.value(), 20);
        // All 25 items were counted before the start check stopped the parse.
        QCOMPARE(reader.elementCounter(), 25);
    }
    // ... until the reader goes.
    QVERIFY(!bar.isVisible());
    {
        // Already shown: left alone.
        bar.show();
        // A bar that is already shown keeps its range of 0 to 7 when a reader starts.
        bar.setRange(0, 7);
        XMLHandler reader(nullptr, chart->startVLine()->firstObjV()->dotDown(), nullptr, nullptr);
        QVERIFY(!reader.parse(doc));
        QCOMPARE(bar.maximum(), 7);
    }
    {
        bar.hide();
        XMLHandler reader(rep, nullptr, nullptr, chart);
        QString whole = chartDoc();
        // 99999999999 does not fit an int. The chart still reads, and the bar is not shown.
        whole.replace("sqty_objv=\"2\"", "sqty_objv=\"99999999999\"");
        QVERIFY(reader.parse(whole));
        QVERIFY(!bar.isVisible());
    }
}

void TstReader::branchWithTwoCollectors()
{
    ReportRecorder recorder;
    // ChartKit builds icons straight into the chart without a document, giving a branch of a head
    // and two down silhouettes.
    ChartKit kit(chart);
    Z_VLine* branch = new Z_VLine(nullptr);
    branch->setMasterChart(chart);
    auto* head = kit.icon<Z_SilhouetteUp>(branch);
    auto* first = kit.icon<Z_SilhouetteDown>(branch);
    auto* second = kit.icon<Z_SilhouetteDown>(branch);
    ChartKit::chain(branch, {head, first, second});
    XMLHandler reader(rep, nullptr, nullptr, chart);
    // setuper is called directly on the branch. It returns true while reporting exactly one box,
    // whose text is compared verbatim.
    QVERIFY(reader.setuper(TBlock{Defs::tbBranch, branch, nullptr}, chart));
    QCOMPARE(recorder.titles(), QStringList{"XMLHandler::setuper"});
    QCOMPARE(recorder.texts(), QStringList{"SDN!!!"});
    // Both down silhouettes stay children of the branch after setuper.
    QCOMPARE(first->parentItem(), static_cast<QGraphicsItem*>(branch));
    QCOMPARE(second->parentItem(), static_cast<QGraphicsItem*>(branch));
    // The branch was built with no parent, so the test deletes it itself.
    delete branch;
}

void TstReader::chartFromDocument()
{
    ReportRecorder recorder;
    // A GXChart given a document text reads it while being constructed.
    GXChart first(rep, 0, 0, 0, chartDoc());
    GXChart second(rep, 0, 0, 0, chartDoc());
    QCOMPARE(recorder.count(), 0);
    QVERIFY(first.startVLine() && second.startVLine());
    QCOMPARE(first.startVLine()->pos(), QPointF(120, 40));
    // Reading the same document twice gives distinct object names for the line and for its first
    // icon.
    QVERIFY(first.startVLine()->objectName() != second.startVLine()->objectName());
    QVERIFY(first.startVLine()->firstObjV()->objectName() != second.startVLine()->firstObjV()->objectName());
    // The read line is placed in the rep's scene.
    QCOMPARE(first.startVLine()->scene(), static_cast<QGraphicsScene*>(rep));

    // A failed reading shows its message and leaves the chart a new one.
    QString broken = chartDoc();
    // An unclosed un and a stray bad tag before the end item make the document not well-formed.
    broken.insert(broken.indexOf("<item name=\"end\">"), "<item name=\"action\"><un v=\"A\"><bad></item>");
    // The position 5, 6 passed to the constructor places the new chart built after the failure.
    GXChart failed(rep, 5, 6, 0, broken);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.records[0].title, QString("GXChart::GXChart 1"));
    QVERIFY(recorder.records[0].text.startsWith("reader.parse Error: "));
    QVERIFY(recorder.records[0].text.size() > QString("reader.parse Error: ").size());
    QCOMPARE(recorder.records[0].kind, ReportKind::Information);
    QVERIFY(failed.startVLine());
    QCOMPARE(failed.startVLine()->pos(), QPointF(5, 6));
    QVERIFY(qobject_cast<Z_End*>(failed.startVLine()->lastObjV()));

    // A document read without error that holds no chart gives none.
    GXChart empty(rep, 0, 0, 0, prolog + "<gxstruct/>\n");
    QVERIFY(!empty.startVLine());
    QCOMPARE(recorder.count(), 1);
}

void TstReader::parserMessages_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("line");

    // The end item stands on line 5 of the document.
    const QString doc = chartDoc();
    QTest::newRow("cut off") << doc.left(doc.indexOf(QStringLiteral("<hidden"))) << 5;
    QTest::newRow("mismatched end tag") << chartDocWith(QStringLiteral("<hidden v=\"no\"/></item>"),
                                                        QStringLiteral("<hidden v=\"no\"/></itme>"))
                                        << 5;
    QTest::newRow("bare ampersand") << chartDocWith(QStringLiteral("<un v=\"E\"/>"), QStringLiteral("<un v=\"E&\"/>"))
                                    << 5;
}

// A document that is not well-formed shows the parser's own message, with
// the place where it stopped.
void TstReader::parserMessages()
{
    QFETCH(QString, document);
    QFETCH(int, line);
    ReportRecorder recorder;
    GXChart chart(rep, 0, 0, 0, document);
    QCOMPARE(recorder.count(), 1);
    // The message is the parser's text followed by " (line N, column M)", and both numbers are
    // captured.
    const QRegularExpression form(QStringLiteral("^reader\\.parse Error: \\S.* \\(line (\\d+), column (\\d+)\\)$"));
    const QRegularExpressionMatch match = form.match(recorder.texts().first());
    QVERIFY2(match.hasMatch(), qPrintable(recorder.texts().first()));
    QCOMPARE(match.captured(1).toInt(), line);
    QVERIFY(match.captured(2).toInt() > 0);
}

void TstReader::veryLargeValues()
{
    ReportRecorder recorder;
    QString doc = chartDoc();
    // Out-of-range and non-finite bound values, an oversized min_height, and a start_pos of 1e300
    // and -inf.
    doc.replace("<bound v=\"-50 0 100 25\"/>", "<bound v=\"1e40 -1e39 nan inf\"/><min_height v=\"3e38\"/>");
    doc.replace("start_pos=\"120 40\"", "start_pos=\"1e300 -inf\"");
    GXChart big(rep, 0, 0, 0, doc);
    QCOMPARE(recorder.count(), 0);
    Z_ObjectVertical* begin = big.startVLine()->firstObjV();
    // A bound holding nan, inf or huge values is dropped whole and reads as an all-zero rect.
    QCOMPARE(begin->boundingRect(), QRectF(0, 0, 0, 0));
    // min_height 3e38 comes back as 1e9.
    QCOMPARE(begin->minHeight(), 1e9);
    // A start_pos beyond range leaves the line at 0, 0, and no box is shown.
    QCOMPARE(big.startVLine()->pos(), QPointF(0, 0));
    // The chart with its clamped values can still be written back out.
    QVERIFY(!chartDocument(&big).isEmpty());
}

void TstReader::truncatedDocuments()
{
    ReportRecorder recorder;
    const QString whole = chartDoc();
    // Prefixes of 0, 7, 14 and so on characters, up to three short of the whole. Each one is cut
    // inside or before the closing tag, so none is well-formed.
    for (int length = 0; length <= whole.size() - 3; length += 7) {
        XMLHandler reader(rep, nullptr, &chart->header, chart);
        QVERIFY(!reader.parse(whole.left(length)));
        // No start line is left after any failed read.
        QVERIFY(!reader.startVLine());
    }
}

void TstReader::damagedChartsLayOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Removes the second leftline naming N5 from the corpus file, leaving a deadline end without
    // its loop line.
    QTest::newRow("deadline end without its loop line") << "deadline.xml" << 2 << "<leftline v=\"N5\"/>" << "";
}

// Documents that read without error though their constructs are damaged are
// laid out without a crash, as opening a project does.
void TstReader::damagedChartsLayOut()
{
    QFETCH(QString, file);
    QFETCH(int, occurrence);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The corpus file is found through the source directory macro.
    QFile source(QStringLiteral(TARVIX_SOURCE_DIR "/fuzz/corpus/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QString doc = QString::fromUtf8(source.readAll());
    // at starts at -1 and each search begins one past the last hit, so after occurrence rounds at
    // is the start of that match, or -1 if there are fewer.
    int at = -1;
    for (int i = 0; i < occurrence; ++i)
        at = doc.indexOf(from, at + 1);
    QVERIFY(at >= 0);
    doc.replace(at, from.size(), to);

    ReportRecorder recorder;
    GXChart damaged(rep, 0, 0, 0, doc);
    QVERIFY(damaged.startVLine());
    // Lays the damaged chart out as opening a project does.
    damaged.doRefresh(false);
    QVERIFY(!chartDocument(&damaged).isEmpty());
}

void TstReader::documentCost_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<qint64>("cost");
    // The cost of one bare action, the base of most rows.
    const qint64 icon = ReadingBudget::itemCost(QStringLiteral("action"));
    // A text that is not in a plain form makes a document of its own; the
    // largest text of a document counts once more for what reading it holds.
    const qint64 own = ReadingBudget::keptTextCost + ReadingBudget::textDocumentCost;
    const qint64 letter = ReadingBudget::characterCost;
    // The charge for what reading holds, per letter and per start tag of the largest text.
    const auto held = [](qint64 letters, qint64 tags) {
        return letters * ReadingBudget::readingCharacterCost + tags * ReadingBudget::readingTagCost;
    };
    QTest::newRow("bare action") << "<item name=\"action\"><un v=\"a\"/></item>" << icon;
    // A question makes its two exit labels; a line is light.
    QTest::newRow("question") << "<item name=\"question\"/>" << ReadingBudget::itemCost(QStringLiteral("question"));
    QTest::newRow("line") << "<item name=\"vline\"/>" << ReadingBudget::itemCost(QStringLiteral("vline"));
    // An item with no name builds nothing and costs 0.
    QTest::newRow("item without a name") << "<item/>" << qint64(0);
    // A hidden text is held as it is written.
    QTest::newRow("texts and their letters")
        << "<item name=\"action\"><text_icon>abc</text_icon><text_hidden><![CDATA[x&y]]></text_hidden></item>"
        << icon + own + 3 * letter + ReadingBudget::hiddenTextCost + 3 * ReadingBudget::hiddenCharacterCost
               + held(3, 0);
    // Markup counts by its start tags; what lies inside a tag is free. The
    // first block of a text is the text's own.
    const qint64 block = ReadingBudget::blockTagCost;
    const qint64 run = ReadingBudget::runTagCost;
    // The start tags p and br are held while reading. Only br is charged, as a run, because the p
    // is the text's first block; the style attribute and the comment cost nothing.
    QTest::newRow("html") << "<item name=\"action\"><text_icon><![CDATA[<p style=\"x\">ab</p><br/><!-- c -->]]>"
                             "</text_icon></item>"
                          << icon + own + run + 2 * letter + held(2, 2);
    // Six start tags, in either case, are held while reading. Besides the first p they cost four
    // blocks and one cell, and the four letters are a, b, c and d.
    QTest::newRow("paragraphs, cells and items")
        << "<item name=\"action\"><text_icon><![CDATA[<p>a</p><P>b<table><tr><td>c<li>d]]></text_icon></item>"
        << icon + own + 4 * block + ReadingBudget::cellTagCost + 4 * letter + held(4, 6);
    // Escaped markup inside a text still counts as markup: two li tags, the first the text's own
    // block, and the letters a and b.
    QTest::newRow("escaped markup") << "<item name=\"action\"><text_icon>&lt;li&gt;a&lt;li&gt;b</text_icon></item>"
                                    << icon + own + block + 2 * letter + held(2, 2);
    // An upper text and one at a corner cost less than the icon's own.
    QTest::newRow("an entity is one letter") << "<item name=\"action\"><text_tl>a&amp;b</text_tl></item>"
                                             << icon + ReadingBudget::outerTextCost + ReadingBudget::textDocumentCost
                                                    + 3 * letter + held(3, 0);
    // An upper text has its own cost in place of the kept text's.
    QTest::newRow("upper text") << "<item name=\"action\"><text_icon_up>ab</text_icon_up></item>"
                                << icon + ReadingBudget::upperTextCost + ReadingBudget::textDocumentCost + 2 * letter
                                       + held(2, 0);
    // The name attribute and stray letters outside any text add nothing.
    QTest::newRow("letters outside texts are free") << "<item name=\"action\"><un v=\"long name\"/>xyz</item>"
                                                    << icon;
    // A broken document is counted up to where it breaks: the text it
    // breaks in as begun.
    QTest::newRow("cut off") << "<item name=\"action\"/><item name=\"end\"><text_icon>ab"
                             << icon + ReadingBudget::itemCost(QStringLiteral("end")) + ReadingBudget::keptTextCost;
}

void TstReader::documentCost()
{
    QFETCH(QString, items);
    QFETCH(qint64, cost);
    const QString document = prolog + QStringLiteral("<gxstruct>") + items;
    // Only the cut-off row is left unclosed; every other row gets its closing tag.
    const QString closed = items.endsWith(QLatin1String("ab")) ? document : document + QStringLiteral("</gxstruct>");
    QCOMPARE(ReadingBudget::documentCost(closed), cost);
    // The same count comes from the text and from its UTF-8 bytes.
    QCOMPARE(ReadingBudget::documentCost(closed.toUtf8()), cost);
}

// The source of a text comes in pieces: a tag's name split between two is
// still one name.
void TstReader::tagNameAcrossPieces()
{
    // A budget whose limit is the pinned document limit.
    ReadingBudget budget(ReadingBudget::documentLimit());
    budget.beginText(QStringLiteral("text_icon"));
    // The tags are p, span and p, with span split across the first two pieces and the last p
    // across the final two. The first p is the text's own block, span is a run and the second p is
    // a block, with two letters and three held tags.
    for (const QString& piece : {QStringLiteral("<p>a<s"), QStringLiteral("pan>b<"), QStringLiteral("p>")})
        budget.chargeTextPiece(piece.constData(), piece.size());
    budget.endText();
    QCOMPARE(budget.spent(), ReadingBudget::keptTextCost + ReadingBudget::textDocumentCost + ReadingBudget::runTagCost
                                 + ReadingBudget::blockTagCost + 2 * ReadingBudget::characterCost
                                 + 2 * ReadingBudget::readingCharacterCost + 3 * ReadingBudget::readingTagCost);
}

void TstReader::keptTextsCostNoDocument_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("kept");
    // written rebuilds HTML through setHtml and toHtml, and typed does the same from plain text.
    // Both give the form QTextDocument writes.
    const auto written = [](const QString& html) {
        QTextDocument document;
        document.setHtml(html);
        return document.toHtml(QByteArray());
    };
    const auto typed = [](const QString& plain) {
        QTextDocument document;
        document.setPlainText(plain);
        return document.toHtml(QByteArray());
    };
    // Plain text written by QTextDocument, with or without line breaks, another font or one format
    // throughout, is kept plain.
    QTest::newRow("as the program writes it") << typed(QStringLiteral("Begin")) << true;
    QTest::newRow("lines") << typed(QStringLiteral("one\ntwo")) << true;
    QTest::newRow("in another font") << withOtherFont(typed(QStringLiteral("Begin"))) << true;
    QTest::newRow("bold throughout") << written(QStringLiteral("<b>Begin</b>")) << true;
    // Mixed formats, paragraphs aligned differently, or text that is not HTML at all are not kept
    // plain.
    QTest::newRow("two formats") << written(QStringLiteral("<b>Be</b>gin")) << false;
    QTest::newRow("paragraphs aligned apart")
        << written(QStringLiteral("<p align=\"center\">one</p><p>two</p>")) << false;
    QTest::newRow("not html") << QStringLiteral("Begin") << false;
}

// The budget charges a text a document of its own exactly when reading it
// makes one: a text in a plain form is held as its characters.
void TstReader::keptTextsCostNoDocument()
{
    QFETCH(QString, source);
    QFETCH(bool, kept);
    // keepsPlain must agree with the row before the chart is read.
    QCOMPARE(Z_Textbox::keepsPlain(source), kept);
    const QString without = chartDoc();
    QString with = without;
    // The text goes into B, before its vline.
    with.replace(QStringLiteral("<vline v=\"L\"/><below v=\"E\"/>"),
                 QStringLiteral("<text_icon><![CDATA[%1]]></text_icon><vline v=\"L\"/><below v=\"E\"/>").arg(source));
    QVERIFY(with != without);
    GXChart read(rep, 0, 0, 0, with);
    QVERIFY(read.startVLine());
    const Z_GText* text = read.startVLine()->firstObjV()->text_icon()->baseTextIfMade();
    QVERIFY(text);
    // The read text makes a document only when its source is not kept plain.
    QCOMPARE(text->hasDocument(), !kept);
    const qint64 cost = ReadingBudget::documentCost(with) - ReadingBudget::documentCost(without);
    // The extra cost exceeds one text document's cost only when a document is charged, matching
    // what reading made.
    QCOMPARE(cost > ReadingBudget::textDocumentCost, !kept);
}

TARVIX_TEST(TstReader)
#include "tst_reader.moc"
