#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "editing/chainops.h"
#include "elements/z_deadlines.h"
#include "elements/z_sideicons.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "view/zdot.h"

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
        comment->text_icon->baseText()->setPlainText(text);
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
            texts << icon->text_icon->baseText()->toPlainText();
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

    // A second flip brings the line back to the left with the comments.
    f.flipByKey();
    QCOMPARE(f.undoTexts(), (QStringList{flipText, flipText}));
    QVERIFY_CHART(f.chart, f.stack);
    f.verifySide(false);
    QVERIFY(!upperTwin->scene());

    f.stack->undo();
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.upper->rightObjR(), f.upperComment.data());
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

TARVIX_TEST(TstDeadlineFlip)
#include "tst_deadlineflip.moc"
