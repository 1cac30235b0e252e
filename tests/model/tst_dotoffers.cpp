/*
 * Checks which connection dots icons offer: the palette button sets generateLins computes for an
 * icon's sides, the dots shown on hover as the repository mode, clipboard types and current
 * palette button allow, the hiding of dots with their marks and roles, and the ends of a block
 * marked by showDotsForBlock. Tests build an ActionChart (Begin, an action, End) or a LayoutChart
 * with a fork, hang side attachments, then read dot visibility, roles and the chart's
 * listShownDots. A ReportRecorder catches reports, so a test can demand none or name the ones it
 * expects, and cleanup empties the clipboard after every test.
 */
#include "tests/common/testregistry.h"

#include "tests/common/fakeshell.h"
#include "tests/elements/elementfixtures.h"
#include "tests/model/tst_layoutfixture.h"

#include "elements/z_action.h"
#include "elements/z_pause.h"
#include "elements/z_sideicons.h"
#include "model/report.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneHoverEvent>
#include <QMimeData>
#include <QTest>

namespace {

// A shell that answers the current palette button and records mode changes.
class ButtonShell : public FakeShell
{
public:
    // The preset button is returned as the current palette button; -1 stands for none in these
    // tests.
    int curIdButton() const override { return button; }
    // Mode changes are only recorded, so a test can tell whether a hover asked for one.
    void setRepMode(Defs::RepMode mode, int) override { modes.append(mode); }

    int button = -1;
    QList<int> modes;
};

// An empty list clears the clipboard; otherwise one QMimeData carries every type with the same
// payload, and the clipboard takes ownership of it.
void setClipboardTypes(const QStringList& types)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (types.isEmpty()) {
        clipboard->clear(QClipboard::Clipboard);
        return;
    }
    auto* data = new QMimeData;
    for (const QString& type : types)
        data->setData(type, QByteArray("<gxstruct/>"));
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

// A chart with an action between its Begin and End, laid out.
struct ActionChart : ChartFixture {
    // The action is linked to its neighbours both ways before the refresh lays the chart out.
    ActionChart()
    {
        begin = line()->firstObjV();
        end = begin->belowObjV();
        action = make<Z_Action>();
        action->setAboveObjV(begin);
        action->setBelowObjV(end);
        begin->setBelowObjV(action);
        end->setAboveObjV(action);
        chart->doRefresh(false);
    }

    template <class T>
    T* hangLeft(Z_Object* host)
    {
        // The side and its host are linked both ways; hung on an attachment, it goes one step
        // further out.
        auto* side = attach<T>(host);
        side->setRightObj(host);
        host->setLeftObjL(side);
        return side;
    }
    template <class T>
    T* hangRight(Z_Object* host)
    {
        auto* side = attach<T>(host);
        side->setLeftObj(host);
        host->setRightObjR(side);
        return side;
    }

    Z_ObjectVertical* begin = nullptr;
    Z_ObjectVertical* end = nullptr;
    Z_Action* action = nullptr;
};

// The names come in the order up, down, left, right, joined by spaces, and are empty when no dot
// shows, so they compare with the data column as text.
QString shownDots(const Z_Object* icon)
{
    QStringList result;
    if (icon->dotUp()->isVisible())
        result << QStringLiteral("up");
    if (icon->dotDown()->isVisible())
        result << QStringLiteral("down");
    if (icon->dotLeft()->isVisible())
        result << QStringLiteral("left");
    if (icon->dotRight()->isVisible())
        result << QStringLiteral("right");
    return result.join(' ');
}

using Buttons = QSet<int>;

} // namespace

class TstDotOffers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setClipboardTypes({}); }
    void paletteSets_data();
    void paletteSets();
    void outwardSets_data();
    void outwardSets();
    void otherChartKinds_data();
    void otherChartKinds();
    void hoverOffers_data();
    void hoverOffers();
    void leftCommentSkipsAWait();
    void hideDotsClearsRoles();
    void chartHidesEveryDotItShowed();
    void sideBlockEnds();
    void blockEndsOnALine_data();
    void blockEndsOnALine();
};

void TstDotOffers::paletteSets_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<Buttons>("leftSet");
    QTest::addColumn<Buttons>("rightSet");

    // Bare, the action offers {5, 21, 23} on the left and {16, 23} on the right; a comment on a
    // side takes 23 away from that side, and an impact, parameter, synchro or wait leaves that
    // side's set empty.
    QTest::newRow("bare icon") << "" << "" << Buttons{5, 21, 23} << Buttons{16, 23};
    QTest::newRow("comments on both sides") << "comment" << "comment" << Buttons{5, 21} << Buttons{16};
    QTest::newRow("impact and parameter") << "impact" << "param" << Buttons{} << Buttons{};
    QTest::newRow("synchro and wait") << "synchro" << "wait" << Buttons{} << Buttons{};
}

void TstDotOffers::paletteSets()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(Buttons, leftSet);
    QFETCH(Buttons, rightSet);

    ReportRecorder recorder;
    ActionChart c;
    if (left == QLatin1String("comment"))
        c.hangLeft<Z_CommentLeft>(c.action);
    else if (left == QLatin1String("impact"))
        c.hangLeft<Z_Impact>(c.action);
    else if (left == QLatin1String("synchro"))
        c.hangLeft<Z_Synchro>(c.action);
    if (right == QLatin1String("comment"))
        c.hangRight<Z_CommentRight>(c.action);
    else if (right == QLatin1String("param"))
        c.hangRight<Z_Param>(c.action);
    else if (right == QLatin1String("wait"))
        c.hangRight<Z_Wait>(c.action);

    // The down set is verticalBlockIds whatever hangs at the sides.
    c.action->generateLins();

    QCOMPARE(c.action->linsDown(), Defs::verticalBlockIds);
    QCOMPARE(c.action->linsLeft(), leftSet);
    QCOMPARE(c.action->linsRight(), rightSet);
    QCOMPARE(recorder.count(), 0);
}

void TstDotOffers::outwardSets_data()
{
    QTest::addColumn<bool>("further");
    QTest::addColumn<Buttons>("leftSet");
    QTest::newRow("outermost: a comment may follow") << false << Buttons{23};
    QTest::newRow("another one further out") << true << Buttons{};
}

// The impact offers {23} on its left only while it is outermost. The down and right sets set by
// hand survive, so the host's rule rewrites just the attachment's left set.
void TstDotOffers::outwardSets()
{
    QFETCH(bool, further);
    QFETCH(Buttons, leftSet);

    ActionChart c;
    auto* impact = c.hangLeft<Z_Impact>(c.action);
    if (further)
        c.hangLeft<Z_CommentLeft>(impact);
    impact->setLinsDown({1});
    impact->setLinsRight({2});

    // The host's rule recomputes its first attachment too.
    c.action->generateLins();

    QCOMPARE(impact->linsLeft(), leftSet);
    QCOMPARE(impact->linsDown(), Buttons{1});
    QCOMPARE(impact->linsRight(), Buttons{2});
}

void TstDotOffers::otherChartKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("kind 2") << 2 << "UNKNOW kind <kcSDL>";
    QTest::newRow("kind 0") << 0 << "UNKNOW kind of chart";
}

// For kinds 0 and 2, each generateLins reports with a text naming the kind and leaves the left
// sets set by hand unchanged.
void TstDotOffers::otherChartKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    ActionChart c;
    auto* impact = c.hangLeft<Z_Impact>(c.action);
    c.action->setLinsLeft({7});
    impact->setLinsLeft({8});
    c.chart->setKind(kind);
    // Made after the setup, so only the two generateLins reports are caught.
    ReportRecorder recorder;

    c.action->generateLins();
    impact->generateLins();

    QCOMPARE(recorder.titles(),
             (QStringList{"Z_ObjectVertical::generateLins", "Z_ObjectLeft::generateLins"}));
    QCOMPARE(recorder.texts(), (QStringList{text, text}));
    QCOMPARE(c.action->linsLeft(), Buttons{7});
    QCOMPARE(impact->linsLeft(), Buttons{8});
}

// In mode 11 a plain block fragment brings only the down dot, and a vertical comment brings all
// three. Impact 1 shows left even beside a left comment, while impact 2 and parameter 2 show
// nothing once their side is taken. In mode 10 the button decides: -1 gives all three, the
// parameter button right only, the action button down and left. Modes 4 and 18 offer nothing, and
// no row shows the up dot.
void TstDotOffers::hoverOffers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clipboard");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("attached");
    QTest::addColumn<QString>("dots");

    const QStringList none;
    QTest::newRow("block fragment") << 11 << QStringList{"text/gx-vblock"} << -1 << "" << "down";
    QTest::newRow("block with a vertical comment")
        << 11 << QStringList{"text/gx-vcomment"} << -1 << "" << "down left right";
    QTest::newRow("left comment") << 12 << QStringList{"text/gx-lcomment"} << -1 << ""
                                  << "down left right";
    QTest::newRow("impact of the first kind beside a comment")
        << 12 << QStringList{"text/gx-limpact1"} << -1 << "comment_left" << "left";
    QTest::newRow("impact of the second kind needs a free side")
        << 12 << QStringList{"text/gx-limpact2"} << -1 << "comment_left" << "";
    QTest::newRow("synchro of the second kind") << 12 << QStringList{"text/gx-lsynchro2"} << -1
                                                << "" << "left";
    QTest::newRow("wait has no test here") << 13 << QStringList{"text/gx-rwait"} << -1 << "" << "";
    QTest::newRow("parameter of the second kind") << 13 << QStringList{"text/gx-rparam2"} << -1
                                                  << "" << "right";
    QTest::newRow("parameter of the second kind, side taken")
        << 13 << QStringList{"text/gx-rparam2"} << -1 << "comment_right" << "";
    QTest::newRow("right comment") << 13 << QStringList{"text/gx-rcomment"} << -1 << ""
                                   << "down left right";
    QTest::newRow("any button") << 10 << none << -1 << "" << "down left right";
    QTest::newRow("parameter button") << 10 << none << int(Defs::ibParametrs) << "" << "right";
    QTest::newRow("action button") << 10 << none << int(Defs::ibAction) << "" << "down left";
    QTest::newRow("block mode offers nothing") << 4 << QStringList{"text/gx-vblock"} << 5 << ""
                                               << "";
    QTest::newRow("insert mode offers nothing") << 18 << none << 5 << "" << "";
}

void TstDotOffers::hoverOffers()
{
    QFETCH(int, mode);
    QFETCH(QStringList, clipboard);
    QFETCH(int, button);
    QFETCH(QString, attached);
    QFETCH(QString, dots);

    ButtonShell shell;
    ReportRecorder recorder;
    ActionChart c;
    if (attached == QLatin1String("comment_left"))
        c.hangLeft<Z_CommentLeft>(c.action);
    else if (attached == QLatin1String("comment_right"))
        c.hangRight<Z_CommentRight>(c.action);
    // Laid out again so the side just hung takes part.
    c.chart->doRefresh(false);
    shell.button = button;
    setClipboardTypes(clipboard);
    // The mode is set after the button and clipboard that the hover reads.
    c.rep.setMode(Defs::RepMode(mode));

    // Entering any icon makes every icon of the chart offer its dots.
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    c.rep.sendEvent(c.begin, &enter);

    // Hovering asks for no mode change and reports nothing.
    QVERIFY(c.begin->hovered);
    QCOMPARE(shownDots(c.action), dots);
    QCOMPARE(shell.modes, QList<int>());
    QCOMPARE(recorder.count(), 0);

    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    c.rep.sendEvent(c.begin, &leave);
    QVERIFY(!c.begin->hovered);
    // Leaving keeps the dots that entering showed.
    QCOMPARE(shownDots(c.action), dots);
}

void TstDotOffers::leftCommentSkipsAWait()
{
    ButtonShell shell;
    ActionChart c;
    auto* wait = c.hangRight<Z_Wait>(c.action);
    c.chart->doRefresh(false);
    // The wait's right set allows 23, so only the left-comment rule can keep its right dot hidden.
    wait->setLinsRight({23});
    c.rep.setMode(Defs::rmNotSelected);

    // Nothing selected: the hover asks for the route break instead.
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    c.rep.sendEvent(c.action, &enter);
    // With nothing selected the hover asks for rmRouteBreak rather than showing dots.
    QCOMPARE(shell.modes, QList<int>{Defs::rmRouteBreak});

    setClipboardTypes({QStringLiteral("text/gx-lcomment")});
    c.action->showDotsForLeft();
    QVERIFY(!wait->dotRight()->isVisible());
}

void TstDotOffers::hideDotsClearsRoles()
{
    ActionChart c;
    c.rep.setMode(Defs::rmInsert);
    c.action->showDots();
    // Shown in insert mode, the down, left and right dots carry roles 2, 3 and 4.
    QCOMPARE(c.action->dotDown()->role(), 2);
    QCOMPARE(c.action->dotLeft()->role(), 3);
    QCOMPARE(c.action->dotRight()->role(), 4);
    c.action->dotDown()->setMarked(true);

    c.action->hideDots();

    // Every dot, up included, ends hidden, unmarked and with role 0.
    for (ZDot* dot : {c.action->dotUp(), c.action->dotDown(), c.action->dotLeft(), c.action->dotRight()}) {
        QVERIFY(!dot->isVisible());
        QVERIFY(!dot->isMarked());
        QCOMPARE(dot->role(), 0);
    }
}

// Hiding a chart's dots goes over the dots that left their rest, however they
// did; every dot of every icon is at rest after it, in every chart of the
// repository.
void TstDotOffers::chartHidesEveryDotItShowed()
{
    ActionChart c;
    auto* comment = c.hangLeft<Z_CommentLeft>(c.action);
    auto* other = new GXChart(&c.rep, 2000, 0, 1, QString());
    c.rep.addChart(other);
    other->doRefresh(false);
    c.chart->doRefresh(false);
    // Gathered from both charts' vertical icons and the comment's two side dots.
    QList<ZDot*> dots;
    for (GXChart* chart : {c.chart, other}) {
        for (Z_ObjectVertical* icon : qAsConst(chart->listObjV))
            dots << icon->dotUp() << icon->dotDown() << icon->dotLeft() << icon->dotRight();
    }
    dots << comment->dotLeft() << comment->dotRight();

    // Dots leave their rest in several ways: through showDots, through showDotsForBlock, by a
    // mark, by a role alone, by setDotVisible, and on an icon given its chart only afterwards.
    c.action->showDots();
    c.chart->showDotsForBlock(comment, nullptr, comment, false, 23);
    c.begin->dotDown()->setMarked(true);
    // A role on a dot never shown, and a dot shown while its icon was in no
    // chart yet.
    c.end->dotUp()->setRole(7);
    other->startVLine()->firstObjV()->dotDown()->setDotVisible(true);
    auto* late = new Z_Action(c.line());
    late->dotDown()->setDotVisible(true);
    late->setParent(c.line());
    late->setVLine(c.line());
    late->setMasterChart(c.chart);
    dots << late->dotDown();

    // One call on the repository puts them all at rest and empties the chart's list.
    c.rep.hideChartDots();
    for (ZDot* dot : qAsConst(dots)) {
        QVERIFY(!dot->isVisible());
        QVERIFY(!dot->isMarked());
        QCOMPARE(dot->role(), 0);
    }
    QVERIFY(c.chart->listShownDots.isEmpty());

    // Shown again, hidden again: the list a chart keeps starts anew.
    c.action->showDots();
    QVERIFY(c.action->dotDown()->isVisible());
    // The chart's own hideDots also reaches a dot shown after that list was emptied.
    c.chart->hideDots();
    QVERIFY(!c.action->dotDown()->isVisible());
    QCOMPARE(c.action->dotDown()->role(), 0);
}

void TstDotOffers::sideBlockEnds()
{
    ActionChart c;
    auto* near = c.hangLeft<Z_CommentLeft>(c.action);
    auto* far = c.hangLeft<Z_CommentLeft>(near);
    c.chart->doRefresh(false);

    // A block of left attachments ends at each attachment from the head in.
    c.chart->showDotsForBlock(far, nullptr, far, false, 23);
    // The right dots of far and near get role 23, the action's right dot keeps 0, and only those
    // two dots are listed.
    QCOMPARE(far->dotRight()->role(), 23);
    QCOMPARE(near->dotRight()->role(), 23);
    QVERIFY(near->dotRight()->isVisible());
    QCOMPARE(c.action->dotRight()->role(), 0);
    QCOMPARE(c.chart->listShownDots.size(), 2);

    // A head that is neither on a line nor at a side.
    ReportRecorder recorder;
    // Kind 0 is neither a line icon nor a side; the call reports "UNKNOW kind" and adds no dot to
    // the list.
    near->setKindObject(0);
    c.chart->showDotsForBlock(near, nullptr, near, false, 23);
    QCOMPARE(recorder.titles(), QStringList{"GXChart::showDotsForBlock"});
    QCOMPARE(recorder.texts(), QStringList{"UNKNOW kind"});
    QCOMPARE(c.chart->listShownDots.size(), 2);
}

void TstDotOffers::blockEndsOnALine_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QStringList>("marked");

    // Begin, a1, a question with its branch (head, b, end node), the
    // collector, a2, End.
    QTest::newRow("begin: the whole chart") << "begin" << QStringList{"begin:16"};
    QTest::newRow("action above a question")
        << "a1" << QStringList{"a1:22", "collector:22", "a2:22"};
    QTest::newRow("the question itself") << "question"
                                         << QStringList{"question:22", "collector:22", "a2:22"};
    QTest::newRow("inside the branch") << "b" << QStringList{"b:22"};
    QTest::newRow("end") << "end" << QStringList{};
}

void TstDotOffers::blockEndsOnALine()
{
    QFETCH(QString, head);
    QFETCH(QStringList, marked);

    LayoutChart c;
    QMap<QString, Z_ObjectVertical*> icons;
    icons["begin"] = c.begin();
    icons["end"] = c.end();
    icons["a1"] = c.action(c.begin());
    const LayoutChart::Fork fork = c.fork(icons["a1"]);
    icons["question"] = fork.question;
    icons["collector"] = fork.collector;
    icons["b"] = c.action(fork.head);
    icons["a2"] = c.action(fork.collector);
    c.chart->doRefresh(false);

    Z_ObjectVertical* start = icons.value(head);
    // The block is given its head's own line, with the flag set.
    c.chart->showDotsForBlock(start, start->vLine(), start, true, 22);

    QStringList found;
    // Each listed dot shows below its icon; its master maps back to a row name, and the list's
    // order must match the row's top-to-bottom order.
    for (ZDot* dot : qAsConst(c.chart->listShownDots)) {
        QVERIFY(dot->isVisible());
        QCOMPARE(dot->locAtMaster(), int(ZDot::SideBelow));
        found << QStringLiteral("%1:%2").arg(icons.key(static_cast<Z_ObjectVertical*>(dot->master())))
                                        .arg(dot->role());
    }
    QCOMPARE(found, marked);
}

TARVIX_TEST(TstDotOffers)
#include "tst_dotoffers.moc"
