#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "model/report.h"
#include "model/zdot.h"

#include <QKeySequence>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The element names the document links to but does not hold.
QStringList strangers(const QString& xml)
{
    QSet<QString> held;
    QStringList linked;
    const QRegularExpression named(QStringLiteral("<(\\w+) v=\"(obj\\{[^\"]+\\})\""));
    for (auto it = named.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) == QLatin1String("un"))
            held.insert(match.captured(2));
        else
            linked << match.captured(2);
    }
    QStringList missing;
    for (const QString& name : qAsConst(linked)) {
        if (!held.contains(name))
            missing << name;
    }
    return missing;
}

// Replays a list of steps as a user does them: a key sequence in its written
// form ("I", "6", "Esc", "Ctrl+Alt+Return"), "click:n" on the n-th icon in
// the chart's walk order (0 is Begin) and "cut:n", the cut from the selected
// icon to the n-th dot shown ("cut:sel": to the repository's selected dot).
void play(KeyFixture& f, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1String("click:"))) {
            // Just inside the icon's left edge, where no text lies to be
            // opened by the click.
            if (Z_Object* icon = f.icon(step.mid(6).toInt())) {
                const QRectF own = icon->boundingRect();
                const QPointF at = icon->mapToScene(QPointF(own.left() + 4, own.center().y()));
                QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->mapFromScene(at));
            }
        } else if (step == QLatin1String("cut:sel")) {
            f.window->deleteBlockDown(f.rep->selectedDot());
        } else if (step.startsWith(QLatin1String("cut:"))) {
            const int index = step.mid(4).toInt();
            if (index < f.chart->listShownDots.size())
                f.window->deleteBlockDown(f.chart->listShownDots.at(index));
        } else {
            const int combined = QKeySequence::fromString(step)[0];
            f.key(Qt::Key(combined & ~Qt::KeyboardModifierMask),
                  Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        }
    }
}

QStringList shownDots(GXChart* chart)
{
    QStringList dots;
    for (const QPointer<ZDot>& dot : qAsConst(chart->listShownDots))
        dots << (dot && dot->master() ? Defs::tagName(dot->master()->id()) : QStringLiteral("-"));
    return dots;
}

} // namespace

// The cut of a run of icons takes only whole constructs: a part of one would
// leave links to what went, in the chart and in its saved document.
class TstBlockCut : public QObject
{
    Q_OBJECT

private slots:
    void partOfAConstructIsRefused_data();
    void partOfAConstructIsRefused();
    void wholeForLoopIsCut();
    void forStartOffersItsDotOnce();
    void firstCaseRunningToItsLinesFootStays();
    void caseHoldingAForEndWithoutItsStartIsRefused();
};

void TstBlockCut::partOfAConstructIsRefused_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("cut");

    QTest::newRow("FOR end alone") << "I B click:2" << "cut:0";
    QTest::newRow("FOR start alone") << "I B click:1" << "cut:0";
    QTest::newRow("strict FOR start alone") << "I G click:1" << "cut:0";
    QTest::newRow("strict deadline's lower icon without its upper")
        << "I 6 click:0 Ctrl+Alt+Return 8 6 Esc" << "cut:1";
    QTest::newRow("strict deadline's upper icon alone") << "I 8 click:1" << "cut:0";
    QTest::newRow("question alone") << "I Y click:1" << "cut:0";
    QTest::newRow("switch header alone") << "I 4 click:1" << "cut:0";
    QTest::newRow("question at its Insert-mode dot") << "I Y click:1 I" << "cut:sel";
    QTest::newRow("strict deadline's lower icon at its Insert-mode dot") << "I 8 click:5 I" << "cut:sel";
    QTest::newRow("loop's head at its Insert-mode dot") << "I H click:1 I" << "cut:sel";
}

// The refused cut says so, pushes nothing and leaves the chart and its
// document as they were.
void TstBlockCut::partOfAConstructIsRefused()
{
    QFETCH(QString, steps);
    QFETCH(QString, cut);
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    play(f, steps);
    const int pushed = f.stack->count();
    // A switch just inserted settles its shifts only on a second layout,
    // which the cut's own refresh would make; that is not the cut's doing.
    f.chart->doRefresh(true);
    const QString before = f.document();
    QVERIFY(strangers(before).isEmpty());

    ReportRecorder recorder;
    play(f, cut);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("MainWindow::cmd_deleteBlockDown")});
    QCOMPARE(f.stack->count(), pushed);
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.document(), before);
}

// Both ends of a FOR loop go together, and the document keeps no link to
// either; undo brings both back linked to each other.
void TstBlockCut::wholeForLoopIsCut()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    play(f, QStringLiteral("I B click:1"));
    const QString before = f.document();

    ReportRecorder recorder;
    play(f, QStringLiteral("cut:1"));
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(f.mainLine(), (QStringList{"begin", "end"}));
    QVERIFY_CHART(f.chart, f.stack);
    const QString after = f.document();
    QVERIFY2(strangers(after).isEmpty(), qPrintable(after));
    QVERIFY(!after.contains(QLatin1String("<f_")));

    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.document(), before);
    f.stack->redo();
    QCOMPARE(f.document(), after);
}

void TstBlockCut::forStartOffersItsDotOnce()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    f.select(f.begin());
    play(f, QStringLiteral("I B click:1"));
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    QCOMPARE(shownDots(f.chart), (QStringList{"for", "for_end"}));
}

namespace {

// The palette key at the dot below or right of the icon, in Insert mode.
void insertAt(KeyFixture& f, Z_ObjectVertical* icon, Qt::Key side, Qt::Key k)
{
    QTest::mouseMove(f.view->viewport(), QPoint(1, 1));
    f.select(icon);
    f.key(Qt::Key_I);
    f.key(side);
    f.key(k);
    f.key(Qt::Key_Escape);
}

// A route link by presses: the source dot after the hover, then the first
// target offered on that kind of icon with that role.
bool route(KeyFixture& f, ZDot* source, int targetKind, int role)
{
    f.chart->hideDots();
    f.hover(f.begin());
    f.clickDot(source);
    for (ZDot* each : f.shownDots()) {
        if (each->role() == role && each->master()->id() == targetKind) {
            f.clickDot(each);
            return true;
        }
    }
    return false;
}

} // namespace

// A switch of three cases on the second case column of another switch; two
// route links move its collectors off that column (one onto its leftmost
// column, the other turned into a loop up). Its first case now runs to the
// foot of the outer column, and no column of the switch leads back into
// that line. The cut of that case takes nothing out (there is no column to
// pull into its place), above all not the outer column with the switch.
void TstBlockCut::firstCaseRunningToItsLinesFootStays()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    insertAt(f, f.begin(), Qt::Key_Down, Qt::Key_4);
    Z_ObjectVertical* outerEmitter = f.begin()->belowObjV()->belowObjV();
    auto* column = qobject_cast<Z_VLine*>(outerEmitter->rightline.data());
    insertAt(f, outerEmitter, Qt::Key_Right, Qt::Key_R);
    QVERIFY(column->leftVLine());
    insertAt(f, column->firstObjV()->belowObjV(), Qt::Key_Down, Qt::Key_4);
    Z_ObjectVertical* emitter = column->firstObjV()->belowObjV()->belowObjV()->belowObjV();
    QCOMPARE(emitter->id(), int(Defs::idChoiceEmitter));
    insertAt(f, emitter, Qt::Key_Right, Qt::Key_R);
    Z_ObjectVertical* first = emitter->belowObjV();
    auto* leftmost = qobject_cast<Z_VLine*>(emitter->rightline.data());
    QVERIFY(route(f, leftmost->belowObjV()->dotRight(), Defs::idVariant, 9));
    QVERIFY(route(f, first->belowObjV()->dotRight(), Defs::idVariant, 7));
    QCOMPARE(KeyFixture::lineTags(column), (QStringList{"vprimary", "variant", "arrow_emitter", "choice",
                                                        "choice_emitter", "variant", "vterminator"}));
    QVERIFY_CHART(f.chart, f.stack);
    const int entries = f.stack->count();
    const QString before = f.document();

    f.clickIcon(first);
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    f.key(Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(f.stack->count(), entries);
    QCOMPARE(f.document(), before);
    QVERIFY(column->scene());
}

// A switch loop inside a FOR loop on a case column of another switch: its
// first case runs on to the column's foot, past the FOR end. A case added to
// it joins that line below the FOR end, so the first case holds the FOR end
// but not its start. Its cut would leave the start's partner outside the
// chart; it is refused as the cut of a run holding part of a construct is,
// before anything reaches the clipboard.
void TstBlockCut::caseHoldingAForEndWithoutItsStartIsRefused()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    insertAt(f, f.begin(), Qt::Key_Down, Qt::Key_4);
    Z_ObjectVertical* outerEmitter = f.begin()->belowObjV()->belowObjV();
    auto* column = qobject_cast<Z_VLine*>(outerEmitter->rightline.data());
    insertAt(f, column->firstObjV()->belowObjV(), Qt::Key_Down, Qt::Key_B);
    Z_ObjectVertical* forStart = column->firstObjV()->belowObjV()->belowObjV();
    insertAt(f, forStart, Qt::Key_Down, Qt::Key_F);
    Z_ObjectVertical* emitter = forStart->belowObjV()->belowObjV()->belowObjV();
    QCOMPARE(emitter->id(), int(Defs::idChoiceEmitter));
    insertAt(f, emitter, Qt::Key_Right, Qt::Key_R);
    QCOMPARE(KeyFixture::lineTags(column),
             (QStringList{"vprimary", "variant", "for", "arrow_emitter", "choice", "choice_emitter", "variant",
                          "for_end", "lcollector", "vterminator"}));
    QVERIFY_CHART(f.chart, f.stack);
    const int entries = f.stack->count();
    const QString before = f.document();

    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    ReportRecorder recorder;
    f.clickIcon(emitter->belowObjV());
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.chart->currentDot()->master()->id(), int(Defs::idForend));
    f.key(Qt::Key_X, Qt::ControlModifier);
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("MainWindow::cmd_deleteBlockVariant_akaBlockDown")});
    QCOMPARE(f.stack->count(), entries);
    QCOMPARE(f.document(), before);
    const QMimeData* clipped = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QVERIFY(!clipped || clipped->formats().isEmpty());
}

TARVIX_TEST(TstBlockCut)
#include "tst_blockcut.moc"
