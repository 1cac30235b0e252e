/*
 * Drives the main window through the whole project lifecycle: describing a project as XML, saving
 * it as a ZIP archive of one description and one document per chart, opening such archives, and
 * refusing or reporting broken, crafted, oversized or foreign files. Each test builds a fixture
 * window, calls its save, open, new or close entry points, and reads what a ReportRecorder caught
 * of the message boxes; queued answers decide what each question returns. Most failure tests take
 * a snapshot of repositories, charts, tabs, undo stack, file name and working directory first and
 * compare it afterwards, so a rejected step must leave all of them untouched. Static limits (entry
 * size, archive size, reading budget) are changed around a single call and restored, by hand or
 * through TestLimits, so the next test sees the defaults.
 */
#include "tests/app/tst_copyfixture.h"
#include "tests/app/tst_projectfixture.h"
#include "tests/common/testregistry.h"

#include "app/dlgrenamerep.h"
#include "app/filedialogs.h"
#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "files/openingcount.h"
#include "files/projectarchive.h"
#include "files/readingbudget.h"
#include "elements/z_action.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "tests/common/craftedzip.h"
#include "tests/common/failingdisk.h"
#include "ui_mainwindow.h"
#include "model/grabber.h"

#include <QLibraryInfo>
#include <QLineEdit>
#include <QAction>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

using namespace ProjectTest;

namespace {

// A project file made by the test: repository "First" with three charts,
// one of whose documents is absent and one unreadable, and "R&<>\"" without
// charts; seven view records, of which one names no repository, one repeats
// an index and two have bad factors.
QByteArray madeDescription()
{
    // The rows are chosen so that openMadeProject can check each rule of the reader: the second
    // name arrives escaped and must decode to R&<>", index 2 carries five factor numbers yet still
    // opens at zoom 0.5, index 3 names no repository and the repeated index 1 are both dropped,
    // and indices 4 and 5 are the two bad factors. The geo_locate row gives the window the size
    // 700 by 500.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro
           + "<reps quantity=\"2\">\n" + repLine("First", "repA")
           + "<chart chart_uuid=\"c1\"/><chart chart_uuid=\"c2\"/><chart chart_uuid=\"c3\"/></rep>\n"
           + repLine("R&amp;&lt;&gt;&quot;", "repB") + "</rep></reps>\n"
             "<viewports quantity=\"7\" current=\"1\">\n"
             "<viewport index=\"0\" rep_name_uuid=\"repA\" factor=\"2 0 0\"/>\n"
             "<viewport index=\"1\" rep_name_uuid=\"repB\" factor=\"1 100 50\"/>\n"
             "<viewport index=\"2\" rep_name_uuid=\"repA\" factor=\"0.5 0 0 0 0\"/>\n"
             "<viewport index=\"3\" rep_name_uuid=\"nowhere\" factor=\"1 0 0\"/>\n"
             "<viewport index=\"1\" rep_name_uuid=\"repA\" factor=\"1 0 0\"/>\n"
             "<viewport index=\"4\" rep_name_uuid=\"repB\" factor=\"3 0\"/>\n"
             "<viewport index=\"5\" rep_name_uuid=\"repB\" factor=\"1e30 0 0\"/>\n"
             "</viewports>\n"
             "<geo_locate v=\"40 50 700 500\"/>\n"
             "</gxpro>\n";
}

} // namespace

class TstLifecycle : public QObject
{
    Q_OBJECT
private slots:
    void newProjectDescription_data();
    void newProjectDescription();
    void archiveEntries();
    void openMadeProject();
    void roundTrip();
    void unreadableChartKept();
    void openBounds();
    void failedOpen_data();
    void failedOpen();
    void notAProjectFile_data();
    void notAProjectFile();
    void failedSave();
    void craftedOpen_data();
    void craftedOpen();
    void openBudget_data();
    void openBudget();
    void largeChartOpens();
    void grownProjectReopens_data();
    void grownProjectReopens();
    void saveQuestion_data();
    void saveQuestion();
    void closeAndNew();
    void openedProjectAsksOnlyAfterAnEdit();
    void editsWithoutAShownChartAsk_data();
    void editsWithoutAShownChartAsk();
    void foreignFileAsks();
    void saveKeepsTypedHiddenText();
    void windowSizeBoundedByDesktop();
    void windowPlaceOffEveryScreen();
    void russianBoxButtons_data();
    void russianBoxButtons();
    void qtsOwnTextsInRussian();
};

void TstLifecycle::newProjectDescription_data()
{
    QTest::addColumn<bool>("withChart");
    QTest::newRow("new project") << false;
    QTest::newRow("with a chart") << true;
}

// Compares the complete text of projectToXml with a literal built here, so any change of attribute
// order, indentation, escaping or line breaks fails the test, not only a change of values.
void TstLifecycle::newProjectDescription()
{
    QFETCH(bool, withChart);
    ProjectFixture f;
    GXRep* rep = f.rep(0);
    QVERIFY(rep);
    QString chartLine;
    QString qtyLine;
    if (withChart) {
        // The chart's uuid in the description is the objectName of its start line, the same name
        // its document gets in the archive.
        GXChart* chart = addChart(rep, 0);
        chartLine = QStringLiteral("            <chart chart_uuid=\"%1\"/>\n")
                        .arg(chart->startVLine()->objectName());
        QVERIFY(!chart->listObjV.isEmpty());
        // The object count is written only when there is a chart, and equals the number of icons
        // in the chart's walk list.
        qtyLine = QStringLiteral("    <qty_objv v=\"%1\"/>\n").arg(chart->listObjV.size());
    }

    QString text;
    f.window->projectToXml(text);

    // The values that vary are taken out and checked by pattern; the rest
    // must match to the character.
    auto value = [&text](const QString& pattern) {
        // Returns the first capture group of the first match, or an empty string when nothing
        // matches; an empty value then fails the pattern checks that follow.
        return QRegularExpression(pattern).match(text).captured(1);
    };
    const QString created = value(QStringLiteral(" creation_time=\"([^\"]*)\""));
    const QString modified = value(QStringLiteral(" last_modify_time=\"([^\"]*)\""));
    const QString factor = value(QStringLiteral(" factor=\"([^\"]*)\""));
    const QString state = value(QStringLiteral("<!\\[CDATA\\[([^\\]]*)\\]\\]>"));
    const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"));
    QVERIFY(iso.match(created).hasMatch());
    QVERIFY(iso.match(modified).hasMatch());
    // A fresh view is unscaled, so the factor starts with 1; the two offsets may be negative or
    // written with an exponent.
    QVERIFY(QRegularExpression(QStringLiteral("^1 -?[0-9.e+]+ -?[0-9.e+]+$")).match(factor).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$")).match(state).hasMatch());
    // The CDATA block is the window's saveState(0) in Base64, so the text also checks that the
    // state is written unchanged.
    QCOMPARE(state, QString::fromLatin1(f.window->saveState(0).toBase64()));
    QCOMPARE(created, f.window->header().creationTime);

    // geo_locate is written from the window's current position and size, read back here at the
    // time of the compare.
    const QRect g(f.window->pos(), f.window->size());
    const QString expected =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<gxpro version_format=\"0.1\" version=\"0.1\" release=\"1\" editing=\"yes\" "
                       "creation_time=\"%1\" last_modify_time=\"%2\">\n"
                       "    <reps quantity=\"1\">\n"
                       "        <rep rep_name=\"New\" rep_name_uuid=\"%3\" rep_version=\"0.1\" "
                       "rep_release=\"1\" rep_creation_time=\"%1\" rep_last_modify_time=\"%2\" "
                       "rep_editing=\"yes\" rep_space=\"-50000 -50000 100000 100000\">\n")
            .arg(created, modified, rep->objectName())
        + chartLine
        + QStringLiteral("        </rep>\n"
                         "    </reps>\n"
                         "    <viewports quantity=\"1\" current=\"0\">\n"
                         "        <viewport index=\"0\" rep_name_uuid=\"%1\" factor=\"%2\"/>\n"
                         "    </viewports>\n"
                         "    <geo_state><![CDATA[%3]]></geo_state>\n")
              .arg(rep->objectName(), factor, state)
        + QStringLiteral("    <geo_locate v=\"%1 %2 %3 %4\"/>\n")
              .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
        + qtyLine + QStringLiteral("</gxpro>\n");
    QCOMPARE(text, expected);
}

void TstLifecycle::archiveEntries()
{
    ProjectFixture f;
    GXRep* rep = f.rep(0);
    const QString first = addChart(rep, 0)->startVLine()->objectName();
    const QString second = addChart(rep, 400)->startVLine()->objectName();
    // Notes are typed in the notepad so that the compare at the end can show a save leaves them in
    // the pane.
    auto* notepad = f.window->findChild<QTextEdit*>(QStringLiteral("text_notepad"));
    QVERIFY(notepad);
    notepad->setPlainText(QStringLiteral("my notes"));

    ReportRecorder recorder;
    const QString path = f.cwd.filePath(QStringLiteral("two.gxpro"));
    f.window->save(path);
    const QString folder = QStringLiteral("REPS/") + rep->objectName();
    // The list is compared in order: the three top folders, then project.xml, then the
    // repository's folder and one document per chart, named by the start line of each chart in the
    // order they were added.
    QCOMPARE(entryNames(path),
             (QStringList{QStringLiteral("REPS/"), QStringLiteral("BOOKS/"), QStringLiteral("IMAGES/"),
                          QStringLiteral("project.xml"), folder + QStringLiteral("/"),
                          folder + QLatin1Char('/') + first + QStringLiteral(".xml"),
                          folder + QLatin1Char('/') + second + QStringLiteral(".xml")}));
    QString description;
    f.window->projectToXml(description);
    // The stored description is byte for byte the UTF-8 of projectToXml, so what the tests read
    // from projectToXml is what lands on disk.
    QCOMPARE(QZipReader(path).fileData(QStringLiteral("project.xml")), description.toUtf8());
    QCOMPARE(notepad->toPlainText(), QStringLiteral("my notes"));
    // A save to a named file says nothing.
    QCOMPARE(recorder.count(), 0);

    // Without repositories only the folders and the description remain.
    recorder.queueAnswer(QMessageBox::Discard);
    // The project holds charts, so closing asks first; the queued Discard lets it close without
    // saving.
    f.window->closePrj();
    const QString empty = f.cwd.filePath(QStringLiteral("empty.gxpro"));
    // With no repository left, the archive still gets its three folders and the description, and
    // nothing else.
    f.window->save(empty);
    QCOMPARE(entryNames(empty), (QStringList{QStringLiteral("REPS/"), QStringLiteral("BOOKS/"),
                                             QStringLiteral("IMAGES/"), QStringLiteral("project.xml")}));

    // Ctrl+S confirms; Save as writes the same archive silently, to exactly
    // the chosen path, and names the project after it.
    recorder.clear();
    // After a close the project's file is noname.gxpro in the working folder, so a plain save
    // writes there and shows one box.
    f.window->save();
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("Tarvix")});
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
    QVERIFY(QFile::exists(f.cwd.filePath(QStringLiteral("noname.gxpro"))));
    recorder.clear();
    // The chosen name has no extension; the checks below require the file at exactly that path,
    // and the project and title to take the name as chosen.
    f.saveAnswer = f.cwd.filePath(QStringLiteral("plain"));
    f.window->saveAs();
    QCOMPARE(recorder.count(), 0);
    // The first two captions passed to the save dialog are its title and its file filter.
    QCOMPARE(f.captions.mid(0, 2),
             (QStringList{QStringLiteral("Save TARVIX project"), QStringLiteral("Tarvix (*.gxpro)")}));
    QVERIFY(QFile::exists(f.saveAnswer));
    QCOMPARE(f.window->name(), QStringLiteral("plain"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvix: plain"));
    QCOMPARE(f.window->projectFileName(), f.saveAnswer);
}

void TstLifecycle::openMadeProject()
{
    ProjectFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("made.by.test.zip"));
    // One chart document, written by a chart of a scratch repository.
    QByteArray document;
    {
        // The scratch repository lives only in this block; its chart writes a document with one
        // action, which becomes c1's entry in the made archive.
        GXRep scratch(f.window.get(), nullptr);
        auto* chart = new GXChart(&scratch, 300, 20, 0, QString());
        addAction(chart);
        QString text;
        // From the first icon to itself is the range that writes the whole chart, as the fixture's
        // document() also uses it.
        chart->structBlockToXml(chart->startVLine()->firstObjV(), chart->startVLine()->firstObjV(), text);
        document = text.toUtf8();
    }
    ShellFixture::flushDeletes();
    // c1 gets the real document, c2 has no entry at all, and c3 holds only an unfinished start
    // tag; repB gets no folder.
    writeZip(path, {{QStringLiteral("REPS"), {}, true},
                    {QStringLiteral("BOOKS"), {}, true},
                    {QStringLiteral("IMAGES"), {}, true},
                    {QStringLiteral("project.xml"), madeDescription(), false},
                    {QStringLiteral("REPS/repA"), {}, true},
                    {QStringLiteral("REPS/repA/c1.xml"), document, false},
                    {QStringLiteral("REPS/repA/c3.xml"), "<gxstruct version_format=\"0.1\"", false}});
    // An undo step makes the open project count as changed, so opening asks first and the queued
    // Discard answers it.
    f.stack->push(new QUndoCommand(QStringLiteral("before")));

    // The step before is a change of the project: it is not saved.
    ReportRecorder recorder;
    recorder.queueAnswer(QMessageBox::Discard);
    f.window->open(path);
    QCOMPARE(recorder.records.value(0).kind, ReportKind::Question);

    // Each of the two bad factors gives its own box with the same text.
    QCOMPARE(recorder.texts().count(QStringLiteral("Error factor. 3")), 2);
    // The absent and the unreadable document are named in one box; neither
    // gets a chart in its place.
    QCOMPARE(recorder.titles().count(QStringLiteral("open")), 3);
    // Three boxes are titled "open": the two factor reports and one listing unread charts; indexOf
    // finds the first, which the check requires to be the chart list.
    const QString unread = recorder.texts().at(recorder.titles().indexOf(QStringLiteral("open")));
    QVERIFY2(unread.contains(QStringLiteral("First, chart c2: not in the file"))
                 && unread.contains(QStringLiteral("First, chart c3: ")) && !unread.contains(QStringLiteral("c1")),
             qPrintable(unread));
    QCOMPARE(f.treeTexts(), (QStringList{QStringLiteral("First"), QStringLiteral("R&<>\"")}));
    QCOMPARE(f.repCount(), 2);
    QCOMPARE(f.rep(0)->charts().size(), 1);
    // The chart read from c1 keeps the position 300 20 at which the scratch chart was made.
    QCOMPARE(chartShape(f.rep(0)->charts().at(0)), QStringLiteral("0 2 1 at 300 20"));
    // Every chart read in must hang in the scene of its own repository.
    for (GXChart* chart : f.rep(0)->charts())
        QVERIFY(chart->startVLine() && chart->startVLine()->scene() == f.rep(0));
    QVERIFY(f.rep(1)->charts().isEmpty());
    QCOMPARE(f.rep(0)->header.version, QStringLiteral("2.5"));
    QCOMPARE(f.rep(0)->header.space, QStringLiteral("-50000 -50000 100000 100000"));
    // The repositories keep names of their own.
    QVERIFY(f.rep(0)->objectName() != QLatin1String("repA"));

    // Tabs for the indices 0, 1, 2, 4 and 5, in that order; 1 is current.
    QCOMPARE(f.tabs->count(), 5);
    // Five tabs remain after the two dropped records; the bad factors of indices 4 and 5 fall back
    // to zoom 1.
    const QList<GXRep*> shown{f.rep(0), f.rep(1), f.rep(0), f.rep(1), f.rep(1)};
    const QList<double> zoom{2, 1, 0.5, 1, 1};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(f.viewAt(i)->rep(), shown.at(i));
        QCOMPARE(f.viewAt(i)->transform().m11(), zoom.at(i));
    }
    // current="1" selects the tab of the first record with index 1, which is repB's, since the
    // repeated index 1 was dropped.
    QCOMPARE(f.tabs->currentIndex(), 1);
    // The label doubles the "&" so that it shows as written.
    QVERIFY(f.tabs->tabText(1).contains(QLatin1String("R&&<>\"")));

    QCOMPARE(f.window->header().version, QStringLiteral("2.5"));
    QCOMPARE(f.window->header().creationTime, QStringLiteral("2020-01-02T03:04:05"));
    QCOMPARE(f.window->name(), QStringLiteral("made.by.test"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvix: made.by.test"));
    // The project takes the complete base name made.by.test, and its file name gets the .gxpro
    // suffix in place of .zip.
    QCOMPARE(f.window->projectFileName(), dir.filePath(QStringLiteral("made.by.test.gxpro")));
    // The open moves the working directory to the file's folder; the canonical path is compared
    // since the temporary folder's path may run through links.
    QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    QCOMPARE(f.window->size(), QSize(700, 500));
    // Opening empties the undo stack, including the step pushed before.
    QCOMPARE(f.stack->count(), 0);

    // Opened before the window is shown, the current view is centred again
    // once it has its real size.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Processing events once more lets the view's re-centring run after the window has its real
    // size.
    QCoreApplication::processEvents();
    Viewer* view = f.viewAt(1);
    // The viewport's middle must land on 100 50, the offsets of index 1's factor; one unit of
    // tolerance covers the halving of the viewport's size in whole pixels.
    const QPointF centre = view->mapToScene(view->viewport()->width() / 2, view->viewport()->height() / 2);
    QVERIFY2(qAbs(centre.x() - 100) <= 1 && qAbs(centre.y() - 50) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y())));
}

void TstLifecycle::roundTrip()
{
    ProjectFixture f;
    // The name holds every character XML escapes in attributes, plus an apostrophe, to test
    // escaping and reading back.
    const QString odd = QStringLiteral("a&b<c>\"d'e");
    f.window->setNameRep(f.rep(0), odd);
    addChart(f.rep(0), 0);
    // Only the second chart gets an action, so the two shapes differ and their order after the
    // reopen is checked too.
    addAction(addChart(f.rep(0), 500));
    const QStringList shapes{chartShape(f.rep(0)->charts().at(0)), chartShape(f.rep(0)->charts().at(1))};
    QCOMPARE(shapes.at(1), QStringLiteral("0 2 1 at 500 0"));
    // Zoom 2 on the only view must come back through the viewport factor.
    f.viewAt(0)->setTransform(QTransform::fromScale(2, 2));
    const QString oldRep = f.rep(0)->objectName();
    const QString created = f.window->header().creationTime;

    ReportRecorder recorder;
    const QString path = f.cwd.filePath(QStringLiteral("trip.gxpro"));
    f.window->save(path);
    recorder.queueAnswer(QMessageBox::Discard);
    f.window->createNewProject(QString());
    QCOMPARE(f.treeTexts(), QStringList{QStringLiteral("New")});
    recorder.clear();

    f.window->open(path);
    // A clean round trip shows no box at all; on failure the joined texts say which appeared.
    QVERIFY2(recorder.count() == 0, qPrintable(recorder.texts().join(QLatin1Char('|'))));
    QCOMPARE(f.treeTexts(), QStringList{odd});
    QCOMPARE(f.rep(0)->charts().size(), 2);
    QCOMPARE((QStringList{chartShape(f.rep(0)->charts().at(0)), chartShape(f.rep(0)->charts().at(1))}),
             shapes);
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.viewAt(0)->transform().m11(), 2.0);
    QCOMPARE(f.window->header().creationTime, created);
    // The reopened repository has a new object name, like every opened one.
    QVERIFY(f.rep(0)->objectName() != oldRep);

    // The next save writes under the new names, and the description agrees.
    recorder.queueAnswer(QMessageBox::Yes);
    f.window->save(path);
    const QStringList names = entryNames(path);
    // The next save names the repository's folder after its new object name, not the one it was
    // read from.
    QVERIFY(names.contains(QStringLiteral("REPS/") + f.rep(0)->objectName() + QLatin1Char('/')));
    // Inside a double-quoted attribute the apostrophe stays literal while &, <, > and " are
    // escaped.
    QVERIFY(QString::fromUtf8(QZipReader(path).fileData(QStringLiteral("project.xml")))
                .contains(QStringLiteral("rep_name=\"a&amp;b&lt;c&gt;&quot;d'e\"")));
}

// A chart whose document cannot be read is not shown and not replaced; every
// save writes its stored bytes back unchanged, while the other charts open
// and edit as usual.
void TstLifecycle::unreadableChartKept()
{
    ProjectFixture f;
    addChart(f.rep(0), 0);
    GXChart* doomed = addChart(f.rep(0), 500);
    addAction(doomed);
    const QString brokenId = doomed->startVLine()->objectName();
    // The End's name is what the broken document will claim as the line's first icon.
    const QString endName = doomed->startVLine()->lastObjV()->objectName();
    const QString path = f.cwd.filePath(QStringLiteral("two.gxpro"));
    ReportRecorder recorder;
    f.window->save(path);

    // The second chart's line names its End as its first icon.
    QList<Entry> entries;
    QByteArray broken;
    {
        QZipReader zip(path);
        for (const auto& info : zip.fileInfoList()) {
            QByteArray data = zip.fileData(info.filePath);
            if (info.filePath.endsWith(brokenId + QStringLiteral(".xml"))) {
                // The value of vl_first is swapped for the End's name, so the document still
                // parses but its links no longer agree.
                const int at = data.indexOf("<vl_first v=\"");
                QVERIFY(at > 0);
                // from is the index just past the opening quote; the replaced length runs up to
                // the next quote, so only the value changes.
                const int from = at + int(qstrlen("<vl_first v=\""));
                data.replace(from, data.indexOf('"', from) - from, endName.toUtf8());
                broken = data;
            }
            // Every entry is copied, the edited one included, and the archive is written again
            // from the list.
            entries.append({info.filePath, data, bool(info.isDir)});
        }
    }
    QVERIFY(!broken.isEmpty());
    writeZip(path, entries);

    recorder.queueAnswer(QMessageBox::Discard);
    f.window->createNewProject(QString());
    recorder.clear();
    f.window->open(path);
    // One box, titled "open", reports the broken chart by its repository and id.
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("open")});
    QVERIFY2(recorder.texts().first().contains(QStringLiteral("New, chart ") + brokenId + QStringLiteral(": Broken links")),
             qPrintable(recorder.texts().first()));
    QCOMPARE(f.rep(0)->charts().size(), 1);
    GXChart* good = f.rep(0)->charts().first();
    // An action is added to the good chart, so each save writes a changed document beside the one
    // kept as read.
    addAction(good);
    QCOMPARE(chartShape(good), QStringLiteral("0 2 1 at 0 0"));

    // Saved twice, the stored document comes back byte for byte, and the
    // description still lists it.
    for (int round = 0; round < 2; ++round) {
        recorder.clear();
        f.window->save();
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
        QZipReader zip(path);
        const QString folder = QStringLiteral("REPS/") + f.rep(0)->objectName() + QLatin1Char('/');
        // The kept document's bytes come back unchanged on every round, under the repository's
        // current folder name.
        QCOMPARE(zip.fileData(folder + brokenId + QStringLiteral(".xml")), broken);
        QVERIFY(zip.fileData(QStringLiteral("project.xml")).contains(brokenId.toUtf8()));
        // The good chart's document is written again and carries the added action.
        QVERIFY(zip.fileData(folder + good->startVLine()->objectName() + QStringLiteral(".xml")).contains("action"));
    }
}

void TstLifecycle::openBounds()
{
    ProjectFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.gxpro"));
    // The second chart's document is beyond the bound, and the object count
    // would overflow the progress bar's range.
    const QByteArray description =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro + "<reps quantity=\"1\">"
        + repLine("R", "r") + "<chart chart_uuid=\"small\"/><chart chart_uuid=\"big\"/></rep></reps>"
        + "<viewports quantity=\"1\" current=\"0\"><viewport index=\"0\" rep_name_uuid=\"r\" "
          "factor=\"1 0 0\"/></viewports><qty_objv v=\"2147483647\"/></gxpro>";
    // The small chart has no entry, and the big one's 5000 bytes are over the bound set below.
    writeZip(path, {{QStringLiteral("project.xml"), description, false},
                    {QStringLiteral("REPS/r/big.xml"), QByteArray(5000, ' '), false}});

    // The bound is lowered to 4000 for this one open and restored right after, so later tests see
    // the default.
    const qint64 limit = ProjectArchiveReader::maxEntryBytes();
    ProjectArchiveReader::setMaxEntryBytes(4000);
    ReportRecorder recorder;
    f.window->open(path);
    ProjectArchiveReader::setMaxEntryBytes(limit);

    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("open")});
    // Both reasons come in one box, in two groups: charts that are dropped and charts kept as
    // stored and saved back unchanged.
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("These charts could not be read, are not shown and are not kept:\n"
                                        "R, chart small: not in the file\n"
                                        "These charts could not be read and are not shown; they are kept as "
                                        "stored and saved back unchanged:\n"
                                        "R, chart big: too large to be read")});
    QCOMPARE(f.treeTexts(), QStringList{QStringLiteral("R")});
    QVERIFY(f.rep(0)->charts().isEmpty());
    QCOMPARE(f.window->name(), QStringLiteral("big"));

    // Opened without any view, the status bar does not go on saying it loads.
    writeZip(path, {{QStringLiteral("project.xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro + "<reps quantity=\"1\">"
                         + repLine("R", "r") + "</rep></reps></gxpro>",
                     false}});
    // The second description has no viewports: the open shows nothing, makes no tabs and reports
    // no box.
    recorder.clear();
    f.window->open(path);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.tabs->count(), 0);
    QCOMPARE(f.window->stRepMode()->text(), QStringLiteral(" No data "));
}

void TstLifecycle::failedOpen_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("error");

    const QByteArray prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray header = "<gxpro version_format=\"0.1\" version=\"1\" release=\"1\" editing=\"yes\" "
                              "creation_time=\"c\" last_modify_time=\"m\">";
    const QByteArray rep = repLine("n", "u");
    // Wraps a body in the prolog, the full header and the closing root tag, so each row breaks
    // exactly one thing.
    auto within = [&](const QByteArray& body) { return prolog + header + body + "</gxpro>"; };

    QTest::newRow("other root") << prolog + "<project/>" << QStringLiteral("This file is not a project TARVIX.");
    QTest::newRow("no version_format") << prolog + "<gxpro version=\"1\"/>"
                                       << QStringLiteral("Require file GXPRO version 0.1!");
    QTest::newRow("other version_format") << prolog + "<gxpro version_format=\"0.2\"/>"
                                          << QStringLiteral("Require file GXPRO version 0.1!");
    const char* headerFields[] = {"version", "release", "editing", "creation_time", "last_modify_time"};
    // Each header field is made empty and its value moved to a new attribute x, so ` version="1"`
    // becomes ` version="" x="1"`; an empty field is refused as missing.
    for (const char* field : headerFields) {
        QByteArray broken = header;
        broken.replace(QByteArray(" ") + field + "=\"", QByteArray(" ") + field + "=\"\" x=\"");
        QTest::newRow(field) << prolog + broken + "</gxpro>" << QStringLiteral("No @") + QLatin1String(field);
    }
    // Each of these rows leaves out one attribute of viewports or viewport.
    QTest::newRow("viewports quantity") << within("<viewports current=\"0\"/>") << QStringLiteral("No @quantity");
    QTest::newRow("viewports current") << within("<viewports quantity=\"0\"/>") << QStringLiteral("No @current");
    QTest::newRow("viewport index") << within("<viewport rep_name_uuid=\"u\" factor=\"1 0 0\"/>")
                                    << QStringLiteral("No @index");
    QTest::newRow("viewport rep") << within("<viewport index=\"0\" factor=\"1 0 0\"/>")
                                  << QStringLiteral("No @rep_name_uuid");
    QTest::newRow("viewport factor") << within("<viewport index=\"0\" rep_name_uuid=\"u\"/>")
                                     << QStringLiteral("No @factor");
    QTest::newRow("reps quantity") << within("<reps/>") << QStringLiteral("No reps@quantity");
    // A repository name that is present but empty is refused as missing.
    QTest::newRow("rep name empty") << within(QByteArray(rep).replace("rep_name=\"n\"", "rep_name=\"\"") + "</rep>")
                                    << QStringLiteral("No rep@name");
    const char* repFields[] = {"rep_name_uuid", "rep_version", "rep_release", "rep_creation_time",
                               "rep_last_modify_time", "rep_editing", "rep_space"};
    // Prefixing x renames the field, so ` rep_version="` becomes ` xrep_version="` and the reader
    // no longer finds it.
    for (const char* field : repFields) {
        QByteArray broken = rep;
        broken.replace(QByteArray(" ") + field + "=\"", QByteArray(" x") + field + "=\"");
        QTest::newRow(field) << within(broken + "</rep>") << QStringLiteral("No rep@") + QLatin1String(field);
    }
    QTest::newRow("chart id") << within(rep + "<chart/></rep>") << QStringLiteral("No chart@chart_uuid");
    QTest::newRow("qty_objv") << within("<qty_objv/>") << QStringLiteral("No reps@qty_objv");
    // geo_locate is refused both when empty and when it has three numbers in place of four.
    QTest::newRow("geo_locate") << within("<geo_locate v=\"\"/>") << QStringLiteral("No reps@geo_locate");
    QTest::newRow("short geo_locate") << within("<geo_locate v=\"1 2 3\"/>") << QStringLiteral("No reps@geo_locate");
    // Qt's reader names a fault of the text itself, with where it found it.
    QTest::newRow("syntax") << within("<reps quantity=\"1\">") << QStringLiteral("*parser");
    QTest::newRow("truncated") << madeDescription().left(madeDescription().size() / 2)
                               << QStringLiteral("*parser");
    // The description missing, or damaged, fails as one that cannot be parsed.
    QTest::newRow("no description") << QByteArray("*none") << QStringLiteral("The project description is not in the file.");
    QTest::newRow("damaged description") << QByteArray("*damaged")
                                         << QStringLiteral("The project description is damaged in the file.");
    QTest::newRow("no file") << QByteArray("*missing") << QStringLiteral("Can't open file: ");
}

void TstLifecycle::failedOpen()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, error);
    ProjectFixture f;
    // The project is changed and its state noted, so the test can prove the failed open touched
    // nothing.
    addChart(f.rep(0), 0);
    f.stack->push(new QUndoCommand(QStringLiteral("kept")));
    const QList<GXRep*> reps = f.window->zRepozitories()->reps();
    const QString fileBefore = f.window->projectFileName();
    const QString titleBefore = f.window->windowTitle();
    const QString cwdBefore = QDir::currentPath();
    const QString created = f.window->header().creationTime;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.gxpro"));
    // "*none" writes an archive without a description, "*damaged" flips one bit of its checksum,
    // and "*missing" writes no file at all.
    if (description == "*none")
        writeZip(path, {{QStringLiteral("REPS"), {}, true}, {QStringLiteral("other.xml"), "x", false}});
    else if (description == "*damaged") {
        CraftedZip::Entry entry = CraftedZip::Entry::of(QStringLiteral("project.xml"), madeDescription());
        entry.crc ^= 1;
        QVERIFY(CraftedZip::write(path, {entry}));
    }
    else if (description != "*missing")
        writeZip(path, {{QStringLiteral("project.xml"), description, false}});

    ReportRecorder recorder;
    // Discard answers the question about the changed project, so the open goes on and reaches the
    // fault.
    recorder.queueAnswer(QMessageBox::Discard);
    f.window->open(path);

    QVERIFY(recorder.count() >= 2);
    QCOMPARE(recorder.records.first().kind, ReportKind::Question);
    const QList<ReportRecord> boxes = recorder.records.mid(1);
    if (description == "*missing") {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Open TARVIX project"));
        // For a missing file the box text is the error followed directly by the path.
        QCOMPARE(boxes[0].text, error + path);
    } else {
        // One box says what is wrong with the description: the parser's
        // message with its place, the reader's own reason, or the archive's.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Open TARVIX project"));
        QCOMPARE(boxes[0].kind, ReportKind::Critical);
        const QString unread = QStringLiteral("The project description cannot be read: ");
        if (error == QLatin1String("*parser")) {
            // Both texts end before they close: the parser stops on their last line.
            const QRegularExpressionMatch place =
                QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(unread)
                                   + QStringLiteral("\\S.* \\(line (\\d+), column \\d+\\)$"))
                    .match(boxes[0].text);
            QVERIFY2(place.hasMatch(), qPrintable(boxes[0].text));
            QCOMPARE(place.captured(1).toInt(), description.count('\n') + 1);
        } else if (error.startsWith(QLatin1String("The project description")))
            QCOMPARE(boxes[0].text, error);
        else
            QCOMPARE(boxes[0].text, unread + error);
    }

    // The open project is exactly as it was.
    QCOMPARE(f.window->zRepozitories()->reps(), reps);
    QCOMPARE(f.rep(0)->charts().size(), 1);
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.stack->count(), 1);
    QCOMPARE(f.window->projectFileName(), fileBefore);
    QCOMPARE(f.window->windowTitle(), titleBefore);
    QCOMPARE(QDir::currentPath(), cwdBefore);
    QCOMPARE(f.window->header().creationTime, created);
    // The header stays the fresh project's, with version 0.1, not the one the bad file carried.
    QCOMPARE(f.window->header().version, QStringLiteral("0.1"));
}

void TstLifecycle::notAProjectFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");

    const QByteArray whole = CraftedZip::archive({CraftedZip::Entry::of(QStringLiteral("project.xml"), madeDescription())});
    // A copy of the valid archive, whose end record is then changed so its directory offset no
    // longer points at the directory.
    QByteArray elsewhere = whole;
    // The end record's offset of the directory, four bytes before its
    // two-byte comment length.
    elsewhere[elsewhere.size() - 6] = char(elsewhere.at(elsewhere.size() - 6) + 1);
    QTest::newRow("empty") << QByteArray() << QStringLiteral("The file is empty.") << QStringLiteral("Файл пуст.");
    QTest::newRow("text") << madeDescription()
                          << QStringLiteral("The file is not a project file: it is not a ZIP archive.")
                          << QStringLiteral("Файл не является файлом проекта: это не ZIP-архив.");
    const QString cut = QStringLiteral("The file is not a project file: it ends before its directory.");
    const QString cutRu = QStringLiteral("Файл не является файлом проекта: он обрывается до своего оглавления.");
    // Half the archive: the end record and directory are gone.
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << cut << cutRu;
    // Only a local header's signature and some text, which counts as cut short too.
    QTest::newRow("only a header's start") << QByteArray("PK\x03\x04 not really") << cut << cutRu;
    // An archive with its end record but no entries.
    QTest::newRow("no entries") << CraftedZip::archive({})
                                << QStringLiteral("The file is not a project file: it holds no entries.")
                                << QStringLiteral("Файл не является файлом проекта: в нём нет ни одной записи.");
    QTest::newRow("directory not where the end says")
        << elsewhere << QStringLiteral("The file is not a project file: its directory is damaged.")
        << QStringLiteral("Файл не является файлом проекта: его оглавление повреждено.");
}

// A file that is no whole project is named for what is wrong with it, in
// the language chosen, in one box; the open project stays as it was.
void TstLifecycle::notAProjectFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    ProjectFixture f;
    addChart(f.rep(0), 0);
    f.stack->push(new QUndoCommand(QStringLiteral("kept")));
    const QList<GXRep*> reps = f.window->zRepozitories()->reps();
    const QString fileBefore = f.window->projectFileName();
    const QString path = f.cwd.filePath(QStringLiteral("bad.gxpro"));
    writeFile(path, bytes);
    // The file on disk has exactly the row's bytes, zero for the empty row.
    QCOMPARE(QFileInfo(path).size(), qint64(bytes.size()));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/tarvix_ru.qm")));
    // Two rounds: English first, then Russian with the translator installed; it is removed right
    // after each open, so the comparisons and later tests run in English.
    for (const QString& reason : {english, russian}) {
        if (reason == russian)
            QVERIFY(QCoreApplication::installTranslator(&translator));
        ReportRecorder recorder;
        recorder.queueAnswer(QMessageBox::Discard);
        f.window->open(path);
        QCoreApplication::removeTranslator(&translator);
        // Exactly two boxes: the question about the changed project, then the critical one naming
        // the fault.
        QCOMPARE(recorder.count(), 2);
        QCOMPARE(recorder.records.at(1).kind, ReportKind::Critical);
        // The reason is followed by a line break and the path in the platform's separators.
        QCOMPARE(recorder.records.at(1).text, reason + QLatin1Char('\n') + QDir::toNativeSeparators(path));

        QCOMPARE(f.window->zRepozitories()->reps(), reps);
        QCOMPARE(f.rep(0)->charts().size(), 1);
        QCOMPARE(f.stack->count(), 1);
        QCOMPARE(f.window->projectFileName(), fileBefore);
    }
}

void TstLifecycle::failedSave()
{
    ProjectFixture f;
    addChart(f.rep(0), 0);
    ReportRecorder recorder;
    const QString path = f.cwd.filePath(QStringLiteral("kept.gxpro"));
    // Save as writes the first archive silently; its bytes are then the reference every failed
    // save must leave intact.
    f.saveAnswer = path;
    f.window->saveAs();
    QCOMPARE(recorder.count(), 0);
    const QByteArray before = readFile(path);
    QVERIFY(!before.isEmpty());

    // A second chart makes the next archive larger than the first.
    addChart(f.rep(0), 600);
    const qint64 limit = ProjectArchiveWriter::maxArchiveBytes();
    // The archive bound is half the first file's size, so the larger archive cannot be written; it
    // is restored right after the save.
    ProjectArchiveWriter::setMaxArchiveBytes(before.size() / 2);
    f.window->save();
    ProjectArchiveWriter::setMaxArchiveBytes(limit);
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("save")});
    QVERIFY(!recorder.texts().contains(QStringLiteral("Project saved.")));
    // A refused write leaves the old file byte for byte as it was.
    QCOMPARE(readFile(path), before);

    // The file system refuses the bytes: the box gives the system's reason.
    recorder.clear();
    {
        // The limit holds only for this block; with it the write fails with EFBIG and the box ends
        // with the system's text for that error.
        FileSizeLimit limit(rlim_t(before.size() / 2));
        QVERIFY(limit.isActive());
        f.window->save();
    }
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("save")});
    QVERIFY2(recorder.texts().first().endsWith(qt_error_string(EFBIG)), qPrintable(recorder.texts().first()));
    QCOMPARE(readFile(path), before);

    // A folder that is not there: the project keeps its name and file.
    recorder.clear();
    // Save as into a folder that does not exist fails with ENOENT, and the project keeps its old
    // name and file.
    f.saveAnswer = f.cwd.filePath(QStringLiteral("no/such/folder.gxpro"));
    f.window->saveAs();
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("save")});
    QVERIFY2(recorder.texts().first().endsWith(QLatin1Char('\n') + qt_error_string(ENOENT)),
             qPrintable(recorder.texts().first()));
    QCOMPARE(f.window->name(), QStringLiteral("kept"));
    QCOMPARE(f.window->projectFileName(), path);
}

void TstLifecycle::craftedOpen_data()
{
    QTest::addColumn<bool>("inDescription");
    QTest::addColumn<QString>("fault");
    // Six rows: each of three faults once in the description and once in a chart document.
    for (bool inDescription : {true, false}) {
        const char* where = inDescription ? "description, " : "chart, ";
        for (const char* fault : {"inflates far past its size", "stream cut off", "bad checksum"})
            QTest::newRow(qPrintable(where + QString::fromLatin1(fault))) << inDescription << QString::fromLatin1(fault);
    }
}

// Crafted entries never crash the open or take much memory: a broken
// description leaves the open project as it was, a broken chart is named
// and left out.
void TstLifecycle::craftedOpen()
{
    QFETCH(bool, inDescription);
    QFETCH(QString, fault);

    ProjectFixture f;
    addChart(f.rep(0), 0);
    const QList<GXRep*> reps = f.window->zRepozitories()->reps();

    const QByteArray description =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro + "<reps quantity=\"1\">" + repLine("R", "r")
        + "<chart chart_uuid=\"bad\"/></rep></reps><viewports quantity=\"1\" current=\"0\">"
          "<viewport index=\"0\" rep_name_uuid=\"r\" factor=\"1 0 0\"/></viewports></gxpro>";
    // The entry holds either the description or a small chart document; its name is set once it is
    // known where it goes.
    CraftedZip::Entry entry = CraftedZip::Entry::of(QString(), inDescription ? description : QByteArray(
        "<gxstruct struct=\"schema\" start=\"x\" start_pos=\"0 0\"/>"));
    if (fault == QLatin1String("inflates far past its size")) {
        // A megabyte of zeros packed small; the declared size is set to the packed length, far
        // below what the stream inflates to.
        entry.data = CraftedZip::deflated(QByteArray(1024 * 1024, '\0'), 300);
        entry.size = quint32(entry.data.size());
    } else if (fault == QLatin1String("stream cut off")) {
        // Half of the packed stream is cut away.
        entry.data.chop(entry.data.size() / 2);
    } else {
        // One bit of the stored checksum is flipped, so the data no longer matches it.
        entry.crc ^= 1;
    }
    QList<CraftedZip::Entry> entries;
    if (inDescription) {
        entry.name = QStringLiteral("project.xml");
        entries << entry;
    } else {
        entry.name = QStringLiteral("REPS/r/bad.xml");
        entries << CraftedZip::Entry::of(QStringLiteral("project.xml"), description) << entry;
    }
    ReportRecorder recorder;
    const qint64 growth = openCrafted(f, entries, recorder);
    // Whatever the fault, the growth openCrafted reports must stay below 100 MB.
    QVERIFY2(growth >= 0 && growth < 100 * 1024 * 1024, qPrintable(QString::number(growth)));

    QVERIFY(recorder.count() >= 2);
    if (inDescription) {
        // A broken description leaves the old project, and the last box is the open's error.
        QCOMPARE(f.window->zRepozitories()->reps(), reps);
        QCOMPARE(f.rep(0)->charts().size(), 1);
        QCOMPARE(recorder.records.last().title, QStringLiteral("Open TARVIX project"));
    } else {
        // A broken chart still opens the repository R, without charts, and the last box names the
        // chart "bad".
        QCOMPARE(f.treeTexts(), QStringList{QStringLiteral("R")});
        QCOMPARE(f.rep(0)->charts().size(), 0);
        QVERIFY2(recorder.texts().last().contains(QStringLiteral("bad")), qPrintable(recorder.texts().last()));
    }
}

namespace {

// The limits the crafted files of the budget are sized by, whatever the
// machine: small enough to build, large enough to say what they guard.
struct TestLimits {
    // The defaults are 512 MB before asking and 2 GB as the ceiling; each value is set for the
    // lifetime of the object.
    explicit TestLimits(qint64 unasked = qint64(512) << 20, qint64 ceiling = qint64(2) << 30)
    {
        ReadingBudget::setLimits(ReadingLimits{unasked, ceiling});
    }
    // Restores the default limits, so a test that fails halfway still leaves them as it found
    // them.
    ~TestLimits() { ReadingBudget::setLimits(ReadingLimits()); }
    // Not copyable, so no copy can restore the defaults while the original is still meant to hold.
    TestLimits(const TestLimits&) = delete;
    TestLimits& operator=(const TestLimits&) = delete;
};

} // namespace

void TstLifecycle::openBudget_data()
{
    QTest::addColumn<int>("charts");
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<int>("views");
    QTest::addColumn<QString>("message");

    // The limits are set while rows are built, so every size below scales with them.
    const TestLimits limits;
    const qint64 unasked = ReadingBudget::limits().unasked;
    const qint64 ceiling = ReadingBudget::limits().ceiling;
    // Asked: the figure is what the open counts, as the test counts it.
    const QString asked;
    // 2048 MB is the ceiling set by TestLimits, two gigabytes.
    const QString beyond = QStringLiteral("The project cannot be opened: it needs more than 2048 MB of memory, "
                                          "more than this computer has.");
    // k runs from 0 to cost / itemCost inclusive, so there is one item more than the cost allows;
    // a cost of ten items gives eleven.
    const auto bare = [](qint64 cost) {
        QByteArray items;
        for (int k = 0; k <= cost / ReadingBudget::itemCost(QStringLiteral("action")); ++k)
            items += "<item name=\"action\"><un v=\"a" + QByteArray::number(k) + "\"/></item>";
        return items;
    };
    // Paragraphs: each start tag makes a block, and is parsed while the
    // text is read.
    const auto text = [](qint64 cost) {
        // One more <p> than the cost divided by what each block costs, so the text's cost is just
        // past the given one.
        return "<item name=\"action\"><un v=\"a\"/><text_icon><![CDATA["
               + QByteArray("<p>").repeated(int(cost / (ReadingBudget::blockTagCost + ReadingBudget::readingTagCost)) + 1)
               + "]]></text_icon></item>";
    };
    // Questions: each makes its two exit labels.
    const auto questions = [](qint64 cost) {
        // One question more than the cost divided by a question's cost.
        return QByteArray("<item name=\"question\"/>")
            .repeated(int(cost / ReadingBudget::itemCost(QStringLiteral("question"))) + 1);
    };
    // A few kilobytes packed, each.
    QTest::newRow("bare items in one chart") << 1 << bare(unasked) << 1 << asked;
    QTest::newRow("a long formatted text in one chart") << 1 << text(unasked) << 1 << asked;
    // Each chart within the limit, not all of them together.
    QTest::newRow("charts together") << 3 << questions(unasked * 9 / 10) << 1 << asked;
    // One viewport more than the limit divided by a view's cost.
    QTest::newRow("views") << 1 << QByteArray() << int(unasked / ReadingBudget::viewCost) + 1 << asked;
    // Not even asked: more than the machine could hold.
    QTest::newRow("one chart beyond the machine") << 1 << questions(ceiling) << 1 << beyond;
    QTest::newRow("charts together beyond the machine") << 3 << questions(ceiling * 4 / 10) << 1 << beyond;
}

// A small crafted file whose reading would take gigabytes is not read
// unasked: beyond what the machine holds it is refused, short of that the
// user is asked, and either way, answered Cancel by default, the open
// project stays as it was and nothing is built.
void TstLifecycle::openBudget()
{
    QFETCH(int, charts);
    QFETCH(QByteArray, items);
    QFETCH(int, views);
    QFETCH(QString, message);

    // The same limits as in the data function, so the crafted sizes mean the same here.
    const TestLimits limits;
    ProjectFixture f;
    addChart(f.rep(0), 0);
    f.stack->push(new QUndoCommand(QStringLiteral("kept")));
    const QList<GXRep*> reps = f.window->zRepozitories()->reps();
    const QString fileBefore = f.window->projectFileName();

    QByteArray description = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro + "<reps quantity=\"1\">"
                             + repLine("R", "r");
    // Index 0 is kept for the description, which is finished only after the loop and then set
    // there, so project.xml is the first entry.
    QList<CraftedZip::Entry> entries{CraftedZip::Entry()};
    const QByteArray document =
        "<?xml version=\"1.0\"?>\n<gxstruct struct=\"schema\" kind=\"sbs\" start=\"a\">" + items + "</gxstruct>\n";
    // Every chart gets the same document, under a uuid c0, c1 and so on.
    for (int c = 0; c < charts; ++c) {
        const QByteArray id = "c" + QByteArray::number(c);
        description += "<chart chart_uuid=\"" + id + "\"/>";
        entries << CraftedZip::Entry::of(QStringLiteral("REPS/r/") + QString::fromLatin1(id) + ".xml", document);
    }
    description += "</rep></reps><viewports quantity=\"" + QByteArray::number(views) + "\" current=\"0\">";
    for (int v = 0; v < views; ++v)
        description += "<viewport index=\"" + QByteArray::number(v) + "\" rep_name_uuid=\"r\" factor=\"1 0 0\"/>";
    description += "</viewports></gxpro>";
    entries[0] = CraftedZip::Entry::of(QStringLiteral("project.xml"), description);
    // The whole archive stays under 512 KB, so a small file asks for a large amount of memory.
    QVERIFY(CraftedZip::archive(entries).size() < 512 * 1024);
    items.clear();

    ReportRecorder recorder;
    const qint64 growth = openCrafted(f, entries, recorder);
    QVERIFY2(growth >= 0 && growth < 100 * 1024 * 1024, qPrintable(QString::number(growth)));

    // Two boxes: the question about the changed project, then the budget box; no answer is queued,
    // so it is answered Cancel.
    QCOMPARE(recorder.count(), 2);
    const ReportRecord& box = recorder.records.at(1);
    QCOMPARE(box.title, QStringLiteral("Open TARVIX project"));
    if (message.isEmpty()) {
        // Counts the need the way the open does: one repository, its views, and each chart
        // document.
        OpeningCount count(ReadingBudget::limits());
        count.addProject(1, views);
        for (int c = 0; c < charts; ++c)
            count.addDocument(document);
        const qint64 need = count.total();
        // The rows are sized so the need lies between the limit and three times the limit.
        QVERIFY2(need > ReadingBudget::limits().unasked && need < 3 * ReadingBudget::limits().unasked,
                 qPrintable(QString::number(need)));
        // From one gibibyte the figure is in GB with one decimal, so 1.5 GiB reads "about 1.5 GB";
        // below that it is megabytes(need) plus one, in MB.
        message = need >= qint64(1) << 30
                      ? QStringLiteral("This project needs about %1 GB of memory to open.")
                            .arg(double(need) / (1 << 30), 0, 'f', 1)
                      : QStringLiteral("This project needs about %1 MB of memory to open.")
                            .arg(ReadingBudget::megabytes(need) + 1);
    }
    QCOMPARE(box.text, message);
    // The question offers Open anyway and Cancel; a refusal is a critical box with no question.
    if (message.startsWith(QLatin1String("This project"))) {
        QCOMPARE(box.kind, ReportKind::Question);
        QCOMPARE(box.buttons, QMessageBox::Open | QMessageBox::Cancel);
        QCOMPARE(box.buttonTexts, (ReportButtonTexts{{QMessageBox::Open, QStringLiteral("Open anyway")},
                                                     {QMessageBox::Cancel, QStringLiteral("Cancel")}}));
    } else {
        QCOMPARE(box.kind, ReportKind::Critical);
    }
    QCOMPARE(f.window->zRepozitories()->reps(), reps);
    QCOMPARE(f.rep(0)->charts().size(), 1);
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.stack->count(), 1);
    QCOMPARE(f.window->projectFileName(), fileBefore);
}

// A large chart as the program writes it opens whole, and the budget leaves
// room for one several times larger.
void TstLifecycle::largeChartOpens()
{
    const int icons = 2000;
    ProjectFixture f;
    GXChart* chart = addChart(f.rep(0), 0);
    Z_ObjectVertical* above = chart->startVLine()->firstObjV();
    // Each new action is spliced in below the previous one, so the main line ends with 2000
    // actions in order, each with its own text.
    for (int k = 0; k < icons; ++k) {
        const TBlock block = BlockBuilders::createBlockAction(above->vLine());
        auto* action = qobject_cast<Z_ObjectVertical*>(block.first);
        ChainOps::spliceIn(above, action, action, above->belowObjV(), above->vLine());
        action->text_icon()->baseText()->setPlainText(QStringLiteral("Action number %1 of the chart").arg(k));
        above = action;
    }
    chart->doRefresh();
    const QString path = f.cwd.filePath(QStringLiteral("large.gxpro"));
    f.saveAnswer = path;
    ReportRecorder recorder;
    f.window->saveAs();
    QCOMPARE(recorder.count(), 0);

    QByteArray document;
    {
        ProjectArchiveReader archive(path);
        const QString entry = QStringLiteral("REPS/%1/%2.xml").arg(f.rep(0)->objectName(),
                                                                  chart->startVLine()->objectName());
        // The chart's document is read back from the archive just written, under the repository's
        // folder and the chart's start line name.
        QCOMPARE(archive.read(entry, &document), ProjectArchiveReader::Read);
    }
    const TestLimits limits;
    const qint64 perIcon = ReadingBudget::documentCost(document) / icons;
    // The cost per icon times 10000 must stay below the limit, leaving room for a chart five times
    // this one.
    QVERIFY2(perIcon * 10000 < ReadingBudget::limits().unasked, qPrintable(QString::number(perIcon)));

    // Just saved, the project is not asked about.
    recorder.clear();
    f.window->open(path);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.repCount(), 1);
    QCOMPARE(f.rep(0)->charts().size(), 1);
    // The chart opens whole: the actions plus Begin and End.
    QCOMPARE(f.rep(0)->charts().first()->listObjV.size(), icons + 2);
}

void TstLifecycle::grownProjectReopens_data()
{
    QTest::addColumn<double>("unasked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reopened");

    // The limit a share of what the project needs; none asked for above 1.
    const int open = QMessageBox::Open;
    const int cancel = QMessageBox::Cancel;
    // The limit is the row's share of the need; an answer of 0 queues nothing and expects no
    // question.
    QTest::newRow("within the limit") << 1.5 << 0 << true;
    QTest::newRow("the charts together past it, open anyway") << 0.5 << open << true;
    // With a fifth of the need, each of the three charts passes the limit on its own.
    QTest::newRow("each chart past it, open anyway") << 0.2 << open << true;
    QTest::newRow("cancel") << 0.5 << cancel << false;
}

// A project grown by copy and paste and saved by the program opens again on
// the machine that saved it: unasked within the limit, after the question
// past it, each chart read whole even when it alone passes the limit.
// Cancel leaves the open project as it was.
void TstLifecycle::grownProjectReopens()
{
    QFETCH(double, unasked);
    QFETCH(int, answer);
    QFETCH(bool, reopened);

    CopyFixture f{QString()};
    QVERIFY(f.active);
    const int actions = 12;
    Z_ObjectVertical* above = f.begin();
    for (int k = 0; k < actions; ++k) {
        const TBlock block = BlockBuilders::createBlockAction(above->vLine());
        auto* action = qobject_cast<Z_ObjectVertical*>(block.first);
        ChainOps::spliceIn(above, action, action, above->belowObjV(), above->vLine());
        action->text_icon()->baseText()->setPlainText(QStringLiteral("Action %1").arg(k));
        action->text_icon()->upText()->setPlainText(QStringLiteral("Upper %1").arg(k));
        // The four outer boxes of each action get text too, to make each document larger.
        for (Z_Textbox* outer : {action->text_tl(), action->text_tr(), action->text_bl(), action->text_br()})
            outer->baseText()->setPlainText(QStringLiteral("Outer %1").arg(k));
        above = action;
    }
    f.chart->doRefresh();
    // Two copies of the whole chart, as the user makes them: Begin, the
    // dot below it, copy, paste.
    for (int copy = 0; copy < 2; ++copy) {
        // Begin of the last chart, the dot below it with Shift+Down, then copy and paste: each
        // round adds one chart, three in all after two rounds.
        f.select(f.rep->charts().last()->startVLine()->firstObjV());
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        f.key(Qt::Key_C, Qt::ControlModifier);
        f.key(Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(f.rep->charts().size(), 3);
    const QString path = f.cwd.filePath(QStringLiteral("grown.gxpro"));
    {
        // A save to a named path must show no box.
        ReportRecorder quiet;
        f.window->save(path);
        QCOMPARE(quiet.texts(), QStringList());
    }

    // What the open counts: limits far above it take every document by
    // what it builds.
    OpeningCount count(ReadingLimits{qint64(1) << 40, qint64(1) << 41});
    count.addProject(1, 1);
    {
        ProjectArchiveReader archive(path);
        for (GXChart* chart : f.rep->charts()) {
            QByteArray document;
            QCOMPARE(archive.read(QStringLiteral("REPS/%1/%2.xml").arg(f.rep->objectName(),
                                                                       chart->startVLine()->objectName()),
                                  &document),
                     ProjectArchiveReader::Read);
            QVERIFY(document.contains("Outer 11"));
            count.addDocument(document);
        }
    }
    const qint64 need = count.total();
    // The limit is the need times the row's share and the ceiling four times the need; a need of
    // 40 MB at 0.5 asks above 20 MB.
    const TestLimits limits(qint64(need * unasked), 4 * need);
    const QList<GXRep*> reps = f.window->zRepozitories()->reps();

    // Just saved, the project is not asked about: the only question is the memory's.
    ReportRecorder recorder;
    // An answer is queued only when a question is expected.
    if (answer)
        recorder.queueAnswer(QMessageBox::StandardButton(answer));
    f.window->open(path);
    QStringList expected;
    if (answer)
        expected << QStringLiteral("Open TARVIX project");
    QCOMPARE(recorder.titles(), expected);
    if (answer) {
        QCOMPARE(recorder.records.last().kind, ReportKind::Question);
        // The question gives megabytes(need) plus one, the same figure as in openBudget.
        QCOMPARE(recorder.records.last().text, QStringLiteral("This project needs about %1 MB of memory to open.")
                                                   .arg(ReadingBudget::megabytes(need) + 1));
    }
    // Cancel leaves the old repositories and their three charts.
    if (!reopened) {
        QCOMPARE(f.window->zRepozitories()->reps(), reps);
        QCOMPARE(f.rep->charts().size(), 3);
        return;
    }
    // An open replaces the repositories with new objects.
    QVERIFY(f.window->zRepozitories()->reps() != reps);
    GXRep* rep = f.window->zRepozitories()->reps().value(0);
    QVERIFY(rep);
    QCOMPARE(rep->charts().size(), 3);
    for (GXChart* chart : rep->charts()) {
        QString document;
        chart->structBlockToXml(chart->startVLine()->firstObjV(), chart->startVLine()->firstObjV(), document);
        // Each reopened chart has the twelve actions plus Begin and End, and the last action's
        // outer text.
        QCOMPARE(chart->listObjV.size(), actions + 2);
        QVERIFY(document.contains(QStringLiteral("Outer 11")));
    }
}

void TstLifecycle::saveQuestion_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("written");

    // Columns: the header's editing state, whether a chart exists, the answer to the question, the
    // file the save dialog returns, then the expected question, replacement of the project and
    // written file.
    const int save = QMessageBox::Save;
    QTest::newRow("save") << true << true << save << "chosen.gxpro" << true << true << true;
    // With nothing chosen in the dialog nothing is saved, and New does not replace the project.
    QTest::newRow("save, dialog cancelled") << true << true << save << "" << true << false << false;
    // The save fails in a missing folder, so the project is kept.
    QTest::newRow("save fails") << true << true << save << "no/dir/x.gxpro" << true << false << false;
    QTest::newRow("don't save") << true << true << int(QMessageBox::Discard) << "" << true << true << false;
    QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << "" << true << false << false;
    // A change asks also when no chart is left to show.
    QTest::newRow("no chart") << true << false << int(QMessageBox::Discard) << "" << true << true << false;
    QTest::newRow("no chart, cancel") << true << false << int(QMessageBox::Cancel) << "" << true << false << false;
    QTest::newRow("not editing") << false << true << int(QMessageBox::Discard) << "" << true << true << false;
    QTest::newRow("not editing, cancel") << false << true << int(QMessageBox::Cancel) << "" << true << false << false;
}

void TstLifecycle::saveQuestion()
{
    QFETCH(bool, editing);
    QFETCH(bool, withChart);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QFETCH(bool, written);

    ProjectFixture f;
    ReportRecorder recorder;
    // The first project is named first.one, which the question shows as written.
    f.window->createNewProject(QStringLiteral("first.one"));
    if (!editing) {
        // Cancel answers the "Lost UNDO!!!" question, after which the header's editing state is
        // "no".
        recorder.queueAnswer(QMessageBox::Cancel);
        f.window->setEditing(true);
        QCOMPARE(recorder.titles(), QStringList{QStringLiteral("setEditing")});
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Lost UNDO!!!")});
        QCOMPARE(f.window->header().editing, QStringLiteral("no"));
        recorder.clear();
    }
    if (withChart)
        addChart(f.rep(0), 0);
    // One undo step makes the project changed, in every row.
    f.stack->push(new QUndoCommand(QStringLiteral("kept")));
    GXRep* old = f.rep(0);
    // The dialog's answer is set only when a file is chosen.
    if (!chosen.isEmpty())
        f.saveAnswer = f.cwd.filePath(chosen);
    if (answer)
        recorder.queueAnswer(QMessageBox::StandardButton(answer));

    f.window->createNewProject(QStringLiteral("second"));

    QCOMPARE(!recorder.records.isEmpty() && recorder.records.first().kind == ReportKind::Question, asked);
    if (asked) {
        QCOMPARE(recorder.records.first().title, QStringLiteral("Tarvix"));
        // The complete base name of the project file.
        QCOMPARE(recorder.records.first().text, QStringLiteral("first.one"));
        QCOMPARE(recorder.records.first().buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        const ReportButtonTexts texts = {{QMessageBox::Save, QStringLiteral("Save")},
                                         {QMessageBox::Discard, QStringLiteral("Don't save")},
                                         {QMessageBox::Cancel, QStringLiteral("Cancel")}};
        QCOMPARE(recorder.records.first().buttonTexts, texts);
    }
    // The project counts as replaced when repository 0 is a new object.
    QCOMPARE(f.rep(0) != old, replaced);
    QCOMPARE(f.window->name(), replaced ? QStringLiteral("second") : QStringLiteral("first.one"));
    QCOMPARE(f.stack->count(), replaced ? 0 : 1);
    // A file was written only if a path was chosen and it exists.
    QCOMPARE(!chosen.isEmpty() && QFile::exists(f.saveAnswer), written);
}

void TstLifecycle::closeAndNew()
{
    ProjectFixture f;
    ReportRecorder recorder;
    // A project opened from a file, then closed: a plain save must not
    // write the empty window over that file.
    const QString path = f.cwd.filePath(QStringLiteral("keep.gxpro"));
    addChart(f.rep(0), 0);
    f.window->save(path);
    recorder.queueAnswer(QMessageBox::Discard);
    f.window->open(path);
    // The bytes of keep.gxpro are noted after the open, for the check once the project is closed.
    const QByteArray kept = readFile(path);

    recorder.queueAnswer(QMessageBox::Discard);
    // The opened project is closed; Discard answers the question if one comes.
    f.window->closePrj();
    QCOMPARE(f.tabs->count(), 0);
    QCOMPARE(f.repCount(), 0);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvix: noname"));
    QCOMPARE(f.window->stRepMode()->text(), QStringLiteral(" No data "));
    QVERIFY(!f.window->undoAction()->isEnabled());
    // After a close the project's file is noname.gxpro in the working folder, so the plain save
    // below cannot touch keep.gxpro.
    QCOMPARE(f.window->projectFileName(), f.cwd.filePath(QStringLiteral("noname.gxpro")));
    recorder.clear();
    f.window->save();
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
    QCOMPARE(readFile(path), kept);

    // Without a chart New asks nothing.
    recorder.clear();
    // With no chart left, New replaces the project without a question.
    f.window->createNewProject(QString());
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.treeTexts(), QStringList{QStringLiteral("New")});
    QCOMPARE(f.tabs->count(), 1);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvix: noname"));
    QVERIFY(!f.window->undoAction()->isEnabled());
    QCOMPARE(f.window->header().editing, QStringLiteral("yes"));
    QCOMPARE(f.window->header().release, QStringLiteral("1"));
    // The fresh header is editable, release 1, and created and modified at the same moment.
    QCOMPARE(f.window->header().creationTime, f.window->header().lastModifyTime);
}

// An open, even one that had to leave a chart out, changes nothing the user
// made: New asks nothing until an edit, and nothing after a save again.
void TstLifecycle::openedProjectAsksOnlyAfterAnEdit()
{
    ProjectFixture f;
    ReportRecorder recorder;
    const QString path = f.cwd.filePath(QStringLiteral("gap.gxpro"));
    addChart(f.rep(0), 0);
    const QString missing = addChart(f.rep(0), 500)->startVLine()->objectName();
    f.window->save(path);
    QList<Entry> entries;
    {
        QZipReader zip(path);
        for (const auto& info : zip.fileInfoList()) {
            // Every entry except the second chart's document is kept, so one chart is missing in
            // the file.
            if (!info.filePath.endsWith(missing + QStringLiteral(".xml")))
                entries << Entry{info.filePath, zip.fileData(info.filePath), bool(info.isDir)};
        }
    }
    // Exactly one entry fewer than in the saved archive.
    QCOMPARE(entries.size(), entryNames(path).size() - 1);
    writeZip(path, entries);
    // A save writes the project as shown; each open starts from the gap.
    const QByteArray gap = readFile(path);

    // True when New asks; Cancel answers it, and any unused answer is dropped so it cannot answer
    // a later box.
    const auto newAsks = [&f, &recorder] {
        recorder.clear();
        recorder.queueAnswer(QMessageBox::Cancel);
        f.window->createNewProject(QString());
        const bool asked = !recorder.records.isEmpty() && recorder.records.first().kind == ReportKind::Question;
        recorder.answers.clear();
        return asked;
    };
    // Each open starts from the same file with the gap; Discard answers a question if one comes,
    // and the last box must name the missing chart.
    const auto open = [&] {
        writeFile(path, gap);
        recorder.queueAnswer(QMessageBox::Discard);
        f.window->open(path);
        QCOMPARE(f.rep(0)->charts().size(), 1);
        QVERIFY2(recorder.texts().last().contains(missing), qPrintable(recorder.texts().join('\n')));
    };

    // Every kind of edit marks it: hidden text typed into the pane, a change
    // of a chart made outside the history, an undoable edit.
    open();
    // Right after an open, even one that left a chart out, the project counts as unchanged.
    QVERIFY(!f.window->checkWantToSave());
    GXChart* chart = f.rep(0)->charts().first();
    // Begin is selected first, so the typed hidden text belongs to an icon.
    f.rep(0)->grabber()->attachZObject(chart->startVLine()->firstObjV(), true);
    f.window->ui->text_hidden->setPlainText(QStringLiteral("notes"));
    QVERIFY(newAsks());
    open();
    QVERIFY(!f.window->checkWantToSave());
    // Steps that only change how the project is shown change nothing in it.
    f.window->cmd_FitAllCharts();
    f.window->cmd_addTab();
    // QUndoStack::count includes undone commands, so two pushed view steps and one undo still
    // count 2.
    f.stack->undo();
    QCOMPARE(f.stack->count(), 2);
    QVERIFY(!f.window->checkWantToSave());
    addAction(f.rep(0)->charts().first());
    QVERIFY(newAsks());
    // A save marks the project unchanged again.
    f.window->save();
    QVERIFY(!f.window->checkWantToSave());
    // A new chart is an undoable edit.
    f.window->cmd_createNewPrimitive(f.window->newChartPos());
    QVERIFY(newAsks());

    // Reopened and not edited, New does not ask and replaces it with a fresh repository without
    // charts.
    open();
    QVERIFY(!newAsks());
    QCOMPARE(f.repCount(), 1);
    QVERIFY(f.rep(0)->charts().isEmpty());
}

void TstLifecycle::editsWithoutAShownChartAsk_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("asked");

    // Columns: whether the only chart is kept unread, the edit made, whether a save follows, how
    // the project is left, and whether a question is expected.
    QTest::newRow("only chart kept, repository renamed") << true << "rename" << false << "new" << true;
    QTest::newRow("last chart deleted") << false << "delete" << false << "new" << true;
    QTest::newRow("last chart deleted, then close") << false << "delete" << false << "close" << true;
    QTest::newRow("only chart kept, view steps") << true << "view" << false << "new" << false;
    QTest::newRow("only chart kept, renamed and saved") << true << "rename" << true << "new" << false;
    QTest::newRow("last chart deleted and saved, then open") << false << "delete" << true << "open" << false;
    QTest::newRow("last chart deleted and saved, then close") << false << "delete" << true << "close" << false;
}

// A project is asked about whenever it was changed, whether or not a chart
// is left to show: a project whose only chart is kept unread, or one whose
// last chart was deleted. Steps that only change the view ask nothing, and
// nor does anything after a save.
void TstLifecycle::editsWithoutAShownChartAsk()
{
    QFETCH(bool, kept);
    QFETCH(QString, edit);
    QFETCH(bool, saved);
    QFETCH(QString, leave);
    QFETCH(bool, asked);

    ProjectFixture f;
    ReportRecorder recorder;
    const QString path = f.cwd.filePath(QStringLiteral("one.gxpro"));
    GXChart* chart = addChart(f.rep(0), 0);
    addAction(chart);
    const QString id = chart->startVLine()->objectName();
    f.window->save(path);
    if (kept) {
        // The chart's entry claims a wrong checksum: it is kept, not shown.
        QCOMPARE(CraftedZip::spoilChecksums(path, id + QStringLiteral(".xml")).size(), 1);
    }
    recorder.clear();
    f.window->open(path);
    // A kept chart gives one box on open and is not shown.
    QCOMPARE(recorder.count(), kept ? 1 : 0);
    QCOMPARE(f.repCount(), 1);
    QCOMPARE(f.rep(0)->charts().size(), kept ? 0 : 1);
    QVERIFY(!f.window->checkWantToSave());

    if (edit == QLatin1String("rename")) {
        // The rename dialog is answered by filling in a name and accepting; the hook is reset
        // right after.
        DlgRenameRep::setAnswer([](DlgRenameRep* dialog) {
            dialog->newName->setText(QStringLiteral("Renamed"));
            return int(QDialog::Accepted);
        });
        f.window->cmd_renameRep();
        DlgRenameRep::setAnswer(DlgRenameRep::Answer());
        QCOMPARE(f.rep(0)->name(), QStringLiteral("Renamed"));
    } else if (edit == QLatin1String("delete")) {
        // The chart's Begin is selected, so the current chart is the one deleted.
        f.rep(0)->grabber()->attachZObject(f.rep(0)->charts().first()->startVLine()->firstObjV(), true);
        f.window->cmd_deleteCurrentChart();
        QVERIFY(f.rep(0)->charts().isEmpty());
    } else {
        // View-only steps: fit, a new tab, a zoom recorded as a view transform; they push at least
        // two commands yet change nothing in the project.
        f.window->cmd_FitAllCharts();
        f.window->cmd_addTab();
        f.window->setCurTab(0);
        f.window->curViewer()->scale(2, 2);
        f.window->cmd_commandViewTransform(f.window->curViewer());
        QVERIFY(f.stack->count() >= 2);
    }
    // The name is noted so a cancelled leave can be shown to keep it.
    const QString name = f.rep(0)->name();
    if (saved) {
        recorder.clear();
        f.window->save();
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
    }

    // The question is cancelled when it comes: the project stays as it is.
    recorder.clear();
    recorder.queueAnswer(QMessageBox::Cancel);
    if (leave == QLatin1String("new"))
        f.window->ui->actionNew_project->trigger();
    else if (leave == QLatin1String("close"))
        f.window->closePrj();
    else
        f.window->open(path);
    const bool question = !recorder.records.isEmpty() && recorder.records.first().kind == ReportKind::Question;
    QCOMPARE(question, asked);
    if (asked) {
        // The question's text is the project's name, from one.gxpro.
        QCOMPARE(recorder.records.first().text, QStringLiteral("one"));
        QCOMPARE(f.repCount(), 1);
        QCOMPARE(f.rep(0)->name(), name);
    } else if (leave == QLatin1String("close")) {
        // Without a question, close leaves no repository.
        QCOMPARE(f.repCount(), 0);
    } else {
        QCOMPARE(f.repCount(), 1);
    }
}

void TstLifecycle::foreignFileAsks()
{
    ProjectFixture f;
    // The new project is named other, so its file is other.gxpro in the working folder, where
    // foreign bytes are written before the first save.
    f.window->createNewProject(QStringLiteral("other"));
    const QString path = f.cwd.filePath(QStringLiteral("other.gxpro"));
    writeFile(path, "someone else's");

    ReportRecorder recorder;
    // No keeps the foreign file as it was.
    recorder.queueAnswer(QMessageBox::No);
    f.window->save();
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.records.first().kind, ReportKind::Question);
    QCOMPARE(readFile(path), QByteArray("someone else's"));

    recorder.clear();
    recorder.queueAnswer(QMessageBox::Yes);
    f.window->save();
    QCOMPARE(recorder.texts().last(), QStringLiteral("Project saved."));
    // The project was written: the file now starts with the ZIP signature.
    QVERIFY(readFile(path).startsWith("PK"));
    // Once written, the file is the project's own.
    recorder.clear();
    // The second save asks nothing, only confirms.
    f.window->save();
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Project saved.")});
}

// Typed hidden text reaches the icon only when the icon is released; a save
// while it is still selected must keep it all the same.
void TstLifecycle::saveKeepsTypedHiddenText()
{
    ProjectFixture f;
    GXRep* rep = f.rep(0);
    GXChart* chart = addChart(rep, 0);
    addAction(chart);
    Z_ObjectVertical* action = chart->startVLine()->firstObjV()->belowObjV();
    // The action already holds old notes; typed text replaces them only when the action is
    // released.
    action->hiddenText = QStringLiteral("old notes");
    rep->grabber()->attachZObject(action, true);
    QTextEdit* pane = f.window->ui->text_hidden;
    const QString typed = QStringLiteral("typed <notes> & \"more\"");
    pane->setPlainText(typed);

    const QString path = f.cwd.filePath(QStringLiteral("hidden.gxpro"));
    f.window->save(path);
    // The save keeps the action selected and the typed text in the pane.
    QCOMPARE(rep->grabber()->zObject(), action);
    QCOMPARE(pane->toPlainText(), typed);

    // The save took the typed text: the project is not asked about.
    ReportRecorder recorder;
    f.window->open(path);
    // Opened again, no box appears: the save took the typed text.
    QCOMPARE(recorder.titles(), QStringList());
    QCOMPARE(f.repCount(), 1);
    QCOMPARE(f.rep(0)->charts().size(), 1);
    Z_ObjectVertical* read = f.rep(0)->charts().first()->startVLine()->firstObjV()->belowObjV();
    QCOMPARE(read->id(), int(Defs::idAction));
    // The typed text comes back whole, with its XML special characters.
    QCOMPARE(read->hiddenText, typed);
}

// A window larger than the whole desktop is of no use, and its backing store
// alone would take gigabytes once shown.
void TstLifecycle::windowSizeBoundedByDesktop()
{
    ProjectFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.gxpro"));
    writeZip(path, {{QStringLiteral("project.xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro
                         + "<geo_locate v=\"10 20 30000 40000\"/></gxpro>\n",
                     false}});

    ReportRecorder recorder;
    f.window->open(path);

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.window->name(), QStringLiteral("huge"));
    // The test needs a desktop smaller than 30000 by 40000, which the next check requires.
    const QSize room = QGuiApplication::primaryScreen()->availableVirtualGeometry().size();
    QVERIFY(room.width() < 30000 && room.height() < 40000);
    // The window's size is the stored one bounded by the desktop, while the stored position stays.
    QCOMPARE(f.window->size(), room.boundedTo(QSize(30000, 40000)));
    QCOMPARE(f.window->pos(), QPoint(10, 20));
}

void TstLifecycle::windowPlaceOffEveryScreen()
{
    ProjectFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.gxpro"));
    writeZip(path, {{QStringLiteral("project.xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + gxpro
                         + "<geo_locate v=\"-9000 -7000 640 480\"/></gxpro>\n",
                     false}});

    ReportRecorder recorder;
    f.window->open(path);

    QCOMPARE(recorder.count(), 0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A position on no screen moves the window to the top left of the primary screen's available
    // area, keeping the stored size.
    QCOMPARE(f.window->pos(), screen.topLeft());
    QCOMPARE(f.window->size(), QSize(640, 480));
}

void TstLifecycle::russianBoxButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("russian");
    QTest::newRow("save") << int(QMessageBox::Save) << QString::fromUtf8("Сохранить");
    QTest::newRow("discard") << int(QMessageBox::Discard) << QString::fromUtf8("Не сохранять");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QString::fromUtf8("Отмена");
    QTest::newRow("yes") << int(QMessageBox::Yes) << QString::fromUtf8("&Да");
    QTest::newRow("no") << int(QMessageBox::No) << QString::fromUtf8("&Нет");
}

void TstLifecycle::russianBoxButtons()
{
    QFETCH(int, button);
    QFETCH(QString, russian);

    // The boxes use the standard buttons, whose texts come from the platform
    // theme: the Russian interface must translate them too.
    const auto shown = [button] {
        // A fresh box each call, so its button text comes from the language in force at that
        // moment.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::StandardButton(button));
        return box.button(QMessageBox::StandardButton(button))->text();
    };
    ShellFixture f;
    f.window->russian();
    QCOMPARE(shown(), russian);
    f.window->english();
    // After switching back to English the same button no longer shows the Russian text.
    QVERIFY(shown() != russian);
}

void TstLifecycle::qtsOwnTextsInRussian()
{
    const QString qtTexts = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Without Qt's Russian translation file the test has nothing to check, so it is skipped.
    if (!QFile::exists(qtTexts + QStringLiteral("/qtbase_ru.qm")))
        QSKIP("Qt's Russian texts (qttranslations5-l10n) are not installed here");
    // The file dialogs speak the interface's language.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    ShellFixture f;
    f.window->russian();
    QVERIFY(lookIn() != QStringLiteral("Look in:"));
    // The platform theme's Discard text is translated as well, to the text the Russian save
    // question shows.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Discard"), QString::fromUtf8("Не сохранять"));
    f.window->english();
    QCOMPARE(lookIn(), QStringLiteral("Look in:"));
}

TARVIX_TEST(TstLifecycle)
#include "tst_lifecycle.moc"
