#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"
#include "tests/files/chartdocfixtures.h"

#include "app/zcolordialog.h"
#include "model/control.h"
#include "model/grabber.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/zdot.h"

#include <QGraphicsSceneHoverEvent>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QMouseEvent>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <functional>

// Random editing of a chart through the window, as a user edits it: each step
// is one line of text (a key or a few, a typed text, a click on an icon or a
// dot, the mouse over an icon, a palette button, a colour, a cut, undo or
// redo of everything), so that a failing list replays exactly. The steps
// reach every palette construct at the dots the window offers it, texts,
// widths and colours, copy, cut and paste, undo and redo. After every step
// no box has told of a broken chart (only refusals a user meets may show),
// each chart passes the consistency check, and refreshing it leaves every
// item where laying it out anew puts it (so does reading it back); a step that pushes no command
// changes no chart document; after undo and redo the documents are those
// seen at that point of the stack; now and then every document is read back
// and must write itself out unchanged; at the end undo of everything gives
// back the first chart's document exactly.
//
// TARVIX_RANDOM_STEPS=n runs n steps for each seed of TARVIX_RANDOM_SEEDS
// (a comma list; default 1); TARVIX_RANDOM_REPLAY=file replays a list and
// TARVIX_RANDOM_MINIMISE=file shortens a failing list to one that still
// fails, written next to it with the suffix ".min". A long run needs
// QTEST_FUNCTION_TIMEOUT raised above Qt Test's five minutes. The long run
// is 10000 steps for each of the seeds 1 to 40, split by seeds over up to
// three processes, each in a folder of its own (a failing list is written
// there), for example from the build folder:
//   QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 TARVIX_RANDOM_STEPS=10000
//   TARVIX_RANDOM_SEEDS=1,2,3,4,5,6,7,8,9,10,11,12,13,14 tests/tst_app -class TstRandomEditing longRun
// (one command line), and the same with 15 to 27 and with 28 to 40. Under the sanitizers a seed of
// 10000 steps takes from twenty minutes to well over half an hour.

namespace {

// Keys of the view that change a chart through a command, or only the mode
// and the selection. What changes a chart without a command (the switch
// form, an address taking its branch's name) stays out; the press that
// chooses a loop's support is a step of Support mode.
const QStringList paletteKeys = {
    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
    QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
    QStringLiteral("0"), QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"),
    QStringLiteral("R"), QStringLiteral("T"), QStringLiteral("Y"), QStringLiteral("A"),
    QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("G"),
    QStringLiteral("H"), QStringLiteral("Z"), QStringLiteral("X"), QStringLiteral("C"),
    QStringLiteral("V"), QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("U"),
    QStringLiteral("O"), QStringLiteral("P")};
const QStringList modeKeys = {QStringLiteral("I"), QStringLiteral("Ctrl+Alt+Return"),
                              QStringLiteral("Esc"), QStringLiteral("Left"), QStringLiteral("Right"),
                              QStringLiteral("Down"), QStringLiteral("Up"), QStringLiteral("Shift+Down"),
                              QStringLiteral("Shift+Up")};
const QStringList textKeys = {QStringLiteral("Alt+H"), QStringLiteral("Alt+Y"), QStringLiteral("Alt+J"),
                              QStringLiteral("Alt+U"), QStringLiteral("Alt+K"), QStringLiteral("Alt+I"),
                              QStringLiteral("Alt+Q"), QStringLiteral("Alt+W"), QStringLiteral("Alt+E"),
                              QStringLiteral("Alt+R"), QStringLiteral("Alt+T"), QStringLiteral("Alt+F"),
                              QStringLiteral("Alt+D"), QStringLiteral("Alt+S"), QStringLiteral("Alt+A")};
const QStringList propertyKeys = {
    QStringLiteral("Shift+Alt+Right"),      QStringLiteral("Shift+Alt+Left"),
    QStringLiteral("Shift+Alt+Down"),       QStringLiteral("Shift+Alt+Up"),
    QStringLiteral("Shift+Ctrl+Right"),     QStringLiteral("Shift+Ctrl+Left"),
    QStringLiteral("Shift+Ctrl+Down"),      QStringLiteral("Shift+Ctrl+Up"),
    QStringLiteral("Shift+Ctrl+Alt+Right"), QStringLiteral("Shift+Ctrl+Alt+Left"),
    QStringLiteral("Shift+Ctrl+Alt+Down"),  QStringLiteral("Shift+Ctrl+Alt+Up")};
// Keys of a selected icon in Block mode: Yes and No swapped, a deadline's
// upper icon moved to the other side, the End branch hidden or shown.
const QStringList blockKeys = {QStringLiteral("Ctrl+Alt+V"), QStringLiteral("Ctrl+Alt+X"),
                               QStringLiteral("Ctrl+Alt+C")};
// The key of each palette position, in the window's keyboard order.
const QStringList positionKeys = QStringLiteral("1 2 3 4 5 6 Q W E R T Y A S D F G H Z X C V B N U I 7 8 9 0 O P J")
                                     .split(QLatin1Char(' '));
// The clipboard's keys that take the fragment up to the current dot.
const QStringList clipKeys = {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+X"),
                              QStringLiteral("Shift+Del"), QStringLiteral("Del")};
const QStringList typedTexts = {QStringLiteral("x"), QStringLiteral("10 19"), QStringLiteral("ab"),
                                QStringLiteral(" "), QStringLiteral("long text of a few words")};

// The boxes that refuse an action a user asked for and leave the charts as
// they were.
const QStringList userRefusals = {QStringLiteral("WRONG type of block"), QStringLiteral("NO selected object"),
                                  QStringLiteral("Need selected block."),
                                  // Presses on a dot still shown while a text is edited.
                                  QStringLiteral("UNKNOW mode"), QStringLiteral("UNKNOW master id"),
                                  // The cut of a first branch that a connector follows.
                                  QStringLiteral("main branch connector up"),
                                  // Key 2 with nothing selected, or on a chart that cannot
                                  // become a silhouette.
                                  QStringLiteral("NOT selected block"),
                                  QStringLiteral("Can't create a silhouette.")};

// A window with a chart made by key 1, and the steps that act on it.
class Session
{
public:
    // The first chart is there before the first step, as the start that
    // undo of everything comes back to.
    Session()
    {
        window.newChart();
        window.select(window.begin());
        first = documents();
        record();
    }
    ~Session() { ZColorDialog::setAnswerer({}); }

    GXChart* chart() const { return window.rep->charts().value(0); }

    QList<Z_ObjectVertical*> icons() const
    {
        GXChart* c = chart();
        return c ? c->listObjV : QList<Z_ObjectVertical*>();
    }

    // Every icon of every chart, side icons too, in the charts' order.
    QList<Z_Object*> items() const
    {
        QList<Z_Object*> all;
        for (GXChart* c : window.rep->charts())
            all += c->listObj;
        return all;
    }

    // The shown dots of every icon: below, left, right and above each.
    QList<ZDot*> dots() const
    {
        QList<ZDot*> shown;
        for (Z_Object* each : items()) {
            for (ZDot* dot : {each->dotDown(), each->dotLeft(), each->dotRight(), each->dotUp()}) {
                if (dot && dot->isVisible())
                    shown << dot;
            }
        }
        return shown;
    }

    QStringList documents() const
    {
        QStringList all;
        for (GXChart* c : window.rep->charts()) {
            QString xml;
            c->structBlockToXml(c->startVLine()->firstObjV(), c->startVLine()->firstObjV(), xml);
            all << xml;
        }
        return all;
    }

    bool editing() const { return window.window->editedTextItem() != nullptr; }

    // Runs one step and checks what follows from it; the answer is the fault
    // found, or empty.
    QString run(const QString& line)
    {
        const bool editingBefore = editing();
        const QStringList before = documents();
        const bool choosing = window.rep->mode() == Defs::rmSupport && line.startsWith(QLatin1String("click dot "));
        pushes = 0;
        const int index = window.stack->index();
        const QString error = act(line);
        if (!error.isEmpty())
            return error;
        // Escape ends the open text, whichever icon owns it.
        if (line == QLatin1String("key Esc") && editingBefore && editing())
            return QStringLiteral("the text is still open");
        const QString box = brokenChartBox();
        if (!box.isEmpty())
            return box;
        for (GXChart* c : window.rep->charts()) {
            const QStringList faults = checkChart(c, window.stack);
            if (!faults.isEmpty())
                return QStringLiteral("chart check: ") + faults.join(QStringLiteral("; "));
            const QStringList drift = layoutDrift(c);
            if (!drift.isEmpty())
                return QStringLiteral("layout drift: ") + drift.join(QStringLiteral("; "));
        }
        const bool stackStep = line.startsWith(QLatin1String("undo")) || line.startsWith(QLatin1String("redo"))
            || ((line == QLatin1String("key Ctrl+Z") || line == QLatin1String("key Ctrl+Shift+Z"))
                && !editingBefore);
        // Back at a place of the history, each chart lies as its document does.
        for (GXChart* c : window.rep->charts()) {
            const QStringList differ = stackStep && !editing() ? layoutAgainstDocument(c) : QStringList();
            if (!differ.isEmpty())
                return QStringLiteral("layout after undo or redo: ") + differ.join(QStringLiteral("; "));
        }
        const int at = window.stack->index();
        const bool pushed = !stackStep && (pushes > 0 || at != index);
        // A step may push more than one command, or merge one into the
        // command at the index it started from.
        if (pushed) {
            forgetFrom(index);
            for (int i = qMax(0, qMin(index, at) - 1); i < at; ++i)
                ++commands[window.stack->text(i)];
        }
        // While a text is open its document shows what is typed; the edit is
        // recorded when it ends.
        if (editing())
            return QString();
        const QStringList now = documents();
        if (choosing && !pushed && before != now)
            return supportChosen(before, now);
        if (!pushed && recorded.contains(at) && seenAt(at) != seen(at, now))
            return difference(stackStep ? QStringLiteral("after undo or redo to %1").arg(at)
                                        : QStringLiteral("no command pushed"),
                              seenAt(at), seen(at, now));
        if (!pushed && !stackStep && !recorded.contains(at) && !editingBefore && before != now)
            return difference(QStringLiteral("no command pushed"), before, now);
        record();
        return QString();
    }

    // Every document read back into a chart of a scratch repository writes
    // itself out as it was written.
    QString readBack()
    {
        if (editing())
            return QString();
        GXRep scratch(window.window.get(), nullptr);
        for (const QString& xml : documents()) {
            auto* read = new GXChart(&scratch, 0, 0, 0, xml);
            scratch.addChart(read);
            read->doRefresh(false);
            const QString box = brokenChartBox();
            if (!box.isEmpty())
                return QStringLiteral("reading back: ") + box;
            const QStringList drift = layoutDrift(read);
            if (!drift.isEmpty())
                return QStringLiteral("layout drift after reading: ") + drift.join(QStringLiteral("; "));
            QString again;
            if (Z_VLine* line = read->startVLine())
                read->structBlockToXml(line->firstObjV(), line->firstObjV(), again);
            if (normalizedNames(again) != normalizedNames(xml))
                return difference(QStringLiteral("read back"), {normalizedNames(xml)}, {normalizedNames(again)});
        }
        return QString();
    }

    // One random step for the chart as it stands: first a step the mode
    // invites, else one of the steps any mode takes.
    QString nextStep(QRandomGenerator& random)
    {
        const int roll = random.bounded(200);
        if (!chart()) {
            const QStringList none = {QStringLiteral("key 1"), QStringLiteral("click free"),
                                      QStringLiteral("key Esc"), QStringLiteral("key Ctrl+Z"),
                                      QStringLiteral("key Ctrl+Shift+Z")};
            return none.at(roll % none.size());
        }
        // Large charts make slow steps: they shrink again now and then.
        if (roll < 30 && !editing() && items().size() > 150)
            return QStringLiteral("key Ctrl+Z");
        const QString walk = walkAfterChoice(random);
        if (!walk.isEmpty())
            return walk;
        if (window.rep->mode() == Defs::rmSupport)
            return supportStep(random, roll);
        const QString invited = invitedStep(random, roll);
        if (!invited.isEmpty())
            return invited;
        return anyStep(random, random.bounded(200));
    }

    // Holds a long run's end: texts closed, the window in Block mode.
    QString settle()
    {
        for (int i = 0; i < 3 && (editing() || window.rep->mode() != Defs::rmNotSelected); ++i) {
            const QString fault = run(QStringLiteral("key Esc"));
            if (!fault.isEmpty())
                return fault;
        }
        return QString();
    }

    // Undo of everything gives back the first chart's document, and redo of
    // everything what was last seen at the top of the stack.
    QString undoToStart()
    {
        QString fault = settle();
        if (fault.isEmpty())
            fault = run(QStringLiteral("undo all"));
        if (fault.isEmpty() && documents() != first)
            fault = difference(QStringLiteral("undo to the start"), first, documents());
        if (fault.isEmpty())
            fault = run(QStringLiteral("redo all"));
        return fault;
    }

    // The first box since the last look that is not a refusal a user meets:
    // such a box tells of a broken chart, or of a fragment or document the
    // program wrote and cannot read back.
    QString brokenChartBox()
    {
        const QList<ReportRecord> shown = reports.records.mid(boxesSeen);
        boxesSeen = reports.records.size();
        for (const ReportRecord& box : shown) {
            // A palette button pressed where its icon has no place.
            const bool idleButton = box.title == QLatin1String("MainWindow::reactClickedDlgBlocks")
                && box.text.startsWith(QLatin1String("NOTHING default"));
            if (!userRefusals.contains(box.text) && !idleButton)
                return QStringLiteral("box %1: %2").arg(box.title, box.text);
        }
        return QString();
    }

    KeyFixture window;
    ReportRecorder reports;

private:
    QString act(const QString& line)
    {
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (line.startsWith(QLatin1String("key "))) {
            const QKeySequence sequence = QKeySequence::fromString(rest, QKeySequence::PortableText);
            if (sequence.isEmpty())
                return QStringLiteral("unknown key ") + rest;
            const int combined = sequence[0];
            window.key(Qt::Key(combined & ~Qt::KeyboardModifierMask),
                       Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        } else if (line.startsWith(QLatin1String("keys "))) {
            for (const QString& each : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString fault = act(QStringLiteral("key ") + each);
                if (!fault.isEmpty())
                    return fault;
            }
        } else if (line.startsWith(QLatin1String("button "))) {
            window.window->reactClickedDlgBlocks(Defs::IDButton(rest.toInt()));
        } else if (line.startsWith(QLatin1String("hover item "))) {
            // The mouse comes onto the icon: in a mode that searches a dot
            // the chart offers its dots.
            if (Z_Object* item = items().value(rest.section(QLatin1Char(' '), 1).toInt())) {
                QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverEnter);
                event.setScenePos(item->mapToScene(item->boundingRect().center()));
                window.rep->sendEvent(item, &event);
            }
        } else if (line.startsWith(QLatin1String("click item "))) {
            if (Z_Object* item = items().value(rest.section(QLatin1Char(' '), 1).toInt()))
                window.clickIcon(item);
        } else if (line.startsWith(QLatin1String("click marker "))) {
            // The marker over an icon's main text whose upper text is
            // hidden: it opens that text and leaves the selection alone.
            Z_Object* item = items().value(rest.section(QLatin1Char(' '), 1).toInt());
            if (item && item->isBlockShown(Z_Object::BlockIcon))
                window.clickMarker(item->blockIfMade(Z_Object::BlockIcon));
        } else if (line.startsWith(QLatin1String("click kind "))) {
            // "click kind TAG n": the n-th icon of that kind.
            const QStringList parts = rest.split(QLatin1Char(' '));
            if (Z_Object* item = ofKind(parts.value(1)).value(parts.value(2).toInt()))
                window.clickIcon(item);
        } else if (line.startsWith(QLatin1String("drag "))) {
            // A drag of one of the selected icon's handles (left, right,
            // down, move, body) by the offset, in two moves.
            const QStringList parts = rest.split(QLatin1Char(' '));
            Control* handle = handleOf(parts.value(0).toInt());
            if (handle && handle->isVisible() && window.selected()) {
                const QPointF from = handle->mapToScene(handle->boundingRect().center());
                window.view->centerOn(from);
                const QPoint at = window.view->mapFromScene(from);
                const QPoint by(parts.value(1).toInt(), parts.value(2).toInt());
                QWidget* viewport = window.view->viewport();
                QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
                // Moves with the button held, which QTest's own moves do not say.
                for (const QPoint& to : {at + by / 2, at + by}) {
                    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                                     Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(viewport, &move);
                }
                QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at + by);
            }
        } else if (line == QLatin1String("click free")) {
            // A press on the view where no chart lies, right of them all.
            const QRectF taken = window.rep->itemsBoundingRect();
            const QPointF free(taken.right() + 400, taken.top() + 100);
            window.view->centerOn(free);
            QTest::mouseClick(window.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              window.view->mapFromScene(free));
        } else if (line.startsWith(QLatin1String("colour "))) {
            const QColor colour = ZColorDialog::standardColorAt(rest.toInt());
            ZColorDialog::setAnswerer([colour](const QColor&) { return colour; });
            window.window->reactOnChangeColorItem();
        } else if (line.startsWith(QLatin1String("type "))) {
            QTest::keyClicks(window.view, rest);
        } else if (line.startsWith(QLatin1String("click icon "))) {
            Z_ObjectVertical* icon = icons().value(rest.section(QLatin1Char(' '), 1).toInt());
            if (icon)
                window.clickIcon(icon);
        } else if (line.startsWith(QLatin1String("click dot "))) {
            ZDot* dot = dots().value(rest.section(QLatin1Char(' '), 1).toInt());
            if (dot) {
                const QPointF middle = dot->mapToScene(dot->boundingRect().center());
                window.view->centerOn(middle);
                QTest::mouseClick(window.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  window.view->mapFromScene(middle));
            }
        } else if (line.startsWith(QLatin1String("cut "))) {
            if (ZDot* dot = dots().value(rest.toInt()))
                window.window->deleteBlockDown(dot);
        } else if (line.startsWith(QLatin1String("undo")) || line.startsWith(QLatin1String("redo"))) {
            // While a text is edited the history's undo and redo are hidden
            // behind the text's own: the user ends the edit first.
            window.window->endTextEdit();
            return historyStep(line);
        } else {
            return QStringLiteral("unknown step ") + line;
        }
        return QString();
    }

    QString historyStep(const QString& line)
    {
        if (line == QLatin1String("undo all")) {
            window.stack->setIndex(0);
        } else if (line == QLatin1String("redo all")) {
            window.stack->setIndex(window.stack->count());
        } else if (line == QLatin1String("undo")) {
            window.stack->undo();
        } else if (line == QLatin1String("redo")) {
            window.stack->redo();
        } else {
            return QStringLiteral("unknown step ") + line;
        }
        return QString();
    }

    // The selected icon's handle of that number: left, right, down, move,
    // body; they hang from the icon.
    Control* handleOf(int number) const
    {
        Z_Object* icon = window.selected();
        if (!icon)
            return nullptr;
        for (QGraphicsItem* child : icon->childItems()) {
            auto* handle = dynamic_cast<Control*>(child);
            const bool match = (number == 0 && dynamic_cast<ControlLeft*>(child))
                || (number == 1 && dynamic_cast<ControlRight*>(child))
                || (number == 2 && dynamic_cast<ControlDown*>(child))
                || (number == 3 && dynamic_cast<ControlMove*>(child))
                || (number == 4 && dynamic_cast<ControlBody*>(child));
            if (handle && match)
                return handle;
        }
        return nullptr;
    }

    // Every icon of the kind, side icons too, in the charts' order.
    QList<Z_Object*> ofKind(const QString& tag) const
    {
        QList<Z_Object*> found;
        for (Z_Object* item : items()) {
            if (Defs::tagName(item->id()) == tag)
                found << item;
        }
        return found;
    }

    // A click on an icon of a kind drawn from those the charts hold, each
    // kind as likely as another: the few loop ends, comments and side icons
    // of a chart get selected, and copied from, as often as its actions.
    QString clickKindStep(QRandomGenerator& random) const
    {
        QStringList kinds;
        for (Z_Object* item : items()) {
            const QString tag = Defs::tagName(item->id());
            if (!kinds.contains(tag))
                kinds << tag;
        }
        if (kinds.isEmpty())
            return QString();
        const QString tag = kinds.at(random.bounded(kinds.size()));
        return QStringLiteral("click kind %1 %2").arg(tag).arg(random.bounded(ofKind(tag).size()));
    }

    // A step the window's state invites, or empty: a palette key the
    // selected dot offers, a dot of a search or a paste, a copy or cut.
    QString invitedStep(QRandomGenerator& random, int roll)
    {
        const int mode = window.rep->mode();
        if (editing()) {
            if (roll < 110)
                return QStringLiteral("type ") + typedTexts.at(random.bounded(typedTexts.size()));
            return roll < 170 ? QStringLiteral("key Esc") : QString();
        }
        const QList<ZDot*> shown = dots();
        const int itemCount = items().size();
        switch (mode) {
        case Defs::rmInsert: {
            if (roll < 130) {
                QStringList offered;
                for (int position = 2; position < MainWindow::paletteSize; ++position) {
                    if (window.window->keyLabels[position].isEnabled())
                        offered << positionKeys.at(position);
                }
                if (!offered.isEmpty())
                    return QStringLiteral("key ") + offered.at(random.bounded(offered.size()));
            }
            if (roll < 160 && !shown.isEmpty())
                return QStringLiteral("click dot %1").arg(random.bounded(shown.size()));
            return QString();
        }
        case Defs::rmSearchDot:
        case Defs::rmSearchDotForBlock:
        case Defs::rmSearchDotForLeft:
        case Defs::rmSearchDotForRight:
        case Defs::rmSearchDotForThread:
        case Defs::rmSearchDotForVariant:
        case Defs::rmSearchDotForBranch:
            if (roll < 60 && itemCount > 0)
                return QStringLiteral("hover item %1").arg(random.bounded(itemCount));
            if (roll < 150 && !shown.isEmpty())
                return QStringLiteral("click dot %1").arg(random.bounded(shown.size()));
            return roll < 165 ? QStringLiteral("key Esc") : QString();
        case Defs::rmPasteNewChart:
        case Defs::rmInsertNewChart:
            if (roll < 100)
                return QStringLiteral("click free");
            return roll < 130 ? QStringLiteral("key Esc") : QString();
        case Defs::rmBlock: {
            Z_Object* selected = window.selected();
            GXChart* at = selected ? selected->masterChart() : nullptr;
            const int ends = at ? at->listShownDots.size() : 0;
            // From Begin a cut takes the whole chart: seldom.
            const bool whole = selected && selected->id() == Defs::idBegin;
            if (roll < 40 && ends > 0 && (!whole || roll < 5)) {
                // Steps to a dot the way the selected icon's side steps
                // forward, then copies or cuts up to it.
                const QString step = selected->kindObject() == 2   ? QStringLiteral("Shift+Right")
                                     : selected->kindObject() == 3 ? QStringLiteral("Shift+Left")
                                                                   : QStringLiteral("Shift+Down");
                QStringList keys;
                for (int i = random.bounded(ends); i >= 0; --i)
                    keys << step;
                keys << clipKeys.at(random.bounded(clipKeys.size()));
                return QStringLiteral("keys ") + keys.join(QLatin1Char(' '));
            }
            if (roll < 52)
                return QStringLiteral("key ") + blockKeys.at(random.bounded(blockKeys.size()));
            if (roll < 58)
                return QStringLiteral("colour %1").arg(random.bounded(48));
            if (roll < 64 && itemCount > 0)
                return QStringLiteral("click item %1").arg(random.bounded(itemCount));
            if (roll < 76)
                return QStringLiteral("drag %1 %2 %3")
                    .arg(random.bounded(5))
                    .arg(random.bounded(-40, 41))
                    .arg(random.bounded(-40, 41));
            if (roll < 90)
                return clickKindStep(random);
            if (roll < 96 && itemCount > 0)
                return QStringLiteral("click marker %1").arg(random.bounded(itemCount));
            return QString();
        }
        case Defs::rmNotSelected:
            if (roll < 40)
                return QStringLiteral("button %1").arg(Defs::ibConnector + random.bounded(Defs::ibFunction - 1));
            if (roll < 70 && itemCount > 0)
                return QStringLiteral("click item %1").arg(random.bounded(itemCount));
            // The mouse over an icon with nothing selected offers the dots
            // a route starts from.
            if (roll < 85 && itemCount > 0)
                return QStringLiteral("hover item %1").arg(random.bounded(itemCount));
            if (roll < 105)
                return clickKindStep(random);
            return QString();
        case Defs::rmRouteBreak:
        case Defs::rmRouteLink:
            if (roll < 30 && itemCount > 0)
                return QStringLiteral("hover item %1").arg(random.bounded(itemCount));
            if (roll < 140 && !shown.isEmpty())
                return QStringLiteral("click dot %1").arg(random.bounded(shown.size()));
            return roll < 170 ? QStringLiteral("key Esc") : QString();
        default:
            return QString();
        }
    }

    // A step of any mode: most build, a tenth undo and somewhat fewer redo.
    QString anyStep(QRandomGenerator& random, int roll)
    {
        const int iconCount = icons().size();
        if (roll < 24 && iconCount > 0)
            return QStringLiteral("click icon %1").arg(random.bounded(iconCount));
        if (roll < 34) {
            const int count = dots().size();
            if (count > 0)
                return QStringLiteral("click dot %1").arg(random.bounded(count));
        }
        if (roll < 50)
            return QStringLiteral("key I");
        if (roll < 96)
            return QStringLiteral("key ") + paletteKeys.at(random.bounded(paletteKeys.size()));
        if (roll < 108)
            return QStringLiteral("key ") + modeKeys.at(random.bounded(modeKeys.size()));
        if (roll < 126) {
            if (editing())
                return random.bounded(3) == 0 ? QStringLiteral("key Esc")
                                              : QStringLiteral("type ") + typedTexts.at(random.bounded(typedTexts.size()));
            return QStringLiteral("key ") + textKeys.at(random.bounded(textKeys.size()));
        }
        if (roll < 136)
            return QStringLiteral("key ") + propertyKeys.at(random.bounded(propertyKeys.size()));
        if (roll < 152) {
            const QList<int> offered = cutDots();
            if (!offered.isEmpty())
                return QStringLiteral("cut %1").arg(offered.at(random.bounded(offered.size())));
        }
        if (roll < 172)
            return QStringLiteral("key Ctrl+Z");
        if (roll < 190)
            return QStringLiteral("key Ctrl+Shift+Z");
        // The stack's own buttons are hidden while a text is edited.
        if (roll < 197 || editing())
            return QStringLiteral("key Esc");
        return roll < 199 ? QStringLiteral("undo all") : QStringLiteral("redo all");
    }

    // The dots a cut may go to: every dot Block mode shows with a vertical
    // icon selected, whether the cut takes a whole construct there or is
    // refused.
    QList<int> cutDots()
    {
        QList<int> offered;
        if (!qobject_cast<Z_ObjectVertical*>(window.selected()) || window.rep->mode() != Defs::rmBlock)
            return offered;
        const QList<ZDot*> shown = dots();
        for (int i = 0; i < shown.size(); ++i) {
            if (qobject_cast<Z_ObjectVertical*>(shown.at(i)->master()))
                offered << i;
        }
        return offered;
    }

    // In Support mode (the collector pressed) the marked dots are the icons
    // the loop may return to; most steps press one.
    QString supportStep(QRandomGenerator& random, int roll)
    {
        const int count = dots().size();
        if (roll < 110 && count > 0)
            return QStringLiteral("click dot %1").arg(random.bounded(count));
        return roll < 180 ? QStringLiteral("key Esc") : QStringLiteral("click icon 0");
    }

    // A support choice is followed a few steps later by undo of everything
    // and redo of everything, which must give the chart back with the choice.
    QString walkAfterChoice(QRandomGenerator& random)
    {
        if (choiceMade) {
            choiceMade = false;
            if (walkIn < 0 && !redoAllNext)
                walkIn = random.bounded(1, 20);
        }
        if (editing())
            return QString();
        if (redoAllNext) {
            redoAllNext = false;
            return QStringLiteral("redo all");
        }
        if (walkIn < 0 || walkIn-- > 0)
            return QString();
        redoAllNext = true;
        return QStringLiteral("undo all");
    }

    // A press on a marked dot changes the chart at once and outside the
    // history: nothing but the supports changes, and what was recorded at
    // other places of the history holds from now on only apart from them.
    QString supportChosen(const QStringList& before, const QStringList& now)
    {
        if (withoutSupports(before) != withoutSupports(now))
            return difference(QStringLiteral("support chosen"), withoutSupports(before), withoutSupports(now));
        for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
            loose.insert(it.key());
        choiceMade = true;
        record();
        return QString();
    }

    // What was recorded at a place, and the documents as they compare with
    // it: without the supports where a choice came after the record.
    QStringList seenAt(int at) const { return seen(at, recorded.value(at)); }
    QStringList seen(int at, const QStringList& documents) const
    {
        return loose.contains(at) ? withoutSupports(documents) : documents;
    }
    static QStringList withoutSupports(QStringList documents)
    {
        static const QRegularExpression links(QStringLiteral("\\n *<(support|dc) v=\"[^\"]*\"/>"));
        for (QString& each : documents)
            each.remove(links);
        return documents;
    }

    void record()
    {
        recorded.insert(window.stack->index(), documents());
        loose.remove(window.stack->index());
    }

    // A push drops the commands from the index up, and what was seen there.
    void forgetFrom(int index)
    {
        while (!recorded.isEmpty() && recorded.lastKey() >= index) {
            loose.remove(recorded.lastKey());
            recorded.erase(std::prev(recorded.end()));
        }
    }

    static QString difference(const QString& what, const QStringList& expected, const QStringList& actual)
    {
        if (expected.size() != actual.size())
            return QStringLiteral("%1: %2 charts instead of %3").arg(what).arg(actual.size()).arg(expected.size());
        QStringList lines;
        for (int c = 0; c < expected.size(); ++c) {
            const QStringList a = actual.at(c).split(QLatin1Char('\n'));
            const QStringList e = expected.at(c).split(QLatin1Char('\n'));
            for (int i = 0; i < qMax(a.size(), e.size()) && lines.size() < 4; ++i) {
                if (a.value(i) != e.value(i))
                    lines << QStringLiteral("chart %1 line %2 is\n  %3\ninstead of\n  %4")
                                 .arg(c).arg(i + 1).arg(a.value(i), e.value(i));
            }
        }
        if (!lines.isEmpty())
            return what + QStringLiteral(": ") + lines.join(QLatin1Char('\n'));
        return QString();
    }

public:
    int pushes = 0;
    // The undo texts of the commands the steps pushed, and how often.
    QMap<QString, int> commands;

private:
    QMap<int, QStringList> recorded;
    // The places whose record came before a support choice.
    QSet<int> loose;
    // A support was chosen: undo and redo of everything follow in walkIn
    // steps, the redo at the step after the undo.
    bool choiceMade = false;
    int walkIn = -1;
    bool redoAllNext = false;
    QStringList first;
    int boxesSeen = 0;
};

// The steps of a list run in a new session; the answer is the number of the
// step that failed (or -1) and its fault.
QPair<int, QString> replay(const QStringList& steps)
{
    Session session;
    QObject::connect(session.window.stack, &QUndoStack::indexChanged, [&session] { ++session.pushes; });
    for (int i = 0; i < steps.size(); ++i) {
        QString fault = session.run(steps.at(i));
        if (fault.isEmpty() && (i % 20 == 19 || i + 1 == steps.size()))
            fault = session.readBack();
        if (fault.isEmpty() && i + 1 == steps.size())
            fault = session.undoToStart();
        if (!fault.isEmpty())
            return {i, fault};
    }
    return {-1, QString()};
}

QStringList readSteps(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList steps;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            steps << line;
    }
    return steps;
}

void writeSteps(const QString& path, const QStringList& steps, const QString& fault)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const QString& line : fault.split(QLatin1Char('\n')))
        out << "# " << line << '\n';
    for (const QString& step : steps)
        out << step << '\n';
}

// Shortens a failing list: drops chunks of steps, halving the chunk while
// no drop keeps the failure, until single steps cannot be dropped.
QStringList minimise(QStringList steps, QString& fault)
{
    QPair<int, QString> result = replay(steps);
    if (result.first < 0)
        return steps;
    steps = steps.mid(0, result.first + 1);
    fault = result.second;
    for (int chunk = qMax(1, steps.size() / 2); chunk >= 1; chunk /= 2) {
        bool dropped = true;
        while (dropped) {
            dropped = false;
            for (int from = 0; from < steps.size(); from += chunk) {
                QStringList shorter = steps;
                shorter.erase(shorter.begin() + from, shorter.begin() + qMin(from + chunk, shorter.size()));
                const QPair<int, QString> tried = replay(shorter);
                if (tried.first >= 0) {
                    steps = shorter.mid(0, tried.first + 1);
                    fault = tried.second;
                    dropped = true;
                }
            }
        }
        if (chunk == 1)
            break;
    }
    return steps;
}

// Runs the given number of steps from the seed; a failing list is written
// to a file and named in the failure.
QString randomRun(quint32 seed, int count)
{
    // The session works in a folder of its own that goes with it.
    const QString folder = QDir::currentPath();
    QRandomGenerator random(seed);
    Session session;
    QObject::connect(session.window.stack, &QUndoStack::indexChanged, [&session] { ++session.pushes; });
    QStringList steps;
    int pushed = 0;
    int largest = 0;
    for (int i = 0; i < count; ++i) {
        steps << session.nextStep(random);
        QString fault = session.run(steps.last());
        pushed += session.pushes;
        largest = qMax(largest, int(session.icons().size()));
        if (fault.isEmpty() && i % 20 == 19)
            fault = session.readBack();
        if (fault.isEmpty() && i + 1 == count)
            fault = session.undoToStart();
        if (count >= 10000 && (i + 1) % 5000 == 0)
            qInfo("seed %u: %d steps so far", seed, i + 1);
        if (!fault.isEmpty()) {
            const QString path = QDir(folder).filePath(QStringLiteral("random-seed-%1.steps").arg(seed));
            writeSteps(path, steps, fault);
            return QStringLiteral("seed %1, step %2 (%3): %4\nsteps written to %5")
                .arg(seed).arg(i + 1).arg(steps.last(), fault, path);
        }
    }
    qInfo("seed %u: %d steps, %d changes of the undo stack, at most %d icons", seed, count, pushed, largest);
    QStringList reached;
    for (auto it = session.commands.cbegin(); it != session.commands.cend(); ++it)
        reached << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    qInfo("commands: %s", qPrintable(reached.join(QStringLiteral(", "))));
    return QString();
}

} // namespace

class TstRandomEditing : public QObject
{
    Q_OBJECT

private slots:
    void foundLists_data();
    void foundLists();
    void refreshAfterEachEdit_data();
    void refreshAfterEachEdit();
    void shortRun_data();
    void shortRun();
    void longRun();
    void replayList();
    void minimiseList();
};

void TstRandomEditing::foundLists_data()
{
    QTest::addColumn<QString>("steps");
    // End's text wraps only in the narrower room a taller End leaves it.
    QTest::newRow("text that fits only in the lower icon")
        << "click icon 1;click icon 1;key 2;key 5;key N;key H;click icon 0;click icon 1;click icon 1;"
           "key E;key Ctrl+Z;click icon 0";
    QTest::newRow("redo of a long text")
        << "click icon 1;click icon 1;key R;type long text of a few words;click icon 0;key Ctrl+Z;"
           "key Ctrl+Shift+Z";
    QTest::newRow("redo of shifts snapped back onto the line")
        << "key Down;key Shift+Ctrl+Right;key Shift+Ctrl+Left;key Ctrl+Z;key Ctrl+Shift+Z";
    QTest::newRow("upper text of an address opened by its key") << "key 2;click icon 8;key Alt+Y";
    // A hidden End branch keeps its name's texts in the measure.
    QTest::newRow("End branch hidden with a side text on its name")
        << "key 2;key Esc;hover item 1;click dot 0;key Ctrl+Z;key Alt+E;type long text of a few words;key Esc;"
           "key Esc;hover item 5;click dot 0;key Ctrl+Alt+C;key Alt+T;type 10 19;click icon 9;key Ctrl+Alt+C";
    // The loop's return chosen after the step that made its collector.
    QTest::newRow("support chosen, undo and redo of everything")
        << "keys I H 6;keys Esc Esc;click icon 5;keys I 6 6;keys Esc Esc;click icon 5;key I;click dot 2;key 6;"
           "keys Esc Esc;click icon 8;click dot 1;key Ctrl+Z;key Ctrl+Shift+Z;undo all;redo all";
    // The last step chooses a support that other collectors already
    // return to; undo and redo of everything, at the end of the list, give
    // the collectors back in the support's list in the order it had.
    QTest::newRow("order of a support's collectors after undo and redo of everything")
        << "click free;button 4;hover item 1;click dot 0;hover item 6;click dot 2;click item 3;key I;key R;"
           "key I;key P;key Q;click dot 2;key W;key G;click icon 1;key Esc;button 13;hover item 0;click dot 0;"
           "key Esc;hover item 4;click dot 4;click dot 2;click icon 1;key I;key R;click dot 2;key 0;"
           "click kind for 0;key 2;key Ctrl+Alt+C;key Ctrl+Z;click icon 20;cut 1;keys Shift+Down Del;"
           "click kind variant 1;keys Shift+Down Ctrl+X;key Esc;click item 13;key Ctrl+Alt+C;key Ctrl+Z;"
           "click icon 22;key I;key H;key D;key Q;click item 43;key Esc;key Up;click dot 5;click dot 0;"
           "click icon 35;key Ctrl+Alt+C;key Ctrl+Alt+C;key Ctrl+Z;click kind para_collector 0;key I;key A;"
           "drag 4 15 8;key Esc;button 2;hover item 14;click dot 0;click item 15;key I;key R;key Z;key Z;key X;"
           "key J;key Y;key J;key A;click icon 39;click dot 1";
    // Undo of a cut whole chart puts it back at its place in the list.
    // Undo and redo of the history end the edit of a text first.
    QTest::newRow("undo while a text is edited")
        << "click kind begin 0;type x;key Esc;click kind begin 0;undo all";
    QTest::newRow("undo of a cut chart") << "click dot 0;click free;click icon 0;keys Shift+Down Del;key Ctrl+Z;key 2";
    // A run copied from a strict deadline's lower icon names the deadline's
    // side line, which stayed behind: the paste is refused.
    QTest::newRow("paste of a run from a strict deadline's lower icon")
        << "click free;click icon 0;key I;key H;key Y;key A;key B;key X;key N;key Y;key T;key Z;key 8;key F;"
           "key Z;key X;key G;click item 36;keys Shift+Down Ctrl+C;hover item 12;click dot 15";
    // A switch in a strict deadline whose collector went with a route link
    // up to the deadline: its first case, copied down past the deadline's
    // lower icon, names the deadline's side line; the paste is refused.
    QTest::newRow("paste of a case holding a strict deadline's lower icon")
        << "key Alt+D;key Esc;key I;key 8;key D;key U;key 4;key 6;key T;click icon 0;key Esc;hover item 6;"
           "click dot 0;click dot 0;key Ctrl+Z;click icon 14;key I;key Ctrl+Shift+Z;key O;key Q;key A;"
           "click icon 2;key I;key T;key T;key Esc;key Ctrl+Alt+Return;key T;key T;"
           "type long text of a few words;key Esc;click kind comment 3;key 2;key Esc;hover item 5;click dot 0;"
           "click icon 23;click dot 2;hover item 34;click dot 0";
    // A comment cut from the line after a shift down it arrives at a side
    // without the shift.
    QTest::newRow("paste at a side of a comment shifted down its line")
        << "key I;key Z;key X;click icon 1;key I;key 4;key V;click icon 3;key I;key R;key X;key Q;key D;key T;"
           "key D;key Y;click dot 0;key F;key T;key G;key Ctrl+Z;key Shift+Ctrl+Down;keys Shift+Down Shift+Del;"
           "hover item 37;click dot 47";
    // A right comment's texts put it off the whole pixels; its shift onto the
    // grid kept a gap finer than its document, back after redo of everything.
    QTest::newRow("right comment shifted onto the grid")
        << "click icon 1;key I;key 6;click icon 1;key I;key T;key Alt+A;type ab;key Esc;key Shift+Ctrl+Right";
    // A switch loop inside a FOR loop on a case column gets a pasted case:
    // its first case now holds the FOR end but not the start, and its cut
    // is refused.
    QTest::newRow("cut of a first case holding a FOR end without its start")
        << "key Esc;button 5;hover item 1;click dot 1;click kind begin 0;key I;key R;key F;key F;key F;"
           "click kind impact 0;keys Shift+Right Ctrl+X;key Ctrl+Z;hover item 19;click dot 1;key Esc;key Ctrl+Z;"
           "keys Shift+Down Ctrl+C;hover item 2;click dot 5;hover item 35;click dot 7;key Ctrl+Z;key Esc;"
           "click icon 17;key I;key R;key B;key V;button 8;click icon 49;keys Shift+Down Shift+Down Shift+Down Ctrl+C;"
           "hover item 12;click dot 4;key Esc;click kind variant 4;keys Shift+Down Shift+Down Shift+Down Ctrl+X";
}

// Lists the random runs found failing, shortened.
void TstRandomEditing::foundLists()
{
    QFETCH(QString, steps);
    const QStringList list = steps.split(QLatin1Char(';'));
    const QPair<int, QString> result = replay(list);
    QVERIFY2(result.first < 0, qPrintable(QStringLiteral("step %1 (%2): %3")
                                              .arg(result.first + 1)
                                              .arg(list.value(result.first), result.second)));
}

// Each kind of edit, followed by a refresh that finds nothing changed since:
// every item stays where laying the chart out anew puts it.
void TstRandomEditing::refreshAfterEachEdit_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("times");
    QTest::newRow("insert by key") << "key I;key 6" << "Insert block down" << 1;
    QTest::newRow("text") << "key I;key 6;click icon 1;click icon 1;type long text of a few words;click icon 0"
                          << "Text change" << 1;
    QTest::newRow("width") << "key I;key 6;key Shift+Alt+Right;key Shift+Alt+Right"
                           << "New object's width" << 1;
    QTest::newRow("height") << "key I;key 6;key Shift+Alt+Down" << "New object's minimal height" << 1;
    QTest::newRow("shift") << "key I;key 6;key Shift+Ctrl+Down;key Shift+Ctrl+Down"
                           << "Object vertical shift" << 1;
    QTest::newRow("undo and redo") << "key I;key 6;key I;key 6;undo;undo;redo" << "Insert block down" << 2;
    QTest::newRow("delete") << "key I;key 6;key I;key 6;click icon 1;keys Shift+Down Del"
                            << "Delete block down" << 1;
}

void TstRandomEditing::refreshAfterEachEdit()
{
    QFETCH(QString, steps);
    QFETCH(QString, command);
    QFETCH(int, times);
    Session session;
    QObject::connect(session.window.stack, &QUndoStack::indexChanged, [&session] { ++session.pushes; });
    for (const QString& step : steps.split(QLatin1Char(';'))) {
        const QString fault = session.run(step);
        QVERIFY2(fault.isEmpty(), qPrintable(step + QStringLiteral(": ") + fault));
    }
    QStringList made;
    for (auto it = session.commands.cbegin(); it != session.commands.cend(); ++it)
        made << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    QVERIFY2(session.commands.value(command) >= times, qPrintable(made.join(QStringLiteral(", "))));
    QCOMPARE(session.readBack(), QString());
}

void TstRandomEditing::shortRun_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TstRandomEditing::shortRun()
{
    QFETCH(quint32, seed);
    const QString fault = randomRun(seed, 800);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstRandomEditing::longRun()
{
    const int steps = qEnvironmentVariableIntValue("TARVIX_RANDOM_STEPS");
    if (steps <= 0)
        QSKIP("TARVIX_RANDOM_STEPS not set");
    const QStringList seeds = qEnvironmentVariable("TARVIX_RANDOM_SEEDS", QStringLiteral("1"))
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList faults;
    for (const QString& seed : seeds) {
        QElapsedTimer clock;
        clock.start();
        const QString fault = randomRun(seed.toUInt(), steps);
        qInfo("seed %s: %d steps in %lld s%s", qPrintable(seed), steps, clock.elapsed() / 1000,
              fault.isEmpty() ? "" : ", failed");
        if (!fault.isEmpty())
            faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TstRandomEditing::replayList()
{
    const QString path = qEnvironmentVariable("TARVIX_RANDOM_REPLAY");
    if (path.isEmpty())
        QSKIP("TARVIX_RANDOM_REPLAY not set");
    const QStringList steps = readSteps(path);
    QVERIFY(!steps.isEmpty());
    const QPair<int, QString> result = replay(steps);
    QVERIFY2(result.first < 0, qPrintable(QStringLiteral("step %1 (%2): %3")
                                              .arg(result.first + 1)
                                              .arg(steps.value(result.first), result.second)));
}

void TstRandomEditing::minimiseList()
{
    const QString path = qEnvironmentVariable("TARVIX_RANDOM_MINIMISE");
    if (path.isEmpty())
        QSKIP("TARVIX_RANDOM_MINIMISE not set");
    const QStringList steps = readSteps(path);
    QVERIFY(!steps.isEmpty());
    QString fault;
    const QStringList shortest = minimise(steps, fault);
    writeSteps(path + QStringLiteral(".min"), shortest, fault);
    qInfo("%d steps shortened to %d, written to %s.min", int(steps.size()), int(shortest.size()),
          qPrintable(path));
}

TARVIX_TEST(TstRandomEditing)
#include "tst_randomediting.moc"
