#include "tests/common/testregistry.h"

#include "tests/elements/elementfixtures.h"
#include "tests/elements/renderprobe.h"

#include "elements/elementfactory.h"
#include "elements/z_begin.h"
#include "elements/z_comments.h"
#include "elements/z_deadlines.h"
#include "elements/z_multitext.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <memory>

using namespace RenderProbe;

namespace {

std::unique_ptr<Z_ObjectVertical> makeIcon(const QString& item)
{
    return std::unique_ptr<Z_ObjectVertical>(qobject_cast<Z_ObjectVertical*>(createObject(item)));
}

void setTexts(Z_Object* icon, const QStringList& texts)
{
    const QList<Z_Textbox*> blocks = {icon->text_icon(), icon->text_icon2(), icon->text_icon3()};
    for (int i = 0; i + 1 < texts.size() && i / 2 < blocks.size(); i += 2) {
        blocks.at(i / 2)->upText()->setPlainText(texts.at(i));
        blocks.at(i / 2)->baseText()->setPlainText(texts.at(i + 1));
    }
}

} // namespace

// The icons of several main texts (shelves, input, output, interaction) and
// the comments and labels: their layout, outlines, drawing and trace texts.
class TstMultiText : public QObject
{
    Q_OBJECT

private slots:
    void traceText_data();
    void traceText();
    void flagLayout_data();
    void flagLayout();
    void flagOutlineQueries();
    void shelvesUseTheFullWidth();
    void commentLayout();
    void commentDrawing_data();
    void commentDrawing();
    void commentOnStrictDeadlineLine();
    void fillTextsFillsEveryIcon();
};

void TstMultiText::traceText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blank shelf") << "shelf" << QStringList{} << "==========\n.\n";
    QTest::newRow("blank triple shelf") << "shelf3" << QStringList{} << "==========\n==========\n.\n";
    QTest::newRow("two base texts") << "shelf" << QStringList{"", "A", "", "B"} << "A\n==========\nB\n.\n";
    QTest::newRow("blanks kept, blank-only left out")
        << "input" << QStringList{" up ", "  base  ", "", "   "} << " up \n----------\n  base  \n==========\n.\n";
    QTest::newRow("third block") << "shelf3" << QStringList{"", "", "", "", "U3", "B3"}
                                 << "==========\n==========\nU3\n----------\nB3\n.\n";
    QTest::newRow("output") << "output" << QStringList{"", "x", "y", ""} << "x\n==========\ny\n----------\n.\n";
    QTest::newRow("interaction") << "para_process" << QStringList{"", "p", "", "q"} << "p\n==========\nq\n.\n";
}

void TstMultiText::traceText()
{
    QFETCH(QString, item);
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    auto icon = makeIcon(item);
    QVERIFY(icon);
    setTexts(icon.get(), texts);
    QCOMPARE(icon->traceText(), icon->title() + QLatin1Char('\n') + expected);
}

void TstMultiText::flagLayout_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("firstLeft");
    QTest::addColumn<double>("firstWidth");
    QTest::addColumn<double>("secondWidth");
    QTest::addColumn<double>("boxRight");

    // Bound (-50, 0, 100, h): the first text clear of the flag's edges, the
    // second of the box's right side.
    QTest::newRow("input") << "input" << -40.0 << 72.0 << 82.0 << 32.0;
    QTest::newRow("output") << "output" << -40.0 << 72.0 << 82.0 << 32.0;
    QTest::newRow("interaction") << "para_process" << -40.0 << 90.0 << 90.0 << 40.0;
}

void TstMultiText::flagLayout()
{
    QFETCH(QString, item);
    QFETCH(double, firstLeft);
    QFETCH(double, firstWidth);
    QFETCH(double, secondWidth);
    QFETCH(double, boxRight);
    auto icon = makeIcon(item);
    QVERIFY(icon);
    setTexts(icon.get(), {"", "first", "", "second"});
    icon->setBound(QRectF(-50, 0, 100, 10));
    icon->geometry();

    QCOMPARE(icon->text_icon()->pos(), QPointF(firstLeft, 0));
    QCOMPARE(icon->text_icon()->boundingRect().width(), firstWidth);
    const double s1 = icon->text_icon()->boundingRect().height() + 1;
    QCOMPARE(icon->text_icon2()->pos(), QPointF(-50, s1));
    QCOMPARE(icon->text_icon2()->boundingRect().width(), secondWidth);
    // Never lower than both blocks, whatever the minimum height.
    const double both = s1 + icon->text_icon2()->boundingRect().height();
    QCOMPARE(icon->boundingRect().height(), both);
    QCOMPARE(icon->splitY1, s1);

    // A larger minimum height makes the box taller, not the flag.
    icon->setMinHeight(both + 40);
    icon->geometry();
    QCOMPARE(icon->boundingRect().height(), both + 40);
    QCOMPARE(icon->text_icon2()->pos(), QPointF(-50, s1));
    const QImage image = render(icon.get());
    // The box's right side at its stored place, below the flag's tail.
    QVERIFY(colourAt(image, icon.get(), QPointF(boxRight - 3, both + 30)) == Qt::white);
    QVERIFY(colourAt(image, icon.get(), QPointF(boxRight + 3, both + 30)) == ground);
    // The flag stands 10 in from the left above the separator.
    QVERIFY(colourAt(image, icon.get(), QPointF(-47, s1 / 2)) == ground);
    QVERIFY(colourAt(image, icon.get(), QPointF(-37, s1 / 2)) == Qt::white);
}

// Where a line at half height meets the outline: the flag's left edge when
// the first block reaches below half height, else the box's; on the right
// the box when half height is below the flag's tail.
void TstMultiText::flagOutlineQueries()
{
    for (const QString item : {"input", "output", "para_process"}) {
        auto icon = makeIcon(item);
        setTexts(icon.get(), {"", "one\ntwo\nthree\nfour\nfive", "", ""});
        icon->setBound(QRectF(-50, 0, 100, 10));
        icon->geometry();
        QVERIFY2(icon->splitY1 > icon->boundingRect().height() / 2, qPrintable(item));
        QCOMPARE(icon->outlineLeftX(), -40.0);
        // Half height is on the flag: between its notch or point and its end.
        const double right = icon->outlineRightX();
        QVERIFY2(right >= 50 - 16 && right <= 50, qPrintable(item));

        icon->setMinHeight(600);
        icon->geometry();
        QCOMPARE(icon->outlineLeftX(), -50.0);
        QCOMPARE(icon->outlineRightX(), item == QLatin1String("para_process") ? 40.0 : 32.0);
    }
}

void TstMultiText::shelvesUseTheFullWidth()
{
    auto shelf = makeIcon(QStringLiteral("shelf3"));
    setTexts(shelf.get(), {"", "a", "", "b", "", "c"});
    shelf->setBound(QRectF(-50, 0, 100, 10));
    shelf->geometry();
    const double h1 = shelf->text_icon()->boundingRect().height();
    const double h2 = shelf->text_icon2()->boundingRect().height();
    QCOMPARE(shelf->text_icon()->pos(), QPointF(-50, 0));
    QCOMPARE(shelf->text_icon2()->pos(), QPointF(-50, h1 + 1));
    QCOMPARE(shelf->text_icon3()->pos(), QPointF(-50, h1 + 1 + h2 + 1));
    QCOMPARE(shelf->text_icon3()->boundingRect().width(), 100.0);
    // Two dividing lines across the whole width.
    const QImage image = render(shelf.get());
    for (const double y : {shelf->splitY1, shelf->splitY2}) {
        const QColor c = colourAt(image, shelf.get(), QPointF(0, y));
        QVERIFY2(c.red() < 80 && c.green() < 80, qPrintable(QString::number(y)));
    }
}

void TstMultiText::commentLayout()
{
    auto comment = makeIcon(QStringLiteral("comment"));
    setTexts(comment.get(), {"", "note"});
    comment->setBound(QRectF(-30, 0, 60, 10));
    comment->geometry();
    // Widened to the minimum width, centred on its line.
    QCOMPARE(comment->boundingRect().x(), -50.0);
    QCOMPARE(comment->boundingRect().width(), 100.0);
    QCOMPARE(comment->text_icon()->pos(), QPointF(-45, 5));
    QCOMPARE(comment->text_icon()->boundingRect().width(), 90.0);
    QCOMPARE(comment->boundingRect().height(), comment->text_icon()->boundingRect().height() + 10);
    comment->setMinHeight(200);
    comment->geometry();
    QCOMPARE(comment->boundingRect().height(), 200.0);

    // A label keeps its width; its text starts after the tag's point.
    auto label = makeIcon(QStringLiteral("label"));
    label->setBound(QRectF(-30, 0, 60, 10));
    label->geometry();
    QCOMPARE(label->boundingRect().width(), 60.0);
    QCOMPARE(label->text_icon()->pos(), QPointF(-30 + 30, 5));
    QCOMPARE(label->text_icon()->boundingRect().width(), 60.0 - 5 - 30);
}

void TstMultiText::commentDrawing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<bool>("pointed");

    QTest::newRow("comment") << "comment" << QColor(170, 170, 170) << QColor(Qt::white) << false;
    QTest::newRow("comment label") << "comment_label" << QColor(255, 0, 0) << QColor(255, 190, 190) << false;
    QTest::newRow("label") << "label" << QColor(255, 0, 0) << QColor(255, 190, 190) << true;
}

void TstMultiText::commentDrawing()
{
    QFETCH(QString, item);
    QFETCH(QColor, frame);
    QFETCH(QColor, panel);
    QFETCH(bool, pointed);
    auto icon = makeIcon(item);
    QVERIFY(icon);
    icon->setBound(QRectF(-50, 0, 100, 60));
    const QImage image = render(icon.get());
    QCOMPARE(colourAt(image, icon.get(), QPointF(10, 30)), panel);
    // Between the outline and the panel: the frame.
    QCOMPARE(colourAt(image, icon.get(), QPointF(40, 3)), frame);
    // The label's point leaves its corners empty.
    QCOMPARE(colourAt(image, icon.get(), QPointF(-48, 2)) == ground, pointed);
    if (pointed)
        QCOMPARE(colourAt(image, icon.get(), QPointF(-44, 30)), frame);
}

// Below a comment on the line of a strict deadline only comments follow,
// and a copied comment may be pasted there.
void TstMultiText::commentOnStrictDeadlineLine()
{
    ChartFixture f;
    auto* head = f.make<Z_LeftUpper>();
    auto* line = new Z_VLine(head);
    line->setMasterChart(f.chart);
    line->setAboveObjV(head);
    auto* comment = new Z_Comment(line);
    comment->setParent(line);
    comment->setVLine(line);
    comment->setMasterChart(f.chart);
    line->setFirstObjV(comment);
    comment->generateLins();
    QCOMPARE(comment->linsDown(), QSet<int>{Defs::ibComment});

    auto* plain = f.make<Z_Comment>();
    plain->generateLins();
    QCOMPARE(plain->linsDown(), Defs::verticalBlockIds);

    QGuiApplication::clipboard()->clear();
    comment->showDotsForBlock();
    QVERIFY(!comment->dotDown()->isVisible());
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/gx-vcomment"), QByteArray("<gxstruct/>"));
    QGuiApplication::clipboard()->setMimeData(data);
    comment->showDotsForBlock();
    QVERIFY(comment->dotDown()->isVisible());
    QGuiApplication::clipboard()->clear();
}

// Every icon of the chart gets its demonstration texts; a second fill gives
// the same texts.
void TstMultiText::fillTextsFillsEveryIcon()
{
    ChartFixture f;
    f.chart->doRefresh();
    QVERIFY(!f.chart->listObjV.isEmpty());
    f.chart->doFillTexts();
    QStringList first;
    for (Z_ObjectVertical* icon : qAsConst(f.chart->listObjV)) {
        QCOMPARE(icon->text_icon()->baseText()->toPlainText(), QStringLiteral("BASE text"));
        first << icon->text_tl()->baseText()->toPlainText();
    }
    f.chart->doFillTexts();
    QStringList second;
    for (Z_ObjectVertical* icon : qAsConst(f.chart->listObjV))
        second << icon->text_tl()->baseText()->toPlainText();
    QCOMPARE(second, first);
}

TARVIX_TEST(TstMultiText)
#include "tst_multitext.moc"
