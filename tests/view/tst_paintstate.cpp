// The view does not save the painter around each item it paints: an item's
// picture must not depend on the pen, brush or font the item before it left
// behind, and an item must give back whatever else of the painter it
// changes. Text blocks draw nothing themselves and are never asked to paint.
#include "tests/common/testregistry.h"
#include "tests/files/chartdocfixtures.h"

#include "model/grabber.h"
#include "view/viewer.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QList<QGraphicsItem*> hanging(QGraphicsItem* item)
{
    QList<QGraphicsItem*> all;
    for (QGraphicsItem* child : item->childItems())
        all << child << hanging(child);
    return all;
}

// What of the painter an item must put back, beside the pen, brush and font
// every item sets for itself and the transform and opacity the view sets.
struct Kept {
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition;
    bool clipping;
    Qt::BGMode background;
    QPointF brushOrigin;

    explicit Kept(const QPainter& p)
        : hints(p.renderHints())
        , composition(p.compositionMode())
        , clipping(p.hasClipping())
        , background(p.backgroundMode())
        , brushOrigin(p.brushOrigin())
    {
    }
    bool operator==(const Kept& o) const
    {
        return hints == o.hints && composition == o.composition && clipping == o.clipping
               && background == o.background && brushOrigin == o.brushOrigin;
    }
};

// The item painted alone, as the view paints it, into a white picture; the
// painter first gets a pen, brush and font of the kind an item before it
// may leave behind when `leftOver` is set. `kept` tells whether the item
// gave the rest of the painter back.
QImage painted(QGraphicsItem* item, bool leftOver, bool* kept)
{
    const QRectF r = item->boundingRect().adjusted(-2, -2, 2, 2);
    const QSize size(std::max(1, int(std::ceil(r.width()))), std::max(1, int(std::ceil(r.height()))));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (leftOver) {
        painter.setPen(QPen(QColor(200, 0, 150), 5, Qt::DashLine));
        painter.setBrush(QBrush(QColor(0, 180, 0), Qt::Dense4Pattern));
        QFont font = painter.font();
        font.setPointSize(31);
        font.setItalic(true);
        painter.setFont(font);
    }
    painter.translate(-r.topLeft());
    QStyleOptionGraphicsItem option;
    option.rect = item->boundingRect().toRect();
    option.exposedRect = item->boundingRect();
    const Kept before(painter);
    item->paint(&painter, &option, nullptr);
    *kept = Kept(painter) == before;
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
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

QString nameOf(QGraphicsItem* item)
{
    return QString::fromLatin1(typeid(*item).name());
}

// A block that counts the times it is asked to paint.
class CountingBlock : public Z_Textbox
{
public:
    using Z_Textbox::Z_Textbox;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        Z_Textbox::paint(painter, option, widget);
    }
    int paints = 0;
};

} // namespace

class TstPaintState : public QObject
{
    Q_OBJECT
private slots:
    void itemsDrawAloneWhateverThePainterHolds_data();
    void itemsDrawAloneWhateverThePainterHolds();
    void blocksAreNotAskedToPaint();
    void init() { rep = new GXRep(nullptr); }
    void cleanup()
    {
        delete rep;
        rep = nullptr;
        releaseDeferred();
    }

private:
    GXRep* rep = nullptr;
};

void TstPaintState::itemsDrawAloneWhateverThePainterHolds_data()
{
    QTest::addColumn<int>("which");
    const QStringList names = sampleNames();
    for (int which = 0; which < names.size(); ++which)
        QTest::newRow(qPrintable(names.at(which))) << which;
}

void TstPaintState::itemsDrawAloneWhateverThePainterHolds()
{
    QFETCH(int, which);
    auto* chart = new GXChart(rep, 0, 0, 1, QString());
    rep->addChart(chart);
    buildSample(*chart, which);
    chart->doRefresh(false);
    // Every kind of drawing an icon has: every other icon marked, and the
    // first one under the selection handles. Hidden items, such as the
    // dots, are drawn all the same.
    bool mark = false;
    for (Z_Object* icon : qAsConst(chart->listObj)) {
        icon->setMarkFlag(mark);
        mark = !mark;
    }
    rep->grabber()->attachZObject(chart->startVLine()->firstObjV(), true);

    const QList<QGraphicsItem*> items = hanging(chart->startVLine());
    QVERIFY(items.size() > 10);
    int drawn = 0;
    for (QGraphicsItem* item : items) {
        if (item->flags() & QGraphicsItem::ItemHasNoContents || item->boundingRect().isEmpty())
            continue;
        bool keptPlain = false;
        bool keptLeftOver = false;
        const QImage plain = painted(item, false, &keptPlain);
        const QImage afterOthers = painted(item, true, &keptLeftOver);
        QImage white(plain.size(), plain.format());
        white.fill(Qt::white);
        if (plain != white)
            ++drawn;
        QVERIFY2(largestDifference(plain, afterOthers) <= 1, qPrintable(nameOf(item)));
        QVERIFY2(keptPlain && keptLeftOver, qPrintable(nameOf(item)));
    }
    QVERIFY(drawn > 5);
}

void TstPaintState::blocksAreNotAskedToPaint()
{
    auto* chart = new GXChart(rep, 0, 0, 1, QString());
    rep->addChart(chart);
    buildSample(*chart, 1);
    chart->doRefresh(false);
    Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
    auto* block = new CountingBlock(begin);
    block->setWidth(80);
    block->baseText()->setPlainText(QStringLiteral("a text in the block"));
    Viewer view(QStringLiteral("***"), nullptr);
    view.setRep(rep);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.centerOn(begin);
    view.viewport()->repaint();
    QCOMPARE(block->paints, 0);
    // The view leaves the painter to the items, which the first test holds
    // them to.
    QVERIFY(view.optimizationFlags() & QGraphicsView::DontSavePainterState);
}

TARVIX_TEST(TstPaintState)
#include "tst_paintstate.moc"
