/*
 * Checks that ImageCompare::difference stays empty only for pictures that match the icon file
 * within premultiplied rounding. Each row applies a change to a premultiplied copy of the icon and
 * says whether the comparison should still find them the same. The test first checks the file's
 * size and two pixels, so each row changes what its name says.
 */
#include "tests/common/imagecompare.h"
#include "tests/common/testregistry.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <functional>

// The picture comparison of the icon and cursor tests forgives the rounding
// of premultiplied pixels and nothing more: a wrong picture still fails.
class TstImageCompare : public QObject
{
    Q_OBJECT

private slots:
    void wrongPicturesFail_data();
    void wrongPicturesFail();
};

namespace {

using Change = std::function<void(QImage&)>;

const QString picture = QStringLiteral(":/images/win/fileopen.png");
// Semi-transparent (5a1f2b3c) in the file; opaque in the middle of the sheet.
const QPoint translucent(25, 25);
const QPoint opaque(12, 20);

// Adds to one channel of a premultiplied pixel, which stays a valid one.
Change shift(QPoint at, int red, int green, int blue, int alpha = 0)
{
    // Each colour is clamped to the new alpha, since a premultiplied channel may not exceed alpha;
    // a channel already at alpha stays there when raised.
    return [=](QImage& image) {
        const QRgb p = image.pixel(at);
        const int a = qAlpha(p) + alpha;
        image.setPixel(at, qRgba(qMin(qRed(p) + red, a), qMin(qGreen(p) + green, a), qMin(qBlue(p) + blue, a), a));
    };
}

} // namespace

// Registers the function type so QTest data columns can hold it.
Q_DECLARE_METATYPE(Change)

void TstImageCompare::wrongPicturesFail_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("unchanged") << Change([](QImage&) {}) << true;
    QTest::newRow("through a pixmap") << Change([](QImage& i) { i = QPixmap::fromImage(i).toImage(); }) << true;
    // One step on a translucent pixel is forgiven, even in all three colours; two steps, or any
    // change of alpha, are not.
    QTest::newRow("translucent, one off") << shift(translucent, 0, -1, 0) << true;
    QTest::newRow("translucent, one off in every colour") << shift(translucent, 1, -1, 1) << true;
    QTest::newRow("translucent, two off") << shift(translucent, 0, -2, 0) << false;
    QTest::newRow("translucent, alpha one off") << shift(translucent, 0, 0, 0, 1) << false;
    // An opaque pixel has no premultiplied rounding, so a single step must already fail.
    QTest::newRow("opaque, one off") << shift(opaque, 0, 0, -1) << false;
    QTest::newRow("another icon") << Change([](QImage& i) { i = QImage(QStringLiteral(":/images/win/filesave.png")); })
                                  << false;
    QTest::newRow("another size") << Change([](QImage& i) { i = i.copy(0, 0, 31, 32); }) << false;
    QTest::newRow("no picture") << Change([](QImage& i) { i = QImage(); }) << false;
}

void TstImageCompare::wrongPicturesFail()
{
    QFETCH(Change, change);
    QFETCH(bool, same);
    const QImage expected(picture);
    QCOMPARE(expected.size(), QSize(32, 32));
    QCOMPARE(expected.pixel(translucent), 0x5a1f2b3cu);
    QCOMPARE(qAlpha(expected.pixel(opaque)), 255);
    // The change works on the premultiplied form, the way a shown picture is held.
    QImage shown = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    change(shown);
    const QString difference = ImageCompare::difference(shown, expected);
    // On a wrong result, the comparison's own text is printed as the failure message.
    QVERIFY2(difference.isEmpty() == same, qPrintable(difference));
}

TARVIX_TEST(TstImageCompare)
#include "tst_imagecompare.moc"
