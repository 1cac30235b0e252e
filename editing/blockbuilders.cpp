/*
 * Builds the new elements that each palette construct inserts (icons, side lines and the links
 * among them) and returns them as a TBlock that names the block's type and its first and last
 * element. It also releases such a block when no command takes it. Small helpers make an icon with
 * its line's chart, link icons top to bottom and fill a line, and each builder combines them,
 * setting links only among the new elements. Line builders return runs of icons, side builders one
 * side icon, and free-line builders a line with its collector where there is one. releaseBlock
 * checks that a block is still unlinked before it takes its elements out and hands them to
 * ChainOps::release.
 */
#include "editing/blockbuilders.h"

#include "editing/chainops.h"
#include "elements/z_action.h"
#include "elements/z_comments.h"
#include "elements/z_connectors.h"
#include "elements/z_deadlines.h"
#include "elements/z_forloop.h"
#include "elements/z_joins.h"
#include "elements/z_multitext.h"
#include "elements/z_parallel.h"
#include "elements/z_pause.h"
#include "elements/z_ppdivergent.h"
#include "elements/z_question.h"
#include "elements/z_sideicons.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/gxchart.h"
#include "model/z_gtext.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <initializer_list>

namespace BlockBuilders {

namespace {

// A new icon standing on the line, with the line's chart.
template <class T>
T* iconOn(Z_VLine* line)
{
    // Only the icon's own fields are set here. The line's first icon and the neighbours' links are
    // left to the caller (fillLine, chain) or to the insertion.
    auto* icon = new T(line);
    icon->setMasterChart(line->masterChart());
    icon->setVLine(line);
    return icon;
}

// A new side icon at the host, with the host's chart; the insertion links it.
template <class T>
T* sideIconAt(Z_Object* host)
{
    // Unlike iconOn, no line is set: the host is only passed to the constructor and lends its
    // chart.
    auto* icon = new T(host);
    icon->setMasterChart(host->masterChart());
    return icon;
}

// A new line that is a child item of the icon; with a null icon a free line.
Z_VLine* newLine(Z_ObjectVertical* parentIcon, GXChart* chart)
{
    // The chart is set apart from the parent because a free line (null parentIcon) has no icon to
    // take it from; callers pass the chart of the line or host they build for.
    auto* line = new Z_VLine(parentIcon);
    line->setMasterChart(chart);
    return line;
}

// Links the icons one below the other, top to bottom.
void chain(std::initializer_list<Z_ObjectVertical*> icons)
{
    // above trails one step behind, so the first icon gets no above link and the last keeps
    // whatever below link it had; for {a, b, c} it sets a's below to b, b's above to a, b's below
    // to c and c's above to b.
    Z_ObjectVertical* above = nullptr;
    for (Z_ObjectVertical* icon : icons) {
        if (above) {
            above->setBelowObjV(icon);
            icon->setAboveObjV(above);
        }
        above = icon;
    }
}

// The icons become the whole content of the line, top to bottom.
void fillLine(Z_VLine* line, std::initializer_list<Z_ObjectVertical*> icons)
{
    // The list must not be empty, since its first element is read unchecked. Only the line's first
    // icon is recorded; the rest hang from it through chain.
    line->setFirstObjV(*icons.begin());
    chain(icons);
}

// A question as the palette makes it: laid out, its Yes and No labels shown.
template <class T>
T* questionOn(Z_VLine* line)
{
    // The layout call comes first, then both branch labels' base texts are made visible.
    // createBlockSimpleLoop repeats these steps inline because it also sets the question's ID
    // between them.
    T* question = iconOn<T>(line);
    question->geometry();
    question->text_cr()->baseText()->setVisible(true);
    question->text_bcl()->baseText()->setVisible(true);
    return question;
}

// A run of vertical icons has type tbBlock with its first and last icon; for a one-icon run both
// are the same icon.
TBlock run(Z_ObjectVertical* first, Z_ObjectVertical* last)
{
    return {Defs::tbBlock, first, last};
}

// A null line gives the default block, which the header gives as type tbNone; otherwise one icon
// that is both first and last of its run.
template <class T>
TBlock single(Z_VLine* line)
{
    if (!line)
        return {};
    T* icon = iconOn<T>(line);
    return run(icon, icon);
}

// Side blocks carry the caller's type, tbLeft or tbRight, which releaseBlock checks with
// isFreeSide; a null host gives the empty block.
template <class T>
TBlock side(Z_Object* host, Defs::TypeBlock type)
{
    if (!host)
        return {};
    T* icon = sideIconAt<T>(host);
    return {type, icon, icon};
}

// Either link may be missing: a null dot or a dot without a master yields null, and the dot-based
// builders then build nothing.
GXChart* chartOfDot(ZDot* dot)
{
    Z_Object* owner = dot ? dot->master() : nullptr;
    return owner ? owner->masterChart() : nullptr;
}

} // namespace

// These builders differ only in the icon class; the line lends its chart and becomes the icon's
// line.
TBlock createBlockFunction(Z_VLine* line) { return single<Z_Function>(line); }
TBlock createBlockAction(Z_VLine* line) { return single<Z_Action>(line); }
TBlock createBlockInput(Z_VLine* line) { return single<Z_Input>(line); }
TBlock createBlockOutput(Z_VLine* line) { return single<Z_Output>(line); }
TBlock createBlockParallelProccess(Z_VLine* line) { return single<Z_ParallelProccess>(line); }
TBlock createBlockShelf(Z_VLine* line) { return single<Z_Shelf>(line); }
TBlock createBlockShelf3(Z_VLine* line) { return single<Z_Shelf3>(line); }
TBlock createBlockPause(Z_VLine* line) { return single<Z_Pause>(line); }
TBlock createBlockTimer(Z_VLine* line) { return single<Z_Timer>(line); }
TBlock createBlockInsertion(Z_VLine* line) { return single<Z_Insertion>(line); }
TBlock createBlockVariantOne(Z_VLine* line) { return single<Z_VariantOne>(line); }
TBlock createBlockPPDivergent(Z_VLine* line) { return single<Z_PPDivergent>(line); }
TBlock createBlockPPConvergent(Z_VLine* line) { return single<Z_PPConvergent>(line); }
TBlock createBlockLabel(Z_VLine* line) { return single<Z_Label>(line); }
TBlock createBlockParse(Z_VLine* line) { return single<Z_Parse>(line); }
TBlock createBlockGathering(Z_VLine* line) { return single<Z_Gathering>(line); }
TBlock createBlockComment(Z_VLine* line) { return single<Z_Comment>(line); }

// Impact, left comment and synchro are typed tbLeft; right comment, wait and param below are typed
// tbRight.
TBlock createBlockImpact(Z_Object* host) { return side<Z_Impact>(host, Defs::tbLeft); }
TBlock createBlockCommentLeft(Z_Object* host) { return side<Z_CommentLeft>(host, Defs::tbLeft); }
TBlock createBlockSynchro(Z_Object* host) { return side<Z_Synchro>(host, Defs::tbLeft); }
TBlock createBlockCommentRight(Z_Object* host) { return side<Z_CommentRight>(host, Defs::tbRight); }
TBlock createBlockWait(Z_Object* host) { return side<Z_Wait>(host, Defs::tbRight); }
TBlock createBlockParam(Z_Object* host) { return side<Z_Param>(host, Defs::tbRight); }

// A comment icon directly above a label on the same line; the run spans the two.
TBlock createBlockCommentLabel(Z_VLine* line)
{
    if (!line)
        return {};
    auto* comment = iconOn<Z_CommentLabel>(line);
    auto* label = iconOn<Z_Label>(line);
    chain({comment, label});
    return run(comment, label);
}

// The upper interval stands above the lower one as one run; unlike the strict deadline, no side
// line is made.
TBlock createBlockDeadline(Z_VLine* line)
{
    if (!line)
        return {};
    auto* up = iconOn<Z_IntervalUp>(line);
    auto* down = iconOn<Z_IntervalDown>(line);
    chain({up, down});
    return run(up, down);
}

// The question heads a side line on its right that rejoins the main line at a collector. Question
// and collector form the run, and the side line, a child of the question, holds only its head and
// end nodes. Both icons name the side line as rightline, and the line names them as its above and
// below icons.
TBlock createBlockFork(Z_VLine* line)
{
    if (!line)
        return {};
    auto* question = questionOn<Z_Question>(line);
    auto* collector = iconOn<Z_LCollector>(line);
    Z_VLine* side = newLine(question, line->masterChart());
    auto* head = iconOn<Z_VPrimary>(side);
    auto* end = iconOn<Z_VTerminator>(side);

    side->setAboveObjV(question);
    question->rightline = side;
    side->setBelowObjV(collector);
    collector->rightline = side;
    fillLine(side, {head, end});
    chain({question, collector});
    return run(question, collector);
}

// The first case stands on the main line between emitter and collector. The second stands on a
// column hanging from the emitter, between the column's head and end nodes. The run goes from
// choice to collector; the column is reached only through the emitter's and collector's rightline.
TBlock createBlockSwitch(Z_VLine* line)
{
    if (!line)
        return {};
    auto* choice = iconOn<Z_Choice>(line);
    auto* emitter = iconOn<Z_ChoiceEmitter>(line);
    auto* firstCase = iconOn<Z_Variant>(line);
    auto* collector = iconOn<Z_LCollector>(line);
    Z_VLine* column = newLine(emitter, line->masterChart());
    auto* secondCase = iconOn<Z_Variant>(column);
    auto* head = iconOn<Z_VPrimary>(column);
    auto* end = iconOn<Z_VTerminator>(column);

    fillLine(column, {head, secondCase, end});
    chain({choice, emitter, firstCase, collector});
    column->setAboveObjV(emitter);
    emitter->rightline = column;
    column->setBelowObjV(collector);
    collector->rightline = column;
    return run(choice, collector);
}

// A loop around a switch. The loop head gets a return line, and the emitter gets a column whose
// last icon, jumpBack, leads into that return line from below. The main run ends at the first case
// with no collector, so the way back goes through the column and the return line.
TBlock createBlockSwitchLoop(Z_VLine* line)
{
    if (!line)
        return {};
    GXChart* chart = line->masterChart();
    auto* loopHead = iconOn<Z_UpCollector>(line);
    Z_VLine* returnLine = newLine(loopHead, chart);
    auto* emitter = iconOn<Z_ChoiceEmitter>(line);
    Z_VLine* column = newLine(emitter, chart);
    auto* jumpBack = iconOn<Z_DownCollector>(column);
    auto* returnHead = iconOn<Z_VPrimary>(returnLine);
    auto* returnEnd = iconOn<Z_VTerminator>(returnLine);
    auto* choice = iconOn<Z_Choice>(line);
    auto* firstCase = iconOn<Z_Variant>(line);
    auto* secondCase = iconOn<Z_Variant>(column);
    auto* columnHead = iconOn<Z_VPrimary>(column);

    fillLine(returnLine, {returnHead, returnEnd});
    loopHead->rightline = returnLine;
    returnLine->setAboveObjV(loopHead);
    jumpBack->rightline = returnLine;
    returnLine->setBelowObjV(jumpBack);

    fillLine(column, {columnHead, secondCase, jumpBack});
    column->setAboveObjV(emitter);
    emitter->rightline = column;

    chain({loopHead, choice, emitter, firstCase});
    // putInto makes each side line the Qt child and child item of the icon it hangs from and shows
    // it; the other builders do not call it.
    ChainOps::putInto(returnLine, loopHead);
    ChainOps::putInto(column, emitter);
    return run(loopHead, firstCase);
}

// The return line runs from the loop head down to the question, which carries the cycle ID and is
// the run's last icon. The question's rightline is that return line, so the loop closes without a
// separate jump-back icon.
TBlock createBlockSimpleLoop(Z_VLine* line)
{
    if (!line)
        return {};
    auto* loopHead = iconOn<Z_UpCollector>(line);
    auto* question = iconOn<Z_Question>(line);
    question->geometry();
    question->setID(Defs::idQuestionCycle);
    question->text_cr()->baseText()->setVisible(true);
    question->text_bcl()->baseText()->setVisible(true);
    Z_VLine* returnLine = newLine(loopHead, line->masterChart());
    auto* head = iconOn<Z_VPrimary>(returnLine);
    auto* end = iconOn<Z_VTerminator>(returnLine);
    fillLine(returnLine, {head, end});

    chain({loopHead, question});
    loopHead->rightline = returnLine;
    returnLine->setAboveObjV(loopHead);
    question->rightline = returnLine;
    returnLine->setBelowObjV(question);
    return run(loopHead, question);
}

// start and end are partners both ways: start through setPartner, end through its partner field.
TBlock createBlockForLoop(Z_VLine* line, bool strict)
{
    if (!line)
        return {};
    auto* start = iconOn<Z_Forstart>(line);
    auto* end = iconOn<Z_Forend>(line);
    chain({start, end});
    start->setPartner(end);
    end->partner = start;
    // Only a strict loop asks start to create its loop line.
    if (strict)
        start->createLoop();
    return run(start, end);
}

namespace {

// A strict deadline whose side line runs on the left (the loop-line form) or
// on the right of its two nodes.
TBlock strictDeadline(Z_VLine* line, bool onRight)
{
    // A null line builds nothing. The left form keeps the icons' default IDs, and the right form
    // swaps in the right-side IDs while keeping the same classes.
    if (!line)
        return {};
    auto* upper = iconOn<Z_LeftUpper>(line);
    auto* downer = iconOn<Z_LeftDowner>(line);
    if (onRight) {
        upper->setID(Defs::idRightUpper);
        downer->setID(Defs::idRightDowner);
    }
    chain({upper, downer});

    // The side line hangs from upper and leads into downer. In the left form it is flagged as a
    // loop line and linked through leftline; in the right form it is linked through rightline.
    Z_VLine* side = newLine(upper, line->masterChart());
    side->setAboveObjV(upper);
    side->setBelowObjV(downer);
    if (onRight) {
        upper->rightline = side;
        downer->rightline = side;
    } else {
        upper->leftline = side;
        side->loopLine = true;
        downer->leftline = side;
    }
    // The side line holds a pause between its head and end nodes, and the pause is laid out as it
    // is made.
    auto* head = iconOn<Z_VPrimary>(side);
    auto* pause = iconOn<Z_Pause>(side);
    pause->geometry();
    auto* end = iconOn<Z_VTerminator>(side);
    fillLine(side, {head, pause, end});
    return run(upper, downer);
}

} // namespace

// false builds the left, loop-line form; true builds the right form.
TBlock createBlockStrictDeadline(Z_VLine* line) { return strictDeadline(line, false); }
TBlock createBlockStrictDeadlineRight(Z_VLine* line) { return strictDeadline(line, true); }

// The fork (emitter) and join (collector) stand together on the main line. One process line with
// its own head and end nodes hangs from the emitter and leads into the collector, and both icons
// name it as rightline.
TBlock createBlockConcurrentProcesses(Z_VLine* line)
{
    if (!line)
        return {};
    auto* emitter = iconOn<Z_ParaEmitter>(line);
    auto* collector = iconOn<Z_ParaCollector>(line);
    chain({emitter, collector});
    Z_VLine* process = newLine(emitter, line->masterChart());
    auto* head = iconOn<Z_ParaVPrimary>(process);
    auto* end = iconOn<Z_ParaVTerminator>(process);
    fillLine(process, {head, end});
    process->setAboveObjV(emitter);
    emitter->rightline = process;
    process->setBelowObjV(collector);
    collector->rightline = process;
    return run(emitter, collector);
}

// The branch is a free line with no parent icon, so the block names the line as first and no last;
// the host only lends its chart. Top node, name, address and bottom node fill it in that order.
TBlock createBlockBranch(Z_Object* host)
{
    if (!host)
        return {};
    Z_VLine* branch = newLine(nullptr, host->masterChart());
    auto* top = iconOn<Z_SilhouetteUp>(branch);
    auto* foot = iconOn<Z_SilhouetteDown>(branch);
    auto* name = iconOn<Z_NameBranch>(branch);
    auto* address = iconOn<Z_Address>(branch);
    fillLine(branch, {top, name, address, foot});
    return {Defs::tbBranch, branch, nullptr};
}

TBlock createBlockConnector(Z_Object* host)
{
    if (!host)
        return {};
    // Same shape as a branch but with only the connector's top and bottom nodes. It is also typed
    // tbBranch, so releaseBlock treats both alike.
    Z_VLine* branch = newLine(nullptr, host->masterChart());
    auto* top = iconOn<Z_ConnectorUp>(branch);
    auto* foot = iconOn<Z_ConnectorDown>(branch);
    fillLine(branch, {top, foot});
    return {Defs::tbBranch, branch, nullptr};
}

SilhouetteParts createSilhouetteParts(Z_VLine* start)
{
    // A start line without a chart builds nothing.
    GXChart* chart = start ? start->masterChart() : nullptr;
    if (!chart)
        return {};
    // Free until the conversion puts them on the start line.
    auto freeIcon = [&](Z_ObjectVertical* icon) {
        icon->setMasterChart(chart);
        icon->setVLine(start);
        return icon;
    };
    // static_cast keeps the main head's own type for its leftline, rightline and sup_next fields,
    // since freeIcon returns the base pointer.
    auto* mainHead = static_cast<Z_SilhouetteUp*>(freeIcon(new Z_SilhouetteUp(nullptr)));
    auto* firstFoot = freeIcon(new Z_SilhouetteDown(nullptr));
    auto* firstName = freeIcon(new Z_NameBranch(nullptr));
    auto* firstAddress = freeIcon(new Z_Address(nullptr));

    // The return line hangs from the main head, is flagged as a loop line and leads down into the
    // first branch's foot.
    Z_VLine* back = newLine(mainHead, chart);
    back->loopLine = true;
    fillLine(back, {iconOn<Z_VPrimary>(back), iconOn<Z_VTerminator>(back)});

    // The second branch also hangs from the main head, as its rightline. Its top node is tied to
    // the main head through sup_next and sup_prev.
    Z_VLine* second = newLine(mainHead, chart);
    auto* secondHead = iconOn<Z_SilhouetteUp>(second);
    fillLine(second, {secondHead, iconOn<Z_NameBranch>(second)});

    // Two separate runs are linked: the main head over the first name, and the first address over
    // the foot. Nothing links the first name to the first address here.
    chain({mainHead, firstName});
    chain({firstAddress, firstFoot});
    mainHead->leftline = back;
    back->setAboveObjV(mainHead);
    firstFoot->leftline = back;
    back->setBelowObjV(firstFoot);
    mainHead->rightline = second;
    second->setAboveObjV(mainHead);
    mainHead->sup_next = secondHead;
    secondHead->sup_prev = mainHead;
    return {{Defs::tbBlock, mainHead, firstName}, {Defs::tbBlock, firstAddress, firstFoot}};
}

// A new switch column: a free line with a case between head and end nodes, and below it a
// collector that names the column as rightline. The block is tbVariant, with the column first and
// the collector last.
TBlock createBlockVariant(ZDot* dot)
{
    GXChart* chart = chartOfDot(dot);
    if (!chart)
        return {};
    Z_VLine* column = newLine(nullptr, chart);
    auto* head = iconOn<Z_VPrimary>(column);
    auto* end = iconOn<Z_VTerminator>(column);
    auto* variant = iconOn<Z_Variant>(column);
    // The collector is put on no line. Its lack of a vLine and parent item is what lets
    // releaseBlock release it.
    auto* collector = new Z_LCollector(nullptr);
    collector->setMasterChart(chart);
    fillLine(column, {head, variant, end});
    column->setBelowObjV(collector);
    collector->rightline = column;
    return {Defs::tbVariant, column, collector};
}

// A free process line with head and end nodes; nothing above or below it is set here.
TBlock createBlockLinePP(ZDot* dot)
{
    GXChart* chart = chartOfDot(dot);
    if (!chart)
        return {};
    Z_VLine* process = newLine(nullptr, chart);
    auto* head = iconOn<Z_ParaVPrimary>(process);
    auto* end = iconOn<Z_ParaVTerminator>(process);
    fillLine(process, {head, end});
    return {Defs::tbLinePP, process, nullptr};
}

namespace {

// A line that no icon of a chart names yet.
bool isFreeLine(ZPrimaObject* element)
{
    // A line is free when no icon is its above icon and it has no parent item; a null or non-line
    // element is not free.
    auto* line = qobject_cast<Z_VLine*>(element);
    return line && !line->aboveObjV() && !line->parentItem();
}

// A side icon that no host names yet.
bool isFreeSide(ZPrimaObject* element)
{
    // A left icon is free while it has no right object, and a right icon while it has no left
    // object.
    auto* left = qobject_cast<Z_ObjectLeft*>(element);
    auto* right = qobject_cast<Z_ObjectRight*>(element);
    return (left && !left->rightObj()) || (right && !right->leftObj());
}

} // namespace

void releaseBlock(const TBlock& block)
{
    QList<ZPrimaObject*> elements;
    // Each block type has its own freedom test. A block that fails it is left wholly alone, so
    // nothing already linked into a chart is taken out.
    switch (block.type) {
    case Defs::tbBlock: {
        auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
        auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
        // Only a run that is not linked into a line yet is new.
        Z_VLine* line = first ? first->vLine() : nullptr;
        // A run counts as linked when its first icon has an icon above or is its line's first
        // icon. A fork's question, for example, has neither, so the run passes.
        if (!first || first->aboveObjV() || (line && line->firstObjV() == first))
            return;
        const QList<Z_ObjectVertical*> run = ChainOps::chainFrom(first, last);
        // chainFrom must end exactly at last, and last must have nothing below; a run cut short or
        // extended downward counts as linked.
        if (run.last() != last || last->belowObjV())
            return;
        for (Z_ObjectVertical* icon : run)
            elements.append(icon);
        break;
    }
    case Defs::tbVariant:
        // The column must be free, and its collector is added only when it stands on no line and
        // has no parent item.
        if (!isFreeLine(block.first))
            return;
        elements << block.first;
        if (auto* collector = qobject_cast<Z_ObjectVertical*>(block.last)) {
            if (!collector->vLine() && !collector->parentItem())
                elements << collector;
        }
        break;
    case Defs::tbBranch:
    case Defs::tbLinePP:
        if (isFreeLine(block.first))
            elements << block.first;
        break;
    case Defs::tbLeft:
    case Defs::tbRight:
        if (isFreeSide(block.first))
            elements << block.first;
        break;
    case Defs::tbNone:
    case Defs::tbSchema:
        break;
    }
    elements.removeAll(nullptr);
    // Every element is taken out of its scene and parents first, because ChainOps::release refuses
    // any element that still has a scene or parent item.
    for (ZPrimaObject* element : qAsConst(elements))
        ChainOps::takeOut(element);
    ChainOps::release(elements);
}

} // namespace BlockBuilders
