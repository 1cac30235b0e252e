// Measures what the user waits for on large work, each figure beside its
// target. The program itself, run in its own process on an X server, gives
// what the user meets there: a keystroke that inserts an action and its undo,
// from the key sent through the server to the window's last repaint, next to
// large charts and among many small ones; the open of a long chart from the
// command line to the chart drawn; and its resident memory with a large chart
// open. In this process: a later refresh, painting a large chart's view, and
// the last undo and the close after a long session. Every icon carries a text.
//
// Run by hand on a release build, the X server, the program and the
// benchmark on one core, and take the median of three runs; other work on
// the machine makes single figures noisy:
//   taskset -c 5 xvfb-run -a -s "-screen 0 1600x1000x24" build-rel/tools/benchlayout
// One row at a time: keystroke (with a number of repeats and one of beside,
// alone, many), open or refresh (with chart sizes), memory, painting, or
// session with a number of edits (40,000 is the figure the target is for):
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build-rel/tools/benchlayout session 40000
// Under callgrind only the measured steps of this process are counted when it
// starts with --collect-atstart=no.
// The layout of the three shapes of chart, with a size and a number of
// refreshes, and the reading budget's costs beside what reading builds:
//   QT_QPA_PLATFORM=offscreen build-rel/tools/benchlayout shapes
//   QT_QPA_PLATFORM=offscreen build-rel/tools/benchlayout forks 5000 20
//   taskset -c 5 xvfb-run -a -s "-screen 0 1600x1000x24" build-rel/tools/benchlayout reading
#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "editing/cmdinsertblockdown.h"
#include "elements/elementfactory.h"
#include "files/openingcount.h"
#include "files/projectarchive.h"
#include "files/readingbudget.h"
#include "files/xmlhandlerpro.h"
#include "files/xmlhandler.h"
#include "elements/z_action.h"
#include "elements/z_question.h"
#include "elements/z_sideicons.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "view/viewer.h"
#include "app/appinfo.h"
#include "app/mainwindow.h"
#include "xprobe.h"
#include "model/defs.h"
#include "model/report.h"
#include "model/grabber.h"
#include "tests/common/documentnames.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <malloc.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TARVIX_BENCH_CALLGRIND
#endif

namespace {

// Builds charts the way the palette does: each construct from its block
// builder, spliced in below the last icon of the start line.
class ChartBuilder
{
public:
    explicit ChartBuilder(GXChart* chart) : m_last(chart->startVLine()->firstObjV()) {}

    // Splices the run in below `above`; answers the run's last icon.
    static Z_ObjectVertical* insert(Z_ObjectVertical* above, const TBlock& block)
    {
        auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
        auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
        ChainOps::spliceIn(above, first, last, above->belowObjV(), above->vLine());
        return last;
    }

    Z_ObjectVertical* action(Z_ObjectVertical* above)
    {
        Z_ObjectVertical* icon = insert(above, BlockBuilders::createBlockAction(above->vLine()));
        icon->text_icon()->baseText()->setPlainText(QStringLiteral("Action %1").arg(++m_count));
        return icon;
    }

    // A fork below `above`; answers its question.
    Z_Question* fork(Z_ObjectVertical* above)
    {
        const TBlock block = BlockBuilders::createBlockFork(above->vLine());
        insert(above, block);
        m_count += 3;
        auto* question = qobject_cast<Z_Question*>(block.first);
        question->text_icon()->baseText()->setPlainText(QStringLiteral("Question %1?").arg(++m_count));
        return question;
    }

    static Z_ObjectVertical* branchHead(Z_ObjectVertical* host)
    {
        auto* line = qobject_cast<Z_VLine*>(host->rightline.data());
        return line ? line->firstObjV() : nullptr;
    }

    void actions(int icons)
    {
        while (iconCount() < icons)
            m_last = action(m_last);
    }

    // Groups of questions nested three deep, each branch holding actions.
    void forks(int icons)
    {
        while (iconCount() < icons) {
            m_last = action(m_last);
            Z_Question* outer = fork(m_last);
            Z_ObjectVertical* inBranch = action(branchHead(outer));
            Z_Question* middle = fork(inBranch);
            action(action(branchHead(middle)));
            Z_Question* inner = fork(middle->belowObjV());
            action(branchHead(inner));
            action(inner->belowObjV());
            m_last = outer->belowObjV();
        }
    }

    // Every construct built so far in turn, with texts in several blocks, a
    // formatted text and side attachments.
    void mix(int icons)
    {
        int turn = 0;
        while (iconCount() < icons) {
            Z_ObjectVertical* a = action(m_last);
            a->text_icon()->baseText()->setHtml(QStringLiteral("<b>Bold</b> and <i>italic</i> %1").arg(turn));
            switch (turn++ % 8) {
            case 0: {
                Z_Question* q = fork(a);
                action(branchHead(q));
                m_last = q->belowObjV();
                break;
            }
            case 1:
                m_last = insert(a, BlockBuilders::createBlockSwitch(a->vLine()));
                m_count += 7;
                break;
            case 2:
                m_last = insert(a, BlockBuilders::createBlockSimpleLoop(a->vLine()));
                m_count += 4;
                break;
            case 3:
                m_last = insert(a, BlockBuilders::createBlockForLoop(a->vLine(), false));
                m_count += 2;
                break;
            case 4:
                m_last = insert(a, BlockBuilders::createBlockStrictDeadline(a->vLine()));
                m_count += 5;
                break;
            case 5:
                m_last = insert(a, BlockBuilders::createBlockConcurrentProcesses(a->vLine()));
                m_count += 4;
                break;
            case 6: {
                Z_ObjectVertical* shelf = insert(a, BlockBuilders::createBlockShelf3(a->vLine()));
                shelf->text_icon()->baseText()->setPlainText(QStringLiteral("first"));
                shelf->text_icon2()->baseText()->setPlainText(QStringLiteral("second"));
                shelf->text_icon3()->upText()->setPlainText(QStringLiteral("third up"));
                m_last = shelf;
                ++m_count;
                break;
            }
            default: {
                a->text_tl()->baseText()->setPlainText(QStringLiteral("corner"));
                a->text_icon()->upText()->setPlainText(QStringLiteral("up"));
                auto* left = qobject_cast<Z_ObjectLeft*>(BlockBuilders::createBlockCommentLeft(a).first);
                a->setLeftObjL(left);
                left->setRightObj(a);
                left->text_icon()->baseText()->setPlainText(QStringLiteral("comment"));
                auto* param = qobject_cast<Z_ObjectRight*>(BlockBuilders::createBlockParam(a).first);
                a->setRightObjR(param);
                param->setLeftObj(a);
                param->text_icon()->baseText()->setPlainText(QStringLiteral("parameter"));
                m_last = a;
                m_count += 2;
                break;
            }
            }
        }
    }

    // Actions with six texts each: their own, the one above it and one at
    // each corner.
    void texts(int icons)
    {
        while (iconCount() < icons) {
            m_last = action(m_last);
            const QString n = QString::number(m_count);
            m_last->text_icon()->upText()->setPlainText(QStringLiteral("Above ") + n);
            m_last->text_tl()->baseText()->setPlainText(QStringLiteral("Top left ") + n);
            m_last->text_tr()->baseText()->setPlainText(QStringLiteral("Top right ") + n);
            m_last->text_bl()->baseText()->setPlainText(QStringLiteral("Bottom left ") + n);
            m_last->text_br()->baseText()->setPlainText(QStringLiteral("Bottom right ") + n);
        }
    }

    void build(const QString& shape, int icons)
    {
        if (shape == QLatin1String("forks"))
            forks(icons);
        else if (shape == QLatin1String("mix"))
            mix(icons);
        else if (shape == QLatin1String("texts"))
            texts(icons);
        else
            actions(icons);
    }

    // Icons on every line and at their sides, counted as the builders add
    // them: the chart's lists are filled only by a refresh.
    int iconCount() const { return m_count + 2; }

private:
    Z_ObjectVertical* m_last;
    int m_count = 0;
};

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0.0;
}

// Bytes of heap in use: unlike the resident size it falls when memory is freed.
double heapBytes()
{
    return double(mallinfo2().uordblks) + double(mallinfo2().hblkhd);
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

QString documentOf(GXChart* chart)
{
    QString out;
    Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
    chart->structBlockToXml(begin, begin, out);
    return out;
}

// A chart of `icons` actions in the repository, refreshed once.
GXChart* builtChart(GXRep* rep, int icons, double x)
{
    auto* chart = new GXChart(rep, x, 0, 1, QString());
    rep->addChart(chart);
    ChartBuilder(chart).actions(icons);
    chart->doRefresh(true);
    return chart;
}

struct ShapeFigures {
    int icons = 0;
    double itemsPerIcon = 0;
    double build = 0;
    double first = 0;
    double later = 0;
    double read = 0;
    double kbPerIcon = 0;
    double residentMb = 0;
    double close = 0;
};

ShapeFigures measureShape(const QString& shape, int target, int repeats)
{
    ShapeFigures f;
    malloc_trim(0);
    const double heapBefore = heapBytes();
    auto* rep = new GXRep(nullptr);
    const int sceneItems = rep->items().size();
    auto* chart = new GXChart(rep, 0, 0, 1, QString());
    rep->addChart(chart);
    ChartBuilder builder(chart);

    QElapsedTimer timer;
    timer.start();
    builder.build(shape, target);
    f.build = msSince(timer);

    timer.restart();
    chart->doRefresh(true);
    f.first = msSince(timer);
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        timer.restart();
        chart->doRefresh(true);
        times.push_back(msSince(timer));
    }
    f.later = median(times);
    f.icons = int(chart->listObjV.size());
    f.itemsPerIcon = double(rep->items().size() - sceneItems) / f.icons;
    f.kbPerIcon = (heapBytes() - heapBefore) / 1024.0 / f.icons;
    f.residentMb = residentMegabytes();

    const QString document = documentOf(chart);
    timer.restart();
    auto* read = new GXChart(rep, 0, 0, 0, document);
    f.read = msSince(timer);
    delete read;

    timer.restart();
    delete rep;
    f.close = msSince(timer);
    return f;
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

// Under callgrind started with --collect-atstart=no, only what runs between
// the two calls is counted.
void countFromHere()
{
#ifdef TARVIX_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

void countNoMore()
{
#ifdef TARVIX_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

// Under callgrind, closes the counts so far in a file of their own.
void dumpCounts(const char* what)
{
#ifdef TARVIX_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(what);
#else
    Q_UNUSED(what)
#endif
}

// The main window as the user has it: in English, in a folder of its own,
// its first project open with one repository in one view; shown and active,
// or laid out as it would be shown but kept off the screen.
class Window
{
public:
    enum Showing { OnScreen, OffScreen };

    explicit Window(Showing showing = OnScreen)
    {
        QDir::setCurrent(m_folder.path());
        QFile ini(m_folder.filePath(QStringLiteral("tarvix.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[main]\nlang=2\n");
        ini.close();
        Defs::resetInstance();
        Defs::instance();
        // The benchmark's own arguments name no project to open.
        main = std::make_unique<MainWindow>(QStringList{QCoreApplication::applicationFilePath()});
        main->setGeometry(0, 0, 1400, 1000);
        if (showing == OffScreen) {
            main->setAttribute(Qt::WA_DontShowOnScreen);
            main->show();
        } else {
            main->show();
            QApplication::setActiveWindow(main.get());
            if (!QTest::qWaitForWindowActive(main.get()))
                qWarning("the window did not become active");
        }
        rep = main->curRep();
        view = main->curViewer();
        view->viewport()->installEventFilter(&m_painted);
        settle();
    }
    ~Window()
    {
        if (view)
            view->viewport()->removeEventFilter(&m_painted);
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Defs::resetInstance();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs the event loop until the view has painted what changed, and once
    // more for what the paint left behind.
    void settle()
    {
        m_painted.count = 0;
        for (int round = 0; round < 50 && m_painted.count == 0; ++round)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view, k, modifiers); }

    // A chart of `icons` actions at (x, y), each with a text (or of another
    // shape), laid out.
    GXChart* addChart(int icons, double x, double y, const QString& shape = QStringLiteral("actions"))
    {
        auto* chart = new GXChart(rep, x, y, 1, QString());
        rep->addChart(chart);
        ChartBuilder(chart).build(shape, icons);
        chart->doRefresh(true);
        return chart;
    }

    std::unique_ptr<MainWindow> main;
    GXRep* rep = nullptr;
    QPointer<Viewer> view;

private:
    QTemporaryDir m_folder;
    PaintCounter m_painted;
};

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void row(const QString& what, const QString& figure, const QString& target, bool meets)
{
    out() << QString::asprintf("%-62s %24s   target %-26s %s\n", qPrintable(what), qPrintable(figure),
                               qPrintable(target), meets ? "meets" : "MISSES");
    out().flush();
}

// The program itself, run as the user runs it: its own process on the X
// server the probe watches, started in a folder of its own where it speaks
// English. It lies beside the benchmark's folder in the build tree.
class RealProgram
{
public:
    RealProgram()
    {
        QFile ini(m_folder.filePath(QStringLiteral("tarvix.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[main]\nlang=2\n");
    }

    static QString path()
    {
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tarvix"));
    }

    // Started on the project (none: the empty start), waited for until its
    // main window has been drawn and quiet for `quietMs`.
    XProbe::Started start(XProbe& probe, const QString& project, double quietMs = 1500)
    {
        const QStringList arguments = project.isEmpty() ? QStringList() : QStringList{project};
        XProbe::Started started = probe.start(path(), arguments, m_folder.path(),
                                              AppInfo::instance()->productName() + QStringLiteral(": "), quietMs);
        if (started.pid < 0)
            qFatal("%s did not show its main window", qPrintable(path()));
        return started;
    }

private:
    QTemporaryDir m_folder;
};

// A project file written by the program's own writer, and the places in
// its window, as it opens, of the icon the keys are for.
struct Project {
    QString path;
    QPoint click;   // just inside the icon's left edge, where a click selects it without opening its text
    QRect next;     // the icon below it, which an inserted action takes the place of
};

// The charts `build` makes, saved as a project whose view is centred where
// a click selects the first action of the chart `build` answers. The window
// is laid out as the program lays it out on opening the file, so the places
// are those of the program's window.
Project writeProject(const QString& path, const std::function<GXChart*(Window&)>& build)
{
    Window w(Window::OffScreen);
    GXChart* edited = build(w);
    Z_ObjectVertical* icon = edited->startVLine()->firstObjV()->belowObjV();
    const QRectF own = icon->boundingRect();
    const QPointF at = icon->mapToScene(QPointF(own.left() + 4, own.center().y()));
    w.view->centerOn(at);
    w.settle();
    const auto inWindow = [&w](const QPoint& inView) { return w.view->viewport()->mapTo(w.main.get(), inView); };
    Project p;
    p.path = path;
    p.click = inWindow(w.view->mapFromScene(at));
    const QRect next = w.view->mapFromScene(icon->belowObjV()->sceneBoundingRect()).boundingRect();
    p.next = QRect(inWindow(next.topLeft()), next.size());
    QFile::remove(path);
    w.main->save(path);
    if (!QFileInfo::exists(path))
        qFatal("the project %s could not be written", qPrintable(path));
    return p;
}

// A project of charts of actions, each with a text, at the given places.
Project writeChartsProject(const QString& path, const QList<QPointF>& places, const QList<int>& sizes, int edited)
{
    return writeProject(path, [&](Window& w) {
        GXChart* chosen = nullptr;
        for (int k = 0; k < places.size(); ++k) {
            GXChart* chart = w.addChart(sizes.value(k, sizes.last()), places.at(k).x(), places.at(k).y());
            if (k == edited)
                chosen = chart;
        }
        return chosen;
    });
}

// A project of `charts` charts of `icons` actions side by side, each action
// with six texts.
Project writeTextsProject(const QString& path, int charts, int icons)
{
    return writeProject(path, [&](Window& w) {
        GXChart* first = nullptr;
        for (int k = 0; k < charts; ++k) {
            GXChart* chart = w.addChart(icons, k * 3000.0, 0, QStringLiteral("texts"));
            if (!first)
                first = chart;
        }
        return first;
    });
}

// The projects of the keystroke rows: 0 a chart of 1,000 actions beside one
// of 5,000, edited in the first; 1 the chart of 1,000 alone; a larger number
// that many charts of 20 icons in rows of 30 side by side, the one edited in
// the middle.
Project writeKeystrokeProject(const QString& path, int charts)
{
    if (charts == 0)
        return writeChartsProject(path, {QPointF(0, 0), QPointF(2000, 0)}, {1000, 5000}, 0);
    if (charts == 1)
        return writeChartsProject(path, {QPointF(0, 0)}, {1000}, 0);
    QList<QPointF> places;
    for (int k = 0; k < charts; ++k)
        places << QPointF((k % 30 - 15) * 400.0, (k / 30) * 2000.0);
    return writeChartsProject(path, places, {20}, charts / 2);
}

// Medians of the clock from the key to the last repaint, and of the
// program's processor time meanwhile.
struct KeyFigures {
    double insert = 0;
    double undo = 0;
    double insertCpu = 0;
    double undoCpu = 0;
};

// The program started on the project and its icon clicked, once; then, in
// each repeat, Insert mode entered ("I") untimed, the key "6" inserting an
// action below the icon and Ctrl+Z undoing it, each timed from the key sent
// to the window's last repaint, and the processor time the program used
// meanwhile. Medians of the repeats. The first insert must
// put a new action in the place of the icon below, and its undo bring that
// icon back.
KeyFigures measureKeystroke(XProbe& probe, const Project& project, int repeats)
{
    const double quiet = 500;
    RealProgram program;
    const XProbe::Started started = program.start(probe, project.path);
    probe.click(started.window, project.click, quiet);
    std::vector<double> inserts;
    std::vector<double> undos;
    std::vector<double> insertCpu;
    std::vector<double> undoCpu;
    const auto cpu = [&started]() { return XProbe::processorMs(started.pid); };
    for (int i = 0; i < repeats; ++i) {
        // Without an icon selected the key changes nothing.
        if (probe.key(started.window, QStringLiteral("i"), quiet).events == 0)
            qFatal("no icon is selected: the key I changed nothing");
        const QImage below = i == 0 ? probe.grab(started.window).copy(project.next) : QImage();
        double before = cpu();
        const XProbe::Repaint insert = probe.key(started.window, QStringLiteral("6"), quiet);
        insertCpu.push_back(cpu() - before);
        if (i == 0 && probe.grab(started.window).copy(project.next) == below)
            qFatal("the key 6 inserted no action");
        before = cpu();
        const XProbe::Repaint undo = probe.key(started.window, QStringLiteral("ctrl+z"), quiet);
        undoCpu.push_back(cpu() - before);
        if (i == 0 && probe.grab(started.window).copy(project.next) != below)
            qFatal("the undo took no action out");
        if (insert.events == 0 || undo.events == 0)
            qFatal("a key changed nothing in the window");
        inserts.push_back(insert.lastMs);
        undos.push_back(undo.lastMs);
    }
    XProbe::stop(started.pid);
    return {median(inserts), median(undos), median(insertCpu), median(undoCpu)};
}

// A row the X server is needed for, when there is none to use.
bool probeMissing(const XProbe& probe, const QString& what)
{
    if (probe.isValid())
        return false;
    row(what, QStringLiteral("not measured"), probe.error(), false);
    return true;
}

// `only` names one case: beside, alone or many; empty runs them all.
void keystrokeRows(int repeats, const QString& only)
{
    XProbe probe;
    if (probeMissing(probe, QStringLiteral("insert / undo by key")))
        return;
    QTemporaryDir files;
    const auto runs = [&only](const char* name) { return only.isEmpty() || only == QLatin1String(name); };
    const auto pair = [](const KeyFigures& p) {
        return QString::asprintf("%.1f / %.1f ms (cpu %.1f / %.1f)", p.insert, p.undo, p.insertCpu, p.undoCpu);
    };
    if (runs("beside")) {
        const Project project = writeKeystrokeProject(files.filePath(QStringLiteral("beside.gxpro")), 0);
        const auto p = measureKeystroke(probe, project, repeats);
        row(QStringLiteral("insert / undo by key, 1,000 actions beside 5,000"), pair(p), QStringLiteral("<= 20 ms each"),
            p.insert <= 20 && p.undo <= 20);
    }
    if (runs("alone")) {
        const Project project = writeKeystrokeProject(files.filePath(QStringLiteral("alone.gxpro")), 1);
        const auto p = measureKeystroke(probe, project, repeats);
        row(QStringLiteral("insert / undo by key, 1,000 actions alone"), pair(p), QStringLiteral("<= 12 ms each"),
            p.insert <= 12 && p.undo <= 12);
    }
    KeyFigures few;
    for (int charts : {30, 300}) {
        if (!runs("many"))
            break;
        const Project project =
            writeKeystrokeProject(files.filePath(QStringLiteral("many%1.gxpro").arg(charts)), charts);
        const auto p = measureKeystroke(probe, project, repeats);
        if (charts == 30) {
            few = p;
            row(QStringLiteral("insert / undo by key, 30 charts of 20 icons"), pair(p),
                QStringLiteral("(for growth)"), true);
        } else {
            row(QStringLiteral("insert / undo by key, 300 charts of 20 icons"), pair(p),
                QStringLiteral("<= 20 ms, no growth"),
                p.insert <= 20 && p.undo <= 20 && p.insert < few.insert * 1.2 + 2 && p.undo < few.undo * 1.2 + 2);
        }
    }
}

// The sizes given after a row's name, or the row's own.
QList<int> sizesOr(const QStringList& given, const QList<int>& own)
{
    QList<int> sizes;
    for (const QString& size : given) {
        if (size.toInt() > 0)
            sizes << size.toInt();
    }
    return sizes.isEmpty() ? own : sizes;
}

// A chain of `nodes` labelled nodes for dot, the peer an open is set against.
QString writeChain(const QString& path, int nodes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("%s could not be written", qPrintable(path));
    QTextStream text(&file);
    text << "digraph chain {\n";
    for (int k = 0; k < nodes; ++k)
        text << "  n" << k << " [shape=box, label=\"Action " << k + 1 << "\"];\n";
    for (int k = 0; k + 1 < nodes; ++k)
        text << "  n" << k << " -> n" << k + 1 << ";\n";
    text << "}\n";
    return path;
}

// Opening a project of one chart of actions, each with a text, from the
// command line to the chart drawn, each time in a new process, less the
// start of the program without a project; `dot -Tplain` on a chain of the
// same size run in turn with the opens, on the same core, as its peer.
void openRows(const QList<int>& sizes, int opens)
{
    XProbe probe;
    if (probeMissing(probe, QStringLiteral("open")))
        return;
    QTemporaryDir files;
    RealProgram program;
    const bool haveDot = XProbe::runToEnd(QStringLiteral("dot"), {QStringLiteral("-V")}) >= 0;
    QStringList figures;
    QStringList processor;
    QStringList peers;
    QStringList empties;
    bool meets = true;
    double tenThousand = -1;
    for (int icons : sizes) {
        const Project project = writeChartsProject(files.filePath(QStringLiteral("open%1.gxpro").arg(icons)),
                                                   {QPointF(0, 0)}, {icons}, 0);
        const QString chain = writeChain(files.filePath(QStringLiteral("chain%1.dot").arg(icons)), icons);
        std::vector<double> empty;
        std::vector<double> opened;
        std::vector<double> emptyCpu;
        std::vector<double> openedCpu;
        std::vector<double> dot;
        for (int k = 0; k < opens; ++k) {
            XProbe::Started s = program.start(probe, QString());
            empty.push_back(s.drawnMs);
            emptyCpu.push_back(s.processorMs);
            XProbe::stop(s.pid);
            s = program.start(probe, project.path);
            opened.push_back(s.drawnMs);
            openedCpu.push_back(s.processorMs);
            XProbe::stop(s.pid);
            if (haveDot)
                dot.push_back(XProbe::runToEnd(QStringLiteral("dot"), {QStringLiteral("-Tplain"), chain}));
        }
        const double open = median(opened) - median(empty);
        figures << QString::number(open, 'f', 0);
        processor << QString::number(median(openedCpu) - median(emptyCpu), 'f', 0);
        empties << QString::number(median(empty), 'f', 0);
        if (haveDot) {
            peers << QString::number(median(dot), 'f', 0);
            meets = meets && (icons < 1000 || open < median(dot));
        }
        if (icons == 10000)
            tenThousand = open;
    }
    QStringList named;
    for (int icons : sizes)
        named << (icons % 1000 == 0 ? QStringLiteral("%1k").arg(icons / 1000) : QString::number(icons));
    row(QStringLiteral("open %1 actions, a text each").arg(named.join(QStringLiteral(" / "))),
        figures.join(QStringLiteral(" / ")) + " ms", QStringLiteral("10k <= 1,500 ms, below dot"),
        // Sizes run without 10k are held to dot alone.
        (tenThousand < 0 || tenThousand <= 1500) && meets);
    row(QStringLiteral("  the program's processor time for it"), processor.join(QStringLiteral(" / ")) + " ms",
        QStringLiteral("(figure)"), true);
    row(QStringLiteral("  dot -Tplain on a chain of as many nodes"),
        haveDot ? peers.join(QStringLiteral(" / ")) + " ms" : QStringLiteral("no dot on PATH"), QStringLiteral("(peer)"),
        haveDot);
    row(QStringLiteral("  the program's start without a project, subtracted"), empties.join(QStringLiteral(" / ")) + " ms",
        QStringLiteral("(figure)"), true);
}

// Documents written back after reading long charts are the ones read.
void writtenBackRow(const QList<int>& sizes)
{
    bool unchanged = true;
    for (int icons : sizes) {
        auto* rep = new GXRep(nullptr);
        GXChart* chart = builtChart(rep, icons, 0);
        const QString written = documentOf(chart);
        const QString document = normalizedNames(written);
        auto* read = new GXChart(rep, 0, 0, 0, written);
        const QString again = normalizedNames(documentOf(read));
        if (again != document && unchanged) {
            const QStringList was = document.split(QLatin1Char('\n'));
            const QStringList is = again.split(QLatin1Char('\n'));
            for (int line = 0; line < std::max(was.size(), is.size()); ++line) {
                if (was.value(line) != is.value(line)) {
                    out() << "  first change, line " << line + 1 << ":\n    " << was.value(line) << "\n    "
                          << is.value(line) << "\n";
                    out().flush();
                    break;
                }
            }
        }
        unchanged = unchanged && again == document;
        delete read;
        delete rep;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    row(QStringLiteral("documents written back after reading"), unchanged ? "unchanged" : "CHANGED",
        QStringLiteral("unchanged"), unchanged);
}

void refreshRows(const QList<int>& sizes)
{
    QStringList figures;
    bool meets = true;
    for (int icons : sizes) {
        auto* rep = new GXRep(nullptr);
        GXChart* chart = builtChart(rep, icons, 0);
        std::vector<double> times;
        for (int k = 0; k < 9; ++k) {
            QElapsedTimer timer;
            timer.start();
            countFromHere();
            chart->doRefresh(true);
            countNoMore();
            times.push_back(msSince(timer));
        }
        delete rep;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        figures << QString::number(median(times), 'f', 2);
        meets = meets && median(times) <= (icons == 1000 ? 1.0 : 5.0);
    }
    row(QStringLiteral("later refresh of 1,000 / 5,000 actions"), figures.join(QStringLiteral(" / ")) + " ms",
        QStringLiteral("<= 1 / <= 5 ms"), meets);
}

// The resident memory of the program with a chart of 5,000 actions open and
// drawn, against its start without a project; medians of `opens` starts.
void memoryRow(int opens)
{
    XProbe probe;
    if (probeMissing(probe, QStringLiteral("resident memory")))
        return;
    const int icons = 5000;
    QTemporaryDir files;
    RealProgram program;
    const Project project =
        writeChartsProject(files.filePath(QStringLiteral("memory.gxpro")), {QPointF(0, 0)}, {icons}, 0);
    std::vector<double> empty;
    std::vector<double> open;
    for (int k = 0; k < opens; ++k) {
        XProbe::Started s = program.start(probe, QString());
        empty.push_back(s.residentMb);
        XProbe::stop(s.pid);
        s = program.start(probe, project.path);
        open.push_back(s.residentMb);
        XProbe::stop(s.pid);
    }
    const double resident = median(open);
    const double perIcon = (resident - median(empty)) * 1024 / icons;
    row(QStringLiteral("resident memory, a 5,000-action chart open"),
        QString::asprintf("%.0f MB (%.1f KB/icon, %.0f MB empty)", resident, perIcon, median(empty)),
        QStringLiteral("<= 100 MB (<= 12 KB/icon)"), resident <= 100);
}

void paintingRow()
{
    Window w;
    GXChart* chart = w.addChart(5000, 0, 0);
    const auto paintTime = [&w]() {
        std::vector<double> times;
        for (int k = 0; k < 7; ++k) {
            QElapsedTimer timer;
            timer.start();
            countFromHere();
            w.view->viewport()->repaint();
            countNoMore();
            times.push_back(msSince(timer));
        }
        return median(times);
    };
    w.view->resetTransform();
    w.view->centerOn(chart->listObjV.at(chart->listObjV.size() / 2));
    w.settle();
    const double full = paintTime();
    dumpCounts("painting at 100 %");
    w.view->fitInView(chart->calcBoundarySchema(chart->startVLine()->firstObjV()), Qt::KeepAspectRatio);
    w.settle();
    const double fitted = paintTime();
    dumpCounts("painting fitted");
    row(QStringLiteral("painting the view of 5,000 actions, 100 % / fitted"),
        QString::asprintf("%.1f / %.1f ms", full, fitted), QStringLiteral("<= 8 / <= 30 ms"),
        full <= 8 && fitted <= 30);
}

// The processor time this thread has used, in milliseconds: on a loaded
// machine it varies much less than the clock does.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The events posted to this thread and not yet delivered.
int postedEvents()
{
    QThreadData* data = QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed();
    return data->postEventList.size() - data->postEventList.startOffset;
}

// A session of edits on one chart in the window, run from the event loop as
// the user's keys are: runs of 80 actions inserted below Begin, then cut
// again one by one, so that the chart never passes 82 icons. Then the last
// edit undone by key and the project closed.
// Edits driven by processEvents outside any event loop never have their
// deferred deletions done: the window's layout leaves several behind for
// every edit, and each later turn of the loop and the close went through all
// of them, which made the session and its end cost the square of its edits.
void sessionRow(int edits)
{
    Window w;
    w.main->cmd_createNewPrimitive(QPointF(0, 0));
    GXChart* chart = w.rep->charts().last();
    w.main->undoStack->clear();
    w.settle();
    malloc_trim(0);
    const double heap = heapBytes();
    const double resident = residentMegabytes();
    const int quarter = std::max(1, edits / 4);
    std::vector<double> quarters;
    std::vector<double> quarterCpu;
    double quarterStart = cpuMs();
    QElapsedTimer timer;
    QElapsedTimer quarterTimer;
    QEventLoop loop;
    QTimer next;
    int k = 0;
    QObject::connect(&next, &QTimer::timeout, [&]() {
        if (k == edits) {
            loop.quit();
            return;
        }
        Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
        if (k % 160 < 80) {
            w.main->cmd_insertBlockDown(w.main->createBlockAction(begin->vLine()), begin->dotDown());
        } else {
            Z_ObjectVertical* below = begin->belowObjV();
            w.main->cmd_deleteBlockDown({Defs::tbBlock, below, below}, begin->dotDown());
        }
        if (++k % quarter == 0) {
            quarters.push_back(msSince(quarterTimer) * 1000 / quarter);
            quarterTimer.restart();
            const double now = cpuMs();
            quarterCpu.push_back((now - quarterStart) / quarter);
            quarterStart = now;
        }
    });
    timer.start();
    quarterTimer.start();
    next.start(0);
    loop.exec();
    next.stop();
    const double sessionSeconds = msSince(timer) / 1000;
    const double perEdit = (heapBytes() - heap) / 1024.0 / edits;
    const double grown = residentMegabytes() - resident;
    const int waiting = postedEvents();
    if (w.main->undoStack->count() != edits)
        qFatal("the session left %d commands, not %d", w.main->undoStack->count(), edits);

    w.settle();
    timer.restart();
    countFromHere();
    w.key(Qt::Key_Z, Qt::ControlModifier);
    w.settle();
    countNoMore();
    const double undo = msSince(timer);

    timer.restart();
    countFromHere();
    {
        ReportRecorder answers;
        answers.queueAnswer(QMessageBox::Discard);
        w.main->closePrj();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.settle();
    countNoMore();
    const double close = msSince(timer);
    row(QString::asprintf("last undo / closing after %d edits", edits),
        QString::asprintf("%.0f / %.0f ms", undo, close), QStringLiteral("<= 2,000 ms, linear"),
        undo + close <= 2000);
    row(QString::asprintf("  the undo stack per edit (session %.0f s)", sessionSeconds),
        QString::asprintf("%.1f KB heap, %.1f KB resident", perEdit, grown * 1024 / edits), QStringLiteral("(figure)"),
        true);
    if (quarters.size() >= 4) {
        // Whether an edit costs more late in the session than early: the
        // processor time says it on a loaded machine, the clock only on a
        // quiet one. An edit whose cost grew with the edits before it would
        // cost about seven times as much in the last quarter as in the first.
        const double first = quarterCpu.front();
        const double last = quarterCpu.back();
        row(QStringLiteral("  an edit, first / last quarter: clock; processor"),
            QString::asprintf("%.1f / %.1f ms; %.2f / %.2f ms", quarters.front() / 1000, quarters.back() / 1000,
                              first, last),
            QStringLiteral("linear (processor within 50 %)"), last <= 1.5 * first);
        row(QStringLiteral("  events still waiting after the session"), QString::number(waiting),
            QStringLiteral("none pile up (< 100)"), waiting < 100);
    }
}

// A cost beside what it stands for: charged by the reading budget at or
// above what reading really builds, and by less than a fourth more.
void costRow(const QString& what, double charged, double built, const char* unit)
{
    row(what, QString::asprintf("%.2f / %.2f %s", charged, built, unit), QStringLiteral("charged within +25 %"),
        charged >= built && charged <= 1.25 * built);
}

// What the open counts for a project file, counted as the open counts it.
qint64 countedOpen(const QString& path)
{
    ProjectArchiveReader archive(path);
    QByteArray xml;
    ProjectDescription d;
    QString error;
    if (archive.read(QStringLiteral("project.xml"), &xml) != ProjectArchiveReader::Read
        || !parseProjectXml(xml, &d, &error))
        qFatal("%s is no project", qPrintable(path));
    OpeningCount count(ReadingBudget::limits());
    count.addProject(d.reps.size(), d.views.size());
    for (const RepRecord& rep : qAsConst(d.reps)) {
        for (const QString& id : rep.charts) {
            QByteArray document;
            if (archive.read(QStringLiteral("REPS/%1/%2.xml").arg(rep.rep_name_uuid, id), &document)
                == ProjectArchiveReader::Read)
                count.addDocument(document);
        }
    }
    return count.total();
}

// The reading budget's costs, each beside what reading builds for a crafted
// document of that one thing, charged / built: a bare item of every kind, a
// text kept as its characters and one with its own document, their
// characters, each kind of html markup, a repository and a view. Then whole
// charts as the program saves them, read and laid out in this process, and
// the open of projects of large charts with six texts an action by the
// program itself: the open's count beside its peak resident memory.
void readingRow()
{
    auto* rep = new GXRep(nullptr);
    auto* chart = new GXChart(rep, 0, 0, 1, QString());
    rep->addChart(chart);
    const QString head = QStringLiteral("<?xml version=\"1.0\"?>\n<gxstruct>\n");
    const QString tail = QStringLiteral("</gxstruct>\n");
    // The heap the reader holds for the items, before the document is
    // assembled; negative when it refuses them.
    const auto built = [&](const QString& items) {
        malloc_trim(0);
        const double before = heapBytes();
        ChartHeader header;
        auto* handler = new XMLHandler(rep, nullptr, &header, chart);
        const bool read = handler->parse(head + items + tail);
        const double grown = heapBytes() - before;
        delete handler;
        return read ? grown : -1.0;
    };
    const int count = 2000;
    const auto bare = [count](const QString& name, const QString& inside = QString()) {
        QString items;
        for (int k = 0; k < count; ++k)
            items += QStringLiteral("<item name=\"%1\"><un v=\"n%2\"/>%3</item>\n").arg(name).arg(k).arg(inside);
        return items;
    };

    QStringList names = factoryItemNames();
    names.sort();
    for (const QString& name : qAsConst(names)) {
        const double heap = built(bare(name));
        if (heap < 0)
            continue;
        costRow(QStringLiteral("bare item %1").arg(name), ReadingBudget::itemCost(name) / 1024.0,
                heap / count / 1024.0, "KB");
    }

    delete rep;

    // Texts, their characters and their markup, in charts as the program
    // writes them, read and laid out: what stays built once the reader's
    // own tables are gone. Each text, or piece of one, is set into every
    // action of a chart of actions whose own texts are taken out.
    const auto laidOut = [](const QString& document) {
        malloc_trim(0);
        const double before = heapBytes();
        auto* into = new GXRep(nullptr);
        QString why;
        GXChart* read = GXChart::readDocument(into, document, &why);
        if (!read)
            qFatal("a chart did not read back: %s", qPrintable(why));
        into->addChart(read);
        read->doRefresh(true);
        const double grown = heapBytes() - before;
        delete into;
        return grown;
    };
    const auto actionsWithout = [](int actions) {
        GXRep made(nullptr);
        auto* original = new GXChart(&made, 0, 0, 1, QString());
        made.addChart(original);
        ChartBuilder(original).actions(actions + 2);
        original->doRefresh(true);
        return documentOf(original).remove(
            QRegularExpression(QStringLiteral("<text_icon>.*?</text_icon>"),
                               QRegularExpression::DotMatchesEverythingOption));
    };
    const auto withText = [](QString document, const QString& tag, const QString& source) {
        return document.replace(QStringLiteral("<item name=\"action\">"),
                                QStringLiteral("<item name=\"action\"><%1><![CDATA[%2]]></%1>").arg(tag, source));
    };
    const auto written = [](const QString& plain) {
        QTextDocument document;
        document.setPlainText(plain);
        return document.toHtml(QByteArray());
    };
    const QString many = actionsWithout(count);
    // A document against another: what the budget charges for the
    // difference and what reading and laying it out builds, per unit.
    const auto difference = [&](const QString& what, const QString& document, const QString& base, double units,
                                double scale, const char* unit) {
        costRow(what, (ReadingBudget::documentCost(document) - ReadingBudget::documentCost(base)) / units / scale,
                (laidOut(document) - laidOut(base)) / units / scale, unit);
    };
    // An action's own text, and each other text added to actions that hold
    // theirs, as the program writes them.
    const QString withMain = withText(many, QStringLiteral("text_icon"), written(QStringLiteral("Action")));
    difference(QStringLiteral("text text_icon as a save writes it"), withMain, many, count, 1024, "KB");
    QStringList tags = chartTextTags().values();
    tags.sort();
    std::unique_ptr<ZPrimaObject> action(createObject(QStringLiteral("action")));
    for (const QString& tag : qAsConst(tags)) {
        if (action->isOwnTag(tag) && tag != QLatin1String("text_icon"))
            difference(QStringLiteral("text %1 as a save writes it").arg(tag),
                       withText(withMain, tag, written(QStringLiteral("Action"))), withMain, count, 1024, "KB");
    }
    difference(QStringLiteral("text text_icon of its own document"),
               withText(many, QStringLiteral("text_icon"), QStringLiteral("Action")), many, count, 1024, "KB");

    // Characters, and markup, of many texts of a few hundred characters.
    const auto inTexts = [&](const QString& source) { return withText(many, QStringLiteral("text_icon"), source); };
    const int letters = 500;
    const QString xs(letters, QLatin1Char('x'));
    difference(QStringLiteral("characters of texts as a save writes them"), inTexts(written(xs)),
               inTexts(written(QStringLiteral("x"))), count * (letters - 1.0), 1, "B");
    difference(QStringLiteral("characters of texts of their own document"), inTexts(xs), inTexts(QStringLiteral("x")),
               count * (letters - 1.0), 1, "B");
    const int units = 20;
    const auto markup = [&](const QString& what, const QString& source) {
        difference(what, inTexts(source), inTexts(QString(units, QLatin1Char('x'))), count * double(units), 1, "B");
    };
    markup(QStringLiteral("markup: paragraphs <p>x</p>"), QStringLiteral("<p>x</p>").repeated(units));
    markup(QStringLiteral("markup: list items <li>x"), QStringLiteral("<li>x").repeated(units));
    markup(QStringLiteral("markup: table cells <td>x</td>"),
           QStringLiteral("<table><tr>") + QStringLiteral("<td>x</td>").repeated(units) + QStringLiteral("</tr></table>"));
    // Runs of one format in a row make one run.
    markup(QStringLiteral("markup: runs <b>x</b><i>x</i>"), QStringLiteral("<b>x</b><i>x</i>").repeated(units / 2));

    // What a project description builds besides the charts: a repository
    // and a view of it (a tab of the window) per record.
    malloc_trim(0);
    double before = heapBytes();
    QList<GXRep*> reps;
    for (int k = 0; k < 1000; ++k)
        reps << new GXRep(nullptr);
    costRow(QStringLiteral("repository"), ReadingBudget::repositoryCost / 1024.0,
            (heapBytes() - before) / 1024.0 / 1000, "KB");
    before = heapBytes();
    QList<Viewer*> views;
    for (int k = 0; k < 1000; ++k) {
        views << new Viewer(QStringLiteral("***"), nullptr, nullptr);
        views.last()->setRep(reps.at(k));
    }
    costRow(QStringLiteral("view"), ReadingBudget::viewCost / 1024.0, (heapBytes() - before) / 1024.0 / 1000, "KB");
    qDeleteAll(views);
    qDeleteAll(reps);

    // Whole charts as the program writes them, read and laid out.
    for (const QString& shape : {QStringLiteral("texts"), QStringLiteral("forks"), QStringLiteral("mix")}) {
        GXRep made(nullptr);
        auto* original = new GXChart(&made, 0, 0, 1, QString());
        made.addChart(original);
        ChartBuilder(original).build(shape, 5000);
        original->doRefresh(true);
        const QString document = documentOf(original);
        QElapsedTimer timer;
        timer.start();
        const double charged = ReadingBudget::documentCost(document) / 1048576.0;
        const double counting = msSince(timer);
        timer.restart();
        const double built = laidOut(document) / 1048576.0;
        costRow(QStringLiteral("a chart of %1 (%2 icons; counted in %3 ms, read and laid out in %4 ms)")
                    .arg(shape)
                    .arg(original->listObjV.size())
                    .arg(counting, 0, 'f', 0)
                    .arg(msSince(timer), 0, 'f', 0),
                charged, built, "MB");
    }

    // The open by the program itself: the count beside the peak resident
    // memory above that of the program started without a project.
    XProbe probe;
    if (probeMissing(probe, QStringLiteral("the open of projects by the program")))
        return;
    QTemporaryDir files;
    RealProgram program;
    std::vector<double> empty;
    for (int k = 0; k < 3; ++k) {
        const XProbe::Started started = program.start(probe, QString());
        empty.push_back(XProbe::peakResidentMb(started.pid));
        XProbe::stop(started.pid);
    }
    const double start = median(empty);
    const auto opened = [&](const QString& what, const Project& project) {
        const qint64 counted = countedOpen(project.path);
        if (counted > ReadingBudget::limits().unasked) {
            row(what, QStringLiteral("not measured"), QStringLiteral("the open would ask first"), false);
            return;
        }
        const XProbe::Started started = program.start(probe, project.path);
        const double peak = XProbe::peakResidentMb(started.pid);
        XProbe::stop(started.pid);
        costRow(what, counted / 1048576.0, peak - start, "MB");
    };
    out() << QString::asprintf("the program's peak resident memory started without a project: %.0f MB\n", start);
    for (int charts : {1, 5}) {
        opened(QStringLiteral("open of %1 chart%2 of 10,000 actions, six texts each").arg(charts).arg(charts > 1 ? "s" : ""),
               writeTextsProject(files.filePath(QStringLiteral("texts%1.gxpro").arg(charts)), charts, 10000));
    }
    // One long text, read whole while its chart is read.
    const QString line = QString(79, QLatin1Char('x'));
    const auto oneText = [&](const QString& name, const std::function<void(Z_GText*)>& set) {
        return writeProject(files.filePath(name), [&](Window& w) {
            GXChart* chart = w.addChart(3, 0, 0);
            set(chart->startVLine()->firstObjV()->belowObjV()->text_icon()->baseText());
            chart->doRefresh(true);
            return chart;
        });
    };
    opened(QStringLiteral("open of a text of 50,000 lines as a save writes it"),
           oneText(QStringLiteral("lines.gxpro"), [&](Z_GText* text) {
               text->setPlainText(QString(line + QLatin1Char('\n')).repeated(50000));
           }));
    opened(QStringLiteral("open of a text of 50,000 paragraphs, one centred"),
           oneText(QStringLiteral("paragraphs.gxpro"), [&](Z_GText* text) {
               text->setHtml(QStringLiteral("<p align=\"center\">Title</p>")
                             + QString(QStringLiteral("<p>") + line + QStringLiteral("</p>")).repeated(50000));
           }));
}

// The charts of a keystroke row (beside, alone or many) saved as a project,
// to time the program itself from outside; the view is on the edited chart's
// first action.
void saveKeystrokeProject(const QString& file, const QString& which)
{
    // The window works in a folder of its own.
    const QString path = QFileInfo(file).absoluteFilePath();
    Window w;
    GXChart* edited = nullptr;
    if (which == QLatin1String("many")) {
        for (int k = 0; k < 300; ++k) {
            GXChart* chart = w.addChart(20, (k % 30 - 15) * 400.0, (k / 30) * 2000.0);
            if (k == 150)
                edited = chart;
        }
    } else {
        edited = w.addChart(1000, 0, 0);
        if (which == QLatin1String("beside"))
            w.addChart(5000, 2000, 0);
    }
    w.view->centerOn(edited->startVLine()->firstObjV()->belowObjV());
    w.main->save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString what = args.value(1);
    const auto shapeRow = [](const QString& shape, const ShapeFigures& f) {
        return QString::asprintf("%-7s %6d %11.1f %9.1f %9.1f %9.2f %8.1f %13.1f %12.0f %10.1f\n", qPrintable(shape),
                                 f.icons, f.itemsPerIcon, f.build, f.first, f.later, f.read, f.kbPerIcon,
                                 f.residentMb, f.close);
    };
    const QString header = QStringLiteral("chart    icons  items/icon  build ms  first ms  later ms  read ms  "
                                          "heap KB/icon  resident MB  delete ms\n");
    if (what == QLatin1String("project") && args.size() > 3) {
        saveKeystrokeProject(args.at(2), args.at(3));
        return 0;
    }
    if (what == QLatin1String("reading")) {
        readingRow();
        return 0;
    }
    const QStringList shapes = {QStringLiteral("actions"), QStringLiteral("forks"), QStringLiteral("mix")};
    if (args.size() > 3 && shapes.contains(what)) {
        out() << header
              << shapeRow(args.at(1), measureShape(args.at(1), args.at(2).toInt(), std::max(1, args.at(3).toInt())));
        return 0;
    }
    if (what == QLatin1String("shapes")) {
        out() << header;
        for (const QString& shape : shapes) {
            for (int target : {1000, 5000}) {
                out() << shapeRow(shape, measureShape(shape, target, 9));
                out().flush();
            }
        }
        return 0;
    }
    if (what == QLatin1String("projects") && args.size() > 2) {
        // The rows' projects, for timing the program with other tools.
        const QDir folder(args.at(2));
        const auto told = [](const QString& name, const Project& p) {
            out() << QString::asprintf("%-16s click %d %d  %s\n", qPrintable(name), p.click.x(), p.click.y(),
                                       qPrintable(p.path));
            out().flush();
        };
        for (int charts : {0, 1, 30, 300}) {
            const QString name = charts == 0 ? QStringLiteral("beside") : charts == 1 ? QStringLiteral("alone")
                                                                                    : QStringLiteral("many%1").arg(charts);
            told(name, writeKeystrokeProject(folder.filePath(name + QStringLiteral(".gxpro")), charts));
        }
        for (int icons : {1000, 2000, 5000, 10000}) {
            const QString name = QStringLiteral("open%1").arg(icons);
            told(name, writeChartsProject(folder.filePath(name + QStringLiteral(".gxpro")), {QPointF(0, 0)}, {icons}, 0));
            writeChain(folder.filePath(QStringLiteral("chain%1.dot").arg(icons)), icons);
        }
        for (int charts : {1, 5}) {
            const QString name = QStringLiteral("texts%1").arg(charts);
            told(name, writeTextsProject(folder.filePath(name + QStringLiteral(".gxpro")), charts, 10000));
        }
        return 0;
    }
    const bool all = what.isEmpty();
    if (all || what == QLatin1String("memory"))
        memoryRow(3);
    if (all || what == QLatin1String("keystroke"))
        keystrokeRows(args.size() > 2 ? args.at(2).toInt() : 20, args.value(3));
    if (all || what == QLatin1String("open")) {
        const QList<int> sizes = sizesOr(args.mid(2), {1000, 2000, 5000, 10000});
        openRows(sizes, 3);
        writtenBackRow(sizes);
    }
    if (all || what == QLatin1String("refresh"))
        refreshRows(sizesOr(args.mid(2), {1000, 5000}));
    if (all || what == QLatin1String("painting"))
        paintingRow();
    if (all || what == QLatin1String("session"))
        sessionRow(args.size() > 2 ? args.at(2).toInt() : 10000);
    return 0;
}
