/*
 * Tests for the icon base class Z_Object, run through the TestIcon and TestSideIcon fixtures. They
 * cover construction defaults, the twelve text blocks and four dots, and cleanup on destruction.
 * They also cover brush colour text parsing with its white fallback, width growth above the
 * minimum, the palette sets, the focused text and the guarded attachment links. The last tests
 * cover bound normalisation, copying texts between icons and how edit mode shows and hides the
 * outer texts. ReportRecorder captures the reports Z_Object raises, so each test can count them.
 */
#include "tests/common/testregistry.h"
#include "tests/model/modelfixtures.h"

#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QTest>
#include <memory>

class TstIconBase : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void textBlocks();
    void dots();
    void destructorLeavesNothing();
    void goodColours_data();
    void goodColours();
    void badColours_data();
    void badColours();
    void badColourThroughSetter();
    void colourTextRoundTrip_data();
    void colourTextRoundTrip();
    void addWidth_data();
    void addWidth();
    void paletteSetsAreIndependent();
    void focusedText();
    void attachmentLinks();
    void normalizeBound_data();
    void normalizeBound();
    void copyTextsTo();
    void editingSwitchesOuterTexts();
};

namespace {

// Lists the nine outer blocks clockwise from the top-left corner. There is no left-centre block,
// so the order runs tl, tcl, tcr, tr, cr, br, bcr, bcl, bl.
QList<Z_Textbox*> outerBlocksOf(const Z_Object& icon)
{
    return {icon.text_tl(), icon.text_tcl(), icon.text_tcr(), icon.text_tr(), icon.text_cr(),
            icon.text_br(), icon.text_bcr(), icon.text_bcl(), icon.text_bl()};
}

} // namespace

void TstIconBase::construction()
{
    TestIcon icon;
    // The default bound is 100 wide and 25 high, centred on x 0 with its top at y 0.
    QCOMPARE(icon.boundingRect(), QRectF(-50, 0, 100, 25));
    QCOMPARE(icon.pos(), QPointF(0, 0));
    QCOMPARE(icon.brushColorText, QStringLiteral("255 255 255 255"));
    QCOMPARE(icon.brush.style(), Qt::SolidPattern);
    QCOMPARE(icon.brush.color(), QColor(255, 255, 255, 255));
    QCOMPARE(icon.pen.color(), QColor(Qt::black));
    QCOMPARE(icon.pen.widthF(), 2.0);
    QCOMPARE(icon.pen.style(), Qt::SolidLine);
    QCOMPARE(icon.pen.capStyle(), Qt::SquareCap);
    QCOMPARE(icon.pen.joinStyle(), Qt::BevelJoin);
    QVERIFY(icon.linsDown().isEmpty());
    QVERIFY(icon.linsLeft().isEmpty());
    QVERIFY(icon.linsRight().isEmpty());
    // A fresh icon allows all five controls.
    const Z_Object::Controls& controls = icon.allowedControls();
    QVERIFY(controls.left && controls.right && controls.down && controls.move && controls.body);
    QVERIFY(!icon.leftObjL());
    QVERIFY(!icon.rightObjR());
    QVERIFY(icon.rightObjRName.isEmpty() && icon.leftObjLName.isEmpty());
    QVERIFY(icon.hiddenText.isEmpty());
    QCOMPARE(icon.minWidth, 100.0);
    QVERIFY(!icon.hasInset());
    QVERIFY(!icon.isEditing());
    QVERIFY(!icon.hovered);
    QVERIFY(!icon.markFlag);
    QCOMPARE(icon.oldBound(), QRectF(0, 0, 0, 0));
    QCOMPARE(icon.splitY1, 0.0);
    QCOMPARE(icon.splitY2, 0.0);
    QVERIFY(icon.isAkaIcon());
    QVERIFY(icon.acceptHoverEvents());
    QVERIFY(icon.flags() & QGraphicsItem::ItemIsFocusable);
    QVERIFY(icon.flags() & QGraphicsItem::ItemIsSelectable);
    // The icon can take focus and be selected, but it cannot be dragged as a movable item.
    QVERIFY(!(icon.flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(icon.zValue(), 0.0);
    QVERIFY(!icon.nextObject());
    QVERIFY(!icon.prevObject());

    // The link line is a child item, 10 long along the x axis, drawn with a 1-wide black pen.
    QGraphicsLineItem* link = icon.lineItem();
    QVERIFY(link);
    QCOMPARE(link->parentItem(), &icon);
    QCOMPARE(link->line(), QLineF(0, 0, 10, 0));
    QCOMPARE(link->pen().widthF(), 1.0);
    QCOMPARE(link->pen().color(), QColor(Qt::black));
    QCOMPARE(link->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(link->pen().joinStyle(), Qt::BevelJoin);

    TestSideIcon side;
    // The side fixture reports kind 3 and starts with the same 100 by 25 bound.
    QCOMPARE(side.kindObject(), 3);
    QCOMPARE(side.boundingRect(), QRectF(-50, 0, 100, 25));
}

void TstIconBase::textBlocks()
{
    TestIcon icon;
    const QList<Z_Textbox*> outer = outerBlocksOf(icon);
    const QList<Z_Textbox*> inner = {icon.text_icon(), icon.text_icon2(), icon.text_icon3()};
    QSet<Z_Textbox*> distinct;
    for (Z_Textbox* block : outer + inner) {
        QVERIFY(block);
        QCOMPARE(block->parentItem(), &icon);
        QCOMPARE(block->owner(), &icon);
        QCOMPARE(block->baseText()->owner(), &icon);
        distinct.insert(block);
    }
    // Twelve distinct pointers means the nine outer and three inner getters never share a block.
    QCOMPARE(distinct.size(), 12);

    // Outer blocks start disabled with their upper part off and their base text hidden. Neither of
    // their texts is marked as main text.
    for (Z_Textbox* block : outer) {
        QVERIFY(block->isUpperOff());
        QVERIFY(!block->isEnabled());
        QVERIFY(!block->baseText()->isVisible() && !block->baseText()->isVisibleTo(&icon));
        QVERIFY(!block->baseText()->isMainText());
        QVERIFY(!block->upText()->isMainText());
    }
    // Only the first inner block starts enabled and shown. The second and third stay hidden until
    // a caller enables them.
    QVERIFY(icon.text_icon()->isEnabled());
    QVERIFY(icon.text_icon()->isVisibleTo(&icon));
    for (Z_Textbox* block : {icon.text_icon2(), icon.text_icon3()}) {
        QVERIFY(!block->isEnabled());
        QVERIFY(!block->isVisibleTo(&icon));
    }
    for (Z_Textbox* block : inner) {
        QVERIFY(!block->isUpperOff());
        QVERIFY(!block->upText()->isVisibleTo(block));
        QVERIFY(block->baseText()->isMainText());
        QVERIFY(block->upText()->isMainText());
    }
}

void TstIconBase::dots()
{
    TestIcon icon;
    // Each dot carries the location code of its side: up 4, down 3, left 2 and right 1.
    const QList<QPair<ZDot*, int>> dots = {
        {icon.dotUp(), 4}, {icon.dotDown(), 3}, {icon.dotLeft(), 2}, {icon.dotRight(), 1}};
    for (const auto& dot : dots) {
        QVERIFY(dot.first);
        QCOMPARE(dot.first->parentItem(), &icon);
        QCOMPARE(dot.first->master(), &icon);
        QCOMPARE(dot.first->locAtMaster(), dot.second);
        QVERIFY(!dot.first->isVisibleTo(&icon));
        QCOMPARE(dot.first->brush().color(), QColor(Qt::white));
    }
}

void TstIconBase::destructorLeavesNothing()
{
    QGraphicsScene scene;
    auto* line = new Z_VLine;
    scene.addItem(line);
    auto* icon = new TestIcon;
    // linkRun from the fixtures attaches the icon to the line, so the line's firstObjV must clear
    // when the icon goes.
    linkRun(line, {icon});
    // QPointer turns null when its object is deleted, which shows that the dots, blocks and texts
    // die with the icon.
    QPointer<ZDot> dot = icon->dotRight();
    QPointer<Z_Textbox> block = icon->text_icon2();
    QPointer<Z_GText> text = icon->text_bl()->baseText();
    QVERIFY(scene.items().contains(block) && scene.items().contains(text));

    delete icon;
    QVERIFY(!dot && !block && !text);
    // Only the line is left, so the icon took all of its child items out of the scene.
    QCOMPARE(scene.items().size(), 1);
    QVERIFY(!line->firstObjV());

    delete line;
    QVERIFY(scene.items().isEmpty());
}

void TstIconBase::goodColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Accepted text is exactly four decimal integers from 0 to 255 in R G B A order, separated by
    // single blanks.
    QTest::newRow("1 2 3 4") << "1 2 3 4" << QColor(1, 2, 3, 4);
    QTest::newRow("opaque black") << "0 0 0 255" << QColor(0, 0, 0, 255);
    QTest::newRow("white") << "255 255 255 255" << QColor(255, 255, 255, 255);
    QTest::newRow("transparent") << "151 178 207 0" << QColor(151, 178, 207, 0);
}

void TstIconBase::goodColours()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // A count of zero shows that valid text raises no report.
    ReportRecorder recorder;
    TestIcon icon;
    icon.brushColorText = text;
    QCOMPARE(icon.getBrushColor(), colour);
    QCOMPARE(icon.brushColorText, text);
    QCOMPARE(recorder.count(), 0);
}

void TstIconBase::badColours_data()
{
    QTest::addColumn<QString>("text");
    // Rejected forms include a wrong count, doubled, leading or trailing blanks, values out of
    // range, a sign, hex, a fraction and commas.
    QTest::newRow("three numbers") << "1 2 3";
    QTest::newRow("five numbers") << "1 2 3 4 5";
    QTest::newRow("two blanks") << "1  2 3 4";
    QTest::newRow("trailing blank") << "1 2 3 4 ";
    QTest::newRow("leading blank") << " 1 2 3 4";
    QTest::newRow("empty") << "";
    QTest::newRow("256") << "1 2 3 256";
    QTest::newRow("-1") << "-1 2 3 4";
    QTest::newRow("not a number") << "1 2 blue 4";
    QTest::newRow("hexadecimal") << "0x10 2 3 4";
    QTest::newRow("fraction") << "1.5 2 3 4";
    QTest::newRow("commas") << "1,2,3,4";
}

void TstIconBase::badColours()
{
    QFETCH(QString, text);
    ReportRecorder recorder;
    TestIcon icon;
    icon.brushColorText = text;
    // A failed parse returns opaque white and also rewrites the stored text to that white. It
    // raises one Critical report titled with the method name.
    QCOMPARE(icon.getBrushColor(), QColor(255, 255, 255, 255));
    QCOMPARE(icon.brushColorText, QStringLiteral("255 255 255 255"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.records.at(0).title, QStringLiteral("Z_Object::getBrushColor"));
    QCOMPARE(recorder.records.at(0).text, QStringLiteral("BAD color"));
    QCOMPARE(recorder.records.at(0).kind, ReportKind::Critical);
}

void TstIconBase::badColourThroughSetter()
{
    ReportRecorder recorder;
    TestIcon icon;
    icon.setBrushColor(QStringLiteral("10 20 30 40"));
    QCOMPARE(icon.brush.color(), QColor(10, 20, 30, 40));

    // Bad text given to the setter falls back to white and reports once. The later reads at 380
    // and 381 add no second report because the stored text was already reset.
    icon.setBrushColor(QStringLiteral("10 20 30"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(icon.brush.color(), QColor(255, 255, 255, 255));
    QCOMPARE(icon.brushColorText, QStringLiteral("255 255 255 255"));
    QCOMPARE(icon.getBrushColor(), QColor(255, 255, 255, 255));
    QCOMPARE(recorder.count(), 1);
}

void TstIconBase::colourTextRoundTrip_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::newRow("opaque black") << QColor(0, 0, 0, 255) << "0 0 0 255";
    QTest::newRow("white") << QColor(255, 255, 255, 255) << "255 255 255 255";
    // QColor defaults alpha to 255, so the text ends in "255".
    QTest::newRow("trace blue") << QColor(151, 178, 207) << "151 178 207 255";
    QTest::newRow("single digits") << QColor(1, 2, 3, 4) << "1 2 3 4";
    QTest::newRow("transparent") << QColor(9, 80, 255, 0) << "9 80 255 0";
}

void TstIconBase::colourTextRoundTrip()
{
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    ReportRecorder recorder;
    // colorToString writes plain decimals without padding, for example 1 2 3 4, so its output
    // parses back to the same colour.
    QCOMPARE(Z_Object::colorToString(colour), text);
    TestIcon icon;
    icon.setBrushColor(Z_Object::colorToString(colour));
    QCOMPARE(icon.getBrushColor(), colour);
    QCOMPARE(icon.brush.color(), colour);
    QCOMPARE(Z_Object::colorToString(icon.getBrushColor()), text);
    QCOMPARE(recorder.count(), 0);
}

void TstIconBase::addWidth_data()
{
    QTest::addColumn<double>("dw");
    QTest::addColumn<QRectF>("bound");
    // A side icon never goes below its minimum width of 100, and it grows to the right with its
    // left edge held at -50. For example, adding 20 gives (-50, 0, 120, 25).
    QTest::newRow("narrower than the minimum") << -10.0 << QRectF(-50, 0, 100, 25);
    QTest::newRow("zero") << 0.0 << QRectF(-50, 0, 100, 25);
    QTest::newRow("wider") << 20.0 << QRectF(-50, 0, 120, 25);
}

void TstIconBase::addWidth()
{
    QFETCH(double, dw);
    QFETCH(QRectF, bound);
    TestSideIcon icon;
    icon.addWidth(dw);
    QCOMPARE(icon.boundingRect(), bound);

    // Back down to exactly the minimum is allowed, one step further is not.
    icon.addWidth(100 - icon.boundingRect().width());
    QCOMPARE(icon.boundingRect().width(), 100.0);
    // A step that would give 99.5, below the minimum, leaves the width at 100.
    icon.addWidth(-0.5);
    QCOMPARE(icon.boundingRect().width(), 100.0);
}

void TstIconBase::paletteSetsAreIndependent()
{
    TestIcon icon;
    // The three sets are kept apart, and each setter replaces its set instead of merging. The
    // second setLinsLeft call drops Comment and Pause.
    icon.setLinsDown({Defs::ibAction, Defs::ibFork});
    icon.setLinsRight({Defs::ibParametrs});
    icon.setLinsLeft({Defs::ibComment, Defs::ibPause});
    icon.setLinsLeft({Defs::ibAction});
    QCOMPARE(icon.linsLeft(), QSet<int>({Defs::ibAction}));
    QCOMPARE(icon.leftDotButtons(), icon.linsLeft());
    QCOMPARE(icon.linsDown(), QSet<int>({Defs::ibAction, Defs::ibFork}));
    QCOMPARE(icon.linsRight(), QSet<int>({Defs::ibParametrs}));
}

void TstIconBase::focusedText()
{
    QGraphicsScene scene;
    // A QGraphicsScene only gives focus to items while it is active, so the scene is activated
    // before any text can report hasFocus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&scene, &activate);
    auto* icon = new TestIcon;
    scene.addItem(icon);
    QVERIFY(!icon->focusedText());

    // The second block and its upper text must be enabled and visible, and the text must be
    // editing, before it takes focus. focusedText then returns that upper text.
    icon->text_icon2()->setEnabled(true);
    icon->text_icon2()->setVisible(true);
    Z_GText* up2 = icon->text_icon2()->upText();
    up2->setVisible(true);
    up2->setEditing(true);
    QVERIFY(up2->hasFocus());
    QCOMPARE(icon->focusedText(), up2);

    // focusedText follows the actual focus, so it returns null once editing ends and focus is
    // cleared.
    up2->setEditing(false);
    up2->clearFocus();
    QVERIFY(!icon->focusedText());
}

void TstIconBase::attachmentLinks()
{
    TestIcon icon;
    // The side icons are children of the icon, with side codes 2 and 3.
    auto* left = new TestSideIcon(&icon, 2);
    auto* right = new TestSideIcon(&icon, 3);
    icon.setLeftObjL(left);
    icon.setRightObjR(right);
    QCOMPARE(icon.leftObjL(), left);
    QCOMPARE(icon.rightObjR(), right);
    // Deleting the right icon clears only rightObjR. The left link stays, so each link is guarded
    // on its own.
    delete right;
    QVERIFY(!icon.rightObjR());
    QCOMPARE(icon.leftObjL(), left);
}

void TstIconBase::normalizeBound_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QRectF>("before");
    QTest::addColumn<QRectF>("after");
    QTest::addColumn<QPointF>("pos");
    // A vertical icon whose bound starts at x 0 or right of it is recentred with its top at 0, and
    // its position resets to the origin. For example, (12, 7, 60, 40) becomes (-30, 0, 60, 40). A
    // vertical bound already left of 0 is kept along with its position.
    QTest::newRow("vertical starting at 0") << true << QRectF(0, 0, 100, 25)
                                            << QRectF(-50, 0, 100, 25) << QPointF(0, 0);
    QTest::newRow("vertical right of 0") << true << QRectF(12, 7, 60, 40)
                                         << QRectF(-30, 0, 60, 40) << QPointF(0, 0);
    QTest::newRow("vertical left of 0") << true << QRectF(-70, 5, 100, 25)
                                        << QRectF(-70, 5, 100, 25) << QPointF(3, 4);
    // An attachment bound left of 0 moves to (0, 0) with its size kept, while its position stays
    // at (3, 4). An attachment bound already at 0 is left alone.
    QTest::newRow("attachment left of 0") << false << QRectF(-10, 5, 60, 20)
                                          << QRectF(0, 0, 60, 20) << QPointF(3, 4);
    QTest::newRow("attachment at 0") << false << QRectF(0, 5, 60, 20)
                                     << QRectF(0, 5, 60, 20) << QPointF(3, 4);
}

void TstIconBase::normalizeBound()
{
    QFETCH(bool, vertical);
    QFETCH(QRectF, before);
    QFETCH(QRectF, after);
    QFETCH(QPointF, pos);
    // The cast gives both arms of the conditional a common Z_Object pointer type.
    std::unique_ptr<Z_Object> icon(vertical ? static_cast<Z_Object*>(new TestIcon)
                                            : new TestSideIcon);
    icon->setPos(3, 4);
    icon->setBound(before);
    icon->normalizeBound();
    QCOMPARE(icon->boundingRect(), after);
    QCOMPARE(icon->pos(), pos);
}

void TstIconBase::copyTextsTo()
{
    TestIcon source;
    TestIcon target;
    // A blank text is still copied, and the copy makes it visible in the target.
    source.text_tcr()->baseText()->setPlainText(QStringLiteral("   "));
    source.text_icon()->baseText()->setPlainText(QStringLiteral("main"));
    source.text_icon()->upText()->setPlainText(QStringLiteral("upper"));
    source.text_bl()->baseText()->setPlainText(QStringLiteral("bottom left"));
    source.setBound(QRectF(-70, 0, 140, 60));
    source.setMinHeight(55);
    source.setGap(8);
    source.setBrushColor(QStringLiteral("1 2 3 4"));
    // This text sits in a block whose source is empty, and the copy must not clear it.
    target.text_tl()->baseText()->setPlainText(QStringLiteral("kept"));

    // The copy also takes the bound and the minimum height, but not the gap or the brush colour.
    // The target keeps a gap of 0 and its white brush.
    source.copyTextsTo(&target);

    QCOMPARE(target.text_tl()->baseText()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(target.text_tcr()->baseText()->toPlainText(), QStringLiteral("   "));
    QVERIFY(target.text_tcr()->baseText()->isVisibleTo(&target));
    QCOMPARE(target.text_bl()->baseText()->toPlainText(), QStringLiteral("bottom left"));
    QCOMPARE(target.text_icon()->baseText()->toPlainText(), QStringLiteral("main"));
    QCOMPARE(target.text_icon()->upText()->toPlainText(), QStringLiteral("upper"));
    // The upper text is shown only where the source had one: the icon block shows it and icon2
    // stays hidden.
    QVERIFY(target.text_icon()->upText()->isVisibleTo(target.text_icon()));
    QVERIFY(!target.text_icon2()->upText()->isVisibleTo(target.text_icon2()));
    QCOMPARE(target.boundingRect(), QRectF(-70, 0, 140, 60));
    QCOMPARE(target.minHeight(), 55.0);
    QCOMPARE(target.gap(), 0.0);
    QCOMPARE(target.brushColorText, QStringLiteral("255 255 255 255"));
}

void TstIconBase::editingSwitchesOuterTexts()
{
    TestIcon icon;
    // One real outer text and one made only of whitespace, so the test can see which stays visible
    // after editing ends.
    icon.text_tr()->baseText()->setPlainText(QStringLiteral("note"));
    icon.text_cr()->baseText()->setPlainText(QStringLiteral(" \n "));

    // Turning editing on enables all nine outer blocks and shows each of them, the blank ones too.
    icon.setEditing(true);
    QVERIFY(icon.isEditing());
    for (Z_Textbox* block : outerBlocksOf(icon)) {
        QVERIFY(block->isEnabled());
        QVERIFY(block->baseText()->isVisibleTo(&icon));
    }
    // The outer blocks were laid out around the icon.
    QCOMPARE(icon.text_tcr()->pos(), QPointF(0, -icon.text_tcr()->boundingRect().height()));

    icon.setEditing(false);
    QVERIFY(!icon.isEditing());
    for (Z_Textbox* block : outerBlocksOf(icon)) {
        QVERIFY(!block->isEnabled());
        // Turning editing off disables every outer block. Only the block with non-blank text stays
        // visible, so the whitespace-only cr text is hidden again.
        QCOMPARE(block->baseText()->isVisibleTo(&icon), block == icon.text_tr());
    }
}

TARVIX_TEST(TstIconBase)
#include "tst_iconbase.moc"
