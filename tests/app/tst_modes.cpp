/*
 * Data-driven Qt tests of how the main window sets the repository mode, the status-bar text, the
 * cursor label and the identity button. Each test builds a ModeFixture, which is one repository in
 * one tab with charts added on demand. It prepares the clipboard, selection, button and route-link
 * search, then calls setRepMode or sets the mode on the repository directly. It then checks the
 * stored mode, status text, cursor pixmap, button and searchOn, plus what ReportRecorder caught.
 * derivedMode covers rmActual, which is resolved from clipboard MIME types, charts and selection,
 * while the other tests cover explicit, unknown, missing-view and Russian cases.
 */
#include "tests/common/testregistry.h"

#include "tests/app/tst_modes_fixture.h"

#include "model/report.h"

#include <QTest>

// Each slot ending in _data fills a table, and QTest runs every row through the slot of the same
// name without the suffix, which reads the columns by name with QFETCH.
class TstModes : public QObject
{
    Q_OBJECT
private slots:
    void derivedMode_data();
    void derivedMode();
    void setModes_data();
    void setModes();
    void unknownModes_data();
    void unknownModes();
    void cursorIcon_data();
    void cursorIcon();
    void withoutViewOrRepository();
    void russianStatusTexts();
};

void TstModes::derivedMode_data()
{
    QTest::addColumn<QStringList>("clipboard");
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("cursor");

    // An empty cursor path marks rows where no cursor icon is expected, and the test then only
    // checks that the cursor label shows nothing.
    const QString none;
    QTest::newRow("vertical block") << QStringList{"text/gx-vblock"} << true << false << 11
                                    << " Search dot for block "
                                    << ":/images/gx_blockV_copy_ban_32x32.png";
    // With several fragment types on the clipboard only one decides the mode, and the row names
    // state which one wins.
    QTest::newRow("block and schema: schema wins")
        << QStringList{"text/gx-schema", "text/gx-vblock"} << true << false << 17
        << " Insert new chart " << ":/images/tb_create_chart_32x32.png";
    QTest::newRow("left comment and wait: the later test wins")
        << QStringList{"text/gx-lcomment", "text/gx-rwait"} << true << false << 13
        << " Search dot for right " << ":/images/gx_blockR_copy_ban_32x32.png";
    // The only row that combines a fragment with a selected action, showing that the clipboard
    // fragment decides even when something is selected.
    QTest::newRow("impact") << QStringList{"text/gx-limpact2"} << true << true << 12
                            << " Search dot for left " << ":/images/gx_blockL_copy_ban_32x32.png";
    QTest::newRow("variant") << QStringList{"text/gx-variant"} << true << false << 15
                             << " Search dot for insert variant "
                             << ":/images/tb_holder_32x32_stop.png";
    QTest::newRow("connector") << QStringList{"text/gx-connector"} << true << false << 16
                               << " Search dot for insert branch "
                               << ":/images/gx_branch_ban_32x32.png";
    QTest::newRow("thread") << QStringList{"text/gx-linepp"} << true << false << 14
                            << " Search dot for insert thread "
                            << ":/images/tb_concurrent_process_32x32_stop.png";
    // A fragment is recognized even with no chart, so the clipboard is looked at before the
    // no-chart case that yields 2.
    QTest::newRow("fragment without charts") << QStringList{"text/gx-rparam1"} << false << false
                                             << 13 << " Search dot for right "
                                             << ":/images/gx_blockR_copy_ban_32x32.png";
    // A clipboard holding only text/plain ends in the same mode as an empty clipboard with a chart
    // and nothing selected.
    QTest::newRow("other text is no fragment") << QStringList{"text/plain"} << true << false << 3
                                               << " Not selected " << none;
    // Without fragments, no chart gives 2, a chart with nothing selected gives 3, and a selected
    // action gives 4.
    QTest::newRow("no chart") << QStringList() << false << false << 2 << " No charts " << none;
    QTest::newRow("nothing selected") << QStringList() << true << false << 3 << " Not selected "
                                      << none;
    QTest::newRow("icon selected") << QStringList() << true << true << 4 << " Block " << none;
}

void TstModes::derivedMode()
{
    QFETCH(QStringList, clipboard);
    QFETCH(bool, withChart);
    QFETCH(bool, selected);
    QFETCH(int, mode);
    QFETCH(QString, status);
    QFETCH(QString, cursor);

    ModeFixture f;
    ReportRecorder recorder;
    if (withChart) {
        GXChart* chart = f.addChart();
        // Attaching the chart's action through the grabber is what sets the selected rows apart.
        if (selected)
            f.rep->grabber()->attachZObject(ModeFixture::actionOf(chart), true);
    }
    // searchOn and the action button are set beforehand so that the checks below can see which
    // derived modes reset them.
    f.window->routeLink.searchOn = true;
    f.window->setCurIdButton(Defs::ibAction);
    setClipboardTypes(clipboard);

    // rmActual asks the window to work the mode out, and the repository ends up holding the
    // derived value, not rmActual.
    f.window->setRepMode(Defs::rmActual, 1);

    QCOMPARE(int(f.rep->mode()), mode);
    QCOMPARE(f.status(), status);
    if (!cursor.isEmpty())
        QCOMPARE(f.window->modeCursorIcon(0, nullptr), cursor);
    QCOMPARE(f.cursorShown(), !cursor.isEmpty());
    // Only the derived 3 turns route-link search off, and only 2 clears the identity button to -1.
    QCOMPARE(f.window->routeLink.searchOn, mode != 3);
    QCOMPARE(f.window->curIdButton(), mode == 2 ? -1 : int(Defs::ibAction));
    // No derived mode may raise a report.
    QCOMPARE(recorder.count(), 0);
}

void TstModes::setModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("cursor");
    QTest::addColumn<int>("buttonAfter");

    // Each row starts from rmSearchDotForLeft with the cursor shown, and the cursor column says
    // whether the new mode keeps a pixmap.
    QTest::newRow("block") << 4 << 5 << " Block " << false << 5;
    // Set by no caller: the buttons do not know it.
    QTest::newRow("selection dot") << 5 << 5 << " Selection dot " << false << 5;
    QTest::newRow("text") << 7 << 5 << " Text " << false << 5;
    QTest::newRow("insert new chart") << 8 << 0 << " Insert new chart " << true << 0;
    QTest::newRow("create new chart by key") << 9 << 0 << " Create new chart. KEY. " << false << 0;
    // For search dot the cursor stays only with button 5, while button 0 or -1 leaves the label
    // empty, so the cursor depends on the button as well as the mode.
    QTest::newRow("search dot, action") << 10 << 5 << " Search dot " << true << 5;
    QTest::newRow("search dot, create chart") << 10 << 0 << " Search dot " << false << 0;
    QTest::newRow("search dot, no button") << 10 << -1 << " Search dot " << false << -1;
    QTest::newRow("insert") << 18 << 5 << " Insert " << false << 5;
    QTest::newRow("route break") << 19 << 5 << " Specify dot route break " << false << 5;
    QTest::newRow("route link") << 20 << 5 << " Specify dot route link " << false << 5;
    QTest::newRow("find branch") << 21 << 5 << " Find branch " << false << 5;
    // Trace is the only explicit mode in this table that clears the identity button to -1.
    QTest::newRow("trace") << 22 << 5 << " Trace " << false << -1;
    QTest::newRow("support") << 23 << 5 << " Support " << false << 5;
}

void TstModes::setModes()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QString, status);
    QFETCH(bool, cursor);
    QFETCH(int, buttonAfter);

    ModeFixture f;
    ReportRecorder recorder;
    f.addChart();
    // Starting in a search mode shows the cursor first, so rows expecting no cursor prove that
    // setRepMode hides it.
    f.window->setRepMode(Defs::rmSearchDotForLeft);
    QVERIFY(f.cursorShown());
    f.window->routeLink.searchOn = true;
    f.window->setCurIdButton(Defs::IDButton(button));

    f.window->setRepMode(Defs::RepMode(mode));

    QCOMPARE(int(f.rep->mode()), mode);
    QCOMPARE(f.status(), status);
    QCOMPARE(f.cursorShown(), cursor);
    QCOMPARE(f.window->curIdButton(), buttonAfter);
    // Unlike the derived case, no explicit mode here turns route-link search off.
    QVERIFY(f.window->routeLink.searchOn);
    // Only mode 5 raises a report, a single checkButtons entry.
    QCOMPARE(recorder.titles(), mode == 5 ? QStringList{"checkButtons"} : QStringList());
}

void TstModes::unknownModes_data()
{
    QTest::addColumn<int>("mode");
    // 6 lies inside the range of known values yet is no mode, and the other rows lie beyond either
    // end.
    QTest::newRow("6 is no mode") << 6;
    QTest::newRow("above 23") << 24;
    QTest::newRow("negative") << -1;
}

void TstModes::unknownModes()
{
    QFETCH(int, mode);
    ModeFixture f;
    f.addChart();
    // rmBlock is set first, so the unchanged " Block " status shows that an unknown mode leaves
    // the text alone.
    f.window->setRepMode(Defs::rmBlock);
    ReportRecorder recorder;

    f.window->setRepMode(Defs::RepMode(mode));

    // Stored before it is looked at; the status keeps its text.
    QCOMPARE(int(f.rep->mode()), mode);
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    // An unknown mode yields two reports, one from setRepMode and one from checkButtons, with the
    // texts exactly as the code writes them.
    QCOMPARE(recorder.titles(), (QStringList{"setRepMode", "checkButtons"}));
    QCOMPARE(recorder.texts(), (QStringList{"UNKNOW MODE", "UNKNOW mode"}));
}

void TstModes::cursorIcon_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("accept");
    QTest::addColumn<int>("dotRole");
    QTest::addColumn<QString>("path");

    // dotRole -1 passes no dot to modeCursorIcon, and any other value is set as the role of the
    // action's lower dot.
    const int noDot = -1;
    // "AAA" and "BBB" are compared as they stand, the first for modes outside the icon range and
    // the second for buttons without an icon in search dot mode.
    QTest::newRow("below 8") << 7 << 5 << 2 << noDot << "AAA";
    QTest::newRow("above 20") << 21 << 5 << 2 << noDot << "AAA";
    QTest::newRow("create by key") << 9 << 0 << 2 << noDot << "AAA";
    // Paste chart gives the plain chart icon even with accept 0, while actions and connectors
    // switch to a _stop variant when refused.
    QTest::newRow("paste chart") << 17 << 5 << 0 << noDot << ":/images/tb_create_chart_32x32.png";
    QTest::newRow("action accepted") << 10 << 5 << 2 << noDot << ":/images/tb_rect_32x32.png";
    QTest::newRow("action refused") << 10 << 5 << 0 << noDot << ":/images/tb_rect_32x32_stop.png";
    QTest::newRow("connector refused") << 10 << 2 << 0 << noDot
                                       << ":/images/tb_connector_32x32_stop.png";
    QTest::newRow("function accepted") << 10 << 32 << 1 << noDot
                                       << ":/images/tb_function_32x32.png";
    QTest::newRow("holder accepted") << 10 << 29 << 1 << noDot << ":/images/tb_holder_32x32.png";
    QTest::newRow("convert is no block") << 10 << 1 << 2 << noDot << "BBB";
    QTest::newRow("no button") << 10 << -1 << 2 << noDot << "BBB";
    QTest::newRow("button out of range") << 10 << 33 << 2 << noDot << "BBB";
    QTest::newRow("block accepted") << 11 << 5 << 2 << noDot << ":/images/gx_blockV_copy_32x32.png";
    QTest::newRow("branch accepted") << 16 << 5 << 2 << noDot << ":/images/gx_branch_copy_32x32.png";
    // Insert and a refused route break give an empty path, which the pixmap check below skips.
    QTest::newRow("insert") << 18 << 5 << 2 << noDot << "";
    QTest::newRow("route break accepted") << 19 << 5 << 2 << noDot
                                          << ":/images/gx_switch_route_32x32.png";
    QTest::newRow("route break refused") << 19 << 5 << 0 << noDot << "";
    // In route link the dot role matters: role 1 gives the stop icon even when accepted, and role
    // 7 gives the normal icon unless refused.
    QTest::newRow("route link, other dot") << 20 << 5 << 2 << 7
                                           << ":/images/gx_switch_route_32x32.png";
    QTest::newRow("route link, its own source") << 20 << 5 << 2 << 1
                                                << ":/images/gx_switch_route_32x32_stop.png";
    QTest::newRow("route link refused") << 20 << 5 << 0 << 7
                                        << ":/images/gx_switch_route_32x32_stop.png";
}

void TstModes::cursorIcon()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(int, accept);
    QFETCH(int, dotRole);
    QFETCH(QString, path);

    ModeFixture f;
    GXChart* chart = f.addChart();
    ZDot* dot = nullptr;
    if (dotRole >= 0) {
        dot = ModeFixture::actionOf(chart)->dotDown();
        dot->setRole(dotRole);
    }
    // The mode is stored on the repository directly, bypassing setRepMode, so only
    // modeCursorIcon's own choice is tested.
    f.rep->setMode(Defs::RepMode(mode));
    f.window->setCurIdButton(Defs::IDButton(button));

    QCOMPARE(f.window->modeCursorIcon(accept, dot), path);
    // Paths longer than six characters are resource paths and must load as a pixmap, while "AAA",
    // "BBB" and the empty string are skipped.
    if (path.size() > 6)
        QVERIFY(!QPixmap(path).isNull());
}

void TstModes::withoutViewOrRepository()
{
    ModeFixture f;
    ReportRecorder recorder;
    // fixTabChanges is false only while the tabs are edited and is true again before any mode
    // call.
    f.window->fixTabChanges = false;
    f.tabs->clear();
    f.window->fixTabChanges = true;
    // A known status text shows that with no tabs setRepMode leaves the status unchanged, raises
    // no report, and modeCursorIcon answers "NO REP".
    f.window->stRepMode()->setText(QStringLiteral("kept"));

    f.window->setRepMode(Defs::rmBlock);
    QCOMPARE(f.status(), QStringLiteral("kept"));
    QCOMPARE(f.window->modeCursorIcon(2, nullptr), QStringLiteral("NO REP"));
    QCOMPARE(recorder.count(), 0);

    // A view without a repository: no mode is stored anywhere.
    auto* bare = new Viewer(QStringLiteral("***"), f.window.get(), nullptr);
    f.window->fixTabChanges = false;
    f.tabs->addTab(bare, QStringLiteral("bare"));
    f.window->fixTabChanges = true;
    f.window->setCurIdButton(Defs::ibAction);
    // The repository holds rmInsert beforehand, so the final check shows the bare view's
    // setRepMode stores nothing in it.
    f.rep->setMode(Defs::rmInsert);

    f.window->setRepMode(Defs::rmBlock);
    // A view without a repository raises one setActualRepMode report, sets the status to " No data
    // " and clears the button.
    QCOMPARE(recorder.titles(), QStringList{"setActualRepMode"});
    QCOMPARE(recorder.texts(), QStringList{"NO actual REP"});
    QCOMPARE(f.status(), QStringLiteral(" No data "));
    QCOMPARE(f.window->curIdButton(), -1);
    QCOMPARE(int(f.rep->mode()), int(Defs::rmInsert));
}

void TstModes::russianStatusTexts()
{
    ModeFixture f;
    ReportRecorder recorder;
    f.addChart();
    QMap<int, QString> english;
    // The list runs from 2 to 23 and skips 6, which unknownModes shows is no mode.
    const QList<int> modes = {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (int mode : modes) {
        f.window->setRepMode(Defs::RepMode(mode));
        // English texts are collected first so that each Russian text can be compared with the one
        // for its own mode.
        english[mode] = f.status();
    }

    f.window->russian();
    for (int mode : modes) {
        f.window->setRepMode(Defs::RepMode(mode));
        const QString text = f.status();
        // Each status must keep exactly one space at each end, as the English texts do.
        QVERIFY2(text.startsWith(' ') && text.endsWith(' ') && !text.startsWith(QLatin1String("  "))
                     && !text.endsWith(QLatin1String("  ")),
                 qPrintable(text));
        // Route link keeps its English text after switching, and every other mode must change.
        if (mode == Defs::rmRouteLink)
            QCOMPARE(text, english.value(mode));
        else
            QVERIFY2(text != english.value(mode), qPrintable(text));
    }
    // rmBlock is checked against its exact Russian text, not only for being different.
    f.window->setRepMode(Defs::rmBlock);
    QCOMPARE(f.status(), QString::fromUtf8(" Блок "));
}

// A Q_OBJECT class defined in a .cpp file needs the generated moc include that follows.
TARVIX_TEST(TstModes)
#include "tst_modes.moc"
