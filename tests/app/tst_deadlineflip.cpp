#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "editing/chainops.h"
#include "editing/cmdbase.h"
#include "elements/z_deadlines.h"
#include "elements/z_sideicons.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QPointer>
#include <QTest>

namespace {

const QString flipText = QStringLiteral("Revert upper left right");

// A strict deadline below Begin with a comment on its upper node and a chain
// of two comments on its lower node, all on the right (the line is on the
// left); nothing on the undo stack.
struct DeadlineFixture : KeyFixture {
    DeadlineFixture()
    {
        newChart();
        select(begin());
        keys(QStringLiteral("I8"));
        key(Qt::Key_Escape);
        upper = qobject_cast<Z_LeftUpper*>(at(1));
        lower = qobject_cast<Z_LeftDowner*>(at(2));
        if (!upper || !lower)
            return;
        side = upper->leftline;
        upperComment = hangComment(upper, QStringLiteral("on the start"));
        lowerComment = hangComment(lower, QStringLiteral("first on the end"));
        outerComment = hangComment(lowerComment, QStringLiteral("second on the end"));
        chart->doRefresh(true);
        stack->clear();
    }

    Z_CommentRight* hangComment(Z_Object* host, const QString& text)
    {
        auto* comment = new Z_CommentRight;
        comment->setMasterChart(chart);
        comment->text_icon()->baseText()->setPlainText(text);
        comment->setLeftObj(host);
        host->setRightObjR(comment);
        ChainOps::putInto(comment, host);
        return comment;
    }

    // The texts of a node's side chain, from the node outward.
    static QStringList chainTexts(Z_Object* node, bool left)
    {
        QStringList texts;
        for (Z_Object* icon = left ? node->leftObjL() : node->rightObjR(); icon && texts.size() < 10;
             icon = left ? icon->leftObjL() : icon->rightObjR())
            texts << icon->text_icon()->baseText()->toPlainText();
        return texts;
    }

    // The line on the given side of both nodes, the other side free, every
    // comment on the side away from the line.
    void verifySide(bool lineOnRight)
    {
        QCOMPARE(upper->id(), lineOnRight ? int(Defs::idRightUpper) : int(Defs::idLeftUpper));
        QCOMPARE(lower->id(), lineOnRight ? int(Defs::idRightDowner) : int(Defs::idLeftDowner));
        for (Z_ObjectVertical* node : {static_cast<Z_ObjectVertical*>(upper), static_cast<Z_ObjectVertical*>(lower)}) {
            QCOMPARE(node->leftline.data(), lineOnRight ? nullptr : side.data());
            QCOMPARE(node->rightline.data(), lineOnRight ? static_cast<ZPrimaObject*>(side.data()) : nullptr);
        }
        QCOMPARE(side->loopLine, !lineOnRight);
        QCOMPARE(side->scenePos().x() > upper->scenePos().x(), lineOnRight);
        QCOMPARE(chainTexts(upper, lineOnRight), QStringList{"on the start"});
        QCOMPARE(chainTexts(lower, lineOnRight), (QStringList{"first on the end", "second on the end"}));
        QVERIFY(chainTexts(upper, !lineOnRight).isEmpty());
        QVERIFY(chainTexts(lower, !lineOnRight).isEmpty());
    }

    // The comments made first are on the nodes, on the right.
    void verifyOriginals()
    {
        QCOMPARE(upper->rightObjR(), upperComment.data());
        QCOMPARE(lower->rightObjR(), lowerComment.data());
        QCOMPARE(lowerComment->rightObjR(), outerComment.data());
    }

    void flipByKey()
    {
        select(upper);
        key(Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    }

    QPointer<Z_LeftUpper> upper;
    QPointer<Z_LeftDowner> lower;
    QPointer<Z_VLine> side;
    QPointer<Z_Object> upperComment;
    QPointer<Z_Object> lowerComment;
    QPointer<Z_Object> outerComment;
};

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A strict deadline moved to the other side of its line, with every comment
// chain of its two nodes, as one undoable step.
class TstDeadlineFlip : public QObject
{
    Q_OBJECT

private slots:
    void flipUndoRedoAndFlipBack();
    void flipCallers_data();
    void flipCallers();
    void keyRefused();
    void stackDestroyedInEachState_data();
    void stackDestroyedInEachState();
    void editedTwinNotReplaced();
};

void TstDeadlineFlip::flipUndoRedoAndFlipBack()
{
    DeadlineFixture f;
    QVERIFY(f.active);
    QVERIFY(f.upper && f.lower && f.side);
    QVERIFY_CHART(f.chart, f.stack);
    f.verifySide(false);
    const QString document = f.document();
    const QString links = chartLinks(f.chart);

    f.flipByKey();
    QCOMPARE(f.undoTexts(), QStringList{flipText});
    QVERIFY_CHART(f.chart, f.stack);
    f.verifySide(true);
    // The comments that were there are out of the chart, kept for undo.
    for (Z_Object* comment : {f.upperComment.data(), f.lowerComment.data(), f.outerComment.data()})
        QVERIFY(!comment->scene());
    QPointer<Z_Object> upperTwin = f.upper->leftObjL();
    QPointer<Z_Object> outerTwin = f.lower->leftObjL()->leftObjL();
    QVERIFY(qobject_cast<Z_CommentLeft*>(upperTwin));
    QVERIFY(qobject_cast<Z_CommentLeft*>(outerTwin));
    const QString flipped = chartLinks(f.chart);

    // Undo gives back the very objects, and the same document.
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    f.verifySide(false);
    QCOMPARE(f.upper->rightObjR(), f.upperComment.data());
    QCOMPARE(f.lower->rightObjR(), f.lowerComment.data());
    QCOMPARE(f.lowerComment->rightObjR(), f.outerComment.data());
    QCOMPARE(f.document(), document);
    QCOMPARE_LINKS(chartLinks(f.chart), links);
    QVERIFY(!upperTwin->scene());

    f.stack->redo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.upper->leftObjL(), upperTwin.data());
    QCOMPARE(f.lower->leftObjL()->leftObjL(), outerTwin.data());
    QCOMPARE_LINKS(chartLinks(f.chart), flipped);

    // A second flip brings the line back to the left with the very comments
    // that were there first; undo and redo of it swap the same two sets.
    f.flipByKey();
    QCOMPARE(f.undoTexts(), (QStringList{flipText, flipText}));
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY_CHART(f.chart, f.stack);
        f.verifySide(false);
        f.verifyOriginals();
        QVERIFY(!upperTwin->scene());
        QCOMPARE(f.document(), document);
        QCOMPARE_LINKS(chartLinks(f.chart), links);

        f.stack->undo();
        QVERIFY_CHART(f.chart, f.stack);
        f.verifySide(true);
        QCOMPARE(f.upper->leftObjL(), upperTwin.data());
        QCOMPARE(f.lower->leftObjL()->leftObjL(), outerTwin.data());
        QCOMPARE_LINKS(chartLinks(f.chart), flipped);
        f.stack->redo();
    }

    f.stack->undo();
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    f.verifyOriginals();
    QCOMPARE(f.document(), document);

    // The chains out of the chart go with the commands that hold them.
    f.stack->clear();
    runDeferredDeletes();
    QVERIFY(!upperTwin);
    QVERIFY(!outerTwin);
    QVERIFY(f.upperComment && f.outerComment);
}

void TstDeadlineFlip::flipCallers_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("key") << "key";
    QTest::newRow("tool button") << "button";
    QTest::newRow("body handle") << "body";
}

void TstDeadlineFlip::flipCallers()
{
    QFETCH(QString, caller);
    DeadlineFixture f;
    QVERIFY(f.active);
    QVERIFY(f.upper);
    f.select(f.upper);
    QVERIFY(f.window->ui->tbRearrangeStrictDeadline->isEnabled());
    for (int press = 0; press < 2; ++press) {
        if (caller == QLatin1String("key")) {
            f.flipByKey();
        } else if (caller == QLatin1String("button")) {
            f.window->ui->tbRearrangeStrictDeadline->click();
        } else {
            const QPointF middle = f.upper->mapToScene(f.upper->boundingRect().center());
            f.view->centerOn(middle);
            const QPoint at = f.view->mapFromScene(middle);
            QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QCOMPARE(f.stack->count(), press + 1);
        QCOMPARE(f.stack->text(press), flipText);
        QVERIFY_CHART(f.chart, f.stack);
        f.verifySide(press == 0);
    }
}

// Nothing is flipped in Trace mode, for another selected icon, nor without
// a selection.
void TstDeadlineFlip::keyRefused()
{
    DeadlineFixture f;
    QVERIFY(f.active);
    f.select(f.upper);
    f.window->setRepMode(Defs::rmTrace, 0);
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
    f.key(Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    f.window->clickedRearrangeStrictDeadline();
    QCOMPARE(f.stack->count(), 0);
    f.window->setRepMode(Defs::rmActual, 0);
    for (Z_Object* other : {static_cast<Z_Object*>(f.lower.data()), static_cast<Z_Object*>(f.begin()),
                            static_cast<Z_Object*>(nullptr)}) {
        if (other)
            f.select(other);
        else
            f.rep->grabber()->detachZObject(true);
        f.key(Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
        f.window->clickedRearrangeStrictDeadline();
        QCOMPARE(f.stack->count(), 0);
    }
    f.verifySide(false);
}

void TstDeadlineFlip::stackDestroyedInEachState_data()
{
    QTest::addColumn<int>("flips");
    QTest::addColumn<int>("undos");
    QTest::newRow("flipped") << 1 << 0;
    QTest::newRow("flip undone") << 1 << 1;
    QTest::newRow("flipped back") << 2 << 0;
    QTest::newRow("flip back undone") << 2 << 1;
    QTest::newRow("both undone") << 2 << 2;
    QTest::newRow("flipped three times") << 3 << 0;
    QTest::newRow("third flip undone") << 3 << 1;
}

// Whatever state the flips are in when the stack goes, the comments in the
// chart stay and those out of it are released, each once.
void TstDeadlineFlip::stackDestroyedInEachState()
{
    QFETCH(int, flips);
    QFETCH(int, undos);
    DeadlineFixture f;
    QVERIFY(f.active);
    QVERIFY(f.upper && f.lower);
    const QList<QPointer<Z_Object>> originals = {f.upperComment, f.lowerComment, f.outerComment};
    f.flipByKey();
    const QList<QPointer<Z_Object>> twins = {f.upper->leftObjL(), f.lower->leftObjL(),
                                             f.lower->leftObjL()->leftObjL()};
    for (int flip = 1; flip < flips; ++flip)
        f.flipByKey();
    QCOMPARE(f.stack->count(), flips);
    for (int undo = 0; undo < undos; ++undo)
        f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    const bool originalsIn = (flips - undos) % 2 == 0;
    // However many flips, the stack holds one pair of chains out of the
    // chart: the first comments or their first twins.
    QSet<ZPrimaObject*> owned;
    for (int i = 0; i < f.stack->count(); ++i)
        for (ZPrimaObject* element : static_cast<const CmdBase*>(f.stack->command(i))->ownedElements())
            owned.insert(element);
    const QSet<ZPrimaObject*> outHeads = originalsIn ? QSet<ZPrimaObject*>{twins.at(0), twins.at(1)}
                                                     : QSet<ZPrimaObject*>{originals.at(0), originals.at(1)};
    QCOMPARE(owned, outHeads);
    f.verifySide(!originalsIn);
    for (const QPointer<Z_Object>& comment : originals + twins)
        QCOMPARE(bool(comment->scene()), originalsIn == originals.contains(comment));

    f.stack->clear();
    runDeferredDeletes();
    for (const QPointer<Z_Object>& comment : originals)
        QCOMPARE(bool(comment), originalsIn);
    for (const QPointer<Z_Object>& comment : twins)
        QCOMPARE(bool(comment), !originalsIn);
    f.verifySide(!originalsIn);
}

// A twin edited after it came in is what the next flip carries over: the
// earlier comments would bring back the old text.
void TstDeadlineFlip::editedTwinNotReplaced()
{
    DeadlineFixture f;
    QVERIFY(f.active);
    QVERIFY(f.upper);
    f.flipByKey();
    QPointer<Z_Object> twin = f.upper->leftObjL();
    QVERIFY(twin);
    twin->text_icon()->baseText()->setPlainText(QStringLiteral("edited"));
    f.flipByKey();
    QVERIFY_CHART(f.chart, f.stack);
    QVERIFY(f.upper->rightObjR() != f.upperComment.data());
    QCOMPARE(f.upper->rightObjR()->text_icon()->baseText()->toPlainText(), QStringLiteral("edited"));
    // The lower node's chains were left alone, so its first comments are back.
    QCOMPARE(f.lower->rightObjR(), f.lowerComment.data());
    QCOMPARE(f.lowerComment->rightObjR(), f.outerComment.data());

    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.upper->leftObjL(), twin.data());
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.upper->rightObjR(), f.upperComment.data());
    f.stack->clear();
    runDeferredDeletes();
    QVERIFY(f.upperComment && !twin);
}

TARVIX_TEST(TstDeadlineFlip)
#include "tst_deadlineflip.moc"
