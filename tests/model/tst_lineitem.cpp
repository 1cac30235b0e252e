#include "tests/common/testregistry.h"

#include "model/lineitem.h"

#include <QGraphicsScene>
#include <QTest>

class TstLineItem : public QObject
{
    Q_OBJECT
private slots:
    void boundFollowsLineAndPen_data();
    void boundFollowsLineAndPen();
};

Q_DECLARE_METATYPE(Qt::PenCapStyle)

// The bound is asked for once, then the line or pen changes: the answer must
// be the one a plain line item gives for what the item is now.
void TstLineItem::boundFollowsLineAndPen_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<Qt::PenCapStyle>("cap");

    QTest::newRow("unchanged") << QLineF(0, 0, 10, 0) << 1.0 << Qt::SquareCap;
    QTest::newRow("line moved") << QLineF(5, 7, 5, 90) << 1.0 << Qt::SquareCap;
    QTest::newRow("wider pen") << QLineF(0, 0, 10, 0) << 6.0 << Qt::SquareCap;
    QTest::newRow("hairline") << QLineF(0, 0, 10, 3) << 0.0 << Qt::SquareCap;
    QTest::newRow("flat cap") << QLineF(0, 0, 10, 0) << 4.0 << Qt::FlatCap;
}

void TstLineItem::boundFollowsLineAndPen()
{
    QFETCH(QLineF, line);
    QFETCH(double, width);
    QFETCH(Qt::PenCapStyle, cap);

    QGraphicsScene scene;
    auto* item = new LineItem(0, 0, 10, 0);
    scene.addItem(item);
    QGraphicsLineItem plain(0, 0, 10, 0);
    QCOMPARE(item->boundingRect(), plain.boundingRect());

    QPen pen(Qt::black, width, Qt::SolidLine, cap);
    for (QGraphicsLineItem* each : {static_cast<QGraphicsLineItem*>(item), &plain}) {
        each->setLine(line);
        each->setPen(pen);
    }
    QCOMPARE(item->boundingRect(), plain.boundingRect());
    // The scene hears of the new bound too.
    QCOMPARE(item->sceneBoundingRect(), plain.sceneBoundingRect());
}

TARVIX_TEST(TstLineItem)
#include "tst_lineitem.moc"
