/*
 * Checks the Grabber a repository owns, which holds one icon in editing and remembers the
 * previously held one. Attaching with true first releases the held icon, taking it out of editing
 * and keeping it in prevZObject. Attaching with false replaces the held icon without that release.
 * Detaching records the held icon as previous whatever its flag, and resetPrevZObject alone clears
 * the record. Deleted icons drop out of both slots.
 */
#include "tests/common/testregistry.h"

#include "elements/z_action.h"
#include "model/grabber.h"
#include "model/gxrep.h"

#include <QTest>

class TstRepGrabber : public QObject
{
    Q_OBJECT
private slots:
    void attachAndDetach();
    void attachWithoutDetachingFirst();
    void attachingNothing();
    void forgetsDeletedIcons();
};

void TstRepGrabber::attachAndDetach()
{
    GXRep rep(nullptr);
    Grabber* grabber = rep.grabber();
    Z_Action first;
    Z_Action second;
    // On the first attach nothing was held, so prevZObject stays null.
    grabber->attachZObject(&first, true);
    QCOMPARE(grabber->zObject(), &first);
    QVERIFY(first.isEditing());
    QCOMPARE(grabber->prevZObject(), nullptr);

    grabber->attachZObject(&second, true);
    QCOMPARE(grabber->zObject(), &second);
    QCOMPARE(grabber->prevZObject(), &first);
    QVERIFY(!first.isEditing());
    QVERIFY(second.isEditing());

    // Detaching records the released icon as previous, even with false.
    grabber->detachZObject(false);
    QCOMPARE(grabber->zObject(), nullptr);
    QCOMPARE(grabber->prevZObject(), &second);
    QVERIFY(!second.isEditing());

    // Detaching with nothing held leaves prevZObject as it was.
    grabber->detachZObject(false);
    QCOMPARE(grabber->prevZObject(), &second);
    grabber->resetPrevZObject();
    QCOMPARE(grabber->prevZObject(), nullptr);
}

void TstRepGrabber::attachWithoutDetachingFirst()
{
    GXRep rep(nullptr);
    Grabber* grabber = rep.grabber();
    Z_Action first;
    Z_Action second;
    grabber->attachZObject(&first, true);
    // With false the first icon is not released: it stays in editing and is not recorded as
    // previous.
    grabber->attachZObject(&second, false);
    QCOMPARE(grabber->zObject(), &second);
    QCOMPARE(grabber->prevZObject(), nullptr);
    QVERIFY(first.isEditing());
    // Ends the first icon's editing by hand, since the grabber did not.
    first.setEditing(false);
}

void TstRepGrabber::attachingNothing()
{
    GXRep rep(nullptr);
    Grabber* grabber = rep.grabber();
    Z_Action icon;
    grabber->attachZObject(&icon, true);
    // Attaching null with false drops the held icon without recording it.
    grabber->attachZObject(nullptr, false);
    QCOMPARE(grabber->zObject(), nullptr);
    QCOMPARE(grabber->prevZObject(), nullptr);
    grabber->attachZObject(&icon, true);
    grabber->attachZObject(nullptr, true);
    QCOMPARE(grabber->zObject(), nullptr);
    QCOMPARE(grabber->prevZObject(), &icon);
}

void TstRepGrabber::forgetsDeletedIcons()
{
    GXRep rep(nullptr);
    Grabber* grabber = rep.grabber();
    auto* first = new Z_Action;
    auto* second = new Z_Action;
    grabber->attachZObject(first, true);
    grabber->attachZObject(second, true);
    // Deleting the held and the previous icon empties both slots. The later calls must then run
    // with nothing held.
    delete first;
    delete second;
    QCOMPARE(grabber->zObject(), nullptr);
    QCOMPARE(grabber->prevZObject(), nullptr);
    grabber->detachZObject(false);
    grabber->updateRects();
    grabber->updatePositions();
}

TARVIX_TEST(TstRepGrabber)
#include "tst_repgrabber.moc"
