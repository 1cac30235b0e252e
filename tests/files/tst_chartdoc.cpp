/*
 * Checks how a flowchart is written to its XML document and read back from it. Each test builds a
 * GXChart on the GXRep that init makes fresh and cleanup deletes. It fills the chart through
 * ChartKit, the block builders or the element classes themselves, then inspects the text from
 * chartDocument, writeXml or structBlockToXml. Round-trip tests read a written document into a new
 * chart through rewritten and compare both documents after normalizedNames, while a ReportRecorder
 * must stay empty. Data-driven tests take their rows from the matching _data slot through QTest
 * columns. The helpers in the anonymous namespace format numbers as the expected bound strings
 * need, count child items and read an icon's stacking order.
 */
#include "tests/common/otherfont.h"
#include "tests/common/testregistry.h"

#include "tests/files/chartdocfixtures.h"

#include "elements/z_connectors.h"
#include "elements/z_deadlines.h"
#include "elements/z_forloop.h"
#include "elements/z_multitext.h"
#include "elements/z_parallel.h"
#include "elements/z_pause.h"
#include "elements/z_sideicons.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "elements/z_joins.h"
#include "elements/elementfactory.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_textbox.h"

#include <QGraphicsItem>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Gives the form that the expected strings in these tests use: 'g' with six significant digits, so
// 0.1234567 becomes "0.123457" and 1.5e6 becomes "1.5e+06".
QString num(double value)
{
    return QString::number(value, 'g', 6);
}

// Joins x, y, width and height with single spaces, the form of a bound child's value; QRectF(-50,
// 0, 100, 25) gives "-50 0 100 25".
QString boundText(const QRectF& r)
{
    return num(r.x()) + ' ' + num(r.y()) + ' ' + num(r.width()) + ' ' + num(r.height());
}

// The document a chart gives after a read of its own document.
QString rewritten(GXRep* rep, const QString& document)
{
    // The chart exists only for this call, and its document is taken before it is destroyed. It
    // shares the caller's rep, so both documents come from charts on the same GXRep.
    GXChart chart(rep, 0, 0, 0, document);
    return chartDocument(&chart);
}

// Counts every item below the given one, but not the item itself: each child adds one plus its own
// count. An icon with two children, one of which has a child, gives 3.
int descendantCount(const QGraphicsItem* item)
{
    int count = 0;
    for (const QGraphicsItem* child : item->childItems())
        count += 1 + descendantCount(child);
    return count;
}

// The icon's children in stacking order, each named by what it is to the
// icon: a block by its number, a dot by 100 and its side, anything else -1.
QList<int> stackingOf(const Z_Object* icon)
{
    // One entry per child, in the order childItems returns them.
    QList<int> order;
    for (const QGraphicsItem* child : icon->childItems()) {
        int role = -1;
        // blockIfMade returns null for a block that was never made, and a child is never null, so
        // unmade blocks cannot match.
        for (int which = 0; which < Z_Object::BlockCount; ++which) {
            if (child == icon->blockIfMade(Z_Object::Block(which)))
                role = which;
        }
        // Dots are checked after blocks, so a child that matched both would be recorded as a dot.
        for (int side = 0; side < Z_Object::DotCount; ++side) {
            if (child == icon->dotIfMade(Z_Object::DotSide(side)))
                role = 100 + side;
        }
        order << role;
    }
    return order;
}

using ChartMaker = std::function<void(ChartKit&, Z_VLine*, Z_ObjectVertical* begin)>;

} // namespace

// Qt Test runs each private slot below as a test function. init runs before each one, and before
// each row of a data-driven one, and cleanup runs after it.
class TstChartDoc : public QObject
{
    Q_OBJECT
private slots:
    void newChartDocument();
    void conditionalChildren_data();
    void conditionalChildren();
    void textChildren_data();
    void textChildren();
    void kindAndColourTexts();
    void tagTests_data();
    void tagTests();
    void numberText();
    void classExtras();
    void blockFragment();
    void loneConstructFragments_data();
    void loneConstructFragments();
    void branchFragment();
    void sideFragments();
    void paraLineAttribute();
    void roundTrip_data();
    void roundTrip();
    void longChartsRoundTrip();
    void variedTextsRoundTrip();
    void namedLinksStayInside_data();
    void namedLinksStayInside();
    void plainActionsMakeNoUnusedParts();
    void partsMadeLaterStandAsMadeFirst_data();
    void partsMadeLaterStandAsMadeFirst();

private:
    // Owned by the test class. It is replaced for every test function and handed to every GXChart
    // a test builds.
    GXRep* rep = nullptr;

private slots:
    void init() { rep = new GXRep(nullptr); }
    void cleanup()
    {
        delete rep;
        rep = nullptr;
        // Runs only after rep is deleted. loneConstructFragments also calls releaseDeferred in the
        // middle of the test, before it compares the chart's document again.
        releaseDeferred();
    }
};

// Pins the whole document of a chart made from an empty document: a line with a begin and an end
// icon. The header carries the constructor's position as start_pos "120 40" and sqty_objv 2 for
// the two icons. Begin is 100 wide from x -50, and end is 80 wide from x -40.
void TstChartDoc::newChartDocument()
{
    GXChart chart(rep, 120, 40, 1, QString());
    Z_VLine* line = chart.startVLine();
    Z_ObjectVertical* begin = line->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    QCOMPARE(begin->boundingRect().x(), -50.0);
    QCOMPARE(begin->boundingRect().width(), 100.0);
    QCOMPARE(end->boundingRect().x(), -40.0);
    QCOMPARE(end->boundingRect().width(), 80.0);

    // The document refers to elements by their objectName, so the expected text is built from
    // these names rather than fixed strings.
    const QString L = line->objectName(), B = begin->objectName(), E = end->objectName();
    // Only the end item carries a hidden child. Begin links down with below and end links up with
    // above, and both name the line in vline.
    const QStringList expected = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<gxstruct version_format=\"0.1\" struct=\"schema\" kind=\"sbs\" start=\"" + L
            + "\" start_pos=\"120 40\" sqty_objv=\"2\">",
        "    <item name=\"vline\">",
        "        <un v=\"" + L + "\"/>",
        "        <vl_first v=\"" + B + "\"/>",
        "    </item>",
        "    <item name=\"begin\">",
        "        <un v=\"" + B + "\"/>",
        "        <kind_object v=\"vertical\" brush_color=\"255 255 255 255\"/>",
        "        <bound v=\"" + boundText(begin->boundingRect()) + "\"/>",
        "        <vline v=\"" + L + "\"/>",
        "        <below v=\"" + E + "\"/>",
        "    </item>",
        "    <item name=\"end\">",
        "        <un v=\"" + E + "\"/>",
        "        <kind_object v=\"vertical\" brush_color=\"255 255 255 255\"/>",
        "        <bound v=\"" + boundText(end->boundingRect()) + "\"/>",
        "        <vline v=\"" + L + "\"/>",
        "        <above v=\"" + B + "\"/>",
        "        <hidden v=\"no\"/>",
        "    </item>",
        "</gxstruct>",
        ""};
    // The document ends with a newline, so the split yields a final empty string, which is the
    // last entry of expected.
    QCOMPARE(chartDocument(&chart).split('\n'), expected);
}

// Each row names the field to change, its value and the extra child that should follow the bound
// line. An empty expected means only the bound is written. gap, min_height and manual are written
// for 0.02 and above, but not for 0.01, zero or negative values.
void TstChartDoc::conditionalChildren_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gap 0.01") << "gap" << 0.01 << QString();
    QTest::newRow("gap 0.02") << "gap" << 0.02 << "<gap v=\"0.02\"/>";
    // Six significant digits, whatever the rounding to 0.01 would suggest.
    QTest::newRow("gap 0.0100004") << "gap" << 0.0100004 << "<gap v=\"0.0100004\"/>";
    QTest::newRow("gap negative") << "gap" << -3.0 << QString();
    QTest::newRow("gap zero") << "gap" << 0.0 << QString();
    QTest::newRow("min_height 0.01") << "min_height" << 0.01 << QString();
    QTest::newRow("min_height 0.02") << "min_height" << 0.02 << "<min_height v=\"0.02\"/>";
    QTest::newRow("min_height 100") << "min_height" << 100.0 << "<min_height v=\"100\"/>";
    QTest::newRow("manual 0.01") << "manual" << 0.01 << QString();
    QTest::newRow("manual negative") << "manual" << -5.0 << QString();
    QTest::newRow("manual 0.02") << "manual" << 0.02 << "<manual v=\"0.02\"/>";
    QTest::newRow("manual 30") << "manual" << 30.0 << "<manual v=\"30\"/>";
    QTest::newRow("manual 12.5") << "manual" << 12.5 << "<manual v=\"12.5\"/>";
    // With six significant digits, 2e6 is written as "2e+06", not as "2000000".
    QTest::newRow("manual two million") << "manual" << 2e6 << "<manual v=\"2e+06\"/>";
    QTest::newRow("bound 25.5 high") << "height" << 25.5 << "<bound v=\"-50 0 100 25.5\"/>";
    QTest::newRow("bound 1.5 million wide") << "width" << 1.5e6 << "<bound v=\"-50 0 1.5e+06 25\"/>";
    // A height of 0.00001 is still written, in exponent form "1e-05". Zero-size bounds are not
    // filtered the way the small gap values are.
    QTest::newRow("bound tiny height") << "height" << 0.00001 << "<bound v=\"-50 0 100 1e-05\"/>";
    QTest::newRow("bound rounded height") << "height" << 0.1234567 << "<bound v=\"-50 0 100 0.123457\"/>";
}

// Sets one field on a fresh action, writes it, and checks every line after the common un and
// kind_object lines.
void TstChartDoc::conditionalChildren()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, expected);
    Z_Action action;
    // The base bound gives every row a known bound line. The height and width rows replace it.
    action.setBound(QRectF(-50, 0, 100, 25));
    if (field == "gap")
        action.setGap(value);
    else if (field == "min_height")
        action.setMinHeight(value);
    else if (field == "manual")
        action.manual = QPointF(7, value);
    else if (field == "height")
        action.setBound(QRectF(-50, 0, 100, value));
    else if (field == "width")
        action.setBound(QRectF(-50, 0, value, 25));

    QString out;
    // With the last argument false, no item wrapper is written. The first line is the un child, at
    // level 2, which is eight spaces.
    action.writeXml(out, 2, false);
    QStringList lines = out.split('\n');
    // The output ends with a newline, so the last split element is empty. takeLast drops it and
    // checks it in one step.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.value(0), "        <un v=\"" + action.objectName() + "\"/>");
    QCOMPARE(lines.value(1), QString("        <kind_object v=\"vertical\" brush_color=\"255 255 255 255\"/>"));
    const QStringList extra = lines.mid(2);
    // The height and width rows leave gap, min_height and manual untouched, so the changed bound
    // is the only extra line.
    if (field == "height" || field == "width") {
        QCOMPARE(extra, QStringList{"        " + expected});
    } else if (expected.isEmpty()) {
        QCOMPARE(extra, QStringList{"        <bound v=\"-50 0 100 25\"/>"});
    } else {
        QCOMPARE(extra, (QStringList{"        <bound v=\"-50 0 100 25\"/>", "        " + expected}));
    }
}

// Each row picks a text, its content, and the list of CDATA tags the action should write. Text
// made only of blanks is still written, but an empty text is not.
void TstChartDoc::textChildren_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("written");
    const QStringList none;
    QTest::newRow("hidden blanks") << "hidden" << "   " << QStringList{"text_hidden"};
    QTest::newRow("hidden empty") << "hidden" << "" << none;
    QTest::newRow("main blanks") << "main" << "  " << QStringList{"text_icon"};
    QTest::newRow("main cleared") << "main" << "" << none;
    QTest::newRow("upper only") << "up" << "upper" << QStringList{"text_icon_up"};
    QTest::newRow("outer one blank") << "text_bcr" << " " << QStringList{"text_bcr"};
    QTest::newRow("outer cleared") << "text_tl" << "" << none;
    QTest::newRow("second block of an action") << "main2" << "two" << QStringList{"text_icon2"};
}

void TstChartDoc::textChildren()
{
    QFETCH(QString, text);
    QFETCH(QString, content);
    QFETCH(QStringList, written);
    Z_Action action;
    if (text == "hidden") {
        action.hiddenText = content;
    } else if (text == "main") {
        // The main text is set to "x" before the content, so the "main cleared" row checks a text
        // that was edited and then emptied, not one that was never touched.
        action.text_icon()->baseText()->setPlainText("x");
        action.text_icon()->baseText()->setPlainText(content);
    } else if (text == "up") {
        action.text_icon()->upText()->setPlainText(content);
    } else if (text == "main2") {
        action.text_icon2()->baseText()->setPlainText(content);
    } else {
        Z_Textbox* block = text == "text_bcr" ? action.text_bcr() : action.text_tl();
        // The outer blocks are edited, emptied and made visible. The "outer cleared" row therefore
        // shows that a visible but empty text is not written.
        block->baseText()->setPlainText("bold");
        block->baseText()->setPlainText(content);
        block->baseText()->setVisible(true);
    }

    QString out;
    action.writeXml(out, 1, false);
    QStringList tags;
    for (const QString& line : out.split('\n')) {
        // Takes the tag from each CDATA line: trimmed up to the first '>', without the leading
        // '<'. "<text_hidden><![CDATA[ ]]></text_hidden>" gives "text_hidden".
        if (line.contains("<![CDATA["))
            tags << line.trimmed().section('>', 0, 0).mid(1);
    }
    QCOMPARE(tags, written);
    if (text == "hidden" && !content.isEmpty())
        QVERIFY(out.contains("<text_hidden><![CDATA[" + content + "]]></text_hidden>\n"));
    if (text == "main" && !content.isEmpty()) {
        // The main text is written as its document's HTML from toHtml, not as plain text.
        const QString html = action.text_icon()->baseText()->document()->toHtml(QByteArray());
        QVERIFY(out.contains("<text_icon><![CDATA[" + html + "]]></text_icon>\n"));
    }
}

// Kind codes 0 to 3 map to names, and any other code, negative ones included, gives "kind_UNKNOW".
// Parsing is case-sensitive: "Vertical", an empty string and "kind_UNKNOW" all give 0. Colours are
// written as red, green, blue and alpha with single spaces, so QColor(7, 80, 255, 0) gives "7 80
// 255 0".
void TstChartDoc::kindAndColourTexts()
{
    const QList<QPair<int, QString>> kinds = {
        {0, "none"}, {1, "vertical"}, {2, "left"}, {3, "right"}, {4, "kind_UNKNOW"}, {-1, "kind_UNKNOW"}};
    for (const auto& kind : kinds)
        QCOMPARE(Z_Object::kindToString(kind.first), kind.second);
    const QList<QPair<QString, int>> texts = {{"none", 0},     {"", 0},     {"Vertical", 0},
                                              {"vertical", 1}, {"left", 2}, {"right", 3},
                                              {"kind_UNKNOW", 0}};
    for (const auto& text : texts)
        QCOMPARE(Z_Object::kindFromString(text.first), text.second);
    QCOMPARE(Z_Object::colorToString(QColor(0, 0, 0, 255)), QString("0 0 0 255"));
    QCOMPARE(Z_Object::colorToString(QColor(7, 80, 255, 0)), QString("7 80 255 0"));

    Z_Action action;
    // showBrushColor changes only the brush that is shown. brushColorText keeps the colour set
    // through setBrushColor.
    action.setBrushColor("10 20 30 255");
    action.showBrushColor(QColor(1, 2, 3));
    QCOMPARE(action.brush.color(), QColor(1, 2, 3));
    QCOMPARE(action.brushColorText, QString("10 20 30 255"));
}

// Each row gives an item name for createObject, a tag, whether the element claims the tag as its
// own, and whether it is a text tag. Tags are case-sensitive, so "Bound" and "Vline" are refused.
// A plain action does not own text_icon2, while output, input and para_process do. An lcollector
// owns text_tcl but not text_icon or text_tl.
void TstChartDoc::tagTests_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("text");
    struct Row {
        const char* item;
        const char* tag;
        bool own;
        bool text;
    };
    const Row rows[] = {
        {"action", "un", true, false},           {"action", "kind_object", true, false},
        {"action", "bound", true, false},        {"action", "gap", true, false},
        {"action", "min_height", true, false},   {"action", "left_obj_l", true, false},
        {"action", "right_obj_r", true, false},  {"action", "text_icon", true, true},
        {"action", "text_icon_up", true, true},  {"action", "text_hidden", true, true},
        {"action", "text_icon2", false, false},  {"action", "Bound", false, false},
        {"action", "vline", true, false},        {"action", "Vline", false, false},
        {"action", "manual", true, false},       {"action", "dc", true, false},
        {"action", "leftline", true, false},     {"action", "rightline", true, false},
        {"action", "text_tl", true, true},       {"action", "text_bcr", true, true},
        {"action", "hidden", false, false},      {"action", "mode", false, false},
        {"end", "hidden", true, false},          {"choice", "func", true, false},
        {"shelf", "text_icon2_up", true, true},  {"shelf", "text_icon3", false, false},
        {"shelf3", "text_icon3_up", true, true}, {"input", "text_icon2", true, true},
        {"output", "text_icon2", true, true},    {"para_process", "text_icon2", true, true},
        {"silhouette_up", "sup_prev", true, false}, {"connector_up", "sup_next", true, false},
        {"silhouette_down", "sdn_next", true, false}, {"connector_down", "sdn_prev", true, false},
        {"silhouette_up", "sdn_prev", false, false}, {"vline", "vl_first", true, false},
        {"question", "mode", true, false},       {"question", "dir_yes", true, false},
        {"rcollector", "question_left", true, false}, {"lcollector", "text_icon", false, false},
        {"lcollector", "text_tcl", true, true},  {"lcollector", "text_tl", false, false},
        {"lcollector", "text_hidden", true, true}, {"down_collector", "support", true, false},
        {"for", "f_end", true, false},           {"for_end", "f_start", true, false},
        {"vline", "kind_object", false, false},  {"vline", "text_icon", false, false},
    };
    // A row is named "item tag", for example "action gap".
    for (const Row& row : rows)
        QTest::newRow(qPrintable(QString("%1 %2").arg(row.item, row.tag)))
            << row.item << row.tag << row.own << row.text;
}

void TstChartDoc::tagTests()
{
    QFETCH(QString, item);
    QFETCH(QString, tag);
    QFETCH(bool, own);
    QFETCH(bool, text);
    // createObject builds the element from its item name. unique_ptr deletes it when the row ends.
    std::unique_ptr<ZPrimaObject> element(createObject(item));
    // Every item name in the rows must be one createObject knows; a null result fails the row.
    QVERIFY(element);
    QCOMPARE(element->isOwnTag(tag), own);
    // Elements that are not a Z_Object are checked for ownership only.
    if (auto* icon = qobject_cast<Z_Object*>(element.get()))
        QCOMPARE(icon->isTextTag(tag), text);
}

// setNumberText with true fills a blank text with the icon's shortId and shows it. With false it
// clears the text only when it still holds that id, surrounding spaces ignored.
void TstChartDoc::numberText()
{
    GXChart chart(rep, 0, 0, 1, QString());
    Z_ObjectVertical* begin = chart.startVLine()->firstObjV();
    // The action is wired by hand to its line, parent and chart, and linked below begin, so that
    // chartDocument reaches it.
    auto* action = new Z_Action(chart.startVLine());
    action->setParent(chart.startVLine());
    action->setMasterChart(&chart);
    action->setVLine(chart.startVLine());
    ChartKit::insertBelow(begin, {action});
    Z_GText* number = action->text_tcl()->baseText();

    // Three blanks count as empty, so the numbering writes the id.
    number->setPlainText("   ");
    action->setNumberText(number, true);
    QCOMPARE(number->toPlainText(), action->shortId());
    QVERIFY(number->isVisible());

    // Shown numbers are this session's ids: they never reach the document.
    chart.showNumbers = true;
    // With numbers shown, the number-filled text_tcl is left out. With them hidden, the same text
    // is written.
    QVERIFY(!chartDocument(&chart).contains("text_tcl"));
    chart.showNumbers = false;
    QVERIFY(chartDocument(&chart).contains("text_tcl"));

    // So are a side attachment's.
    auto* param = new Z_Param(action);
    action->setRightObjR(param);
    param->setLeftObj(action);
    param->setMasterChart(&chart);
    param->setNumberText(param->text_tl()->baseText(), true);
    chart.showNumbers = true;
    QVERIFY(!chartDocument(&chart).contains("text_tl"));
    chart.showNumbers = false;
    QVERIFY(chartDocument(&chart).contains("text_tl"));

    // Texts the user wrote stay, even when they read like a number: the main
    // text, and a number text the numbering did not write.
    auto* other = new Z_Action(chart.startVLine());
    other->setParent(chart.startVLine());
    other->setMasterChart(&chart);
    other->setVLine(chart.startVLine());
    ChartKit::insertBelow(action, {other});
    // Both texts are set to the id by hand before numbering runs. setNumberText then finds
    // text_tcl already filled and leaves it as the user's text. With numbers shown, the one
    // text_icon and one text_tcl counted come from other, because action's own text_tcl is left
    // out.
    other->text_icon()->baseText()->setPlainText(other->shortId());
    other->text_tcl()->baseText()->setPlainText(other->shortId());
    other->setNumberText(other->text_tcl()->baseText(), true);
    chart.showNumbers = true;
    const QString shown = chartDocument(&chart);
    QCOMPARE(shown.count("<text_icon>"), 1);
    QCOMPARE(shown.count("<text_tcl>"), 1);
    // Turning numbering off keeps the id other's user typed.
    other->setNumberText(other->text_tcl()->baseText(), false);
    QCOMPARE(other->text_tcl()->baseText()->toPlainText(), other->shortId());
    chart.showNumbers = false;

    // A padded copy of the id still matches after trimming, so it is cleared.
    number->setPlainText("  " + action->shortId() + " ");
    action->setNumberText(number, false);
    QCOMPARE(number->toPlainText(), QString());
    // "kept" is not blank, so numbering does not overwrite it, and it is not the id, so clearing
    // keeps it.
    number->setPlainText("kept");
    action->setNumberText(number, true);
    action->setNumberText(number, false);
    QCOMPARE(number->toPlainText(), QString("kept"));
}

// Checks the children that single classes write after the common ones, by where they sit before
// the closing item tag. writeXml with true writes the item wrapper at four spaces and its children
// at eight.
void TstChartDoc::classExtras()
{
    auto written = [](ZPrimaObject* element) {
        QString out;
        element->writeXml(out, 1, true);
        return out;
    };
    Z_End end;
    // An end always writes hidden, as "yes" here and as "no" in a new chart's document.
    end.setHidden(true);
    QVERIFY(written(&end).contains("        <hidden v=\"yes\"/>\n    </item>\n"));

    Z_Choice choice;
    // func appears only once it is true.
    QVERIFY(!written(&choice).contains("<func"));
    choice.func = true;
    QVERIFY(written(&choice).contains("        <func v=\"yes\"/>\n    </item>\n"));

    Z_SilhouetteUp first, second;
    Z_ConnectorUp connector;
    // A silhouette-up writes only sup_next. A connector-up writes sup_prev, then sup_next. Each
    // link is written as the objectName of the element it points to.
    first.sup_next = &second;
    connector.sup_prev = &second;
    connector.sup_next = &first;
    QVERIFY(written(&first).contains("<sup_next v=\"" + second.objectName() + "\"/>\n    </item>"));
    QVERIFY(!written(&first).contains("sup_prev"));
    QVERIFY(written(&connector).contains("<sup_prev v=\"" + second.objectName() + "\"/>\n        <sup_next v=\""
                                         + first.objectName() + "\"/>\n    </item>"));

    Z_SilhouetteDown foot;
    Z_ConnectorDown connectorDown;
    connectorDown.sdn_prev = &foot;
    foot.sdn_next = &connectorDown;
    QVERIFY(written(&connectorDown).contains("<sdn_prev v=\"" + foot.objectName() + "\"/>"));
    QVERIFY(written(&foot).contains("<sdn_next v=\"" + connectorDown.objectName() + "\"/>"));
    QVERIFY(written(&connectorDown).startsWith("    <item name=\"connector_down\">\n"));

    Z_Question question;
    // A new question writes mode "norm" and dir_yes "down". Making it a cycle and putting yes on
    // text_cr gives "cycle" and "right".
    QVERIFY(written(&question).contains("        <mode v=\"norm\"/>\n        <dir_yes v=\"down\"/>\n    </item>\n"));
    question.setCycle(true);
    question.setYesBox(question.text_cr());
    QVERIFY(written(&question).startsWith("    <item name=\"question\">\n"));
    QVERIFY(written(&question).contains("        <mode v=\"cycle\"/>\n        <dir_yes v=\"right\"/>\n    </item>\n"));

    Z_RCollector jump;
    // question_left is written only once the link is set.
    QVERIFY(!written(&jump).contains("question_left"));
    jump.questionLeft = &question;
    QVERIFY(written(&jump).contains("        <question_left v=\"" + question.objectName() + "\"/>\n    </item>\n"));
}

// Copies two icons as a fragment. The header has struct "block", start named after the first icon
// and sqty_objv 2. Each icon gets one item, and the output's text is written in CDATA.
void TstChartDoc::blockFragment()
{
    GXChart chart(rep, 0, 0, 1, QString());
    ChartKit kit(&chart);
    Z_VLine* line = chart.startVLine();
    Z_ObjectVertical* begin = line->firstObjV();
    auto* first = kit.icon<Z_Action>(line);
    auto* second = kit.icon<Z_Output>(line);
    ChartKit::insertBelow(begin, {first, second});
    second->text_icon2()->baseText()->setPlainText("out");

    QString out;
    // out is passed by reference and filled by structBlockToXml.
    chart.structBlockToXml(first, second, out);
    QStringList lines = out.split('\n');
    QCOMPARE(lines.value(1), "<gxstruct version_format=\"0.1\" struct=\"block\" kind=\"sbs\" start=\""
                                 + first->objectName() + "\" sqty_objv=\"2\">");
    QCOMPARE(out.count("<item name="), 2);
    QVERIFY(out.contains("<item name=\"action\">"));
    QVERIFY(out.contains("<item name=\"output\">"));
    QVERIFY(out.contains("<text_icon2><![CDATA["));
    QVERIFY(out.endsWith("    </item>\n</gxstruct>\n"));

    // The same out is reused. Its earlier content is gone, so a null first or last icon empties
    // the output rather than leaving it untouched.
    chart.structBlockToXml(nullptr, second, out);
    QVERIFY(out.isEmpty());
    chart.structBlockToXml(first, nullptr, out);
    QVERIFY(out.isEmpty());
}

// Each row gives the builder button and the item names expected in the copy, in order. The switch
// row counts a third case that the test adds itself.
void TstChartDoc::loneConstructFragments_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("question") << int(Defs::ibFork)
                              << QStringList{"question", "vline", "vprimary", "vterminator", "lcollector"};
    QTest::newRow("switch of three cases")
        << int(Defs::ibSwitch)
        << QStringList{"choice", "choice_emitter", "vline", "vprimary", "variant", "vterminator",
                       "vline", "vprimary", "variant", "lcollector", "vterminator", "variant", "lcollector"};
    QTest::newRow("strict FOR loop") << int(Defs::ibStrictForLoop) << QStringList{"for", "vline", "vprimary", "vterminator", "for_end"};
    QTest::newRow("loop question") << int(Defs::ibSimpleLoop)
                                   << QStringList{"arrow_emitter", "vline", "vprimary", "vterminator", "question"};
    QTest::newRow("strict deadline") << int(Defs::ibStrictDeadline)
                                     << QStringList{"left_upper", "vline", "vprimary", "pause", "vterminator", "left_downer"};
}

// A lone question, switch, FOR start, loop question or deadline start is
// written as a whole new construct carrying its texts; the chart is left as
// it was.
void TstChartDoc::loneConstructFragments()
{
    QFETCH(int, button);
    QFETCH(QStringList, items);
    // DocShell and ReportRecorder come from the fixtures. The test expects shell.blocksBuilt to
    // reach 1 and the recorder to stay empty.
    DocShell shell;
    ReportRecorder recorder;
    GXChart chart(rep, 0, 0, 1, QString());
    Z_VLine* line = chart.startVLine();
    TBlock block;
    // The default branch builds the strict deadline, the only other button in the rows.
    switch (button) {
    case Defs::ibFork: block = BlockBuilders::createBlockFork(line); break;
    case Defs::ibSwitch: block = BlockBuilders::createBlockSwitch(line); break;
    case Defs::ibStrictForLoop: block = BlockBuilders::createBlockForLoop(line, true); break;
    case Defs::ibSimpleLoop: block = BlockBuilders::createBlockSimpleLoop(line); break;
    default: block = BlockBuilders::createBlockStrictDeadline(line); break;
    }
    auto* top = qobject_cast<Z_ObjectVertical*>(block.first);
    auto* bottom = qobject_cast<Z_ObjectVertical*>(block.last);
    QList<Z_ObjectVertical*> run;
    // Walks from top down through belowObjV and stops after bottom, so the run covers the
    // construct's icons inclusive. They are then linked under begin in that order.
    for (Z_ObjectVertical* icon = top; icon; icon = icon == bottom ? nullptr : icon->belowObjV())
        run << icon;
    ChartKit::insertBelow(line->firstObjV(), run);

    // The icon that is copied alone, and a text to find in its copy.
    Z_ObjectVertical* lone = button == Defs::ibSimpleLoop ? bottom : top;
    lone->text_icon()->baseText()->setPlainText("lone text");
    Z_ObjectVertical* marked = nullptr;
    if (button == Defs::ibSwitch) {
        // A third case, whose variant's text the copy must carry.
        Z_ObjectVertical* emitter = top->belowObjV();
        auto* column = qobject_cast<Z_VLine*>(emitter->rightline.data());
        ChartKit kit(&chart);
        // The new case line holds a primary, a variant and a terminator. It takes column's
        // belowObjV and right-neighbour links, and column becomes its left neighbour, so it stands
        // to the right of column.
        Z_VLine* added = kit.lineFrom(emitter);
        ChartKit::chain(added, {kit.icon<Z_VPrimary>(added), kit.icon<Z_Variant>(added),
                                kit.icon<Z_VTerminator>(added)});
        added->setBelowObjV(column->belowObjV());
        column->setRightVLine(added);
        column->setDownRightVLine(added);
        added->setLeftVLine(column);
        added->setDownLeftVLine(column);
        // The second icon of the new line, its variant.
        marked = added->firstObjV()->belowObjV();
    } else if (button == Defs::ibStrictDeadline) {
        // The icon below the first one on the deadline's left line, which the expected items show
        // to be the pause.
        marked = top->leftline->firstObjV()->belowObjV();
    }
    if (marked)
        marked->text_icon()->baseText()->setPlainText("inner text");
    // Taken before the copy, so that the chart can be compared afterwards.
    const QString before = chartDocument(&chart);

    QString out;
    chart.structBlockToXml(lone, lone, out);
    QCOMPARE(shell.blocksBuilt, 1);
    QVERIFY(out.contains("struct=\"block\""));
    // A deadline's head is a join node without a main text: only its pause is copied.
    QCOMPARE(out.contains("lone text"), button != Defs::ibStrictDeadline);
    if (marked)
        QVERIFY(out.contains("inner text"));
    // The copy holds neither the lone icon's name nor the marked icon's name, so it is written
    // with names of its own.
    for (ZPrimaObject* original : QList<ZPrimaObject*>{lone, marked})
        QVERIFY(!original || !out.contains(original->objectName()));
    QStringList written;
    for (const QString& text : out.split('\n')) {
        // Item lines sit at four spaces. The item name is the text between the first and second
        // quote.
        if (text.startsWith("    <item name=\""))
            written << text.section('"', 1, 1);
    }
    QCOMPARE(written, items);
    QCOMPARE(recorder.count(), 0);
    releaseDeferred();
    // The chart's document must equal the one taken before the copy.
    QCOMPARE(chartDocument(&chart), before);

    // What was written reads back as a block fragment at a dot.
    XMLHandler reader(nullptr, line->firstObjV()->dotDown(), nullptr, nullptr);
    QVERIFY(reader.parse(out));
    QCOMPARE(reader.elementsRead().size(), items.size());
    QCOMPARE(reader.blockKind(), Defs::tbBlock);
}

void TstChartDoc::branchFragment()
{
    GXChart chart(rep, 0, 0, 1, QString());
    ChartKit kit(&chart);
    Z_VLine* line = chart.startVLine();
    Z_ObjectVertical* begin = line->firstObjV();
    auto* head = kit.icon<Z_SilhouetteUp>(line);
    auto* name = kit.icon<Z_NameBranch>(line);
    auto* action = kit.icon<Z_Action>(line);
    auto* address = kit.icon<Z_Address>(line);
    auto* foot = kit.icon<Z_SilhouetteDown>(line);
    ChartKit::insertBelow(begin, {head, name, action, address, foot});

    // A branch runs from its name down to its first address, whatever the last icon.
    QString out;
    // Passing foot as the last icon still yields struct "branch", a start named after the name
    // icon, and sqty_objv 3.
    chart.structBlockToXml(name, foot, out);
    QCOMPARE(out.section('\n', 1, 1), "<gxstruct version_format=\"0.1\" struct=\"branch\" kind=\"sbs\" start=\""
                                          + name->objectName() + "\" sqty_objv=\"3\">");
    QStringList written;
    for (const QString& text : out.split('\n')) {
        if (text.startsWith("    <item name=\""))
            written << text.section('"', 1, 1);
    }
    // The silhouettes are not written; only the name, action and address items are.
    QCOMPARE(written, (QStringList{"name_branch", "action", "address"}));
}

void TstChartDoc::sideFragments()
{
    GXChart chart(rep, 0, 0, 1, QString());
    ChartKit kit(&chart);
    Z_VLine* line = chart.startVLine();
    auto* host = kit.icon<Z_Action>(line);
    ChartKit::insertBelow(line->firstObjV(), {host});
    // The host's left side chains inner, then outer. The param is on its right side, and each link
    // is set in both directions.
    auto* inner = new Z_CommentLeft(host);
    auto* outer = new Z_Impact(inner);
    host->setLeftObjL(inner);
    inner->setRightObj(host);
    inner->setLeftObjL(outer);
    outer->setRightObj(inner);
    auto* param = new Z_Param(host);
    host->setRightObjR(param);
    param->setLeftObj(host);

    QString out;
    // A left fragment names its outermost attachment as start, but writes the items from inner to
    // outer.
    chart.structBlockToXml(inner, outer, out);
    QStringList lines = out.split('\n');
    QCOMPARE(lines.value(1), "<gxstruct version_format=\"0.1\" struct=\"left\" start=\"" + outer->objectName() + "\">");
    QCOMPARE(out.count("<item name="), 2);
    QVERIFY(out.indexOf("comment_left") < out.indexOf("impact"));

    chart.structBlockToXml(param, param, out);
    lines = out.split('\n');
    // A lone right attachment gives struct "right" with one param item. The output still ends with
    // the closing tag and a newline.
    QCOMPARE(lines.value(1), "<gxstruct version_format=\"0.1\" struct=\"right\" start=\"" + param->objectName() + "\">");
    QCOMPARE(out.count("<item name=\"param\">"), 1);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines.value(lines.size() - 2), QString("</gxstruct>"));

    // Both travel with their host in a block.
    chart.structBlockToXml(host, host, out);
    QVERIFY(out.indexOf("name=\"action\"") < out.indexOf("name=\"comment_left\""));
    QVERIFY(out.indexOf("name=\"comment_left\"") < out.indexOf("name=\"impact\""));
    QVERIFY(out.indexOf("name=\"impact\"") < out.indexOf("name=\"param\""));
    QVERIFY(out.contains("sqty_objv=\"1\""));
}

void TstChartDoc::paraLineAttribute()
{
    GXChart chart(rep, 0, 0, 1, QString());
    // By default the header has no para_line.
    QVERIFY(!chartDocument(&chart).contains("para_line"));
    chart.paraOneLine = false;
    // Clearing paraOneLine adds para_line="22" as the header's last attribute.
    QVERIFY(chartDocument(&chart).section('\n', 1, 1).endsWith("sqty_objv=\"2\" para_line=\"22\">"));
    // Reading that document back gives a chart with paraOneLine cleared.
    GXChart read(rep, 0, 0, 0, chartDocument(&chart));
    QVERIFY(!read.paraOneLine);
}

// Each row is an index into the fixtures' buildSample.
void TstChartDoc::roundTrip_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("new chart") << 0;
    QTest::newRow("texts, colours and attachments") << 1;
    QTest::newRow("fork") << 2;
    QTest::newRow("simple loop") << 3;
    QTest::newRow("switch loop with a go-to-beginning collector") << 4;
    QTest::newRow("strict FOR loop") << 5;
    QTest::newRow("switch") << 6;
    QTest::newRow("parallel processes") << 7;
    QTest::newRow("strict deadline") << 8;
    QTest::newRow("silhouette") << 9;
    QTest::newRow("timing icons and deadlines") << 10;
}

void TstChartDoc::roundTrip()
{
    QFETCH(int, which);
    ReportRecorder recorder;
    GXChart chart(rep, 30, -12.5, 1, QString());
    buildSample(chart, which);

    // The first document must be XML from its first character.
    const QString first = chartDocument(&chart);
    QVERIFY(first.startsWith("<?xml"));
    // The written document is read into a new chart and written again. Both documents are compared
    // only after normalizedNames.
    const QString second = rewritten(rep, first);
    QCOMPARE(normalizedNames(second), normalizedNames(first));
    // No report may mention reader.parse or carry a title, and none may be recorded at all.
    QVERIFY(!recorder.texts().join(' ').contains("reader.parse"));
    QCOMPARE(recorder.titles().join(","), QString());
    QCOMPARE(recorder.count(), 0);
    // Sample 4 must contain a dc link, so that the round trip covers one.
    if (which == 4)
        QVERIFY(first.contains("<dc v="));
}

// Long lines and many nested lines, each icon with a text: the reading's
// checks go once over each line, and what it builds is written back as it
// was read.
void TstChartDoc::longChartsRoundTrip()
{
    ReportRecorder recorder;
    // The same chart is built twice: once flat, and once with nested forks.
    for (bool nested : {false, true}) {
        GXChart chart(rep, 30, -12.5, 1, QString());
        ChartKit k(&chart);
        Z_VLine* main = chart.startVLine();
        Z_ObjectVertical* above = main->firstObjV();
        // 1500 actions, each with a numbered main text, linked below one another.
        for (int i = 0; i < 1500; ++i) {
            auto* action = k.icon<Z_Action>(main);
            action->text_icon()->baseText()->setPlainText(QStringLiteral("Action %1").arg(i));
            ChartKit::insertBelow(above, {action});
            above = action;
            // Every tenth action is followed by a fork whose side line holds
            // an action and a fork of its own.
            if (nested && i % 10 == 0) {
                // k.fork gives a block whose first icon is the question and whose last is the
                // closing icon. Both go below the current action.
                const TBlock outer = k.fork(main);
                auto* question = qobject_cast<Z_ObjectVertical*>(outer.first);
                ChartKit::insertBelow(above, {question, qobject_cast<Z_ObjectVertical*>(outer.last)});
                // The question's rightline is the side line that receives an inner action and a
                // second fork.
                auto* side = qobject_cast<Z_VLine*>(question->rightline.data());
                auto* inner = k.icon<Z_Action>(side);
                inner->text_icon()->baseText()->setPlainText(QStringLiteral("Inner %1").arg(i));
                ChartKit::insertBelow(side->firstObjV(), {inner});
                const TBlock deeper = k.fork(side);
                ChartKit::insertBelow(inner, {qobject_cast<Z_ObjectVertical*>(deeper.first),
                                              qobject_cast<Z_ObjectVertical*>(deeper.last)});
                // The next action goes below the outer fork's last icon, not inside it.
                above = qobject_cast<Z_ObjectVertical*>(outer.last);
            }
        }
        const QString first = chartDocument(&chart);
        const QString second = rewritten(rep, first);
        // Item counts are compared first, so a mismatch shows up as a count before the full
        // comparison. QVERIFY2's message names the pass that failed.
        QCOMPARE(second.count(QStringLiteral("<item ")), first.count(QStringLiteral("<item ")));
        QVERIFY2(normalizedNames(second) == normalizedNames(first), nested ? "nested forks" : "one line");
    }
    QCOMPARE(recorder.count(), 0);
}

// Texts plain and formatted, in every block an action has, are written back
// after a reading as they were written before it.
void TstChartDoc::variedTextsRoundTrip()
{
    ReportRecorder recorder;
    GXChart chart(rep, 30, -12.5, 1, QString());
    ChartKit k(&chart);
    Z_VLine* main = chart.startVLine();
    Z_ObjectVertical* above = main->firstObjV();
    // Seven forms: plain text, text with XML special characters and quotes, text with newlines and
    // a blank line, bold and italic HTML, a coloured span with a break, escaped Unicode
    // characters, and the number twice around code point 0x2028. Each form ends with the index, so
    // no two texts are alike.
    const auto setText = [](Z_GText* text, int form, int i) {
        const QString n = QString::number(i);
        switch (form) {
        case 0: text->setPlainText(QStringLiteral("Action ") + n); break;
        case 1: text->setPlainText(QStringLiteral(" a & b <c> \"d\"  ") + n); break;
        case 2: text->setPlainText(QStringLiteral("one\ntwo\n\n") + n); break;
        case 3: text->setHtml(QStringLiteral("<b>Bold</b> and <i>italic</i> ") + n); break;
        case 4: text->setHtml(QStringLiteral("<span style=\"color:#ff0000;\">red</span><br/>") + n); break;
        case 5: text->setPlainText(QStringLiteral("\u0414\u0430 \u2192 \u00a0") + n); break;
        default: text->setPlainText(n + QChar(0x2028) + n); break;
        }
    };
    // i % 7 picks the main text's form. Every third action also gets an upper text and every fifth
    // a text_tl, each with a shifted form, so the forms meet in different blocks.
    for (int i = 0; i < 1000; ++i) {
        auto* action = k.icon<Z_Action>(main);
        setText(action->text_icon()->baseText(), i % 7, i);
        if (i % 3 == 0)
            setText(action->text_icon()->upText(), (i + 2) % 7, i);
        if (i % 5 == 0)
            setText(action->text_tl()->baseText(), (i + 4) % 7, i);
        ChartKit::insertBelow(above, {action});
        above = action;
    }
    // The chart is refreshed before it is written.
    chart.doRefresh(true);
    const QString first = chartDocument(&chart);
    // The bold HTML is written with its font-weight, and the ampersand appears escaped as &amp; in
    // the written text.
    QVERIFY(first.contains(QStringLiteral("font-weight:600")));
    QVERIFY(first.contains(QStringLiteral("&amp;")));
    const QString second = rewritten(rep, first);
    QVERIFY(normalizedNames(second) == normalizedNames(first));
    QCOMPARE(recorder.count(), 0);
}

void TstChartDoc::namedLinksStayInside_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("go-to-beginning collector and the icon it returns to") << 4;
    QTest::newRow("FOR loop") << 5;
}

// A link to an element outside the chart, such as an icon an undo command
// holds, is not written: the document names only the elements it holds.
void TstChartDoc::namedLinksStayInside()
{
    QFETCH(int, which);
    GXChart chart(rep, 30, -12.5, 1, QString());
    buildSample(chart, which);
    // These elements are never added to the chart. Their names must not appear in its document.
    Z_Action outsideIcon;
    Z_DownCollector outsideCollector;
    Z_Forstart outsideStart;
    Z_Forend outsideEnd;
    Z_VLine* line = chart.startVLine();
    // The items gathered from the first line down to its last icon.
    const QList<ZPrimaObject*> items = GXChart::collectItems(line, line->lastObjV()).items;
    int changed = 0;
    for (ZPrimaObject* item : items) {
        // Collector supports and FOR partners are pointed outside the chart, and an outside
        // collector is appended to any icon whose dc list is not empty.
        if (auto* collector = qobject_cast<Z_DownCollector*>(item)) {
            collector->support = &outsideIcon;
            ++changed;
        } else if (auto* start = qobject_cast<Z_Forstart*>(item)) {
            start->partner = &outsideEnd;
            ++changed;
        } else if (auto* end = qobject_cast<Z_Forend*>(item)) {
            end->partner = &outsideStart;
            ++changed;
        }
        if (auto* icon = qobject_cast<Z_ObjectVertical*>(item); icon && !icon->dc.isEmpty()) {
            icon->dc.append(&outsideCollector);
            ++changed;
        }
    }
    // At least two links must have changed, so that the checks below test something.
    QVERIFY(changed >= 2);

    const QString document = chartDocument(&chart);
    QSet<QString> names;
    // Collects every element name the document declares through un.
    const QRegularExpression name(QStringLiteral("<un v=\"([^\"]*)\"/>"));
    for (auto it = name.globalMatch(document); it.hasNext();)
        names.insert(it.next().captured(1));
    const QRegularExpression link(QStringLiteral("<(support|f_start|f_end|question_left|dc) v=\"([^\"]*)\"/>"));
    // Every support, FOR partner, question_left and dc value in the document must be one of those
    // declared names.
    for (auto it = link.globalMatch(document); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QVERIFY2(names.contains(match.captured(2)), qPrintable(match.captured(0)));
    }
    for (const QObject* outside : {static_cast<QObject*>(&outsideIcon), static_cast<QObject*>(&outsideCollector),
                                   static_cast<QObject*>(&outsideStart), static_cast<QObject*>(&outsideEnd)})
        QVERIFY(!document.contains(outside->objectName()));
}

// A plain action read, laid out and written back holds its link and
// connector lines, its main block and that block's one text: no other block,
// no dot, and no document for the text until it is edited, whatever font the
// document was written in. A chart of thousands of actions would otherwise
// carry thousands of unused items.
void TstChartDoc::plainActionsMakeNoUnusedParts()
{
    ReportRecorder recorder;
    // Three actions with plain main texts are built, laid out and written. That document is then
    // read both as written and with its font replaced.
    GXChart built(rep, 30, -12.5, 1, QString());
    ChartKit k(&built);
    Z_VLine* main = built.startVLine();
    Z_ObjectVertical* above = main->firstObjV();
    for (int i = 0; i < 3; ++i) {
        auto* action = k.icon<Z_Action>(main);
        action->text_icon()->baseText()->setPlainText(QStringLiteral("Action %1").arg(i));
        ChartKit::insertBelow(above, {action});
        above = action;
    }
    built.doRefresh(false);
    const QString ownFont = chartDocument(&built);

    for (const QString& document : {ownFont, withOtherFont(ownFont)}) {
        GXChart chart(rep, 0, 0, 0, document);
        chart.doRefresh(false);
        chart.hideDots();
        const QString written = chartDocument(&chart);
        // Only the document in the chart's own font has to come back unchanged.
        if (document == ownFont)
            QCOMPARE(normalizedNames(written), normalizedNames(document));
        int actions = 0;
        // Only the action icons are checked; begin and end are skipped. There must be exactly
        // three.
        for (Z_ObjectVertical* icon : qAsConst(chart.listObjV)) {
            if (icon->id() != Defs::idAction)
                continue;
            ++actions;
            QCOMPARE(descendantCount(icon), 4);
            Z_GText* text = icon->text_icon()->baseTextIfMade();
            QVERIFY(text);
            QVERIFY(text->findChildren<QTextDocument*>().isEmpty());
            // blockIfMade and dotIfMade report without making anything, so these checks do not
            // create the parts they look for.
            for (int which = 0; which < Z_Object::BlockCount; ++which)
                QVERIFY(which == Z_Object::BlockIcon || !icon->blockIfMade(Z_Object::Block(which)));
            for (int side = 0; side < Z_Object::DotCount; ++side)
                QVERIFY(!icon->dotIfMade(Z_Object::DotSide(side)));
        }
        QCOMPARE(actions, 3);
    }
    QCOMPARE(recorder.count(), 0);
}

void TstChartDoc::partsMadeLaterStandAsMadeFirst_data()
{
    QTest::addColumn<int>("which");
    // Rows run from BlockTl up to but not including BlockIcon, each named by names indexed with
    // the block number.
    const char* names[] = {"tl", "tcl", "tcr", "tr", "cr", "br", "bcr", "bcl", "bl"};
    for (int which = Z_Object::BlockTl; which < Z_Object::BlockIcon; ++which)
        QTest::newRow(names[which]) << which;
}

// A block or dot made when first reached stands, measures and stacks as it
// would had the icon made it at once: two like actions, one with every part
// made at the start, are laid out; a text then goes into the same block of
// both, before and after the next layout.
void TstChartDoc::partsMadeLaterStandAsMadeFirst()
{
    QFETCH(int, which);
    // The block this row tests.
    const auto block = Z_Object::Block(which);
    ReportRecorder recorder;
    GXChart chart(rep, 30, -12.5, 1, QString());
    ChartKit k(&chart);
    Z_VLine* main = chart.startVLine();
    auto* lazy = k.icon<Z_Action>(main);
    auto* eager = k.icon<Z_Action>(main);
    // block and dot make a part when asked for it, so eager has every block and dot before layout.
    for (int part = 0; part < Z_Object::BlockCount; ++part)
        eager->block(Z_Object::Block(part));
    for (int side = 0; side < Z_Object::DotCount; ++side)
        eager->dot(Z_Object::DotSide(side));
    // lazy stands above eager on the main line.
    ChartKit::insertBelow(main->firstObjV(), {lazy});
    ChartKit::insertBelow(lazy, {eager});
    for (Z_Object* icon : {static_cast<Z_Object*>(lazy), static_cast<Z_Object*>(eager)})
        icon->text_icon()->baseText()->setPlainText(QStringLiteral("The same text"));
    chart.doRefresh(false);
    // Layout alone must not make the tested block on lazy.
    QVERIFY(!lazy->blockIfMade(block));

    // The made block must match eager's in position and bounding rectangle. Both icons must match
    // in bounding rectangle and in the rectangle that includes their texts.
    auto compare = [&](const char* when) {
        const Z_Textbox* made = lazy->blockIfMade(block);
        QVERIFY2(made, when);
        QVERIFY2(made->pos() == eager->block(block)->pos(), when);
        QVERIFY2(made->boundingRect() == eager->block(block)->boundingRect(), when);
        QVERIFY2(lazy->boundingRect() == eager->boundingRect(), when);
        QVERIFY2(lazy->rectWithTexts() == eager->rectWithTexts(), when);
    };
    for (Z_Object* icon : {static_cast<Z_Object*>(lazy), static_cast<Z_Object*>(eager)}) {
        // Calling block on lazy makes the part here. Both icons get the same visible label.
        Z_GText* text = icon->block(block)->baseText();
        text->setPlainText(QStringLiteral("label"));
        text->setVisible(true);
    }
    // Checked once right after the part is made, and again after a layout.
    compare("made");
    chart.doRefresh(false);
    compare("laid out");

    for (int side = 0; side < Z_Object::DotCount; ++side)
        QCOMPARE(lazy->dot(Z_Object::DotSide(side))->pos(), eager->dotIfMade(Z_Object::DotSide(side))->pos());
    QList<int> eagerOrder = stackingOf(eager);
    const QList<int> lazyOrder = stackingOf(lazy);
    // eager has children that lazy lacks. Its order is cut down to the roles lazy also has, and
    // must then match lazy's order exactly.
    eagerOrder.erase(std::remove_if(eagerOrder.begin(), eagerOrder.end(),
                                    [&lazyOrder](int role) { return !lazyOrder.contains(role); }),
                     eagerOrder.end());
    QCOMPARE(lazyOrder, eagerOrder);
    QCOMPARE(recorder.count(), 0);
}

// The macro from testregistry.h takes the class. The moc include below builds Q_OBJECT's code for
// a class declared in this .cpp file.
TARVIX_TEST(TstChartDoc)
#include "tst_chartdoc.moc"
