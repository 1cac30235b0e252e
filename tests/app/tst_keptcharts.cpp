#include "tests/app/tst_projectfixture.h"
#include "tests/common/testregistry.h"

#include "files/projectarchive.h"
#include "files/readingbudget.h"
#include "tests/common/craftedzip.h"
#include "tests/common/failingdisk.h"

#include <QApplication>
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

// The document made the given size by a comment after its first line.
QByteArray padded(const QByteArray& document, int size)
{
    const int at = document.indexOf('\n') + 1;
    return document.left(at) + "<!--" + QByteArray(size - document.size() - 7, 'x') + "-->" + document.mid(at);
}

// An entry that holds the bytes as they are, unpacked.
CraftedZip::Entry unpacked(const QString& name, const QByteArray& bytes)
{
    return {name, bytes, CraftedZip::crcOf(bytes), quint32(bytes.size()), 0};
}

// The ids of the chart entries in the archive, and those project.xml lists.
QStringList chartEntries(const QString& path)
{
    QStringList ids;
    for (const CraftedZip::Entry& each : CraftedZip::entriesOf(path)) {
        if (each.name.startsWith(QStringLiteral("REPS/")) && each.name.endsWith(QStringLiteral(".xml")))
            ids << each.name.section(QLatin1Char('/'), -1).chopped(4);
    }
    ids.sort();
    return ids;
}

QStringList listedCharts(const QString& path)
{
    QStringList ids;
    const QByteArray xml = QZipReader(path).fileData(QStringLiteral("project.xml"));
    const QRegularExpression chart(QStringLiteral("chart_uuid=\"([^\"]+)\""));
    for (auto match = chart.globalMatch(QString::fromUtf8(xml)); match.hasNext();)
        ids << match.next().captured(1);
    ids.sort();
    return ids;
}

// The reading limits, for as long as it lives.
struct Limits {
    explicit Limits(qint64 unasked, qint64 ceiling) { ReadingBudget::setLimits(ReadingLimits{unasked, ceiling}); }
    ~Limits() { ReadingBudget::setLimits(ReadingLimits()); }
};

// A project of two repositories as the window saves it, then one chart of
// the first damaged by a wrong checksum: R0 holds a shown chart and that
// kept one, R1 two charts. Gives the kept chart's id and its entry as
// stored.
QPair<QString, CraftedZip::Entry> writeKeptProject(const QString& path)
{
    ProjectFixture f;
    f.rep(0)->setName(QStringLiteral("R0"));
    addChart(f.rep(0), 0);
    GXChart* damaged = addChart(f.rep(0), 500);
    // Its stored bytes are well over the 300 a test changes in place.
    for (int k = 0; k < 60; ++k)
        addAction(damaged);
    const QString id = damaged->startVLine()->objectName();
    GXRep* other = f.addRep(QStringLiteral("R1"));
    addChart(other, 0);
    addChart(other, 500);
    f.window->save(path);
    const QList<CraftedZip::Entry> spoilt = CraftedZip::spoilChecksums(path, id + QStringLiteral(".xml"));
    if (spoilt.size() != 1)
        return {};
    return {id, spoilt.first()};
}

// The window's answer to a key, as the user gives it: on the view shown, or
// on the window when no view is left.
void press(ProjectFixture& f, const QKeySequence& keys)
{
    QWidget* target = f.window->curViewer();
    if (!target)
        target = f.window.get();
    const int key = keys[0];
    QTest::keyClick(target, Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
}

// The file holds R0's kept chart as it was first stored, and opens with R0's
// shown chart and R1's two charts.
void checkKeptProject(const QString& path, const QString& id, const CraftedZip::Entry& stored)
{
    const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(path);
    const int place = entryOf(written, id);
    QVERIFY2(place > 0, qPrintable(path));
    QVERIFY(sameStored(written.at(place), stored));
    ProjectFixture g;
    ReportRecorder recorder;
    g.window->open(path);
    QCOMPARE(recorder.texts(), QStringList{keptHeading + QStringLiteral("\nR0, chart ") + id
                                           + QStringLiteral(": damaged in the file")});
    QCOMPARE(g.repCount(), 2);
    QCOMPARE(g.rep(0)->name(), QStringLiteral("R0"));
    QCOMPARE(g.rep(0)->charts().size(), 1);
    QCOMPARE(g.rep(0)->keptCharts.size(), 1);
    QCOMPARE(g.rep(1)->charts().size(), 2);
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
    void sevenCharts_data();
    void sevenCharts();
    void sourceGoneOrChanged_data();
    void sourceGoneOrChanged();
    void removedRepositoryAcrossSaves_data();
    void removedRepositoryAcrossSaves();
    void keptEntryCheckedByItself_data();
    void keptEntryCheckedByItself();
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

void TstKeptCharts::sevenCharts_data()
{
    QTest::addColumn<qint64>("entryBound");
    QTest::addColumn<qint64>("unasked");
    QTest::addColumn<qint64>("ceiling");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("shown");

    // The four large documents are 63 units, the three small ones 5; the
    // entry bound, when set, is 64 units.
    const qint64 unit = 64 * 1024;
    QTest::newRow("an entry bound of 64 units, none for the open beside the budget")
        << 64 * unit << qint64(0) << qint64(0) << false << 7;
    // Limits in megabytes: a large one is held three times over, as bytes
    // and as text, just under 12 MB, one at a time, beside what all build.
    QTest::newRow("the largest held beside what all build, past the share: asked, opened anyway")
        << qint64(0) << qint64(12) << qint64(64) << true << 7;
    QTest::newRow("each large one past the share: asked, opened anyway")
        << qint64(0) << qint64(8) << qint64(64) << true << 7;
    QTest::newRow("large ones past the ceiling: kept, not shown")
        << qint64(0) << qint64(4) << qint64(8) << false << 3;
}

// Seven charts, four of them large: each is shown or kept, never dropped,
// across a save, a second save, a reopen and a third save. The saves write
// over the file the kept charts are copied from.
void TstKeptCharts::sevenCharts()
{
    QFETCH(qint64, entryBound);
    QFETCH(qint64, unasked);
    QFETCH(qint64, ceiling);
    QFETCH(bool, asked);
    QFETCH(int, shown);

    const QByteArray document = chartDocument();
    QVERIFY(!document.isEmpty());
    const int unit = 64 * 1024;
    QByteArray charts;
    QList<CraftedZip::Entry> entries{CraftedZip::Entry()};
    QList<CraftedZip::Entry> large;
    for (int c = 0; c < 7; ++c) {
        const QString id = QStringLiteral("c%1").arg(c);
        charts += "<chart chart_uuid=\"" + id.toUtf8() + "\"/>";
        entries << unpacked(QStringLiteral("REPS/r/") + id + QStringLiteral(".xml"),
                            padded(document, (c < 4 ? 63 : 5) * unit));
        if (c < 4)
            large << entries.last();
    }
    entries[0] = CraftedZip::Entry::of(QStringLiteral("project.xml"), description(charts));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seven.gxpro"));
    QVERIFY(CraftedZip::write(path, entries));

    EntryBound bound(entryBound ? entryBound : ProjectArchiveReader::maxEntryBytes());
    const Limits limits(unasked ? unasked << 20 : ReadingBudget::machineLimits().unasked,
                        ceiling ? ceiling << 20 : ReadingBudget::machineLimits().ceiling);
    // A chart shown is saved under the id its document gives it.
    const auto check = [&](const QString& saved) {
        QCOMPARE(chartEntries(saved).size(), 7);
        QCOMPARE(listedCharts(saved), chartEntries(saved));
        if (shown == 7)
            return;
        const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(saved);
        for (const CraftedZip::Entry& each : large)
            QVERIFY2(sameStored(written.at(entryOf(written, each.name.section(QLatin1Char('/'), -1).chopped(4))), each),
                     qPrintable(each.name));
    };
    for (int round = 0; round < 2; ++round) {
        ProjectFixture f;
        ReportRecorder recorder;
        // Charts shown are written back as the program writes them, without
        // what made them large.
        const bool question = asked && round == 0;
        if (question)
            recorder.queueAnswer(QMessageBox::Open);
        f.window->open(path);
        QStringList boxes;
        if (question) {
            QCOMPARE(recorder.records.value(0).kind, ReportKind::Question);
            QVERIFY2(recorder.texts().value(0).startsWith(QStringLiteral("This project needs about ")),
                     qPrintable(recorder.texts().value(0)));
            boxes = recorder.texts().mid(1);
        } else {
            boxes = recorder.texts();
        }
        QStringList expected;
        if (shown < 7) {
            QString text = keptHeading;
            for (int c = 0; c < 4; ++c)
                text += QStringLiteral("\nR, chart c%1: too large to be read").arg(c);
            expected << text;
        }
        QCOMPARE(boxes, expected);
        QCOMPARE(f.rep(0)->charts().size(), shown);

        // Saved over the file it was opened from, twice the first time.
        for (int save = 0; save < 2 - round; ++save) {
            recorder.clear();
            f.window->save();
            QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
            check(path);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TstKeptCharts::sourceGoneOrChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    for (const char* change : {"deleted", "kept entries replaced"}) {
        QTest::newRow((QByteArray(change) + ", saved without them").constData())
            << QString::fromLatin1(change) << int(QMessageBox::Save);
        QTest::newRow((QByteArray(change) + ", cancelled").constData())
            << QString::fromLatin1(change) << int(QMessageBox::Cancel);
    }
}

// Kept charts are copied from the file the project was opened from. When
// that file is gone or holds other entries in their place now, the save
// asks first and names the charts it cannot keep; cancelled, it writes
// nothing; saved, the file holds the other charts and lists only those.
void TstKeptCharts::sourceGoneOrChanged()
{
    QFETCH(QString, change);
    QFETCH(int, answer);
    const QByteArray document = chartDocument();
    QVERIFY(!document.isEmpty());
    ProjectFixture f;
    QList<CraftedZip::Entry> entries{
        CraftedZip::Entry::of(QStringLiteral("project.xml"),
                              description("<chart chart_uuid=\"good\"/><chart chart_uuid=\"first\"/>"
                                          "<chart chart_uuid=\"second\"/>")),
        CraftedZip::Entry::of(QStringLiteral("REPS/r/good.xml"), document),
        CraftedZip::Entry::of(QStringLiteral("REPS/r/first.xml"), document),
        CraftedZip::Entry::of(QStringLiteral("REPS/r/second.xml"), document)};
    entries[2].crc ^= 1;
    entries[3].crc ^= 2;
    const QString path = f.cwd.filePath(QStringLiteral("source.gxpro"));
    QVERIFY(CraftedZip::write(path, entries));
    ReportRecorder recorder;
    f.window->open(path);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(f.rep(0)->charts().size(), 1);

    if (change == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path));
    } else {
        for (int k : {2, 3}) {
            const quint32 crc = entries.at(k).crc;
            entries[k] = CraftedZip::Entry::of(entries.at(k).name, document + "\n");
            entries[k].crc = crc;
        }
        QVERIFY(CraftedZip::write(path, entries));
    }
    const QByteArray source = readFile(path);

    const QString saved = f.cwd.filePath(QStringLiteral("saved.gxpro"));
    recorder.clear();
    recorder.queueAnswer(QMessageBox::StandardButton(answer));
    f.window->save(saved);
    QCOMPARE(recorder.count(), 1);
    const ReportRecord& box = recorder.records.first();
    QCOMPARE(box.kind, ReportKind::Question);
    QCOMPARE(box.text, QStringLiteral("These charts could not be read and are kept as stored in the file the project "
                                      "was opened from, which is gone or has changed since; the save cannot keep "
                                      "them:\nR, chart first\nR, chart second\nSave without them?"));
    QCOMPARE(box.buttons, QMessageBox::Save | QMessageBox::Cancel);
    QCOMPARE(readFile(path), source);
    if (answer == QMessageBox::Cancel) {
        QVERIFY(!QFileInfo::exists(saved));
        return;
    }
    QCOMPARE(chartEntries(saved).size(), 1);
    QCOMPARE(listedCharts(saved), QStringList{chartEntries(saved).first()});

    // Nothing is left that the save cannot keep: it asks no more.
    recorder.clear();
    f.window->save(saved);
    QCOMPARE(recorder.count(), 0);
}

void TstKeptCharts::removedRepositoryAcrossSaves_data()
{
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char* name, const char* steps) {
        QTest::newRow(name) << QString::fromLatin1(steps).split(QLatin1Char(' '));
    };
    row("removed, saved, undone, saved", "Alt+Del Ctrl+S Ctrl+Z Ctrl+S");
    row("removed, saved twice, undone", "Alt+Del Ctrl+S Ctrl+S Ctrl+Z Ctrl+S");
    row("undone and redone across saves", "Alt+Del Ctrl+S Ctrl+Z Ctrl+S Ctrl+Shift+Z Ctrl+S Ctrl+Z Ctrl+S");
    row("saved as another file, then back over the original", "Alt+Del as-other as-original Ctrl+Z Ctrl+S");
    row("undone in another file, saved back as the original", "Alt+Del as-other Ctrl+Z Ctrl+S as-original");
    row("removed again from another file, saved over both",
        "Alt+Del Ctrl+S Ctrl+Z as-other Ctrl+Shift+Z Ctrl+S as-original Ctrl+Z Ctrl+S");
    row("a repository added and taken back across saves",
        "Alt+Ins Ctrl+S Ctrl+Z Ctrl+Z Ctrl+S Ctrl+Shift+Z Ctrl+Shift+Z Ctrl+S Ctrl+Z Ctrl+Z Ctrl+S");
}

// A repository out of the project, held by the history, keeps its kept
// chart across saves that replace the file the chart was found in: brought
// back, it is saved without a question, byte for byte as it was stored.
void TstKeptCharts::removedRepositoryAcrossSaves()
{
    QFETCH(QStringList, steps);
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("kept.gxpro"));
    const QString other = dir.filePath(QStringLiteral("other.gxpro"));
    const QPair<QString, CraftedZip::Entry> kept = writeKeptProject(original);
    QVERIFY(!kept.first.isEmpty());

    ProjectFixture f;
    f.window->resize(1200, 900);
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    ReportRecorder recorder;
    f.window->open(original);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(f.window->curRep(), f.rep(0));
    QCOMPARE(f.rep(0)->keptCharts.size(), 1);

    for (const QString& step : qAsConst(steps)) {
        recorder.clear();
        if (step.startsWith(QStringLiteral("as-"))) {
            f.saveAnswer = step == QLatin1String("as-other") ? other : original;
            press(f, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
            QCOMPARE(f.window->projectFileName(), f.saveAnswer);
        } else {
            press(f, QKeySequence(step));
        }
        const QStringList expected =
            step == QLatin1String("Ctrl+S") ? QStringList{QStringLiteral("Project saved.")} : QStringList();
        QVERIFY2(recorder.texts() == expected, qPrintable(step + QStringLiteral(": ") + recorder.texts().join('|')));
    }
    QCOMPARE(f.repCount(), 2);
    QCOMPARE(f.rep(0)->name(), QStringLiteral("R0"));
    checkKeptProject(f.window->projectFileName(), kept.first, kept.second);
}

void TstKeptCharts::keptEntryCheckedByItself_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asked");
    QTest::newRow("touched") << QStringLiteral("touched") << false;
    QTest::newRow("moved by an entry added before it") << QStringLiteral("moved") << false;
    QTest::newRow("saved by a second window") << QStringLiteral("second window") << false;
    QTest::newRow("another field of its directory record changed, same size and time")
        << QStringLiteral("version") << false;
    QTest::newRow("changed in place, same size and time") << QStringLiteral("in place") << true;
    QTest::newRow("its local header's time changed") << QStringLiteral("time") << true;
    QTest::newRow("gone from the file") << QStringLiteral("gone") << true;
}

// A kept chart is copied whenever its own entry is still in the file as it
// was found, whatever else changed; when the entry itself changed or is
// gone the save asks first.
void TstKeptCharts::keptEntryCheckedByItself()
{
    QFETCH(QString, change);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.gxpro"));
    const QPair<QString, CraftedZip::Entry> kept = writeKeptProject(path);
    const QString& id = kept.first;
    QVERIFY(!id.isEmpty());
    QVERIFY(kept.second.data.size() > 600);

    ProjectFixture f;
    ReportRecorder recorder;
    f.window->open(path);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(f.rep(0)->keptCharts.size(), 1);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    const int data = bytes.indexOf(kept.second.data);
    QVERIFY(data > 0);
    const int local = data - 30 - kept.second.name.toUtf8().size();
    QCOMPARE(CraftedZip::get32(bytes, local), quint32(0x04034b50));
    QList<CraftedZip::Entry> entries = CraftedZip::entriesOf(bytes);
    if (change == QLatin1String("touched")) {
        QVERIFY(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    } else if (change == QLatin1String("moved")) {
        entries.prepend(CraftedZip::Entry::of(QStringLiteral("BOOKS/note.txt"), QByteArray(5000, 'n')));
        file.close();
        QVERIFY(CraftedZip::write(path, entries));
    } else if (change == QLatin1String("second window")) {
        file.close();
        ProjectFixture second;
        ReportRecorder secondBoxes;
        second.window->open(path);
        // Its shown chart grows: the kept entry lies further on.
        addAction(second.rep(0)->charts().first());
        second.window->save();
        QCOMPARE(secondBoxes.texts().last(), QStringLiteral("Project saved."));
        QVERIFY(CraftedZip::entriesOf(path).size() == entries.size());
        QVERIFY(readFile(path).indexOf(kept.second.data) != data);
    } else if (change == QLatin1String("version") || change == QLatin1String("in place")
               || change == QLatin1String("time")) {
        if (change == QLatin1String("version")) {
            // The version that made the entry, in its own directory record.
            const int own = bytes.lastIndexOf(kept.second.name.toUtf8()) - 46;
            QCOMPARE(CraftedZip::get32(bytes, own), quint32(0x02014b50));
            bytes[own + 4] = char(bytes.at(own + 4) + 1);
        } else if (change == QLatin1String("in place")) {
            for (int k = 0; k < 300; ++k)
                bytes[data + 100 + k] = char(bytes.at(data + 100 + k) ^ 0x5a);
        } else {
            bytes[local + 10] = char(bytes.at(local + 10) ^ 0x01);
        }
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    } else {
        entries.removeAt(entryOf(entries, id));
        file.close();
        QVERIFY(CraftedZip::write(path, entries));
    }
    file.close();
    const QByteArray before = readFile(path);

    recorder.clear();
    recorder.queueAnswer(QMessageBox::Cancel);
    f.window->save();
    if (asked) {
        QCOMPARE(recorder.count(), 1);
        QCOMPARE(recorder.records.first().kind, ReportKind::Question);
        QCOMPARE(recorder.texts().first(),
                 QStringLiteral("These charts could not be read and are kept as stored in the file the project was "
                                "opened from, which is gone or has changed since; the save cannot keep them:\nR0, "
                                "chart ")
                     + id + QStringLiteral("\nSave without them?"));
        QCOMPARE(readFile(path), before);
        return;
    }
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
    checkKeptProject(path, id, kept.second);
}

TARVIX_TEST(TstKeptCharts)
#include "tst_keptcharts.moc"
