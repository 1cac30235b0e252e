// Times one full relayout (GXChart::doRefresh) of generated charts: a long
// run of actions, and nested questions with their branches, at 100, 1,000
// and 5,000 icons. Run by hand, on one core for comparable figures:
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/tools/benchlayout
#include "elements/z_action.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

class ChartBuilder
{
public:
    explicit ChartBuilder(GXChart* chart) : m_chart(chart) {}

    template <class T>
    T* below(Z_ObjectVertical* above)
    {
        Z_VLine* line = above->vLine();
        auto* icon = new T(line);
        icon->setParent(line);
        icon->setVLine(line);
        icon->setMasterChart(m_chart);
        Z_ObjectVertical* next = above->belowObjV();
        icon->setAboveObjV(above);
        icon->setBelowObjV(next);
        above->setBelowObjV(icon);
        if (next)
            next->setAboveObjV(icon);
        ++count;
        return icon;
    }

    Z_ObjectVertical* action(Z_ObjectVertical* above)
    {
        auto* icon = below<Z_Action>(above);
        icon->text_icon->baseText()->setPlainText(QStringLiteral("Action %1").arg(count));
        return icon;
    }

    // A question below `above` with its branch; answers the branch's head.
    Z_ObjectVertical* fork(Z_ObjectVertical* above, Z_ObjectVertical** collector)
    {
        auto* question = below<Z_Question>(above);
        question->text_icon->baseText()->setPlainText(QStringLiteral("Question %1?").arg(count));
        auto* join = below<Z_LCollector>(question);
        auto* branch = new Z_VLine(question);
        branch->setParent(question);
        branch->setMasterChart(m_chart);
        branch->setAboveObjV(question);
        branch->setBelowObjV(join);
        auto* head = new Z_VPrimary(branch);
        auto* end = new Z_VTerminator(branch);
        for (Z_ObjectVertical* node : {static_cast<Z_ObjectVertical*>(head), static_cast<Z_ObjectVertical*>(end)}) {
            node->setParent(branch);
            node->setVLine(branch);
            node->setMasterChart(m_chart);
        }
        head->setBelowObjV(end);
        end->setAboveObjV(head);
        branch->setFirstObjV(head);
        question->rightline = branch;
        join->rightline = branch;
        count += 2;
        *collector = join;
        return head;
    }

    int count = 0;

private:
    GXChart* m_chart;
};

// A run of actions down the start line.
void buildRun(ChartBuilder& b, Z_ObjectVertical* begin, int icons)
{
    Z_ObjectVertical* last = begin;
    while (b.count < icons)
        last = b.action(last);
}

// Groups of questions nested three deep, each branch holding actions.
void buildForks(ChartBuilder& b, Z_ObjectVertical* begin, int icons)
{
    Z_ObjectVertical* last = begin;
    while (b.count < icons) {
        last = b.action(last);
        Z_ObjectVertical* outer = nullptr;
        Z_ObjectVertical* head = b.fork(last, &outer);
        Z_ObjectVertical* inBranch = b.action(head);
        Z_ObjectVertical* middle = nullptr;
        Z_ObjectVertical* head2 = b.fork(inBranch, &middle);
        b.action(b.action(head2));
        Z_ObjectVertical* inner = nullptr;
        Z_ObjectVertical* head3 = b.fork(middle, &inner);
        b.action(head3);
        b.action(inner);
        last = outer;
    }
}

// Resident memory now, in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0.0;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Optional arguments: one shape, one size and a number of refreshes, for
    // profiling a single case.
    const QStringList args = app.arguments();
    QStringList shapes{QStringLiteral("actions"), QStringLiteral("forks")};
    QList<int> sizes{100, 1000, 5000};
    int repeats = 5;
    if (args.size() > 3) {
        shapes = QStringList{args.at(1)};
        sizes = QList<int>{args.at(2).toInt()};
        repeats = std::max(1, args.at(3).toInt());
    }
    out << "chart    icons  lines  first ms  refresh ms (median)  resident MB\n";
    for (const QString& shape : shapes) {
        for (int target : sizes) {
            auto* rep = new GXRep(nullptr);
            auto* chart = new GXChart(rep, 0, 0, 1, QString());
            rep->addChart(chart);
            ChartBuilder builder(chart);
            Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
            if (shape == QLatin1String("actions"))
                buildRun(builder, begin, target);
            else
                buildForks(builder, begin, target);

            QElapsedTimer timer;
            timer.start();
            chart->doRefresh(true);
            const double first = timer.nsecsElapsed() / 1e6;
            std::vector<double> times;
            for (int i = 0; i < repeats; ++i) {
                timer.restart();
                chart->doRefresh(true);
                times.push_back(timer.nsecsElapsed() / 1e6);
            }
            std::sort(times.begin(), times.end());
            out << QString::asprintf("%-7s %6d %6d %9.2f %11.2f %20.0f\n", qPrintable(shape),
                                     int(chart->listObjV.size()), int(chart->listVLines.size()), first,
                                     times[times.size() / 2], residentMegabytes());
            out.flush();
            delete rep;
        }
    }
    out << QString::asprintf("peak resident memory: %.0f MB\n", peakMegabytes());
    return 0;
}
