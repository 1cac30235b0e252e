#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"

#include "app/mainwindow.h"
#include "model/report.h"
#include "model/troutelink.h"

#include <QMap>
#include <QTest>
#include <functional>

// Every route link the search offers, made by presses on charts built by
// keys: for each source dot the hover shows and each candidate dot its
// search then marks, a press on the source and one on the candidate push one
// undo step that changes the chart (or the choice reports a box of its own),
// the chart stays sound
// and undo, redo and undo give back the documents exactly.
//
// TARVIX_ROUTE_SWEEP=long adds larger charts and sweeps every chart a link
// makes too; TARVIX_ROUTE_SWEEP_DEPTH=n goes n links deep (default 2).
//
// The long run, three links deep on every row, from the build folder (hours:
// a row's time grows with the cube of its pairs; the function timeout is a
// day):
//
//   cd tests/app-run
//   QT_QPA_PLATFORM=offscreen TARVIX_ROUTE_SWEEP=long TARVIX_ROUTE_SWEEP_DEPTH=3
//       QTEST_FUNCTION_TIMEOUT=86400000 ../tst_app -class TstRouteSweep
//
// (the variables and the program on one line).
//
// One row alone, to share the rows among a few processes (each started in a
// folder of its own, where the program writes its settings):
//
//   ../tst_app -class TstRouteSweep "everyOfferedRouteLinks:jump"
//
// `../tst_app -class TstRouteSweep -datatags` with TARVIX_ROUTE_SWEEP=long
// lists the rows.

namespace {

// A dot named by its icon's object name and its side, so that it is found
// again after an undo.
struct DotRef {
    QString icon;
    int side = 0;
    int role = 0;
};

// The boxes the choice of a command may answer a pair with.
bool choiceBox(const ReportRecord& record)
{
    static const QStringList titles = {QStringLiteral("MainWindow::doRouteLink"), QStringLiteral("doRouteLink"),
                                       QStringLiteral("MainWindow::cmd_linkRouteRightToRight")};
    return titles.contains(record.title);
}

// A dot by its icon's kind, the icon's place in the layout walk and its
// side, as the messages name it ("question #2 right").
QString dotName(GXChart* chart, Z_ObjectVertical* icon, int side)
{
    static const char* sides[] = {"?", "right", "left", "down", "up"};
    return QStringLiteral("%1 #%2 %3")
        .arg(icon ? Defs::tagName(icon->id()) : QString())
        .arg(chart->listObjV.indexOf(icon))
        .arg(QLatin1String(sides[qBound(0, side, 4)]));
}

// Every way into the bottom of a silhouette branch (not of a connector, which
// holds no icons) passes an address: the
// branch's own line has one right above its bottom, a side line merging at
// the bottom has one right above its end (the return line on the left of the
// first branch carries the flow back up from the bottom).
QStringList addressFaults(GXChart* chart)
{
    const auto bottom = [](Z_ObjectVertical* icon) {
        return icon && icon->id() == Defs::idSilhouetteDown;
    };
    const auto addressAbove = [](Z_ObjectVertical* icon) {
        return icon && icon->aboveObjV() && icon->aboveObjV()->id() == Defs::idAddress;
    };
    QStringList faults;
    for (Z_ObjectVertical* icon : qAsConst(chart->listObjV)) {
        if (bottom(icon) && !addressAbove(icon))
            faults << QStringLiteral("no address above the bottom %1").arg(icon->objectName());
    }
    for (Z_VLine* line : qAsConst(chart->listVLines)) {
        if (!line->loopLine && bottom(line->belowObjV()) && !addressAbove(line->lastObjV()))
            faults << QStringLiteral("line %1 reaches the bottom %2 without an address")
                          .arg(line->objectName(), line->belowObjV()->objectName());
    }
    return faults;
}

QString describe(const ReportRecord& record)
{
    return record.title + QStringLiteral(": ") + record.text;
}

// Keys that build a chart: palette keys below or at the right dot of an
// icon, through Insert mode.
struct Builder {
    KeyFixture& f;
    QStringList failures;

    // The mouse off the chart, so that no icon it rests on takes the keys'
    // mode over by its hover.
    void park() { QTest::mouseMove(f.view->viewport(), QPoint(1, 1)); }
    Z_ObjectVertical* down(Z_ObjectVertical* icon, Qt::Key k)
    {
        park();
        f.select(icon);
        f.key(Qt::Key_I);
        f.key(Qt::Key_Down);
        f.key(k);
        f.key(Qt::Key_Escape);
        return icon->belowObjV();
    }
    void right(Z_ObjectVertical* icon, Qt::Key k)
    {
        park();
        f.select(icon);
        f.key(Qt::Key_I);
        f.key(Qt::Key_Right);
        f.key(k);
        f.key(Qt::Key_Escape);
    }
    static Z_VLine* side(Z_ObjectVertical* icon)
    {
        return icon ? qobject_cast<Z_VLine*>(icon->rightline.data()) : nullptr;
    }
    // The head of a question's branch, the first icon of its side line.
    static Z_ObjectVertical* head(Z_ObjectVertical* question)
    {
        Z_VLine* line = side(question);
        return line ? line->firstObjV() : nullptr;
    }
    // A route link made by presses, as the sweep makes its pairs: the source
    // dot after the hover, then the target dot among the candidates.
    void route(ZDot* source, ZDot* target, int role)
    {
        f.chart->hideDots();
        f.hover(f.begin());
        const int entries = f.stack->count();
        if (!source->isVisible()) {
            failures << QStringLiteral("route source not offered");
            return;
        }
        f.clickDot(source);
        if (!target->isVisible() || target->role() != role) {
            QStringList offered;
            for (ZDot* each : f.shownDots())
                offered << dotName(f.chart, static_cast<Z_ObjectVertical*>(each->master()), each->locAtMaster())
                        + QStringLiteral(" role %1").arg(each->role());
            failures << QStringLiteral("%1 not offered with role %2; offered: %3")
                            .arg(dotName(f.chart, static_cast<Z_ObjectVertical*>(target->master()),
                                         target->locAtMaster()))
                            .arg(role)
                            .arg(offered.join(QStringLiteral(", ")));
            f.chart->hideDots();
            f.window->setRepMode(Defs::rmNotSelected, 0);
            return;
        }
        f.clickDot(target);
        if (f.stack->count() != entries + 1)
            failures << QStringLiteral("route not linked");
    }
    // The same by the places the sweep names its pairs with: the icon's
    // index in the layout walk and the dot's side.
    void route(int source, int sourceSide, int target, int targetSide, int role)
    {
        Z_ObjectVertical* from = f.icon(source);
        Z_ObjectVertical* to = f.icon(target);
        if (!from || !to) {
            failures << QStringLiteral("no icon #%1 or #%2").arg(source).arg(target);
            return;
        }
        route(dotAt(from, sourceSide), dotAt(to, targetSide), role);
    }
    static ZDot* dotAt(Z_ObjectVertical* icon, int side)
    {
        switch (side) {
        case ZDot::SideRight: return icon->dotRight();
        case ZDot::SideLeft: return icon->dotLeft();
        case ZDot::SideBelow: return icon->dotDown();
        default: return icon->dotUp();
        }
    }
    Z_ObjectVertical* find(int kind, int n = 0) const
    {
        for (Z_ObjectVertical* icon : qAsConst(f.chart->listObjV)) {
            if (icon->id() == kind && n-- == 0)
                return icon;
        }
        return nullptr;
    }
};

struct SweepChart {
    const char* name;
    // 0: only in the long sweep; 2: the charts its links make are swept too.
    int depth;
    std::function<void(Builder&)> build;
};

bool longSweep()
{
    return qEnvironmentVariable("TARVIX_ROUTE_SWEEP") == QLatin1String("long");
}

// The collector a question's branch merges at.
Z_ObjectVertical* collectorOf(Z_ObjectVertical* question)
{
    Z_VLine* line = Builder::side(question);
    return line ? line->belowObjV() : nullptr;
}

// The end of the line an icon stands on.
Z_ObjectVertical* endOf(Z_ObjectVertical* icon)
{
    Z_VLine* line = icon ? icon->vLine() : nullptr;
    return line ? line->lastObjV() : nullptr;
}

// An outer fork whose branch holds two forks; both inner branches are sent
// on to the outer branch's end, so that three lines merge at the outer
// collector, one after the other.
void mergeChain(Builder& b, int lines, bool above = false, bool upperFirst = false)
{
    Z_ObjectVertical* outer = b.down(above ? b.down(b.f.begin(), Qt::Key_6) : b.f.begin(), Qt::Key_Y);
    b.down(outer, Qt::Key_6);
    Z_ObjectVertical* head = Builder::head(outer);
    Z_ObjectVertical* lower = b.down(head, Qt::Key_Y);
    Z_ObjectVertical* upper = lines > 2 ? b.down(head, Qt::Key_Y) : nullptr;
    b.down(Builder::head(lower), Qt::Key_6);
    if (upper)
        b.down(upper, Qt::Key_6);
    if (upper && above) {
        b.down(Builder::head(upper), Qt::Key_6);
        b.down(lower, Qt::Key_6);
    }
    if (upper && upperFirst) {
        b.route(collectorOf(upper)->dotRight(), endOf(head)->dotRight(), 9);
        b.route(collectorOf(lower)->dotRight(), endOf(head)->dotRight(), 9);
        return;
    }
    b.route(collectorOf(lower)->dotRight(), endOf(head)->dotRight(), 9);
    if (upper)
        b.route(collectorOf(upper)->dotRight(), endOf(Builder::head(lower))->dotRight(), 9);
}

// A silhouette of two branches, the first holding forks whose branches end
// at the branch's bottom with an address of their own.
void silhouetteAddresses(Builder& b, int forks, bool full = false)
{
    b.park();
    b.f.select(b.f.begin());
    b.f.key(Qt::Key_2);
    auto* top = b.find(Defs::idSilhouetteUp);
    b.right(top, Qt::Key_3);
    Z_ObjectVertical* name = top->belowObjV();
    Z_ObjectVertical* end = endOf(name);
    for (int i = 0; i < forks; ++i) {
        Z_ObjectVertical* question = b.down(name, Qt::Key_Y);
        b.down(question, Qt::Key_6);
        if (full) {
            b.down(Builder::head(question), Qt::Key_6);
            b.down(name, Qt::Key_6);
        }
        b.route(collectorOf(question)->dotRight(), end->dotRight(), 9);
        end = endOf(Builder::head(question));
    }
}

// A silhouette of two branches, the first holding a fork whose branch ends
// at an address and, above it, a fork with a fork in its branch whose two
// lines merge at its collector.
void mergeChainAboveAnAddress(Builder& b)
{
    silhouetteAddresses(b, 1);
    Z_ObjectVertical* name = b.find(Defs::idSilhouetteUp)->belowObjV();
    Z_ObjectVertical* outer = b.down(name, Qt::Key_Y);
    b.down(outer, Qt::Key_6);
    Z_ObjectVertical* inner = b.down(Builder::head(outer), Qt::Key_Y);
    b.down(Builder::head(inner), Qt::Key_6);
    b.route(collectorOf(inner)->dotRight(), endOf(Builder::head(outer))->dotRight(), 9);
}

// A silhouette whose first branch holds a simple loop with a fork, and a
// connector.
void loopAndConnector(Builder& b)
{
    b.park();
    b.f.select(b.f.begin());
    b.f.key(Qt::Key_2);
    auto* top = b.find(Defs::idSilhouetteUp);
    b.right(top, Qt::Key_3);
    b.right(top, Qt::Key_E);
    Z_ObjectVertical* loop = b.down(top->belowObjV(), Qt::Key_H);
    b.down(loop, Qt::Key_Y);
}

// A fork with an action in its branch, a switch below it, a fork in each
// of the switch's cases.
void switchBelowAFork(Builder& b)
{
    Z_ObjectVertical* question = b.down(b.f.begin(), Qt::Key_Y);
    b.down(Builder::head(question), Qt::Key_6);
    b.down(collectorOf(question), Qt::Key_4);
    b.right(b.find(Defs::idChoiceEmitter), Qt::Key_R);
    for (int i = 0; i < 3; ++i)
        b.down(b.find(Defs::idVariant, i), Qt::Key_Y);
}

// The same, a case's collector sent below the next one's, then made a loop
// from the top.
void caseSentDownThenALoop(Builder& b)
{
    switchBelowAFork(b);
    b.route(5, ZDot::SideRight, 28, ZDot::SideBelow, 8);
    b.route(27, ZDot::SideRight, 1, ZDot::SideBelow, 7);
}

// Then the looping case's fork collector sent below the top fork's
// collector: that case's line now merges below it.
void caseMergingBelowTheFork(Builder& b)
{
    caseSentDownThenALoop(b);
    b.route(15, ZDot::SideAbove, 30, ZDot::SideRight, 10);
}

// A switch of three cases, a fork in the middle one.
void switchWithCases(Builder& b)
{
    b.down(b.f.begin(), Qt::Key_4);
    b.right(b.find(Defs::idChoiceEmitter), Qt::Key_R);
    b.down(b.find(Defs::idVariant, 1), Qt::Key_Y);
}

const QList<SweepChart>& sweepCharts()
{
    static const QList<SweepChart> charts = {
        {"question, empty branch", 1, [](Builder& b) { b.down(b.f.begin(), Qt::Key_Y); }},
        {"question, full branch and path", 2,
         [](Builder& b) {
             Z_ObjectVertical* question = b.down(b.f.begin(), Qt::Key_Y);
             b.down(question, Qt::Key_6);
             b.down(Builder::head(question), Qt::Key_6);
         }},
        {"nested questions", 1,
         [](Builder& b) {
             Z_ObjectVertical* outer = b.down(b.f.begin(), Qt::Key_Y);
             Z_ObjectVertical* inner = b.down(Builder::head(outer), Qt::Key_Y);
             b.down(inner, Qt::Key_6);
             b.down(outer, Qt::Key_Y);
         }},
        {"jump", 2,
         [](Builder& b) {
             Z_ObjectVertical* outer = b.down(b.f.begin(), Qt::Key_Y);
             Z_ObjectVertical* action = b.down(Builder::head(outer), Qt::Key_6);
             Z_ObjectVertical* question = b.down(outer, Qt::Key_Y);
             b.route(collectorOf(question)->dotRight(), action->dotDown(), 9);
         }},
        {"simple loop", 1,
         [](Builder& b) {
             Z_ObjectVertical* action = b.down(b.f.begin(), Qt::Key_6);
             Z_ObjectVertical* loop = b.down(action, Qt::Key_H);
             b.down(loop, Qt::Key_6);
         }},
        {"simple loop holding a fork", 1,
         [](Builder& b) {
             Z_ObjectVertical* action = b.down(b.f.begin(), Qt::Key_6);
             Z_ObjectVertical* loop = b.down(action, Qt::Key_H);
             Z_ObjectVertical* question = b.down(loop, Qt::Key_Y);
             b.down(question, Qt::Key_6);
         }},
        {"for loop", 1,
         [](Builder& b) {
             Z_ObjectVertical* loop = b.down(b.f.begin(), Qt::Key_B);
             Z_ObjectVertical* question = b.down(loop, Qt::Key_Y);
             b.down(question, Qt::Key_6);
         }},
        {"switch with cases", 1, switchWithCases},
        {"switch loop", 1,
         [](Builder& b) {
             Z_ObjectVertical* action = b.down(b.f.begin(), Qt::Key_6);
             b.down(action, Qt::Key_F);
         }},
        {"silhouette, address", 1, [](Builder& b) { silhouetteAddresses(b, 1); }},
        {"silhouette, addresses side by side", 2, [](Builder& b) { silhouetteAddresses(b, 2); }},
        {"parallel processes", 2,
         [](Builder& b) {
             b.down(b.f.begin(), Qt::Key_Q);
             b.right(b.find(Defs::idParaVPrimary), Qt::Key_W);
             b.down(b.find(Defs::idParaVPrimary, 1), Qt::Key_6);
             b.down(b.find(Defs::idParaCollector), Qt::Key_Q);
         }},
        {"merge chain of two", 2, [](Builder& b) { mergeChain(b, 2); }},
        {"merge chain of three", 1, [](Builder& b) { mergeChain(b, 3); }},
        {"merge chain of three below an action, every line full", 1, [](Builder& b) { mergeChain(b, 3, true); }},
        {"merge chain of three, the upper fork sent first", 1, [](Builder& b) { mergeChain(b, 3, true, true); }},
        {"strict deadline and deadline around forks", 1,
         [](Builder& b) {
             Z_ObjectVertical* strict = b.down(b.f.begin(), Qt::Key_8);
             Z_ObjectVertical* question = b.down(strict, Qt::Key_Y);
             b.down(question, Qt::Key_6);
             Z_ObjectVertical* deadline = b.down(endOf(b.f.begin())->aboveObjV(), Qt::Key_9);
             b.down(deadline, Qt::Key_Y);
         }},
        {"processes on a branch, a fork on a process line", 1,
         [](Builder& b) {
             Z_ObjectVertical* question = b.down(b.f.begin(), Qt::Key_Y);
             b.down(Builder::head(question), Qt::Key_Q);
             b.right(b.find(Defs::idParaVPrimary), Qt::Key_W);
             Z_ObjectVertical* fork = b.down(b.find(Defs::idParaVPrimary, 1), Qt::Key_Y);
             b.down(fork, Qt::Key_6);
         }},
        {"switch in a simple loop", 1,
         [](Builder& b) {
             Z_ObjectVertical* loop = b.down(b.down(b.f.begin(), Qt::Key_6), Qt::Key_H);
             b.down(loop, Qt::Key_4);
             b.right(b.find(Defs::idChoiceEmitter), Qt::Key_R);
             b.down(b.find(Defs::idVariant, 1), Qt::Key_6);
         }},
        {"nested simple loops", 1,
         [](Builder& b) {
             Z_ObjectVertical* outer = b.down(b.down(b.f.begin(), Qt::Key_6), Qt::Key_H);
             Z_ObjectVertical* inner = b.down(outer, Qt::Key_H);
             b.down(inner, Qt::Key_Y);
         }},
        {"silhouette branch with a loop and a connector", 1, loopAndConnector},
        // The loop opened, its fork's branch sent to the end of the loop's
        // former line: that line's end, in a merge chain, is a source whose
        // descent meets the branch's address above the bottom.
        {"silhouette, a side-line end above an address", 1,
         [](Builder& b) {
             loopAndConnector(b);
             b.route(14, ZDot::SideRight, 21, ZDot::SideBelow, 8);
             b.route(17, ZDot::SideRight, 20, ZDot::SideRight, 9);
         }},
        // A jump from a branch that ends at an address: from above the jump
        // node the descent meets the address, whose end it must not offer.
        {"jump above a branch ending at an address", 1,
         [](Builder& b) {
             silhouetteAddresses(b, 2);
             b.route(19, ZDot::SideAbove, 21, ZDot::SideBelow, 8);
             b.route(21, ZDot::SideRight, 13, ZDot::SideBelow, 9);
         }},
        // A collector sent below a case, another made a loop from the top.
        {"switch, collectors moved up", 1,
         [](Builder& b) {
             switchWithCases(b);
             b.route(14, ZDot::SideRight, 4, ZDot::SideBelow, 9);
             b.route(15, ZDot::SideRight, 0, ZDot::SideBelow, 7);
         }},
        // The same with a jump from the fork in the case, whose node's line
        // must not merge above the switch.
        {"switch, collectors moved up, a jump", 1,
         [](Builder& b) {
             switchWithCases(b);
             b.route(14, ZDot::SideRight, 4, ZDot::SideBelow, 9);
             b.route(15, ZDot::SideRight, 0, ZDot::SideBelow, 7);
             b.route(14, ZDot::SideRight, 7, ZDot::SideBelow, 9);
         }},
        // A line of a merge chain sent up to its fork's question, then the
        // fork's collector sent to the end of the line on its right.
        {"merge chain of three, sent apart", 1,
         [](Builder& b) {
             mergeChain(b, 3);
             b.route(11, ZDot::SideRight, 7, ZDot::SideBelow, 8);
             b.route(11, ZDot::SideRight, 12, ZDot::SideRight, 9);
         }},
        // Two lines merging at a collector above a fork whose branch ends at
        // an address: the first line's end is a source whose descent meets
        // that address.
        {"silhouette, a merge chain above a branch ending at an address", 1, mergeChainAboveAnAddress},
        // Two links on: the outer fork's branch, holding the inner fork, now
        // returns to a loop head below the first branch's header. From the
        // inner collector's upper entry, the walk from that loop's fork meets
        // the address, whose end it must not offer.
        {"silhouette, a collector's upper entry in a loop above a branch ending at an address", 1,
         [](Builder& b) {
             mergeChainAboveAnAddress(b);
             b.route(18, ZDot::SideRight, 14, ZDot::SideBelow, 8);
             b.route(21, ZDot::SideRight, 11, ZDot::SideBelow, 7);
         }},
        {"silhouette, three addresses, every line full", 1, [](Builder& b) { silhouetteAddresses(b, 3, true); }},
        // A loop made from the top, its head then sent to a branch off the
        // way down to its end.
        {"switch below a fork, a loop from the top", 1,
         [](Builder& b) {
             switchBelowAFork(b);
             b.route(13, ZDot::SideRight, 0, ZDot::SideBelow, 7);
         }},
        {"processes in a simple loop, a fork on each line", 0,
         [](Builder& b) {
             Z_ObjectVertical* loop = b.down(b.down(b.f.begin(), Qt::Key_6), Qt::Key_H);
             b.down(loop, Qt::Key_Q);
             b.right(b.find(Defs::idParaVPrimary), Qt::Key_W);
             b.down(b.find(Defs::idParaVPrimary, 0), Qt::Key_Y);
             b.down(b.find(Defs::idParaVPrimary, 1), Qt::Key_Y);
         }},
        {"switch below a fork, a fork in every case", 0, switchBelowAFork},
        // A case's collector sent below the next one's, then made a loop from
        // the top: the case column returns to the loop head.
        {"switch below a fork, a case's collector sent down, then a loop", 1, caseSentDownThenALoop},
        // The same, a case's collector then sent below the fork's collector
        // and the loop head into a case: the fork's collector's upper entry
        // may not be sent into that case, whose line merges below it.
        {"switch below a fork, a case merging below the fork's collector", 1,
         [](Builder& b) {
             caseMergingBelowTheFork(b);
             b.route(5, ZDot::SideRight, 11, ZDot::SideBelow, 7);
         }},
        // A case's branch sent to merge into the next case, whose collector
        // is then made a loop from below the top fork: the merged case's
        // collector may not send it up into the top fork's branch, closed
        // above the switch.
        {"switch below a fork, a case merging into the next inside a loop", 1,
         [](Builder& b) {
             switchBelowAFork(b);
             b.route(27, ZDot::SideRight, 9, ZDot::SideBelow, 9);
             b.route(28, ZDot::SideRight, 5, ZDot::SideBelow, 7);
         }},
        // Then the merged case's branch sent up into that case as a jump: a
        // route from the top fork's collector down its line may not take the
        // case, with the jump node, away from the jump's question.
        {"switch below a fork, a jump into a case inside a loop", 1,
         [](Builder& b) {
             switchBelowAFork(b);
             b.route(27, ZDot::SideRight, 9, ZDot::SideBelow, 9);
             b.route(28, ZDot::SideRight, 5, ZDot::SideBelow, 7);
             b.route(30, ZDot::SideRight, 15, ZDot::SideBelow, 9);
         }},
        // The fork's flow from above its collector sent into its branch; a
        // collector in the switch then sent back as a loop to the branch's
        // head.
        {"switch below a fork, its collector's upper entry sent right", 1,
         [](Builder& b) {
             switchBelowAFork(b);
             b.route(5, ZDot::SideAbove, 2, ZDot::SideBelow, 9);
         }},
        {"silhouette of three branches, forks and a loop", 0,
         [](Builder& b) {
             silhouetteAddresses(b, 2, true);
             auto* top = b.find(Defs::idSilhouetteUp, 2);
             b.right(top, Qt::Key_3);
             b.down(b.down(top->belowObjV(), Qt::Key_H), Qt::Key_Y);
         }},
    };
    return charts;
}

class Sweep
{
public:
    Sweep(KeyFixture& fixture, int depth) : f(fixture), depth(depth) {}

    ZDot* dot(const DotRef& ref) const
    {
        for (Z_ObjectVertical* icon : qAsConst(f.chart->listObjV)) {
            if (icon->objectName() == ref.icon)
                return Builder::dotAt(icon, ref.side);
        }
        return nullptr;
    }
    static DotRef ref(ZDot* dot)
    {
        return {dot->master()->objectName(), dot->locAtMaster(), dot->role()};
    }
    static QString name(const DotRef& ref, GXChart* chart)
    {
        Z_ObjectVertical* icon = nullptr;
        for (Z_ObjectVertical* each : qAsConst(chart->listObjV)) {
            if (each->objectName() == ref.icon)
                icon = each;
        }
        return dotName(chart, icon, ref.side);
    }

    // The route sources the hover offers (not the End toggle of a
    // silhouette's top node).
    QList<DotRef> sources()
    {
        f.chart->hideDots();
        f.hover(f.begin());
        QList<DotRef> all;
        for (ZDot* each : f.shownDots()) {
            if (!(each->locAtMaster() == ZDot::SideRight && each->master()->id() == Defs::idSilhouetteUp))
                all << ref(each);
        }
        return all;
    }

    // Hover and a press on the source; true when it went on to mode 20.
    bool pressSource(const DotRef& source)
    {
        f.chart->hideDots();
        f.hover(f.begin());
        ZDot* dot = this->dot(source);
        if (!dot || !dot->isVisible()) {
            fault(source, {}, QStringLiteral("source dot not offered again"));
            return false;
        }
        f.clickDot(dot);
        return f.rep->mode() == Defs::rmRouteLink;
    }

    QList<DotRef> candidates()
    {
        QList<DotRef> all;
        for (ZDot* each : f.shownDots()) {
            if (each->role() >= 7 && each->role() <= 11)
                all << ref(each);
        }
        return all;
    }

    // The pair by the icons' places before the link, for the messages.
    QString label(const DotRef& source, const DotRef& target) const
    {
        return QStringLiteral("%1 -> %2").arg(name(source, f.chart),
                                               target.icon.isEmpty() ? QStringLiteral("-")
                                                                     : name(target, f.chart)
                                                           + QStringLiteral(" (role %1)").arg(target.role));
    }
    void fault(const DotRef& source, const DotRef& target, const QString& what)
    {
        faults << (current.isEmpty() ? label(source, target) : current) + QStringLiteral(": ") + what;
        // The failure message is cut short; each fault is named here as
        // soon as it is found, with the links that led to its chart.
        QStringList path = outer;
        path << faults.last();
        qInfo().noquote() << "fault:" << path.join(QStringLiteral(", then "));
    }

    bool sound(const DotRef& source, const DotRef& target, const QString& when)
    {
        const QStringList found = checkChart(f.chart, f.stack) + addressFaults(f.chart);
        if (found.isEmpty())
            return true;
        fault(source, target, when + QStringLiteral(": ") + found.join(QStringLiteral("; ")));
        return false;
    }

    bool quiet(const DotRef& source, const DotRef& target, ReportRecorder& recorder, const QString& when)
    {
        if (recorder.count() == 0)
            return true;
        QStringList boxes;
        for (const ReportRecord& record : qAsConst(recorder.records))
            boxes << describe(record);
        fault(source, target, when + QStringLiteral(" reported ") + boxes.join(QStringLiteral(", ")));
        recorder.clear();
        return false;
    }

    // The pair by presses, then undo, redo and undo; false when the chart is
    // no longer the one the sweep started from.
    bool link(const DotRef& source, const DotRef& target)
    {
        current.clear();
        ReportRecorder recorder;
        const QString document = f.document();
        const QString links = chartLinks(f.chart);
        // Undone steps of earlier pairs above this one go with the push.
        const int entries = f.stack->index();
        if (!pressSource(source)) {
            fault(source, target, QStringLiteral("no candidates this time"));
            return quiet(source, target, recorder, QStringLiteral("source press")) && f.document() == document;
        }
        if (!quiet(source, target, recorder, QStringLiteral("source press")))
            return f.document() == document;
        ZDot* dot = this->dot(target);
        if (!dot || !dot->isVisible() || dot->role() != target.role) {
            fault(source, target, QStringLiteral("candidate not offered again"));
            f.chart->hideDots();
            f.window->setRepMode(Defs::rmNotSelected, 0);
            return true;
        }
        ++pairs;
        current = label(source, target);
        f.clickDot(dot);
        TRouteLink& route = f.window->routeLink;
        if (route.routeTarget.data() != dot->master() || route.targetRole != target.role)
            fault(source, target, QStringLiteral("the press reached another dot"));
        if (f.rep->mode() != Defs::rmNotSelected || !f.shownDots().isEmpty())
            fault(source, target, QStringLiteral("not back in mode 3 with the dots hidden"));

        if (f.stack->index() == entries) {
            if (recorder.count() == 1 && choiceBox(recorder.records.first())) {
                ++outcomes[describe(recorder.records.first())];
                recorder.clear();
            } else if (recorder.count() == 0) {
                fault(source, target, QStringLiteral("nothing pushed, nothing reported"));
            }
            quiet(source, target, recorder, QStringLiteral("the choice"));
            if (f.document() != document)
                fault(source, target, QStringLiteral("the chart changed without an undo step"));
            return f.document() == document;
        }
        if (f.stack->count() != entries + 1 || f.stack->index() != entries + 1) {
            fault(source, target, QStringLiteral("%1 undo steps").arg(f.stack->index() - entries));
            return false;
        }
        ++outcomes[f.stack->text(entries)];
        if (qEnvironmentVariableIsSet("TARVIX_ROUTE_SWEEP_LOG"))
            qInfo().noquote() << current << f.stack->text(entries);
        quiet(source, target, recorder, QStringLiteral("the link"));
        if (!sound(source, target, QStringLiteral("after the link"))) {
            // The broken chart is taken back, so that the sweep goes on with
            // the next pair and one run names every fault; an undo that does
            // not give back the chart ends it.
            f.stack->undo();
            quiet(source, target, recorder, QStringLiteral("the undo of that link"));
            return f.document() == document && chartLinks(f.chart) == links;
        }
        const QString done = f.document();
        const QString doneLinks = chartLinks(f.chart);
        if (done == document && doneLinks == links)
            fault(source, target, QStringLiteral("an undo step that changes nothing"));
        if (depth > 1) {
            // The chart the link made, swept in its turn.
            Sweep further(f, depth - 1);
            further.outer = outer;
            further.outer << current;
            further.run();
            for (const QString& each : qAsConst(further.faults))
                faults << current + QStringLiteral(", then ") + each;
            for (auto it = further.outcomes.cbegin(); it != further.outcomes.cend(); ++it)
                outcomes[it.key()] += it.value();
            pairs += further.pairs;
            if (f.document() != done || f.stack->index() != entries + 1) {
                fault(source, target, QStringLiteral("the sweep after the link left another chart"));
                return false;
            }
        }

        return step(source, target, recorder, true, document, links, QStringLiteral("undo"))
            && step(source, target, recorder, false, done, doneLinks, QStringLiteral("redo"))
            && step(source, target, recorder, true, document, links, QStringLiteral("second undo"));
    }

    // An undo or a redo of the pair's step, after which the chart is sound
    // and is the one given.
    bool step(const DotRef& source, const DotRef& target, ReportRecorder& recorder, bool undo,
              const QString& document, const QString& links, const QString& when)
    {
        if (undo)
            f.stack->undo();
        else
            f.stack->redo();
        quiet(source, target, recorder, when);
        if (!sound(source, target, QStringLiteral("after ") + when))
            return false;
        if (f.document() != document || chartLinks(f.chart) != links) {
            fault(source, target, when + QStringLiteral(" gave another chart"));
            return false;
        }
        return true;
    }

    void run()
    {
        const QList<DotRef> all = sources();
        sourceCount = all.size();
        for (const DotRef& source : all) {
            ReportRecorder recorder;
            if (!pressSource(source)) {
                quiet(source, {}, recorder, QStringLiteral("source press"));
                ++outcomes[QStringLiteral("(no candidate)")];
                continue;
            }
            if (!quiet(source, {}, recorder, QStringLiteral("source press")))
                continue;
            const QList<DotRef> targets = candidates();
            f.chart->hideDots();
            f.window->setRepMode(Defs::rmNotSelected, 0);
            for (const DotRef& target : targets) {
                if (!link(source, target))
                    return;
            }
        }
    }

    QString summary() const
    {
        QStringList parts;
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        QStringList icons;
        for (Z_ObjectVertical* icon : qAsConst(f.chart->listObjV))
            icons << Defs::tagName(icon->id());
        return QStringLiteral("%1 sources, %2 pairs: %3\n  icons: %4")
            .arg(sourceCount)
            .arg(pairs)
            .arg(parts.join(QStringLiteral("; ")), icons.join(QLatin1Char(' ')));
    }

    KeyFixture& f;
    // 2: every chart a link makes is swept too.
    int depth = 1;
    QString current;
    // The links made before this sweep's chart, from the first on.
    QStringList outer;
    QStringList faults;
    QMap<QString, int> outcomes;
    int sourceCount = 0;
    int pairs = 0;
};

// A chart built by keys and links for the tests of one rule of the search:
// a press on a collector's dot, the candidates it then offers, and the link
// to one of them.
struct RouteCase {
    KeyFixture f;

    // A new chart built by `build`; what went wrong on the way.
    QString build(const std::function<void(Builder&)>& chart)
    {
        f.newChart();
        ReportRecorder recorder;
        Builder builder{f, {}};
        chart(builder);
        QStringList failures = builder.failures;
        if (recorder.count() != 0)
            failures << QStringLiteral("%1 boxes while building").arg(recorder.count());
        return failures.join(QLatin1Char('\n'));
    }

    // After a hover, a press on the dot on `side` of the collector #`source`;
    // what went wrong.
    QString press(int source, int side)
    {
        Z_ObjectVertical* collector = f.icon(source);
        if (!collector || collector->id() != Defs::idLCollector)
            return QStringLiteral("#%1 is no collector").arg(source);
        f.chart->hideDots();
        f.hover(f.begin());
        ZDot* dot = Builder::dotAt(collector, side);
        if (!dot->isVisible())
            return QStringLiteral("the source dot is not shown");
        f.clickDot(dot);
        return {};
    }

    // The dot on `side` of icon #`target` is offered with `role`.
    bool offers(int target, int side, int role) const
    {
        Z_ObjectVertical* icon = f.icon(target);
        ZDot* dot = icon ? Builder::dotAt(icon, side) : nullptr;
        return dot && dot->isVisible() && dot->role() == role;
    }

    // The link to that offered dot: no box, a sound chart, and its undo
    // gives the chart back; what went wrong.
    QString linkAndUndo(int target, int side)
    {
        ReportRecorder recorder;
        const QString before = f.document();
        f.clickDot(Builder::dotAt(f.icon(target), side));
        QStringList found = checkChart(f.chart, f.stack);
        f.stack->undo();
        if (recorder.count() != 0)
            found << QStringLiteral("%1 boxes").arg(recorder.count());
        if (f.document() != before)
            found << QStringLiteral("the undo gave another chart");
        return found.join(QStringLiteral("; "));
    }
};


} // namespace

class TstRouteSweep : public QObject
{
    Q_OBJECT
private slots:
    void everyOfferedRouteLinks_data();
    void everyOfferedRouteLinks();
    void upperEntryDownItsLine_data();
    void upperEntryDownItsLine();
    void noMergeIntoABranchAbove_data();
    void noMergeIntoABranchAbove();
    void loopsKeepTheirBody_data();
    void loopsKeepTheirBody();
    void collectorUpperEntryKeepsTheFlowDown_data();
    void collectorUpperEntryKeepsTheFlowDown();
    void noEntryIntoASwitchFromOutside_data();
    void noEntryIntoASwitchFromOutside();
};

void TstRouteSweep::everyOfferedRouteLinks_data()
{
    QTest::addColumn<int>("chart");
    const bool all = longSweep();
    for (int i = 0; i < sweepCharts().size(); ++i) {
        if (all || sweepCharts().at(i).depth > 0)
            QTest::newRow(sweepCharts().at(i).name) << i;
    }
}

void TstRouteSweep::everyOfferedRouteLinks()
{
    QFETCH(int, chart);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    {
        ReportRecorder building;
        Builder builder{f, {}};
        sweepCharts().at(chart).build(builder);
        QVERIFY2(builder.failures.isEmpty(), qPrintable(builder.failures.join(QLatin1Char('\n'))));
        QCOMPARE(building.count(), 0);
    }
    // The steps that built the chart stay on the stack, as in a session.
    f.key(Qt::Key_Escape);
    if (qEnvironmentVariableIsSet("TARVIX_ROUTE_SWEEP_LOG"))
        qInfo().noquote() << chartLinks(f.chart);
    QVERIFY_CHART(f.chart, f.stack);

    const int depth = sweepCharts().at(chart).depth;
    Sweep sweep(f, longSweep() ? qMax(2, qEnvironmentVariableIntValue("TARVIX_ROUTE_SWEEP_DEPTH")) : depth);
    sweep.run();
    qInfo().noquote() << sweep.summary();
    QVERIFY2(sweep.faults.isEmpty(), qPrintable(sweep.faults.join(QLatin1Char('\n'))));
}

// From a collector's upper entry, the icons below it down to the target go
// into the collector's branch: offered past an outer fork's collector, whose
// line lies right of that branch, not past the collector of a case that
// leaves the line between the fork and the source, left of the branch (the
// link made the case's line merge into the branch from its left, and the
// search from that chart offered targets that broke it).
void TstRouteSweep::upperEntryDownItsLine_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("offered");

    QTest::newRow("past an outer fork's collector") << 0 << 7 << 8 << true;
    QTest::newRow("past a case merging below the source") << 1 << 27 << 28 << false;
}

void TstRouteSweep::upperEntryDownItsLine()
{
    QFETCH(int, chart);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, offered);
    // A fork in the main line of another; the switch with its links.
    const std::function<void(Builder&)> charts[] = {
        [](Builder& b) { b.down(b.down(b.f.begin(), Qt::Key_Y), Qt::Key_Y); }, caseMergingBelowTheFork};
    RouteCase c;
    QVERIFY(c.f.active);
    const QString built = c.build(charts[chart]);
    QVERIFY2(built.isEmpty(), qPrintable(built));
    QCOMPARE(c.f.icon(target)->aboveObjV(), c.f.icon(source));
    const QString pressed = c.press(source, ZDot::SideAbove);
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QCOMPARE(c.offers(target, ZDot::SideBelow, 8), offered);
}

// A collector's right exit may send its merging line on below an icon up
// the way, or jump with it into another line, but not into the branch of a
// fork whose flow comes round to the line's own fork, with no loop to return
// by. In the first chart the third case of a switch merges into the first,
// whose column returns to a loop head below the top fork; the top fork's
// branch merges above the case's fork and is off limits to that case's
// collector, the first case's column is not. In the second the top fork's
// collector stands below the switch and a question there jumps into the
// second case: a jump from that case into the top fork's branch would come
// round to it by that jump, a jump into the third case, which returns to a
// loop head above the switch, only by that loop.
void TstRouteSweep::noMergeIntoABranchAbove_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("offered");

    QTest::newRow("the top fork's branch head") << 0 << 20 << 2 << 8 << false;
    QTest::newRow("the action in that branch") << 0 << 20 << 3 << 8 << false;
    QTest::newRow("the first case's head") << 0 << 20 << 15 << 8 << true;
    QTest::newRow("a jump to the branch head, met again by a jump") << 1 << 26 << 2 << 9 << false;
    QTest::newRow("a jump to the action there") << 1 << 26 << 3 << 9 << false;
    QTest::newRow("a jump into a case inside the loop") << 1 << 26 << 11 << 9 << true;
}

void TstRouteSweep::noMergeIntoABranchAbove()
{
    QFETCH(int, chart);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, role);
    QFETCH(bool, offered);
    RouteCase c;
    QVERIFY(c.f.active);
    const QString built = c.build([chart](Builder& b) {
        switchBelowAFork(b);
        // The third case's collector sent to the first case, then the first
        // case's column made a loop back to above the switch.
        b.route(27, ZDot::SideRight, 9, ZDot::SideBelow, 9);
        b.route(28, ZDot::SideRight, 5, ZDot::SideBelow, 7);
        if (chart == 1) {
            // The third case's last fork sent to jump into the second case;
            // the top fork's collector then sent below the first case's head,
            // and the first case's last collector set below the question there,
            // which jumps into the second case.
            b.route(30, ZDot::SideRight, 15, ZDot::SideBelow, 9);
            b.route(5, ZDot::SideRight, 17, ZDot::SideBelow, 8);
            b.route(23, ZDot::SideAbove, 18, ZDot::SideBelow, 10);
        }
    });
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const QString pressed = c.press(source, ZDot::SideRight);
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QCOMPARE(c.offers(target, ZDot::SideBelow, role), offered);
    if (!offered)
        return;
    // The link the search keeps makes a sound chart, and its undo gives the
    // chart back.
    const QString linked = c.linkAndUndo(target, ZDot::SideBelow);
    QVERIFY2(linked.isEmpty(), qPrintable(linked));
}

// The layout finds a loop's body by climbing from the loop's end to its
// head, up each line and on from a jump node to its question. A route link
// that makes a loop, or that moves icons into a collector's branch, may not
// leave a loop whose climb misses its head (the layout reported a crash):
// - a loop from a collector's right exit returns to the collector's fork,
//   its head below the target; over a jump node whose question stands
//   outside, the jump would enter the loop past its head;
// - a collector's upper entry sent down its line takes the icons down to the
//   target into its branch; a loop's end may not go there while its head
//   stays between the branch's fork and the collector.
void TstRouteSweep::loopsKeepTheirBody_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("offered");

    const int right = ZDot::SideRight;
    const int up = ZDot::SideAbove;
    QTest::newRow("a loop from a case's head over a jump from outside") << 0 << 29 << right << 18 << 7 << false;
    QTest::newRow("a loop from below that jump node") << 0 << 29 << right << 25 << 7 << true;
    QTest::newRow("a loop from above the switch") << 0 << 29 << right << 6 << 7 << true;
    QTest::newRow("a loop's end into a branch, its head left out") << 1 << 18 << up << 19 << 8 << false;
    QTest::newRow("a whole loop into a branch") << 2 << 4 << up << 9 << 8 << true;
}

void TstRouteSweep::loopsKeepTheirBody()
{
    QFETCH(int, chart);
    QFETCH(int, source);
    QFETCH(int, side);
    QFETCH(int, target);
    QFETCH(int, role);
    QFETCH(bool, offered);
    const std::function<void(Builder&)> charts[] = {
        // The third case merging into the first, whose column is made a loop
        // back to above the switch; the first case's column then made a loop
        // of its own below that head, and the third case's last fork sent to
        // jump into the second case below the fork there.
        [](Builder& b) {
            switchBelowAFork(b);
            b.route(27, ZDot::SideRight, 9, ZDot::SideBelow, 9);
            b.route(28, ZDot::SideRight, 5, ZDot::SideBelow, 7);
            b.route(20, ZDot::SideRight, 6, ZDot::SideBelow, 7);
            b.route(32, ZDot::SideRight, 19, ZDot::SideBelow, 9);
        },
        // The same loop, the jump there from the start; the top fork's
        // branch then sent below the switch, and the jumping case's head
        // into that branch: the loop's end hangs in a fork on the main line
        // below the top fork's collector, its head above the switch.
        [](Builder& b) {
            switchBelowAFork(b);
            b.route(27, ZDot::SideRight, 9, ZDot::SideBelow, 9);
            b.route(28, ZDot::SideRight, 5, ZDot::SideBelow, 7);
            b.route(30, ZDot::SideRight, 15, ZDot::SideBelow, 9);
            b.route(5, ZDot::SideRight, 17, ZDot::SideBelow, 8);
            b.route(15, ZDot::SideAbove, 2, ZDot::SideBelow, 8);
        },
        // A fork, a simple loop with an action below its collector.
        [](Builder& b) {
            Z_ObjectVertical* question = b.down(b.f.begin(), Qt::Key_Y);
            Z_ObjectVertical* loop = b.down(collectorOf(question), Qt::Key_H);
            b.down(loop, Qt::Key_6);
            b.down(endOf(loop)->aboveObjV(), Qt::Key_6);
        },
    };
    RouteCase c;
    QVERIFY(c.f.active);
    const QString built = c.build(charts[chart]);
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const QString pressed = c.press(source, side);
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QCOMPARE(c.offers(target, ZDot::SideBelow, role), offered);
    if (!offered)
        return;
    // The link the search keeps makes a sound chart, and its undo gives the
    // chart back.
    const QString linked = c.linkAndUndo(target, ZDot::SideBelow);
    QVERIFY2(linked.isEmpty(), qPrintable(linked));
}

// From a collector's upper entry, a link to another line gives the
// collector's line that line's way on, and a link up the way (role 10) sets
// the collector below the icon and merges its line there. From a collector
// on the start line no line returning to a loop is offered: the start line
// would end there and the End go to the branch, the loop's go-to-beginning
// collector with no icon to return after. From a case's collector no icon
// above the switch is offered: the case would merge above its own fork.
void TstRouteSweep::collectorUpperEntryKeepsTheFlowDown_data()
{
    QTest::addColumn<QList<int>>("links");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("offered");

    // The second case's branch sent as a jump into the third case, whose
    // fork's collector is sent below the second case's: the third case ends
    // at the main line's collector #27, and the jump's line returns to the
    // loop above the switch.
    const QList<int> caseLoop = {22, ZDot::SideRight, 15, ZDot::SideBelow, 9,
                                 15, ZDot::SideAbove, 27, ZDot::SideBelow, 10};
    QTest::newRow("start line, a line returning to a loop") << caseLoop << 27 << 14 << 9 << false;
    // The same jump, then the third case made a loop of its own from below
    // the top fork: the third case's collector stands above the jump node.
    const QList<int> innerLoop = {22, ZDot::SideRight, 15, ZDot::SideBelow, 9,
                                  27, ZDot::SideRight, 1, ZDot::SideBelow, 7};
    QTest::newRow("a case, above the switch") << innerLoop << 18 << 1 << 10 << false;
    QTest::newRow("a case, into the case beside it") << innerLoop << 18 << 21 << 10 << true;
}

void TstRouteSweep::collectorUpperEntryKeepsTheFlowDown()
{
    QFETCH(QList<int>, links);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, role);
    QFETCH(bool, offered);
    RouteCase c;
    QVERIFY(c.f.active);
    const QString built = c.build([&links](Builder& b) {
        caseSentDownThenALoop(b);
        for (int i = 0; i + 4 < links.size(); i += 5)
            b.route(links[i], links[i + 1], links[i + 2], links[i + 3], links[i + 4]);
    });
    QVERIFY2(built.isEmpty(), qPrintable(built));
    QVERIFY_CHART(c.f.chart, c.f.stack);
    const QString pressed = c.press(source, ZDot::SideAbove);
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QCOMPARE(c.offers(target, ZDot::SideBelow, role), offered);
    if (!offered)
        return;
    // The link the search keeps makes a sound chart, and its undo gives the
    // chart back.
    const QString linked = c.linkAndUndo(target, ZDot::SideBelow);
    QVERIFY2(linked.isEmpty(), qPrintable(linked));
}

// A line that leaves its column above a switch may merge below it, but not
// into one of its cases, nor into a fork inside one: the layout finds the
// switch's body, and the loop a case returns to, by its cases, and a flow
// entering past the switch's head broke it. In the chart the top fork's
// collector stands between the cases' collectors, below the switch; the
// first case's column returns to a loop head below the top fork.
void TstRouteSweep::noEntryIntoASwitchFromOutside_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("sourceSide");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("targetSide");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("offered");

    // The second case's collector's upper entry sent below the third's
    // would take the top fork's collector into the second case.
    QTest::newRow("the top fork's branch into a case") << 26 << int(ZDot::SideAbove) << 28
                                                       << int(ZDot::SideBelow) << 8 << false;
    // The first case's fork collector so sent takes it into that fork.
    QTest::newRow("into a fork inside a case") << 25 << int(ZDot::SideAbove) << 28 << int(ZDot::SideBelow) << 8
                                               << false;
    QTest::newRow("only the next case into that fork") << 25 << int(ZDot::SideAbove) << 26
                                                       << int(ZDot::SideBelow) << 8 << false;
    // The top fork's branch sent to jump into the third case.
    QTest::newRow("a jump into a case from above") << 27 << int(ZDot::SideRight) << 28 << int(ZDot::SideRight) << 9
                                                   << false;
    // Within its own case a collector's flow may go on into a fork there.
    QTest::newRow("a case's flow into its own fork") << 26 << int(ZDot::SideAbove) << 16 << int(ZDot::SideBelow)
                                                     << 9 << true;
}

void TstRouteSweep::noEntryIntoASwitchFromOutside()
{
    QFETCH(int, source);
    QFETCH(int, sourceSide);
    QFETCH(int, target);
    QFETCH(int, targetSide);
    QFETCH(int, role);
    QFETCH(bool, offered);
    RouteCase c;
    QVERIFY(c.f.active);
    const QString built = c.build([](Builder& b) {
        caseMergingBelowTheFork(b);
        b.route(5, ZDot::SideRight, 11, ZDot::SideBelow, 7);
    });
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const QString pressed = c.press(source, sourceSide);
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QCOMPARE(c.offers(target, targetSide, role), offered);
}

TARVIX_TEST(TstRouteSweep)
#include "tst_routesweep.moc"
