/*
 * Test helpers that build and write whole charts without the editing commands. ChartKit creates
 * icons and lines as children of their line or host and sets their chart, then links them with
 * chain and insertBelow; an icon made alone is on no chain. DocShell forwards each fresh-construct
 * request to BlockBuilders and counts how many it built. buildSample uses ChartKit to add one
 * numbered construct below a chart's begin icon, with sampleNames giving the row names in the same
 * order. chartDocument then writes the chart's document from the start line's first icon.
 */
#pragma once

#include "editing/blockbuilders.h"
#include "model/tblock.h"
#include "elements/z_action.h"
#include "elements/z_begin.h"
#include "elements/z_connectors.h"
#include "elements/z_deadlines.h"
#include "elements/z_forloop.h"
#include "elements/z_multitext.h"
#include "elements/z_parallel.h"
#include "elements/z_pause.h"
#include "elements/z_sideicons.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "files/xmlhandler.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_textbox.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "tests/common/documentnames.h"
#include "tests/common/fakeshell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStringList>

// Links elements the way the block builders do, so that charts of any
// construct can be written without the editing commands.
class ChartKit
{
public:
    // The chart is only referred to; each helper stamps it as the master chart on what it creates.
    explicit ChartKit(GXChart* chart) : chart(chart) {}

    // The icon becomes both a graphics and a QObject child of the line, so it goes when the line
    // goes. Its chart and line are set, but its above and below links are not: chain or
    // insertBelow must place it.
    template <class T>
    T* icon(Z_VLine* line)
    {
        auto* made = new T(line);
        made->setParent(line);
        made->setMasterChart(chart);
        made->setVLine(line);
        return made;
    }

    // A line hanging from the icon.
    Z_VLine* lineFrom(Z_ObjectVertical* host)
    {
        // The line is a child of its host in both trees, and the host is recorded as what it hangs
        // from.
        auto* line = new Z_VLine(host);
        line->setParent(host);
        line->setMasterChart(chart);
        line->setAboveObjV(host);
        return line;
    }

    // An empty list leaves the line with a null first icon. For icons {a, b, c}, a has no icon
    // above and c none below, while b links to both. The line's own last icon and the icons'
    // parents are not touched.
    static void chain(Z_VLine* line, const QList<Z_ObjectVertical*>& icons)
    {
        line->setFirstObjV(icons.value(0));
        for (int i = 0; i < icons.size(); ++i) {
            icons[i]->setAboveObjV(i > 0 ? icons[i - 1] : nullptr);
            icons[i]->setBelowObjV(i + 1 < icons.size() ? icons[i + 1] : nullptr);
        }
    }

    // Puts the run between the icon and the one below it.
    static void insertBelow(Z_ObjectVertical* above, const QList<Z_ObjectVertical*>& run)
    {
        // The old below icon is saved before it is overwritten. With begin above end and run {a,
        // b}, the chain becomes begin, a, b, end. An empty run writes the same below link back,
        // and a null below just ends the chain at the run.
        Z_ObjectVertical* below = above->belowObjV();
        Z_ObjectVertical* previous = above;
        for (Z_ObjectVertical* icon : run) {
            previous->setBelowObjV(icon);
            icon->setAboveObjV(previous);
            previous = icon;
        }
        previous->setBelowObjV(below);
        if (below)
            below->setAboveObjV(previous);
    }

    // A fork: question and collector on the line, a side line between them.
    TBlock fork(Z_VLine* line)
    {
        // Both icons are created on the line but only linked to each other, so the caller must
        // still insert the pair below an icon. The side line, holding only a primary and a
        // terminator, is the right line of both and sits above the collector.
        auto* question = icon<Z_Question>(line);
        auto* collector = icon<Z_LCollector>(line);
        Z_VLine* side = lineFrom(question);
        chain(side, {icon<Z_VPrimary>(side), icon<Z_VTerminator>(side)});
        question->rightline = side;
        side->setBelowObjV(collector);
        collector->rightline = side;
        question->setBelowObjV(collector);
        collector->setAboveObjV(question);
        return TBlock{Defs::tbBlock, question, collector};
    }

    // Not owned by the kit.
    GXChart* chart;
};

// A shell that builds the fresh constructs the fragment writer asks for, as
// the main window does, and owns a progress bar.
class DocShell : public FakeShell
{
public:
    // Each create call builds through BlockBuilders and passes the result back through built, so
    // blocksBuilt counts every construct the writer requested.
    QProgressBar* stProgress() override { return bar; }
    TBlock createBlockFork(Z_VLine* line) override { return built(BlockBuilders::createBlockFork(line)); }
    TBlock createBlockSwitch(Z_VLine* line) override { return built(BlockBuilders::createBlockSwitch(line)); }
    TBlock createBlockForLoop(Z_VLine* line, bool strict) override
    {
        return built(BlockBuilders::createBlockForLoop(line, strict));
    }
    TBlock createBlockSimpleLoop(Z_VLine* line) override
    {
        return built(BlockBuilders::createBlockSimpleLoop(line));
    }
    TBlock createBlockStrictDeadline(Z_VLine* line) override
    {
        return built(BlockBuilders::createBlockStrictDeadline(line));
    }
    TBlock createBlockStrictDeadlineRight(Z_VLine* line) override
    {
        return built(BlockBuilders::createBlockStrictDeadlineRight(line));
    }

    // Null unless the test sets it.
    QProgressBar* bar = nullptr;
    int blocksBuilt = 0;

private:
    // Counts one build and hands the block back unchanged.
    TBlock built(const TBlock& block)
    {
        ++blocksBuilt;
        return block;
    }
};

// Destroys objects scheduled with deleteLater at this point, rather than whenever an event loop
// next handles events.
inline void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The chart's whole document.
inline QString chartDocument(GXChart* chart)
{
    // Without a start line, begin is null. The same icon is given as both ends of the block to
    // write.
    QString out;
    Z_ObjectVertical* begin = chart->startVLine() ? chart->startVLine()->firstObjV() : nullptr;
    chart->structBlockToXml(begin, begin, out);
    return out;
}

// Sample charts of every construct read and written so far, by number: 0 a
// new chart; 1 texts, colours and side attachments; 2 a fork; 3 a simple
// loop; 4 a switch loop; 5 a strict FOR loop; 6 a switch; 7 parallel
// processes; 8 a strict deadline; 9 silhouette branches; 10 the timing
// icons, a simple deadline and a strict deadline on the right.
// The sample charts' names, by number, for rows of data-driven tests.
inline QStringList sampleNames()
{
    // Eleven names; the index of each matches the sample number buildSample takes.
    return {"new",    "texts",    "fork",     "simple-loop", "switch-loop", "for-loop",
            "switch", "parallel", "deadline", "silhouette",  "timing"};
}

// Expects the start line to already hold a begin icon with an end icon below it. Numbers outside 1
// to 10, including 0, leave that new chart unchanged.
inline void buildSample(GXChart& chart, int which)
{
    ChartKit k(&chart);
    Z_VLine* main = chart.startVLine();
    Z_ObjectVertical* begin = main->firstObjV();
    // Casts a block's ends to vertical icons, giving null for anything else.
    auto v = [](QObject* o) { return qobject_cast<Z_ObjectVertical*>(o); };

    switch (which) {
    case 1: {
        auto* action = k.icon<Z_Action>(main);
        auto* shelf = k.icon<Z_Shelf3>(main);
        // Places the action and then the shelf between begin and end.
        ChartKit::insertBelow(begin, {action, shelf});
        action->text_icon()->baseText()->setHtml("<b>bold</b> &amp; <i>it</i>");
        action->text_icon()->upText()->setPlainText("up");
        action->text_tl()->baseText()->setPlainText("corner");
        // The hidden text holds the characters ]]> and a line break, which the written document
        // has to carry unchanged.
        action->hiddenText = "hidden ]]> text\nsecond line";
        action->setBrushColor("10 20 30 255");
        action->setGap(12.5);
        action->setMinHeight(40);
        action->manual = QPointF(0, 8);
        shelf->text_icon3()->upText()->setPlainText("third up");
        shelf->text_icon2()->baseText()->setPlainText("second");
        // Side attachments are made with new as children of their host rather than through the
        // kit, so only their link pointers are set, in both directions.
        auto* left = new Z_CommentLeft(action);
        auto* impact = new Z_Impact(left);
        action->setLeftObjL(left);
        left->setRightObj(action);
        left->setLeftObjL(impact);
        impact->setRightObj(left);
        auto* param = new Z_Param(action);
        action->setRightObjR(param);
        param->setLeftObj(action);
        param->text_tl()->baseText()->setPlainText("p");
        // The main line's last icon is the end icon, which this sample hides.
        qobject_cast<Z_End*>(main->lastObjV())->setHidden(true);
        break;
    }
    case 2: {
        // The fork's question and collector go below begin, and the question's yes box is set to
        // its own text_cr box.
        TBlock fork = k.fork(main);
        ChartKit::insertBelow(begin, {v(fork.first), v(fork.last)});
        qobject_cast<Z_Question*>(fork.first)->setYesBox(v(fork.first)->text_cr());
        // The right line is read through data() and cast back, so the action can be inserted below
        // the side line's primary.
        auto* inner = v(fork.first)->rightline.data();
        auto* side = qobject_cast<Z_VLine*>(inner);
        ChartKit::insertBelow(side->firstObjV(), {k.icon<Z_Action>(side)});
        break;
    }
    case 3: {
        // A simple loop: an up collector and a cycle question on the main line share a back line.
        // The back line hangs from the collector and sits above the question.
        auto* up = k.icon<Z_UpCollector>(main);
        auto* question = k.icon<Z_Question>(main);
        question->setID(Defs::idQuestionCycle);
        Z_VLine* back = k.lineFrom(up);
        ChartKit::chain(back, {k.icon<Z_VPrimary>(back), k.icon<Z_VTerminator>(back)});
        up->rightline = back;
        question->rightline = back;
        back->setBelowObjV(question);
        ChartKit::insertBelow(begin, {up, question});
        break;
    }
    case 4: {
        // A switch loop. The back line runs from the up collector down to the down collector,
        // which ends the emitter's extra column. The choice is recorded as that collector's
        // support and lists it among its down collectors.
        auto* up = k.icon<Z_UpCollector>(main);
        Z_VLine* back = k.lineFrom(up);
        auto* emitter = k.icon<Z_ChoiceEmitter>(main);
        Z_VLine* column = k.lineFrom(emitter);
        auto* down = k.icon<Z_DownCollector>(column);
        auto* choice = k.icon<Z_Choice>(main);
        auto* first = k.icon<Z_Variant>(main);
        ChartKit::chain(back, {k.icon<Z_VPrimary>(back), k.icon<Z_VTerminator>(back)});
        up->rightline = back;
        down->rightline = back;
        back->setBelowObjV(down);
        ChartKit::chain(column, {k.icon<Z_VPrimary>(column), k.icon<Z_Variant>(column), down});
        emitter->rightline = column;
        ChartKit::insertBelow(begin, {up, choice, emitter, first});
        down->support = choice;
        choice->dc.append(down);
        choice->func = true;
        break;
    }
    case 5: {
        // A strict FOR loop: start and end name each other as partners and share the loop line on
        // their left. The loop line hangs from the start and sits above the end.
        auto* start = k.icon<Z_Forstart>(main);
        auto* end = k.icon<Z_Forend>(main);
        start->partner = end;
        end->partner = start;
        Z_VLine* loop = k.lineFrom(start);
        ChartKit::chain(loop, {k.icon<Z_VPrimary>(loop), k.icon<Z_VTerminator>(loop)});
        loop->setBelowObjV(end);
        loop->loopLine = true;
        start->leftline = loop;
        end->leftline = loop;
        ChartKit::insertBelow(begin, {start, end});
        break;
    }
    case 6: {
        // A switch with two extra columns from the emitter. The columns are linked to each other
        // as right and left neighbours at top and bottom, and both sit above the collector. The
        // emitter and the collector point at the first of them.
        auto* choice = k.icon<Z_Choice>(main);
        auto* emitter = k.icon<Z_ChoiceEmitter>(main);
        auto* first = k.icon<Z_Variant>(main);
        auto* collector = k.icon<Z_LCollector>(main);
        Z_VLine* second = k.lineFrom(emitter);
        ChartKit::chain(second, {k.icon<Z_VPrimary>(second), k.icon<Z_Variant>(second), k.icon<Z_VTerminator>(second)});
        Z_VLine* third = k.lineFrom(emitter);
        ChartKit::chain(third, {k.icon<Z_VPrimary>(third), k.icon<Z_Variant>(third), k.icon<Z_VTerminator>(third)});
        for (Z_VLine* column : {second, third})
            column->setBelowObjV(collector);
        second->setRightVLine(third);
        second->setDownRightVLine(third);
        third->setLeftVLine(second);
        third->setDownLeftVLine(second);
        emitter->rightline = second;
        collector->rightline = second;
        // The icon below the third column's primary is its variant, whose text is set.
        third->firstObjV()->belowObjV()->text_icon()->baseText()->setPlainText("case 3");
        ChartKit::insertBelow(begin, {choice, emitter, first, collector});
        break;
    }
    case 7: {
        // One parallel process holding an action, running from the emitter to the collector. The
        // chart's flag is cleared for this sample.
        auto* emitter = k.icon<Z_ParaEmitter>(main);
        auto* collector = k.icon<Z_ParaCollector>(main);
        Z_VLine* process = k.lineFrom(emitter);
        ChartKit::chain(process, {k.icon<Z_ParaVPrimary>(process), k.icon<Z_Action>(process),
                                  k.icon<Z_ParaVTerminator>(process)});
        emitter->rightline = process;
        collector->rightline = process;
        process->setBelowObjV(collector);
        ChartKit::insertBelow(begin, {emitter, collector});
        chart.paraOneLine = false;
        break;
    }
    case 8: {
        // A strict deadline on the left: the side line with a pause hangs from the upper icon,
        // sits above the lower one and is marked as a loop line.
        auto* upper = k.icon<Z_LeftUpper>(main);
        auto* downer = k.icon<Z_LeftDowner>(main);
        Z_VLine* side = k.lineFrom(upper);
        ChartKit::chain(side, {k.icon<Z_VPrimary>(side), k.icon<Z_Pause>(side), k.icon<Z_VTerminator>(side)});
        side->loopLine = true;
        side->setBelowObjV(downer);
        upper->leftline = side;
        downer->leftline = side;
        ChartKit::insertBelow(begin, {upper, downer});
        break;
    }
    // The timing sample. It holds a simple loop whose up collector carries a wait, then a timer, a
    // pause, an interval pair and an action with a synchro. Last comes a deadline pair whose ids
    // are switched to the right-hand kinds; it uses right lines and carries a comment.
    case 10: {
        auto* up = k.icon<Z_UpCollector>(main);
        auto* question = k.icon<Z_Question>(main);
        question->setID(Defs::idQuestionCycle);
        Z_VLine* back = k.lineFrom(up);
        ChartKit::chain(back, {k.icon<Z_VPrimary>(back), k.icon<Z_VTerminator>(back)});
        up->rightline = back;
        question->rightline = back;
        back->setBelowObjV(question);
        auto* wait = new Z_Wait(up);
        up->setRightObjR(wait);
        wait->setLeftObj(up);
        wait->text_icon()->baseText()->setPlainText("wait");

        auto* timer = k.icon<Z_Timer>(main);
        timer->text_icon()->baseText()->setPlainText("timer");
        auto* pause = k.icon<Z_Pause>(main);
        auto* start = k.icon<Z_IntervalUp>(main);
        start->text_icon()->baseText()->setPlainText("from");
        auto* finish = k.icon<Z_IntervalDown>(main);
        auto* action = k.icon<Z_Action>(main);
        auto* synchro = new Z_Synchro(action);
        action->setLeftObjL(synchro);
        synchro->setRightObj(action);
        synchro->text_icon()->baseText()->setPlainText("sync");

        auto* upper = k.icon<Z_LeftUpper>(main);
        auto* downer = k.icon<Z_LeftDowner>(main);
        upper->setID(Defs::idRightUpper);
        downer->setID(Defs::idRightDowner);
        Z_VLine* side = k.lineFrom(upper);
        ChartKit::chain(side, {k.icon<Z_VPrimary>(side), k.icon<Z_Pause>(side), k.icon<Z_VTerminator>(side)});
        side->setBelowObjV(downer);
        upper->rightline = side;
        downer->rightline = side;
        auto* comment = new Z_CommentLeft(upper);
        upper->setLeftObjL(comment);
        comment->setRightObj(upper);
        comment->text_icon()->baseText()->setPlainText("limit");
        // All nine icons go below begin in this order, ahead of the end icon.
        ChartKit::insertBelow(begin, {up, question, timer, pause, start, finish, action, upper, downer});
        break;
    }
    // The end icon is taken before the main line is rechained, because the new chain leaves it
    // out.
    case 9: {
        Z_ObjectVertical* end = begin->belowObjV();
        auto* head = k.icon<Z_SilhouetteUp>(main);
        auto* name = k.icon<Z_NameBranch>(main);
        auto* address = k.icon<Z_Address>(main);
        auto* foot = k.icon<Z_SilhouetteDown>(main);
        ChartKit::chain(main, {begin, head, name, address, foot});
        Z_VLine* branch = k.lineFrom(head);
        auto* head2 = k.icon<Z_SilhouetteUp>(branch);
        auto* name2 = k.icon<Z_NameBranch>(branch);
        auto* foot2 = k.icon<Z_SilhouetteDown>(branch);
        // The end icon is moved onto the branch line in both parent trees and as its line, then
        // chained as the branch's last icon.
        end->setParent(branch);
        end->setParentItem(branch);
        end->setVLine(branch);
        ChartKit::chain(branch, {head2, name2, foot2, end});
        head->rightline = branch;
        // The heads and feet of the two branches are linked to each other in both directions.
        head->sup_next = head2;
        head2->sup_prev = head;
        foot->sdn_next = foot2;
        foot2->sdn_prev = foot;
        name->text_icon()->baseText()->setPlainText("first branch");
        break;
    }
    default:
        break;
    }
}
