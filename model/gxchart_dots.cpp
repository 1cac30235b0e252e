// The chart's dot offers: the broadcasts to every icon on a line and the
// walk that marks where a block starting at the selected icon may end.
#include "model/gxchart.h"

#include "model/report.h"
#include "model/tblock.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QSet>

namespace {

// Calls the given offer on each non-null icon of the list, in list order. Every showAllDotsFor
// method passes listObjV, the icons the last layout walk listed, so an icon added after that
// refresh is not asked.
template <class Call>
void broadcast(const QList<Z_ObjectVertical*>& icons, Call call)
{
    // Over a copy: an offer may change the chart's lists.
    const QList<Z_ObjectVertical*> copy = icons;
    for (Z_ObjectVertical* icon : copy) {
        if (icon)
            call(icon);
    }
}

// A side item may be a collector rather than a line; the cast then gives null, which the walk
// reads as the end of that path.
Z_VLine* asLine(ZPrimaObject* item)
{
    return qobject_cast<Z_VLine*>(item);
}

// One run of the block-end walk with what it keeps from its first call.
struct BlockWalk {
    GXChart* chart;
    // The element the block starts at. Its kind picks the walk: 1 walks the lines of vertical
    // icons, while 2 and 3 follow chains of left and right side attachments. Equality with the
    // current element tells the head itself.
    Z_Object* head;
    Z_VLine* headLine;
    // Role given to ordinary marks; a Variant head changes it to 19 for the rest of this walk.
    int role;
    // Broken links must not make the walk go round for ever.
    QSet<QPair<Z_Object*, bool>> visited;

    void mark(ZDot* dot, int r)
    {
        if (!dot)
            return;
        dot->setRole(r);
        dot->setDotVisible(true);
        chart->listShownDots.append(dot);
    }

    void run(Z_Object* current, bool inSequence);
    // Handles one element on a line; returns the element to go on with, or
    // null to end.
    Z_Object* vertical(Z_ObjectVertical* v, bool& inSequence);
};

// Goes on until a case returns null or leaves. The visit key pairs the element with inSequence, so
// an element may be handled twice: once reached along its line and once over a jump, which several
// cases treat differently.
void BlockWalk::run(Z_Object* current, bool inSequence)
{
    while (current) {
        if (visited.contains(qMakePair(current, inSequence)))
            return;
        visited.insert(qMakePair(current, inSequence));

        // Side heads (kinds 2 and 3) mark each element's right or left dot and move to the next
        // attachment of the same kind; any other kind, or none, ends the walk.
        switch (head->kindObject()) {
        case 1: {
            auto* v = qobject_cast<Z_ObjectVertical*>(current);
            current = v ? vertical(v, inSequence) : nullptr;
            break;
        }
        case 2: {
            mark(current->dotRight(), role);
            auto* left = qobject_cast<Z_ObjectLeft*>(current);
            Z_Object* next = left ? left->rightObj() : nullptr;
            if (!next || next->kindObject() != 2)
                return;
            headLine = nullptr;
            current = next;
            inSequence = false;
            break;
        }
        case 3: {
            mark(current->dotLeft(), role);
            auto* right = qobject_cast<Z_ObjectRight*>(current);
            Z_Object* next = right ? right->leftObj() : nullptr;
            if (!next || next->kindObject() != 3)
                return;
            headLine = nullptr;
            current = next;
            inSequence = false;
            break;
        }
        default:
            report(QStringLiteral("GXChart::showDotsForBlock"), QStringLiteral("UNKNOW kind"),
                   ReportKind::Information);
            return;
        }
    }
}

// Decides by the element's id what to mark and where to go. Moving to the icon below sets
// inSequence, a jump over a whole structure clears it, and null ends the walk. Plain icons mark
// their down dot only on the head's own line.
Z_Object* BlockWalk::vertical(Z_ObjectVertical* v, bool& inSequence)
{
    Z_VLine* line = v->vLine();
    // Inside a STRICT deadline only comments may close a block.
    if (Z_ObjectVertical* hangsFrom = line ? line->aboveObjV() : nullptr) {
        const int id = hangsFrom->id();
        if ((id == Defs::idLeftUpper || id == Defs::idRightUpper) && v->id() != Defs::idComment)
            return nullptr;
    }
    const bool isHead = v == head;
    const bool onHeadLine = headLine && line == headLine;
    const auto step = [&]() -> Z_Object* {
        inSequence = true;
        return v->belowObjV();
    };
    const auto plain = [&]() -> Z_Object* {
        if (onHeadLine)
            mark(v->dotDown(), role);
        return step();
    };
    const auto jump = [&](Z_Object* to) -> Z_Object* {
        inSequence = false;
        return to;
    };

    switch (v->id()) {
    // A Begin or a branch head above ends the block: its down dot is marked with a fixed role, 16
    // or 17, instead of the walk's role.
    case Defs::idBegin:
        mark(v->dotDown(), 16);
        return nullptr;
    case Defs::idNameBranch:
    case Defs::idConnectorUp:
        mark(v->dotDown(), 17);
        return nullptr;
    case Defs::idAction: case Defs::idVariantOne: case Defs::idInsertion: case Defs::idShelf:
    case Defs::idShelf3: case Defs::idOutput: case Defs::idInput: case Defs::idPause: case Defs::idTimer:
    case Defs::idWait: case Defs::idParallelProccess: case Defs::idPPDivergent:
    case Defs::idPPConvergent: case Defs::idCommentLabel: case Defs::idLabel:
    case Defs::idIntervalUp: case Defs::idIntervalDown: case Defs::idComment: case Defs::idParse:
    case Defs::idGathering: case Defs::idFunction:
        return plain();
    // Reached by a jump, a question counts as a plain icon. Reached in sequence, it marks its own
    // dot only as head and goes on at the top of its rightmost side line; a missing side or a jump
    // collector there ends the walk.
    case Defs::idQuestion: {
        if (!inSequence)
            return plain();
        if (isHead)
            mark(v->dotDown(), role);
        ZPrimaObject* rightmost = v->rightmostVLine();
        if (!rightmost || rightmost->id() == Defs::idRCollector)
            return nullptr;
        Z_VLine* branch = asLine(rightmost);
        inSequence = true;
        return branch ? branch->firstObjV() : nullptr;
    }
    // Only a head choice leads into its cases, through the rightmost line of the icon below it;
    // met later, it is stepped past without a mark.
    case Defs::idChoice: {
        if (!isHead)
            return step();
        mark(v->dotDown(), role);
        Z_ObjectVertical* below = v->belowObjV();
        Z_VLine* cases = below ? asLine(below->rightmostVLine()) : nullptr;
        inSequence = true;
        return cases ? cases->firstObjV() : nullptr;
    }
    case Defs::idVariant:
        if (!isHead)
            return plain();
        mark(v->dotDown(), 19);
        role = 19;
        return step();
    // With a loop line the walk skips the loop, jumping to what lies below that line; without one,
    // the dot is marked wherever the walk meets it.
    case Defs::idForstart:
        if (v->leftline) {
            if (isHead)
                mark(v->dotDown(), role);
            return jump(v->leftline->belowObjV());
        }
        mark(v->dotDown(), role);
        return step();
    // A loop end with a loop line stops the walk when it is the head or was reached along the
    // line; after a jump it is marked and passed.
    case Defs::idForend:
        if (v->leftline && (isHead || inSequence))
            return nullptr;
        mark(v->dotDown(), role);
        return step();
    case Defs::idParaEmitter: {
        Z_VLine* last = asLine(v->rightmostVLine());
        return jump(last ? last->belowObjV() : nullptr);
    }
    // Collectors reached along the line end the walk; reached after a jump over their structure,
    // they count as plain icons.
    case Defs::idParaCollector:
    case Defs::idLCollector:
        if (inSequence)
            return nullptr;
        return plain();
    // A process line's primary ends the walk, offering role 20 only when it is the head and its
    // line can be cut out.
    case Defs::idParaVPrimary:
        if (isHead && chart->isLinePPCuttable(v))
            mark(v->dotDown(), 20);
        return nullptr;
    // A line's end leads below the line by a jump, unless the line is missing or another line
    // joins at its lower right.
    case Defs::idParaVTerminator:
    case Defs::idVTerminator:
        if (!line || line->downRightVLine())
            return nullptr;
        return jump(line->belowObjV());
    case Defs::idVPrimary:
        if (isHead)
            return nullptr;
        return step();
    case Defs::idRCollector:
        if (!inSequence)
            return nullptr;
        return step();
    // Follows the collector's side line. A down collector below it sends the walk to the head of
    // its loop, counted in sequence unless that head is a question. A cycle question below is
    // reached by a jump; anything else ends the walk.
    case Defs::idUpCollector: {
        Z_VLine* side = asLine(v->rightline.data());
        Z_ObjectVertical* target = side ? side->belowObjV() : nullptr;
        if (target && target->id() == Defs::idDownCollector) {
            Z_ObjectVertical* loopHead = GXChart::routeStartOf(target);
            inSequence = !(loopHead && loopHead->id() == Defs::idQuestion);
            return loopHead;
        }
        if (target && target->id() == Defs::idQuestionCycle)
            return jump(target);
        return nullptr;
    }
    case Defs::idChoiceEmitter: {
        if (isHead)
            return nullptr;
        Z_VLine* last = asLine(v->rightmostVLine());
        Z_ObjectVertical* first = last ? last->firstObjV() : nullptr;
        return jump(first ? first->belowObjV() : nullptr);
    }
    case Defs::idQuestionCycle:
        if (!inSequence)
            return plain();
        if (isHead)
            mark(v->dotDown(), role);
        return nullptr;
    case Defs::idLeftUpper:
        if (isHead)
            mark(v->dotDown(), role);
        return jump(v->leftline ? v->leftline->belowObjV() : nullptr);
    case Defs::idRightUpper: {
        if (isHead)
            mark(v->dotDown(), role);
        Z_VLine* side = asLine(v->rightline.data());
        return jump(side ? side->belowObjV() : nullptr);
    }
    case Defs::idLeftDowner:
    case Defs::idRightDowner:
        if (!inSequence && onHeadLine)
            mark(v->dotDown(), role);
        return step();
    default:
        return nullptr;
    }
}

} // namespace

ZDot* GXChart::currentDot() const
{
    // 1-based in the list of shown dots; 0, what hiding the dots leaves,
    // means none.
    const int index = currentDotIndex - 1;
    if (index < 0 || index >= listShownDots.size())
        return nullptr;
    return listShownDots.at(index).data();
}

bool GXChart::isLinePPCuttable(Z_ObjectVertical* head)
{
    Z_VLine* line = head ? head->vLine() : nullptr;
    return line && (line->leftVLine() || line->rightVLine()) && (line->downLeftVLine() || line->downRightVLine())
        && blockLinePP(head).first;
}

void GXChart::showAllDotsForBranch()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForBranch(); });
}

void GXChart::showAllDotsForVariant()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForVariant(); });
}

void GXChart::showAllDotsForThread()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForThread(); });
}

void GXChart::showAllDotsForBlock()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForBlock(); });
}

void GXChart::showAllDotsForLeft()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForLeft(); });
}

void GXChart::showAllDotsForRight()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForRight(); });
}

void GXChart::showAllDotsForButton()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForButton(); });
}

void GXChart::showAllDotsForRouteLink()
{
    broadcast(listObjV, [](Z_ObjectVertical* icon) { icon->showDotsForRouteLink(); });
}

// A null head marks nothing. The walk begins at current with a fresh visited set, and the head's
// kind, not current's, decides how each element is treated.
void GXChart::showDotsForBlock(Z_Object* head, Z_VLine* headLine, Z_Object* current,
                               bool inSequence, int role)
{
    if (!head)
        return;
    BlockWalk walk{this, head, headLine, role, {}};
    walk.run(current, inSequence);
}
