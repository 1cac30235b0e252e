/*
 * Checks each element kind against one table: the id's tag name from Defs::tagName, and what
 * createObject builds from the item name, namely its id, Qt class and superclass, object name, XML
 * item, and, for side icons, their side, inset flag and title. A second slot checks that the
 * factory's item names are 56 distinct entries and that every id whose tag is among them is
 * re-created with that id. A third takes the ids the table has no class for: their tag is no
 * factory name, so createObject gives null and reports once. A ReportRecorder counts the reports
 * made while it lives.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/elementfixtures.h"

#include "elements/elementfactory.h"
#include "model/defs.h"
#include "model/report.h"
#include "model/z_object.h"

#include <QMetaObject>
#include <QSet>
#include <QTest>
#include <memory>

// Each slot with a matching _data slot runs once per row that the _data slot adds.
class TstKinds : public QObject
{
    Q_OBJECT
private slots:
    void kindTable_data();
    void kindTable();
    void factoryKnowsExactlyTheTable();
    void idsWithoutAClass_data();
    void idsWithoutAClass();
};

namespace {

// icon->kindObject() indexes this array, so it must return 0 to 3, and the names must stay in this
// order: none, vertical, left, right.
const char* const sideNames[] = {"none", "vertical", "left", "right"};

} // namespace

// One row per element id; ids 17, 36, 50, 52 to 55 and 63 are left out and covered by
// idsWithoutAClass. An empty side marks a class that is not a Z_Object, and an empty title gives a
// title of the short id alone.
void TstKinds::kindTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tagName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("inset");

    // Converts the Latin-1 literals and names each row by id and item, e.g. "12 param", so a
    // failure points at the row.
    auto row = [](int id, const char* cls, const char* base, const char* side, const char* item,
                  const char* tag, const char* title, bool inset) {
        QTest::addRow("%d %s", id, item)
            << id << QString::fromLatin1(cls) << QString::fromLatin1(base) << QString::fromLatin1(side)
            << QString::fromLatin1(item) << QString::fromLatin1(tag) << QString::fromLatin1(title) << inset;
    };
    row(0, "Z_Begin", "Z_ObjectVertical", "vertical", "begin", "begin", "Begin", true);
    row(1, "Z_End", "Z_Begin", "vertical", "end", "end", "End", true);
    row(2, "Z_Action", "Z_ObjectVertical", "vertical", "action", "action", "Action", false);
    row(3, "Z_Question", "Z_ObjectVertical", "vertical", "question", "question", "Question", true);
    row(4, "Z_Choice", "Z_ObjectVertical", "vertical", "choice", "choice", "Choice", true);
    row(5, "Z_Variant", "Z_ObjectVertical", "vertical", "variant", "variant", "Variant", false);
    row(6, "Z_VariantOne", "Z_ObjectVertical", "vertical", "variant_one", "variant_one", "Name route", false);
    row(7, "Z_NameBranch", "Z_ObjectVertical", "vertical", "name_branch", "name_branch", "Name branch", false);
    row(8, "Z_Address", "Z_ObjectVertical", "vertical", "address", "address", "Address", false);
    row(9, "Z_Insertion", "Z_ObjectVertical", "vertical", "insertion", "insertion", "Insertion", true);
    row(10, "Z_Shelf", "Z_ObjectVertical", "vertical", "shelf", "shelf", "Shelf", false);
    // The item is known to the factory while Defs::tagName gives "unknow", so the tag name and the
    // factory name can differ for one id.
    row(11, "Z_Shelf3", "Z_ObjectVertical", "vertical", "shelf3", "unknow", "Triple shelf", false);
    row(12, "Z_Param", "Z_ObjectRight", "right", "param", "param", "", false);
    row(13, "Z_Forstart", "Z_ObjectVertical", "vertical", "for", "for", "Start SIMPLE FOR loop", true);
    row(14, "Z_Forend", "Z_ObjectVertical", "vertical", "for_end", "for_end", "End SIMPLE FOR loop", true);
    row(15, "Z_Output", "Z_ObjectVertical", "vertical", "output", "output", "Output", true);
    row(16, "Z_Input", "Z_ObjectVertical", "vertical", "input", "input", "Input", true);
    // Id 18 follows 16: 17 has no class.
    row(18, "Z_Pause", "Z_ObjectVertical", "vertical", "pause", "pause", "Pause", true);
    row(19, "Z_Timer", "Z_Pause", "vertical", "start_timer", "timer", "Start timer", true);
    row(20, "Z_Synchro", "Z_ObjectLeft", "left", "synchro", "synchro", "", true);
    row(21, "Z_Wait", "Z_ObjectRight", "right", "wait", "wait", "", true);
    row(22, "Z_ParallelProccess", "Z_ObjectVertical", "vertical", "para_process", "parallel_process", "Interaction", true);
    row(23, "Z_ParaEmitter", "Z_Join", "vertical", "para_emitter", "para_emitter", "ParaEmitter", false);
    row(24, "Z_ParaCollector", "Z_LCollector", "vertical", "para_collector", "para_collector", "ParaCollector", false);
    row(25, "Z_ParaVPrimary", "Z_VPrimary", "vertical", "para_vprimary", "para_vprimary", "ParaVPrimary", false);
    row(26, "Z_ParaVTerminator", "Z_VTerminator", "vertical", "para_vterminator", "para_vterminator", "ParaVTerminator", false);
    row(27, "Z_PPDivergent", "Z_ObjectVertical", "vertical", "ppdivergent", "unknow", "Divergence", false);
    row(28, "Z_PPConvergent", "Z_ObjectVertical", "vertical", "ppconvergent", "unknow", "Convergence", false);
    row(29, "Z_CommentLabel", "Z_Comment", "vertical", "comment_label", "unknow", "Comment label", false);
    row(30, "Z_Label", "Z_CommentLabel", "vertical", "label", "unknow", "Label", false);
    row(31, "Z_IntervalUp", "Z_ObjectVertical", "vertical", "interval_up", "unknow", "Start SIMPLE deadline", false);
    row(32, "Z_IntervalDown", "Z_ObjectVertical", "vertical", "interval_down", "unknow", "End SIMPLE deadline", false);
    row(33, "Z_Comment", "Z_ObjectVertical", "vertical", "comment", "comment", "Comment", false);
    row(34, "Z_CommentRight", "Z_ObjectRight", "right", "comment_right", "comment_right", "", false);
    row(35, "Z_CommentLeft", "Z_ObjectLeft", "left", "comment_left", "comment_left", "", false);
    row(37, "Z_LCollector", "Z_Join", "vertical", "lcollector", "lcollector", "Collector", false);
    row(38, "Z_VPrimary", "Z_Join", "vertical", "vprimary", "vprimary", "VPrimary", false);
    row(39, "Z_VTerminator", "Z_LCollector", "vertical", "vterminator", "vterminator", "VTerminator", false);
    row(40, "Z_RCollector", "Z_Join", "vertical", "rcollector", "rcollector", "Jump to right", false);
    row(41, "Z_UpCollector", "Z_Join", "vertical", "arrow_emitter", "arrow_emitter", "SIMPLE loop", false);
    row(42, "Z_DownCollector", "Z_LCollector", "vertical", "down_collector", "down_collector", "Go to beginning of cycle", false);
    row(43, "Z_ChoiceEmitter", "Z_Join", "vertical", "choice_emitter", "choice_emitter", "Choice emitter", false);
    // Same class and item as id 3; only the tag differs, and kindTable sets the id by hand after
    // creation.
    row(44, "Z_Question", "Z_ObjectVertical", "vertical", "question", "question_cycle", "Question", true);
    row(45, "Z_SilhouetteUp", "Z_Join", "vertical", "silhouette_up", "silhouette_up", "", false);
    row(46, "Z_SilhouetteDown", "Z_LCollector", "vertical", "silhouette_down", "silhouette_down", "Collector", false);
    row(47, "Z_ConnectorUp", "Z_SilhouetteUp", "vertical", "connector_up", "connector_up", "Connector up", false);
    row(48, "Z_ConnectorDown", "Z_SilhouetteDown", "vertical", "connector_down", "connector_down", "Connector down", false);
    // The only row with an empty side: the element is no Z_Object, so kindTable stops after the
    // XML checks.
    row(49, "Z_VLine", "ZPrimaObject", "", "vline", "unknow", "", false);
    row(51, "Z_Impact", "Z_ObjectLeft", "left", "impact", "impact", "", false);
    row(56, "Z_LeftUpper", "Z_Join", "vertical", "left_upper", "left_upper", "Start STRICT deadline", false);
    row(57, "Z_LeftDowner", "Z_LCollector", "vertical", "left_downer", "left_downer", "End STRICT deadline", false);
    // Ids 58 and 59 reuse the classes of 56 and 57 under their own item names.
    row(58, "Z_LeftUpper", "Z_Join", "vertical", "right_upper", "unknow", "Start STRICT deadline", false);
    row(59, "Z_LeftDowner", "Z_LCollector", "vertical", "right_downer", "unknow", "End STRICT deadline", false);
    row(60, "Z_Parse", "Z_ObjectVertical", "vertical", "parse", "unknow", "Parse", true);
    row(61, "Z_Gathering", "Z_ObjectVertical", "vertical", "gathering", "unknow", "Gathering", true);
    row(62, "Z_Function", "Z_ObjectVertical", "vertical", "function", "unknow", "Function", true);
}

void TstKinds::kindTable()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(QString, baseName);
    QFETCH(QString, side);
    QFETCH(QString, item);
    QFETCH(QString, tagName);
    QFETCH(QString, title);
    QFETCH(bool, inset);

    // Checked before anything is created, so a wrong table entry fails even when the factory is
    // right.
    QCOMPARE(Defs::tagName(id), tagName);

    // Made before createObject so that any report raised while building counts against the zero
    // below.
    ReportRecorder recorder;
    std::unique_ptr<ZPrimaObject> element(createObject(item));
    QVERIFY(element);
    QCOMPARE(recorder.count(), 0);
    // The loop condition has no item of its own: the reader switches a question.
    if (id == Defs::idQuestionCycle) {
        // createObject("question") yields a plain question; only after setID does it carry
        // idQuestionCycle (44).
        QCOMPARE(element->id(), int(Defs::idQuestion));
        element->setID(Defs::idQuestionCycle);
    }
    QCOMPARE(element->id(), id);
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), className);
    QCOMPARE(QString::fromLatin1(element->metaObject()->superClass()->className()), baseName);
    QVERIFY(element->objectName().startsWith(QLatin1String("obj{")));

    QString written;
    // With level 1 the checks expect four spaces of indent on the opening and closing item lines.
    element->writeXml(written, 1, true);
    QVERIFY2(written.startsWith(QStringLiteral("    <item name=\"%1\">\n").arg(item)), qPrintable(written));
    QVERIFY(written.endsWith(QStringLiteral("    </item>\n")));

    // Null exactly when the class does not derive from Z_Object, which the empty side marks in the
    // table.
    auto* icon = qobject_cast<Z_Object*>(element.get());
    if (side.isEmpty()) {
        QVERIFY(!icon);
        return;
    }
    QVERIFY(icon);
    QCOMPARE(QString::fromLatin1(sideNames[icon->kindObject()]), side);
    QCOMPARE(icon->hasInset(), inset);

    // Only rows whose side is "vertical" may cast to Z_ObjectVertical; left and right icons stop
    // here.
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
    QCOMPARE(vertical != nullptr, side == QLatin1String("vertical"));
    if (!vertical)
        return;
    // The short id sits in angle brackets, then two spaces and the table title; e.g. title "Begin"
    // gives "<" + shortId + ">  Begin", while an empty title leaves only the bracketed id.
    const QString expectedTitle = QLatin1Char('<') + vertical->shortId() + QLatin1Char('>')
        + (title.isEmpty() ? QString() : QStringLiteral("  ") + title);
    QCOMPARE(vertical->title(), expectedTitle);
}

void TstKinds::factoryKnowsExactlyTheTable()
{
    const QStringList names = factoryItemNames();
    // The set built on the next line has the same size only if no name is repeated.
    QCOMPARE(names.size(), 56);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 56);
    // "f_line" is a factory name that no row of kindTable uses as an item.
    QVERIFY(names.contains(QStringLiteral("f_line")));
    // Every id that has a class can be re-created from its tag name, except
    // where the table says the tag names no item.
    for (int id = 0; id < 64; ++id) {
        // e.g. id 0 gives "begin", so createObject("begin") must give back an element whose id is
        // 0.
        const QString tag = Defs::tagName(id);
        // Skips ids whose tag is "unknow" and tags the factory does not list, such as 54's
        // "shelf_left".
        if (tag == QLatin1String("unknow") || !names.contains(tag))
            continue;
        std::unique_ptr<ZPrimaObject> element(createObject(tag));
        QVERIFY(element);
        QCOMPARE(element->id(), id);
    }
}

// Five ids have no tag at all; 54, 55 and 63 have a tag but no class behind it.
void TstKinds::idsWithoutAClass_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tagName");
    for (int id : {17, 36, 50, 52, 53})
        QTest::addRow("%d", id) << id << QStringLiteral("unknow");
    QTest::addRow("54") << 54 << QStringLiteral("shelf_left");
    QTest::addRow("55") << 55 << QStringLiteral("shelf_right");
    QTest::addRow("63") << 63 << QStringLiteral("outlet");
}

void TstKinds::idsWithoutAClass()
{
    QFETCH(int, id);
    QFETCH(QString, tagName);
    QCOMPARE(Defs::tagName(id), tagName);
    // Made after the tag check so that it counts only what the factory reports.
    ReportRecorder recorder;
    QVERIFY(!factoryItemNames().contains(tagName));
    // The factory refuses the tag and reports once instead of building anything.
    QCOMPARE(createObject(tagName), nullptr);
    QCOMPARE(recorder.count(), 1);
}

TARVIX_TEST(TstKinds)
#include "tst_kinds.moc"
