/*
 * Tests for the identity and starting state of model elements. They check that object names are
 * unique braced UUIDs and that shortId is taken from them. They check the defaults of fresh items,
 * lines and icons, and that setMasterChart stamps the chart only for a real chart. They also check
 * the XML "un" line with its indent for each level, and that isOwnTag matches only the exact tag.
 * Each slot builds its own fixtures from modelfixtures, and TARVIX_TEST registers the class with
 * the test runner.
 */
#include "tests/common/testregistry.h"
#include "tests/model/modelfixtures.h"

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TstElementIdentity : public QObject
{
    Q_OBJECT
private slots:
    void objectNamesAreFreshUuids();
    void freshItem();
    void masterChartStampsOnlyARealChart();
    void unLine_data();
    void unLine();
    void ownTag_data();
    void ownTag();
};

void TstElementIdentity::objectNamesAreFreshUuids()
{
    // A valid name is "obj{", a 36-character lowercase UUID and "}", which comes to 4 + 36 + 1 =
    // 41 characters. shortId is then mid(4, 4), the first four hex digits after the brace.
    const QRegularExpression form(QStringLiteral(
        "^obj\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    std::vector<std::unique_ptr<ZPrimaObject>> items;
    // There are 20 rounds of three types, so 60 names are built and all three constructors are
    // covered.
    for (int i = 0; i < 20; ++i) {
        items.emplace_back(new TestItem);
        items.emplace_back(new Z_VLine);
        items.emplace_back(new TestIcon);
    }
    QSet<QString> names;
    for (const auto& item : items) {
        const QString name = item->objectName();
        QCOMPARE(name.size(), 41);
        QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
        QCOMPARE(item->shortId(), name.mid(4, 4));
        names.insert(name);
    }
    // The set only matches the item count if no two of the 60 names are the same.
    QCOMPARE(names.size(), int(items.size()));
}

void TstElementIdentity::freshItem()
{
    TestItem item;
    // A plain item reports id -1, while a line reports its own type id.
    QCOMPARE(item.id(), -1);
    QVERIFY(item.boundingRect().isNull());
    QCOMPARE(item.leftExtent(), 0.0);
    QCOMPARE(item.rightExtent(), 0.0);
    QVERIFY(!item.isAkaIcon());
    QVERIFY(!item.masterChart());

    Z_VLine line;
    QCOMPARE(line.id(), int(Defs::idVLine));
    QVERIFY(line.boundingRect().isNull());
    QVERIFY(!line.isAkaIcon());
    QVERIFY(!line.loopLine);

    TestIcon icon;
    QVERIFY(icon.isAkaIcon());
}

void TstElementIdentity::masterChartStampsOnlyARealChart()
{
    GXRep rep(nullptr);
    auto* chart = new GXChart(&rep, 0, 0, 1, QString());
    // The timestamp is cleared first, so a non-empty value later proves that setMasterChart wrote
    // it.
    chart->header.lastModifyDateTime.clear();
    QSignalSpy stamps(&rep, &GXRep::changedRep);
    TestIcon icon;

    // Passing null must neither emit changedRep nor touch the chart header.
    icon.setMasterChart(nullptr);
    QVERIFY(!icon.masterChart());
    QCOMPARE(stamps.count(), 0);
    QVERIFY(chart->header.lastModifyDateTime.isEmpty());

    icon.setMasterChart(chart);
    QCOMPARE(icon.masterChart(), chart);
    QCOMPARE(stamps.count(), 1);
    QVERIFY(!chart->header.lastModifyDateTime.isEmpty());
    // The icon hands itself to its texts as their owner.
    QCOMPARE(icon.text_tl()->owner(), &icon);
    QCOMPARE(icon.text_icon3()->baseText()->owner(), &icon);

    // The icon's link does not dangle: after the chart is deleted it reads back as null.
    delete chart;
    QVERIFY(!icon.masterChart());
}

void TstElementIdentity::unLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("indent");
    // Levels 0 and below give no indent, and each level above adds four spaces, so level 3 gives
    // 12.
    QTest::newRow("level 0") << 0 << QString();
    QTest::newRow("level below 0") << -2 << QString();
    QTest::newRow("level 1") << 1 << QString(4, QLatin1Char(' '));
    QTest::newRow("level 2") << 2 << QString(8, QLatin1Char(' '));
    QTest::newRow("level 3") << 3 << QString(12, QLatin1Char(' '));
}

void TstElementIdentity::unLine()
{
    QFETCH(int, level);
    QFETCH(QString, indent);
    TestItem item;
    QString out = QStringLiteral("before\n");
    // writeXml appends to the string it is given, so the earlier "before\n" line must survive.
    item.writeXml(out, level, true);
    QCOMPARE(out, QStringLiteral("before\n") + indent + QStringLiteral("<un v=\"")
                      + item.objectName() + QStringLiteral("\"/>\n"));
}

void TstElementIdentity::ownTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("own");
    // Only the exact lowercase "un" counts as the item's own tag. There is no case folding or
    // trimming, and another element's tag is refused.
    QTest::newRow("un") << "un" << true;
    QTest::newRow("capitals") << "UN" << false;
    QTest::newRow("mixed case") << "Un" << false;
    QTest::newRow("blank after") << "un " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("line tag") << "vl_first" << false;
}

void TstElementIdentity::ownTag()
{
    QFETCH(QString, tag);
    QFETCH(bool, own);
    TestItem item;
    QCOMPARE(item.isOwnTag(tag), own);
}

TARVIX_TEST(TstElementIdentity)
#include "tst_elementidentity.moc"
