#include "tests/common/testregistry.h"

#include "tests/app/tst_copyfixture.h"
#include "tests/common/chartcheck.h"

#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"
#include "view/fragmentpaste.h"

#include <QClipboard>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QProcess>
#include <QTextStream>
#include <QTest>

namespace {

// A window with a new chart built by the copy fixture's steps, nothing
// selected; the clipboard filled by the test as the copy side fills it, or
// by a real copy.
struct PasteFixture : CopyFixture {
    explicit PasteFixture(const QString& steps)
        : CopyFixture(steps)
    {
        select(nullptr);
        rep->grabber()->detachZObject(false);
        stack->clear();
    }

    // The fragment from first to last of the chart, under the type.
    void clip(Z_Object* first, Z_Object* last, const QString& type)
    {
        QString xml;
        chart->structBlockToXml(first, last, xml);
        clipText(xml, type);
    }

    void clipText(const QString& xml, const QString& type)
    {
        auto* data = new QMimeData;
        data->setData(type, xml.toUtf8());
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        window->setRepMode(Defs::rmActual, 0);
    }

    // A copy as the user makes it: the element selected, the release
    // inside the block dot of the other.
    void copy(const QString& selected, const QString& at)
    {
        block(selected);
        copyOrCut(blockDot(at), true);
    }

    // A press on the dot, also where the chart does not offer it.
    void press(ZDot* dot)
    {
        dot->setVisible(true);
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setScenePos(dot->mapToScene(QPointF(0, 0)));
        rep->sendEvent(dot, &event);
    }

    // The item names of the icons of the chart, in its walk order.
    QStringList chartTags() const
    {
        QStringList tags;
        for (Z_ObjectVertical* icon : chart->listObjV)
            tags << Defs::tagName(icon->id());
        return tags;
    }

    // Every step undone, the chart sound after each and as before at the
    // end; every step redone, the chart as after them.
    void checkUndoAll(const QString& before)
    {
        const QString after = document();
        while (stack->canUndo()) {
            stack->undo();
            QVERIFY_CHART(chart, stack);
        }
        QCOMPARE(document(), before);
        while (stack->canRedo()) {
            stack->redo();
            QVERIFY_CHART(chart, stack);
        }
        QCOMPARE(document(), after);
    }

    // The dot of an element by name ("3", "#45", "1<1") and side: "below",
    // "left", "right" or "above".
    ZDot* dotOf(const QString& name, const QString& side) const
    {
        Z_Object* item = element(name);
        if (!item)
            return nullptr;
        return side == QLatin1String("below") ? item->dotDown()
            : side == QLatin1String("left")   ? item->dotLeft()
            : side == QLatin1String("right")  ? item->dotRight()
                                              : item->dotUp();
    }

    // After a paste: one undo step with the text, a sound chart that
    // changed and that a refresh leaves as laying it out anew would, the
    // document as before after undo and as after the paste after redo.
    void checkOneStep(const QString& undoText, const QString& before)
    {
        QCOMPARE(undoTexts(), QStringList{undoText});
        QVERIFY_CHART(chart, stack);
        QVERIFY_LAYOUT(chart);
        QVERIFY(document() != before);
        checkUndoAll(before);
    }
};

void setText(Z_Object* icon, const QString& text)
{
    icon->text_icon()->baseText()->setPlainText(text);
}

// The icon's dot below, left or right, by ZDot's side.
ZDot* sideDot(Z_Object* icon, int side)
{
    return side == ZDot::SideBelow ? icon->dotDown() : side == ZDot::SideLeft ? icon->dotLeft() : icon->dotRight();
}

QString textOf(Z_Object* icon)
{
    return icon ? icon->text_icon()->baseText()->toPlainText() : QString();
}

const QString vblock = QStringLiteral("text/gx-vblock");

// The program that copies for twoProcesses: a run of two actions with texts
// copied as the user copies it, then every format of the clipboard written
// to standard output as its name and its data in base64, a line each.
int copyInAnotherProcess(const QStringList&)
{
    CopyFixture f(QStringLiteral("I 6 6"));
    f.at(1)->text_icon()->baseText()->setPlainText(QStringLiteral("первое <first> ]]> &amp;"));
    f.at(2)->text_icon()->baseText()->setPlainText(QStringLiteral("second"));
    f.chart->doRefresh(true);
    f.block(QStringLiteral("1"));
    f.copyOrCut(f.blockDot(QStringLiteral("2")), true);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || data->formats().isEmpty())
        return 1;
    QTextStream out(stdout);
    for (const QString& format : data->formats())
        out << format << '\n' << data->data(format).toBase64() << '\n';
    return 0;
}

TARVIX_TEST_CHILD("copy-for-paste", copyInAnotherProcess)

} // namespace

// Paste of fragments at the dots the paste modes offer: the fragment chosen
// by mode and dot, the comment rewrites, one undo step per paste, and the
// messages of a fragment that does not fit.
class TstPaste : public QObject
{
    Q_OBJECT

private slots:
    void blockBelowIcon_data();
    void blockBelowIcon();
    void pasteTwiceMakesTwoCopies();
    void commentPrefersVerticalComment();
    void messages_data();
    void messages();
    void brokenFragmentChangesNothing_data();
    void brokenFragmentChangesNothing();
    void blockRightOfLoopQuestion_data();
    void blockRightOfLoopQuestion();
    void failedPasteKeepsTheLoop();
    void commentsChangeSides_data();
    void commentsChangeSides();
    void commentWithTextBetweenCornersStaysOnTheLine_data();
    void commentWithTextBetweenCornersStaysOnTheLine();
    void structures_data();
    void structures();
    void sideIcons_data();
    void sideIcons();
    void sideRunStartingOutsideIsRefused();
    void partOfAForLoopIsRefused_data();
    void partOfAForLoopIsRefused();
    void runLinkedToWhatStayedIsRefused_data();
    void runLinkedToWhatStayedIsRefused();
    void caseRunningOnBelowItsSwitch_data();
    void caseRunningOnBelowItsSwitch();
    void wholeChartByCtrlV();
    void ctrlVWithoutWholeChart();
    void brokenChartInsertsNothing_data();
    void brokenChartInsertsNothing();
    void twoProcesses();
};

void TstPaste::blockBelowIcon_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("below");
    QTest::newRow("one action below Begin") << "I 6 6" << 1 << 1 << 0;
    QTest::newRow("run of two below the last") << "I 6 6" << 1 << 2 << 2;
    QTest::newRow("fork with its side line") << "I 6 Q" << 2 << 3 << 1;
}

// The run from first to last copied, pasted below the icon: a copy of the
// run stands there, as one undo step, and the clipboard keeps the fragment.
void TstPaste::blockBelowIcon()
{
    QFETCH(QString, steps);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, below);
    PasteFixture f(steps);
    QVERIFY(f.active);
    f.at(first)->manual.setY(30);
    f.at(first)->oldManual.setY(30);
    f.clip(f.at(first), f.at(last), vblock);
    QCOMPARE(int(f.rep->mode()), int(Defs::rmSearchDotForBlock));
    const QString before = f.document();
    const QStringList line = f.mainLine();
    const QString label = f.status();

    ReportRecorder recorder;
    f.press(f.at(below)->dotDown());
    QCOMPARE(recorder.texts().join('|'), QString());
    QCOMPARE(f.mainLine(), line.mid(0, below + 1) + line.mid(first, last - first + 1) + line.mid(below + 1));
    QCOMPARE(f.status(), label);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{vblock});
    QCOMPARE(f.at(below + 1)->manual.y(), 0.0);
    for (Z_ObjectVertical* icon = f.at(below + 1); icon != f.at(below + last - first + 2); icon = icon->belowObjV()) {
        QCOMPARE(icon->parentItem(), static_cast<QGraphicsItem*>(f.chart->startVLine()));
        if (icon->leftline)
            QCOMPARE(icon->leftline->parentItem(), static_cast<QGraphicsItem*>(icon));
    }
    f.checkOneStep(QStringLiteral("Insert block down"), before);
}

void TstPaste::pasteTwiceMakesTwoCopies()
{
    PasteFixture f(QStringLiteral("I 6"));
    setText(f.at(1), QStringLiteral("copied"));
    f.clip(f.at(1), f.at(1), vblock);
    f.press(f.at(1)->dotDown());
    f.press(f.at(2)->dotDown());
    QCOMPARE(f.stack->count(), 2);
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "action", "action", "end"}));
    QStringList names;
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(textOf(f.at(i)), QStringLiteral("copied"));
        names << f.at(i)->objectName();
    }
    names.removeDuplicates();
    QCOMPARE(names.size(), 3);
    QVERIFY_CHART(f.chart, f.stack);
}

// With a block and a comment both offered, the dot below takes the comment.
void TstPaste::commentPrefersVerticalComment()
{
    PasteFixture f(QStringLiteral("I 6 T"));
    QString block, comment;
    f.chart->structBlockToXml(f.at(1), f.at(1), block);
    f.chart->structBlockToXml(f.at(2), f.at(2), comment);
    auto* data = new QMimeData;
    data->setData(vblock, block.toUtf8());
    data->setData(QStringLiteral("text/gx-vcomment"), comment.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    f.window->setRepMode(Defs::rmActual, 0);
    f.press(f.at(2)->dotDown());
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "comment", "comment", "end"}));
}

void TstPaste::messages_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("message");
    const int block = Defs::rmSearchDotForBlock;
    const int left = Defs::rmSearchDotForLeft;
    const int right = Defs::rmSearchDotForRight;
    const int below = ZDot::SideBelow, above = ZDot::SideAbove, l = ZDot::SideLeft, r = ZDot::SideRight;
    QTest::newRow("block at a left dot") << "I 6" << vblock << block << 1 << l << "hasnt s_tmdV... 2";
    QTest::newRow("block at a right dot") << "I 6" << vblock << block << 1 << r << "hasnt s_tmdV... R";
    QTest::newRow("block above") << "I 6" << vblock << block << 1 << above << "UNKNOW locAtMaster 13";
    QTest::newRow("empty block below") << "I 6" << vblock + "!" << block << 1 << below << "hasnt s_tmdV... 1";
    QTest::newRow("left impact below") << "I 6" << "text/gx-limpact2" << left << 1 << below
                                       << "hasnt s_tmdLComment 21";
    QTest::newRow("left impact at a right dot") << "I 6" << "text/gx-limpact1" << left << 1 << r
                                                << "hasnt s_tmdLComment 2";
    QTest::newRow("left mode above") << "I 6" << "text/gx-lcomment" << left << 1 << above
                                     << "UNKNOW locAtMaster 71";
    QTest::newRow("wait at a left dot") << "I 6" << "text/gx-rwait" << right << 1 << l << "hasnt s_tmdRComment 2";
    QTest::newRow("right mode above") << "I 6" << "text/gx-rwait" << right << 1 << above
                                      << "UNKNOW locAtMaster 72";
    QTest::newRow("process line below") << "I 6" << "text/gx-linepp" << int(Defs::rmSearchDotForThread) << 1
                                        << below << "UNKNOW master id 61";
    QTest::newRow("case below") << "I 6" << "text/gx-variant" << int(Defs::rmSearchDotForVariant) << 1 << below
                                << "UNKNOW master id 1";
    QTest::newRow("branch left") << "I 6" << "text/gx-branch" << int(Defs::rmSearchDotForBranch) << 1 << l
                                 << "UNKNOW master id 1";
    // Each mode with a clipboard of another kind than its own.
    QTest::newRow("left mode, left dot") << "I 6" << vblock << left << 1 << l << "hasnt s_tmdLComment 1";
    QTest::newRow("right mode, right dot") << "I 6" << vblock << right << 1 << r << "hasnt s_tmdRComment 1";
    QTest::newRow("thread mode") << "I 6" << vblock << int(Defs::rmSearchDotForThread) << 1 << r
                                 << "hasnt s_tmdLinepp";
    QTest::newRow("variant mode") << "I 6" << vblock << int(Defs::rmSearchDotForVariant) << 1 << r
                                  << "hasnt s_tmdVariant";
    QTest::newRow("branch mode") << "I 6" << vblock << int(Defs::rmSearchDotForBranch) << 1 << r
                                 << "hasnt s_tmdBranch or\ns_tmdConnector";
}

// A fragment that does not fit the dot gives its message and changes
// nothing. The type is put on the clipboard and the mode set as the test
// says; a type ending in "!" is offered with an empty payload.
void TstPaste::messages()
{
    QFETCH(QString, steps);
    QFETCH(QString, type);
    QFETCH(int, mode);
    QFETCH(int, icon);
    QFETCH(int, side);
    QFETCH(QString, message);
    PasteFixture f(steps);
    QString xml;
    if (type.endsWith(QLatin1Char('!')))
        type.chop(1);
    else
        f.chart->structBlockToXml(f.at(icon), f.at(icon), xml);
    f.clipText(xml, type);
    f.rep->setMode(Defs::RepMode(mode));
    Z_Object* at = f.at(icon);
    ZDot* dot = side == ZDot::SideBelow ? at->dotDown()
        : side == ZDot::SideAbove      ? at->dotUp()
        : side == ZDot::SideLeft       ? at->dotLeft()
                                       : at->dotRight();
    const QString before = f.document();
    const QString label = f.status();
    ReportRecorder recorder;
    QString shownWithMessage;
    recorder.whileShown = [&f, &shownWithMessage](const ReportRecord&) { shownWithMessage = f.status(); };
    f.press(dot);
    QCOMPARE(recorder.texts(), QStringList{message});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("ZDot::mousePressEvent")});
    // Only the branch mode shows "Copying..." before it looks for its types.
    const bool copying = mode == Defs::rmSearchDotForBranch && side == ZDot::SideRight;
    QCOMPARE(shownWithMessage, copying ? QStringLiteral("Copying...") : label);
    QCOMPARE(f.status(), label);
    QCOMPARE(f.document(), before);
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{type});
}

void TstPaste::brokenFragmentChangesNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown item name") << "name=\"action\"" << "name=\"no_such_icon\"" << "Unknow item name";
    QTest::newRow("not well formed") << "</gxstruct>" << "" << "";
    QTest::newRow("no start element") << "start=\"" << "start=\"x" << "";
}

// A fragment the reader refuses inserts nothing, releases all it read and
// leaves the mode label as it was.
void TstPaste::brokenFragmentChangesNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    PasteFixture f(QStringLiteral("I 6 6"));
    QString xml;
    f.chart->structBlockToXml(f.at(1), f.at(2), xml);
    QVERIFY(xml.contains(from));
    f.clipText(xml.replace(from, to), vblock);
    const QString before = f.document();
    const QString label = f.status();
    ReportRecorder recorder;
    f.press(f.at(2)->dotDown());
    QVERIFY(!recorder.texts().isEmpty());
    QVERIFY2(recorder.texts().join('|').contains(error), qPrintable(recorder.texts().join('|')));
    QCOMPARE(f.document(), before);
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.status(), label);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstPaste::blockRightOfLoopQuestion_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("arrives");
    QTest::newRow("block") << "I 6 H" << "1" << vblock << "action";
    QTest::newRow("vertical comment") << "I T H" << "1" << "text/gx-vcomment" << "comment";
    QTest::newRow("left comment") << "I 6 H left:1T" << "1<1" << "text/gx-lcomment" << "comment";
}

// A block or a comment at a loop question's right dot goes to the top of a
// new line right of it, in the one undo step that also takes the line away.
void TstPaste::blockRightOfLoopQuestion()
{
    QFETCH(QString, steps);
    QFETCH(QString, copied);
    QFETCH(QString, type);
    QFETCH(QString, arrives);
    PasteFixture f(steps);
    auto* question = qobject_cast<Z_ObjectVertical*>(f.element(QStringLiteral("#44")));
    QVERIFY(question);
    f.clip(f.element(copied), f.element(copied), type);
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(question->dotRight());
    QCOMPARE(recorder.texts(), QStringList());
    auto* line = qobject_cast<Z_VLine*>(question->rightline.data());
    QVERIFY(line);
    QCOMPARE(PasteFixture::lineTags(line), (QStringList{"vprimary", arrives, "down_collector"}));
    f.checkOneStep(QStringLiteral("Insert block down"), before);
}

void TstPaste::failedPasteKeepsTheLoop()
{
    PasteFixture f(QStringLiteral("I 6 H"));
    Z_Object* question = nullptr;
    for (Z_ObjectVertical* item : f.chart->listObjV) {
        if (item->id() == Defs::idQuestionCycle)
            question = item;
    }
    QVERIFY(question);
    QString xml;
    f.chart->structBlockToXml(f.at(1), f.at(1), xml);
    f.clipText(xml.replace(QStringLiteral("name=\"action\""), QStringLiteral("name=\"nothing\"")), vblock);
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(question->dotRight());
    QCOMPARE(recorder.texts().size(), 1);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QCOMPARE(f.document(), before);
    QCOMPARE(f.stack->count(), 0);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstPaste::commentsChangeSides_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("arrives");
    QTest::addColumn<bool>("shifted");
    const int below = ZDot::SideBelow, l = ZDot::SideLeft, r = ZDot::SideRight;
    QTest::newRow("vertical to left") << "vertical" << l << "comment_left" << false;
    QTest::newRow("vertical to right") << "vertical" << r << "comment_right" << false;
    QTest::newRow("left to vertical") << "left" << below << "comment" << false;
    QTest::newRow("left to right") << "left" << r << "comment_right" << false;
    QTest::newRow("right to left") << "right" << l << "comment_left" << false;
    QTest::newRow("right to vertical") << "right" << below << "comment" << false;
    QTest::newRow("left stays left") << "left" << l << "comment_left" << false;
    QTest::newRow("right stays right") << "right" << r << "comment_right" << false;
    // A shift down the line means nothing beside a host: it stays behind.
    QTest::newRow("shifted vertical to left") << "vertical" << l << "comment_left" << true;
    QTest::newRow("shifted vertical to right") << "vertical" << r << "comment_right" << true;
    QTest::newRow("shifted vertical stays vertical") << "vertical" << below << "comment" << true;
}

// A comment copied on one side arrives at a dot of another side as the
// comment of that side, its text untouched even where it reads like markup;
// one shifted down its line arrives unshifted.
void TstPaste::commentsChangeSides()
{
    QFETCH(QString, from);
    QFETCH(int, side);
    QFETCH(QString, arrives);
    QFETCH(bool, shifted);
    PasteFixture f(QStringLiteral("I 6 T 6"));
    Z_Object* host = f.at(1);
    Z_Object* comment = f.at(2);
    QString type = QStringLiteral("text/gx-vcomment");
    if (from != QLatin1String("vertical")) {
        f.window->setCurIdButton(Defs::ibComment);
        const bool left = from == QLatin1String("left");
        if (left)
            f.window->insertBlockLeft(f.at(3)->dotLeft());
        else
            f.window->insertBlockRight(f.at(3)->dotRight());
        comment = left ? f.at(3)->leftObjL() : f.at(3)->rightObjR();
        type = left ? QStringLiteral("text/gx-lcomment") : QStringLiteral("text/gx-rcomment");
        f.stack->clear();
    }
    QVERIFY(comment);
    const QString words = QStringLiteral("comment comment_left below above vline right_obj left_obj "
                                         "struct=\"block\" <kind_object v=\"vertical\"/> right left");
    setText(comment, words);
    if (shifted) {
        auto* onLine = qobject_cast<Z_ObjectVertical*>(comment);
        QVERIFY(onLine);
        onLine->manual.setY(30);
        onLine->oldManual.setY(30);
    }
    // The comment's height follows its text: lay the chart out before the
    // document is taken, as the end of a text edit does.
    f.chart->doRefresh(true);
    f.clip(comment, comment, type);
    const QString before = f.document();
    ZDot* dot = sideDot(host, side);

    ReportRecorder recorder;
    f.press(dot);
    QCOMPARE(recorder.texts().join('|'), QString());
    Z_Object* pasted = side == ZDot::SideBelow ? static_cast<Z_Object*>(f.at(2))
        : side == ZDot::SideLeft              ? host->leftObjL()
                                              : host->rightObjR();
    QVERIFY(pasted);
    QCOMPARE(Defs::tagName(pasted->id()), arrives);
    QCOMPARE(textOf(pasted), words);
    if (auto* onLine = qobject_cast<Z_ObjectVertical*>(pasted))
        QCOMPARE(onLine->manual.y(), 0.0);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{type});
    f.checkOneStep(side == ZDot::SideBelow ? QStringLiteral("Insert block down")
                       : side == ZDot::SideLeft ? QStringLiteral("Insert block left")
                                                : QStringLiteral("Insert block right"),
                   before);
}

void TstPaste::commentWithTextBetweenCornersStaysOnTheLine_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("undoText");
    const int l = ZDot::SideLeft, r = ZDot::SideRight, below = ZDot::SideBelow;
    QTest::newRow("centre right, to the left") << int(Z_Object::BlockCr) << l << QString();
    QTest::newRow("bottom centre left, to the left") << int(Z_Object::BlockBcl) << l << QString();
    QTest::newRow("top centre right, to the right") << int(Z_Object::BlockTcr) << r << QString();
    QTest::newRow("bottom centre right, below") << int(Z_Object::BlockBcr) << below << "Insert block down";
    QTest::newRow("corner, to the left") << int(Z_Object::BlockTl) << l << "Insert block left";
    QTest::newRow("corner, to the right") << int(Z_Object::BlockBr) << r << "Insert block right";
}

// A comment copied from the line with a text of its outer ring: a side
// comment has texts at its corners only, so one between them is refused
// at a side before the chart changes; at a corner or below it arrives
// whole.
void TstPaste::commentWithTextBetweenCornersStaysOnTheLine()
{
    QFETCH(int, block);
    QFETCH(int, side);
    QFETCH(QString, undoText);
    PasteFixture f(QStringLiteral("I 6 T 6"));
    Z_Object* host = f.at(1);
    Z_Object* comment = f.at(2);
    comment->block(Z_Object::Block(block))->baseText()->setPlainText(QStringLiteral("outer"));
    f.chart->doRefresh(true);
    f.copy(QStringLiteral("2"), QStringLiteral("2"));
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{QStringLiteral("text/gx-vcomment")});
    const QString before = f.document();
    ZDot* dot = sideDot(host, side);

    ReportRecorder recorder;
    f.press(dot);
    if (undoText.isEmpty()) {
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
        QCOMPARE(f.stack->count(), 0);
        QCOMPARE(f.document(), before);
        QVERIFY_CHART(f.chart, f.stack);
        return;
    }
    QCOMPARE(recorder.texts(), QStringList());
    f.checkOneStep(undoText, before);
}

void TstPaste::structures_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("undoTexts");
    QTest::addColumn<QStringList>("added");
    const QString variant = QStringLiteral("Insert vertical variant");
    const QString column = QStringLiteral("lcollector variant vprimary vterminator");
    const QString branch = QStringLiteral("Insert branch");
    const QString toEnd = QStringLiteral("Insert branch to end");
    const QString named = QStringLiteral("address name_branch silhouette_down silhouette_up");
    const QString process = QStringLiteral("Insert vertical parallel proccess");
    QTest::newRow("case, at a case and at the switch")
        << "I 4" << "6" << "text/gx-variant" << QStringList{"#38", "#43"} << QStringList{variant, variant}
        << QStringList{column, column};
    QTest::newRow("process line, at a line and at the fork")
        << "doc:parallel" << "#25" << "text/gx-linepp" << QStringList{"#25", "#23"} << QStringList{process, process}
        << QStringList{"action para_vprimary para_vterminator", "action para_vprimary para_vterminator"};
    // A pasted branch ending in the End gets an address and a bottom node in
    // the middle; at the last branch the End stays last and the branch that
    // stood there keeps its content above an address.
    QTest::newRow("branch ending in an address, in the middle and last")
        << "2" << "#7/2" << "text/gx-branch" << QStringList{"#45", "#45/2", "#45"}
        << QStringList{branch, toEnd, branch} << QStringList{named, named + " comment", named};
    QTest::newRow("branch ending in the End, in the middle and last")
        << "2" << "#7" << "text/gx-branch" << QStringList{"#45", "#45/2"} << QStringList{branch, toEnd}
        << QStringList{named, named + " comment"};
    QTest::newRow("branch right of a connector")
        << "2 connector:#45" << "#7/2" << "text/gx-branch" << QStringList{"#47"} << QStringList{branch}
        << QStringList{named};
    // The last branch must end with the End: a connector is refused there.
    QTest::newRow("connector, in the middle, not last")
        << "2 connector:#45" << "#47" << "text/gx-connector" << QStringList{"#45", "#45/2"}
        << QStringList{branch, QString()} << QStringList{"connector_down connector_up", QString()};
}

// A case, a process line or a branch copied from the chart and pasted at
// the right dots that offer it, again and again: each paste one undo step
// that adds the fragment with its framing, the clipboard keeping it; undo
// gives back the chart as it was, redo as it became. An empty undo text
// marks a paste the insertion refuses, which changes nothing.
void TstPaste::structures()
{
    QFETCH(QString, steps);
    QFETCH(QString, selected);
    QFETCH(QString, type);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, undoTexts);
    QFETCH(QStringList, added);
    PasteFixture f(steps);
    QVERIFY(f.active);
    f.copy(selected, selected);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{type});
    const QString before = f.document();
    QStringList pushed;
    for (int i = 0; i < targets.size(); ++i) {
        ZDot* dot = f.dotOf(targets.at(i), QStringLiteral("right"));
        QVERIFY(dot);
        const QStringList tagsBefore = f.chartTags();
        const QString document = f.document();
        ReportRecorder recorder;
        f.press(dot);
        if (undoTexts.at(i).isEmpty()) {
            QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
            QCOMPARE(f.document(), document);
        } else {
            QCOMPARE(recorder.texts(), QStringList());
            pushed << undoTexts.at(i);
            QStringList grown = f.chartTags();
            for (const QString& tag : tagsBefore)
                grown.removeOne(tag);
            grown.sort();
            QStringList expected = added.at(i).split(QLatin1Char(' '));
            expected.sort();
            QCOMPARE(grown, expected);
        }
        QCOMPARE(f.undoTexts(), pushed);
        QCOMPARE(PasteFixture::clipboardTypes(), QStringList{type});
        QVERIFY_CHART(f.chart, f.stack);
    }
    f.checkUndoAll(before);
}

void TstPaste::sideIcons_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("chain");
    const QString left = QStringLiteral("left");
    const QString right = QStringLiteral("right");
    QTest::newRow("impact") << "I 6 6 6 left:1A" << "1<1" << "1<1" << "text/gx-limpact1" << left
                            << QStringList{"impact"};
    QTest::newRow("synchro") << "I 6 6 6 left:1V" << "1<1" << "1<1" << "text/gx-lsynchro1" << left
                             << QStringList{"synchro"};
    QTest::newRow("synchro out to impact") << "I 6 6 6 left:1A left:1V+" << "1<2" << "1<1" << "text/gx-limpact2"
                                           << left << QStringList{"impact", "synchro"};
    QTest::newRow("impact out to synchro") << "I 6 6 6 left:1V left:1A+" << "1<2" << "1<1" << "text/gx-lsynchro2"
                                           << left << QStringList{"synchro", "impact"};
    QTest::newRow("wait") << "I 6 6 6 right:1V" << "1>1" << "1>1" << "text/gx-rwait" << right
                          << QStringList{"wait"};
    QTest::newRow("parameters") << "I 6 6 6 right:10" << "1>1" << "1>1" << "text/gx-rparam1" << right
                                << QStringList{"param"};
    QTest::newRow("parameters out to parameters") << "I 6 6 6 right:10 right:10+" << "1>2" << "1>1"
                                                  << "text/gx-rparam2" << right << QStringList{"param", "param"};
}

// Side icons copied as the user copies them, pasted at the side dot of two
// icons without side icons: each paste one undo step hanging the same run
// from its new host.
void TstPaste::sideIcons()
{
    QFETCH(QString, steps);
    QFETCH(QString, selected);
    QFETCH(QString, at);
    QFETCH(QString, type);
    QFETCH(QString, side);
    QFETCH(QStringList, chain);
    PasteFixture f(steps);
    QVERIFY(f.active);
    f.copy(selected, at);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{type});
    const QString before = f.document();
    const bool left = side == QLatin1String("left");
    for (const QString& host : {QStringLiteral("2"), QStringLiteral("3")}) {
        ReportRecorder recorder;
        f.press(f.dotOf(host, side));
        QCOMPARE(recorder.texts(), QStringList());
        QStringList found;
        for (Z_Object* icon = f.element(host); (icon = left ? icon->leftObjL() : icon->rightObjR());)
            found << Defs::tagName(icon->id());
        QCOMPARE(found, chain);
        QVERIFY_CHART(f.chart, f.stack);
    }
    const QString undoText = left ? QStringLiteral("Insert block left") : QStringLiteral("Insert block right");
    QCOMPARE(f.undoTexts(), (QStringList{undoText, undoText}));
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{type});
    f.checkUndoAll(before);
}

// The copy names the attachment nearest the host as a side run's start; a
// run that starts further out cannot hang from a host and is refused, its
// elements released.
void TstPaste::sideRunStartingOutsideIsRefused()
{
    PasteFixture f(QStringLiteral("I 6 6 left:1A left:1V+"));
    f.clip(f.element(QStringLiteral("1<1")), f.element(QStringLiteral("1<2")), QStringLiteral("text/gx-limpact2"));
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(f.dotOf(QStringLiteral("2"), QStringLiteral("left")));
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.document(), before);
    QVERIFY_CHART(f.chart, f.stack);
}

// Ctrl+V with a whole chart copied from the view puts a copy of it at the
// view's centre as one undo step, empties the clipboard, leaves the pointer
// at the centre and selects the new chart's Begin, which the insertion
// could not select while the chart was still on the clipboard.
void TstPaste::partOfAForLoopIsRefused_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("FOR start alone") << QStringLiteral("#13");
    QTest::newRow("FOR end alone") << QStringLiteral("#14");
}

// A FOR start or end copied alone is not pasted: the paste refuses it with
// the cut's message. Its cut is refused the same way and leaves the
// clipboard as it was.
void TstPaste::partOfAForLoopIsRefused()
{
    QFETCH(QString, part);
    PasteFixture f(QStringLiteral("I B 6"));
    QVERIFY(f.active);
    QVERIFY(f.element(part));
    const QString before = f.document();

    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    {
        ReportRecorder recorder;
        f.block(part);
        f.copyOrCut(f.blockDot(part), false);
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.document(), before);

    f.copy(part, part);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{vblock});
    ReportRecorder recorder;
    f.press(f.begin()->dotDown());
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.document(), before);
    QVERIFY_CHART(f.chart, f.stack);

    // The whole loop still goes in.
    f.key(Qt::Key_Escape);
    recorder.clear();
    f.copy(QStringLiteral("#13"), QStringLiteral("#14"));
    f.press(f.begin()->dotDown());
    QCOMPARE(recorder.texts(), QStringList());
    f.checkOneStep(QStringLiteral("Insert block down"), before);
}

void TstPaste::runLinkedToWhatStayedIsRefused_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("icons");
    QTest::newRow("strict deadline's lower icon alone") << "I 8 6" << "#57" << 1;
    QTest::newRow("strict deadline's lower icon and the action below it") << "I 8 6" << "#57" << 2;
    QTest::newRow("foot of a switch case's column") << "I 4 6" << "#39" << 1;
}

// A run copied as the user copies it, from an icon that closes a construct
// whose start stayed in the chart: the fragment names what it does not
// hold, or holds what belongs to a line, and its paste is refused with the
// cut's message before the chart changes.
void TstPaste::runLinkedToWhatStayedIsRefused()
{
    QFETCH(QString, steps);
    QFETCH(QString, first);
    QFETCH(int, icons);
    PasteFixture f(steps);
    QVERIFY(f.active);
    auto* last = qobject_cast<Z_ObjectVertical*>(f.element(first));
    QVERIFY(last);
    for (int i = 1; i < icons; ++i)
        last = last->belowObjV();
    QVERIFY(last);
    f.block(first);
    f.copyOrCut(last->dotDown(), true);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{vblock});
    const QString before = f.document();
    for (ZDot* dot : {f.begin()->dotDown(), f.at(2)->dotDown()}) {
        ReportRecorder recorder;
        f.press(dot);
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
        QCOMPARE(f.stack->count(), 0);
        QCOMPARE(f.document(), before);
        QVERIFY_CHART(f.chart, f.stack);
    }
}

void TstPaste::caseRunningOnBelowItsSwitch_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("whole");
    QTest::newRow("down to a strict deadline's lower icon") << "I 8 4" << "#57" << false;
    QTest::newRow("down to a FOR end") << "I B 4" << "#14" << false;
    QTest::newRow("the case alone, inside a strict deadline") << "I 8 4" << "#5/2" << true;
    QTest::newRow("the case alone, inside a FOR loop") << "I B 4" << "#5/2" << true;
}

// A switch inside a strict deadline or a FOR loop, its side case linked up
// to just below the construct's upper icon: the switch's collector goes,
// and its first case runs on down the line to the construct's lower icon.
// That case copied down to the lower icon holds a loop end whose start
// stayed behind, and its paste as a new case of the switch is refused
// before the chart changes; the case alone goes in.
void TstPaste::caseRunningOnBelowItsSwitch()
{
    QFETCH(QString, steps);
    QFETCH(QString, last);
    QFETCH(bool, whole);
    PasteFixture f(steps);
    QVERIFY(f.active);
    Z_Object* collector = f.element(QStringLiteral("#37"));
    QVERIFY(collector);
    f.hover(collector);
    f.clickDot(collector->dotRight());
    f.clickDot(f.at(1)->dotDown());
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Route link from right LCol to arrow for route full")});
    QVERIFY(!f.element(QStringLiteral("#37")));
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->clear();

    f.copy(QStringLiteral("#5/2"), last);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{QStringLiteral("text/gx-variant")});
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(f.dotOf(QStringLiteral("#43"), QStringLiteral("right")));
    if (whole) {
        QCOMPARE(recorder.texts(), QStringList());
        f.checkOneStep(QStringLiteral("Insert vertical variant"), before);
        return;
    }
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("WRONG type of block")});
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.document(), before);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstPaste::wholeChartByCtrlV()
{
    PasteFixture f(QStringLiteral("I 6 6"));
    QVERIFY(f.active);
    f.copy(QStringLiteral("0"), QStringLiteral("0"));
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{QStringLiteral("text/gx-schema")});
    QCOMPARE(int(f.rep->mode()), int(Defs::rmPasteNewChart));
    const QStringList line = f.mainLine();
    const int charts = f.rep->charts().size();
    const QPoint centre(f.view->width() / 2, f.view->height() / 2);
    const QPointF scene = f.view->mapToScene(centre);

    ReportRecorder recorder;
    f.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Insert chart")});
    QCOMPARE(f.rep->charts().size(), charts + 1);
    QPointer<GXChart> pasted = f.rep->charts().last();
    QCOMPARE(pasted->startVLine()->pos(), scene);
    QCOMPARE(PasteFixture::lineTags(pasted->startVLine()), line);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(pasted->startVLine()->firstObjV()));
    QCOMPARE(int(f.rep->mode()), int(Defs::rmBlock));
    QCOMPARE(QCursor::pos(), f.view->viewport()->mapToGlobal(centre));
    QVERIFY_CHART(pasted, f.stack);

    f.stack->undo();
    QCOMPARE(f.rep->charts().size(), charts);
    f.stack->redo();
    QCOMPARE(f.rep->charts().size(), charts + 1);
    QCOMPARE(f.rep->charts().last(), pasted.data());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(pasted->startVLine()->firstObjV()));
    QVERIFY_CHART(pasted, f.stack);
}

// Ctrl+V leaves any other fragment for its dot.
void TstPaste::ctrlVWithoutWholeChart()
{
    PasteFixture f(QStringLiteral("I 6"));
    f.clip(f.at(1), f.at(1), vblock);
    const int charts = f.rep->charts().size();
    const QString before = f.document();
    ReportRecorder recorder;
    f.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(f.rep->charts().size(), charts);
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.document(), before);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList{vblock});
    QCOMPARE(int(f.rep->mode()), int(Defs::rmSearchDotForBlock));
}

void TstPaste::brokenChartInsertsNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown item name") << "name=\"action\"" << "name=\"no_such_icon\"" << "Unknow item name";
    QTest::newRow("not well formed") << "</gxstruct>" << "" << "unexpected end of file";
    QTest::newRow("a block, not a chart") << "struct=\"schema\"" << "struct=\"block\"" << "Uncorrect kind chart";
    QTest::newRow("a link to a missing icon") << "<below v=\"" << "<below v=\"x" << "Wrong link below";
}

// A whole chart on the clipboard that cannot be read whole is reported and
// inserts nothing: no empty chart, no chart read in part, no undo step.
void TstPaste::brokenChartInsertsNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    PasteFixture f(QStringLiteral("I 6 6"));
    QString xml = f.document();
    QVERIFY(xml.contains(from));
    f.clipText(xml.replace(from, to), QStringLiteral("text/gx-schema"));
    QCOMPARE(int(f.rep->mode()), int(Defs::rmPasteNewChart));
    const int charts = f.rep->charts().size();
    ReportRecorder recorder;
    f.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(recorder.texts().size(), 1);
    QVERIFY2(recorder.texts().first().startsWith(QStringLiteral("reader.parse Error: ")),
             qPrintable(recorder.texts().first()));
    QVERIFY2(recorder.texts().first().contains(error), qPrintable(recorder.texts().first()));
    QCOMPARE(f.rep->charts().size(), charts);
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(PasteFixture::clipboardTypes(), QStringList());
    QVERIFY(int(f.rep->mode()) != int(Defs::rmPasteNewChart));
}

// A fragment copied in one running program is pasted in another: only the
// clipboard's formats and their data go across, as between two programs on
// one display.
void TstPaste::twoProcesses()
{
    QProcess copying;
    copying.setProcessChannelMode(QProcess::SeparateChannels);
    copying.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-child"), QStringLiteral("copy-for-paste")});
    QVERIFY(copying.waitForFinished(120000));
    QCOMPARE(copying.exitStatus(), QProcess::NormalExit);
    QVERIFY2(copying.exitCode() == 0, copying.readAllStandardError().constData());
    const QList<QByteArray> lines = copying.readAllStandardOutput().split('\n');
    auto* data = new QMimeData;
    for (int i = 0; i + 1 < lines.size(); i += 2)
        data->setData(QString::fromUtf8(lines.at(i)), QByteArray::fromBase64(lines.at(i + 1)));
    QCOMPARE(data->formats(), QStringList{vblock});

    PasteFixture f(QStringLiteral("I 6"));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    f.window->setRepMode(Defs::rmActual, 0);
    QCOMPARE(int(f.rep->mode()), int(Defs::rmSearchDotForBlock));
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(f.at(1)->dotDown());
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(f.mainLine(), (QStringList{"begin", "action", "action", "action", "end"}));
    QCOMPARE(textOf(f.at(2)), QStringLiteral("первое <first> ]]> &amp;"));
    QCOMPARE(textOf(f.at(3)), QStringLiteral("second"));
    f.checkOneStep(QStringLiteral("Insert block down"), before);
}

TARVIX_TEST(TstPaste)
#include "tst_paste.moc"
