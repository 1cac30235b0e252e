#include "editing/cmdbase.h"

#include "editing/chainops.h"
#include "editing/cmdchartops.h"
#include "editing/commandshell.h"
#include "editing/repositorylist.h"
#include "elements/z_simpleloop.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/layoutstamp.h"
#include "model/z_object.h"
#include "model/zdot.h"

#include <QHash>
#include <QUndoStack>

#include <algorithm>
#include <climits>

namespace {

int runningDepth = 0;

// Marks a command's redo or undo as running while it lives. A command may
// change links the layout reads without going through their setters: the
// charts it refreshes lay out again in full.
class RunningMark
{
public:
    RunningMark()
    {
        ++runningDepth;
        LayoutStamp::bump();
    }
    ~RunningMark() { --runningDepth; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

// The window's tools take their states once, when the command's work is
// done, however often the work recomputes them.
class ToolsHeld
{
public:
    explicit ToolsHeld(CommandShell* shell) : m_shell(shell)
    {
        if (m_shell)
            m_shell->holdToolStates(true);
    }
    ~ToolsHeld()
    {
        if (m_shell)
            m_shell->holdToolStates(false);
    }
    ToolsHeld(const ToolsHeld&) = delete;
    ToolsHeld& operator=(const ToolsHeld&) = delete;

private:
    CommandShell* m_shell;
};

} // namespace

CmdBase::CmdBase(CommandShell* shell, QUndoCommand* parent)
    : QUndoCommand(nullptr), m_shell(shell)
{
    Q_UNUSED(parent)
}

CmdBase::~CmdBase() = default;

void CmdBase::redo()
{
    ToolsHeld held(m_shell);
    RunningMark mark;
    if (!m_redone) {
        m_supportsBefore = supportLinks();
        redoCommand();
        m_redone = true;
        m_supportsAfter = supportLinks();
        return;
    }
    // What stands now is the chart before this step with the supports
    // chosen since: the undo that follows gives those back, collectors this
    // redo takes out of the chart included.
    const QList<SupportLink> present = supportLinks();
    const QList<SupportLink> chosen = chosenSince(present, m_supportsBefore);
    m_supportsBefore = present;
    redoCommand();
    restoreSupports(m_supportsAfter, chosen);
}

void CmdBase::undo()
{
    ToolsHeld held(m_shell);
    RunningMark mark;
    // Likewise the chart after this step: a later redo gives back the
    // supports chosen here, also for collectors this undo takes out.
    const QList<SupportLink> present = supportLinks();
    const QList<SupportLink> chosen = chosenSince(present, m_supportsAfter);
    m_supportsAfter = present;
    undoCommand();
    restoreSupports(m_supportsBefore, chosen);
}

QList<CmdBase::SupportLink> CmdBase::chosenSince(const QList<SupportLink>& present,
                                                 const QList<SupportLink>& recorded)
{
    QList<SupportLink> chosen;
    for (const SupportLink& link : present) {
        if (!link.collector || !link.support)
            continue;
        bool same = false;
        for (const SupportLink& old : recorded) {
            if (old.collector == link.collector) {
                same = old.support == link.support;
                break;
            }
        }
        if (!same)
            chosen.append(link);
    }
    return chosen;
}

QList<CmdBase::SupportLink> CmdBase::supportLinks() const
{
    QList<SupportLink> links;
    RepositoryList* repozitories = m_shell ? m_shell->repositoryList() : nullptr;
    if (!repozitories)
        return links;
    for (GXRep* rep : repozitories->reps()) {
        for (GXChart* chart : rep->charts()) {
            // The layout's walk lists the collectors: every chart at each
            // step costs no more than it has of them.
            for (Z_ObjectVertical* icon : qAsConst(chart->listDownCollectors)) {
                auto* collector = qobject_cast<Z_DownCollector*>(icon);
                if (!collector)
                    continue;
                Z_ObjectVertical* support = collector->support.data();
                const int place = support ? support->dc.indexOf(QPointer<Z_ObjectVertical>(icon)) : -1;
                links.append({collector, support, place});
            }
        }
    }
    return links;
}

void CmdBase::restoreSupports(const QList<SupportLink>& links, const QList<SupportLink>& chosen)
{
    QList<GXChart*> changed;
    for (const SupportLink& link : links) {
        Z_DownCollector* collector = link.collector.data();
        Z_ObjectVertical* support = link.support.data();
        if (!collector || !support || collector->support == support || !collector->masterChart()
            || support->masterChart() != collector->masterChart())
            continue;
        // A support chosen by the user after this step stays while the
        // layout keeps it, that is while it is still a candidate.
        bool keep = false;
        for (const SupportLink& own : chosen) {
            if (own.collector == collector) {
                keep = own.support == collector->support;
                break;
            }
        }
        if (keep)
            continue;
        if (collector->support)
            collector->support->dc.removeAll(QPointer<Z_ObjectVertical>(collector));
        collector->support = support;
        if (!support->dc.contains(collector))
            support->dc.append(collector);
        LayoutStamp::bump();
        if (!changed.contains(collector->masterChart()))
            changed.append(collector->masterChart());
    }
    restoreOrder(links, changed);
    for (GXChart* chart : qAsConst(changed))
        refresh(chart);
}

void CmdBase::restoreOrder(const QList<SupportLink>& links, QList<GXChart*>& changed)
{
    // The recorded place of each collector whose support is the recorded
    // one. The lists were recorded as a layout left them, and laying the
    // chart out again leaves such a list as it is.
    QHash<Z_ObjectVertical*, int> places;
    QList<Z_ObjectVertical*> supports;
    for (const SupportLink& link : links) {
        Z_ObjectVertical* support = link.support.data();
        if (!link.collector || !support || link.place < 0 || link.collector->support != support)
            continue;
        places.insert(link.collector.data(), link.place);
        if (!supports.contains(support))
            supports.append(support);
    }
    for (Z_ObjectVertical* support : qAsConst(supports)) {
        if (support->dc.size() < 2)
            continue;
        const auto placeOf = [&places, support](const QPointer<Z_ObjectVertical>& entry) {
            auto* collector = qobject_cast<Z_DownCollector*>(entry.data());
            return collector && collector->support == support ? places.value(collector, INT_MAX) : INT_MAX;
        };
        QList<QPointer<Z_ObjectVertical>> ordered = support->dc;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&placeOf](const QPointer<Z_ObjectVertical>& a, const QPointer<Z_ObjectVertical>& b) {
                             return placeOf(a) < placeOf(b);
                         });
        if (ordered == support->dc)
            continue;
        support->dc = ordered;
        LayoutStamp::bump();
        if (GXChart* chart = support->masterChart(); chart && !changed.contains(chart))
            changed.append(chart);
    }
}

bool CmdBase::mergeWith(const QUndoCommand* other)
{
    const auto* later = dynamic_cast<const CmdBase*>(other);
    if (!later || id() == -1 || later->id() != id())
        return false;
    const QObject* target = mergeTarget();
    if (!target || later->mergeTarget() != target)
        return false;
    takeNewValues(later);
    return true;
}

bool CmdBase::isRunning()
{
    return runningDepth > 0;
}

bool CmdBase::push(QUndoStack* stack, CmdBase* command)
{
    if (!command)
        return false;
    if (!stack || isRunning()) {
        delete command;
        return false;
    }
    // A text still open ends first, recording its own step: the command's
    // redo may take the focus away from it, and a text edit ending while
    // the redo runs could not be recorded.
    if (CommandShell* window = command->mainWindow())
        window->endTextEdit();
    stack->push(command);
    return true;
}

QList<ZPrimaObject*> CmdBase::ownedElements() const
{
    return {};
}

const QObject* CmdBase::mergeTarget() const
{
    return nullptr;
}

void CmdBase::takeNewValues(const CmdBase* later)
{
    Q_UNUSED(later)
}

void CmdBase::releaseOwned()
{
    ChainOps::release(ownedElements());
}

void CmdBase::hideDots(GXChart* chart) const
{
    if (m_shell)
        m_shell->refreshCurRepCharts();
    if (chart)
        chart->hideDots();
}

bool CmdBase::removeChart(GXChart* chart, GXRep* rep) const
{
    if (rep) {
        rep->grabber()->detachZObject(false);
        rep->grabber()->resetPrevZObject();
    }
    hideDots(chart);
    if (!chart)
        return false;
    CmdChartOps::takeOut(chart, rep);
    if (m_shell)
        m_shell->setRepMode(Defs::rmActual, 0);
    return true;
}

Grabber* CmdBase::grabberOf(GXChart* chart)
{
    GXRep* rep = chart ? chart->rep() : nullptr;
    return rep ? rep->grabber() : nullptr;
}

void CmdBase::forgetRemoved(GXChart* chart)
{
    GXRep* rep = chart ? chart->rep() : nullptr;
    if (!rep)
        return;
    if (Grabber* grabber = rep->grabber()) {
        Z_Object* attached = grabber->zObject();
        if (attached && attached->scene() != rep)
            grabber->detachZObject(true);
        Z_Object* previous = grabber->prevZObject();
        if (previous && previous->scene() != rep)
            grabber->resetPrevZObject();
    }
    ZDot* dot = rep->selectedDot();
    if (dot && dot->scene() != rep)
        rep->setSelectedDot(nullptr);
}

void CmdBase::refresh(GXChart* chart)
{
    if (chart)
        chart->doRefresh(true);
}

void CmdBase::select(GXChart* chart, Z_Object* icon)
{
    Grabber* grabber = grabberOf(chart);
    if (!grabber || !icon)
        return;
    grabber->attachZObject(icon, true);
    grabber->setPrevZObject(icon);
}
