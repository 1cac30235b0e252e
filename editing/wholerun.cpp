#include "editing/wholerun.h"

#include "editing/chainops.h"
#include "elements/z_forloop.h"
#include "elements/z_joins.h"
#include "model/defs.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QSet>

namespace {

// The heads and feet of lines and the fixed icons of a branch belong to
// their line.
bool keptByLine(int id)
{
    switch (id) {
    case Defs::idBegin: case Defs::idEnd: case Defs::idNameBranch: case Defs::idAddress:
    case Defs::idVPrimary: case Defs::idVTerminator: case Defs::idParaVPrimary:
    case Defs::idParaVTerminator: case Defs::idDownCollector: case Defs::idSilhouetteUp:
    case Defs::idSilhouetteDown: case Defs::idConnectorUp: case Defs::idConnectorDown:
        return true;
    default:
        return false;
    }
}

// Everything that goes out with a run: its icons, their side icons, the
// lines they hang and every icon on those lines.
class RunContents
{
public:
    void addIcon(Z_ObjectVertical* icon)
    {
        if (!icon || inside.contains(icon))
            return;
        inside.insert(icon);
        icons.append(icon);
        for (Z_Object* side = icon->leftObjL(); side && !inside.contains(side); side = side->leftObjL())
            inside.insert(side);
        for (Z_Object* side = icon->rightObjR(); side && !inside.contains(side); side = side->rightObjR())
            inside.insert(side);
        if (icon->leftline && icon->leftline->aboveObjV() == icon)
            addLine(icon->leftline.data());
        auto* right = qobject_cast<Z_VLine*>(icon->rightline.data());
        for (; right && right->aboveObjV() == icon; right = right->rightVLine())
            addLine(right);
    }

    bool contains(const QObject* element) const { return !element || inside.contains(element); }
    bool containsSome(const QObject* element) const { return element && inside.contains(element); }

    // Every link from inside the run ends inside it, but the run's own
    // links to the icons above and below it.
    bool closed(Z_ObjectVertical* first, Z_ObjectVertical* last) const
    {
        for (Z_ObjectVertical* icon : icons) {
            if (icon != first && !contains(icon->aboveObjV()))
                return false;
            if (icon != last && !contains(icon->belowObjV()))
                return false;
            if (!contains(icon->leftline.data()) || !contains(icon->rightline.data()))
                return false;
            // A FOR start and its end go together: neither stands alone.
            if (auto* start = qobject_cast<Z_Forstart*>(icon); start && !containsSome(start->partner.data()))
                return false;
            if (auto* end = qobject_cast<Z_Forend*>(icon); end && !containsSome(end->partner.data()))
                return false;
            if (auto* jump = qobject_cast<Z_RCollector*>(icon); jump && !contains(jump->questionLeft.data()))
                return false;
        }
        for (Z_VLine* line : lines) {
            const QObject* links[] = {line->aboveObjV(), line->belowObjV(), line->leftVLine(),
                                      line->rightVLine(), line->downLeftVLine(), line->downRightVLine()};
            for (const QObject* link : links) {
                if (!contains(link))
                    return false;
            }
        }
        return true;
    }

private:
    void addLine(Z_VLine* line)
    {
        if (inside.contains(line))
            return;
        inside.insert(line);
        lines.append(line);
        for (Z_ObjectVertical* icon : ChainOps::chainFrom(line->firstObjV()))
            addIcon(icon);
    }

    QSet<const QObject*> inside;
    QList<Z_ObjectVertical*> icons;
    QList<Z_VLine*> lines;
};

// The run holds none of the icons a line keeps for itself, and nothing in
// it links outside it but to the icons just above and below it.
bool isClosedRun(const QList<Z_ObjectVertical*>& run)
{
    RunContents contents;
    for (Z_ObjectVertical* icon : run) {
        if (keptByLine(icon->id()))
            return false;
        contents.addIcon(icon);
    }
    return contents.closed(run.first(), run.last());
}

} // namespace

bool isWholeRun(Z_ObjectVertical* first, Z_ObjectVertical* last)
{
    if (!first || !last || !first->aboveObjV())
        return false;
    const QList<Z_ObjectVertical*> run = ChainOps::chainFrom(first, last);
    if (run.isEmpty() || run.last() != last)
        return false;
    // A switch's header and its emitter of cases stand and go together; a
    // case goes only with its column.
    if (first->id() == Defs::idChoiceEmitter || first->id() == Defs::idVariant || last->id() == Defs::idChoice)
        return false;
    // Inside a strict deadline only comments may be taken out.
    Z_VLine* line = first->vLine();
    const int hostId = line && line->aboveObjV() ? line->aboveObjV()->id() : -1;
    const bool strictInside = hostId == Defs::idLeftUpper || hostId == Defs::idRightUpper;
    for (Z_ObjectVertical* icon : run) {
        if (strictInside && icon->id() != Defs::idComment)
            return false;
    }
    return isClosedRun(run);
}

bool isWholeCase(Z_ObjectVertical* first, Z_ObjectVertical* last)
{
    if (!first || !last || first->id() != Defs::idVariant)
        return false;
    const QList<Z_ObjectVertical*> run = ChainOps::chainFrom(first, last);
    return !run.isEmpty() && run.last() == last && isClosedRun(run);
}

bool isWholeFragment(Z_ObjectVertical* first, Z_ObjectVertical* last,
                     const QHash<const ZPrimaObject*, QStringList>& outside)
{
    if (!first || !last)
        return false;
    const QList<Z_ObjectVertical*> run = ChainOps::chainFrom(first, last);
    if (run.isEmpty() || run.last() != last)
        return false;
    // A link read empty since its element stayed behind: a loop end copied
    // without its loop line, a jump without its question.
    for (auto it = outside.cbegin(); it != outside.cend(); ++it) {
        auto* icon = qobject_cast<const Z_ObjectVertical*>(it.key());
        const bool onRun = icon && run.contains(const_cast<Z_ObjectVertical*>(icon));
        for (const QString& tag : it.value()) {
            const bool allowed = (onRun && tag == QLatin1String("vline"))
                || (icon == first && tag == QLatin1String("above"))
                || (icon == last && tag == QLatin1String("below"));
            if (!allowed)
                return false;
        }
    }
    // The foot of a case's column, copied alone, is its line's own.
    return isClosedRun(run);
}
