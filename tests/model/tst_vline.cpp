/*
 * Tests the vertical line object Z_VLine with Qt Test data-driven slots, where each *_data slot
 * fills a table and its partner slot runs once per row. The tests cover how the line writes its
 * links as XML at an indent level, which tags it claims, how lastObjV walks the chain of icons
 * below and reports a loop, and how the kind of the first icon decides the side extents. They also
 * check that links drop targets once those are deleted, and that border rectangles are built from
 * the profile in scene coordinates.
 */
#include "tests/common/testregistry.h"
#include "tests/model/modelfixtures.h"

#include "model/report.h"

#include <QGraphicsScene>
#include <QTest>

class TstVLine : public QObject
{
    Q_OBJECT
private slots:
    void xmlItem_data();
    void xmlItem();
    void ownTag_data();
    void ownTag();
    void lastObjV();
    void lastObjVStopsOnACycle();
    void extents_data();
    void extents();
    void linksLetGoOfDeletedTargets();
    void bordersFollowTheProfile();
};

// Names in the expected text stand as %un%, %first% and so on.
void TstVLine::xmlItem_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("asItem");
    QTest::addColumn<QString>("expected");

    // This order of elements is what writeXml must produce: the right line comes before the left,
    // and down-right comes before down-left.
    const QString allLinks = QStringLiteral(
        "<un v=\"%un%\"/>\n"
        "<vl_first v=\"%first%\"/>\n"
        "<vl_above v=\"%above%\"/>\n"
        "<vl_below v=\"%below%\"/>\n"
        "<vl_rightline v=\"%right%\"/>\n"
        "<vl_leftline v=\"%left%\"/>\n"
        "<vl_downrightline v=\"%downright%\"/>\n"
        "<vl_downleftline v=\"%downleft%\"/>\n");
    // Splits on newlines, dropping empty pieces, prefixes each line and ends with a newline. For
    // example, "a\nb\n" with four spaces becomes "    a\n    b\n".
    auto indented = [](const QString& lines, const QString& indent) {
        QStringList out = lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& line : out)
            line.prepend(indent);
        return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    };
    const QString i1(4, QLatin1Char(' '));
    const QString i2(8, QLatin1Char(' '));

    // At level 0 the wrapper has no indent and its inner elements one step of four spaces. Level 1
    // shifts both by one more step, to 4 and 8.
    QTest::newRow("all links, level 0") << true << 0 << true
        << QStringLiteral("<item name=\"vline\">\n") + indented(allLinks, i1) + QStringLiteral("</item>\n");
    QTest::newRow("all links, level 1") << true << 1 << true
        << i1 + QStringLiteral("<item name=\"vline\">\n") + indented(allLinks, i2) + i1
               + QStringLiteral("</item>\n");
    // With no links set, only the un element is expected inside the wrapper.
    QTest::newRow("no links, level 0") << false << 0 << true
        << QStringLiteral("<item name=\"vline\">\n    <un v=\"%un%\"/>\n</item>\n");
    QTest::newRow("no links, level 1") << false << 1 << true
        << QStringLiteral("    <item name=\"vline\">\n        <un v=\"%un%\"/>\n    </item>\n");
    // Without the item wrapper, the elements sit at the level's own indent, which is four spaces
    // at level 1, and take no extra step.
    QTest::newRow("all links, no wrapper, level 1") << true << 1 << false << indented(allLinks, i1);
    QTest::newRow("no links, no wrapper, level 0") << false << 0 << false
        << QStringLiteral("<un v=\"%un%\"/>\n");
}

void TstVLine::xmlItem()
{
    QFETCH(bool, linked);
    QFETCH(int, level);
    QFETCH(bool, asItem);
    QFETCH(QString, expected);

    // The neighbours exist even in unlinked rows, so the placeholder substitution below always has
    // real object names to use.
    Z_VLine line;
    TestIcon first, above, below;
    Z_VLine left, right, downLeft, downRight;
    if (linked) {
        line.setFirstObjV(&first);
        line.setAboveObjV(&above);
        line.setBelowObjV(&below);
        line.setLeftVLine(&left);
        line.setRightVLine(&right);
        line.setDownLeftVLine(&downLeft);
        line.setDownRightVLine(&downRight);
    }
    expected.replace(QLatin1String("%un%"), line.objectName())
        .replace(QLatin1String("%first%"), first.objectName())
        .replace(QLatin1String("%above%"), above.objectName())
        .replace(QLatin1String("%below%"), below.objectName())
        .replace(QLatin1String("%left%"), left.objectName())
        .replace(QLatin1String("%right%"), right.objectName())
        .replace(QLatin1String("%downleft%"), downLeft.objectName())
        .replace(QLatin1String("%downright%"), downRight.objectName());

    // The buffer starts with text already in it, so the comparison also proves that writeXml
    // appends to out and keeps what was there.
    QString out = QStringLiteral("<gxstruct>\n");
    line.writeXml(out, level, asItem);
    QCOMPARE(out, QStringLiteral("<gxstruct>\n") + expected);
}

void TstVLine::ownTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("own");
    for (const char* tag : {"un", "vl_first", "vl_above", "vl_below", "vl_leftline", "vl_rightline",
                            "vl_downleftline", "vl_downrightline"})
        QTest::newRow(tag) << QString::fromLatin1(tag) << true;
    // Tag matching is case sensitive: an upper-case variant of an own tag is not claimed.
    QTest::newRow("other case") << "VL_first" << false;
    // The item name used by the wrapper element is not one of the line's own tags.
    QTest::newRow("icon link") << "vline" << false;
    QTest::newRow("text") << "text_icon" << false;
}

void TstVLine::ownTag()
{
    QFETCH(QString, tag);
    QFETCH(bool, own);
    Z_VLine line;
    QCOMPARE(line.isOwnTag(tag), own);
}

void TstVLine::lastObjV()
{
    Z_VLine line;
    // A line with nothing linked has no last icon and returns null.
    QVERIFY(!line.lastObjV());

    auto* a = new TestIcon;
    linkRun(&line, {a});
    QCOMPARE(line.lastObjV(), a);

    auto* b = new TestIcon;
    auto* c = new TestIcon;
    // The run now goes on below a to b and c: lastObjV follows the below links to c, and linking
    // makes c a child item of the line.
    linkRun(&line, {a, b, c});
    QCOMPARE(line.lastObjV(), c);
    QCOMPARE(c->parentItem(), &line);
}

void TstVLine::lastObjVStopsOnACycle()
{
    // Collects the reports raised while it lives, so the test can check their number and origin.
    ReportRecorder recorder;
    Z_VLine line;
    auto* a = new TestIcon;
    auto* b = new TestIcon;
    linkRun(&line, {a, b});
    // Linking b back to a closes a loop a → b → a. The walk stops at b, the last icon before a
    // repeats, and raises exactly one CYCLE report.
    b->setBelowObjV(a);
    QCOMPARE(line.lastObjV(), b);
    QCOMPARE(recorder.count(), 1);
    QVERIFY(recorder.contains(QStringLiteral("Z_VLine::lastObjV"), QStringLiteral("CYCLE")));
}

void TstVLine::extents_data()
{
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // A kind of -1 means no first icon is linked. Only a connector-up first icon forces both
    // extents to 0; the other rows keep the 30 and 40 set below.
    QTest::newRow("no first icon") << -1 << 30.0 << 40.0;
    QTest::newRow("action first") << int(Defs::idAction) << 30.0 << 40.0;
    QTest::newRow("connector up first") << int(Defs::idConnectorUp) << 0.0 << 0.0;
    QTest::newRow("connector down first") << int(Defs::idConnectorDown) << 30.0 << 40.0;
}

void TstVLine::extents()
{
    QFETCH(int, firstKind);
    QFETCH(double, left);
    QFETCH(double, right);
    Z_VLine line;
    line.setLeftExtent(30);
    line.setRightExtent(40);
    if (firstKind >= 0)
        linkRun(&line, {new TestIcon(nullptr, firstKind)});
    QCOMPARE(line.leftExtent(), left);
    QCOMPARE(line.rightExtent(), right);
}

void TstVLine::linksLetGoOfDeletedTargets()
{
    Z_VLine line;
    auto* icon = new TestIcon;
    auto* neighbour = new Z_VLine;
    line.setFirstObjV(icon);
    line.setRightVLine(neighbour);
    // Deleting the linked objects must clear the line's pointers. After that, writeXml without a
    // wrapper writes a single line, the un element.
    delete icon;
    delete neighbour;
    QVERIFY(!line.firstObjV());
    QVERIFY(!line.rightVLine());
    QVERIFY(!line.lastObjV());
    QString out;
    line.writeXml(out, 0, false);
    QCOMPARE(out.count(QLatin1Char('\n')), 1);
}

void TstVLine::bordersFollowTheProfile()
{
    QGraphicsScene scene;
    auto* host = new TestIcon;
    scene.addItem(host);
    // The host is at (150, 20) and the line at (50, 12.5) inside it, so the line's scene x is 150
    // + 50 = 200.
    host->setPos(150, 20);
    // A sub-line hangs from its icon: its own coordinates differ from the scene's.
    auto* line = new Z_VLine(host);
    line->setPos(50, 12.5);
    QCOMPARE(line->scenePos().x(), 200.0);

    // The first two numbers of an entry act as scene top and bottom, and the next two as widths to
    // the left and right of the line's scene x. For example, {100,160,30,20} gives x 200 − 30 =
    // 170, width 50, y 100 and height 60.
    line->profile = {{100, 160, 30, 20, nullptr}, {160, 200, 5, 5, nullptr}, {200, 260, 0, 80, nullptr}};
    line->makeBorders();
    // There is one border per profile entry. Each border is a child item with a default pen and
    // brush.
    QCOMPARE(line->borders.size(), 3);
    const QRectF first = line->borders.at(0)->mapRectToScene(line->borders.at(0)->rect());
    QCOMPARE(first, QRectF(170, 100, 50, 60));
    QCOMPARE(line->borders.at(2)->mapRectToScene(line->borders.at(2)->rect()), QRectF(200, 200, 80, 60));
    QCOMPARE(line->borders.at(0)->parentItem(), line);
    QCOMPARE(line->borders.at(0)->pen(), QPen());
    QCOMPARE(line->borders.at(0)->brush(), QBrush());

    // Building again replaces the borders instead of adding to them: there are still three borders
    // and three child items.
    line->makeBorders();
    QCOMPARE(line->borders.size(), 3);
    QCOMPARE(line->childItems().size(), 3);

    // An empty profile leaves no borders.
    line->profile.clear();
    line->makeBorders();
    QVERIFY(line->borders.isEmpty());

    line->profile = {{0, 10, 1, 1, nullptr}};
    line->makeBorders();
    // clearBorders empties the list and also removes the rectangles as child items.
    line->clearBorders();
    QVERIFY(line->borders.isEmpty());
    QVERIFY(line->childItems().isEmpty());
}

TARVIX_TEST(TstVLine)
#include "tst_vline.moc"
