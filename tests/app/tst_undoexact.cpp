#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"
#include "tests/files/chartdocfixtures.h"

#include "elements/z_simpleloop.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QTest>

namespace {

const QString created = QStringLiteral("Create new primitive");
const QString textChange = QStringLiteral("Text change");

// A new chart made by key 1: Begin above End, Begin selected, Block mode.
struct UndoFixture : KeyFixture {
    UndoFixture()
    {
        key(Qt::Key_1);
        chart = rep->charts().value(0);
    }

    // The chart read from a document, in the same repository.
    GXChart* read(const QString& xml)
    {
        auto* read = new GXChart(rep, 3000, 0, 0, xml);
        rep->addChart(read);
        read->doRefresh();
        return read;
    }
    // The document of the chart read from a document.
    QString readBack(const QString& xml)
    {
        GXChart* read = this->read(xml);
        QString again;
        read->structBlockToXml(read->startVLine()->firstObjV(), read->startVLine()->firstObjV(), again);
        return again;
    }

    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

} // namespace

// Undo and redo give back exactly the chart they left, and a chart document
// reads back as it was written: lists of real keys and clicks that once left
// a chart undo could not restore.
class TstUndoExact : public QObject
{
    Q_OBJECT

private slots:
    void textKeyAgainKeepsTheEdit_data();
    void textKeyAgainKeepsTheEdit();
    void undoKeyInANewEditStaysInIt_data();
    void undoKeyInANewEditStaysInIt();
    void emptyParagraphsReadBackUnchanged();
    void centreRightTextGrowsItsIconAfterRedo_data();
    void centreRightTextGrowsItsIconAfterRedo();
    void undoOfACutGivesBackTheLoopSupport();
};

void TstUndoExact::textKeyAgainKeepsTheEdit_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::newRow("Alt+D lower centre right") << int(Qt::Key_D);
    QTest::newRow("Alt+T centre right") << int(Qt::Key_T);
}

// Pressing the key of the text being edited again goes on with that edit:
// its end records the whole edit as one step.
void TstUndoExact::textKeyAgainKeepsTheEdit()
{
    QFETCH(int, keyCode);
    UndoFixture f;
    QVERIFY(f.active);
    const QString before = f.document();
    f.key(Qt::Key(keyCode), Qt::AltModifier);
    QTest::keyClicks(f.view, QStringLiteral("10 19"));
    f.key(Qt::Key(keyCode), Qt::AltModifier);
    f.key(Qt::Key_Escape);
    Z_Textbox* box = keyCode == Qt::Key_D ? f.begin()->text_bcr() : f.begin()->text_cr();
    QCOMPARE(box->baseText()->toPlainText(), QStringLiteral("10 19"));
    QCOMPARE(f.undoTexts(), (QStringList{created, textChange}));
    const QString after = f.document();
    f.undo();
    QCOMPARE(f.document(), before);
    f.redo();
    QCOMPARE(f.document(), after);
    QVERIFY_CHART(f.chart, f.stack);
}

void TstUndoExact::undoKeyInANewEditStaysInIt_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::newRow("Alt+H main text") << int(Qt::Key_H);
    QTest::newRow("Alt+D lower centre right") << int(Qt::Key_D);
}

// Ctrl+Z in a text just opened has nothing of this edit to undo: it neither
// reaches into the text's history from before nor records a change.
void TstUndoExact::undoKeyInANewEditStaysInIt()
{
    QFETCH(int, keyCode);
    UndoFixture f;
    QVERIFY(f.active);
    const QString before = f.document();
    const double height = f.begin()->boundingRect().height();
    f.key(Qt::Key(keyCode), Qt::AltModifier);
    f.undo();
    f.key(Qt::Key_Escape);
    QCOMPARE(f.undoTexts(), QStringList{created});
    QCOMPARE(f.document(), before);
    QCOMPARE(f.begin()->boundingRect().height(), height);

    // Typing, then undoing more often than typed, stops at the edit's start.
    f.select(f.begin());
    f.key(Qt::Key(keyCode), Qt::AltModifier);
    QTest::keyClicks(f.view, QStringLiteral("ab"));
    for (int i = 0; i < 4; ++i)
        f.undo();
    f.key(Qt::Key_Escape);
    QCOMPARE(f.document(), before);
    QCOMPARE(f.begin()->boundingRect().height(), height);
    QVERIFY_CHART(f.chart, f.stack);
}

// A text left with nothing but empty paragraphs is the empty text: the edit
// changes nothing, and a document holding such a text reads back as one
// without it, the same on every further reading.
void TstUndoExact::emptyParagraphsReadBackUnchanged()
{
    UndoFixture f;
    QVERIFY(f.active);
    const QString before = f.document();
    for (Qt::Key textKey : {Qt::Key_H, Qt::Key_D}) {
        f.select(f.begin());
        f.key(textKey, Qt::AltModifier);
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Space);
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Escape);
    }
    QCOMPARE(f.undoTexts(), QStringList{created});
    QCOMPARE_LINKS(f.document(), before);

    // Html whose root frame Qt writes as a table: each reading of two empty
    // paragraphs in it gave three, then four.
    const QString empties = QStringLiteral(
        "<html><body><table border=\"0\" style=\"-qt-table-type: root; margin-top:4px; "
        "margin-bottom:4px; margin-left:4px; margin-right:4px;\"><tr><td style=\"border: none;\">"
        "<p style=\"-qt-paragraph-type:empty;\"><br /></p><p style=\"-qt-paragraph-type:empty;\"><br /></p>"
        "</td></tr></table></body></html>");
    QString crafted = before;
    const QString anchor = QStringLiteral("        <vline v=");
    crafted.insert(crafted.indexOf(anchor),
                   QStringLiteral("        <text_icon><![CDATA[%1]]></text_icon>\n"
                                  "        <text_bcr><![CDATA[%1]]></text_bcr>\n").arg(empties));
    QVERIFY(crafted.contains(QStringLiteral("text_bcr")));
    const QString first = f.readBack(crafted);
    QCOMPARE_LINKS(normalizedNames(first), normalizedNames(before));
    QCOMPARE_LINKS(normalizedNames(f.readBack(first)), normalizedNames(first));
}

void TstUndoExact::centreRightTextGrowsItsIconAfterRedo_data()
{
    QTest::addColumn<bool>("onEnd");
    QTest::newRow("deadline's lower icon") << false;
    QTest::newRow("End") << true;
}

// A centre-right text makes its icon taller when a top-right text reaches
// past it; redo and a fresh reading lay the icon out as the edit did.
void TstUndoExact::centreRightTextGrowsItsIconAfterRedo()
{
    QFETCH(bool, onEnd);
    UndoFixture f;
    QVERIFY(f.active);
    f.keys(QStringLiteral("I9"));
    f.clickIcon(f.icon(onEnd ? 3 : 2));
    Z_Object* icon = f.selected();
    QVERIFY(icon);
    f.key(Qt::Key_T, Qt::AltModifier);
    QTest::keyClicks(f.view, QStringLiteral("x"));
    f.key(Qt::Key_Escape);
    const double height = icon->boundingRect().height();
    const QString after = f.document();
    f.undo();
    f.undo();
    f.redo();
    f.redo();
    QCOMPARE(icon->boundingRect().height(), height);
    QCOMPARE_LINKS(f.document(), after);
    QVERIFY_CHART(f.chart, f.stack);

    // Not selected, the icon after the redo is laid out as a fresh reading
    // lays out the same document.
    f.key(Qt::Key_Escape);
    QVERIFY(!f.selected());
    const int index = f.chart->listObjV.indexOf(static_cast<Z_ObjectVertical*>(icon));
    Z_Object* fresh = f.read(after)->listObjV.value(index);
    QVERIFY(fresh);
    QCOMPARE(fresh->boundingRect(), icon->boundingRect());
    QCOMPARE(fresh->text_cr()->pos(), icon->text_cr()->pos());
    QCOMPARE(fresh->text_cr()->boundingRect(), icon->text_cr()->boundingRect());
}

// A switch loop's go-to-beginning collector is kept below the loop that
// follows it; the cut of that loop moves the support on to End, and its undo
// gives it back.
void TstUndoExact::undoOfACutGivesBackTheLoopSupport()
{
    UndoFixture f;
    QVERIFY(f.active);
    f.key(Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
    f.keys(QStringLiteral("7H"));
    f.clickIcon(f.icon(1));
    f.keys(QStringLiteral("IFI"));
    f.clickIcon(f.icon(12));
    Z_DownCollector* collector = nullptr;
    for (Z_ObjectVertical* icon : qAsConst(f.chart->listObjV)) {
        if (!collector)
            collector = qobject_cast<Z_DownCollector*>(icon);
    }
    QVERIFY(collector);
    QPointer<Z_ObjectVertical> support = collector->support;
    QVERIFY(support);
    QCOMPARE(support->id(), int(Defs::idUpCollector));
    const QString before = f.document();
    const int entries = f.stack->count();

    f.cutToDot(0);
    QCOMPARE(f.stack->count(), entries + 1);
    QCOMPARE(collector->support->id(), int(Defs::idEnd));
    const QString after = f.document();
    f.undo();
    QCOMPARE(collector->support.data(), support.data());
    QCOMPARE_LINKS(f.document(), before);
    f.redo();
    QCOMPARE_LINKS(f.document(), after);
    QVERIFY_CHART(f.chart, f.stack);
}

TARVIX_TEST(TstUndoExact)
#include "tst_undoexact.moc"
