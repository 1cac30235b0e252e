// A chart's texts drawn so small that their lines are a tenth of a pixel
// high are left out: the picture must be the one the full drawing gives.
#include "tests/common/testregistry.h"

#include "model/z_gtext.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

const QString html = QStringLiteral("<b>Bold</b> and plain text<br/><span style=\"font-size:20pt\">large</span> last");

// The scene drawn, at the scale, into a small white picture.
QImage drawn(QGraphicsScene& scene, double scale)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QRectF source(0, 0, 64 / scale, 64 / scale);
    scene.render(&painter, source, source);
    painter.end();
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class TstTextDetail : public QObject
{
    Q_OBJECT
private slots:
    void sameAsFullDrawing_data();
    void sameAsFullDrawing();
};

void TstTextDetail::sameAsFullDrawing_data()
{
    QTest::addColumn<double>("lineHeight");
    QTest::newRow("a twentieth of a pixel") << 0.05;
    QTest::newRow("just under a tenth") << 0.09;
    QTest::newRow("a fifth of a pixel") << 0.2;
    QTest::newRow("half a pixel") << 0.5;
    QTest::newRow("readable") << 14.0;
}

// Many texts side by side and one below the other, so that even faint
// traces add up; drawn once as the program's text and once as a plain text.
void TstTextDetail::sameAsFullDrawing()
{
    QFETCH(double, lineHeight);
    QGraphicsScene ours;
    QGraphicsScene plain;
    double tallest = 0.0;
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 30; ++column) {
            auto* text = new Z_GText;
            text->setHtml(html);
            text->setPos(column * 150, row * 80);
            ours.addItem(text);
            auto* reference = new QGraphicsTextItem;
            reference->setHtml(html);
            reference->setPos(text->pos());
            plain.addItem(reference);
            if (tallest == 0.0) {
                text->boundingRect();
                const QTextLayout* layout = text->document()->lastBlock().layout();
                for (int i = 0; i < layout->lineCount(); ++i)
                    tallest = std::max(tallest, layout->lineAt(i).height());
            }
        }
    }
    QVERIFY(tallest > 0.0);
    const double scale = lineHeight / tallest;
    QVERIFY(largestDifference(drawn(ours, scale), drawn(plain, scale)) <= 1);
}

TARVIX_TEST(TstTextDetail)
#include "tst_textdetail.moc"
