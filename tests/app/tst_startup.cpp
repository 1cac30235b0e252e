/*
 * Tests for the program's start-up: the language question on the start screen and the settings
 * file behind it, the two-second rule before the main window appears, the start screen's texts and
 * pictures, tag names, and a project named on the command line. runStartup drives Startup::run
 * with a window factory that records the state at the moment the main window is made, and returns
 * a ProbeWindow that notes when it is shown and then closes. A single-shot timer acts on the start
 * screen while the start-up waits. Tests that touch tarvix.ini run in a temporary working
 * directory, and Defs is reset after each start-up so one run's language does not reach the next.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/imagecompare.h"
#include "tests/common/tempcwd.h"
#include "tests/common/testregistry.h"
#include "tests/files/chartdocfixtures.h"

#include "app/mainwindow.h"
#include "app/splash.h"
#include "app/startup.h"
#include "app/zrepozitories.h"
#include "model/defs.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// A main window that notes when it is first shown and then closes itself,
// which ends the application's event loop.
class ProbeWindow : public QWidget
{
public:
    // Both pointers must outlive the window; in runStartup they point into the Run and the clock,
    // which live until Startup::run returns.
    explicit ProbeWindow(qint64* shownAt, const QElapsedTimer* clock)
        : shownAt(shownAt), clock(clock) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // shownAt starts at -1, so only the first show is timed and only it schedules the close;
        // later show events change nothing.
        if (*shownAt < 0) {
            *shownAt = clock->elapsed();
            // The close is deferred to the event loop rather than done inside the show event
            // itself.
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }

private:
    qint64* shownAt;
    const QElapsedTimer* clock;
};

// Returns the first top-level Splash, or null when there is none; tests use the null to check that
// the start screen is gone.
Splash* findSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<Splash*>(w))
            return splash;
    }
    return nullptr;
}

bool russianActive()
{
    // With no translator installed, translate returns the source text, so any other result means a
    // translation is loaded.
    return QCoreApplication::translate("QObject", "version") != QLatin1String("version");
}

int storedLang()
{
    // Reads the settings file in the current folder; -100 means the key is missing, while a value
    // that is not a number reads as 0.
    return QSettings(QStringLiteral("tarvix.ini"), QSettings::IniFormat)
        .value(QStringLiteral("main/lang"), -100).toInt();
}

void writeIni(const QString& value)
{
    QFile file(QStringLiteral("tarvix.ini"));
    // On failure QVERIFY returns from this helper only and the test is marked failed; the caller
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The whole file is replaced by one [main] section, and the value is written as given, so
    // non-numeric text can be stored.
    file.write("[main]\nlang=" + value.toUtf8() + "\n");
}

// The defaults mark a stage that was never reached; windowMade stays false when the start-up ends
// without making a main window.
struct Run {
    int exitCode = -1;
    bool windowMade = false;
    qint64 madeAt = -1;
    qint64 shownAt = -1;
    int fileAtMake = -100;
    int secondsAtMake = -1;
    bool russianAtMake = false;
};

// Runs the whole start-up; `atChoice` acts on the start screen after
// `choiceDelay` ms while it waits for a language.
Run runStartup(int choiceDelay, const std::function<void(Splash*)>& atChoice)
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    // The timer is armed before Startup::run, so it fires inside the start-up's own event loop
    // after choiceDelay ms.
    if (atChoice) {
        QTimer::singleShot(choiceDelay, [&] {
            if (Splash* splash = findSplash())
                atChoice(splash);
        });
    }
    // Startup::run calls this factory only when it makes the main window; the recorded values show
    // the file, the translation and the start screen's second count at that moment.
    run.exitCode = Startup::run(*qApp, [&] {
        run.windowMade = true;
        run.madeAt = clock.elapsed();
        run.fileAtMake = storedLang();
        run.russianAtMake = russianActive();
        if (Splash* splash = findSplash())
            run.secondsAtMake = splash->seconds;
        return std::unique_ptr<QWidget>(new ProbeWindow(&run.shownAt, &clock));
    });
    // Without this the Defs singleton would keep this run's language for the next test.
    Defs::resetInstance();
    return run;
}

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void languageAtStartup_data();
    void languageAtStartup();
    void russianFromAnyFolder();
    void exitEndsWithoutMainWindow();
    void closingTheStartScreenIsExit();
    void twoSecondRule_data();
    void twoSecondRule();
    void versionLineAndPictures();
    void tagNames_data();
    void tagNames();
    void projectOnCommandLine_data();
    void projectOnCommandLine();
    void projectOpenedFromCommandLine_data();
    void projectOpenedFromCommandLine();
};

void TstStartup::languageAtStartup_data()
{
    // A null string means no file at all, which is not the same as an empty value written to the
    // file.
    QTest::addColumn<QString>("ini");      // null: no settings file at all
    QTest::addColumn<int>("fileDuringStart");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<int>("fileAfter");

    // Only a stored 1 or 2 skips the question. In every other row the file reads 0 while the
    // question waits, and clicking English then leaves 2; the row with 1 keeps 1 and is Russian
    // when the window is made.
    QTest::newRow("no file") << QString() << 0 << true << true << 2;
    QTest::newRow("3") << "3" << 0 << true << true << 2;
    QTest::newRow("0") << "0" << 0 << true << true << 2;
    QTest::newRow("-1") << "-1" << 0 << true << true << 2;
    QTest::newRow("not a number") << "abc" << 0 << true << true << 2;
    QTest::newRow("1") << "1" << 1 << false << true << 1;
    QTest::newRow("2") << "2" << 2 << false << false << 2;
}

void TstStartup::languageAtStartup()
{
    QFETCH(QString, ini);
    QFETCH(int, fileDuringStart);
    QFETCH(bool, asks);
    QFETCH(bool, russian);
    QFETCH(int, fileAfter);

    TempWorkingDir cwd;
    if (!ini.isNull())
        writeIni(ini);

    bool asked = false;
    int fileSeen = -100;
    bool russianSeen = false;
    // While the start screen waits (or, with a stored language, when the main
    // window is made) the file and the translation show the state at start.
    Run run = runStartup(150, [&](Splash* splash) {
        // The run counts as asked only when the English button is visible; when it is hidden the
        // callback does nothing.
        if (!splash->findChild<QPushButton*>(QStringLiteral("btnEng"))->isVisible())
            return;
        asked = true;
        fileSeen = storedLang();
        russianSeen = russianActive();
        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("btnEng")), Qt::LeftButton);
    });
    QCOMPARE(asked, asks);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.windowMade);
    if (asks) {
        QCOMPARE(fileSeen, fileDuringStart);
        QCOMPARE(russianSeen, russian);
    } else {
        QCOMPARE(run.fileAtMake, fileDuringStart);
        QCOMPARE(run.russianAtMake, russian);
    }
    QCOMPARE(storedLang(), fileAfter);
    // Every row expects the translation to be gone once the run is over, the row that started in
    // Russian included.
    QVERIFY(!russianActive());
}

// The translation is built into the program: Russian chosen on the start
// screen loads in a folder that holds nothing but the settings file.
void TstStartup::russianFromAnyFolder()
{
    TempWorkingDir cwd;
    Run run = runStartup(150, [](Splash* splash) {
        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("btnRus")), Qt::LeftButton);
    });
    QVERIFY(run.windowMade);
    QCOMPARE(run.fileAtMake, int(Defs::langRussian));
    QVERIFY(run.russianAtMake);
    // Nothing is written to the folder besides the settings file, so the translation cannot have
    // come from a file there.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList({"tarvix.ini"}));
}

void TstStartup::exitEndsWithoutMainWindow()
{
    TempWorkingDir cwd;
    Run run = runStartup(150, [](Splash* splash) {
        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("btnExit")), Qt::LeftButton);
    });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.windowMade);
    // Even an exit stores 0 as the language.
    QCOMPARE(storedLang(), 0);
    QVERIFY(!findSplash());
}

void TstStartup::closingTheStartScreenIsExit()
{
    TempWorkingDir cwd;
    // Closing the start screen directly must behave like the Exit button: no main window and 0
    // stored.
    Run run = runStartup(150, [](Splash* splash) { splash->close(); });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.windowMade);
    QCOMPARE(storedLang(), 0);
}

void TstStartup::twoSecondRule_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("choiceDelay");   // -1: a stored language, no choice
    QTest::addColumn<int>("seconds");       // the start screen's count when the main window is made

    // The choices fall half a second after a tick, so the count does not hang
    // on the machine's speed: late timers still fire in the order they are due.
    QTest::newRow("stored language") << "2" << -1 << 0;
    QTest::newRow("choice after 1 s") << "0" << 1500 << 1;
    QTest::newRow("choice after 2 s") << "0" << 2500 << 2;
}

void TstStartup::twoSecondRule()
{
    QFETCH(QString, ini);
    QFETCH(int, choiceDelay);
    QFETCH(int, seconds);

    TempWorkingDir cwd;
    writeIni(ini);
    std::function<void(Splash*)> choose;
    if (choiceDelay >= 0) {
        choose = [](Splash* splash) {
            QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("btnEng")), Qt::LeftButton);
        };
    }
    Run run = runStartup(choiceDelay, choose);
    QVERIFY(run.windowMade);
    QCOMPARE(run.secondsAtMake, seconds);
    QVERIFY(run.shownAt >= 0);
    // The window is never shown before the rest of the two seconds has passed;
    // a whole second more would mean a wrong wait, however busy the machine.
    const qint64 rest = qMax(0, 2 - seconds) * 1000;
    const qint64 waited = run.shownAt - run.madeAt;
    QVERIFY2(waited >= rest && waited < rest + 1000, qPrintable(QString::number(waited)));
    // Counted from the start, the window never appears before two seconds in any row.
    QVERIFY2(run.shownAt >= 2000, qPrintable(QString::number(run.shownAt)));
}

void TstStartup::versionLineAndPictures()
{
    TempWorkingDir cwd;
    writeIni(QStringLiteral("0"));
    // Defs is created after the file stores 0, before the start screen is built.
    Defs::instance();
    Splash splash;
    auto* line = splash.findChild<QLabel*>(QStringLiteral("labelSplash"));
    auto* picture = splash.findChild<QLabel*>(QStringLiteral("labelImg"));
    auto* clock = splash.findChild<QLabel*>(QStringLiteral("labelClock"));
    QCOMPARE(line->text(), QStringLiteral("TextLabel"));
    QCOMPARE(clock->text(), QStringLiteral("0"));
    QCOMPARE(splash.size(), QSize(600, 400));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);

    splash.show();
    // With no language the start screen shows its buttons and the Russian picture.
    splash.retranslate(Defs::langNone);
    QVERIFY(splash.findChild<QPushButton*>(QStringLiteral("btnRus"))->isVisible());
    const QImage rus(QStringLiteral(":/images/tarvix_splash_rus.png"));
    const QImage eng(QStringLiteral(":/images/tarvix_splash_eng.png"));
    QVERIFY(!rus.isNull() && !eng.isNull());
    QCOMPARE(ImageCompare::difference(picture->pixmap(Qt::ReturnByValue).toImage(), rus), QString());

    // setEng stores English in Defs, sets the English version line and picture, and hides the
    // Russian and Exit buttons.
    splash.setEng();
    QCOMPARE(Defs::instance()->lang, Defs::langEnglish);
    QCOMPARE(line->text(),
             QStringLiteral("<FONT COLOR=#FFFFFF>Tarvix v0.1b r001 (c) The Tarvix developers 2015</FONT>"));
    QVERIFY(!splash.findChild<QPushButton*>(QStringLiteral("btnRus"))->isVisible());
    QVERIFY(!splash.findChild<QPushButton*>(QStringLiteral("btnExit"))->isVisible());
    QCOMPARE(ImageCompare::difference(picture->pixmap(Qt::ReturnByValue).toImage(), eng), QString());

    // Each call adds one second: two calls from 0 give 2, shown as "2".
    splash.updateClock();
    splash.updateClock();
    QCOMPARE(splash.seconds, 2);
    QCOMPARE(clock->text(), QStringLiteral("2"));
    Defs::resetInstance();
}

void TstStartup::tagNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    const QMap<int, QString> named = {
        {0, "begin"}, {1, "end"}, {2, "action"}, {3, "question"}, {4, "choice"},
        {5, "variant"}, {6, "variant_one"}, {7, "name_branch"}, {8, "address"},
        {9, "insertion"}, {10, "shelf"}, {12, "param"}, {13, "for"}, {14, "for_end"},
        {15, "output"}, {16, "input"}, {18, "pause"}, {19, "timer"}, {20, "synchro"},
        {21, "wait"}, {22, "parallel_process"}, {23, "para_emitter"},
        {24, "para_collector"}, {25, "para_vprimary"}, {26, "para_vterminator"},
        {33, "comment"}, {34, "comment_right"}, {35, "comment_left"},
        {37, "lcollector"}, {38, "vprimary"}, {39, "vterminator"}, {40, "rcollector"},
        {41, "arrow_emitter"}, {42, "down_collector"}, {43, "choice_emitter"},
        {44, "question_cycle"}, {45, "silhouette_up"}, {46, "silhouette_down"},
        {47, "connector_up"}, {48, "connector_down"}, {51, "impact"},
        {54, "shelf_left"}, {55, "shelf_right"}, {56, "left_upper"},
        {57, "left_downer"}, {63, "outlet"}};
    // The rows run from -1 to 64 inclusive; any id absent from the map, such as -1, 11, 17 or 64,
    // expects "unknow".
    for (int id = -1; id <= 64; ++id)
        QTest::addRow("%d", id) << id << named.value(id, QStringLiteral("unknow"));
}

void TstStartup::tagNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(Defs::tagName(id), name);
}

void TstStartup::projectOnCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startDir");
    QTest::addColumn<QString>("project");

    const QString start = QStringLiteral("/home/user/work");
    // The first argument is the program itself, so with nothing after it there is no project.
    QTest::newRow("none") << QStringList{"tarvix"} << start << QString();
    QTest::newRow("relative") << QStringList{"tarvix", "sub/demo.gxpro"} << start
                              << "/home/user/work/sub/demo.gxpro";
    QTest::newRow("in the start folder") << QStringList{"tarvix", "./demo.gxpro"} << start
                                         << "/home/user/work/demo.gxpro";
    QTest::newRow("above the start folder") << QStringList{"tarvix", "../demo.gxpro"} << start
                                            << "/home/user/demo.gxpro";
    QTest::newRow("absolute") << QStringList{"tarvix", "/data/demo.gxpro"} << start << "/data/demo.gxpro";
    // Only the first argument after the program name is used; later ones are ignored.
    QTest::newRow("only the first counts") << QStringList{"tarvix", "a.gxpro", "b.gxpro"} << start
                                           << "/home/user/work/a.gxpro";
}

// A project named from a shell is looked for where the shell stood, not in
// the program's folder.
void TstStartup::projectOnCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startDir);
    QFETCH(QString, project);
    QCOMPARE(MainWindow::startProject(arguments, startDir), project);
}

namespace {

// The documents of a repository's charts, in order, with the element names
// a reading gives anew set aside.
QStringList documentsOf(GXRep* rep)
{
    QStringList documents;
    for (GXChart* chart : rep->charts()) {
        QString xml;
        // A chart with no start line passes null as both ends of the block.
        Z_ObjectVertical* begin = chart->startVLine() ? chart->startVLine()->firstObjV() : nullptr;
        chart->structBlockToXml(begin, begin, xml);
        documents << normalizedNames(xml);
    }
    return documents;
}

} // namespace

void TstStartup::projectOpenedFromCommandLine_data()
{
    QTest::addColumn<QString>("file");      // what the argument names
    QTest::addColumn<QString>("complaint"); // the box's title, or empty for none

    QTest::newRow("saved project") << "saved" << QString();
    QTest::newRow("damaged file") << "damaged" << "Open TARVIX project";
    QTest::newRow("no such file") << "absent" << "Open TARVIX project";
}

// The window made with a project named on its command line shows that
// project's charts once it is shown; a file it cannot read is reported and
// the window starts with a fresh project of its own.
void TstStartup::projectOpenedFromCommandLine()
{
    QFETCH(QString, file);
    QFETCH(QString, complaint);

    ShellFixture f;
    const QString folder = f.cwd.filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("project.gxpro"));
    QStringList saved;
    if (file == QLatin1String("saved")) {
        // Reports raised while building the saved project are kept apart from the recorder checked
        // later.
        ReportRecorder quiet;
        f.window->createNewProject(QStringLiteral("noname"));
        f.window->cmd_createNewPrimitive(QPointF(0, 0));
        f.window->cmd_createNewPrimitive(QPointF(400, 0));
        f.window->save(path);
        saved = documentsOf(f.window->curRep());
        QCOMPARE(saved.size(), 2);
        QVERIFY(QFile::exists(path));
    } else if (file == QLatin1String("damaged")) {
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The bytes are not a project this program can read, so opening them must be reported.
        damaged.write("PK\x03\x04 not an archive at all");
    }
    // The first window is destroyed and its deferred deletes flushed, so that only the new
    // window's repository is left to inspect.
    f.window.reset();
    ShellFixture::flushDeletes();

    // Named relative to the folder the program is started in.
    QDir::setCurrent(f.cwd.path());
    ReportRecorder recorder;
    f.window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tarvix"), QStringLiteral("sub/project.gxpro")});
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    // A file that cannot be read gives exactly one box with the expected title; a good file gives
    // none.
    QCOMPARE(recorder.titles(), complaint.isEmpty() ? QStringList() : QStringList{complaint});
    const QList<GXRep*> reps = f.window->zRepozitories()->reps();
    QCOMPARE(reps.size(), 1);
    QCOMPARE(f.window->curRep(), reps.first());
    // A good file must give back the same two chart documents that were saved; otherwise the fresh
    // project must match the empty list.
    QCOMPARE(documentsOf(reps.first()), saved);
    for (GXChart* chart : reps.first()->charts())
        QCOMPARE(chart->startVLine()->scene(), static_cast<QGraphicsScene*>(reps.first()));
    // A loaded project takes its name from the file, while a fresh project after a failure is
    // named "noname".
    QCOMPARE(f.window->name(), complaint.isEmpty() ? QStringLiteral("project") : QStringLiteral("noname"));
    if (complaint.isEmpty())
        QCOMPARE(f.window->projectFileName(), QDir(folder).canonicalPath() + QStringLiteral("/project.gxpro"));
    // Opening the project from the command line leaves nothing to undo.
    QCOMPARE(f.window->undoStack->count(), 0);
}

TARVIX_TEST(TstStartup)
#include "tst_startup.moc"
