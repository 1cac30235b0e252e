#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"

#include "app/mainwindow.h"
#include "model/z_objectvertical.h"

#include <QEventLoop>
#include <QGraphicsObject>
#include <QTimer>
#include <QUndoStack>
#include <QtCore/private/qhooks_p.h>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

namespace {

// The objects alive now, counted through Qt's object hooks while a
// LiveObjects lives.
int liveObjects = 0;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void objectAdded(QObject* object)
{
    ++liveObjects;
    if (previousAdd)
        previousAdd(object);
}

void objectRemoved(QObject* object)
{
    --liveObjects;
    if (previousRemove)
        previousRemove(object);
}

class LiveObjects
{
public:
    LiveObjects()
    {
        previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
        previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    }
    ~LiveObjects()
    {
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(previousAdd);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(previousRemove);
    }
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    // The objects made and not yet destroyed since this began counting,
    // once the event loop has turned again, nested and not, and so deleted
    // what was left for later.
    int count() const
    {
        QCoreApplication::processEvents();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        return liveObjects;
    }
};

// The events posted to this thread and not yet delivered.
int waitingEvents()
{
    QThreadData* data = QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed();
    return data->postEventList.size() - data->postEventList.startOffset;
}

// The objects an icon is made of: the graphics objects of its item tree with
// everything each of them owns.
int objectsOf(QGraphicsItem* item)
{
    int count = 0;
    if (QGraphicsObject* object = item->toGraphicsObject())
        count += 1 + object->findChildren<QObject*>().size();
    for (QGraphicsItem* child : item->childItems())
        count += objectsOf(child);
    return count;
}

// Edits of a session: a run of actions inserted below Begin, then cut again
// one by one from the top, each edit one turn of the event loop as a key of
// the user is.
struct Session : KeyFixture {
    static constexpr int run = 8;

    Session() { newChart(); }

    // Cycles of `run` inserts and `run` cuts; returns the objects of the
    // icons cut in the last cycle as they were cut.
    int cycles(int count)
    {
        int cutObjects = 0;
        QEventLoop loop;
        QTimer next;
        int edit = 0;
        QObject::connect(&next, &QTimer::timeout, [&]() {
            if (edit == count * 2 * run) {
                loop.quit();
                return;
            }
            Z_ObjectVertical* first = begin();
            if (edit % (2 * run) < run) {
                window->cmd_insertBlockDown(window->createBlockAction(first->vLine()), first->dotDown());
            } else {
                Z_ObjectVertical* below = first->belowObjV();
                if (edit % (2 * run) == run)
                    cutObjects = 0;
                cutObjects += objectsOf(below);
                window->cmd_deleteBlockDown({Defs::tbBlock, below, below}, first->dotDown());
            }
            ++edit;
        });
        next.start(0);
        loop.exec();
        return cutObjects;
    }
};

} // namespace

class TstLongSession : public QObject
{
    Q_OBJECT

private slots:
    void sessionHoldsWhatItsStepsNeed();
};

// A long session grows by what its undo steps need and nothing else: every
// cycle of inserts and cuts adds the cut icons to what the undo stack holds,
// nothing waits in the event queue for later, and closing the project lets
// go of all of it.
void TstLongSession::sessionHoldsWhatItsStepsNeed()
{
    Session f;
    QVERIFY(f.active);
    const LiveObjects live;
    const int heldAfterOne = f.cycles(1);
    const int afterOne = live.count();
    const int waitingAfterOne = waitingEvents();
    const int cutPerCycle = f.cycles(4);
    QCOMPARE(f.stack->count(), 5 * 2 * Session::run);
    QCOMPARE(f.chart->listObjV.size(), 2);
    QVERIFY(cutPerCycle > Session::run);

    // What four more cycles left alive is the icons their cuts keep for
    // undo, and what waits in the queue did not grow with them.
    QCOMPARE(live.count() - afterOne, 4 * cutPerCycle);
    QVERIFY2(waitingEvents() <= waitingAfterOne,
             qPrintable(QStringLiteral("%1 events wait, %2 after the first cycle")
                            .arg(waitingEvents())
                            .arg(waitingAfterOne)));

    // Undoing the last cut brings its icon back into the chart, where it
    // may make what a selected icon shows; the step the next edit drops
    // holds nothing more.
    QCOMPARE(cutPerCycle % Session::run, 0);
    const int cutIcon = cutPerCycle / Session::run;
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.chart->listObjV.size(), 3);
    f.cycles(1);
    QCOMPARE(live.count() - afterOne, 5 * cutPerCycle - cutIcon + objectsOf(f.at(1)));

    // Clearing the history releases every cut icon, those of the first
    // cycle too: what is left is the chart, with the icon
    // the undo brought back.
    f.stack->clear();
    QCOMPARE(live.count() - afterOne, objectsOf(f.at(1)) - heldAfterOne);
}

TARVIX_TEST(TstLongSession)
#include "tst_longsession.moc"
