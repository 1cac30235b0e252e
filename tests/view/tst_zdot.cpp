/*
 * Tests ZDot, the small marker item an icon holds on each of its sides. The tests cover a fresh
 * dot's geometry, flags, pen and brush, and how its master pointer relates to its parent item.
 * They also cover the four hidden dots every icon gets, the fill colour picked by role, the marked
 * look, and how a mouse release clears the pressed state. render paints a dot into a 20 by 20 dark
 * image with its centre at pixel (10, 10). columnHas and imageHas then look for pixels of one
 * exact colour.
 */
#include "tests/common/testregistry.h"

#include "model/z_object.h"
#include "model/zdot.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

namespace {

// An icon whose paint draws nothing, so a plain icon can be built; its dots come from Z_Object.
class TestIcon : public Z_Object
{
public:
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// A dark grey unlike black, white and every role colour, so pixels the dot left untouched can be
// recognised.
const QColor background(40, 40, 40);

// Paints the dot unscaled into a 20 by 20 image, centred at (10, 10).
QImage render(ZDot& dot)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    // The dot's rectangle is centred on its origin, (-6, -6, 12, 12) for a fresh dot, so it covers
    // pixels 4 to 16 each way.
    painter.translate(10, 10);
    QStyleOptionGraphicsItem option;
    dot.paint(&painter, &option, nullptr);
    return image;
}

// Checks rows fromY to toY inclusive, and only for an exact colour match.
bool columnHas(const QImage& image, int x, int fromY, int toY, const QColor& colour)
{
    for (int y = fromY; y <= toY; ++y) {
        if (image.pixelColor(x, y) == colour)
            return true;
    }
    return false;
}

bool imageHas(const QImage& image, const QColor& colour)
{
    for (int x = 0; x < image.width(); ++x) {
        if (columnHas(image, x, 0, image.height() - 1, colour))
            return true;
    }
    return false;
}

} // namespace

class TstZDot : public QObject
{
    Q_OBJECT
private slots:
    void freshDot();
    void childOfItsIcon();
    void iconsFourDots();
    void visibility();
    void paintsByRole_data();
    void paintsByRole();
    void markedPaintsSquareWithWhiteRing();
    void releaseClearsPressed();
};

void TstZDot::freshDot()
{
    ZDot dot(nullptr);
    QVERIFY(!dot.parentItem());
    QVERIFY(!dot.master());
    QCOMPARE(dot.boundingRect(), QRectF(-6, -6, 12, 12));
    QCOMPARE(dot.zValue(), 1000.0);
    QVERIFY(dot.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(dot.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(dot.acceptHoverEvents());
    QCOMPARE(dot.locAtMaster(), 0);
    QCOMPARE(dot.role(), 0);
    QVERIFY(!dot.isMarked());
    QVERIFY(!dot.isPressed());

    const QPen pen = dot.pen();
    QCOMPARE(pen.color(), QColor(Qt::black));
    QCOMPARE(pen.widthF(), 1.0);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    QCOMPARE(dot.brush().color(), QColor(Qt::white));
    QCOMPARE(dot.brush().style(), Qt::SolidPattern);

    // setRole answers the role it was given.
    QCOMPARE(dot.setRole(22), 22);
    QCOMPARE(dot.role(), 22);
    dot.setLocAtMaster(3);
    QCOMPARE(dot.locAtMaster(), 3);
    dot.setRect(QRectF(-3, -3, 6, 6));
    QCOMPARE(dot.boundingRect(), QRectF(-3, -3, 6, 6));
}

void TstZDot::childOfItsIcon()
{
    auto* icon = new TestIcon;
    auto* other = new TestIcon;
    auto* dot = new ZDot(icon);
    QCOMPARE(dot->parentItem(), icon);
    QCOMPARE(dot->master(), icon);

    // Replacing the master moves only the pointer; the dot stays with its icon.
    dot->setMaster(other);
    QCOMPARE(dot->master(), other);
    QCOMPARE(dot->parentItem(), icon);
    // Deleting the master clears the dot's pointer to it, while the dot stays a child of icon.
    // Deleting icon then deletes the dot along with it.
    delete other;
    QVERIFY(!dot->master());
    delete icon;
}

void TstZDot::iconsFourDots()
{
    TestIcon icon;
    const QList<ZDot*> dots = {icon.dotUp(), icon.dotDown(), icon.dotLeft(), icon.dotRight()};
    // Sides in the order up, down, left, right; each dot starts hidden, with role 0 and unmarked.
    const QList<int> sides = {4, 3, 2, 1};
    for (int i = 0; i < dots.size(); ++i) {
        ZDot* dot = dots.at(i);
        QVERIFY(dot);
        QCOMPARE(dot->master(), &icon);
        QCOMPARE(dot->parentItem(), &icon);
        QCOMPARE(dot->locAtMaster(), sides.at(i));
        QVERIFY(!dot->isVisible());
        QCOMPARE(dot->role(), 0);
        QVERIFY(!dot->isMarked());
    }
}

void TstZDot::visibility()
{
    QGraphicsScene scene;
    auto* dot = new ZDot(nullptr);
    scene.addItem(dot);

    dot->setRole(7);
    dot->setDotVisible(true);
    QVERIFY(dot->isVisible());
    // The brush turns blue only once the dot is painted with role 7, which is why it is rendered
    // before the brush is read.
    render(*dot);
    QCOMPARE(dot->brush().color(), QColor(0, 0, 255));

    dot->setDotVisible(false);
    QVERIFY(!dot->isVisible());
    // Hiding the dot gives the white brush back without any paint.
    QCOMPARE(dot->brush().color(), QColor(Qt::white));

    dot->setDotVisible(true);
    const QImage image = render(*dot);
    QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 255));
}

void TstZDot::paintsByRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("fill");
    const QColor white(255, 255, 255);
    const QColor green(0, 255, 0);
    // Roles 8, 9, 11 and 13 share green. Roles 0, 2, 16 and 22, a negative role and an unknown one
    // all fill white.
    QTest::newRow("0 none") << 0 << white;
    QTest::newRow("1 route source") << 1 << QColor(255, 255, 0);
    QTest::newRow("2 insert below") << 2 << white;
    QTest::newRow("7 route target") << 7 << QColor(0, 0, 255);
    QTest::newRow("8 route target") << 8 << green;
    QTest::newRow("9 route target") << 9 << green;
    QTest::newRow("11 route target") << 11 << green;
    QTest::newRow("12 branch end") << 12 << QColor(160, 160, 164);
    QTest::newRow("13 support candidate") << 13 << green;
    QTest::newRow("14 current support") << 14 << QColor(255, 0, 255);
    QTest::newRow("15 source without target") << 15 << QColor(255, 0, 0);
    QTest::newRow("16 whole chart") << 16 << white;
    QTest::newRow("22 vertical block") << 22 << white;
    QTest::newRow("negative") << -3 << white;
    QTest::newRow("unnamed") << 99 << white;
}

void TstZDot::paintsByRole()
{
    QFETCH(int, role);
    QFETCH(QColor, fill);
    ZDot dot(nullptr);
    dot.setRole(role);
    const QImage image = render(dot);

    QCOMPARE(image.pixelColor(10, 10), fill);
    QCOMPARE(dot.brush().color(), fill);
    // A black outline on the circle, nothing painted in the corners.
    QVERIFY(columnHas(image, 10, 3, 6, QColor(Qt::black)));
    QCOMPARE(image.pixelColor(5, 5), background);
    QCOMPARE(image.pixelColor(2, 2), background);
}

void TstZDot::markedPaintsSquareWithWhiteRing()
{
    ZDot dot(nullptr);
    dot.setRole(22);
    dot.setMarked(true);
    QVERIFY(dot.isMarked());
    const QImage marked = render(dot);
    const QColor darkGreen(0, 128, 0);

    // Marked means a dark green square with a white ring inside it around the white centre, and no
    // black outline anywhere. The ring is the white found in column 10, rows 5 to 8.
    QCOMPARE(marked.pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(marked.pixelColor(5, 5), darkGreen);
    QCOMPARE(marked.pixelColor(14, 15), darkGreen);
    QCOMPARE(marked.pixelColor(2, 2), background);
    QVERIFY(columnHas(marked, 10, 5, 8, QColor(Qt::white)));
    QVERIFY(!imageHas(marked, QColor(Qt::black)));

    dot.setRole(7);
    // The fill chosen by role still shows at the centre while the dot is marked.
    QCOMPARE(render(dot).pixelColor(10, 10), QColor(0, 0, 255));

    dot.setRole(22);
    dot.setMarked(false);
    const QImage plain = render(dot);
    QCOMPARE(plain.pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(plain.pixelColor(5, 5), background);
    // Once unmarked, every dark green pixel is gone and the square's corner at (5, 5) shows the
    // background again.
    QVERIFY(!imageHas(plain, darkGreen));
}

void TstZDot::releaseClearsPressed()
{
    QGraphicsScene scene;
    auto* dot = new ZDot(nullptr);
    scene.addItem(dot);
    dot->setPressed(true);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    // The dot sits in a scene so the release can be delivered to it. A left-button release must
    // clear the pressed state set above.
    scene.sendEvent(dot, &release);
    QVERIFY(!dot->isPressed());
}

TARVIX_TEST(TstZDot)
#include "tst_zdot.moc"
