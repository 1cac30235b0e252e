// Charts of every construct, with texts in every block, formatted texts and
// side attachments, compared with the documents and pictures recorded from
// them, and read as a machine of another font writes them: a change meant to
// make charts cheaper must not change what is written, read back or drawn. After a change that is meant to alter them,
// record again by running this class with TARVIX_RECORD_CHARTS=1 and
// commit tests/data/charts.
#include "tests/common/otherfont.h"
#include "tests/common/testregistry.h"
#include "tests/files/chartdocfixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QString recordedDir = QStringLiteral(TARVIX_TEST_DATA "/charts");

bool recording()
{
    return qEnvironmentVariableIsSet("TARVIX_RECORD_CHARTS");
}

// Every icon of the chart, side attachments included.
QList<Z_Object*> iconsOf(GXChart* chart)
{
    QList<Z_Object*> icons;
    for (Z_ObjectVertical* icon : qAsConst(chart->listObjV)) {
        icons.append(icon);
        for (Z_Object* side = icon->leftObjL(); side; side = side->leftObjL())
            icons.append(side);
        for (Z_Object* side = icon->rightObjR(); side; side = side->rightObjR())
            icons.append(side);
    }
    return icons;
}

// Fills every block the icon owns, the outer ones included, and formats
// the main text; the outer blocks show only while an icon is edited or
// when they hold text.
void fillEveryBlock(GXChart* chart)
{
    chart->doRefresh(false);
    int n = 0;
    for (Z_Object* icon : iconsOf(chart)) {
        icon->defaultTexts();
        if (icon->isOwnTag(QStringLiteral("text_icon")))
            icon->text_icon()->baseText()->setHtml(
                QStringLiteral("<b>bold %1</b> <i>italic</i><br/><span style=\"font-size:14pt\">large</span>").arg(++n));
    }
}

// The chart drawn in grey over the area its icons and their texts take.
QImage picture(GXChart* chart)
{
    QRectF area;
    for (Z_Object* icon : iconsOf(chart)) {
        if (icon->isVisible())
            area |= icon->mapRectToScene(icon->rectWithTexts());
    }
    area = area.adjusted(-40, -40, 40, 40).toAlignedRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->rep()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Empty when the pictures agree to within a faint shade of grey.
QString pictureDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, recorded %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int differing = 0;
    QPoint firstAt;
    for (int y = 0; y < actual.height(); ++y) {
        const uchar* a = actual.constScanLine(y);
        const uchar* e = expected.constScanLine(y);
        for (int x = 0; x < actual.width(); ++x) {
            if (std::abs(int(a[x]) - int(e[x])) > 8 && differing++ == 0)
                firstAt = QPoint(x, y);
        }
    }
    if (differing == 0)
        return QString();
    return QStringLiteral("%1 pixels differ, the first at %2,%3").arg(differing).arg(firstAt.x()).arg(firstAt.y());
}

// Empty when the picture agrees with the one recorded in the file; the
// picture drawn is left in the working folder to be looked at when not.
QString recordedDifference(const QImage& image, const QString& file)
{
    const QImage expected = QImage(file).convertToFormat(QImage::Format_Grayscale8);
    if (expected.isNull())
        return QStringLiteral("missing");
    const QString difference = pictureDifference(image, expected);
    if (!difference.isEmpty())
        image.save(QFileInfo(file).completeBaseName() + "-drawn.png");
    return difference;
}

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TstRecordedCharts : public QObject
{
    Q_OBJECT
private slots:
    void sameDocumentAndPicture_data();
    void sameDocumentAndPicture();
    void otherFontReadsAsRecorded_data();
    void otherFontReadsAsRecorded();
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

void TstRecordedCharts::sameDocumentAndPicture_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("everyText");
    QTest::addColumn<bool>("numbers");
    // Pictures are kept for every sample but the last, the timing icons.
    const QStringList names = sampleNames().mid(0, 10);
    for (int which = 0; which < names.size(); ++which) {
        QTest::newRow(qPrintable(names.at(which))) << which << false << false;
        QTest::newRow(qPrintable(names.at(which) + "-every-text")) << which << true << false;
    }
    QTest::newRow("fork-numbers") << 2 << false << true;
    QTest::newRow("texts-numbers") << 1 << true << true;
}

void TstRecordedCharts::sameDocumentAndPicture()
{
    QFETCH(int, which);
    QFETCH(bool, everyText);
    QFETCH(bool, numbers);
    ReportRecorder recorder;
    const QString base = recordedDir + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());

    // Away from the scene's origin mark.
    auto* chart = new GXChart(rep, 3000, -12.5, 1, QString());
    rep->addChart(chart);
    buildSample(*chart, which);
    if (everyText)
        fillEveryBlock(chart);
    if (numbers)
        chart->setNumbers(true);
    chart->doRefresh(false);
    const QString firstDocument = normalizedNames(chartDocument(chart));
    const QImage firstDrawn = picture(chart);
    chart->doRefresh(false);
    const QString document = normalizedNames(chartDocument(chart));
    const QImage drawn = picture(chart);
    // A second refresh of an unchanged chart changes nothing.
    QEXPECT_FAIL("silhouette-every-text", "silhouette branches settle only on the second refresh", Continue);
    QVERIFY(document == firstDocument && pictureDifference(drawn, firstDrawn).isEmpty());

    // The document read into a new chart, alone in the scene, is written
    // and drawn again; a chart built in code may differ from it (its pens,
    // for one), so it has its own records.
    rep->removeChart(chart);
    delete chart;
    auto* read = new GXChart(rep, 3000, -12.5, 0, document);
    rep->addChart(read);
    if (numbers)
        read->setNumbers(true);
    read->doRefresh(false);
    const QString rewritten = normalizedNames(chartDocument(read));
    const QImage drawnRead = picture(read);

    if (recording()) {
        QDir().mkpath(recordedDir);
        QFile file(base + ".xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document.toUtf8());
        file.close();
        // Written only where it differs from the document.
        QFile again(base + "-read.xml");
        again.remove();
        if (rewritten != document) {
            QVERIFY(again.open(QIODevice::WriteOnly));
            again.write(rewritten.toUtf8());
            again.close();
        }
        QVERIFY(drawn.save(base + ".png"));
        QVERIFY(drawnRead.save(base + "-read.png"));
        QSKIP("recorded");
    }

    QCOMPARE(document, readFile(base + ".xml"));
    const QString recordedRead = readFile(base + "-read.xml");
    QCOMPARE(rewritten, recordedRead.isEmpty() ? document : recordedRead);
    for (const auto& [image, file] : {std::make_pair(drawn, base + ".png"), std::make_pair(drawnRead, base + "-read.png")}) {
        const QString difference = recordedDifference(image, file);
        QVERIFY2(difference.isEmpty(), qPrintable(file + ": " + difference));
    }
    QCOMPARE(recorder.count(), 0);
}

void TstRecordedCharts::otherFontReadsAsRecorded_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : sampleNames().mid(0, 10))
        QTest::newRow(qPrintable(name)) << name;
}

// The charts with every text, as a machine of another default font writes
// them, read here, written and drawn; their texts keep the other font, and
// the document saved here reads back as it was saved.
void TstRecordedCharts::otherFontReadsAsRecorded()
{
    QFETCH(QString, name);
    ReportRecorder recorder;
    const QString base = recordedDir + QLatin1Char('/') + name + QStringLiteral("-other-font");
    const QString own = readFile(recordedDir + QLatin1Char('/') + name + QStringLiteral("-every-text.xml"));
    QVERIFY(!own.isEmpty());
    const QString document = withOtherFont(own);
    QVERIFY(document != own);

    auto* read = new GXChart(rep, 3000, -12.5, 0, document);
    rep->addChart(read);
    read->doRefresh(false);
    const QString rewritten = normalizedNames(chartDocument(read));
    const QImage drawn = picture(read);
    rep->removeChart(read);
    delete read;

    auto* again = new GXChart(rep, 3000, -12.5, 0, rewritten);
    rep->addChart(again);
    again->doRefresh(false);
    QCOMPARE(normalizedNames(chartDocument(again)), rewritten);
    const QImage drawnAgain = picture(again);

    if (recording()) {
        QFile file(base + "-read.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rewritten.toUtf8());
        file.close();
        QVERIFY(drawn.save(base + "-read.png"));
        QVERIFY(drawnAgain.save(base + "-read-again.png"));
        QSKIP("recorded");
    }
    QCOMPARE(rewritten, readFile(base + "-read.xml"));
    for (const auto& [image, file] :
         {std::make_pair(drawn, base + "-read.png"), std::make_pair(drawnAgain, base + "-read-again.png")}) {
        const QString difference = recordedDifference(image, file);
        QVERIFY2(difference.isEmpty(), qPrintable(file + ": " + difference));
    }
    QCOMPARE(recorder.count(), 0);
}

TARVIX_TEST(TstRecordedCharts)
#include "tst_recordedcharts.moc"
