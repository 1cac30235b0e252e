#include "tests/app/tst_projectfixture.h"
#include "tests/common/testregistry.h"

#include "files/projectarchive.h"
#include "tests/common/craftedzip.h"
#include "tests/common/failingdisk.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cerrno>

using namespace ProjectTest;

namespace {

const QString keptHeading = QStringLiteral(
    "These charts could not be read and are not shown; they are kept as stored and saved back unchanged:");
const QString lostHeading = QStringLiteral("These charts could not be read, are not shown and are not kept:");

// The bound of one entry, for as long as it lives.
struct EntryBound {
    explicit EntryBound(qint64 bytes) { ProjectArchiveReader::setMaxEntryBytes(bytes); }
    ~EntryBound() { ProjectArchiveReader::setMaxEntryBytes(saved); }
    const qint64 saved = ProjectArchiveReader::maxEntryBytes();
};

// The archive the program wrote, entry by entry, as honest crafted entries.
QList<CraftedZip::Entry> craftedCopy(const QString& path)
{
    QList<CraftedZip::Entry> entries;
    QZipReader zip(path);
    for (const auto& info : zip.fileInfoList()) {
        if (info.isDir)
            entries << CraftedZip::Entry::folder(info.filePath);
        else
            entries << CraftedZip::Entry::of(info.filePath, zip.fileData(info.filePath));
    }
    return entries;
}

int entryOf(const QList<CraftedZip::Entry>& entries, const QString& chartId)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).name.endsWith(QLatin1Char('/') + chartId + QStringLiteral(".xml")))
            return i;
    }
    return -1;
}

// The entry written for the chart is the one given, byte for byte.
bool sameStored(const CraftedZip::Entry& written, const CraftedZip::Entry& stored)
{
    return written.data == stored.data && written.crc == stored.crc && written.size == stored.size
           && written.method == stored.method;
}

QByteArray description(const QByteArray& charts)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro + "<reps quantity=\"1\">" + repLine("R", "r")
           + charts + "</rep></reps><viewports quantity=\"1\" current=\"0\">"
                      "<viewport index=\"0\" rep_name_uuid=\"r\" factor=\"1 0 0\"/></viewports></gxpro>";
}

// The document of a chart with one action, as the program writes it.
QByteArray chartDocument()
{
    ProjectFixture f;
    addAction(addChart(f.rep(0), 0));
    const QString path = f.cwd.filePath(QStringLiteral("one.gxpro"));
    f.window->save(path);
    QZipReader zip(path);
    for (const auto& info : zip.fileInfoList()) {
        if (info.filePath.endsWith(QStringLiteral(".xml")) && info.filePath != QLatin1String("project.xml"))
            return zip.fileData(info.filePath);
    }
    return QByteArray();
}

} // namespace

// Charts that cannot be shown are kept as they were stored: a save writes
// them back unchanged, with their lines in the description.
class TstKeptCharts : public QObject
{
    Q_OBJECT
private slots:
    void damagedChartKept_data();
    void damagedChartKept();
    void mixedOpenTellsWhichAreKept();
    void unsafeChartIds_data();
    void unsafeChartIds();
    void repeatedListings();
    void saveRefusedByFolder_data();
    void saveRefusedByFolder();
};

void TstKeptCharts::damagedChartKept_data()
{
    QTest::addColumn<QString>("fault");
    for (const char* fault : {"bad checksum", "flipped bit", "stream cut short", "second half zeroed", "too large"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

// A chart entry damaged inside the archive, or too large to be read, comes
// out of open and save exactly as it went in; the other chart is shown and
// saved as usual.
void TstKeptCharts::damagedChartKept()
{
    QFETCH(QString, fault);
    ProjectFixture f;
    addChart(f.rep(0), 0);
    GXChart* damagedChart = addChart(f.rep(0), 500);
    for (int k = 0; k < 40; ++k)
        addAction(damagedChart);
    const QString id = damagedChart->startVLine()->objectName();
    const QString shape = chartShape(damagedChart);
    const QString path = f.cwd.filePath(QStringLiteral("two.gxpro"));
    ReportRecorder recorder;
    f.window->save(path);

    QList<CraftedZip::Entry> entries = craftedCopy(path);
    const int at = entryOf(entries, id);
    QVERIFY(at > 0);
    CraftedZip::Entry& entry = entries[at];
    qint64 others = 0;
    for (const CraftedZip::Entry& each : qAsConst(entries))
        others = each.name == entry.name ? others : qMax(others, qint64(each.size));
    const int half = entry.data.size() / 2;
    if (fault == QLatin1String("bad checksum"))
        entry.crc ^= 0x10;
    else if (fault == QLatin1String("flipped bit"))
        entry.data[half] = char(entry.data.at(half) ^ 0x08);
    else if (fault == QLatin1String("stream cut short"))
        entry.data.chop(half);
    else if (fault == QLatin1String("second half zeroed"))
        std::fill(entry.data.begin() + half, entry.data.end(), '\0');
    else
        QVERIFY(entry.size > 2 * others);
    const CraftedZip::Entry stored = entry;
    QVERIFY(CraftedZip::write(path, entries));

    {
        // Only the damaged chart is beyond the bound, when that is the fault.
        EntryBound bound(fault == QLatin1String("too large") ? (stored.size + others) / 2
                                                             : ProjectArchiveReader::maxEntryBytes());
        // Every open here follows a save: no save question comes first.
        recorder.clear();
        f.window->open(path);
        const QString why = fault == QLatin1String("too large") ? QStringLiteral("too large to be read")
                                                                : QStringLiteral("damaged in the file");
        QCOMPARE(recorder.texts(),
                 QStringList{keptHeading + QStringLiteral("\nNew, chart ") + id + QStringLiteral(": ") + why});
        QCOMPARE(f.rep(0)->charts().size(), 1);

        // Saved twice, with the file opened again in between.
        for (int round = 0; round < 2; ++round) {
            recorder.clear();
            f.window->save();
            QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
            const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(path);
            const int place = entryOf(written, id);
            QVERIFY(place > 0);
            QVERIFY(sameStored(written.at(place), stored));
            QVERIFY(QZipReader(path).fileData(QStringLiteral("project.xml")).contains(id.toUtf8()));
            recorder.clear();
            f.window->open(path);
            QCOMPARE(recorder.count(), 1);
            QCOMPARE(f.rep(0)->charts().size(), 1);
        }
    }
    // Within the bound the chart written back opens whole.
    if (fault == QLatin1String("too large")) {
        recorder.clear();
        f.window->open(path);
        QCOMPARE(recorder.texts(), QStringList());
        QCOMPARE(f.rep(0)->charts().size(), 2);
        QStringList shapes;
        for (GXChart* chart : f.rep(0)->charts())
            shapes << chartShape(chart);
        QVERIFY2(shapes.contains(shape), qPrintable(shapes.join(QLatin1Char('|'))));
    }
}

// One open with a damaged entry, a document that cannot be read and a
// missing one: the box says which are kept, and the save keeps exactly those.
void TstKeptCharts::mixedOpenTellsWhichAreKept()
{
    ProjectFixture f;
    ReportRecorder recorder;
    const QByteArray document = chartDocument();
    QVERIFY(!document.isEmpty());
    QByteArray broken = document;
    // A link to an icon the document does not hold.
    const int below = broken.indexOf("<below v=\"");
    QVERIFY(below > 0);
    broken.insert(below + int(qstrlen("<below v=\"")), "nowhere");
    QList<CraftedZip::Entry> entries{
        CraftedZip::Entry::of(QStringLiteral("project.xml"),
                              description("<chart chart_uuid=\"good\"/><chart chart_uuid=\"unreadable\"/>"
                                          "<chart chart_uuid=\"missing\"/><chart chart_uuid=\"damaged\"/>")),
        CraftedZip::Entry::folder(QStringLiteral("REPS/r")),
        CraftedZip::Entry::of(QStringLiteral("REPS/r/good.xml"), document),
        CraftedZip::Entry::of(QStringLiteral("REPS/r/unreadable.xml"), broken),
        CraftedZip::Entry::of(QStringLiteral("REPS/r/damaged.xml"), document)};
    entries.last().crc ^= 1;
    const CraftedZip::Entry damaged = entries.last();
    const QString path = f.cwd.filePath(QStringLiteral("mixed.gxpro"));
    QVERIFY(CraftedZip::write(path, entries));

    // The window's own project holds no chart: no question comes first.
    f.window->open(path);
    QCOMPARE(recorder.count(), 1);
    const QString text = recorder.texts().last();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^R, chart unreadable: (.+)$"), QRegularExpression::MultilineOption)
            .match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QCOMPARE(text, lostHeading + QStringLiteral("\nR, chart missing: not in the file\n") + keptHeading
                       + QStringLiteral("\nR, chart unreadable: ") + match.captured(1)
                       + QStringLiteral("\nR, chart damaged: damaged in the file"));
    QCOMPARE(f.rep(0)->charts().size(), 1);

    const QString saved = f.cwd.filePath(QStringLiteral("saved.gxpro"));
    f.window->save(saved);
    const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(saved);
    QCOMPARE(written.size(), 8);
    QVERIFY(sameStored(written.at(entryOf(written, QStringLiteral("damaged"))), damaged));
    QCOMPARE(QZipReader(saved).fileData(written.at(entryOf(written, QStringLiteral("unreadable"))).name), broken);
    QCOMPARE(entryOf(written, QStringLiteral("missing")), -1);
    const QByteArray xml = QZipReader(saved).fileData(QStringLiteral("project.xml"));
    QVERIFY(xml.contains("\"unreadable\"") && xml.contains("\"damaged\"") && !xml.contains("\"missing\""));
}

void TstKeptCharts::unsafeChartIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("two folders up") << QStringLiteral("../../evil");
    QTest::newRow("up and back") << QStringLiteral("a/../../b");
    QTest::newRow("from the root") << QStringLiteral("/evil");
    QTest::newRow("drive") << QStringLiteral("C:evil");
    QTest::newRow("drive and root") << QStringLiteral("C:\\evil");
}

// A stored id that would make an entry name outside the archive's root is a
// reading error of that chart: it is kept under a name of the program's own,
// and opens as usual from the file the program wrote.
void TstKeptCharts::unsafeChartIds()
{
    QFETCH(QString, id);
    const QByteArray document = chartDocument();
    QVERIFY(!document.isEmpty());
    ProjectFixture f;
    ReportRecorder recorder;
    const QString path = f.cwd.filePath(QStringLiteral("unsafe.gxpro"));
    QVERIFY(CraftedZip::write(
        path, {CraftedZip::Entry::of(QStringLiteral("project.xml"),
                                     description("<chart chart_uuid=\"good\"/><chart chart_uuid=\""
                                                 + id.toUtf8() + "\"/>")),
               CraftedZip::Entry::of(QStringLiteral("REPS/r/good.xml"), document),
               CraftedZip::Entry::of(QStringLiteral("REPS/r/") + id + QStringLiteral(".xml"), document)}));

    // The window's own project holds no chart: no question comes first.
    f.window->open(path);
    QCOMPARE(recorder.count(), 1);
    const QString text = recorder.texts().last();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(keptHeading + QStringLiteral("\nR, chart ") + id)
                           + QStringLiteral(": its id cannot name an entry of the file; kept as (obj\\{[-0-9a-f]+\\})$"))
            .match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    const QString safe = match.captured(1);
    QCOMPARE(f.rep(0)->charts().size(), 1);

    const QString saved = f.cwd.filePath(QStringLiteral("saved.gxpro"));
    f.window->save(saved);
    const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(saved);
    QVERIFY(!written.isEmpty());
    for (const CraftedZip::Entry& each : written) {
        QVERIFY2(!each.name.contains(QStringLiteral("..")) && !each.name.startsWith(QLatin1Char('/'))
                     && !each.name.contains(QLatin1Char(':')) && !each.name.contains(QLatin1Char('\\')),
                 qPrintable(each.name));
    }
    const int kept = entryOf(written, safe);
    QVERIFY(kept > 0);
    QCOMPARE(QZipReader(saved).fileData(written.at(kept).name), document);
    const QByteArray xml = QZipReader(saved).fileData(QStringLiteral("project.xml"));
    QVERIFY(xml.contains("\"" + safe.toUtf8() + "\""));
    QVERIFY(!xml.contains("\"" + id.toUtf8() + "\""));

    recorder.clear();
    f.window->open(saved);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(f.rep(0)->charts().size(), 2);
}

// A repository, or a chart, listed more than once is told once and built
// once; the save writes it once.
void TstKeptCharts::repeatedListings()
{
    const QByteArray document = chartDocument();
    QVERIFY(!document.isEmpty());
    ProjectFixture f;
    ReportRecorder recorder;
    QByteArray xml = description("<chart chart_uuid=\"c1\"/><chart chart_uuid=\"c1\"/><chart chart_uuid=\"c2\"/>");
    xml.replace("</rep></reps>", "</rep>" + repLine("R", "r")
                                     + "<chart chart_uuid=\"c2\"/><chart chart_uuid=\"c3\"/></rep></reps>");
    const QString path = f.cwd.filePath(QStringLiteral("twice.gxpro"));
    QVERIFY(CraftedZip::write(path, {CraftedZip::Entry::of(QStringLiteral("project.xml"), xml),
                                     CraftedZip::Entry::of(QStringLiteral("REPS/r/c1.xml"), document),
                                     CraftedZip::Entry::of(QStringLiteral("REPS/r/c2.xml"), document),
                                     CraftedZip::Entry::of(QStringLiteral("REPS/r/c3.xml"), document)}));

    f.window->open(path);
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("open")});
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("The project description lists these repositories and charts more than "
                                        "once; each is opened and saved once:\nR, chart c1\nR")});
    QCOMPARE(f.treeTexts(), QStringList{QStringLiteral("R")});
    QCOMPARE(f.rep(0)->charts().size(), 3);
    QCOMPARE(f.tabs->count(), 1);

    recorder.clear();
    const QString saved = f.cwd.filePath(QStringLiteral("saved.gxpro"));
    f.window->save(saved);
    QCOMPARE(recorder.count(), 0);
    const QByteArray written = QZipReader(saved).fileData(QStringLiteral("project.xml"));
    QCOMPARE(written.count("<rep "), 1);
    QCOMPARE(written.count("<chart "), 3);
    int charts = 0;
    for (const CraftedZip::Entry& each : CraftedZip::entriesOf(saved))
        charts += each.name.endsWith(QStringLiteral(".xml")) && each.name != QLatin1String("project.xml");
    QCOMPARE(charts, 3);
}

void TstKeptCharts::saveRefusedByFolder_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("project folder deleted") << false;
    QTest::newRow("read-only folder") << true;
}

// A folder that is gone, or refuses every change, is named with the
// system's reason; the project keeps its file and the old file is unchanged.
void TstKeptCharts::saveRefusedByFolder()
{
    QFETCH(bool, readOnly);
    SmallDisk disk(256);
    if (readOnly && !disk.isMounted())
        QSKIP("no tmpfs can be mounted here");
    ProjectFixture f;
    addChart(f.rep(0), 0);
    ReportRecorder recorder;
    const QString folder = readOnly ? disk.filePath(QStringLiteral("work")) : f.cwd.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/project.gxpro");
    f.saveAnswer = path;
    f.window->saveAs();
    QCOMPARE(recorder.count(), 0);
    const QByteArray before = readFile(path);
    QVERIFY(!before.isEmpty());

    if (readOnly)
        QVERIFY(disk.makeReadOnly());
    else
        QVERIFY(QDir(folder).removeRecursively());
    addChart(f.rep(0), 600);
    f.window->save();
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("save")});
    const QString reason = qt_error_string(readOnly ? EROFS : ENOENT);
    QVERIFY2(recorder.texts().first().startsWith(QStringLiteral("The project could not be written."))
                 && recorder.texts().first().endsWith(QLatin1Char('\n') + reason),
             qPrintable(recorder.texts().first()));
    QCOMPARE(readFile(path), readOnly ? before : QByteArray());
    QCOMPARE(f.window->projectFileName(), path);
}

TARVIX_TEST(TstKeptCharts)
#include "tst_keptcharts.moc"
