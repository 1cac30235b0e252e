#include "app/mainwindow.h"

#include "app/appinfo.h"
#include "app/dlgtracechoice.h"
#include "app/dlgtracequestion.h"
#include "app/dlgtracestart.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QMimeData>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QStatusBar>
#include <QUndoStack>

// The pictures live in the core library, whose resource object the linker
// would otherwise leave out.
static void loadBuiltInImages()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// The built-in window layout (QMainWindow::saveState, version 0): the
// palette above the repository tree on the left, the text panes hidden at
// the bottom, the tool bars in one line at the top.
const char defaultLayout[] =
    "AAAA/wAAAAD9AAAAAgAAAAAAAADHAAAB8/wCAAAAAvsAAAAYAGQAbwBjAGsAVwBpAGQAZwBlAHQA"
    "XwA0AQAAAEEAAAErAAABKwAH///7AAAAGABkAG8AYwBrAFcAaQBkAGcAZQB0AF8ANQEAAAFyAAAA"
    "wgAAAF8A////AAAAAwAAAk8AAACu/AEAAAAB+wAAABgAZABvAGMAawBXAGkAZABnAGUAdABfADIA"
    "AAAAzQAAAk8AAACVAP///wAAAk8AAAHzAAAAAQAAAAIAAAABAAAAAvwAAAABAAAAAgAAAAYAAAAW"
    "AG0AYQBpAG4AVABvAG8AbABCAGEAcgEAAAAA/////wAAAAAAAAAAAAAAHgB0AG8AbwBsAEIAYQBy"
    "AFUAbgBkAG8AUgBlAGQAbwEAAABz/////wAAAAAAAAAAAAAADgB0AG8AbwBsAEIAYQByAQAAAMX/"
    "////AAAAAAAAAAAAAAAiAHQAbwBvAGwAQwBvAG4AdAByAG8AbABzAEYAbwBuAHQAcwEAAAGB////"
    "/wAAAAAAAAAAAAAAEgB0AG8AbwBsAEMAbwBsAG8AcgEAAAKg/////wAAAAAAAAAAAAAAEgB0AG8A"
    "bwBsAFQAcgBhAGMAZQEAAALe/////wAAAAAAAAAA";

const QColor traceSwatchColor(200, 255, 200, 255);

void paintSwatch(QLabel* label, const QColor& color)
{
    QPixmap swatch(label->size());
    swatch.fill(color);
    label->setPixmap(swatch);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(QCoreApplication::arguments(), parent)
{
}

MainWindow::MainWindow(const QStringList& commandLine, QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags()),
      ui(new Ui_MainWindow)
{
    loadBuiltInImages();
    takeClipboardFormats();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::takeClipboardFormats);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    ui->setupUi(this);
    ui->treeReps->setHeaderLabels(QStringList(tr("Contents")));

    arguments = commandLine;
    // A project named from a shell lies relative to the shell's folder, which
    // stops being the working directory right below.
    const QString projectToOpen = startProject(arguments, QDir::currentPath());
    // From here on relative paths resolve against the program's folder.
    programDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(programDir);

    setName(tr("noname"));
    projectFile.setFileName(programDir + QDir::separator() + projectName
                            + QStringLiteral(".gxpro"));

    undoStack = new QUndoStack(this);
    connect(undoStack, &QUndoStack::indexChanged, this, &MainWindow::undoIndexChanged);
    projectHeader.versionFormat = QStringLiteral("0.1");

    createActions();

    const Defs::Lang lang = Defs::instance()->lang;
    if (lang == Defs::langNone || lang == Defs::langRussian)
        russian();
    else if (lang == Defs::langEnglish)
        english();

    repModeLabel = new QLabel(nullptr, Qt::WindowFlags());
    progressBar = new QProgressBar(nullptr);
    statusBar()->addWidget(repModeLabel, 0);
    statusBar()->addWidget(progressBar, 0);

    fixTabChanges = true;
    makeRepositoryTree();

    previousShell = ModelShell::instance();
    ModelShell::setInstance(this);

    wantToSave = true;
    emit changedWantToSave(true);

    progressBar->hide();
    restoreState(QByteArray::fromBase64(QByteArray(defaultLayout)), 0);
    setGeometry(QRect(QPoint(492, 185), QPoint(1287, 782)));

    makeColorDialog();

    dlgTraceStart = new DlgTraceStart(this, this);
    dlgTraceStart->rbStartFromBegin->setChecked(true);
    dlgTraceStart->radioButton->setEnabled(false);
    paintSwatch(dlgTraceStart->labelColor, traceSwatchColor);
    connect(dlgTraceStart->pbStartColor, SIGNAL(clicked()), this, SLOT(reactOnDlgTraceStartColor()));

    dlgTraceQuestion = new DlgTraceQuestion(this, this);
    paintSwatch(dlgTraceQuestion->labelColor, traceSwatchColor);
    connect(dlgTraceQuestion->pbColor, SIGNAL(clicked()), this, SLOT(reactOnDlgTraceQuestionColor()));

    dlgTraceChoice = new DlgTraceChoice(this, this);
    paintSwatch(dlgTraceChoice->labelColor, traceSwatchColor);
    connect(dlgTraceChoice->pbColor, SIGNAL(clicked()), this, SLOT(reactOnDlgTraceChoiceColor()));

    // Opening comes last: the project's saved layout and geometry replace the
    // defaults above, and opening needs everything built so far.
    if (arguments.size() > 1)
        open(projectToOpen);
}

QString MainWindow::startProject(const QStringList& arguments, const QString& startDir)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return QString();
    return QDir::cleanPath(QDir(startDir).absoluteFilePath(arguments.at(1)));
}

MainWindow::~MainWindow()
{
    delete dlgTraceChoice;
    delete dlgTraceQuestion;
    delete dlgTraceStart;
    releaseColorDialog();
    releaseRepositoryTree();
    // The commands own the chart elements they took out; they go first.
    undoStack->clear();
    // Until here releasing a repository still writes its hidden text back.
    if (ModelShell::instance() == this)
        ModelShell::setInstance(previousShell);
    delete ui;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;
    // A project opened from the command line stays; otherwise the window
    // starts with a fresh one, which cannot be undone.
    if (!hasRepositories())
        createNewProject(tr("noname"));
    setRepMode(Defs::rmActual, 0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!promtedToSave()) {
        event->ignore();
        return;
    }
    // A chart fragment would be pasted into no window: it goes with it.
    if (isClipboardChartFragment()) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        setRepMode(Defs::rmActual, 0);
    }
    event->accept();
}

void MainWindow::setName(const QString& name)
{
    projectName = name;
    defaultProjectName = name == tr("noname");
    setWindowTitle(AppInfo::instance()->productName() + QStringLiteral(": ") + projectName);
}

void MainWindow::russian()
{
    ui->actionRussian->setChecked(true);
    ui->actionEnglish->setChecked(false);
    Defs::instance()->setLanguage(Defs::langRussian);
    retranslate();
}

void MainWindow::english()
{
    ui->actionRussian->setChecked(false);
    ui->actionEnglish->setChecked(true);
    Defs::instance()->setLanguage(Defs::langEnglish);
    retranslate();
}

void MainWindow::retranslate()
{
    // A project that was never named shows the default name of the language
    // now in force.
    if (defaultProjectName)
        projectName = tr("noname");
    setWindowTitle(AppInfo::instance()->productName() + QStringLiteral(": ") + projectName);
    ui->retranslateUi(this);
}

void MainWindow::takeClipboardFormats()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    m_clipboardFormats = data ? data->formats() : QStringList();
}

bool MainWindow::isClipboardChartFragment() const
{
    static const char* const fragmentTypes[] = {
        "text/gx-branch", "text/gx-connector", "text/gx-lsynchro1", "text/gx-lsynchro2",
        "text/gx-limpact1", "text/gx-limpact2", "text/gx-lcomment", "text/gx-rcomment",
        "text/gx-vcomment", "text/gx-rwait", "text/gx-rparam1", "text/gx-rparam2",
        "text/gx-vblock", "text/gx-linepp", "text/gx-schema", "text/gx-variant"};

    for (const char* type : fragmentTypes) {
        if (m_clipboardFormats.contains(QLatin1String(type)))
            return true;
    }
    return false;
}

void MainWindow::holdToolStates(bool hold)
{
    if (hold)
        toolStates.hold();
    else
        toolStates.release();
}

void MainWindow::appendToNotepad(const QString& text)
{
    QTextEdit* pane = ui->text_notepad;
    if (!pane->isVisible())
        return;
    // Plain text: a fragment's XML must not be taken for markup.
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    if (!pane->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

void MainWindow::about()
{
    const AppInfo* info = AppInfo::instance();
    const QStringList lines = {
        info->productName() + QLatin1Char(' ') + info->authorLine(),
        info->versionLabel() + QLatin1Char(' ') + Defs::version + QStringLiteral("  ")
            + info->releaseLabel() + QLatin1Char(' ') + Defs::release,
        QString(),
        Defs::contact,
        QString(),
        info->city(),
        info->country(),
        QString(),
        Defs::year,
    };
    report(info->productName(), lines.join(QLatin1Char('\n')), ReportKind::Information,
           QMessageBox::Ok, QMessageBox::NoButton, this);
}

void MainWindow::fillingBlock()
{
    report(QStringLiteral("fillingBlock"),
           QStringLiteral("QTY TABS = ") + QString::number(ui->projectTabs->count()),
           ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
}
