#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "view/fragmentpaste.h"
#include "view/zdot.h"

#include <QClipboard>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QTest>

namespace {

// A window with a new chart built by palette keys ("I 6 6"), the clipboard
// filled by the test as the copy side fills it.
struct PasteFixture : KeyFixture {
    explicit PasteFixture(const QString& steps)
    {
        newChart();
        select(begin());
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            keys(step);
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

    static QStringList clipboardTypes()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        return data ? data->formats() : QStringList();
    }

    // After a paste: one undo step with the text, a sound chart, the
    // document as before after undo and as after the paste after redo.
    void checkOneStep(const QString& undoText, const QString& before)
    {
        QCOMPARE(undoTexts(), QStringList{undoText});
        QVERIFY_CHART(chart, stack);
        const QString after = document();
        QVERIFY(after != before);
        stack->undo();
        QVERIFY_CHART(chart, stack);
        QCOMPARE(document(), before);
        stack->redo();
        QVERIFY_CHART(chart, stack);
        QCOMPARE(document(), after);
    }
};

void setText(Z_Object* icon, const QString& text)
{
    icon->text_icon->baseText()->setPlainText(text);
}

QString textOf(Z_Object* icon)
{
    return icon ? icon->text_icon->baseText()->toPlainText() : QString();
}

const QString vblock = QStringLiteral("text/gx-vblock");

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
    void blockRightOfLoopQuestion();
    void failedPasteKeepsTheLoop();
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
    f.press(f.at(below)->dotDown);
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
    f.press(f.at(1)->dotDown);
    f.press(f.at(2)->dotDown);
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
    f.press(f.at(2)->dotDown);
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
    ZDot* dot = side == ZDot::SideBelow ? at->dotDown
        : side == ZDot::SideAbove      ? at->dotUp
        : side == ZDot::SideLeft       ? at->dotLeft
                                       : at->dotRight;
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(dot);
    QCOMPARE(recorder.texts(), QStringList{message});
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("ZDot::mousePressEvent")});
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
    f.press(f.at(2)->dotDown);
    QVERIFY(!recorder.texts().isEmpty());
    QVERIFY2(recorder.texts().join('|').contains(error), qPrintable(recorder.texts().join('|')));
    QCOMPARE(f.document(), before);
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.status(), label);
    QVERIFY_CHART(f.chart, f.stack);
}

// A block at a loop question's right dot goes to the top of a new line
// right of it, in the one undo step that also takes the line away.
void TstPaste::blockRightOfLoopQuestion()
{
    PasteFixture f(QStringLiteral("I 6 H"));
    Z_Object* question = nullptr;
    for (Z_ObjectVertical* item : f.chart->listObjV) {
        if (item->id() == Defs::idQuestionCycle)
            question = item;
    }
    QVERIFY(question);
    f.clip(f.at(1), f.at(1), vblock);
    const QString before = f.document();
    ReportRecorder recorder;
    f.press(question->dotRight);
    QCOMPARE(recorder.texts(), QStringList());
    auto* vertical = qobject_cast<Z_ObjectVertical*>(question);
    auto* line = qobject_cast<Z_VLine*>(vertical->rightline.data());
    QVERIFY(line);
    QCOMPARE(PasteFixture::lineTags(line), (QStringList{"vprimary", "action", "down_collector"}));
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
    f.press(question->dotRight);
    QCOMPARE(recorder.texts().size(), 1);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QCOMPARE(f.document(), before);
    QCOMPARE(f.stack->count(), 0);
    QVERIFY_CHART(f.chart, f.stack);
}

TARVIX_TEST(TstPaste)
#include "tst_paste.moc"
