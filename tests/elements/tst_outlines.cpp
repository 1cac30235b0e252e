/*
 * Renders chart icons, created by item name, into images and checks what is painted at chosen
 * chart points: the outline, the icon's white fill, or the bare background. Further tests check
 * the x values where each outline ends at the sides, the fixed inset of the insertion against the
 * height-dependent inset of the parse, the layout of the insertion's text, and the cross-hatch on
 * marked case icons. The shape tests share one order: makeIcon builds the icon, setBound gives it
 * its rectangle, and render paints it with a margin on a green background. A chart point is then
 * turned into a pixel by subtracting the bound's origin and adding the margin.
 */
#include "tests/common/testregistry.h"

#include "elements/elementfactory.h"
#include "elements/z_switch.h"
#include "model/z_gtext.h"
#include "model/z_object.h"
#include "model/z_textbox.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

class TstOutlines : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void attachmentOutline_data();
    void attachmentOutline();
    void insertionInsetIsFixed();
    void insertionTextLayout_data();
    void insertionTextLayout();
    void markedCaseIsHatched();
};

namespace {

// Green is neither the dark outline nor the white fill, so a pixel left at this colour shows that
// nothing was painted there.
const QColor background(0, 200, 0);
// Pixels left free on each side of the bounding rect, so that outlines on the rect's edge, and the
// neighbours outlineNear probes, still fall inside the image.
const int margin = 10;

std::unique_ptr<Z_Object> makeIcon(const QString& item)
{
    // qobject_cast yields null when the created object is not a Z_Object, so callers that QVERIFY
    // the result fail on an unknown item name. The unique_ptr deletes the icon when the test ends.
    return std::unique_ptr<Z_Object>(qobject_cast<Z_Object*>(createObject(item)));
}

QImage render(Z_Object* icon)
{
    const QRectF r = icon->boundingRect();
    // For a bounding rect of 100 by 25 the image is 120 by 45; fractional sizes are cut down by
    // the int conversion.
    QImage image(int(r.width()) + 2 * margin, int(r.height()) + 2 * margin, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    // Moves the rect's top-left onto pixel (margin, margin). For a rect starting at x -50 the
    // shift is 60, so chart x -50 lands on pixel column 10.
    painter.translate(margin - r.x(), margin - r.y());
    icon->paint(&painter, nullptr, nullptr);
    return image;
}

bool isDark(const QColor& c)
{
    // A limit of 80 on every channel accepts a black outline softened by antialiasing, but rejects
    // the green background (green 200) and the white fill.
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

// Whether the outline passes through the pixel of the point or next to it.
bool outlineNear(const QImage& image, const QPoint& p)
{
    // A 3 by 3 neighbourhood allows for the outline falling half a pixel to either side of the
    // truncated point; image.valid skips neighbours that lie off the image.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (image.valid(q) && isDark(image.pixelColor(q)))
                return true;
        }
    }
    return false;
}

} // namespace

// Each row names an item, optionally followed by " func", together with its bound, a chart point
// and the expected class of pixel at that point.
void TstOutlines::shapes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<QPointF>("point");
    // 'o' the outline, 'f' the icon's white fill, 'n' nothing painted.
    QTest::addColumn<char>("expected");

    // The same icons are checked at heights 25 and 60, which shows which parts of each shape grow
    // with the height and which stay fixed.
    const QRectF standard(-50, 0, 100, 25);
    const QRectF tall(-50, 0, 100, 60);
    auto row = [](const char* name, const char* item, const QRectF& bound, QPointF point, char expected) {
        QTest::newRow(name) << QString::fromLatin1(item) << bound << point << expected;
    };
    row("action top left corner", "action", standard, {-50, 0}, 'o');
    row("action bottom right corner", "action", standard, {50, 25}, 'o');
    row("action inside", "action", standard, {0, 12}, 'f');
    row("action outside", "action", standard, {-55, 12}, 'n');

    // The rounded ends of begin leave the corner pixel and its close neighbours unpainted, while
    // the middles of the left and right ends carry the outline.
    row("begin corner is round", "begin", standard, {-50, 0}, 'n');
    row("begin near the corner", "begin", standard, {-48, 1}, 'n');
    row("begin left end", "begin", standard, {-50, 12.5}, 'o');
    row("begin right end", "begin", standard, {50, 12.5}, 'o');
    row("begin top", "begin", standard, {0, 0}, 'o');
    row("begin inside", "begin", standard, {0, 12}, 'f');
    // At height 60 the rounding is larger, so (-45, 3) stays blank and the straight top is reached
    // only by x -30.
    row("tall begin corner", "begin", tall, {-45, 3}, 'n');
    row("tall begin straight top starts at 20", "begin", tall, {-30, 0}, 'o');
    row("tall begin left end", "begin", tall, {-50, 30}, 'o');

    row("end corner is round", "end", QRectF(-40, 0, 80, 25), {-40, 0}, 'n');
    row("end left end", "end", QRectF(-40, 0, 80, 25), {-40, 12.5}, 'o');
    row("end right end", "end", QRectF(-40, 0, 80, 25), {40, 12.5}, 'o');

    // The insertion has double sides: an inner stroke at x ±42, 8 in from each edge, matching the
    // fixed inset of 8. The strip between the two strokes, at x -46, is white.
    row("insertion corner", "insertion", standard, {-50, 0}, 'o');
    row("insertion left inner side", "insertion", standard, {-42, 12}, 'o');
    row("insertion right inner side", "insertion", standard, {42, 12}, 'o');
    row("insertion between the sides", "insertion", standard, {-46, 12}, 'f');
    row("tall insertion left inner side", "insertion", tall, {-42, 30}, 'o');
    row("tall insertion inside", "insertion", tall, {-30, 30}, 'f');

    // At height 25 the parse's inset is min(12.5, 20) = 12.5. Its top therefore starts at -37.5,
    // its bottom ends at 37.5, and the left slant crosses mid-height at -43.75. At height 60 the
    // inset is min(30, 20) = 20, so the top starts at -30 and the slant crosses (-40, 30).
    row("parse top left corner", "parse", standard, {-50, 0}, 'n');
    row("parse top left", "parse", standard, {-37.5, 0}, 'o');
    row("parse top right", "parse", standard, {50, 0}, 'o');
    row("parse bottom right corner", "parse", standard, {50, 25}, 'n');
    row("parse bottom right", "parse", standard, {37.5, 25}, 'o');
    row("parse bottom left", "parse", standard, {-50, 25}, 'o');
    row("parse left slant", "parse", standard, {-43.75, 12.5}, 'o');
    // 8 to the right of the slant, where a function draws its inner stroke, a parse is only
    // filled.
    row("parse has no inner side", "parse", standard, {-35.75, 12.5}, 'f');
    row("tall parse slants by 20", "parse", tall, {-30, 0}, 'o');
    row("tall parse top left corner", "parse", tall, {-40, 0}, 'n');
    row("tall parse left slant", "parse", tall, {-40, 30}, 'o');

    // The gathering leans the other way: its top runs from -50 to 37.5, its bottom from -37.5 to
    // 50, and its slant is on the right at 43.75.
    row("gathering top left", "gathering", standard, {-50, 0}, 'o');
    row("gathering top right", "gathering", standard, {37.5, 0}, 'o');
    row("gathering top right corner", "gathering", standard, {50, 0}, 'n');
    row("gathering bottom right", "gathering", standard, {50, 25}, 'o');
    row("gathering bottom left corner", "gathering", standard, {-50, 25}, 'n');
    row("gathering bottom left", "gathering", standard, {-37.5, 25}, 'o');
    row("gathering right slant", "gathering", standard, {43.75, 12.5}, 'o');

    // The function has the parse's outline plus inner strokes 8 inside each slant, at x ±35.75.
    row("function top left corner", "function", standard, {-50, 0}, 'n');
    row("function top left", "function", standard, {-37.5, 0}, 'o');
    row("function bottom right corner", "function", standard, {50, 25}, 'n');
    row("function left slant", "function", standard, {-43.75, 12.5}, 'o');
    row("function left inner side", "function", standard, {-35.75, 12.5}, 'o');
    row("function right inner side", "function", standard, {35.75, 12.5}, 'o');
    row("function inside", "function", standard, {0, 12.5}, 'f');

    // A switch header leans like a parse; the function look adds its strokes.
    row("choice top left corner", "choice", standard, {-50, 0}, 'n');
    row("choice top left", "choice", standard, {-37.5, 0}, 'o');
    row("choice bottom right corner", "choice", standard, {50, 25}, 'n');
    row("choice left slant", "choice", standard, {-43.75, 12.5}, 'o');
    row("choice has no inner side", "choice", standard, {-35.75, 12.5}, 'f');
    row("function choice left inner side", "choice func", standard, {-35.75, 12.5}, 'o');
    row("function choice right inner side", "choice func", standard, {35.75, 12.5}, 'o');
    row("function choice inside", "choice func", standard, {0, 12.5}, 'f');
    row("tall function choice inner side", "choice func", tall, {-32, 30}, 'o');

    // A case: a box whose lower 25 form a point, with a line across its foot.
    const QRectF box(-50, 0, 100, 50);
    // Both case items are checked against the same rows.
    for (const char* item : {"variant", "variant_one"}) {
        const QByteArray name(item);
        row(name + " top left corner", item, box, {-50, 0}, 'o');
        row(name + " side", item, box, {50, 12}, 'o');
        row(name + " foot line", item, box, {0, 25}, 'o');
        row(name + " tip", item, box, {0, 50}, 'o');
        row(name + " point's slope", item, box, {-25, 37.5}, 'o');
        // The lower part narrows to the tip at (0, 50), so the bottom corners and the area beside
        // the point stay unpainted. (-25, 37.5) lies midway on the line from (-50, 25) to (0, 50).
        row(name + " bottom left corner", item, box, {-50, 50}, 'n');
        row(name + " beside the point", item, box, {-40, 45}, 'n');
        row(name + " inside", item, box, {0, 12}, 'f');
        row(name + " inside the point", item, box, {0, 37}, 'f');
    }
}

void TstOutlines::shapes()
{
    QFETCH(QString, item);
    QFETCH(QRectF, bound);
    QFETCH(QPointF, point);
    QFETCH(char, expected);

    // The " func" suffix only sets the choice's func flag; section keeps the first word, so
    // "choice func" still builds a "choice".
    const bool func = item.endsWith(QLatin1String(" func"));
    std::unique_ptr<Z_Object> icon = makeIcon(item.section(QLatin1Char(' '), 0, 0));
    QVERIFY(icon);
    // Only a Z_Choice carries the func flag; every other icon is used as built.
    if (auto* choice = qobject_cast<Z_Choice*>(icon.get()))
        choice->func = func;
    icon->setBound(bound);
    const QImage image = render(icon.get());
    // Example: with the standard bound, point (-50, 0) maps to pixel (10, 10) and (-43.75, 12.5)
    // maps to (16, 22), since 6.25 truncates to 6. This matches render only while the icon's
    // bounding rect starts at the bound's origin.
    const QPoint pixel(int(point.x() - bound.x()) + margin, int(point.y() - bound.y()) + margin);

    switch (expected) {
    case 'o':
        QVERIFY(outlineNear(image, pixel));
        break;
    case 'f':
        // The fill must be exactly white, whereas the outline check accepts any dark pixel nearby.
        QCOMPARE(image.pixelColor(pixel), QColor(Qt::white));
        break;
    // Nothing painted: the pixel must be exactly the background and no dark pixel may lie within
    // one pixel, so an outline passing right beside the point also fails.
    default:
        QCOMPARE(image.pixelColor(pixel), background);
        QVERIFY(!outlineNear(image, pixel));
        break;
    }
}

// The expected left and right outline x values. For the slanted gathering and function at height
// 25 they are the slant midpoints ±43.75; for the parse at height 60 they are ±40, as in the
// shapes rows.
void TstOutlines::attachmentOutline_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("begin") << QStringLiteral("begin") << QRectF(-50, 0, 100, 25) << -50.0 << 50.0;
    QTest::newRow("end") << QStringLiteral("end") << QRectF(-40, 0, 80, 25) << -40.0 << 40.0;
    QTest::newRow("action") << QStringLiteral("action") << QRectF(-50, 0, 100, 25) << -50.0 << 50.0;
    QTest::newRow("insertion") << QStringLiteral("insertion") << QRectF(-50, 0, 100, 60) << -50.0 << 50.0;
    QTest::newRow("gathering") << QStringLiteral("gathering") << QRectF(-50, 0, 100, 25) << -43.75 << 43.75;
    QTest::newRow("tall parse") << QStringLiteral("parse") << QRectF(-50, 0, 100, 60) << -40.0 << 40.0;
    QTest::newRow("function") << QStringLiteral("function") << QRectF(-50, 0, 100, 25) << -43.75 << 43.75;
}

void TstOutlines::attachmentOutline()
{
    QFETCH(QString, item);
    QFETCH(QRectF, bound);
    QFETCH(double, left);
    QFETCH(double, right);
    std::unique_ptr<Z_Object> icon = makeIcon(item);
    icon->setBound(bound);
    QCOMPARE(icon->outlineLeftX(), left);
    QCOMPARE(icon->outlineRightX(), right);
}

// The insertion's inset stays 8 by 8 at every height, while the parse's inset is (min(h/2, 20),
// h/2). For h = 25 that gives (12.5, 12.5); for h = 60 it gives (20, 30).
void TstOutlines::insertionInsetIsFixed()
{
    std::unique_ptr<Z_Object> insertion = makeIcon(QStringLiteral("insertion"));
    std::unique_ptr<Z_Object> parse = makeIcon(QStringLiteral("parse"));
    // One height lies below the point where the cap of 20 applies, and one lies above it.
    for (double h : {25.0, 60.0}) {
        insertion->setBound(QRectF(-50, 0, 100, h));
        parse->setBound(QRectF(-50, 0, 100, h));
        QCOMPARE(insertion->inset(), QSizeF(8, 8));
        QCOMPARE(parse->inset(), QSizeF(std::min(h / 2, 20.0), h / 2));
    }
}

// The rows cover a single short line, text that must wrap within width 84, and a minimum height
// larger than the text.
void TstOutlines::insertionTextLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minHeight");
    QTest::newRow("one line") << QStringLiteral("go") << 0.0;
    QTest::newRow("wrapping text") << QStringLiteral("one two three four five six seven eight nine ten") << 0.0;
    QTest::newRow("minimum height above the text") << QStringLiteral("go") << 120.0;
}

void TstOutlines::insertionTextLayout()
{
    QFETCH(QString, text);
    QFETCH(double, minHeight);
    std::unique_ptr<Z_Object> insertion = makeIcon(QStringLiteral("insertion"));
    insertion->setBound(QRectF(-50, 0, 100, 60));
    insertion->setMinHeight(minHeight);
    insertion->text_icon()->baseText()->setPlainText(text);
    // geometry() lays the text and the bound out again from the text and minimum height set above;
    // positions read before this call would be stale.
    insertion->geometry();

    // The text stands at the top, between the double sides.
    QCOMPARE(insertion->text_icon()->pos(), QPointF(-42, 0));
    const QRectF block = insertion->text_icon()->boundingRect();
    QCOMPARE(block.width(), 84.0);
    const QRectF r = insertion->boundingRect();
    QCOMPARE(r.x(), -50.0);
    QCOMPARE(r.width(), 100.0);
    // The height follows the text or the minimum, not the 60 set before. With "go" and minimum 0
    // it equals the text's height; with minimum 120 it is 120.
    QCOMPARE(r.height(), std::max(block.height(), minHeight));
}


// A case the layout marks as repeated is white under a red cross-hatch, not
// in its own colour; unmarked it is filled with its colour.
void TstOutlines::markedCaseIsHatched()
{
    for (const char* item : {"variant", "variant_one"}) {
        std::unique_ptr<Z_Object> icon = makeIcon(QString::fromLatin1(item));
        QVERIFY(icon);
        icon->setBound(QRectF(-50, 0, 100, 50));
        // The colour is given as a string; the counts below look for QColor(0, 0, 255).
        icon->setBrushColor(QStringLiteral("0 0 255 255"));
        // Renders afresh on each call so it sees the current mark flag. Pixels x 15..104 and y
        // 15..29 are chart x -45..44 and y 5..19, which is 1350 pixels of the upper box, above the
        // foot line at 25.
        auto count = [&](const QColor& colour) {
            const QImage image = render(icon.get());
            int found = 0;
            for (int x = 15; x < 105; ++x) {
                for (int y = 15; y < 30; ++y)
                    found += image.pixelColor(x, y) == colour ? 1 : 0;
            }
            return found;
        };
        const QColor blue(0, 0, 255);
        // More than 1000 of the 1350 pixels blue means the box is filled with its colour.
        QVERIFY(count(blue) > 1000);

        icon->setMarkFlag(true);
        QCOMPARE(count(blue), 0);
        // The item name is the failure message, so a failure shows which of the two cases broke.
        QVERIFY2(count(QColor(Qt::red)) > 100, item);
        QVERIFY2(count(QColor(Qt::white)) > 100, item);
    }
}

TARVIX_TEST(TstOutlines)
#include "tst_outlines.moc"
