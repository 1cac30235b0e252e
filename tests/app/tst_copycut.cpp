/*
 * Data-driven tests of copying and cutting a selected fragment at a block dot, through mouse
 * releases and through the view's keys. Each test builds a CopyFixture from a step string, selects
 * an element with block() and finds its dot with blockDot(). It then acts on that dot and checks
 * the clipboard formats, the undo stack, the serialized document, the report mode and any message
 * boxes. The fixture's constructor clears the undo stack, so every count and undo text reflects
 * only the action under test. ReportRecorder must be created before the action so that it captures
 * the boxes raised during it.
 */
#include "tests/common/testregistry.h"

#include "tests/app/tst_copyfixture.h"
#include "tests/common/chartcheck.h"
#include "tests/common/imagecompare.h"

#include "model/report.h"
#include "model/zdot.h"

#include <QClipboard>
#include <QGraphicsSceneMouseEvent>
#include <QKeySequence>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// The clipboard format expected for most runs on the main line; copyAtDot, cutIsOneUndoStep,
// cutsThatDeleteNothing and copyLeavesTheProjectUnchanged all compare against it.
const QString vblock = QStringLiteral("text/gx-vblock");

} // namespace

// Copy and cut of the fragment from the selected icon to a block dot, driven
// by releases on dots and by the view's keys, with the clipboard, the undo
// stack, the chart and the mode checked after each.
class TstCopyCut : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot fills the rows that QtTest feeds, one at a time, to the slot of the same
    // name that follows it.
    void copyAtDot_data();
    void copyAtDot();
    void cutIsOneUndoStep_data();
    void cutIsOneUndoStep();
    void wholeChart_data();
    void wholeChart();
    void cutsThatDeleteNothing_data();
    void cutsThatDeleteNothing();
    void fragmentsWithoutAType_data();
    void fragmentsWithoutAType();
    void iconOfNoSide();
    void deleteWithoutCurrentDot();
    void copyLeavesTheProjectUnchanged();
    void dragPictures_data();
    void dragPictures();
};

void TstCopyCut::copyAtDot_data()
{
    // The columns are the fixture's build steps, the element to select, the element whose block
    // dot is acted on, the single clipboard format expected, and the report mode expected
    // afterwards.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("mode");

    // The column is declared int, so each enum value is stored as an int; later rows cast the same
    // way.
    const int block = Defs::rmSearchDotForBlock;
    const int left = Defs::rmSearchDotForLeft;
    const int right = Defs::rmSearchDotForRight;
    // For example, "I 6" builds one action; selected "1" and dot "1" give the dot below that
    // action, and a copy there should leave only vblock on the clipboard and switch to the
    // block-search mode.
    QTest::newRow("action") << "I 6" << "1" << "1" << vblock << block;
    QTest::newRow("run of two") << "I 6 6" << "1" << "2" << vblock << block;
    QTest::newRow("lone comment") << "I T" << "1" << "1" << "text/gx-vcomment" << block;
    QTest::newRow("comment with a right comment") << "I T right:1T" << "1" << "1" << vblock << block;
    QTest::newRow("comment to a later icon") << "I 6 T" << "1" << "2" << vblock << block;
    // "1<1" is the first left attachment of icon 1; blockDot returns the right dot of such an
    // element, so the copy covers that attachment alone.
    QTest::newRow("impact") << "I 6 left:1A" << "1<1" << "1<1" << "text/gx-limpact1" << left;
    QTest::newRow("synchro") << "I 6 left:1V" << "1<1" << "1<1" << "text/gx-lsynchro1" << left;
    QTest::newRow("left comment") << "I 6 left:1T" << "1<1" << "1<1" << "text/gx-lcomment" << left;
    // The "+" step inserts the impact at the outer dot of the existing synchro, so "1<2" selects
    // the outer impact and "1<1" picks the dot of the inner synchro, giving a two-icon run.
    QTest::newRow("impact in to synchro") << "I 6 left:1V left:1A+" << "1<2" << "1<1" << "text/gx-lsynchro2" << left;
    QTest::newRow("synchro in to impact") << "I 6 left:1A left:1V+" << "1<2" << "1<1" << "text/gx-limpact2" << left;
    QTest::newRow("wait") << "I 6 right:1V" << "1>1" << "1>1" << "text/gx-rwait" << right;
    QTest::newRow("right comment") << "I 6 right:1T" << "1>1" << "1>1" << "text/gx-rcomment" << right;
    QTest::newRow("parameters") << "I 6 right:10" << "1>1" << "1>1" << "text/gx-rparam1" << right;
    QTest::newRow("parameters in to parameters") << "I 6 right:10 right:10+" << "1>2" << "1>1" << "text/gx-rparam2"
                                                 << right;
    QTest::newRow("case") << "I 4" << "6" << "6" << "text/gx-variant" << int(Defs::rmSearchDotForVariant);
    // "doc:" replaces the new chart with a recorded one, and "#7" names the first icon whose kind
    // id is 7.
    QTest::newRow("branch") << "doc:silhouette" << "#7" << "#7" << "text/gx-branch"
                            << int(Defs::rmSearchDotForBranch);
    QTest::newRow("process line") << "doc:parallel" << "#25" << "#25" << "text/gx-linepp"
                                  << int(Defs::rmSearchDotForThread);
    // Empty steps keep the bare new chart; element "0" is acted on, the clipboard gets the
    // whole-chart format and the mode becomes the new-chart paste mode.
    QTest::newRow("whole chart") << "" << "0" << "0" << "text/gx-schema" << int(Defs::rmPasteNewChart);
}

// A copy puts exactly the fragment's type on the clipboard, pushes nothing,
// changes nothing in the chart and releases the selection, so that the mode
// becomes the paste mode of the fragment.
void TstCopyCut::copyAtDot()
{
    QFETCH(QString, steps);
    QFETCH(QString, selected);
    QFETCH(QString, dot);
    QFETCH(QString, type);
    QFETCH(int, mode);
    CopyFixture f(steps);
    QVERIFY(f.active);
    // Selecting must put the report into Block mode; that precondition is checked before the copy,
    // so a failure here is not blamed on the copy.
    f.block(selected);
    QVERIFY(f.selected());
    QCOMPARE(int(f.rep->mode()), int(Defs::rmBlock));
    ZDot* at = f.blockDot(dot);
    QVERIFY(at);
    // The serialized chart is taken before the action and compared afterwards, so any edit would
    // show.
    const QString before = f.document();

    ReportRecorder recorder;
    // A dot shown on the chart gets a real press and release inside it; a hidden one gets the call
    // that the release would make.
    f.copyOrCut(at, true);
    QCOMPARE(recorder.texts(), QStringList());
    // Exactly one format is required, so plain text or a second type alongside the fragment fails
    // the row.
    QCOMPARE(CopyFixture::clipboardTypes(), QStringList{type});
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->data(type).isEmpty());
    // The constructor emptied the stack, so a zero count means the copy pushed no command.
    QCOMPARE(f.stack->count(), 0);
    QVERIFY(!f.selected());
    QCOMPARE(int(f.rep->mode()), mode);
    QCOMPARE(f.document(), before);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstCopyCut::cutIsOneUndoStep_data()
{
    // An empty key selects a mouse release outside the dot; any other value is parsed as a key
    // sequence.
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("release outside") << "" << true;
    QTest::newRow("Ctrl+X") << "Ctrl+X" << true;
    QTest::newRow("Shift+Del") << "Shift+Del" << true;
    // Del ends with the Escape key, which empties the clipboard of fragments.
    QTest::newRow("Del") << "Del" << false;
}

// The run from the selected action down to the current dot goes to the
// clipboard and out of the chart in one undo step, undone and redone.
void TstCopyCut::cutIsOneUndoStep()
{
    QFETCH(QString, key);
    QFETCH(bool, clipped);
    // Three actions in a run; selecting icon 1 and acting at the dot below icon 2 cuts two of them
    // and leaves one action between begin and end.
    CopyFixture f(QStringLiteral("I 6 6 6"));
    QVERIFY(f.active);
    const QString whole = f.document();
    f.block(QStringLiteral("1"));
    ZDot* dot = f.blockDot(QStringLiteral("2"));
    if (key.isEmpty()) {
        f.release(dot, false);
    } else {
        // Two Shift+Down presses move the current dot from the selected action to the dot below
        // the second action, which the next line confirms before the key is sent.
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.chart->currentDot(), dot);
        // The first key of the parsed sequence packs key and modifiers into one int; masking
        // splits them, so "Ctrl+X" becomes Key_X with ControlModifier.
        const int combined = QKeySequence::fromString(key)[0];
        f.key(Qt::Key(combined & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
    QCOMPARE(CopyFixture::clipboardTypes(), clipped ? QStringList{vblock} : QStringList());
    // A single entry proves that the copy to the clipboard and the deletion form one undo step,
    // whichever way they were triggered.
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete block down")});
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
    QVERIFY(!f.selected());
    // The Del row leaves the clipboard empty, so the mode is checked only for the rows that clip.
    if (clipped)
        QCOMPARE(int(f.rep->mode()), int(Defs::rmSearchDotForBlock));
    QVERIFY_CHART(f.chart, f.stack);
    // The state after the cut is kept so that redo can be compared against it.
    const QString cut = f.document();

    // Undo must restore the document taken before the selection, and redo must give back exactly
    // the cut one.
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.document(), whole);
    f.stack->redo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.document(), cut);
}

void TstCopyCut::wholeChart_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("clipped");
    // A release inside only copies, a release outside without Shift deletes without clipping, and
    // Shift or Ctrl+X both clip and delete.
    QTest::newRow("release inside copies") << "inside" << false << true;
    QTest::newRow("release outside deletes") << "outside" << true << false;
    QTest::newRow("release outside with Shift clips and deletes") << "shift" << true << true;
    QTest::newRow("Ctrl+X clips and deletes") << "Ctrl+X" << true << true;
    QTest::newRow("Ctrl+C copies") << "Ctrl+C" << false << true;
}

void TstCopyCut::wholeChart()
{
    QFETCH(QString, how);
    QFETCH(bool, deleted);
    QFETCH(bool, clipped);
    CopyFixture f(QStringLiteral("I 6"));
    QVERIFY(f.active);
    // Plain text is put on the clipboard first, so rows that do not clip can prove the clipboard
    // was left alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const int charts = f.rep->charts().size();
    f.block(QStringLiteral("0"));
    ZDot* dot = f.begin()->dotDown();
    QVERIFY(dot->isVisible());
    // The test requires the dot below Begin to be shown and to report role 16 before acting on it.
    QCOMPARE(dot->role(), 16);

    if (how == QLatin1String("inside") || how == QLatin1String("outside")) {
        f.release(dot, how == QLatin1String("inside"));
    } else if (how == QLatin1String("shift")) {
        f.release(dot, false, Qt::ShiftModifier);
    } else {
        // One Shift+Down makes the dot below Begin current, then Ctrl+C or Ctrl+X acts on it.
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.chart->currentDot(), dot);
        f.key(how == QLatin1String("Ctrl+C") ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
    }
    // A deleting row removes exactly one chart and pushes one step named for it; the other rows
    // leave both unchanged.
    QCOMPARE(f.rep->charts().size(), deleted ? charts - 1 : charts);
    QCOMPARE(f.undoTexts(), deleted ? QStringList{QStringLiteral("Delete current chart")} : QStringList());
    if (clipped)
        QCOMPARE(CopyFixture::clipboardTypes(), QStringList{QStringLiteral("text/gx-schema")});
    else
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    if (deleted) {
        // After the chart is gone the grabber must no longer hold a previous object; undo then
        // brings the chart count back.
        QVERIFY(!f.rep->grabber()->prevZObject());
        f.stack->undo();
        QCOMPARE(f.rep->charts().size(), charts);
    }
}

void TstCopyCut::cutsThatDeleteNothing_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("type");
    // Each row cuts at a dot whose fragment is copied but cannot be removed, so only the clipboard
    // changes.
    QTest::newRow("below a switch header") << "I 4" << "1" << "1" << vblock;
    QTest::newRow("below a fork of parallel processes") << "I Q" << "1" << "1" << vblock;
    QTest::newRow("below a strict deadline's start") << "I 8" << "1" << "1" << vblock;
    QTest::newRow("first case of a two-case switch") << "I 4" << "6" << "6" << "text/gx-variant";
    QTest::newRow("lone loop question") << "I H" << "4" << "4" << vblock;
}

// The fragment goes to the clipboard, the chart keeps it, nothing is pushed,
// and the selection is released all the same.
void TstCopyCut::cutsThatDeleteNothing()
{
    QFETCH(QString, steps);
    QFETCH(QString, selected);
    QFETCH(QString, dot);
    QFETCH(QString, type);
    CopyFixture f(steps);
    QVERIFY(f.active);
    f.block(selected);
    ZDot* at = f.blockDot(dot);
    QVERIFY(at);
    const QString before = f.document();

    ReportRecorder recorder;
    // Passing false makes this a cut, unlike copyAtDot.
    f.copyOrCut(at, false);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(CopyFixture::clipboardTypes(), QStringList{type});
    QCOMPARE(f.stack->count(), 0);
    QVERIFY(!f.selected());
    QCOMPARE(f.document(), before);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstCopyCut::fragmentsWithoutAType_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("dot");
    // The disguise is an id written into the selected element before the action, or -1 to leave it
    // as built.
    QTest::addColumn<int>("disguise");
    QTest::addColumn<QString>("text");
    // The impact is given the action's id, so the fragment matches no known clipboard type.
    QTest::newRow("left attachment of another kind") << "I 6 left:1A" << "1<1" << "1<1" << int(Defs::idAction)
                                                     << "UNKNOW left icon 1";
    QTest::newRow("left run ending at a comment") << "I 6 left:1T left:1A+" << "1<2" << "1<1" << -1
                                                  << "UNKNOW left icon 2";
    QTest::newRow("right attachment of another kind") << "I 6 right:1T" << "1>1" << "1>1" << int(Defs::idAction)
                                                      << "UNKNOW right icon 1";
    QTest::newRow("right run ending at a comment") << "I 6 right:1T right:10+" << "1>2" << "1>1" << -1
                                                   << "UNKNOW right icon 2";
}

// The box names the fault; the clipboard keeps what it held; a cut deletes
// nothing; the selection is released.
void TstCopyCut::fragmentsWithoutAType()
{
    QFETCH(QString, steps);
    QFETCH(QString, selected);
    QFETCH(QString, dot);
    QFETCH(int, disguise);
    QFETCH(QString, text);
    // Every row runs twice, copy then cut, each on a freshly built fixture, so the two passes
    // share no state.
    for (const bool copy : {true, false}) {
        CopyFixture f(steps);
        QVERIFY(f.active);
        if (disguise >= 0)
            f.element(selected)->setID(Defs::DRIdents(disguise));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        f.block(selected);
        ZDot* at = f.blockDot(dot);
        QVERIFY(at);
        const QString before = f.document();

        ReportRecorder recorder;
        f.copyOrCut(at, copy);
        // Exactly one box is expected, raised from the dot's release handler with the row's text
        // and the Critical kind.
        QCOMPARE(recorder.texts(), QStringList{text});
        QCOMPARE(recorder.titles(), QStringList{QStringLiteral("ZDot::mouseReleaseEvent")});
        QCOMPARE(int(recorder.records.first().kind), int(ReportKind::Critical));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(f.stack->count(), 0);
        QCOMPARE(f.document(), before);
        QVERIFY(!f.selected());
    }
}

// An icon of no side stops everything after its box: the icon stays
// selected and the clipboard keeps what it held.
void TstCopyCut::iconOfNoSide()
{
    CopyFixture f(QStringLiteral("I 6"));
    QVERIFY(f.active);
    f.block(QStringLiteral("1"));
    Z_Object* action = f.selected();
    ZDot* dot = f.blockDot(QStringLiteral("1"));
    // The kind is set to 0 after the dot is looked up, because blockDot chooses the dot by kind.
    action->setKindObject(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    ReportRecorder recorder;
    // The direct call cuts with the Shift flag set, bypassing the mouse handling in the fixture.
    dot->copyOrCut(false, true);
    // The kind is restored before any check, so a failing QCOMPARE, which returns from the slot,
    // cannot leave the icon with kind 0.
    action->setKindObject(1);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("NO kind !!!")});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("ZDot::mouseReleaseEvent")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(f.stack->count(), 0);
    // The same object is still selected, unlike the other failure cases, which release the
    // selection.
    QCOMPARE(f.selected(), action);
}

void TstCopyCut::deleteWithoutCurrentDot()
{
    CopyFixture f(QStringLiteral("I 6"));
    QVERIFY(f.active);
    f.block(QStringLiteral("1"));
    // The element is selected but no dot has been made current, so Delete has no block to act on.
    QVERIFY(!f.chart->currentDot());

    ReportRecorder recorder;
    f.key(Qt::Key_Delete);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Need selected block.")});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("Tarvix")});
    QCOMPARE(f.stack->count(), 0);
    // The chart is unchanged: the single action still sits between begin and end.
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "end"}));
}

// Copying a lone question writes it as a whole fork made for the purpose;
// neither that nor anything else of the copy marks the project changed.
void TstCopyCut::copyLeavesTheProjectUnchanged()
{
    CopyFixture f(QStringLiteral("I Y"));
    QVERIFY(f.active);
    f.block(QStringLiteral("1"));
    ZDot* dot = f.blockDot(QStringLiteral("1"));
    // An old stamp is written into both headers, so any modification stamp set by the copy would
    // show as a difference.
    const QString old = QStringLiteral("2000-01-01T00:00:00");
    f.chart->header.lastModifyDateTime = old;
    f.rep->header.lastModifyDateTime = old;
    // The spy counts every change signal from the report during the copy; none may be emitted.
    QSignalSpy changed(f.rep, &GXRep::changedRep);

    f.copyOrCut(dot, true);
    QCOMPARE(CopyFixture::clipboardTypes(), QStringList{vblock});
    // The payload, read as UTF-8, must contain the collector that the made-up fork adds around the
    // question.
    QVERIFY(QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(vblock)).contains(QLatin1String("lcollector")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.chart->header.lastModifyDateTime, old);
    QCOMPARE(f.rep->header.lastModifyDateTime, old);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstCopyCut::dragPictures_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<bool>("inside");
    // Modifiers are stored as int and converted back to keyboard modifiers when the move is built.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("picture");
    const int none = Qt::NoModifier;
    QTest::newRow("action, inside") << "I 6" << "1" << "1" << true << none << "gx_blockV_copy_32x32";
    QTest::newRow("action, outside") << "I 6" << "1" << "1" << false << none << "gx_blockV_cut_32x32";
    // The switch header shows the copy picture even outside, matching the row of
    // cutsThatDeleteNothing where a cut there deletes nothing.
    QTest::newRow("switch header, outside") << "I 4" << "1" << "1" << false << none << "gx_blockV_copy_32x32";
    // The chart rows mirror wholeChart: outside without Shift deletes, with Shift it cuts.
    QTest::newRow("chart, outside") << "" << "0" << "0" << false << none << "gx_blockAll_del_32x32";
    QTest::newRow("chart, outside with Shift") << "" << "0" << "0" << false << int(Qt::ShiftModifier)
                                               << "gx_blockAll_cut_32x32";
    QTest::newRow("impact, outside") << "I 6 left:1A" << "1<1" << "1<1" << false << none << "gx_blockL_cut_32x32";
    QTest::newRow("first of two cases, outside") << "I 4" << "6" << "6" << false << none
                                                 << "gx_variant_copy_32x32";
}

// A drag from a pressed block dot shows what a release there would do.
void TstCopyCut::dragPictures()
{
    QFETCH(QString, steps);
    QFETCH(QString, selected);
    QFETCH(QString, dot);
    QFETCH(bool, inside);
    QFETCH(int, modifiers);
    QFETCH(QString, picture);
    CopyFixture f(steps);
    QVERIFY(f.active);
    f.block(selected);
    ZDot* at = f.blockDot(dot);
    QVERIFY(at && at->isVisible());
    // Centring keeps the dot inside the viewport, so the press point computed by pointOf lands on
    // it.
    f.view->centerOn(at);
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.pointOf(at));
    QVERIFY(at->isPressed());

    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    // (0, 0) is the dot's own origin, inside it; (40, 0) lies outside, the same offset release()
    // uses.
    move.setPos(inside ? QPointF(0, 0) : QPointF(40, 0));
    move.setButtons(Qt::LeftButton);
    move.setModifiers(Qt::KeyboardModifiers(modifiers));
    // The move goes straight to the dot, so the picture depends only on this event's position and
    // modifiers.
    f.rep->sendEvent(at, &move);
    const QPixmap shown = f.view->cursorLabel->pixmap(Qt::ReturnByValue);
    const QImage expected = QPixmap(QStringLiteral(":/images/") + picture + QStringLiteral(".png")).toImage();
    // A missing resource would give a null image, which would make the comparison meaningless, so
    // it fails here instead.
    QVERIFY(!expected.isNull());
    const QString difference = ImageCompare::difference(shown.toImage(), expected);
    // The failure message starts with the picture's name, so a failing row can be told apart from
    // the others.
    QVERIFY2(difference.isEmpty(), qPrintable(picture + QStringLiteral(": ") + difference));
    // The release ends the press begun above, so the dot does not stay pressed after the row.
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.pointOf(at));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
TARVIX_TEST(TstCopyCut)
#include "tst_copycut.moc"
