/*
 * Tests for icon layout. They cover inset size, the stacking of the three inner blocks with split
 * lines and the minimum height, and where fitLayout puts the nine outer blocks around the bound.
 * They also cover the 12-unit spacing of corner blocks, the growth a right text causes, the margin
 * rect from rectWithTexts, and the outline and anchor points. geometry() lays out the inner blocks
 * and sets the height, while fitLayout places the outer ones. Each test sets text or a bound
 * first, then calls one of them, then reads positions.
 */
#include "tests/common/testregistry.h"
#include "tests/model/modelfixtures.h"

#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QGraphicsScene>
#include <QTest>

class TstIconGeometry : public QObject
{
    Q_OBJECT
private slots:
    void inset_data();
    void inset();
    void innerBlocksWithInset();
    void heightFollowsInnerTexts();
    void thirdBlockWithoutSecond();
    void centreBlocksStandOnTheLine();
    void cornerBlocksKeepTheirDistance_data();
    void cornerBlocksKeepTheirDistance();
    void rightTextMakesTheIconTaller_data();
    void rightTextMakesTheIconTaller();
    void rectWithoutOuterTexts();
    void rectWithTexts_data();
    void rectWithTexts();
    void outlinePoints();
};

namespace {

// Both helpers read the block's own bounding rect, not its scene extent.
double width(const Z_Textbox* block) { return block->boundingRect().width(); }
double height(const Z_Textbox* block) { return block->boundingRect().height(); }

// Maps the nine outer getter names to their blocks. It returns null for any other name, which the
// callers then dereference.
Z_Textbox* blockByName(Z_Object& icon, const QString& name)
{
    const QList<QPair<QString, Z_Textbox*>> all = {
        {"text_tl", icon.text_tl()},   {"text_tcl", icon.text_tcl()}, {"text_tcr", icon.text_tcr()},
        {"text_tr", icon.text_tr()},   {"text_cr", icon.text_cr()},   {"text_br", icon.text_br()},
        {"text_bcr", icon.text_bcr()}, {"text_bcl", icon.text_bcl()}, {"text_bl", icon.text_bl()}};
    for (const auto& entry : all)
        if (entry.first == name)
            return entry.second;
    return nullptr;
}

} // namespace

void TstIconGeometry::inset_data()
{
    QTest::addColumn<bool>("hasInset");
    QTest::addColumn<double>("h");
    QTest::addColumn<QSizeF>("inset");
    // The rows fit an inset width of half the height capped at 20, and an inset height of half the
    // height. For example, 60 high gives (20, 30), and without an inset it is always (0, 0).
    QTest::newRow("inset, 30 high") << true << 30.0 << QSizeF(15, 15);
    QTest::newRow("inset, 60 high") << true << 60.0 << QSizeF(20, 30);
    QTest::newRow("inset, 40 high") << true << 40.0 << QSizeF(20, 20);
    QTest::newRow("no inset, 30 high") << false << 30.0 << QSizeF(0, 0);
    QTest::newRow("no inset, 200 high") << false << 200.0 << QSizeF(0, 0);
}

void TstIconGeometry::inset()
{
    QFETCH(bool, hasInset);
    QFETCH(double, h);
    QFETCH(QSizeF, inset);
    TestIcon icon;
    icon.setHasInset(hasInset);
    icon.setBound(QRectF(-50, 0, 100, h));
    QCOMPARE(icon.inset(), inset);
}

void TstIconGeometry::innerBlocksWithInset()
{
    TestIcon icon;
    icon.setHasInset(true);
    icon.setBound(QRectF(-50, 0, 100, 30));
    // The block is indented by 0.75 of the 15.5 inset on each side. That is 11.625, so it starts
    // at -50 + 11.625 = -38.375 and is 100 - 23.25 = 76.75 wide.
    icon.geometry();
    // The inset is the one of the height the texts give, not of the height
    // before: an empty text is 31 high, so the inset is 15.5.
    QCOMPARE(icon.boundingRect().height(), 31.0);
    QCOMPARE(icon.text_icon()->pos(), QPointF(-38.375, 0));
    QCOMPARE(width(icon.text_icon()), 76.75);
    // geometry shrinks the 90 back to the 31 the text needs, so the inset and the position stay
    // the same as before.
    icon.setBound(QRectF(-50, 0, 100, 90));
    icon.geometry();
    QCOMPARE(icon.text_icon()->pos(), QPointF(-38.375, 0));

    TestIcon plain;
    plain.setBound(QRectF(-50, 0, 100, 30));
    plain.geometry();
    // Without an inset the first block takes the full width of the bound.
    QCOMPARE(plain.text_icon()->pos(), QPointF(-50, 0));
    QCOMPARE(width(plain.text_icon()), 100.0);
}

void TstIconGeometry::heightFollowsInnerTexts()
{
    TestIcon icon;
    icon.text_icon()->baseText()->setPlainText(QStringLiteral("one line"));
    icon.geometry();
    const double h1 = height(icon.text_icon());
    QVERIFY(h1 > 0);
    QCOMPARE(icon.boundingRect(), QRectF(-50, 0, 100, h1));
    // The first split line lies 1 below the first block. The second stays 0 while the second block
    // is hidden.
    QCOMPARE(icon.splitY1, h1 + 1);
    QCOMPARE(icon.splitY2, 0.0);

    icon.text_icon2()->setEnabled(true);
    icon.text_icon2()->setVisible(true);
    icon.text_icon2()->baseText()->setPlainText(QStringLiteral("second\nsection"));
    icon.geometry();
    const double h2 = height(icon.text_icon2());
    QVERIFY(h2 > h1);
    // The second block starts at the split line, and the next split lies 1 below its bottom.
    QCOMPARE(icon.text_icon2()->pos(), QPointF(-50, h1 + 1));
    QCOMPARE(icon.boundingRect().height(), h1 + 1 + h2);
    QCOMPARE(icon.splitY2, h1 + 1 + h2 + 1);

    icon.text_icon3()->setEnabled(true);
    icon.text_icon3()->setVisible(true);
    icon.geometry();
    const double h3 = height(icon.text_icon3());
    // The third block starts at the second split, and the icon ends at its bottom.
    QCOMPARE(icon.text_icon3()->pos(), QPointF(-50, icon.splitY2));
    QCOMPARE(icon.boundingRect().height(), icon.splitY2 + h3);

    // A minimum height above the content wins; below it, the content does.
    icon.setMinHeight(1000);
    icon.geometry();
    QCOMPARE(icon.boundingRect().height(), 1000.0);
    icon.setMinHeight(5);
    icon.geometry();
    QCOMPARE(icon.boundingRect().height(), icon.splitY2 + h3);
}

void TstIconGeometry::thirdBlockWithoutSecond()
{
    TestIcon icon;
    icon.text_icon3()->setEnabled(true);
    icon.text_icon3()->setVisible(true);
    icon.geometry();
    // With no second block the second split stays 0, and the third block moves up to the top of
    // the icon.
    QCOMPARE(icon.splitY2, 0.0);
    QCOMPARE(icon.text_icon3()->pos(), QPointF(-50, 0));
    QCOMPARE(icon.boundingRect().height(), height(icon.text_icon3()));
}

void TstIconGeometry::centreBlocksStandOnTheLine()
{
    TestIcon icon;
    icon.setBound(QRectF(-60, 0, 120, 40));
    for (Z_Textbox* block : {icon.text_tcl(), icon.text_tcr(), icon.text_bcl(), icon.text_bcr()})
        block->baseText()->setPlainText(QStringLiteral("centre"));
    icon.setSideTextsOff(true);
    icon.fitLayout();
    QVERIFY(height(icon.text_tcl()) > 0);
    // The centre blocks meet at x 0: the left ones end there and the right ones start there. The
    // top ones sit above y 0 and the bottom ones start at the bottom edge, 40. The right-centre
    // block starts at the right edge, 60, with its bottom at mid-height, so its y is 20 minus its
    // height.
    QCOMPARE(icon.text_tcl()->pos(), QPointF(-width(icon.text_tcl()), -height(icon.text_tcl())));
    QCOMPARE(icon.text_tcr()->pos(), QPointF(0, -height(icon.text_tcr())));
    QCOMPARE(icon.text_bcl()->pos(), QPointF(-width(icon.text_bcl()), 40));
    QCOMPARE(icon.text_bcr()->pos(), QPointF(0, 40));
    QCOMPARE(icon.text_cr()->pos(), QPointF(60, 20 - height(icon.text_cr())));
    // Placing the outer blocks does not change the bound here.
    QCOMPARE(icon.boundingRect(), QRectF(-60, 0, 120, 40));
}

// A corner block stays at the icon's corner unless it would come closer
// than 12 to the centre block beside it; then it moves outward, never inward.
void TstIconGeometry::cornerBlocksKeepTheirDistance_data()
{
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<bool>("wide");
    // Each corner is paired with the centre block on the same edge and side.
    for (const auto& pair : QList<QPair<QString, QString>>{{"text_tl", "text_tcl"},
                                                           {"text_tr", "text_tcr"},
                                                           {"text_br", "text_bcr"},
                                                           {"text_bl", "text_bcl"}}) {
        QTest::newRow(qPrintable(pair.first + " narrow")) << pair.first << pair.second << false;
        QTest::newRow(qPrintable(pair.first + " wide")) << pair.first << pair.second << true;
    }
}

void TstIconGeometry::cornerBlocksKeepTheirDistance()
{
    QFETCH(QString, corner);
    QFETCH(QString, centre);
    QFETCH(bool, wide);
    TestIcon icon;
    icon.setBound(QRectF(-150, 0, 300, 30));
    Z_Textbox* c = blockByName(icon, corner);
    Z_Textbox* m = blockByName(icon, centre);
    // On a 300-wide icon, 60 W characters reach within 12 of the centre block, while "x" stays
    // clear of it.
    c->baseText()->setPlainText(wide ? QString(60, QLatin1Char('W')) : QStringLiteral("x"));
    m->baseText()->setPlainText(QStringLiteral("centre"));
    icon.setSideTextsOff(true);
    icon.fitLayout();

    const bool onLeft = corner == QLatin1String("text_tl") || corner == QLatin1String("text_bl");
    const bool above = corner == QLatin1String("text_tl") || corner == QLatin1String("text_tr");
    // A left corner's home is the left edge, -150, and a right corner's home ends at the right
    // edge, 150.
    const double homeX = onLeft ? -150 : 150 - width(c);
    const double y = above ? -height(c) : 30;
    QCOMPARE(c->y(), y);
    // The gap is measured between the facing edges of the corner and centre blocks.
    const double distance = onLeft ? m->x() - (c->x() + width(c)) : c->x() - (m->x() + width(m));
    if (wide) {
        QCOMPARE(distance, 12.0);
        QVERIFY(onLeft ? c->x() < homeX : c->x() > homeX);
    } else {
        QVERIFY(distance > 12.0);
        QCOMPARE(c->x(), homeX);
    }
}

void TstIconGeometry::rightTextMakesTheIconTaller_data()
{
    QTest::addColumn<QString>("topRight");
    QTest::addColumn<QString>("centreRight");
    QTest::addColumn<bool>("taller");
    const QString longText(60, QLatin1Char('W'));
    QTest::newRow("long top right and a right text") << longText << "right" << true;
    QTest::newRow("short top right") << "x" << "right" << false;
    QTest::newRow("blank right text") << longText << "   " << false;
    QTest::newRow("empty right text") << longText << "" << false;
}

void TstIconGeometry::rightTextMakesTheIconTaller()
{
    QFETCH(QString, topRight);
    QFETCH(QString, centreRight);
    QFETCH(bool, taller);
    TestIcon icon;
    icon.text_tr()->baseText()->setPlainText(topRight);
    icon.text_cr()->baseText()->setPlainText(centreRight);
    // A selected icon shows all its outer texts, the blank ones too.
    icon.setEditing(true);
    // The default icon is 25 high, so its middle is at 12.5, and the overhang is the part of cr's
    // height above that middle.
    const double hcr = height(icon.text_cr());
    QVERIFY(hcr > 12.5);
    const double overhang = hcr - 12.5;
    // The icon grows only when the top-right text passes the right edge at 50 and the right text
    // is not blank. The height then becomes 25 + 2 × overhang, and cr sits at y 0 with its bottom
    // on the new middle.
    if (taller) {
        QVERIFY(icon.text_tr()->x() + width(icon.text_tr()) > 50);
        QCOMPARE(icon.boundingRect(), QRectF(-50, 0, 100, 25 + 2 * overhang));
        QCOMPARE(icon.text_cr()->pos(), QPointF(50, 0));
        // The bottom centre blocks follow the new bottom edge.
        QCOMPARE(icon.text_bcr()->y(), 25 + 2 * overhang);
    } else {
        QCOMPARE(icon.boundingRect(), QRectF(-50, 0, 100, 25));
        // Otherwise the height stays 25, and cr hangs above the top by the overhang.
        QCOMPARE(icon.text_cr()->pos(), QPointF(50, -overhang));
    }
}

void TstIconGeometry::rectWithoutOuterTexts()
{
    TestIcon icon;
    // With no outer text the rect is the bound widened by 10 on each side and 12 above and below.
    // (-50, 0, 100, 25) gives (-60, -12, 120, 49), and (-80, 5, 160, 40) gives 5 - 12 = -7 and 45
    // + 12 = 57, so 64 high.
    icon.fitLayout();
    QCOMPARE(icon.rectWithTexts(), QRectF(-60, -12, 120, 49));
    icon.setBound(QRectF(-80, 5, 160, 40));
    QCOMPARE(icon.rectWithTexts(), QRectF(-90, -7, 180, 64));
    // Inner texts are not looked at, however large.
    icon.text_icon()->baseText()->setPlainText(QString(200, QLatin1Char('W')));
    icon.text_icon()->setPos(-500, -500);
    QCOMPARE(icon.rectWithTexts(), QRectF(-90, -7, 180, 64));
}

// Each row puts one block, larger than the icon on every side, over it:
// only the edges that block may pass move out.
void TstIconGeometry::rectWithTexts_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("text_tl") << "text_tl" << true << true << false << false;
    QTest::newRow("text_tcl") << "text_tcl" << true << true << false << false;
    QTest::newRow("text_tcr") << "text_tcr" << false << true << true << false;
    QTest::newRow("text_tr") << "text_tr" << false << true << true << false;
    QTest::newRow("text_cr") << "text_cr" << false << true << true << false;
    QTest::newRow("text_br") << "text_br" << false << false << true << true;
    QTest::newRow("text_bcr") << "text_bcr" << false << false << true << true;
    QTest::newRow("text_bcl") << "text_bcl" << true << false << false << true;
    QTest::newRow("text_bl") << "text_bl" << true << false << false << true;
}

void TstIconGeometry::rectWithTexts()
{
    QFETCH(QString, block);
    QFETCH(bool, left);
    QFETCH(bool, top);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    TestIcon icon;
    Z_Textbox* b = blockByName(icon, block);
    // 120 W characters and 12 line breaks make the block far larger than the icon on every side.
    b->baseText()->setPlainText(QString(120, QLatin1Char('W')) + QString(12, QLatin1Char('\n')));
    icon.setSideTextsOff(true);
    b->fitLayout();
    QVERIFY(width(b) > 700 && height(b) > 150);
    // At (-400, -100) the block overhangs all four edges. Only the edges that the row marks true
    // follow it, and the others keep the 10 and 12 margins.
    b->setPos(-400, -100);
    const QRectF r = icon.rectWithTexts();
    QCOMPARE(r.left(), left ? -400.0 : -60.0);
    QCOMPARE(r.top(), top ? -100.0 : -12.0);
    QCOMPARE(r.right(), right ? -400.0 + width(b) : 60.0);
    QCOMPARE(r.bottom(), bottom ? -100.0 + height(b) : 37.0);

    // Text made only of whitespace is not counted, so the plain margin rect comes back.
    b->baseText()->setPlainText(QStringLiteral(" \n "));
    QCOMPARE(icon.rectWithTexts(), QRectF(-60, -12, 120, 49));
}

void TstIconGeometry::outlinePoints()
{
    QGraphicsScene scene;
    auto* line = new Z_VLine;
    scene.addItem(line);
    line->setPos(30, 40);
    auto* icon = new TestIcon;
    linkRun(line, {icon});
    // The icon sits at (0, 15) inside a line placed at (30, 40).
    icon->setPos(0, 15);
    icon->setBound(QRectF(-50, 0, 100, 30));
    QCOMPARE(icon->outlineLeftX(), -50.0);
    QCOMPARE(icon->outlineRightX(), 50.0);
    icon->setHasInset(true);
    // With a 30-high bound the inset is 15, and the outline pulls in by half of it, 7.5, on each
    // side.
    QCOMPARE(icon->outlineLeftX(), -42.5);
    QCOMPARE(icon->outlineRightX(), 42.5);
    // topPoint is in scene coordinates: the line's (30, 40) plus the icon's (0, 15) gives (30,
    // 55).
    QCOMPARE(icon->topPoint(), QPointF(30, 55));
    // bottomMidPoint stays in the icon's own coordinates: x 0 at the bottom of the 30-high bound.
    QCOMPARE(icon->bottomMidPoint(), QPointF(0, 30));
}

TARVIX_TEST(TstIconGeometry)
#include "tst_icongeometry.moc"
