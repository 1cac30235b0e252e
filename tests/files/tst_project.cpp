/*
 * Checks the project file layer: writing the project description as XML text and parsing it back,
 * and the archive writer and reader that keep that text and other entries in a zip file. Text
 * tests compare the writer's output with sampleText character for character and read records back
 * through parseProjectXml. Archive tests build files with ProjectArchiveWriter, or with CraftedZip
 * for entries the writer would never make. They then patch or rewrite those files and check the
 * Result that each read, locate or commit gives. Each failing commit must leave the target's old
 * bytes as they were, with no other file beside it.
 */
#include "tests/common/testregistry.h"

#include "files/projectarchive.h"
#include "files/projectdescription.h"
#include "files/xmlhandlerpro.h"
#include "model/report.h"
#include "tests/common/craftedzip.h"
#include "tests/common/failingdisk.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGui/private/qzipreader_p.h>
#include <QtTest>

namespace {

// The first rep's name holds the XML special characters, so the writer's escaping shows in the
// text: &, <, > and the double quote become entities, while the single quote is left as it is. The
// second rep copies the first but drops its charts, which the writer puts out as an open and a
// close tag with nothing between.
ProjectDescription sampleDescription()
{
    ProjectDescription d;
    d.header = {QStringLiteral("0.1"), QStringLiteral("0.3"), QStringLiteral("7"),
                QStringLiteral("yes"), QStringLiteral("2026-01-02T03:04:05"),
                QStringLiteral("2026-06-07T08:09:10")};
    RepRecord first;
    first.rep_name = QStringLiteral("A&B <c> \"q\" 'x'");
    first.rep_name_uuid = QStringLiteral("rep{1}");
    first.rep_version = QStringLiteral("0.3");
    first.rep_release = QStringLiteral("7");
    first.rep_creation_time = QStringLiteral("2026-01-02T03:04:05");
    first.rep_last_modify_time = QStringLiteral("2026-06-07T08:09:10");
    first.rep_editing = QStringLiteral("yes");
    first.rep_space = QStringLiteral("-50000 -50000 100000 100000");
    first.charts = QStringList{QStringLiteral("obj{a}"), QStringLiteral("obj{b}")};
    RepRecord second = first;
    second.rep_name = QStringLiteral("Second");
    second.rep_name_uuid = QStringLiteral("rep{2}");
    second.charts.clear();
    d.reps = {first, second};
    ViewportRecord v0;
    v0.index = 0;
    v0.rep_name_uuid = QStringLiteral("rep{1}");
    v0.factor = QStringLiteral("1 0 0");
    ViewportRecord v1 = v0;
    v1.index = 1;
    v1.rep_name_uuid = QStringLiteral("rep{2}");
    // A factor stays the string given, exponent and all, on the way out and back in.
    v1.factor = QStringLiteral("2.5 -12.25 1e+06");
    d.views = {v0, v1};
    d.viewportsCurrent = 1;
    d.geoState = QStringLiteral("AAAA/w==");
    d.geoLocate = QRect(10, 20, 300, 400);
    d.qtyObjv = 4;
    return d;
}

// The exact text writeProjectXml must give for sampleDescription: a declaration line, four spaces
// per level, attributes in a fixed order, geo_state inside CDATA and geo_locate as x, y, width and
// height.
const char* const sampleText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gxpro version_format=\"0.1\" version=\"0.3\" release=\"7\" editing=\"yes\" "
    "creation_time=\"2026-01-02T03:04:05\" last_modify_time=\"2026-06-07T08:09:10\">\n"
    "    <reps quantity=\"2\">\n"
    "        <rep rep_name=\"A&amp;B &lt;c&gt; &quot;q&quot; 'x'\" rep_name_uuid=\"rep{1}\" "
    "rep_version=\"0.3\" rep_release=\"7\" rep_creation_time=\"2026-01-02T03:04:05\" "
    "rep_last_modify_time=\"2026-06-07T08:09:10\" rep_editing=\"yes\" "
    "rep_space=\"-50000 -50000 100000 100000\">\n"
    "            <chart chart_uuid=\"obj{a}\"/>\n"
    "            <chart chart_uuid=\"obj{b}\"/>\n"
    "        </rep>\n"
    "        <rep rep_name=\"Second\" rep_name_uuid=\"rep{2}\" rep_version=\"0.3\" rep_release=\"7\" "
    "rep_creation_time=\"2026-01-02T03:04:05\" rep_last_modify_time=\"2026-06-07T08:09:10\" "
    "rep_editing=\"yes\" rep_space=\"-50000 -50000 100000 100000\">\n"
    "        </rep>\n"
    "    </reps>\n"
    "    <viewports quantity=\"2\" current=\"1\">\n"
    "        <viewport index=\"0\" rep_name_uuid=\"rep{1}\" factor=\"1 0 0\"/>\n"
    "        <viewport index=\"1\" rep_name_uuid=\"rep{2}\" factor=\"2.5 -12.25 1e+06\"/>\n"
    "    </viewports>\n"
    "    <geo_state><![CDATA[AAAA/w==]]></geo_state>\n"
    "    <geo_locate v=\"10 20 300 400\"/>\n"
    "    <qty_objv v=\"4\"/>\n"
    "</gxpro>\n";

// Wraps a body in a gxpro root with a full header but no declaration and no line break, so the
// body is the only thing a row changes.
QByteArray header(const char* rest = "")
{
    return QByteArray("<gxpro version_format=\"0.1\" version=\"0.1\" release=\"1\" editing=\"yes\" "
                      "creation_time=\"t1\" last_modify_time=\"t2\">")
           + rest + "</gxpro>";
}

// A file that cannot be opened reads as empty bytes instead of stopping the test here.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstProject : public QObject
{
    Q_OBJECT
private slots:
    void writerText();
    void writerWithoutReps();
    void readBack();
    void readerRecords_data();
    void readerRecords();
    void readerSyntaxError();
    void archiveBounds();
    void writerFailureKeepsTarget();
    void diskFailureKeepsTarget_data();
    void diskFailureKeepsTarget();
    void forgedEntries_data();
    void craftedEntries_data();
    void craftedEntries();
    void inflationBomb();
    void limitAsked();
    void forgedEntries();
    void storedEntriesCopied();
    void storedEntryCheckedWhileCopied_data();
    void storedEntryCheckedWhileCopied();
};

void TstProject::writerText()
{
    // The string starts non-empty to show the writer replaces its content instead of appending.
    QString text = QStringLiteral("old text");
    writeProjectXml(sampleDescription(), text);
    QCOMPARE(text, QString::fromUtf8(sampleText));
}

void TstProject::writerWithoutReps()
{
    ProjectDescription d = sampleDescription();
    // With no reps the writer leaves out both the reps and the viewports sections, though the
    // views are still set; with qtyObjv at zero it also leaves out qty_objv.
    d.reps.clear();
    d.qtyObjv = 0;
    QString text;
    writeProjectXml(d, text);
    QVERIFY(!text.contains(QLatin1String("<reps")));
    QVERIFY(!text.contains(QLatin1String("<viewports")));
    QVERIFY(!text.contains(QLatin1String("qty_objv")));

    ReportRecorder recorder;
    ProjectDescription back;
    // Reading that text back gives empty lists, leaves qtyObjv at zero and makes no report.
    back.qtyObjv = 0;
    QString error;
    QVERIFY(parseProjectXml(text.toUtf8(), &back, &error));
    QVERIFY(back.reps.isEmpty());
    QVERIFY(back.views.isEmpty());
    QCOMPARE(back.qtyObjv, 0);
    QCOMPARE(recorder.count(), 0);
}

void TstProject::readBack()
{
    ReportRecorder recorder;
    const ProjectDescription d = sampleDescription();
    ProjectDescription back;
    // A stale value shows that the parser overwrites geoState.
    back.geoState = QStringLiteral("stale");
    QString error;
    QVERIFY(parseProjectXml(QByteArray(sampleText), &back, &error));
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(back.header.version, d.header.version);
    QCOMPARE(back.header.release, d.header.release);
    QCOMPARE(back.header.lastModifyTime, d.header.lastModifyTime);
    QCOMPARE(back.reps.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(back.reps[i].rep_name, d.reps[i].rep_name);
        QCOMPARE(back.reps[i].rep_name_uuid, d.reps[i].rep_name_uuid);
        QCOMPARE(back.reps[i].rep_space, d.reps[i].rep_space);
        QCOMPARE(back.reps[i].charts, d.reps[i].charts);
        // The parser fills only the records; no rep object is attached to them.
        QVERIFY(!back.reps[i].rep);
    }
    QCOMPARE(back.views.size(), 2);
    QCOMPARE(back.views[1].index, 1);
    QCOMPARE(back.views[1].rep_name_uuid, QStringLiteral("rep{2}"));
    QCOMPARE(back.views[1].factor, QStringLiteral("2.5 -12.25 1e+06"));
    // The quantities come from the quantity attributes of reps and viewports, not from counting.
    QCOMPARE(back.viewportsQuantity, 2);
    QCOMPARE(back.viewportsCurrent, 1);
    QCOMPARE(back.repsQuantity, 2);
    QCOMPARE(back.geoState, QStringLiteral("AAAA/w=="));
    QCOMPARE(back.geoLocate, QRect(10, 20, 300, 400));
    QCOMPARE(back.qtyObjv, 4);
}

void TstProject::readerRecords_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QString>("geoState");

    const QByteArray rep = "<rep rep_name=\"n\" rep_name_uuid=\"u\" rep_version=\"v\" rep_release=\"r\" "
                           "rep_creation_time=\"c\" rep_last_modify_time=\"m\" rep_editing=\"yes\" "
                           "rep_space=\"s\">";
    // Each row lists the charts of all reps in order, and the geoState taken from CDATA inside
    // geo_state only.
    QTest::newRow("no charts") << rep + "</rep>" << QStringList() << QString();
    QTest::newRow("second rep starts afresh")
        << rep + "<chart chart_uuid=\"a\"/></rep>" + rep + "<chart chart_uuid=\"b\"/></rep>"
        << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QString();
    // Charts before the first rep and after a rep has closed belong to no rep, so they are
    // dropped.
    QTest::newRow("chart outside a rep is lost")
        << "<chart chart_uuid=\"x\"/>" + rep + "<chart chart_uuid=\"a\"/></rep><chart chart_uuid=\"y\"/>"
        << QStringList{QStringLiteral("a")} << QString();
    QTest::newRow("text before the CDATA is dropped")
        << QByteArray("<geo_state>junk<![CDATA[QUJD]]>tail</geo_state>") << QStringList()
        << QStringLiteral("QUJD");
    QTest::newRow("text in other elements is never collected")
        << QByteArray("<other>abc<![CDATA[zz]]></other><geo_state><![CDATA[QQ==]]></geo_state>")
        << QStringList() << QStringLiteral("QQ==");
}

void TstProject::readerRecords()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, charts);
    QFETCH(QString, geoState);
    ReportRecorder recorder;
    ProjectDescription d;
    QString error;
    QVERIFY(parseProjectXml(header(body), &d, &error));
    QStringList all;
    for (const RepRecord& r : d.reps)
        all << r.charts;
    QCOMPARE(all, charts);
    QCOMPARE(d.geoState, geoState);
    // No row has a qty_objv element, so the count stays zero.
    QCOMPARE(d.qtyObjv, 0);
}

void TstProject::readerSyntaxError()
{
    ReportRecorder recorder;
    ProjectDescription d;
    // A preset error shows that the parser writes its own message over it.
    QString error = QStringLiteral("x");
    // Cut off in the middle: the parser's message, with where it stopped.
    QByteArray text = header("<reps quantity=\"1\">");
    // header() puts out no line break, so indexOf gives -1 and the two newlines go in at the very
    // start. The reps tag is never closed, so the parser stops on the third line: two newlines
    // plus one, 2 + 1 = 3.
    text.insert(text.indexOf('\n') + 1, "\n\n");
    QVERIFY(!parseProjectXml(text, &d, &error));
    // The reader shows no box of its own: the window tells the user once.
    QCOMPARE(recorder.count(), 0);
    const QRegularExpressionMatch place =
        QRegularExpression(QStringLiteral("^(\\S.*) \\(line (\\d+), column (\\d+)\\)$")).match(error);
    QVERIFY2(place.hasMatch(), qPrintable(error));
    QCOMPARE(place.captured(2).toInt(), text.count('\n') + 1);

    recorder.clear();
    // Empty input and bytes that are no readable document fail too; their error text is not
    // checked.
    QVERIFY(!parseProjectXml(QByteArray(), &d, &error));
    QVERIFY(!parseProjectXml(QByteArray("\xff\xfe<\0g\0", 6), &d, &error));
}

void TstProject::archiveBounds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gxpro"));
    {
        ProjectArchiveWriter writer;
        // Top permissions are on for the folder only, so the files added after it carry none, as
        // infos[1] shows.
        writer.setTopPermissions(true);
        writer.addDirectory(QStringLiteral("REPS"));
        writer.setTopPermissions(false);
        // 5000 bytes against the bound of 1000 set below, and three bytes well under it.
        writer.addFile(QStringLiteral("project.xml"), QByteArray(5000, 'x'));
        writer.addFile(QStringLiteral("small.xml"), QByteArray("abc"));
        QVERIFY(writer.ok());
        QVERIFY(writer.commit(path));
    }
    {
        QZipReader zip(path);
        const auto infos = zip.fileInfoList();
        QCOMPARE(infos.size(), 3);
        QCOMPARE(infos[0].filePath, QStringLiteral("REPS"));
        QVERIFY(infos[0].isDir);
        // The archive itself names the folder with its trailing slash.
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().contains("REPS/"));
        // Qt records owner read and write, group read and execute, others
        // execute (mode 0651), and reports owner and user alike.
        QCOMPARE(int(infos[0].permissions), 0x6651);
        QCOMPARE(int(infos[1].permissions), 0);
    }

    // The bound is static, so it is saved here and put back for the tests that follow.
    const qint64 saved = ProjectArchiveReader::maxEntryBytes();
    ProjectArchiveReader::setMaxEntryBytes(1000);
    {
        ProjectArchiveReader reader(path);
        QVERIFY(reader.isValid());
        QByteArray data;
        // An entry over the bound is refused by its size, and the output array stays empty.
        QCOMPARE(reader.read(QStringLiteral("project.xml"), &data), ProjectArchiveReader::TooLarge);
        QVERIFY(data.isEmpty());
        QCOMPARE(reader.read(QStringLiteral("small.xml"), &data), ProjectArchiveReader::Read);
        QCOMPARE(data, QByteArray("abc"));
        // The folder is no readable entry, even under its stored name with the slash.
        QCOMPARE(reader.read(QStringLiteral("REPS/"), &data), ProjectArchiveReader::Missing);
        QCOMPARE(reader.read(QStringLiteral("none.xml"), &data), ProjectArchiveReader::Missing);
    }
    ProjectArchiveReader::setMaxEntryBytes(saved);

    // Not an archive at all, and no file at all.
    const QString junk = dir.filePath(QStringLiteral("junk.gxpro"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts like a zip entry but holds no archive, so the reader calls it cut short
    // rather than missing.
    file.write("PK\x03\x04 this is no archive");
    file.close();
    QCOMPARE(ProjectArchiveReader(junk).fault(), ProjectArchiveReader::CutShort);
    QCOMPARE(ProjectArchiveReader(dir.filePath(QStringLiteral("none"))).fault(), ProjectArchiveReader::NoFile);
}

void TstProject::writerFailureKeepsTarget()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.gxpro"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old bytes");
    file.close();

    const qint64 saved = ProjectArchiveWriter::maxArchiveBytes();
    // 300 bytes is far below what 4000 random bytes need, so the archive goes over the bound while
    // the first file is added.
    ProjectArchiveWriter::setMaxArchiveBytes(300);
    bool ok = true;
    bool committed = true;
    {
        ProjectArchiveWriter writer;
        writer.addDirectory(QStringLiteral("REPS"));
        // Random bytes do not shrink when deflated.
        QByteArray noise(4000, '\0');
        for (char& c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        writer.addFile(QStringLiteral("project.xml"), noise);
        // Added after the failure: ok() must stay false, and the commit must write nothing.
        writer.addFile(QStringLiteral("later.xml"), QByteArray("x"));
        ok = writer.ok();
        committed = writer.commit(path);
    }
    // Restored before the checks, so a failing check cannot leave the bound changed for other
    // tests.
    ProjectArchiveWriter::setMaxArchiveBytes(saved);
    QVERIFY(!ok);
    QVERIFY(!committed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old bytes"));
    file.close();
    // Nothing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.gxpro")});

    // A folder that does not exist cannot take the file.
    ProjectArchiveWriter writer;
    writer.addDirectory(QStringLiteral("REPS"));
    QVERIFY(!writer.commit(dir.filePath(QStringLiteral("missing/new.gxpro"))));
}

void TstProject::diskFailureKeepsTarget_data()
{
    QTest::addColumn<bool>("onSmallDisk");
    QTest::addColumn<int>("archiveBytes");
    QTest::addColumn<int>("roomBytes");

    // Archives below and above the 16 KB that a buffered file holds back
    // until it is closed.
    QTest::newRow("size limit, small archive") << false << 10 * 1024 << 4096;
    QTest::newRow("size limit, large archive") << false << 40 * 1024 << 4096;
    // roomBytes -1 sets the limit to the entry's own size; the archive adds headers and a
    // directory to those bytes, so it cannot fit.
    QTest::newRow("size limit, one byte short") << false << 10 * 1024 << -1;
    // On the small disk, roomBytes is the space freed after filling it: none at all, or 8 KB for
    // an archive of more than 10 KB.
    QTest::newRow("full disk") << true << 10 * 1024 << 0;
    QTest::newRow("8 KB free, small archive") << true << 10 * 1024 << 8 * 1024;
}

// The file system refuses the bytes for real: the save fails, says why, and
// leaves the old file as it was.
void TstProject::diskFailureKeepsTarget()
{
    QFETCH(bool, onSmallDisk);
    QFETCH(int, archiveBytes);
    QFETCH(int, roomBytes);

    QTemporaryDir dir;
    SmallDisk disk(64);
    if (onSmallDisk && !disk.isMounted())
        QSKIP("no tmpfs can be mounted here");
    const QString path = onSmallDisk ? disk.filePath(QStringLiteral("old.gxpro"))
                                     : dir.filePath(QStringLiteral("old.gxpro"));
    // The old file is random, so any partial overwrite would show in the comparison at the end.
    QByteArray old(10 * 1024, '\0');
    for (char& c : old)
        c = char(QRandomGenerator::global()->bounded(256));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }
    if (onSmallDisk) {
        disk.fill();
        disk.release(roomBytes);
    }

    // Random bytes do not shrink when deflated.
    QByteArray noise(archiveBytes, '\0');
    for (char& c : noise)
        c = char(QRandomGenerator::global()->bounded(256));
    ProjectArchiveWriter writer;
    writer.addDirectory(QStringLiteral("REPS"));
    writer.addFile(QStringLiteral("project.xml"), noise);
    QVERIFY(writer.ok());

    bool committed = true;
    if (onSmallDisk) {
        committed = writer.commit(path);
    } else {
        // The limit object lives only for this block, around the commit alone.
        const rlim_t limit = roomBytes < 0 ? rlim_t(archiveBytes) : rlim_t(roomBytes);
        FileSizeLimit fsize(limit);
        QVERIFY(fsize.isActive());
        committed = writer.commit(path);
    }
    QVERIFY(!committed);
    // A failed commit always comes with a reason.
    QVERIFY(!writer.errorString().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    file.close();
    QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    // The filler file belongs to the disk, not to the writer; apart from it only the old file may
    // remain.
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("old.gxpro")});
}

void TstProject::forgedEntries_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("expected");

    // Offsets in the directory record: 20 compressed size, 24 size, 42 the
    // entry's place in the file.
    QTest::newRow("as written") << 0 << 0u << int(ProjectArchiveReader::Read);
    QTest::newRow("compressed size beyond the file") << 20 << 0xCA000000u << int(ProjectArchiveReader::Broken);
    QTest::newRow("data running past the end") << 20 << 3000u << int(ProjectArchiveReader::Broken);
    QTest::newRow("place beyond the file") << 42 << 100000u << int(ProjectArchiveReader::Broken);
    QTest::newRow("size beyond the bound") << 24 << 0xF0000000u << int(ProjectArchiveReader::TooLarge);
    QTest::newRow("size smaller than the data") << 24 << 10u << int(ProjectArchiveReader::Broken);
}

void TstProject::forgedEntries()
{
    QFETCH(int, field);
    QFETCH(quint32, value);
    QFETCH(int, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.gxpro"));
    // 40 copies of an 8-byte text, 320 bytes, written deflated.
    const QByteArray content = QByteArray("<gxpro/>").repeated(40);
    {
        ProjectArchiveWriter writer;
        writer.addFile(QStringLiteral("a.xml"), content);
        QVERIFY(writer.commit(path));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The zip directory record starts with this signature, and the field offsets are counted from
    // it.
    const int record = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    QVERIFY(record > 0);
    // In the as-written row, field is zero and the file stays untouched.
    if (field) {
        // Zip fields are little-endian, so the value goes in lowest byte first: 3000, which is
        // 0x0BB8, is written as B8 0B 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[record + field + i] = char((value >> (8 * i)) & 0xff);
        file.seek(0);
        file.write(bytes);
    }
    file.close();

    ProjectArchiveReader reader(path);
    QVERIFY(reader.isValid());
    QByteArray data;
    QCOMPARE(int(reader.read(QStringLiteral("a.xml"), &data)), expected);
    // A refused entry gives back no bytes at all.
    QCOMPARE(data, expected == ProjectArchiveReader::Read ? content : QByteArray());
}

void TstProject::craftedEntries_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("method");
    QTest::addColumn<qint64>("crcChange");
    QTest::addColumn<qint64>("sizeChange");
    QTest::addColumn<int>("expected");

    // 200 copies of a 28-byte line make 5600 bytes. Method 8 is deflate and method 0 is stored, as
    // the zip format defines them.
    const QByteArray text = QByteArray("<gxstruct struct=\"schema\"/>\n").repeated(200);
    const QByteArray deflated = CraftedZip::deflated(text);
    QTest::newRow("honest") << deflated << 8 << qint64(0) << qint64(0) << int(ProjectArchiveReader::Read);
    QTest::newRow("honest, stored") << text << 0 << qint64(0) << qint64(0) << int(ProjectArchiveReader::Read);
    QTest::newRow("bad checksum") << deflated << 8 << qint64(1) << qint64(0) << int(ProjectArchiveReader::Broken);
    QTest::newRow("bad checksum, stored") << text << 0 << qint64(1) << qint64(0) << int(ProjectArchiveReader::Broken);
    // Half a deflate stream ends before the declared 5600 bytes.
    QTest::newRow("stream cut off") << deflated.left(deflated.size() / 2) << 8 << qint64(0) << qint64(0)
                                    << int(ProjectArchiveReader::Broken);
    // With a size one less, 5599, the inflated data runs past it; with one more, 5601, it falls
    // short.
    QTest::newRow("data past the size") << deflated << 8 << qint64(0) << qint64(-1)
                                        << int(ProjectArchiveReader::Broken);
    QTest::newRow("data short of the size") << deflated << 8 << qint64(0) << qint64(1)
                                            << int(ProjectArchiveReader::Broken);
    // Plain text labelled as deflated cannot be inflated.
    QTest::newRow("not a deflate stream") << text << 8 << qint64(0) << qint64(0)
                                          << int(ProjectArchiveReader::Broken);
    QTest::newRow("unknown method") << text << 12 << qint64(0) << qint64(0) << int(ProjectArchiveReader::Broken);
}

// Entries whose data and directory disagree are refused, whatever the
// directory claims; the text is what the honest rows hold.
void TstProject::craftedEntries()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, method);
    QFETCH(qint64, crcChange);
    QFETCH(qint64, sizeChange);
    QFETCH(int, expected);

    const QByteArray text = QByteArray("<gxstruct struct=\"schema\"/>\n").repeated(200);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.gxpro"));
    // The checksum and size are those of the text plus each row's changes, so the honest rows
    // declare exactly what the data holds.
    CraftedZip::Entry entry{QStringLiteral("a.xml"), stored, quint32(CraftedZip::crcOf(text) + crcChange),
                            quint32(text.size() + sizeChange), method};
    // b.xml lies ahead of a.xml in the file.
    QVERIFY(CraftedZip::write(path, {CraftedZip::Entry::of(QStringLiteral("b.xml"), "ok"), entry}));

    ProjectArchiveReader reader(path);
    QVERIFY(reader.isValid());
    QByteArray data;
    QCOMPARE(int(reader.read(QStringLiteral("a.xml"), &data)), expected);
    QCOMPARE(data, expected == ProjectArchiveReader::Read ? text : QByteArray());
    // A refused entry leaves the others readable.
    QCOMPARE(reader.read(QStringLiteral("b.xml"), &data), ProjectArchiveReader::Read);
    QCOMPARE(data, QByteArray("ok"));
}

// A small entry that claims a small size and inflates to hundreds of
// megabytes is refused after its declared size, in bounded memory.
void TstProject::inflationBomb()
{
    const QByteArray zeros(1024 * 1024, '\0');
    // Zeros deflate to very little, and the check below makes sure the stream stays under 1 MiB.
    const QByteArray bomb = CraftedZip::deflated(zeros, 300);
    QVERIFY(bomb.size() < 1024 * 1024);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.gxpro"));
    // The checksum is zero and the declared size equals the stream's own length, so the inflated
    // data passes the declared size long before the stream ends.
    QVERIFY(CraftedZip::write(path, {{QStringLiteral("project.xml"), bomb, 0, quint32(bomb.size()), 8}}));

    // Peak memory is measured from here, so only the reader's own use counts against the 100 MiB.
    const qint64 before = CraftedZip::startPeakMeasure();
    ProjectArchiveReader reader(path);
    QByteArray data;
    QCOMPARE(reader.read(QStringLiteral("project.xml"), &data), ProjectArchiveReader::Broken);
    QVERIFY(data.isEmpty());
    const qint64 growth = CraftedZip::peakBytes() - before;
    QVERIFY2(growth < 100 * 1024 * 1024, qPrintable(QString::number(growth)));
}

// An entry is read only within the limit the caller asks for, and never
// past the reader's own bound; its size is known before it is read.
void TstProject::limitAsked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.gxpro"));
    QVERIFY(CraftedZip::write(path, {CraftedZip::Entry::of(QStringLiteral("a.xml"), QByteArray(900, 'a'))}));
    ProjectArchiveReader reader(path);
    // The size comes from the directory before any reading; an unknown name gives -1.
    QCOMPARE(reader.entrySize(QStringLiteral("a.xml")), qint64(900));
    QCOMPARE(reader.entrySize(QStringLiteral("b.xml")), qint64(-1));
    QByteArray data;
    // The limit is inclusive: 899 refuses the 900 bytes and leaves the output empty, while 900
    // reads them.
    QCOMPARE(reader.read(QStringLiteral("a.xml"), &data, 899), ProjectArchiveReader::TooLarge);
    QVERIFY(data.isEmpty());
    QCOMPARE(reader.read(QStringLiteral("a.xml"), &data, 900), ProjectArchiveReader::Read);
    QCOMPARE(data.size(), 900);
    const qint64 saved = ProjectArchiveReader::maxEntryBytes();
    ProjectArchiveReader::setMaxEntryBytes(800);
    // Asked for 1000 under a bound of 800, the smaller value wins and the entry is refused; the
    // bound is restored before the check so that a failure cannot leak it.
    const ProjectArchiveReader::Result bounded = reader.read(QStringLiteral("a.xml"), &data, 1000);
    ProjectArchiveReader::setMaxEntryBytes(saved);
    QCOMPARE(bounded, ProjectArchiveReader::TooLarge);
}

// A stored entry is copied from the file it lies in, byte for byte, also
// over that very file; afterwards it lies in the file written, under the
// name it was written with. An entry that is gone is not copied: the commit
// fails and the target stays.
void TstProject::storedEntriesCopied()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.gxpro"));
    CraftedZip::Entry damaged = CraftedZip::Entry::of(QStringLiteral("d.xml"), QByteArray("<gxstruct/>").repeated(50));
    // Flipping a checksum bit makes the declared checksum wrong for the data, and the copies below
    // must keep it exactly as it is.
    damaged.crc ^= 1;
    QVERIFY(CraftedZip::write(source, {CraftedZip::Entry::of(QStringLiteral("a.xml"), "first"), damaged}));

    // Compares all that the zip records for an entry except its name.
    const auto same = [](const CraftedZip::Entry& a, const CraftedZip::Entry& b) {
        return a.data == b.data && a.crc == b.crc && a.size == b.size && a.method == b.method;
    };
    StoredEntry stored;
    {
        ProjectArchiveReader reader(source);
        // locate finds an entry even with a wrong checksum, and a miss in between leaves the
        // reader usable.
        QCOMPARE(reader.locate(QStringLiteral("d.xml"), &stored), ProjectArchiveReader::Read);
        QCOMPARE(reader.locate(QStringLiteral("none.xml"), &stored), ProjectArchiveReader::Missing);
        QCOMPARE(reader.locate(QStringLiteral("d.xml"), &stored), ProjectArchiveReader::Read);
    }
    QCOMPARE(stored.name, QStringLiteral("d.xml"));
    // storedCrc is the checksum of the bytes as they lie in the file, not the checksum the entry
    // declares.
    QCOMPARE(stored.storedCrc, CraftedZip::crcOf(damaged.data));
    // Written elsewhere, then over the file it comes from, then once more
    // from where the last commit put it.
    const QString copy = dir.filePath(QStringLiteral("copy.gxpro"));
    // source comes twice: first it is written over the very file the entry comes from, then again
    // from the place the first commit gave the entry.
    for (const QString& target : {copy, source, source}) {
        ProjectArchiveWriter writer;
        writer.addFile(QStringLiteral("b.xml"), "second");
        writer.addStoredFile(QStringLiteral("kept/d.xml"), stored);
        QVERIFY2(writer.commit(target), qPrintable(writer.errorString()));
        const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(target);
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(1).name, QStringLiteral("kept/d.xml"));
        QVERIFY(same(written.at(1), damaged));
        QCOMPARE(writer.storedEntries().size(), 1);
        // After each commit the entry lives in the target under its new name, so the next round
        // copies it from there.
        stored = writer.storedEntries().first();
        QCOMPARE(stored.path, QFileInfo(target).absoluteFilePath());
        QCOMPARE(stored.name, QStringLiteral("kept/d.xml"));
    }

    // The file is another one now, without the entry: nothing is copied.
    QVERIFY(CraftedZip::write(source, {CraftedZip::Entry::of(QStringLiteral("a.xml"), "other")}));
    const QByteArray before = readFile(copy);
    ProjectArchiveWriter writer;
    writer.addStoredFile(QStringLiteral("d.xml"), stored);
    QVERIFY(!writer.commit(copy));
    // The error names the file the entry was to come from.
    QVERIFY2(writer.errorString().contains(QFileInfo(source).fileName()), qPrintable(writer.errorString()));
    QCOMPARE(readFile(copy), before);
    // Only source and copy remain; the failed commit left no temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TstProject::storedEntryCheckedWhileCopied_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("copied");
    QTest::newRow("moved by an entry before it") << QStringLiteral("moved") << true;
    QTest::newRow("held, its file gone") << QStringLiteral("held, gone") << true;
    QTest::newRow("bytes changed in place, same size and time") << QStringLiteral("in place") << false;
    QTest::newRow("held, then changed in memory") << QStringLiteral("held, changed") << false;
    QTest::newRow("its checksum changed") << QStringLiteral("checksum") << false;
    QTest::newRow("another entry of its name") << QStringLiteral("other") << false;
}

// The writer copies a stored entry only while its bytes are those found
// before, wherever the entry lies now, checking them as it copies: it trusts
// no check made earlier. Bytes held in memory need no file.
void TstProject::storedEntryCheckedWhileCopied()
{
    QFETCH(QString, change);
    QFETCH(bool, copied);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.gxpro"));
    QByteArray text;
    // Each element carries a number that changes with k, giving text over 400 bytes; the check
    // below keeps the in-place edit, 50 to 349 bytes into the data, inside it.
    for (int k = 0; k < 200; ++k)
        text += "<icon n=\"" + QByteArray::number(k * 7919 % 1000) + "\"/>";
    CraftedZip::Entry damaged = CraftedZip::Entry::of(QStringLiteral("d.xml"), text);
    // The declared checksum is made wrong, so only a byte-for-byte copy carries it over unchanged.
    damaged.crc ^= 1;
    QVERIFY(damaged.data.size() > 400);
    const CraftedZip::Entry first = CraftedZip::Entry::of(QStringLiteral("a.xml"), "first");
    QVERIFY(CraftedZip::write(source, {first, damaged}));
    StoredEntry stored;
    QCOMPARE(ProjectArchiveReader(source).locate(QStringLiteral("d.xml"), &stored), ProjectArchiveReader::Read);
    // Rows starting with held load the bytes into memory first. The entry can then be copied
    // without its file, but only while those bytes are unchanged.
    if (change.startsWith(QStringLiteral("held"))) {
        StoredEntryReader sources;
        QVERIFY(sources.hold(&stored));
        QCOMPARE(stored.bytes, damaged.data);
        if (change == QLatin1String("held, changed"))
            stored.bytes[10] = char(stored.bytes.at(10) ^ 1);
        else
            QVERIFY(QFile::remove(source));
    } else if (change == QLatin1String("moved")) {
        // An extra entry ahead of d.xml moves it to another offset, and the copy must find it
        // there.
        QVERIFY(CraftedZip::write(source, {first, CraftedZip::Entry::of(QStringLiteral("b.xml"), "before"), damaged}));
    } else if (change == QLatin1String("in place")) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The length stays the same and the old modification time is put back, so only the 300
        // changed bytes themselves can show the change.
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        QByteArray bytes = file.readAll();
        const int at = bytes.indexOf(damaged.data);
        QVERIFY(at > 0);
        for (int k = 0; k < 300; ++k)
            bytes[at + 50 + k] = char(bytes.at(at + 50 + k) ^ 0x5a);
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    } else {
        // Either the declared checksum differs, or an entry of the same name now holds longer
        // text.
        CraftedZip::Entry other = damaged;
        if (change == QLatin1String("checksum"))
            other.crc ^= 2;
        else
            other = CraftedZip::Entry::of(QStringLiteral("d.xml"), text + "<more/>");
        QVERIFY(CraftedZip::write(source, {first, other}));
    }

    const QString target = dir.filePath(QStringLiteral("target.gxpro"));
    // The target exists beforehand, so a refused copy can be seen to leave it untouched.
    QVERIFY(CraftedZip::write(target, {first}));
    const QByteArray before = readFile(target);
    ProjectArchiveWriter writer;
    writer.addFile(QStringLiteral("b.xml"), "second");
    writer.addStoredFile(QStringLiteral("kept/d.xml"), stored);
    QCOMPARE(writer.commit(target), copied);
    if (!copied) {
        QCOMPARE(readFile(target), before);
        // Only source and target remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        return;
    }
    const QList<CraftedZip::Entry> written = CraftedZip::entriesOf(target);
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.at(1).data, damaged.data);
    QCOMPARE(written.at(1).crc, damaged.crc);
    QCOMPARE(written.at(1).size, damaged.size);
    QCOMPARE(written.at(1).method, damaged.method);
    const StoredEntry placed = writer.storedEntries().value(0);
    // The placed entry points into the target and holds no bytes in memory, yet it matches what
    // was located and can be copied from its new place.
    QVERIFY(!placed.held && placed.bytes.isEmpty());
    QVERIFY(placed.sameAs(stored));
    QCOMPARE(StoredEntryReader().copy(placed), ProjectArchiveReader::Read);
}

TARVIX_TEST(TstProject)
#include "tst_project.moc"
