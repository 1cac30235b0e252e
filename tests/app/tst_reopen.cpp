#include "tests/app/tst_projectfixture.h"
#include "tests/common/testregistry.h"

#include "files/openingcount.h"
#include "files/projectarchive.h"
#include "files/readingbudget.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QLocale>
#include <QTest>

using namespace ProjectTest;

namespace {

// The limits of reading, and the bound of one entry, for as long as they
// live.
struct Limits {
    Limits(qint64 unasked, qint64 ceiling, qint64 entryBytes = 0)
    {
        ReadingBudget::setLimits(ReadingLimits{unasked, ceiling});
        if (entryBytes > 0)
            ProjectArchiveReader::setMaxEntryBytes(entryBytes);
    }
    ~Limits()
    {
        ReadingBudget::setLimits(ReadingLimits());
        ProjectArchiveReader::setMaxEntryBytes(savedEntryBytes);
    }
    Limits(const Limits&) = delete;
    Limits& operator=(const Limits&) = delete;
    const qint64 savedEntryBytes = ProjectArchiveReader::maxEntryBytes();
};

// Actions below the chart's Begin, each with a text.
void addActions(GXChart* chart, int count, const QString& text)
{
    for (int k = 0; k < count; ++k) {
        addAction(chart);
        chart->startVLine()->firstObjV()->belowObjV()->text_icon()->baseText()->setPlainText(
            text + QString::number(k));
    }
    chart->doRefresh();
}

QByteArray documentOf(GXChart* chart)
{
    QString text;
    chart->structBlockToXml(chart->startVLine()->firstObjV(), chart->startVLine()->firstObjV(), text);
    return text.toUtf8();
}

// What opening the project as a save would write it now counts, far from
// any limit.
qint64 countedOpen(ProjectFixture& f)
{
    OpeningCount count(ReadingLimits{qint64(1) << 40, qint64(1) << 41});
    count.addProject(f.repCount(), f.tabs->count());
    for (GXRep* rep : f.window->zRepozitories()->reps()) {
        for (GXChart* chart : rep->charts())
            count.addDocument(documentOf(chart));
    }
    return count.total();
}

const QString saveTitle = QStringLiteral("save");

} // namespace

class TstReopen : public QObject
{
    Q_OBJECT
private slots:
    void savedNearTheCeilingReopens_data();
    void savedNearTheCeilingReopens();
    void entryTooLargeToReadIsNotSaved_data();
    void entryTooLargeToReadIsNotSaved();
};

void TstReopen::savedNearTheCeilingReopens_data()
{
    QTest::addColumn<double>("unasked");
    QTest::addColumn<qint64>("ceilingOver");
    QTest::addColumn<bool>("saved");

    // The limits as shares of, and bytes over, what the open counts.
    QTest::newRow("at the ceiling, asked") << 0.5 << qint64(0) << true;
    QTest::newRow("at the ceiling, unasked") << 1.0 << qint64(0) << true;
    QTest::newRow("a byte past the ceiling") << 0.5 << qint64(-1) << false;
}

// A project the program saved opens again on the same machine: the save
// counts what it writes as the open counts it. At the ceiling it is saved
// and reopens (the question answered Open anyway); a byte past it the save
// refuses, says why, writes nothing and leaves the project modified.
void TstReopen::savedNearTheCeilingReopens()
{
    QFETCH(double, unasked);
    QFETCH(qint64, ceilingOver);
    QFETCH(bool, saved);

    ProjectFixture f;
    GXChart* chart = addChart(f.rep(0), 0);
    addActions(chart, 4, QStringLiteral("Action "));
    const QString path = f.cwd.filePath(QStringLiteral("near.gxpro"));
    {
        ReportRecorder quiet;
        f.window->save(path);
        QCOMPARE(quiet.texts(), QStringList());
    }
    const QByteArray before = readFile(path);
    QVERIFY(!before.isEmpty());

    addActions(chart, 8, QStringLiteral("Another action "));
    addActions(addChart(f.rep(0), 2000), 6, QStringLiteral("A third "));
    f.stack->push(new QUndoCommand(QStringLiteral("grown")));
    QVERIFY(f.window->checkWantToSave());
    const qint64 need = countedOpen(f);
    const Limits limits(qint64(need * unasked), need + ceilingOver);

    ReportRecorder recorder;
    f.window->save(path);
    if (!saved) {
        QCOMPARE(recorder.titles(), QStringList{saveTitle});
        QCOMPARE(recorder.records.first().kind, ReportKind::Critical);
        QCOMPARE(recorder.texts(),
                 QStringList{QStringLiteral("The project was not saved: opening it again would need more than %1 MB "
                                            "of memory, more than this computer has.")
                                 .arg(ReadingBudget::megabytes(need - 1))});
        QCOMPARE(readFile(path), before);
        QVERIFY(f.window->checkWantToSave());
        return;
    }
    QCOMPARE(recorder.texts(), QStringList());
    QVERIFY(readFile(path) != before);

    if (unasked < 1.0)
        recorder.queueAnswer(QMessageBox::Open);
    f.window->open(path);
    QStringList asked;
    if (unasked < 1.0)
        asked << QStringLiteral("This project needs about %1 MB of memory to open.")
                     .arg(ReadingBudget::megabytes(need) + 1);
    QCOMPARE(recorder.texts(), asked);
    QCOMPARE(f.repCount(), 1);
    QCOMPARE(f.rep(0)->charts().size(), 2);
    QVERIFY(f.rep(0)->keptCharts.isEmpty());
    int actions = 0;
    for (GXChart* read : f.rep(0)->charts())
        actions += read->listObjV.size() - 2;
    QCOMPARE(actions, 4 + 8 + 6);
}

void TstReopen::entryTooLargeToReadIsNotSaved_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("saved");

    // A Cyrillic letter is two bytes in the file; the bound on one entry
    // lies between the document's characters and its bytes.
    QTest::newRow("letters under the entry bound, bytes past it") << QStringLiteral("Ж") << "entry" << false;
    QTest::newRow("as many plain letters") << QStringLiteral("x") << "entry" << true;
    // The open refuses a document whose bytes and text would pass the
    // ceiling: its bytes a third of it.
    QTest::newRow("bytes past a third of the ceiling") << QStringLiteral("Ж") << "ceiling" << false;
}

// A save never writes a chart the open would refuse as too large to be
// read: it names the chart and its size, writes nothing, and the file and
// the project stay as they were.
void TstReopen::entryTooLargeToReadIsNotSaved()
{
    QFETCH(QString, letter);
    QFETCH(QString, limit);
    QFETCH(bool, saved);

    ProjectFixture f;
    GXChart* small = addChart(f.rep(0), 0);
    addActions(small, 1, QStringLiteral("Small "));
    const QString path = f.cwd.filePath(QStringLiteral("long.gxpro"));
    {
        ReportRecorder quiet;
        f.window->save(path);
        QCOMPARE(quiet.texts(), QStringList());
    }
    const QByteArray before = readFile(path);

    const int letters = 60000;
    GXChart* chart = addChart(f.rep(0), 2000);
    addActions(chart, 1, QString(letters, letter.at(0)));
    f.stack->push(new QUndoCommand(QStringLiteral("long text")));
    const QByteArray document = documentOf(chart);
    const qint64 characters = QString::fromUtf8(document).size();
    // Between the characters and the bytes of the Cyrillic document: the
    // same for the plain one, whose bytes are its characters.
    const qint64 bound = characters + letters / 2;
    QVERIFY(document.size() < bound || letter != QLatin1String("x"));
    QVERIFY(document.size() > bound || letter == QLatin1String("x"));
    const qint64 far = qint64(1) << 40;
    std::unique_ptr<Limits> limits(limit == QLatin1String("entry") ? new Limits(far, 2 * far, bound)
                                                                  : new Limits(far / 4, 3 * bound));

    ReportRecorder recorder;
    f.window->save(path);
    if (saved) {
        QCOMPARE(recorder.texts(), QStringList());
        f.window->open(path);
        QCOMPARE(recorder.texts(), QStringList());
        QCOMPARE(f.rep(0)->charts().size(), 2);
        QVERIFY(f.rep(0)->keptCharts.isEmpty());
        return;
    }
    QCOMPARE(recorder.titles(), QStringList{saveTitle});
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("The project was not saved: these charts would be too large to be read back "
                                        "from the file, where one chart can take at most %1 on this computer:\n"
                                        "%2, chart %3 (%4)")
                             .arg(QLocale().formattedDataSize(bound), f.rep(0)->name(),
                                  chart->startVLine()->objectName(),
                                  QLocale().formattedDataSize(document.size()))});
    QCOMPARE(readFile(path), before);
    QVERIFY(f.window->checkWantToSave());
}

TARVIX_TEST(TstReopen)
#include "tst_reopen.moc"
