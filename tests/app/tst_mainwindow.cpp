/*
 * Tests of the main window. One MainWindow is built in English from a temporary start-up directory
 * and shared by most tests, which check its form objects, menus, tool bars, actions in both
 * languages, palette buttons with their key labels, signal connections, trace dialogs, clipboard
 * handling and report boxes. initTestCase makes the shared window and cleanupTestCase drops it.
 * Tests that need a start of their own drop it first, and a SharedWindowBack rebuilds it whenever
 * they return. Connections are checked by capturing the text QObject::dumpObjectInfo prints and
 * parsing it. Message boxes are counted and read through a ReportRecorder.
 */
#include "tests/common/imagecompare.h"
#include "tests/common/tempcwd.h"
#include "tests/common/testregistry.h"

#include "app/appinfo.h"
#include "app/dlgtracechoice.h"
#include "app/dlgtracequestion.h"
#include "app/dlgtracestart.h"
#include "app/mainwindow.h"
#include "app/zcombosize.h"
#include "app/zfontcombobox.h"
#include "model/defs.h"
#include "model/report.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

namespace {

// Collects the messages Qt prints while it lives.
class MessageCapture
{
public:
    // Installs handle as Qt's message handler and keeps the handler it replaces. Setting active
    // gives the static handler, which gets no user data, a place to append to. Only one capture
    // collects at a time: a nested capture takes over active, and when it ends it sets active to
    // null, so the outer one collects nothing more.
    MessageCapture() : previous(qInstallMessageHandler(&MessageCapture::handle)) { active = this; }
    // Puts back the handler that was in place and then clears active. From then on, messages go
    // where they went before this capture existed.
    ~MessageCapture()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    // Message texts in arrival order. Their type and context are dropped.
    QStringList messages;

private:
    // Drops the message type and context and does not call the previous handler. While a capture
    // lives, messages are therefore collected and not printed anywhere else.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (active)
            active->messages << text;
    }
    // The single capture that receives messages. It is null when none lives.
    static MessageCapture* active;
    // The handler found at construction, restored by the destructor.
    QtMessageHandler previous;
};
// Starts null, so handle drops anything printed before the first capture exists.
MessageCapture* MessageCapture::active = nullptr;

// "signal -> Class::objectName slot" for every connection the object sends.
QStringList outgoingConnections(QObject* sender)
{
    // The capture must already live when dumpObjectInfo runs, because that output reaches this
    // code only through the message handler.
    MessageCapture capture;
    sender->dumpObjectInfo();
    QStringList result;
    // The most recent signal line seen. Each arrow line below it is credited to that signal. An
    // arrow line that came before any signal line would get an empty prefix.
    QString signal;
    for (const QString& raw : qAsConst(capture.messages)) {
        const QString line = raw.trimmed();
        // Reading stops here, so connections arriving at the object are never taken as outgoing
        // ones.
        if (line == QLatin1String("SIGNALS IN"))
            break;
        // mid(8) drops the eight characters of "signal: ". For example, "signal: triggered(bool)"
        // followed by "--> MainWindow::MainWindow russian()" yields "triggered(bool) ->
        // MainWindow::MainWindow russian()", the form connections_data builds.
        if (line.startsWith(QLatin1String("signal: ")))
            signal = line.mid(8);
        else if (line.startsWith(QLatin1String("--> ")))
            result << signal + QStringLiteral(" -> ") + line.mid(4);
    }
    return result;
}

// An object found by object names from the window down, "dockWidget_4/tb_Shelf".
QObject* findByPath(QObject* root, const QString& path)
{
    // Each segment is searched for recursively below the object the previous segment found, so a
    // segment need not name a direct child. Once a segment finds nothing, every later step stays
    // null. For example, "DialogTraceStart/pushButton" first finds the dialog anywhere under the
    // window and then the button anywhere under that dialog.
    QObject* current = root;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        current = current ? current->findChild<QObject*>(name) : nullptr;
    }
    return current;
}

// Empty when the icon shows the image file at the file's size; otherwise
// the file and where they differ.
QString iconDifference(const QIcon& icon, const QString& path)
{
    // The expected picture is loaded from its path, usually a resource path under ":/images/".
    const QImage expected(path);
    // A missing file or a null icon is reported as a difference instead of being compared, so a
    // wrong path can never pass.
    if (expected.isNull() || icon.isNull())
        return path + QStringLiteral(": no picture");
    // The icon is rendered at the file's own size, so only the pixels are compared and never the
    // result of scaling.
    const QString difference = ImageCompare::difference(icon.pixmap(expected.size()).toImage(), expected);
    return difference.isEmpty() ? QString() : path + QStringLiteral(": ") + difference;
}

// The main/lang value the window wrote to the start-up ini. A new QSettings is opened on every
// call, so each call sees the file as it is now. A missing key gives an empty string. In the data
// below, "1" goes with Russian and "2" with English.
QString storedLanguage(const QString& iniPath)
{
    return QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("main/lang")).toString();
}

// The start-up directory with a stored language, and the settings singleton
// opened in it, as the program entry leaves them.
struct StartUp {
    // The member cwd is constructed before this body runs, so filePath can already be used here.
    // The ini is written first. The Defs singleton is then reset and created again, so the
    // instance in use comes into being only after the file with the chosen language exists.
    explicit StartUp(const QString& lang)
    {
        QFile ini(cwd.filePath(QStringLiteral("tarvix.ini")));
        // If the file cannot be opened, nothing is written and the singleton starts without a
        // stored language.
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[main]\nlang=" + lang.toUtf8() + "\n");
        ini.close();
        Defs::resetInstance();
        Defs::instance();
    }
    // Resets the singleton before cwd is destroyed, since members are destroyed after this body.
    // The next StartUp, or the shared one rebuilt after it, then gets an instance of its own.
    ~StartUp() { Defs::resetInstance(); }

    // Uses the same file name the constructor wrote, so storedLanguage reads what the window
    // stored in this directory.
    QString iniPath() const { return cwd.filePath(QStringLiteral("tarvix.ini")); }

    // The temporary start-up directory. It lives exactly as long as this StartUp.
    TempWorkingDir cwd;
};

// The tool tip an action shows when none is set: its text without an ellipsis or mnemonic
// ampersands, trimmed. For example, "Save project as ..." becomes "Save project as", and "&File"
// becomes "File".
QString strippedText(QString text)
{
    text.remove(QStringLiteral("..."));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// NotCheckable asks for an action that cannot be checked and whose checked state is never
// compared. Unchecked and Checked give the state expected in English.
enum Check { NotCheckable, Unchecked, Checked };

} // namespace

// Registers Check with the meta-type system, so QTest::addColumn<Check> and QFETCH can carry it in
// table rows.
Q_DECLARE_METATYPE(Check)

class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Run by QtTest once, before the first test function and after the last, so the shared window
    // spans the whole run.
    void initTestCase();
    void cleanupTestCase();

    // Each *_data slot fills the table that the slot of the same name without the suffix then runs
    // once per row.
    void formObjects_data();
    void formObjects();
    void paletteChildrenInCreationOrder();
    void freshFormState();
    void menusAndToolBars_data();
    void menusAndToolBars();
    void actions_data();
    void actions();
    void undoRedoActions();
    void paletteButtons_data();
    void paletteButtons();
    void connections_data();
    void connections();
    void languageSwitch();
    void languageAtConstruction_data();
    void languageAtConstruction();
    void traceDialogs();
    void traceDialogsKeepStartLanguage();
    void defaultLayout();
    void closeWindow_data();
    void closeWindow();
    void clipboardFragment_data();
    void clipboardFragment();
    void aboutBox();
    void fillingBlock();

private:
    // Private member functions that are not slots, so QtTest never runs them as tests.
    void makeSharedWindow();
    void dropSharedWindow();

    // Puts the shared window back however a test that replaced it ends.
    struct SharedWindowBack {
        // The test whose shared window is rebuilt.
        TstMainWindow* test;
        // Runs even when a QCOMPARE or QVERIFY returns early from a test, so every later test
        // finds a shared window again.
        ~SharedWindowBack() { test->makeSharedWindow(); }
    };

    // Declared before window so that, when the object is destroyed, the window goes first while
    // its start-up directory still exists.
    std::unique_ptr<StartUp> startUp;
    std::unique_ptr<MainWindow> window;
    // What Qt printed while the shared window was being built. connections() fails every row if
    // any of it comes from QObject::connect.
    QStringList constructionMessages;
};

// Builds the shared window before any test function runs.
void TstMainWindow::initTestCase()
{
    makeSharedWindow();
}

// Drops the shared window after the last test function, window first.
void TstMainWindow::cleanupTestCase()
{
    dropSharedWindow();
}

// One window, built in English with the translation at hand, serves the
// tests that do not need a start of their own.
void TstMainWindow::makeSharedWindow()
{
    // "2" is the stored English choice. Call this only when startUp and window are both empty.
    // Assigning a new StartUp over a live one would run the old destructor after the new
    // constructor, and that destructor resets the Defs instance just opened.
    startUp = std::make_unique<StartUp>(QStringLiteral("2"));
    // Created after the StartUp, so only what the window's constructor prints is captured.
    MessageCapture capture;
    window = std::make_unique<MainWindow>();
    // Copied out before the capture ends, because the capture's list dies with it.
    constructionMessages = capture.messages;
}

void TstMainWindow::dropSharedWindow()
{
    // The window goes before its start-up directory and settings instance, the reverse of the
    // order makeSharedWindow builds them in.
    window.reset();
    startUp.reset();
}

// Each row names an object of the form, the class its meta object reports and its parent's object
// name. The name is looked up anywhere in the window's tree, and the row fails unless exactly one
// object carries it.
void TstMainWindow::formObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // The object name doubles as the row tag, so a failure names the object.
    const auto add = [](const char* name, const char* cls, const char* parent) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls)
                            << QString::fromLatin1(parent);
    };
    // "MainWindow" as a parent name holds only because formObjects also checks the window's own
    // object name in every row.
    add("centralWidget", "QWidget", "MainWindow");
    add("verticalLayout", "QVBoxLayout", "centralWidget");
    add("projectTabs", "QTabWidget", "centralWidget");
    add("menuBar", "QMenuBar", "MainWindow");
    add("menuFile", "QMenu", "menuBar");
    add("menuOptions", "QMenu", "menuBar");
    add("menuWindows", "QMenu", "menuBar");
    add("menu_2", "QMenu", "menuBar");
    add("mainToolBar", "QToolBar", "MainWindow");
    add("statusBar", "QStatusBar", "MainWindow");
    add("toolBarUndoRedo", "QToolBar", "MainWindow");
    add("toolBar", "QToolBar", "MainWindow");
    add("toolControlsFonts", "QToolBar", "MainWindow");
    add("dockWidget_2", "QDockWidget", "MainWindow");
    add("dockWidgetContents_3", "QWidget", "dockWidget_2");
    add("verticalLayout_2", "QVBoxLayout", "dockWidgetContents_3");
    add("tabUniversum", "QTabWidget", "dockWidgetContents_3");
    // Pages of a QTabWidget hang under its internal stacked widget, so the expected parent is that
    // widget's name and not tabUniversum.
    add("tab_notepad", "QWidget", "qt_tabwidget_stackedwidget");
    add("verticalLayout_3", "QVBoxLayout", "tab_notepad");
    add("text_notepad", "QTextEdit", "tab_notepad");
    add("tab_input", "QWidget", "qt_tabwidget_stackedwidget");
    add("verticalLayout_4", "QVBoxLayout", "tab_input");
    add("text_input", "QTextEdit", "tab_input");
    add("tab_hiddenText", "QWidget", "qt_tabwidget_stackedwidget");
    add("verticalLayout_5", "QVBoxLayout", "tab_hiddenText");
    add("text_hidden", "QTextEdit", "tab_hiddenText");
    add("tab_output", "QWidget", "qt_tabwidget_stackedwidget");
    add("verticalLayout_6", "QVBoxLayout", "tab_output");
    add("text_output", "QTextEdit", "tab_output");
    add("dockWidget_4", "QDockWidget", "MainWindow");
    add("dockWidgetContents_2", "QWidget", "dockWidget_4");
    add("line", "QFrame", "dockWidgetContents_2");
    add("line_2", "QFrame", "dockWidgetContents_2");
    add("dockWidget_5", "QDockWidget", "MainWindow");
    add("dockWidgetContents_7", "QWidget", "dockWidget_5");
    add("horizontalLayout", "QHBoxLayout", "dockWidgetContents_7");
    add("treeReps", "QTreeWidget", "dockWidgetContents_7");
    add("toolColor", "QToolBar", "MainWindow");
    add("toolTrace", "QToolBar", "MainWindow");
    // The trace dialogs are children of the window. The start dialog's object is named
    // "DialogTraceStart" while its class is DlgTraceStart.
    add("DialogTraceStart", "DlgTraceStart", "MainWindow");
    add("DlgTraceQuestion", "DlgTraceQuestion", "MainWindow");
    add("DlgTraceChoice", "DlgTraceChoice", "MainWindow");
}

void TstMainWindow::formObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);

    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    // findChildren searches the whole tree recursively, so the count of one proves the name is
    // unique under the window and not only among direct children.
    const QList<QObject*> found = window->findChildren<QObject*>(name);
    QCOMPARE(found.size(), 1);
    // Compares the class name of the object's meta object. A subclass declaring its own Q_OBJECT
    // would therefore fail the row, even though it is the expected type.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    // Checked before parent() is dereferenced on the next line.
    QVERIFY(found.first()->parent());
    QCOMPARE(found.first()->parent()->objectName(), parentName);
}

// Checks the order of the palette's children: the key buttons, then the view buttons, with the two
// separator lines among them.
void TstMainWindow::paletteChildrenInCreationOrder()
{
    // QObject::children() lists children in the order they were added, so this list fixes the
    // order in which the palette's buttons and lines are created. No layout object appears in it,
    // so no layout is installed on the palette contents.
    const QStringList expected = {
        "tb_CreateChart", "tb_ConvertToSilhouette", "tb_Connector", "tb_Branch", "tb_Switch",
        "tb_ConcurrentProcesses", "tb_ConcurrentProcess", "tb_SwitchLoop", "tb_StrictForLoop",
        "tb_SimpleLoop", "tb_Interaction", "tb_Input", "tb_Output", "tb_StrictDeadline",
        "tb_Parametrs", "tb_CommentLabel", "tb_Label", "tb_Start", "tb_Pause", "tb_Insertion",
        "tb_Divergence", "tb_Convergence", "tb_TripleShelf", "tb_ForLoop", "tb_Deadline", "tb_Parse",
        "tb_Gathering", "tb_Function", "line", "tbSaveFilePNG", "tbClipboardPNG", "tbToCenterScene",
        "tbIconToCenter", "tbFitAllCharts", "tbZoomMinus", "tbZoomPlus", "tbModeInsert",
        "tbRearrangeStrictDeadline", "tb_Action", "tb_Fork", "tb_Shelf", "tb_Comment", "tb_Holder",
        "tbFitChart", "tbYesNo", "tbEndHideShow", "line_2", "tbZoomPlus_2", "tbZoomMinus_2",
        "tbIconToCenter_2"};
    QStringList names;
    for (QObject* child : window->findChild<QWidget*>("dockWidgetContents_2")->children())
        names << child->objectName();
    QCOMPARE(names, expected);

    // Both separators are horizontal sunken frames.
    for (const char* name : {"line", "line_2"}) {
        auto* line = window->findChild<QFrame*>(name);
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
    // Exact geometries, checked against absolute coordinates.
    QCOMPARE(window->findChild<QFrame*>("line")->geometry(), QRect(20, 200, 161, 16));
    QCOMPARE(window->findChild<QFrame*>("line_2")->geometry(), QRect(20, 270, 161, 16));
}

// Checks the state the form gives the window, together with a few members the constructor sets.
void TstMainWindow::freshFormState()
{
    // What the form leaves before the window's own construction steps.
    auto* tabs = window->findChild<QTabWidget*>("projectTabs");
    auto* universum = window->findChild<QTabWidget*>("tabUniversum");
    // The universum tabs open on their fourth tab, "Output".
    QCOMPARE(universum->currentIndex(), 3);
    QCOMPARE(universum->tabText(3), QStringLiteral("Output"));
    // Zero or one project tab is allowed. If one is left, it must still have the form's caption.
    QVERIFY(tabs->count() <= 1);
    if (tabs->count() == 1)
        QCOMPARE(tabs->tabText(0), QStringLiteral("Tab 1"));

    // A single hidden header column whose text is the untranslated "Contents". languageSwitch
    // checks that a language switch leaves it that way.
    auto* tree = window->findChild<QTreeWidget*>("treeReps");
    QCOMPARE(tree->columnCount(), 1);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Contents"));

    QCOMPARE(window->minimumSize(), QSize(640, 480));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->toolTip().isEmpty());
    // The window itself has no tool tip, while the menu bar has one.
    QCOMPARE(window->findChild<QMenuBar*>("menuBar")->toolTip(), QStringLiteral("Main menu (Alt)"));
    QVERIFY(window->findChild<QToolBar*>("toolColor")->isEnabled());

    auto* palette = window->findChild<QDockWidget*>("dockWidget_4");
    // The palette dock's minimum size. defaultLayout expects the shown palette at these
    // dimensions.
    QCOMPARE(palette->minimumSize(), QSize(199, 299));
    QCOMPARE(palette->maximumSize(), QSize(524287, 524287));

    // Only the dock toggles work from every window and do not repeat.
    for (QAction* action : window->findChildren<QAction*>(QRegularExpression("^act"))) {
        const bool toggle = action->objectName() == QLatin1String("actionConstructor")
                            || action->objectName() == QLatin1String("actionContents")
                            || action->objectName() == QLatin1String("actionUniversum");
        QCOMPARE(action->shortcutContext(), toggle ? Qt::ApplicationShortcut : Qt::WindowShortcut);
        QCOMPARE(action->autoRepeat(), !toggle);
    }

    // The form makes 79 named actions; each has a row in actions().
    QCOMPARE(window->findChildren<QAction*>(QRegularExpression("^act")).size(), 79);

    // -1 is the "no palette button chosen" value that paletteButtons also sets before each
    // trigger.
    QCOMPARE(window->curIdButton(), -1);
    // fixTabChanges starts true and lastCurTab starts at -1, before any tab change has been seen.
    QVERIFY(window->fixTabChanges);
    QCOMPARE(window->lastCurTab, -1);
}

// Each row names a container and lists its actions in order. "-" stands for a separator. A submenu
// is listed by its menu's object name. The nameless undo and redo actions and the two font combo
// boxes are listed by fixed labels. A tool bar's title is its window title. The menu bar, being
// neither a menu nor a tool bar, has its title left unchecked.
void TstMainWindow::menusAndToolBars_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("menuBar") << "menuBar" << ""
                             << QStringList{"menuFile", "menuOptions", "menuWindows", "menu_2"};
    // The File menu has two separators in a row before Exit, and the row expects both.
    QTest::newRow("menuFile") << "menuFile" << "File (Alt)"
                              << QStringList{"actionNew_project", "actionOpen_project",
                                             "actionSave_project", "actionSave_project_as",
                                             "actionClosePrj", "-", "-", "actionExit"};
    QTest::newRow("menuOptions") << "menuOptions" << "Options"
                                 << QStringList{"-", "actionRussian", "actionEnglish", "-"};
    QTest::newRow("menuWindows") << "menuWindows" << "Window"
                                 << QStringList{"actionConstructor", "actionContents", "actionUniversum"};
    QTest::newRow("menu_2") << "menu_2" << "?" << QStringList{"actionAbout"};
    QTest::newRow("mainToolBar") << "mainToolBar" << "Controls files"
                                 << QStringList{"actionNew_project", "actionOpen_project", "actionSave_project"};
    QTest::newRow("toolBarUndoRedo") << "toolBarUndoRedo" << "Undo redo"
                                     << QStringList{"undo", "redo", "undo text", "redo text"};
    QTest::newRow("toolBar") << "toolBar" << "Controls reps"
                             << QStringList{"actionDelete_repository", "actionAdd_repository",
                                            "actionRename_Repository", "-", "actionDelete_tab",
                                            "actionAdd_tab"};
    QTest::newRow("toolControlsFonts")
        << "toolControlsFonts" << "Controls fonts"
        << QStringList{"actText_Bold", "actText_Italic", "actText_Underline", "actText_Left",
                       "actText_Center", "actText_Right", "actText_Just", "actText_Background",
                       "actText_Foreground", "-", "comboFont", "comboSize"};
    // The colour and trace bars share the title "toolBar_2".
    QTest::newRow("toolColor") << "toolColor" << "toolBar_2"
                               << QStringList{"actionChange_color", "actionNumbers"};
    QTest::newRow("toolTrace") << "toolTrace" << "toolBar_2"
                               << QStringList{"actionStart_trace", "actionStep_trace"};
}

void TstMainWindow::menusAndToolBars()
{
    QFETCH(QString, container);
    QFETCH(QString, title);
    QFETCH(QStringList, items);

    // Found by a recursive search of the window by object name.
    auto* widget = window->findChild<QWidget*>(container);
    QVERIFY(widget);
    // Null for the menus and the menu bar. The combo-box checks below only apply to tool bars.
    auto* toolBar = qobject_cast<QToolBar*>(widget);
    QStringList names;
    // QWidget::actions returns actions in the order they were added, which is the order shown.
    for (QAction* action : widget->actions()) {
        // Separators and submenus are classified first. Only then are the nameless actions matched
        // by identity and the widget actions by the widget placed for them, and anything else
        // falls back to its object name.
        if (action->isSeparator())
            names << "-";
        else if (action->menu())
            names << action->menu()->objectName();
        else if (action == window->undoAction())
            names << "undo";
        else if (action == window->redoAction())
            names << "redo";
        else if (action == window->undoTextAction())
            names << "undo text";
        else if (action == window->redoTextAction())
            names << "redo text";
        else if (toolBar && toolBar->widgetForAction(action) == window->comboFont)
            names << "comboFont";
        else if (toolBar && toolBar->widgetForAction(action) == window->comboSize)
            names << "comboSize";
        else
            names << action->objectName();
    }
    QCOMPARE(names, items);

    if (auto* menu = qobject_cast<QMenu*>(widget))
        QCOMPARE(menu->title(), title);
    if (toolBar) {
        QCOMPARE(toolBar->windowTitle(), title);
        // Every tool bar in the table is expected in the top area.
        QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
    }
}

// One row per form action, with English text and tip, shortcut, check kind, icon file, and Russian
// text and tip. An empty keys string means no shortcut.
void TstMainWindow::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("ruText");
    QTest::addColumn<QString>("ruToolTip");

    // An empty tool tip means none is set: the action then shows its text.
    const auto row = [](const char* name, const char* text, const char* tip, const char* keys,
                        Check check, const char* icon, const char* ruText, const char* ruTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text)
                            << QString::fromUtf8(tip) << QString::fromLatin1(keys) << check
                            << (*icon ? QStringLiteral(":/images/") + QLatin1String(icon) : QString())
                            << QString::fromUtf8(ruText) << QString::fromUtf8(ruTip);
    };
    const Check no = NotCheckable;
    row("actionNew_project", "New project", "Create new project (Ctrl+N)", "Ctrl+N", no, "win/filenew.png", "Новый проект", "Создать новый проект (Ctrl+N)");
    row("actionOpen_project", "Open project", "Open existing project (Ctrl+O)", "Ctrl+O", no, "win/fileopen.png", "Открыть проект", "Открыть существующий проект (Ctrl+O)");
    row("actionSave_project", "Save project", "Save project (Ctrl+S)", "Ctrl+S", no, "win/filesave.png", "Сохранить проект", "Сохранить проект (Ctrl+S)");
    // An empty tip, as here, expects strippedText of the text in each language, for example "Save
    // project as".
    row("actionSave_project_as", "Save project as ...", "", "Ctrl+Shift+S", no, "", "Сохранить проект как ...", "");
    row("actionClosePrj", "Close project", "Close project", "", no, "", "Закрыть проект", "Закрыть проект");
    row("actionExit", "Exit", "Exit program (Alt+F4)", "Alt+F4", no, "", "Выход", "Выйти из программы (Alt+F4)");
    row("actionRussian", "Russian", "", "", Unchecked, "", "Русский", "");
    // English is the checked language in the shared window, and its Russian text stays "English".
    row("actionEnglish", "English", "", "", Checked, "", "English", "");
    row("actionConstructor", "Constructor", "Show hide Constructor", "Alt+1", Checked, "", "Конструктор", "Показать/скрыть Конструктор");
    row("actionContents", "Contents", "Show hide Contents", "Alt+2", Checked, "", "Содержание", "Показать/скрыть Содержание");
    row("actionUniversum", "Universum", "Show hide Universum", "Alt+3", Unchecked, "", "Универсум", "Показать/скрыть Универсум");
    row("actionAbout", "About", "About the program", "", no, "", "О программе", "Сведения о программе");
    row("actionDelete_repository", "Delete repository", "Delete repository (Alt+Del)", "Alt+Del", no, "gx_rep_minus_32x32.png", "Удалить репозиторий", "Удалить репозиторий (Alt+Del)");
    row("actionAdd_repository", "Add repository", "Add repository (Alt+Ins)", "Alt+Ins", no, "gx_rep_plus_32x32.png", "Добавить репозиторий", "Добавить репозиторий (Alt+Ins)");
    row("actionRename_Repository", "Rename Repository", "", "", no, "gx_rep_rename_32x32.png", "Переименовать репозиторий", "");
    row("actionDelete_tab", "Delete tab", "", "", no, "gx_vkladka_minus_32x32.png", "Удалить вкладку", "");
    row("actionAdd_tab", "Add tab", "", "", no, "gx_vkladka_plus_32x32.png", "Добавить вкладку", "");
    row("actionGroupTabs_to_left", "Group tabs to left", "", "", no, "gx_group_tabs_to_left_32x32.png", "Сдвинуть группу вкладок влево", "");
    row("actionGroupTabs_to_right", "Group tab to right", "", "", no, "gx_group_tabs_to_right_32x32.png", "Сдвинуть группу вкладок вправо", "");
    row("actionFilling_block", "Filling block", "", "", no, "gx_block_filling_32x32.png", "Заполнение блока", "");
    row("actionMakeSBS", "SBS", "Change kind of scheme to Structured Block Scheme", "", no, "gx_find_support_points_32x32.png", "СБС", "Сменить вид схемы на структурную блок-схему");
    row("actText_Bold", "Bold", "Bold (Ctrl+B)", "Ctrl+B", Unchecked, "txt_bold_32x32.png", "Полужирный", "Полужирный (Ctrl+B)");
    row("actText_Italic", "Italic", "Italic (Ctrl+I)", "Ctrl+I", Unchecked, "txt_italic_32x32.png", "Курсив", "Курсив (Ctrl+I)");
    row("actText_Underline", "Underline", "Underline (Ctrl+U)", "Ctrl+U", Unchecked, "txt_underline_32x32.png", "Подчёркнутый", "Подчёркнутый (Ctrl+U)");
    row("actText_Left", "To left", "To left (Ctrl+L)", "Ctrl+L", Unchecked, "txt_left_32x32.png", "По левому краю", "По левому краю (Ctrl+L)");
    row("actText_Center", "To center", "To center (Ctrl+E)", "Ctrl+E", Unchecked, "txt_center_32x32.png", "По центру", "По центру (Ctrl+E)");
    row("actText_Right", "To right", "To right (Ctrl+R)", "Ctrl+R", Unchecked, "txt_right_32x32.png", "По правому краю", "По правому краю (Ctrl+R)");
    row("actText_Just", "To just", "To just (Ctrl+J)", "Ctrl+J", Unchecked, "txt_just_32x32.png", "По ширине", "По ширине (Ctrl+J)");
    row("actText_Background", "Background color", "Background color", "", no, "txt_background_32x32.png", "Цвет фона", "Цвет фона");
    row("actText_Foreground", "Foreground color", "Foreground color", "", no, "txt_foreground_32x32.png", "Цвет текста", "Цвет текста");
    row("actionChange_color", "Change color", "Change color", "", no, "brush_color_32x32.png", "Изменить цвет", "Изменить цвет");
    row("actionNumbers", "Numbers", "Show/hide numbers", "", no, "numbers_32x32.png", "Номера", "Показать/скрыть номера");
    row("actionStart_trace", "Start trace", "Start trace", "", Unchecked, "step_start_32x32.png", "Начать трассировку", "Начать трассировку");
    row("actionStep_trace", "Step trace", "Step trace", "", no, "step_32x32.png", "Шаг трассировки", "Шаг трассировки");

    row("act_CreateChart", "Create chart", "Create new chart", "", no, "tb_create_chart_32x32.png", "Создать схему", "Создать новую схему");
    row("act_ConvertToSilhouette", "Convert to Silhouette", "Convert to Silhouette", "", no, "tb_convert_to_silhouette_32x32.png", "Преобразовать в силуэт", "Преобразовать в силуэт");
    row("act_InsertBranch", "Insert Branch", "Insert Branch", "", no, "tb_branch_32x32.png", "Вставить ветку", "Вставить ветку");
    row("act_InsertSwitch", "Insert Switch", "Insert Switch", "", no, "tb_switch_32x32.png", "Вставить выбор", "Вставить выбор");
    row("act_InsertShelf", "Insert Shelf", "Insert Shelf", "", no, "tb_shelf_32x32.png", "Вставить полку", "Вставить полку");
    row("act_InsertAction", "Insert Action", "Insert Action", "", no, "tb_rect_32x32.png", "Вставить действие", "Вставить действие");
    row("act_InsertConcurrentProcesses", "Insert Concurrent Processes", "Insert Concurrent Processes", "", no, "tb_concurrent_processes_32x32.png", "Вставить параллельные процессы", "Вставить параллельные процессы");
    row("act_InsertConcurrentProcess", "Insert Concurrent Process", "Insert Concurrent Process", "", no, "tb_concurrent_process_32x32.png", "Вставить параллельный процесс", "Вставить параллельный процесс");
    row("act_InsertConnector", "Insert Connector", "Insert Connector", "", no, "tb_connector_32x32.png", "Вставить соединитель", "Вставить соединитель");
    row("act_InsertHolder", "Insert Variant or Holder", "Insert Variant or Holder", "", no, "tb_holder_32x32.png", "Вставить вариант или держатель", "Вставить вариант или держатель");
    row("act_InsertComment", "Insert Comment", "Insert Comment", "", no, "tb_comment_32x32.png", "Вставить комментарий", "Вставить комментарий");
    row("act_InsertFork", "Insert Fork", "Insert Fork", "", no, "tb_fork_32x32.png", "Вставить развилку", "Вставить развилку");
    row("act_InsertInteraction", "Insert Interaction", "Insert Interaction", "", no, "tb_interaction_32x32.png", "Вставить взаимодействие", "Вставить взаимодействие");
    row("act_InsertInput", "Insert Input", "Insert Input", "", no, "tb_input_32x32.png", "Вставить ввод", "Вставить ввод");
    row("act_InsertOutput", "Insert Output", "Insert Output", "", no, "tb_output_32x32.png", "Вставить вывод", "Вставить вывод");
    row("act_InsertSwitchLoop", "Insert SWITCH Loop", "Insert SWITCH Loop", "", no, "tb_switch_loop_32x32.png", "Вставить цикл ВЫБОР", "Вставить цикл ВЫБОР");
    row("act_InsertStrictForLoop", "Insert STRICT FOR Loop", "Insert STRICT FOR Loop", "", no, "tb_strict_for_loop_32x32.png", "Вставить СТРОГИЙ цикл ДЛЯ", "Вставить СТРОГИЙ цикл ДЛЯ");
    row("act_InsertSimpleLoop", "Insert SIMPLE Loop", "Insert SIMPLE Loop", "", no, "tb_simple_loop_32x32.png", "Вставить ПРОСТОЙ цикл", "Вставить ПРОСТОЙ цикл");
    row("act_InsertCommentLabel", "Insert Comment Label", "Insert Comment Label", "", no, "tb_comment_label_32x32.png", "Вставить метку с комментарием", "Вставить метку с комментарием");
    row("act_InsertLabel", "Insert Label", "Insert Label", "", no, "tb_label_32x32.png", "Вставить метку", "Вставить метку");
    row("act_InsertStart", "Insert Start", "Insert Start", "", no, "tb_start_32x32.png", "Вставить пуск", "Вставить пуск");
    row("act_InsertPause", "Insert Pause", "Insert Pause, Period, Time, Event", "", no, "tb_pause_32x32.png", "Вставить паузу", "Вставить паузу, период, время, событие");
    row("act_InsertForLoop", "Insert FOR Loop", "Insert FOR Loop", "", no, "tb_for_loop_32x32.png", "Вставить цикл ДЛЯ", "Вставить цикл ДЛЯ");
    row("act_InsertInsertion", "Insert Insertion", "Insert Insertion", "", no, "tb_insertion_32x32.png", "Вставить вставку", "Вставить вставку");
    row("act_InsertDivergence", "Insert Divergence", "Insert Divergence", "", no, "tb_divergence_32x32.png", "Вставить расхождение", "Вставить расхождение");
    row("act_InsertConvergence", "Insert Convergence", "Insert Convergence", "", no, "tb_convergence_32x32.png", "Вставить схождение", "Вставить схождение");
    row("act_InsertTripleShelf", "Insert Triple Shelf", "Insert Triple Shelf", "", no, "tb_triple_shelf_32x32.png", "Вставить тройную полку", "Вставить тройную полку");
    row("act_InsertStrictDeadline", "Insert STRICT Deadline", "Insert STRICT Deadline", "", no, "tb_strict_deadline_32x32.png", "Вставить СТРОГИЙ срок", "Вставить СТРОГИЙ срок");
    row("act_InsertDeadline", "Insert Deadline", "Insert Deadline", "", no, "tb_deadline_32x32.png", "Вставить срок", "Вставить срок");
    row("act_InsertParametrs", "Insert Parametrs", "Insert Parametrs", "", no, "tb_parametrs_32x32.png", "Вставить параметры", "Вставить параметры");
    row("act_InsertParse", "Insert Parse", "Insert Parse", "", no, "tb_parse_32x32.png", "Вставить разбор", "Вставить разбор");
    row("act_InsertGathering", "Insert Gathering", "Insert Gathering", "", no, "tb_gathering_32x32.png", "Вставить сбор", "Вставить сбор");
    row("act_InsertFunction", "Insert Function", "Insert Function", "", no, "tb_function_32x32.png", "Вставить функцию", "Вставить функцию");

    // The expected tip of the first row ends with a space, and the comparison keeps it.
    row("actionSaveFilePNG", "Save chart to image file", "Save chart to image file (Alt+Shift+S) ", "", no, "cmd_save_to_png_32x32.png", "Сохранить схему в файл изображения", "Сохранить схему в файл изображения (Alt+Shift+S) ");
    row("actionSaveClipboardPNG", "Save chart to clipboard", "Save chart to clipboard (Alt+Ctrl+S)", "", no, "cmd_save_to_clipboard.png", "Сохранить схему в буфер обмена", "Сохранить схему в буфер обмена (Alt+Ctrl+S)");
    row("act_CmdFitChart", "Fit chart", "Fit chart (Alt+V)", "", no, "cmd_fitch_to_chart_32x32.png", "Вписать схему", "Вписать схему (Alt+V)");
    row("act_CmdFitAllCharts", "Fit all charts", "Fit all charts (Alt+C)", "", no, "cmd_all_charts_32x32.png", "Вписать все схемы", "Вписать все схемы (Alt+C)");
    row("act_CmdItemToCenter", "Icon 1:1", "Icon 1:1 (Space)", "", no, "cmd_to_center_item_32x32.png", "Икона 1:1", "Икона 1:1 (Space)");
    row("act_CmdToCenterScene", "To center scene", "To center scene (Alt+X)", "", no, "cmd_to_center_scene_32x32.png", "В центр сцены", "В центр сцены (Alt+X)");
    row("act_CmdYesNo", "Rearrange Yes No", "Rearrange Yes No (Alt+Ctrl+V)", "", no, "cmd_yes_no_32x32.png", "Переставить Да Нет", "Переставить Да Нет (Alt+Ctrl+V)");
    row("act_CmdRearrangeStrictDeadline", "Rearrange strict deadline", "Rearrange strict deadline (Alt+Ctrl+X)", "", no, "cmd_revert_strict_deadline_32x32.png", "Переставить строгий срок", "Переставить строгий срок (Alt+Ctrl+X)");
    row("act_CmdZoomPlus", "Zoom in", "Zoom in (Alt+Z)", "", no, "zoomin.png", "Увеличить", "Увеличить (Alt+Z)");
    row("act_CmdZoomMinus", "Zoom out", "Zoom out (Alt+Shift+Z)", "", no, "zoomout.png", "Уменьшить", "Уменьшить (Alt+Shift+Z)");
    row("act_CmdModeInsert", "Mode Insert", "Mode Insert (I, Alt+Ctrl+Enter, Alt+Ctrl+left/down/right)", "", no, "cmd_insert_32x32.png", "Режим вставки", "Режим вставки (I, Alt+Ctrl+Enter, Alt+Ctrl+влево/вниз/вправо)");
    row("act_CmdEndHideShow", "Hide/show End", "Hide/show End (Alt+Ctrl+C)", "", no, "gx_branch_finish_32x32.png", "Скрыть/показать Конец", "Скрыть/показать Конец (Alt+Ctrl+C)");
}

// Checks one action in English, then in Russian, then in English again. The last switch leaves the
// shared window in English, as the tests after it expect.
void TstMainWindow::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, shortcut);
    QFETCH(Check, check);
    QFETCH(QString, icon);
    QFETCH(QString, ruText);
    QFETCH(QString, ruToolTip);

    // The name must be unique under the window, and the action must be parented to the window
    // itself, not to a menu or tool bar.
    const QList<QAction*> found = window->findChildren<QAction*>(name);
    QCOMPARE(found.size(), 1);
    QAction* action = found.first();
    QCOMPARE(action->parent(), window.get());

    // Checks what follows the language: text, tip and the language check marks. It also checks
    // what must not change: shortcut, checkability, other check states and enabled state.
    const auto verify = [&](const QString& expectedText, const QString& expectedTip, bool russian) {
        QCOMPARE(action->text(), expectedText);
        // With no tip in the row, the expected tip is the stripped text in the same language, for
        // example "Сохранить проект как" for "Сохранить проект как ...".
        QCOMPARE(action->toolTip(), expectedTip.isEmpty() ? strippedText(expectedText) : expectedTip);
        // The row's key text is parsed as native text, and an empty string gives an empty
        // sequence, so an action without a shortcut must have none.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut, QKeySequence::NativeText));
        QCOMPARE(action->isCheckable(), check != NotCheckable);
        Check state = check;
        // The two language actions swap their checked state with the language. Every other
        // checkable action keeps the state in its row through both switches.
        if (name == QLatin1String("actionRussian"))
            state = russian ? Checked : Unchecked;
        else if (name == QLatin1String("actionEnglish"))
            state = russian ? Unchecked : Checked;
        if (state != NotCheckable)
            QCOMPARE(action->isChecked(), state == Checked);
        QVERIFY(action->isEnabled());
        // Only the SBS action is also required to have icon text equal to its translated text.
        if (name == QLatin1String("actionMakeSBS"))
            QCOMPARE(action->iconText(), expectedText);
    };

    verify(text, toolTip, false);
    // The icon is checked once, in English. An action without an icon file must have a null icon.
    if (icon.isEmpty())
        QVERIFY(action->icon().isNull());
    else
    {
        const QString difference = iconDifference(action->icon(), icon);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Triggering the language actions also writes the choice to the ini, as languageSwitch shows.
    window->findChild<QAction*>("actionRussian")->trigger();
    verify(ruText, ruToolTip, true);
    window->findChild<QAction*>("actionEnglish")->trigger();
    verify(text, toolTip, false);
}

// The four undo and redo actions are nameless and are reached through the window's accessors.
void TstMainWindow::undoRedoActions()
{
    QAction* undo = window->undoAction();
    QAction* redo = window->redoAction();
    QAction* undoText = window->undoTextAction();
    QAction* redoText = window->redoTextAction();
    for (QAction* action : {undo, redo, undoText, redoText}) {
        QVERIFY(action);
        QCOMPARE(action->parent(), window.get());
        QVERIFY(action->objectName().isEmpty());
        // Each has a non-null icon. The text variants reuse the plain undo and redo pictures.
        QVERIFY(!action->icon().isNull());
    }
    const QString undoPicture = QStringLiteral(":/images/win/editundo.png");
    const QString redoPicture = QStringLiteral(":/images/win/editredo.png");
    for (const auto& shown : {qMakePair(undo, undoPicture), qMakePair(redo, redoPicture),
                              qMakePair(undoText, undoPicture), qMakePair(redoText, redoPicture)}) {
        const QString difference = iconDifference(shown.first->icon(), shown.second);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    // Standard undo and redo keys on the visible pair; no shortcut on the hidden text pair.
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(redo->shortcut(), QKeySequence(QKeySequence::Redo));
    QVERIFY(undoText->shortcut().isEmpty());
    QVERIFY(redoText->shortcut().isEmpty());
    QVERIFY(undo->isVisible());
    QVERIFY(redo->isVisible());
    QVERIFY(!undoText->isVisible());
    QVERIFY(!redoText->isVisible());
    // A fresh window has nothing to undo.
    QVERIFY(!undo->isEnabled());

    // The stack's actions carry the prefix of the language of the start; a
    // later switch leaves all four alone.
    window->findChild<QAction*>("actionRussian")->trigger();
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QCOMPARE(redo->text(), QStringLiteral("Redo"));
    QCOMPARE(undoText->toolTip(), QStringLiteral("Undo text"));
    QCOMPARE(redoText->toolTip(), QStringLiteral("Redo text"));
    // Back to English, so later tests find the shared window as it started.
    window->findChild<QAction*>("actionEnglish")->trigger();

    // The font combo is fixed at 160 pixels and sits in the font tool bar.
    QCOMPARE(window->comboFont->width(), 160);
    QCOMPARE(window->comboFont->parent(), window->findChild<QToolBar*>("toolControlsFonts"));
    // The size combo is editable and offers exactly the font database's standard sizes, in the
    // same order, as strings.
    QVERIFY(window->comboSize->isEditable());
    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes << QString::number(size);
    QStringList items;
    for (int i = 0; i < window->comboSize->count(); ++i)
        items << window->comboSize->itemText(i);
    QCOMPARE(items, sizes);
}

// Rows for each palette button: top-left position, default action, index into keyLabels, key text,
// and the curIdButton value expected after triggering. The block buttons form a grid six wide,
// with x running 10 to 160 and y from 10, both in steps of 30. Position is row times six plus
// column. For example, tb_Input at (40, 70) is row (70-10)/30 = 2, column (40-10)/30 = 1, so 2*6+1
// = 13.
void TstMainWindow::paletteButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("id");

    const auto block = [](const char* button, int x, int y, const char* action, int position,
                          const char* key, int id) {
        QTest::newRow(button) << QString::fromLatin1(button) << QPoint(x, y)
                              << QString::fromLatin1(action) << position
                              << QString::fromLatin1(key) << id;
    };
    // View buttons carry no key label, so their position is -1, and the test returns before id is
    // used.
    const auto view = [](const char* button, int x, int y, const char* action) {
        QTest::newRow(button) << QString::fromLatin1(button) << QPoint(x, y)
                              << QString::fromLatin1(action) << -1 << QString() << -1;
    };
    // The first two ids are named Defs constants. The rest are given as numbers.
    block("tb_CreateChart", 10, 10, "act_CreateChart", 0, "1", Defs::ibCreateDiagram);
    block("tb_ConvertToSilhouette", 40, 10, "act_ConvertToSilhouette", 1, "2", Defs::ibConvertToSilhouette);
    block("tb_Branch", 70, 10, "act_InsertBranch", 2, "3", 3);
    block("tb_Switch", 100, 10, "act_InsertSwitch", 3, "4", 4);
    block("tb_Shelf", 130, 10, "act_InsertShelf", 4, "5", 17);
    block("tb_Action", 160, 10, "act_InsertAction", 5, "6", 5);
    block("tb_ConcurrentProcesses", 10, 40, "act_InsertConcurrentProcesses", 6, "Q", 6);
    block("tb_ConcurrentProcess", 40, 40, "act_InsertConcurrentProcess", 7, "W", 7);
    block("tb_Connector", 70, 40, "act_InsertConnector", 8, "E", 2);
    block("tb_Holder", 100, 40, "act_InsertHolder", 9, "R", 29);
    block("tb_Comment", 130, 40, "act_InsertComment", 10, "T", 23);
    block("tb_Fork", 160, 40, "act_InsertFork", 11, "Y", 11);
    block("tb_Interaction", 10, 70, "act_InsertInteraction", 12, "A", 12);
    block("tb_Input", 40, 70, "act_InsertInput", 13, "S", 13);
    block("tb_Output", 70, 70, "act_InsertOutput", 14, "D", 14);
    block("tb_SwitchLoop", 100, 70, "act_InsertSwitchLoop", 15, "F", 8);
    block("tb_StrictForLoop", 130, 70, "act_InsertStrictForLoop", 16, "G", 9);
    block("tb_SimpleLoop", 160, 70, "act_InsertSimpleLoop", 17, "H", 10);
    block("tb_CommentLabel", 10, 100, "act_InsertCommentLabel", 18, "Z", 18);
    block("tb_Label", 40, 100, "act_InsertLabel", 19, "X", 19);
    block("tb_Start", 70, 100, "act_InsertStart", 20, "C", 20);
    block("tb_Pause", 100, 100, "act_InsertPause", 21, "V", 21);
    block("tb_ForLoop", 130, 100, "act_InsertForLoop", 22, "B", 27);
    block("tb_Insertion", 160, 100, "act_InsertInsertion", 23, "N", 22);
    block("tb_Divergence", 10, 130, "act_InsertDivergence", 24, "U", 24);
    block("tb_Convergence", 40, 130, "act_InsertConvergence", 25, "I", 25);
    block("tb_TripleShelf", 70, 130, "act_InsertTripleShelf", 26, "7", 26);
    block("tb_StrictDeadline", 100, 130, "act_InsertStrictDeadline", 27, "8", 15);
    block("tb_Deadline", 130, 130, "act_InsertDeadline", 28, "9", 28);
    block("tb_Parametrs", 160, 130, "act_InsertParametrs", 29, "0", 16);
    block("tb_Parse", 10, 160, "act_InsertParse", 30, "O", 30);
    block("tb_Gathering", 40, 160, "act_InsertGathering", 31, "P", 31);
    block("tb_Function", 70, 160, "act_InsertFunction", 32, "J", 32);
    view("tbZoomMinus", 10, 210, "act_CmdZoomMinus");
    view("tbZoomPlus", 40, 210, "act_CmdZoomPlus");
    view("tbIconToCenter", 70, 210, "act_CmdItemToCenter");
    view("tbToCenterScene", 100, 210, "act_CmdToCenterScene");
    view("tbFitAllCharts", 130, 210, "act_CmdFitAllCharts");
    view("tbFitChart", 160, 210, "act_CmdFitChart");
    view("tbSaveFilePNG", 10, 240, "actionSaveFilePNG");
    view("tbClipboardPNG", 40, 240, "actionSaveClipboardPNG");
    view("tbModeInsert", 70, 240, "act_CmdModeInsert");
    view("tbRearrangeStrictDeadline", 100, 240, "act_CmdRearrangeStrictDeadline");
    view("tbEndHideShow", 130, 240, "act_CmdEndHideShow");
    view("tbYesNo", 160, 240, "act_CmdYesNo");
    // The spare row has no action, and paletteButtons expects these buttons hidden with "..." as
    // text.
    view("tbZoomMinus_2", 10, 290, "");
    view("tbZoomPlus_2", 40, 290, "");
    view("tbIconToCenter_2", 70, 290, "");
}

void TstMainWindow::paletteButtons()
{
    QFETCH(QString, button);
    QFETCH(QPoint, pos);
    QFETCH(QString, action);
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(int, id);

    auto* tool = window->findChild<QToolButton*>(button);
    QVERIFY(tool);
    QCOMPARE(tool->parent()->objectName(), QStringLiteral("dockWidgetContents_2"));
    // Every button is fixed at 32 by 32, with its minimum and maximum equal to that, and shows a
    // 24 by 24 icon.
    QCOMPARE(tool->geometry(), QRect(pos, QSize(32, 32)));
    QCOMPARE(tool->minimumSize(), QSize(32, 32));
    QCOMPARE(tool->maximumSize(), QSize(32, 32));
    QCOMPARE(tool->iconSize(), QSize(24, 24));
    QVERIFY(tool->autoRaise());

    if (action.isEmpty()) {
        // The spare row shows no command and stays out of sight.
        QVERIFY(!tool->defaultAction());
        QCOMPARE(tool->text(), QStringLiteral("..."));
        QVERIFY(tool->isHidden());
        return;
    }
    QVERIFY(tool->defaultAction());
    QCOMPARE(tool->defaultAction()->objectName(), action);
    // The button shows its default action's tip.
    QCOMPARE(tool->toolTip(), tool->defaultAction()->toolTip());

    // Only direct children count, so the one key label must sit directly on the button.
    QList<QLabel*> labels = tool->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (position < 0) {
        QVERIFY(labels.isEmpty());
        return;
    }
    QCOMPARE(labels.size(), 1);
    QLabel* label = labels.first();
    // The label must be the very object stored at that index of the window's keyLabels, not a copy
    // with the same text.
    QCOMPARE(label, &window->keyLabels[position]);
    QCOMPARE(label->text(), key);
    // In the top left corner, at least 12 pixels square, and large enough for
    // the whole key: a "J" cut at the bottom reads as an "I".
    QCOMPARE(label->pos(), QPoint(0, 0));
    QVERIFY(label->width() >= 12 && label->height() >= 12);
    // The rectangle the key's text needs when centred in the label's contents must fit inside
    // them. The failure message prints label size against needed size.
    const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::AlignCenter, key);
    QVERIFY2(label->contentsRect().contains(needed),
             qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(label->width()).arg(label->height())
                            .arg(needed.width()).arg(needed.height())));
    // The exact light green style sheet string is expected.
    QCOMPARE(label->styleSheet(), QStringLiteral("background-color: rgb(220, 255, 220);"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);

    // Reset first, so the id compared below can only come from this trigger.
    window->setCurIdButton(Defs::IDButton(-1));
    // A button that acts at once may answer with a box (the conversion needs
    // a selected icon).
    ReportRecorder recorder;
    // Triggering the action, not clicking the button, exercises the connection that connections()
    // checks for each palette action.
    tool->defaultAction()->trigger();
    QCOMPARE(window->curIdButton(), id);
}

// Each row gives a sender, found by object path or by combo field, and one connection it must
// have, in the form outgoingConnections produces: "signal -> Class::objectName slot".
void TstMainWindow::connections_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("connection");

    const auto row = [](const char* sender, const char* signal, const char* receiver, const char* slot) {
        // The tag joins sender and slot, so rows for one sender with different slots stay apart.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(sender, slot)))
            << QString::fromLatin1(sender)
            << QStringLiteral("%1 -> %2 %3").arg(signal, receiver, slot);
    };
    // This local text hides the member window inside this function. It is the receiver's
    // "Class::objectName", not the shared window.
    const char* window = "MainWindow::MainWindow";
    // A connection to triggered() is kept under triggered(bool), the signal
    // whose default argument it leaves out.
    const char* triggered = "triggered(bool)";
    row("actionRussian", triggered, window, "russian()");
    row("actionEnglish", triggered, window, "english()");
    // The three window toggles go straight to the docks' setVisible(bool): palette, contents tree
    // and universum panes.
    row("actionConstructor", triggered, "QDockWidget::dockWidget_4", "setVisible(bool)");
    row("actionContents", triggered, "QDockWidget::dockWidget_5", "setVisible(bool)");
    row("actionUniversum", triggered, "QDockWidget::dockWidget_2", "setVisible(bool)");
    row("actText_Center", triggered, window, "reactOnTextCenter()");
    row("actText_Left", triggered, window, "reactOnTextLeft()");
    row("actText_Right", triggered, window, "reactOnTextRight()");
    row("actText_Just", triggered, window, "reactOnTextJust()");
    row("actionMakeSBS", triggered, window, "showGXChartLineBorders()");
    row("actionAbout", triggered, window, "about()");
    row("actionSave_project_as", triggered, window, "saveAs()");
    row("actionSave_project", triggered, window, "save()");
    row("actionOpen_project", triggered, window, "open()");
    row("actionClosePrj", triggered, window, "closePrj()");
    row("actionNew_project", triggered, window, "createNewProject()");
    row("actionExit", triggered, window, "close()");
    row("actionDelete_repository", triggered, window, "cmd_deleteRep()");
    row("actionAdd_repository", triggered, window, "cmd_addRepNewWithView()");
    row("actionRename_Repository", triggered, window, "cmd_renameRep()");
    row("actionAdd_tab", triggered, window, "cmd_addTab()");
    row("actionDelete_tab", triggered, window, "cmd_deleteTab()");
    row("actionGroupTabs_to_left", triggered, window, "cmd_leftGroupTabs()");
    row("actionGroupTabs_to_right", triggered, window, "cmd_rightGroupTabs()");
    row("actionFilling_block", triggered, window, "fillingBlock()");
    // The only tab-widget row: switching project tabs goes to cmd_fixChangedCurTab with the new
    // index.
    row("projectTabs", "currentChanged(int)", window, "cmd_fixChangedCurTab(int)");

    row("act_CreateChart", triggered, window, "clickedCreateDiagram()");
    row("act_ConvertToSilhouette", triggered, window, "clickedConvertToSilhouette()");
    row("act_InsertBranch", triggered, window, "clickedInsertBranch()");
    row("act_InsertSwitch", triggered, window, "clickedInsertSwitch()");
    row("act_InsertShelf", triggered, window, "clickedInsertShelf()");
    row("act_InsertAction", triggered, window, "clickedInsertAction()");
    row("act_InsertConcurrentProcesses", triggered, window, "clickedInsertConcurrentProcesses()");
    row("act_InsertConcurrentProcess", triggered, window, "clickedInsertConcurrentProcess()");
    row("act_InsertConnector", triggered, window, "clickedInsertConnector()");
    row("act_InsertHolder", triggered, window, "clickedInsertHolder()");
    row("act_InsertComment", triggered, window, "clickedInsertComment()");
    row("act_InsertFork", triggered, window, "clickedInsertFork()");
    row("act_InsertInteraction", triggered, window, "clickedInsertInteraction()");
    row("act_InsertInput", triggered, window, "clickedInsertInput()");
    row("act_InsertOutput", triggered, window, "clickedInsertOutput()");
    row("act_InsertSwitchLoop", triggered, window, "clickedInsertSwitchLoop()");
    row("act_InsertStrictForLoop", triggered, window, "clickedInsertStrictForLoop()");
    row("act_InsertSimpleLoop", triggered, window, "clickedInsertSimpleLoop()");
    row("act_InsertCommentLabel", triggered, window, "clickedInsertCommentLabel()");
    row("act_InsertLabel", triggered, window, "clickedInsertLabel()");
    row("act_InsertStart", triggered, window, "clickedInsertStart()");
    row("act_InsertPause", triggered, window, "clickedInsertPause()");
    row("act_InsertForLoop", triggered, window, "clickedInsertForLoop()");
    row("act_InsertInsertion", triggered, window, "clickedInsertInsertion()");
    row("act_InsertDivergence", triggered, window, "clickedInsertDivergent()");
    row("act_InsertConvergence", triggered, window, "clickedInsertConvergent()");
    row("act_InsertTripleShelf", triggered, window, "clickedInsertTripleShelf()");
    row("act_InsertStrictDeadline", triggered, window, "clickedInsertStrictDeadline()");
    row("act_InsertDeadline", triggered, window, "clickedInsertDeadline()");
    row("act_InsertParametrs", triggered, window, "clickedInsertParametrs()");
    row("act_InsertParse", triggered, window, "clickedInsertParse()");
    row("act_InsertGathering", triggered, window, "clickedInsertGathering()");
    row("act_InsertFunction", triggered, window, "clickedInsertFunction()");

    row("act_CmdZoomMinus", triggered, window, "clickedZoomOut()");
    row("act_CmdZoomPlus", triggered, window, "clickedZoomIn()");
    row("act_CmdItemToCenter", triggered, window, "clickedItemToCenter()");
    row("act_CmdToCenterScene", triggered, window, "clickedToCenterScene()");
    row("act_CmdFitAllCharts", triggered, window, "clickedFitAllCharts()");
    row("act_CmdFitChart", triggered, window, "clickedFitChart()");
    row("actionSaveFilePNG", triggered, window, "clickedSaveFilePNG()");
    row("actionSaveClipboardPNG", triggered, window, "clickedSaveClipboardPNG()");
    row("act_CmdModeInsert", triggered, window, "clickedModeInsert()");
    row("act_CmdRearrangeStrictDeadline", triggered, window, "clickedRearrangeStrictDeadline()");
    row("act_CmdEndHideShow", triggered, window, "clickedEndHideShow()");
    row("act_CmdYesNo", triggered, window, "clickedRearrangeYesNo()");

    row("actText_Bold", triggered, window, "reactOnTextBold()");
    row("actText_Italic", triggered, window, "reactOnTextItalic()");
    row("actText_Underline", triggered, window, "reactOnTextUnderline()");
    row("actText_Background", triggered, window, "reactOnTextBackground()");
    row("actText_Foreground", triggered, window, "reactOnTextForeground()");
    // The combos report through textActivated(QString), not through an action.
    row("comboFont", "textActivated(QString)", window, "reactOnTextFamily(QString)");
    row("comboSize", "textActivated(QString)", window, "reactOnTextSize(QString)");
    row("actionChange_color", triggered, window, "reactOnChangeColorItem()");
    row("actionStart_trace", triggered, window, "reactOnTraceStart()");
    row("actionStep_trace", triggered, window, "reactOnTraceStep()");
    row("actionNumbers", triggered, window, "reactOnNumbers()");

    // Dialog buttons are reached by a path, dialog name then button name. A button's clicked(bool)
    // is listed for the window's colour slots.
    row("DialogTraceStart/pbStartColor", "clicked(bool)", window, "reactOnDlgTraceStartColor()");
    row("DlgTraceQuestion/pbColor", "clicked(bool)", window, "reactOnDlgTraceQuestionColor()");
    row("DlgTraceChoice/pbColor", "clicked(bool)", window, "reactOnDlgTraceChoiceColor()");
    // The start dialog's two buttons go to its own accept and reject. traceDialogs relies on this
    // to end exec.
    row("DialogTraceStart/pushButton", "clicked(bool)", "DlgTraceStart::DialogTraceStart", "accept()");
    row("DialogTraceStart/pushButton_2", "clicked(bool)", "DlgTraceStart::DialogTraceStart", "reject()");
}

// Each row first fails if building the shared window printed a QObject::connect warning, then
// looks for the row's connection among the sender's outgoing ones.
void TstMainWindow::connections()
{
    QFETCH(QString, sender);
    QFETCH(QString, connection);

    for (const QString& message : qAsConst(constructionMessages))
        QVERIFY2(!message.contains(QLatin1String("QObject::connect")), qPrintable(message));

    QObject* object = nullptr;
    // The combos are taken from the window's fields, not looked up by object path.
    if (sender == QLatin1String("comboFont"))
        object = window->comboFont;
    else if (sender == QLatin1String("comboSize"))
        object = window->comboSize;
    else
        object = findByPath(window.get(), sender);
    QVERIFY(object);
    const QStringList outgoing = outgoingConnections(object);
    // On failure, the message lists every outgoing connection that was found.
    QVERIFY2(outgoing.contains(connection), qPrintable(outgoing.join(QLatin1String("; "))));
}

// Checks what a language switch changes: window title, menu titles, tab and dock titles, check
// marks and the stored choice. Retriggering the current language changes nothing. A user-given
// name survives a switch.
void TstMainWindow::languageSwitch()
{
    QAction* russian = window->findChild<QAction*>("actionRussian");
    QAction* english = window->findChild<QAction*>("actionEnglish");
    auto* menuFile = window->findChild<QMenu*>("menuFile");
    auto* universum = window->findChild<QTabWidget*>("tabUniversum");

    QCOMPARE(window->windowTitle(), QStringLiteral("Tarvix: noname"));
    QCOMPARE(menuFile->title(), QStringLiteral("File (Alt)"));
    // The shared start stored English as "2".
    QCOMPARE(storedLanguage(startUp->iniPath()), QStringLiteral("2"));

    russian->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarvix: безымянный"));
    QCOMPARE(menuFile->title(), QStringLiteral("Файл (Alt)"));
    QCOMPARE(universum->tabText(3), QStringLiteral("Вывод"));
    QCOMPARE(window->findChild<QDockWidget*>("dockWidget_4")->windowTitle(), QStringLiteral("Конструктор"));
    // Choosing Russian stores "1" in the start-up ini at once.
    QCOMPARE(storedLanguage(startUp->iniPath()), QStringLiteral("1"));
    QVERIFY(russian->isChecked());
    QVERIFY(!english->isChecked());
    // The tree's header is set once, not by the switch.
    QCOMPARE(window->findChild<QTreeWidget*>("treeReps")->headerItem()->text(0), QStringLiteral("Contents"));

    // Triggering the checked language again leaves it checked and the ini unchanged, unlike a
    // plain checkable toggle.
    russian->trigger();
    QVERIFY(russian->isChecked());
    QVERIFY(!english->isChecked());
    QCOMPARE(storedLanguage(startUp->iniPath()), QStringLiteral("1"));

    english->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarvix: noname"));
    QCOMPARE(menuFile->title(), QStringLiteral("File (Alt)"));
    QCOMPARE(storedLanguage(startUp->iniPath()), QStringLiteral("2"));
    QVERIFY(!russian->isChecked());
    QVERIFY(english->isChecked());

    // A name the user gave does not follow the language.
    window->setName(QStringLiteral("plan"));
    russian->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarvix: plan"));
    english->trigger();
    // English is restored first, so tr gives the English default name and the shared window ends
    // with its starting title.
    window->setName(window->tr("noname"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarvix: noname"));
}

// A stored "0" means no language was chosen yet. The window then starts in Russian and stores "1".
// An existing choice is kept as it is.
void TstMainWindow::languageAtConstruction_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("russianChecked");
    QTest::addColumn<QString>("title");

    QTest::newRow("none chosen yet") << "0" << "1" << true << "Tarvix: безымянный";
    QTest::newRow("Russian") << "1" << "1" << true << "Tarvix: безымянный";
    QTest::newRow("English") << "2" << "2" << false << "Tarvix: noname";
}

void TstMainWindow::languageAtConstruction()
{
    QFETCH(QString, stored);
    QFETCH(QString, storedAfter);
    QFETCH(bool, russianChecked);
    QFETCH(QString, title);

    // Only one start-up and window exist at a time while this runs.
    dropSharedWindow();
    // Declared after the drop and before the inner block, so the second window and its StartUp are
    // destroyed before the shared window is rebuilt.
    SharedWindowBack back{this};
    {
        StartUp other(stored);
        // The temporary directory StartUp made current.
        const QString startDir = QDir::currentPath();
        MainWindow second;
        // Building the window moves the working directory to the application's directory, which
        // must differ from the start-up one.
        QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
        QVERIFY(startDir != QDir::currentPath());
        QCOMPARE(storedLanguage(other.iniPath()), storedAfter);
        QCOMPARE(second.findChild<QAction*>("actionRussian")->isChecked(), russianChecked);
        QCOMPARE(second.findChild<QAction*>("actionEnglish")->isChecked(), !russianChecked);
        QCOMPARE(second.windowTitle(), title);
        // mid(8) skips the eight characters of "Tarvix: ", so "Tarvix: noname" gives "noname".
        QCOMPARE(second.name(), title.mid(8));
        // The default project file lies in the application directory, named after the default name
        // with ".gxpro" added.
        QCOMPARE(second.projectFileName(), QCoreApplication::applicationDirPath()
                                               + QDir::separator() + title.mid(8) + ".gxpro");
    }
}

// Checks the three trace dialogs: the window's fields point at the form's objects, and the dialogs
// have the expected titles, sizes, modality, swatches and controls.
void TstMainWindow::traceDialogs()
{
    auto* start = window->findChild<QDialog*>("DialogTraceStart");
    auto* question = window->findChild<QDialog*>("DlgTraceQuestion");
    auto* choice = window->findChild<QDialog*>("DlgTraceChoice");
    QVERIFY(start && question && choice);
    // The window's fields must point at the same objects the search by name found.
    QCOMPARE(static_cast<QDialog*>(window->dlgTraceStart), start);
    QCOMPARE(static_cast<QDialog*>(window->dlgTraceQuestion), question);
    QCOMPARE(static_cast<QDialog*>(window->dlgTraceChoice), choice);

    QCOMPARE(start->windowTitle(), QStringLiteral("Start trace"));
    // Wider only where its texts need it.
    QVERIFY(start->width() >= 320);
    QCOMPARE(start->height(), 379);
    QVERIFY(start->isModal());
    QCOMPARE(question->windowTitle(), QStringLiteral("Choice direction"));
    QCOMPARE(question->size(), QSize(320, 292));
    QCOMPARE(question->windowModality(), Qt::NonModal);
    QCOMPARE(choice->windowTitle(), QStringLiteral("Tarvix"));
    QCOMPARE(choice->size(), QSize(320, 341));
    QCOMPARE(choice->windowModality(), Qt::NonModal);
    // None of them is shown on start.
    for (QDialog* dialog : {start, question, choice})
        QVERIFY(!dialog->isVisible());

    // Every swatch starts light green.
    for (QDialog* dialog : {start, question, choice}) {
        auto* swatch = dialog->findChild<QLabel*>("labelColor");
        // The swatch pixmap fills its label. The pixel at (5, 5) must be opaque 200, 255, 200.
        const QPixmap pixmap = swatch->pixmap(Qt::ReturnByValue);
        QCOMPARE(pixmap.size(), swatch->size());
        QCOMPARE(pixmap.toImage().pixelColor(5, 5), QColor(200, 255, 200, 255));
    }

    QVERIFY(start->findChild<QRadioButton*>("rbStartFromBegin")->isChecked());
    QVERIFY(!start->findChild<QRadioButton*>("rbStartFromCurrent")->isChecked());
    // This radio button starts checked yet disabled and outside the group's exclusivity.
    auto* visibleText = start->findChild<QRadioButton*>("radioButton");
    QVERIFY(visibleText->isChecked());
    QVERIFY(!visibleText->isEnabled());
    QVERIFY(!visibleText->autoExclusive());
    const QRect box = start->findChild<QGroupBox*>("groupBox")->geometry();
    QCOMPARE(box.topLeft(), QPoint(30, 20));
    QCOMPARE(box.height(), 241);
    // The group box's left, top and height are fixed; its width may grow with its texts.
    QVERIFY(box.width() >= 261);
    QCOMPARE(start->findChild<QLabel*>("label")->font().pointSize(), 12);

    // The direction buttons are checkable, start unchecked and do not exclude each other.
    for (const char* name : {"pbDown", "pbRight"}) {
        auto* button = question->findChild<QPushButton*>(name);
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QVERIFY(!button->autoExclusive());
    }
    QCOMPARE(question->findChild<QPushButton*>("pbDown")->geometry(), QRect(40, 190, 93, 28));
    QCOMPARE(question->findChild<QPushButton*>("pbRight")->geometry(), QRect(160, 190, 93, 28));
    QCOMPARE(question->findChild<QLabel*>("label")->font().pointSize(), 10);

    QVERIFY(choice->findChild<QPushButton*>("pbOK")->isCheckable());
    // The route combo is frameless, shows up to ten items and sits at a fixed place.
    auto* route = choice->findChild<QComboBox*>("cbRoute");
    QCOMPARE(route->maxVisibleItems(), 10);
    QVERIFY(!route->hasFrame());
    QCOMPARE(route->geometry(), QRect(100, 220, 81, 22));

    // The start dialog answers with its two buttons.
    auto* yes = start->findChild<QPushButton*>("pushButton");
    // The click is queued with a zero timer so it fires inside exec's own event loop. A click made
    // before exec would not end the dialog. The button's accept connection makes exec return
    // Accepted.
    QTimer::singleShot(0, yes, &QPushButton::click);
    QCOMPARE(start->exec(), int(QDialog::Accepted));
    auto* no = start->findChild<QPushButton*>("pushButton_2");
    // The second button goes to reject, so exec returns Rejected.
    QTimer::singleShot(0, no, &QPushButton::click);
    QCOMPARE(start->exec(), int(QDialog::Rejected));
}

// A window started in Russian keeps its trace dialogs' texts in Russian after switching to
// English.
void TstMainWindow::traceDialogsKeepStartLanguage()
{
    dropSharedWindow();
    SharedWindowBack back{this};
    {
        StartUp other(QStringLiteral("1"));
        MainWindow russianWindow;
        // Reads the texts again on every call, so the second comparison sees the state after the
        // switch.
        const auto texts = [&] {
            return QStringList{
                russianWindow.findChild<QDialog*>("DialogTraceStart")->windowTitle(),
                russianWindow.findChild<QDialog*>("DlgTraceQuestion")->findChild<QPushButton*>("pbDown")->text(),
                russianWindow.findChild<QDialog*>("DlgTraceChoice")->findChild<QLabel*>("label_2")->text(),
                russianWindow.findChild<QDialog*>("DlgTraceChoice")->windowTitle()};
        };
        // The choice dialog's title is "Tarvix" in both languages.
        const QStringList russianTexts = {QStringLiteral("Начать трассировку"), QStringLiteral("Вниз"),
                                          QStringLiteral("Выберите маршрут"), QStringLiteral("Tarvix")};
        QCOMPARE(texts(), russianTexts);
        QVERIFY(russianWindow.windowTitle().startsWith(QStringLiteral("Tarvix: ")));
        // Only the language action is triggered; the window ends with the inner block.
        russianWindow.findChild<QAction*>("actionEnglish")->trigger();
        QCOMPARE(texts(), russianTexts);
    }
}

// Shows a window of its own, alongside the shared one, and checks the layout a first start gives.
void TstMainWindow::defaultLayout()
{
    MainWindow shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    // An exact position and size are expected on screen.
    QCOMPARE(shown.geometry(), QRect(492, 185, 796, 598));
    auto* palette = shown.findChild<QDockWidget*>("dockWidget_4");
    auto* tree = shown.findChild<QDockWidget*>("dockWidget_5");
    auto* panes = shown.findChild<QDockWidget*>("dockWidget_2");
    // The palette and contents tree are on the left and the universum panes at the bottom. Only
    // the left two start visible.
    QCOMPARE(shown.dockWidgetArea(palette), Qt::LeftDockWidgetArea);
    QCOMPARE(shown.dockWidgetArea(tree), Qt::LeftDockWidgetArea);
    QCOMPARE(shown.dockWidgetArea(panes), Qt::BottomDockWidgetArea);
    QVERIFY(palette->isVisible());
    QVERIFY(tree->isVisible());
    QVERIFY(!panes->isVisible());
    QCOMPARE(palette->width(), 199);
    // The dock splitter may settle a pixel either way once the window is exposed.
    QVERIFY2(qAbs(palette->height() - 299) <= 2, qPrintable(QString::number(palette->height())));
    QCOMPARE(tree->width(), 199);
    // The tree dock lies wholly below the palette.
    QVERIFY(tree->y() > palette->y() + palette->height());
    QVERIFY2(qAbs(tree->height() - 195) <= 2, qPrintable(QString::number(tree->height())));
    QCOMPARE(palette->x(), 0);
    // The central widget starts right of the palette.
    QVERIFY(shown.centralWidget()->x() >= palette->width());

    // The tool bars share one line at the top, in the form's order; the
    // font bar waits for an edited text, the colour and trace bars for a
    // selected icon.
    for (const char* name : {"toolControlsFonts", "toolColor", "toolTrace"}) {
        auto* bar = shown.findChild<QToolBar*>(name);
        QCOMPARE(shown.toolBarArea(bar), Qt::TopToolBarArea);
        QVERIFY2(!bar->isVisible(), name);
    }
    // Starts at -1, so the first bar passes. Each following bar must lie strictly right of the one
    // before, on the line of mainToolBar.
    int x = -1;
    for (const char* name : {"mainToolBar", "toolBarUndoRedo", "toolBar"}) {
        auto* bar = shown.findChild<QToolBar*>(name);
        QCOMPARE(shown.toolBarArea(bar), Qt::TopToolBarArea);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->y(), shown.findChild<QToolBar*>("mainToolBar")->y());
        QVERIFY2(bar->x() > x, name);
        x = bar->x();
    }
    // The left dock area owns both left corners and the right area both right corners.
    QCOMPARE(shown.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
    QCOMPARE(shown.corner(Qt::BottomLeftCorner), Qt::LeftDockWidgetArea);
    QCOMPARE(shown.corner(Qt::TopRightCorner), Qt::RightDockWidgetArea);
    QCOMPARE(shown.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);

    // Both status widgets belong to the status bar. The progress bar starts hidden.
    QVERIFY(shown.stRepMode()->isVisible());
    QCOMPARE(shown.stRepMode()->parent(), shown.statusBar());
    QVERIFY(!shown.stProgress()->isVisible());
    QCOMPARE(shown.stProgress()->parent(), shown.statusBar());

    // Key labels show on their buttons; the empty first repository offers
    // only key 1.
    QVERIFY(shown.keyLabels[0].isVisible());
    QCOMPARE(shown.keyLabels[0].parentWidget(), shown.paletteButton(0));
    // The last key label, at index paletteSize - 1, starts hidden.
    QVERIFY(!shown.keyLabels[MainWindow::paletteSize - 1].isVisible());

    // The window toggles act on the docks one way only.
    QAction* universum = shown.findChild<QAction*>("actionUniversum");
    universum->trigger();
    QVERIFY(panes->isVisible());
    universum->trigger();
    QVERIFY(!panes->isVisible());
    shown.close();
}

// An empty format leaves the clipboard empty. A plain-text entry must survive closing; both chart
// formats must be gone.
void TstMainWindow::closeWindow_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("clearedAfter");

    QTest::newRow("empty clipboard") << QString() << false;
    QTest::newRow("plain text stays") << "text/plain" << false;
    QTest::newRow("chart fragment goes") << "text/gx-vblock" << true;
    QTest::newRow("whole chart goes") << "text/gx-schema" << true;
}

// Puts one entry of the row's format on the clipboard, opens and closes a window, and checks what
// is left.
void TstMainWindow::closeWindow()
{
    QFETCH(QString, format);
    QFETCH(bool, clearedAfter);

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared first, so data from an earlier test cannot decide this row.
    clipboard->clear();
    if (!format.isEmpty()) {
        // The clipboard owns the mime data once it is set, so it is not deleted here.
        auto* data = new QMimeData;
        data->setData(format, "<gxstruct/>");
        clipboard->setMimeData(data);
    }

    ReportRecorder recorder;
    MainWindow closing;
    closing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&closing));
    // The close must be accepted and must bring up no box at all, which the recorder count of zero
    // shows.
    QVERIFY(closing.close());
    QVERIFY(!closing.isVisible());
    QCOMPARE(recorder.count(), 0);

    const QMimeData* after = clipboard->mimeData();
    // A cleared clipboard may report no data or data without formats; both pass.
    if (format.isEmpty() || clearedAfter)
        QVERIFY(!after || after->formats().isEmpty());
    else
        QVERIFY(after && after->hasFormat(format));
    // Cleared again, so nothing reaches the next test.
    clipboard->clear();
}

// Rows of clipboard format sets and whether the window takes them as a chart fragment. Each of the
// sixteen gx formats counts on its own, and beside plain text. A longer name, the bare prefix or
// upper case does not.
void TstMainWindow::clipboardFragment_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("fragment");

    for (const char* type : {"text/gx-lsynchro1", "text/gx-lsynchro2", "text/gx-limpact1",
                             "text/gx-limpact2", "text/gx-lcomment", "text/gx-rcomment",
                             "text/gx-rwait", "text/gx-rparam1", "text/gx-rparam2",
                             "text/gx-vcomment", "text/gx-vblock", "text/gx-variant",
                             "text/gx-branch", "text/gx-connector", "text/gx-linepp",
                             "text/gx-schema"})
        QTest::newRow(type) << QStringList{QString::fromLatin1(type)} << true;
    // A fragment format still counts when another format comes first.
    QTest::newRow("fragment beside text") << QStringList{"text/plain", "text/gx-rwait"} << true;
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("plain text") << QStringList{"text/plain"} << false;
    QTest::newRow("image") << QStringList{"image/png"} << false;
    // The row expects each format here to be rejected: a longer name, the bare prefix and the
    // upper-case form.
    QTest::newRow("near miss") << QStringList{"text/gx-schema2", "text/gx-", "TEXT/GX-VBLOCK"} << false;
}

void TstMainWindow::clipboardFragment()
{
    QFETCH(QStringList, formats);
    QFETCH(bool, fragment);

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared first, so each row starts from an empty clipboard.
    clipboard->clear();
    if (!formats.isEmpty()) {
        auto* data = new QMimeData;
        for (const QString& format : formats)
            data->setData(format, "x");
        clipboard->setMimeData(data);
    }
    QCOMPARE(window->isClipboardChartFragment(), fragment);
    // Asking changes nothing.
    const QMimeData* after = clipboard->mimeData();
    // Asking must leave the same number of formats behind. No data counts as zero, so the empty
    // row also passes.
    QCOMPARE(after ? after->formats().size() : 0, formats.size());
    clipboard->clear();
}

// Checks the about box: first through the action in English, then through a direct call in
// Russian. Each way shows exactly one information box.
void TstMainWindow::aboutBox()
{
    const AppInfo* info = AppInfo::instance();
    {
        ReportRecorder recorder;
        window->findChild<QAction*>("actionAbout")->trigger();
        QCOMPARE(recorder.count(), 1);
        QCOMPARE(recorder.records.first().title, QStringLiteral("Tarvix"));
        QCOMPARE(recorder.records.first().kind, ReportKind::Information);
        QCOMPARE(recorder.records.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The text is nine lines: name with author, version, blank, contact, blank, city, country,
        // blank, year.
        const QStringList lines = recorder.records.first().text.split(QLatin1Char('\n'));
        const QStringList expected = {
            QStringLiteral("Tarvix ") + info->authorLine(),
            QStringLiteral("version 0.1b  release 001"),
            QString(), Defs::contact, QString(), info->city(), info->country(), QString(),
            QStringLiteral("2015")};
        QCOMPARE(lines, expected);
    }
    window->findChild<QAction*>("actionRussian")->trigger();
    {
        ReportRecorder recorder;
        window->about();
        QCOMPARE(recorder.count(), 1);
        QCOMPARE(recorder.records.first().title, QStringLiteral("Tarvix"));
        const QStringList lines = recorder.records.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), QStringLiteral("Tarvix ") + info->authorLine());
        // Only the version line is translated. Name, city and year read the same in Russian.
        QCOMPARE(lines.at(1), QStringLiteral("версия 0.1b  выпуск 001"));
        QCOMPARE(lines.at(5), info->city());
        QVERIFY(info->city() != QLatin1String("Saint Petersburg"));
        QCOMPARE(lines.at(8), QStringLiteral("2015"));
    }
    // Back to English, so the shared window ends as it started.
    window->findChild<QAction*>("actionEnglish")->trigger();
}

// Triggers the action, then adds a tab and calls the slot directly. Each call reports the current
// number of project tabs in its own box.
void TstMainWindow::fillingBlock()
{
    auto* tabs = window->findChild<QTabWidget*>("projectTabs");
    ReportRecorder recorder;
    window->findChild<QAction*>("actionFilling_block")->trigger();
    // Read after the first trigger, so the first box must report this same count.
    const int before = tabs->count();
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("extra"));
    window->fillingBlock();
    // The page is removed before any check can return early and leave it behind.
    delete page;

    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.titles(), QStringList({"fillingBlock", "fillingBlock"}));
    // The second box counts one more tab, the page added in between.
    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("QTY TABS = %1").arg(before),
                                            QStringLiteral("QTY TABS = %1").arg(before + 1)}));
    QCOMPARE(recorder.records.first().kind, ReportKind::Information);
}

// The moc output is included below because TstMainWindow declares Q_OBJECT in this source file.
TARVIX_TEST(TstMainWindow)
#include "tst_mainwindow.moc"
