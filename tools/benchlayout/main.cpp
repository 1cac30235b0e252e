// Measures what makes large charts feel slow or heavy: building a chart with
// the block builders, reading its document, the first and a later refresh,
// the memory per icon, one insert and its undo next to a large chart, and
// deleting a large repository. Charts are a run of actions, nested forks, or
// a mix of every construct with texts and side attachments.
//
// Run by hand on a release build, on one core for comparable figures:
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build-rel/tools/benchlayout
// or, to profile a single case, with a shape, a size and a number of refreshes:
//   QT_QPA_PLATFORM=offscreen build-rel/tools/benchlayout forks 5000 20
// or, for what the chart reader builds per item and per text of a crafted
// document (the figures the reading budget is set from):
//   QT_QPA_PLATFORM=offscreen build-rel/tools/benchlayout reading
#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "editing/cmdinsertblockdown.h"
#include "files/elementfactory.h"
#include "files/readingbudget.h"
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

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QTextDocument>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <memory>
#include <malloc.h>
#include <unistd.h>
#include <vector>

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
        icon->text_icon->baseText()->setPlainText(QStringLiteral("Action %1").arg(++m_count));
        return icon;
    }

    // A fork below `above`; answers its question.
    Z_Question* fork(Z_ObjectVertical* above)
    {
        const TBlock block = BlockBuilders::createBlockFork(above->vLine());
        insert(above, block);
        m_count += 3;
        auto* question = qobject_cast<Z_Question*>(block.first);
        question->text_icon->baseText()->setPlainText(QStringLiteral("Question %1?").arg(++m_count));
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
            a->text_icon->baseText()->setHtml(QStringLiteral("<b>Bold</b> and <i>italic</i> %1").arg(turn));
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
                shelf->text_icon->baseText()->setPlainText(QStringLiteral("first"));
                shelf->text_icon2->baseText()->setPlainText(QStringLiteral("second"));
                shelf->text_icon3->upText()->setPlainText(QStringLiteral("third up"));
                m_last = shelf;
                ++m_count;
                break;
            }
            default: {
                a->text_tl->baseText()->setPlainText(QStringLiteral("corner"));
                a->text_icon->upText()->setPlainText(QStringLiteral("up"));
                auto* left = qobject_cast<Z_ObjectLeft*>(BlockBuilders::createBlockCommentLeft(a).first);
                a->setLeftObjL(left);
                left->setRightObj(a);
                left->text_icon->baseText()->setPlainText(QStringLiteral("comment"));
                auto* param = qobject_cast<Z_ObjectRight*>(BlockBuilders::createBlockParam(a).first);
                a->setRightObjR(param);
                param->setLeftObj(a);
                param->text_icon->baseText()->setPlainText(QStringLiteral("parameter"));
                m_last = a;
                m_count += 2;
                break;
            }
            }
        }
    }

    void build(const QString& shape, int icons)
    {
        if (shape == QLatin1String("forks"))
            forks(icons);
        else if (shape == QLatin1String("mix"))
            mix(icons);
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

// One insert of an action below the second icon of a chart of `small`
// actions, then its undo, each with the view repainted; the repository
// holds another chart of `large` actions beside it when `large` is not 0.
std::pair<double, double> measureInsertUndo(int small, int large, int repeats)
{
    auto* rep = new GXRep(nullptr);
    GXChart* chart = builtChart(rep, small, 0);
    if (large > 0)
        builtChart(rep, large, 2000);
    QGraphicsView view(rep);
    view.resize(1000, 800);
    view.centerOn(0, 0);
    view.show();
    view.viewport()->repaint();
    QUndoStack stack;
    std::vector<double> inserts;
    std::vector<double> undos;
    QElapsedTimer timer;
    for (int i = 0; i < repeats; ++i) {
        Z_ObjectVertical* above = chart->startVLine()->firstObjV()->belowObjV();
        timer.start();
        const TBlock block = BlockBuilders::createBlockAction(above->vLine());
        stack.push(new CmdInsertBlockDown(nullptr, above, above->belowObjV(), block));
        view.viewport()->repaint();
        inserts.push_back(msSince(timer));
        timer.restart();
        stack.undo();
        view.viewport()->repaint();
        undos.push_back(msSince(timer));
    }
    stack.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view.setScene(nullptr);
    delete rep;
    return {median(inserts), median(undos)};
}

// Deleting a repository that holds charts of `icons` actions in all,
// without an event loop.
double measureDelete(int icons)
{
    auto* rep = new GXRep(nullptr);
    for (int done = 0, x = 0; done < icons; x += 2000)
        done += int(builtChart(rep, std::min(2000, icons - done), x)->listObjV.size());
    QElapsedTimer timer;
    timer.start();
    delete rep;
    return msSince(timer);
}

// What the chart reader builds for crafted documents, held as the reader
// holds it before the document is assembled: the heap per bare item of each
// kind, per text and per character of text, and the reading time.
void measureReading(QTextStream& out)
{
    auto* rep = new GXRep(nullptr);
    auto* chart = new GXChart(rep, 0, 0, 1, QString());
    rep->addChart(chart);
    const auto measure = [&](const QString& items, double* ms) {
        malloc_trim(0);
        const double before = heapBytes();
        ChartHeader header;
        QElapsedTimer timer;
        timer.start();
        auto* handler = new XMLHandler(rep, nullptr, &header, chart);
        handler->parse(QStringLiteral("<?xml version=\"1.0\"?>\n<gxstruct>\n%1</gxstruct>\n").arg(items));
        if (ms)
            *ms = msSince(timer);
        const double grown = heapBytes() - before;
        delete handler;
        return grown;
    };
    const int count = 2000;
    const auto bare = [count](const QString& name, const QString& inside = QString()) {
        QString items;
        for (int k = 0; k < count; ++k)
            items += QStringLiteral("<item name=\"%1\"><un v=\"n%2\"/>%3</item>\n").arg(name).arg(k).arg(inside);
        return items;
    };
    out << "heap per bare item, KB (2,000 items of one kind, as the reader holds them):\n";
    QStringList names = factoryItemNames();
    names.sort();
    for (const QString& name : qAsConst(names)) {
        double ms = 0;
        const double kb = measure(bare(name), &ms) / 1024.0 / count;
        out << QString::asprintf("  %-14s %7.1f   (%.0f ms to read)\n", qPrintable(name), kb, ms);
        out.flush();
    }
    // Every text an action takes, one letter each.
    const double plain = measure(bare(QStringLiteral("action")), nullptr);
    QString allTexts;
    int textCount = 0;
    std::unique_ptr<ZPrimaObject> probe(createObject(QStringLiteral("action")));
    for (const QString& tag : chartTextTags()) {
        if (!probe->isOwnTag(tag) || tag == QLatin1String("text_hidden"))
            continue;
        allTexts += QStringLiteral("<%1>x</%1>").arg(tag);
        ++textCount;
    }
    double ms = 0;
    const double texts = measure(bare(QStringLiteral("action"), allTexts), &ms);
    out << QString::asprintf("heap per one-letter text of an action, KB: %.2f (2,000 actions of %d texts: %.0f MB, "
                             "%.0f ms)\n",
                             (texts - plain) / 1024.0 / count / textCount, textCount, texts / 1048576.0, ms);
    for (int length : {10000, 100000, 1000000}) {
        const QString one = QStringLiteral("<item name=\"action\"><un v=\"a\"/><text_icon>%1</text_icon></item>\n")
                                .arg(QString(length, QLatin1Char('x')));
        const double grown = measure(one, &ms);
        out << QString::asprintf("heap per character of one text of %d characters, bytes: %.1f (%.0f ms)\n", length,
                                 grown / length, ms);
        out.flush();
    }
    // Markup makes blocks, fragments and cells rather than characters.
    for (const char* pattern : {"x", "<p>x</p>", "<b>x</b><i>x</i>", "<li>x", "<td>x</td>"}) {
        const QString unit = QString::fromLatin1(pattern).toHtmlEscaped();
        const int times = 200000 / int(qstrlen(pattern));
        QString html = QString::fromLatin1(pattern).repeated(times);
        if (QByteArray(pattern).startsWith("<td"))
            html = "<table><tr>" + html + "</tr></table>";
        const QString one = QStringLiteral("<item name=\"action\"><un v=\"a\"/><text_icon><![CDATA[%1]]></text_icon></item>\n")
                                .arg(html);
        const double grown = measure(one, &ms);
        out << QString::asprintf("heap per source character of html %s, bytes: %.1f (%.0f ms for %d characters)\n",
                                 qPrintable(unit), grown / html.size(), ms, int(html.size()));
        out.flush();
    }
    // A text as a save writes it: one run of text in html with its frame.
    {
        QTextDocument written;
        written.setPlainText(QStringLiteral("Action"));
        const QString html = written.toHtml(QByteArray());
        const QString asPlain = bare(QStringLiteral("action"), QStringLiteral("<text_icon>Action</text_icon>"));
        const QString asWritten =
            bare(QStringLiteral("action"), QStringLiteral("<text_icon><![CDATA[%1]]></text_icon>").arg(html));
        const auto charged = [](const QString& items) {
            return ReadingBudget::documentCost(
                QStringLiteral("<?xml version=\"1.0\"?>\n<gxstruct>\n%1</gxstruct>\n").arg(items));
        };
        const double plainHeap = measure(asPlain, nullptr);
        const double writtenHeap = measure(asWritten, &ms);
        out << QString::asprintf("heap per text as a save writes it, KB: %.2f, as plain text %.2f; charged %.2f and "
                                 "%.2f (%.0f ms for 2,000)\n",
                                 (writtenHeap - plain) / 1024.0 / count, (plainHeap - plain) / 1024.0 / count,
                                 (charged(asWritten) - charged(bare(QStringLiteral("action")))) / 1024.0 / count,
                                 (charged(asPlain) - charged(bare(QStringLiteral("action")))) / 1024.0 / count, ms);
        out.flush();
    }
    delete rep;

    // The budget counts every document before it is read: that count next
    // to the reading of a large real chart.
    {
        auto* big = new GXRep(nullptr);
        auto* mixed = new GXChart(big, 0, 0, 1, QString());
        big->addChart(mixed);
        ChartBuilder(mixed).build(QStringLiteral("mix"), 5000);
        mixed->doRefresh(true);
        const QString document = documentOf(mixed);
        QElapsedTimer timer;
        timer.start();
        const qint64 cost = ReadingBudget::documentCost(document);
        const double counted = msSince(timer);
        timer.restart();
        delete new GXChart(big, 0, 0, 0, document);
        out << QString::asprintf("a mixed chart of %d icons: counted %.0f MB (of %lld) in %.0f ms, read in %.0f ms\n",
                                 int(mixed->listObjV.size()), cost / 1048576.0,
                                 ReadingBudget::documentLimit() >> 20, counted, msSince(timer));
        delete big;
    }

    // What a project description builds besides the charts: a repository
    // and a view of it (a tab of the window) per record.
    malloc_trim(0);
    double before = heapBytes();
    QList<GXRep*> reps;
    for (int k = 0; k < 1000; ++k)
        reps << new GXRep(nullptr);
    out << QString::asprintf("heap per repository, KB: %.1f\n", (heapBytes() - before) / 1024.0 / 1000);
    before = heapBytes();
    QList<Viewer*> views;
    for (int k = 0; k < 1000; ++k) {
        views << new Viewer(QStringLiteral("***"), nullptr, nullptr);
        views.last()->setRep(reps.at(k));
    }
    out << QString::asprintf("heap per view, KB: %.1f\n", (heapBytes() - before) / 1024.0 / 1000);
    qDeleteAll(views);
    qDeleteAll(reps);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const auto row = [](const QString& shape, const ShapeFigures& f) {
        return QString::asprintf("%-7s %6d %11.1f %9.1f %9.1f %9.2f %8.1f %13.1f %12.0f %10.1f\n", qPrintable(shape),
                                 f.icons, f.itemsPerIcon, f.build, f.first, f.later, f.read, f.kbPerIcon,
                                 f.residentMb, f.close);
    };
    const QString header = QStringLiteral("chart    icons  items/icon  build ms  first ms  later ms  read ms  "
                                          "heap KB/icon  resident MB  delete ms\n");
    if (args.size() == 2 && args.at(1) == QLatin1String("reading")) {
        measureReading(out);
        return 0;
    }
    if (args.size() > 3) {
        out << header << row(args.at(1), measureShape(args.at(1), args.at(2).toInt(), std::max(1, args.at(3).toInt())));
        return 0;
    }

    // The resident size of one chart of 5,000 actions, alone in the process
    // but for the application.
    const double base = residentMegabytes();
    auto* rep = new GXRep(nullptr);
    builtChart(rep, 5000, 0);
    out << QString::asprintf("resident memory for a chart of 5,000 actions: %.0f MB (%.0f MB before it)\n",
                             residentMegabytes(), base);
    delete rep;
    out << header;
    for (const QString& shape : {QStringLiteral("actions"), QStringLiteral("forks"), QStringLiteral("mix")}) {
        for (int target : {1000, 5000}) {
            out << row(shape, measureShape(shape, target, 9));
            out.flush();
        }
    }

    const auto alone = measureInsertUndo(1000, 0, 5);
    out << QString::asprintf("insert / undo on 1,000 actions: %.1f / %.1f ms\n", alone.first, alone.second);
    out.flush();
    const auto beside = measureInsertUndo(1000, 5000, 5);
    out << QString::asprintf("insert / undo on 1,000 actions beside 5,000: %.1f / %.1f ms\n", beside.first,
                             beside.second);
    out.flush();
    for (int icons : {6000, 10000}) {
        out << QString::asprintf("deleting a repository of %d actions: %.1f ms\n", icons, measureDelete(icons));
        out.flush();
    }
    return 0;
}
