/*
 * Qt Test suite for the side attachments: impact and comment_left hang on the left, param and
 * comment_right on the right. Each slot with a _data twin runs once per row, and most rows build a
 * ChartFixture, make a Z_Action host and hang attachments on it with hangSide or hangChain. The
 * slots check the XML each attachment writes, which tags it claims, the sets generateLins
 * computes, the guards on wrong-side neighbour access, two-level cloning and the painted outline.
 * A ReportRecorder created before the calls under test collects the reports they raise, so its
 * count, titles, texts and kinds can be checked.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/sidefixtures.h"

#include "elements/z_action.h"
#include "elements/z_sideicons.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <tuple>

using IdSet = QSet<int>;

// Each private slot is a test function; a slot named with _data supplies the rows for the slot of
// the same name without it.
class TstSideItems : public QObject
{
    Q_OBJECT
private slots:
    void xmlLayer_data();
    void xmlLayer();
    void xmlItem_data();
    void xmlItem();
    void tagTests_data();
    void tagTests();
    void insertionSets_data();
    void insertionSets();
    void insertionSetsNeedAChartOfKindOne_data();
    void insertionSetsNeedAChartOfKindOne();
    void wrongSideGuards_data();
    void wrongSideGuards();
    void cloneCopiesTwoLevels();
    void shapes_data();
    void shapes();
};

namespace {

// Builds the XML line expected for one corner text: the indentation for the level, an element
// named after the tag, and a CDATA section holding the HTML of the block's base text document.
QString textLine(const QString& name, Z_Textbox* block, int level)
{
    return xmlIndent(level) + QLatin1Char('<') + name + QStringLiteral("><![CDATA[")
        + block->baseText()->document()->toHtml() + QStringLiteral("]]></") + name + QStringLiteral(">\n");
}

} // namespace

// Corner texts are listed in the order tl, tr, br, bl, and an empty string leaves that corner
// untouched. The further flag hangs a second comment beyond the attachment, on the same side.
void TstSideItems::xmlLayer_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("further");
    QTest::addColumn<QStringList>("texts"); // tl, tr, br, bl
    const QStringList none = {QString(), QString(), QString(), QString()};
    QTest::newRow("left, nothing further, no texts") << QStringLiteral("impact") << false << none;
    QTest::newRow("left, further, no texts") << QStringLiteral("impact") << true << none;
    QTest::newRow("left, TL only") << QStringLiteral("comment_left") << false
                                   << QStringList{QStringLiteral("note"), QString(), QString(), QString()};
    QTest::newRow("left, all corners") << QStringLiteral("impact") << true
                                       << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                      QStringLiteral("d")};
    QTest::newRow("right, nothing further, no texts") << QStringLiteral("param") << false << none;
    // Two spaces are not an empty string, so this corner is set and must appear in the output even
    // though it shows nothing.
    QTest::newRow("right, further, blanks count") << QStringLiteral("param") << true
                                                  << QStringList{QString(), QStringLiteral("  "), QString(), QString()};
    QTest::newRow("right, BR and BL") << QStringLiteral("comment_right") << false
                                      << QStringList{QString(), QString(), QStringLiteral("x"), QStringLiteral("y")};
}

// Checks that an attachment's layer output is the base Z_Object output plus a fixed tail: the host
// tag, then the outward neighbour tag when there is one, then one CDATA line per set corner in tl,
// tr, br, bl order.
void TstSideItems::xmlLayer()
{
    QFETCH(QString, item);
    QFETCH(bool, further);
    QFETCH(QStringList, texts);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    Z_Object* side = hangSide(f, host, item);
    // Left attachments report kind 2, so the chain continues with a comment on the same side as
    // the first attachment.
    const bool left = side->kindObject() == 2;
    Z_Object* next = further ? hangSide(f, side, left ? QStringLiteral("comment_left")
                                                       : QStringLiteral("comment_right"))
                             : nullptr;
    const QList<Z_Textbox*> corners = {side->text_tl(), side->text_tr(), side->text_br(), side->text_bl()};
    for (int i = 0; i < corners.size(); ++i) {
        // Only corners with a non-empty row text get set; the expected output below lists only
        // those, so a corner left unset must write nothing.
        if (!texts.at(i).isEmpty())
            corners.at(i)->baseText()->setPlainText(texts.at(i));
    }
    // Texts the layer never writes.
    side->text_tcl()->baseText()->setPlainText(QStringLiteral("7"));
    side->text_tl()->upText()->setPlainText(QStringLiteral("up"));

    QString base;
    // The qualified call runs only the base implementation, which gives the prefix that the
    // override must reproduce unchanged.
    side->Z_Object::writeXml(base, 2, false);
    QString out;
    side->writeXml(out, 2, false);
    QVERIFY(out.startsWith(base));

    const QString p = xmlIndent(2);
    // The host stands on the inner side of the attachment, so a left attachment names it in
    // right_obj and a right attachment names it in left_obj.
    QString expected = p + (left ? QStringLiteral("<right_obj v=\"") : QStringLiteral("<left_obj v=\""))
        + host->objectName() + QStringLiteral("\"/>\n");
    // The outward neighbour is written as left_obj_l on the left and as right_obj_r on the right.
    if (next)
        expected += p + (left ? QStringLiteral("<left_obj_l v=\"") : QStringLiteral("<right_obj_r v=\""))
            + next->objectName() + QStringLiteral("\"/>\n");
    const QStringList names = {QStringLiteral("text_tl"), QStringLiteral("text_tr"), QStringLiteral("text_br"),
                               QStringLiteral("text_bl")};
    for (int i = 0; i < corners.size(); ++i) {
        if (!texts.at(i).isEmpty())
            expected += textLine(names.at(i), corners.at(i), 2);
    }
    // Cutting off the shared prefix leaves only the attachment's own lines, which must match
    // exactly in content, order and level-2 indentation.
    QCOMPARE(out.mid(base.size()), expected);
}

void TstSideItems::xmlItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("left comment") << QStringLiteral("comment_left");
    QTest::newRow("impact") << QStringLiteral("impact");
    QTest::newRow("right comment") << QStringLiteral("comment_right");
    QTest::newRow("parameters") << QStringLiteral("param");
}

// With the third argument true, writeXml wraps the level-2 layer output in an item element at four
// spaces of indentation. For "impact" the result is the item line naming impact, the layer lines,
// and the closing item line.
void TstSideItems::xmlItem()
{
    QFETCH(QString, item);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    Z_Object* side = hangSide(f, host, item);
    QString layers;
    side->writeXml(layers, 2, false);
    QString out;
    side->writeXml(out, 1, true);
    QCOMPARE(out, QStringLiteral("    <item name=\"%1\">\n").arg(item) + layers + QStringLiteral("    </item>\n"));

    // A lone attachment has no host to name; its item says nothing of one.
    std::unique_ptr<ZPrimaObject> lone(createObject(item));
    QString loneOut;
    lone->writeXml(loneOut, 1, true);
    // The trailing space in the search string keeps right_obj_r and left_obj_l from matching, so
    // only the host tags are ruled out.
    QVERIFY(!loneOut.contains(QStringLiteral("<right_obj ")));
    QVERIFY(!loneOut.contains(QStringLiteral("<left_obj ")));
}

void TstSideItems::tagTests_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tag");
    // 1 accepted, 0 refused, -1 as the icon base answers.
    QTest::addColumn<int>("own");
    QTest::addColumn<bool>("text");
    // The name makes the rows read as "whatever the base answers" instead of a bare -1.
    const int base = -1;
    // Adds one row per tuple and names it after the item and the tag, for example "impact
    // right_obj".
    auto rows = [](const char* item, const QList<std::tuple<const char*, int, bool>>& cases) {
        for (const auto& c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(item), QLatin1String(std::get<0>(c)))))
                << QString::fromLatin1(item) << QString::fromLatin1(std::get<0>(c)) << std::get<1>(c) << std::get<2>(c);
        }
    };
    // For left attachments right_obj is accepted and right_obj_r refused. The mis-cased right_Obj
    // is refused as well, so matching is case-sensitive. text_icon and the four corners count as
    // text tags, while text_tcl, text_cr and the mis-cased Text_tl do not.
    const QList<std::tuple<const char*, int, bool>> left = {
        {"right_obj", 1, false},   {"right_obj_r", 0, false}, {"left_obj_l", base, false},
        {"left_obj", base, false}, {"right_Obj", 0, false},   {"un", base, false},
        {"bound", base, false},    {"text_icon", base, true}, {"text_tl", base, true},
        {"text_tr", base, true},   {"text_br", base, true},   {"text_bl", base, true},
        {"text_tcl", base, false}, {"text_cr", base, false},  {"Text_tl", base, false}};
    // The mirror table for right attachments: left_obj is accepted, and left_obj_l and left_Obj
    // are refused.
    const QList<std::tuple<const char*, int, bool>> right = {
        {"left_obj", 1, false},    {"left_obj_l", 0, false},  {"right_obj_r", base, false},
        {"right_obj", base, false}, {"left_Obj", 0, false},   {"text_tl", base, true},
        {"text_bl", base, true},   {"text_bcr", base, false}, {"text_tcr", base, false}};
    // Both attachments of one side share a table, so an impact and a left comment must give the
    // same answers.
    rows("impact", left);
    rows("comment_left", left);
    rows("param", right);
    rows("comment_right", right);
}

void TstSideItems::tagTests()
{
    QFETCH(QString, item);
    QFETCH(QString, tag);
    QFETCH(int, own);
    QFETCH(bool, text);
    // createObject is called with no fixture, so the unique_ptr deletes the object at the end of
    // the row. A failed cast gives null and stops the row at the QVERIFY below.
    std::unique_ptr<Z_Object> side(qobject_cast<Z_Object*>(createObject(item)));
    QVERIFY(side);
    QCOMPARE(side->isTextTag(tag), text);
    // The icon base's answer takes in the class's text tags, so a corner
    // text is one of its own tags through it.
    if (own == -1)
        QCOMPARE(side->isOwnTag(tag), side->Z_Object::isOwnTag(tag));
    else
        QCOMPARE(side->isOwnTag(tag), own == 1);
}

// lefts and rights are chains hung outward from the host, nearest first. hostLeft and hostRight
// are the sets the host offers on each side after generateLins. The rows show that a comment
// removes only 23 from its side of the host, while an impact or param empties that side. An impact
// or param offers only the comment outward, and offers nothing once something hangs beyond it.
void TstSideItems::insertionSets_data()
{
    QTest::addColumn<QStringList>("lefts");
    QTest::addColumn<QStringList>("rights");
    QTest::addColumn<IdSet>("hostLeft");
    QTest::addColumn<IdSet>("hostRight");
    // The outward set of each attachment, nearest first.
    QTest::addColumn<QList<IdSet>>("outward");
    const IdSet none;
    const IdSet comment{Defs::ibComment};
    QTest::newRow("nothing") << QStringList() << QStringList() << IdSet{5, 21, 23} << IdSet{16, 23}
                             << QList<IdSet>();
    QTest::newRow("left comment") << QStringList{QStringLiteral("comment_left")} << QStringList() << IdSet{5, 21}
                                  << IdSet{16, 23} << QList<IdSet>{none};
    QTest::newRow("impact") << QStringList{QStringLiteral("impact")} << QStringList() << none << IdSet{16, 23}
                            << QList<IdSet>{comment};
    QTest::newRow("impact with a comment beyond")
        << QStringList{QStringLiteral("impact"), QStringLiteral("comment_left")} << QStringList() << none
        << IdSet{16, 23} << QList<IdSet>{none, none};
    QTest::newRow("left comment with something beyond")
        << QStringList{QStringLiteral("comment_left"), QStringLiteral("impact")} << QStringList() << IdSet{5, 21}
        << IdSet{16, 23} << QList<IdSet>{none, comment};
    QTest::newRow("right comment") << QStringList() << QStringList{QStringLiteral("comment_right")}
                                   << IdSet{5, 21, 23} << IdSet{16} << QList<IdSet>{none};
    QTest::newRow("parameters") << QStringList() << QStringList{QStringLiteral("param")} << IdSet{5, 21, 23}
                                << none << QList<IdSet>{comment};
    QTest::newRow("parameters with a comment beyond")
        << QStringList() << QStringList{QStringLiteral("param"), QStringLiteral("comment_right")}
        << IdSet{5, 21, 23} << none << QList<IdSet>{none, none};
}

void TstSideItems::insertionSets()
{
    QFETCH(QStringList, lefts);
    QFETCH(QStringList, rights);
    QFETCH(IdSet, hostLeft);
    QFETCH(IdSet, hostRight);
    QFETCH(QList<IdSet>, outward);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    // The left chain comes first, so the outward list is indexed over the left attachments and
    // then the right ones.
    const QList<Z_Object*> chain = hangChain(f, host, lefts) + hangChain(f, host, rights);

    ReportRecorder recorder;
    host->generateLins();
    QCOMPARE(host->linsLeft(), hostLeft);
    QCOMPARE(host->linsRight(), hostRight);
    for (int i = 0; i < chain.size(); ++i) {
        Z_Object* side = chain.at(i);
        // The down set is seeded before generateLins and checked after, to show that generateLins
        // leaves it alone.
        side->setLinsDown({1});
        side->generateLins();
        const bool left = side->kindObject() == 2;
        QCOMPARE(left ? side->linsLeft() : side->linsRight(), outward.at(i));
        // Nothing is ever offered towards the host or below.
        QCOMPARE(left ? side->linsRight() : side->linsLeft(), IdSet());
        QCOMPARE(side->linsDown(), IdSet{1});
    }
    // The fixture's chart passes the kind check that the next test exercises, so no report is
    // raised.
    QCOMPARE(recorder.count(), 0);
}

// Impact and param check the chart kind and raise an Information report titled after their
// generateLins. Kind 2 has its own text, and any other kind that is refused gets the generic text.
void TstSideItems::insertionSetsNeedAChartOfKindOne_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("impact, kind 2") << QStringLiteral("impact") << 2 << QStringLiteral("Z_ObjectLeft::generateLins")
                                    << QStringLiteral("UNKNOW kind <kcSDL>");
    QTest::newRow("impact, kind 0") << QStringLiteral("impact") << 0 << QStringLiteral("Z_ObjectLeft::generateLins")
                                    << QStringLiteral("UNKNOW kind of chart");
    QTest::newRow("parameters, kind 2") << QStringLiteral("param") << 2 << QStringLiteral("Z_Param::generateLins")
                                        << QStringLiteral("UNKNOW kind <kcSDL>");
    QTest::newRow("parameters, kind 5") << QStringLiteral("param") << 5 << QStringLiteral("Z_Param::generateLins")
                                        << QStringLiteral("UNKNOW kind of chart");
    // The comments make no check: they just empty their outward set.
    QTest::newRow("left comment, kind 2") << QStringLiteral("comment_left") << 2 << QString() << QString();
    QTest::newRow("right comment, kind 0") << QStringLiteral("comment_right") << 0 << QString() << QString();
}

void TstSideItems::insertionSetsNeedAChartOfKindOne()
{
    QFETCH(QString, item);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    Z_Object* side = hangSide(f, host, item);
    f.chart->setKind(kind);
    // Both sides start at the same known set, so the checks can tell which set generateLins
    // touched.
    const IdSet before{5, 7};
    side->setLinsLeft(before);
    side->setLinsRight(before);

    ReportRecorder recorder;
    side->generateLins();
    const bool left = side->kindObject() == 2;
    // With no report expected, the outward set is cleared. When a report is raised, the outward
    // set keeps its earlier values, so the refusal happens before the set is changed.
    if (title.isEmpty()) {
        QCOMPARE(recorder.count(), 0);
        QCOMPARE(left ? side->linsLeft() : side->linsRight(), IdSet());
    } else {
        QCOMPARE(recorder.count(), 1);
        QCOMPARE(recorder.records.at(0).title, title);
        QCOMPARE(recorder.records.at(0).text, text);
        QCOMPARE(recorder.records.at(0).kind, ReportKind::Information);
        QCOMPARE(left ? side->linsLeft() : side->linsRight(), before);
    }
    // The inward set keeps its seeded values in every row.
    QCOMPARE(left ? side->linsRight() : side->linsLeft(), before);
}

// call names the wrong-side accessor to exercise. An empty title means no report is expected.
void TstSideItems::wrongSideGuards_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("left attachment, set right")
        << QStringLiteral("impact") << QStringLiteral("setRightObjR") << QStringLiteral("Z_ObjectLeft::setRightObjR")
        << QStringLiteral("UNPOSSIBLE setRightObjR");
    QTest::newRow("right attachment, read left")
        << QStringLiteral("param") << QStringLiteral("leftObjL") << QStringLiteral("Z_ObjectRight::leftObjL")
        << QStringLiteral("UNPOSSIBLE leftObjL");
    QTest::newRow("right attachment, set left")
        << QStringLiteral("comment_right") << QStringLiteral("setLeftObjL")
        << QStringLiteral("Z_ObjectRight::setLeftObjL") << QStringLiteral("UNPOSSIBLE setLeftObjL");
    // Reading the outward-right neighbour of a left attachment raises no report and simply gives
    // null.
    QTest::newRow("left attachment, read right") << QStringLiteral("comment_left") << QStringLiteral("rightObjR")
                                                 << QString() << QString();
}

void TstSideItems::wrongSideGuards()
{
    QFETCH(QString, item);
    QFETCH(QString, call);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    Z_Object* side = hangSide(f, host, item);
    // A second impact on the host serves as a real object to pass to the setters.
    auto* other = f.attach<Z_Impact>(host);

    ReportRecorder recorder;
    if (call == QLatin1String("setRightObjR")) {
        // A left attachment refuses an outward-right neighbour: the link stays null and a Critical
        // report is raised.
        side->setRightObjR(other);
        QCOMPARE(side->rightObjR(), nullptr);
    } else if (call == QLatin1String("leftObjL")) {
        // The base setter stores the link directly, so what is checked here is the override's
        // refusal to read it back.
        side->Z_Object::setLeftObjL(other);
        QCOMPARE(side->leftObjL(), nullptr);
    } else if (call == QLatin1String("setLeftObjL")) {
        side->setLeftObjL(other);
        // Reading through the base getter shows that the overridden setter stored nothing.
        QCOMPARE(side->Z_Object::leftObjL(), nullptr);
    } else {
        QCOMPARE(side->rightObjR(), nullptr);
    }
    QCOMPARE(recorder.count(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(recorder.records.at(0).title, title);
        QCOMPARE(recorder.records.at(0).text, text);
        QCOMPARE(recorder.records.at(0).kind, ReportKind::Critical);
    }
}

// Hangs three attachments on each side and gives each distinct texts and a minimum height of 30
// plus its index. The left ones get 30 to 32 and the right ones 33 to 35, so any mix-up between
// copies would show.
void TstSideItems::cloneCopiesTwoLevels()
{
    ChartFixture f;
    auto* source = f.make<Z_Action>();
    const QList<Z_Object*> lefts = hangChain(f, source, {QStringLiteral("impact"), QStringLiteral("comment_left"),
                                                         QStringLiteral("comment_left")});
    const QList<Z_Object*> rights = hangChain(f, source, {QStringLiteral("comment_right"), QStringLiteral("param"),
                                                          QStringLiteral("comment_right")});
    int n = 0;
    for (Z_Object* side : lefts + rights) {
        side->text_icon()->baseText()->setPlainText(QStringLiteral("main %1").arg(n));
        side->text_br()->baseText()->setPlainText(QStringLiteral("corner %1").arg(n));
        side->setMinHeight(30 + n);
        ++n;
    }

    ReportRecorder recorder;
    auto* target = new Z_Action;
    // The second argument true asks for attachments to be copied as well. The target receives the
    // fixture's line and chart only after the copy is made.
    source->cloneTo(target, true);
    target->setVLine(f.line());
    target->setMasterChart(f.chart);
    QCOMPARE(recorder.count(), 0);

    // Walks two steps outward from the target on each side. Each copy is compared with the
    // original at the same level: it must be a different object with the same id and class,
    // parented both as a QObject and as a graphics item to the level before it, pointing back at
    // that level as its host, and carrying the same texts and minimum height.
    for (const QList<Z_Object*>& chain : {lefts, rights}) {
        const bool left = chain.at(0)->kindObject() == 2;
        Z_Object* host = target;
        for (int level = 0; level < 2; ++level) {
            Z_Object* copy = left ? host->leftObjL() : host->rightObjR();
            Z_Object* original = chain.at(level);
            QVERIFY(copy);
            QVERIFY(copy != original);
            QCOMPARE(copy->id(), original->id());
            QCOMPARE(copy->metaObject(), original->metaObject());
            QCOMPARE(copy->parentItem(), host);
            QCOMPARE(copy->parent(), host);
            QCOMPARE(copy->masterChart(), f.chart);
            QCOMPARE(left ? qobject_cast<Z_ObjectLeft*>(copy)->rightObj()
                          : qobject_cast<Z_ObjectRight*>(copy)->leftObj(),
                     host);
            QCOMPARE(copy->text_icon()->baseText()->toPlainText(), original->text_icon()->baseText()->toPlainText());
            QCOMPARE(copy->text_br()->baseText()->toPlainText(), original->text_br()->baseText()->toPlainText());
            QCOMPARE(copy->minHeight(), original->minHeight());
            host = copy;
        }
        // The third one is not copied.
        QCOMPARE(left ? host->leftObjL() : host->rightObjR(), nullptr);
    }

    // The copies lay out beside the new icon like the originals beside theirs.
    source->layoutAttachments();
    target->layoutAttachments();
    QCOMPARE(recorder.count(), 0);
    // Positions are relative to each attachment's own parent item, so equal positions at the
    // second level mean the copies lie out the same way.
    QCOMPARE(target->leftObjL()->leftObjL()->pos(), lefts.at(1)->pos());
    QCOMPARE(target->rightObjR()->rightObjR()->pos(), rights.at(1)->pos());

    // The second argument false copies no attachments at all.
    Z_Action bare;
    source->cloneTo(&bare, false);
    QCOMPARE(bare.leftObjL(), nullptr);
    QCOMPARE(bare.rightObjR(), nullptr);
}

// Points are given in the icon's own coordinates on its 60 by 25 box. The image that shapes paints
// into has a 10-pixel margin, so an outline drawn on the box edges stays inside the image.
void TstSideItems::shapes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QPoint>("point");
    // 'o' the outline, 'f' the white fill, 'n' nothing painted.
    QTest::addColumn<char>("expected");
    auto row = [](const char* name, const char* item, QPoint point, char expected) {
        QTest::newRow(name) << QString::fromLatin1(item) << point << expected;
    };
    // The left comment is a bracket drawn on its right side. Its arms end between x 44 and 50 at
    // the top and bottom, and it has no fill and nothing drawn on its left side.
    row("left comment right side", "comment_left", {60, 12}, 'o');
    row("left comment upper arm", "comment_left", {50, 0}, 'o');
    row("left comment lower arm", "comment_left", {50, 25}, 'o');
    row("left comment beyond its arm", "comment_left", {44, 0}, 'n');
    row("left comment open side", "comment_left", {0, 12}, 'n');
    row("left comment not filled", "comment_left", {30, 12}, 'n');
    // The right comment is the mirror image: a left side with arms that end before x 16, and an
    // open right side.
    row("right comment left side", "comment_right", {0, 12}, 'o');
    row("right comment upper arm", "comment_right", {10, 0}, 'o');
    row("right comment beyond its arm", "comment_right", {16, 25}, 'n');
    row("right comment open side", "comment_right", {60, 12}, 'n');
    // The impact has square corners and a white fill.
    row("impact corner", "impact", {0, 0}, 'o');
    row("impact right side", "impact", {60, 12}, 'o');
    row("impact inside", "impact", {30, 12}, 'f');
    // The parameters box has a rounded corner, so the exact corner pixel stays background while
    // its straight sides are drawn and its inside is white.
    row("parameters corner is round", "param", {0, 0}, 'n');
    row("parameters left side", "param", {0, 12}, 'o');
    row("parameters top", "param", {30, 0}, 'o');
    row("parameters inside", "param", {30, 12}, 'f');
}

void TstSideItems::shapes()
{
    QFETCH(QString, item);
    QFETCH(QPoint, point);
    QFETCH(char, expected);
    std::unique_ptr<Z_Object> icon(qobject_cast<Z_Object*>(createObject(item)));
    QVERIFY(icon);
    // The green background can be told apart from both the black outline and the white fill.
    const QColor background(0, 200, 0);
    const int margin = 10;
    QImage image(60 + 2 * margin, 25 + 2 * margin, QImage::Format_ARGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.translate(margin, margin);
        icon->paint(&painter, nullptr, nullptr);
    }
    // Searches the 3 by 3 neighbourhood, so an outline that lands one pixel off through
    // antialiasing still counts. A pixel is dark when all three channels are below 80.
    auto dark = [&image](const QPoint& p) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(p + QPoint(dx, dy));
                if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        }
        return false;
    };
    const QPoint pixel = point + QPoint(margin, margin);
    switch (expected) {
    case 'o':
        QVERIFY(dark(pixel));
        break;
    case 'f':
        QCOMPARE(image.pixelColor(pixel), QColor(Qt::white));
        break;
    // Nothing painted means no dark pixel nearby and the exact pixel still background, which also
    // rules out the white fill.
    default:
        QVERIFY(!dark(pixel));
        QCOMPARE(image.pixelColor(pixel), background);
        break;
    }
}

TARVIX_TEST(TstSideItems)
#include "tst_sideitems.moc"
