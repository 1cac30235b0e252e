/*
 * Tests the export of the selected chart as a picture, to a PNG file by Shift+Alt+S and to the
 * clipboard by Ctrl+Alt+S. PictureFixture builds a chart with an action and selects that action.
 * It also replaces the save dialog with a lambda that records the caption, start path and filter
 * and returns a preset answer; its destructor puts the real dialogs back. Each test drives the
 * window by keys or direct calls, then checks the boxes caught by ReportRecorder, the image's
 * size, resolution and pixels, and that the selection and the chart's scale are as they were.
 */
#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/model/tst_silhouettefixture.h"

#include "app/filedialogs.h"
#include "model/report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

// A chart of a Begin, an action and an End with the action selected, and
// the save dialog answered with a name in a folder of its own.
struct PictureFixture : KeyFixture {
    PictureFixture()
    {
        newChart();
        select(begin());
        keys(QStringLiteral("I6"));
        action = at(1);
        select(action);
        // Each question appends three strings, so one question leaves asked with three entries. An
        // empty answer stands for a cancelled dialog, as the "cancelled" row expects.
        FileDialogs::getSaveFileName = [this](QWidget*, const QString& caption, const QString& start,
                                              const QString& filter) {
            asked << caption << start << filter;
            return answer;
        };
    }
    // The lambda holds this, so the defaults must be back before the fixture goes, or a later test
    // would call into a destroyed fixture.
    ~PictureFixture() { FileDialogs::restoreDefaults(); }

    // The picture written by Shift+Alt+S under the name, read back.
    QImage exportToFile(const QString& name)
    {
        // The answer must be set before the key, since the window asks the dialog during the key
        // press. If nothing was written, QImage(answer) is a null image.
        answer = dir.filePath(name);
        key(Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
        return QImage(answer);
    }
    // The size of the part of the chart that the icon stands for, drawn at
    // twice its size.
    static QSize doubled(GXChart* chart, Z_ObjectVertical* base)
    {
        // Truncation by int drops fractions after doubling: a boundary 100.3 wide gives 200.6,
        // which becomes 200.
        const QRectF rect = chart->calcBoundarySchema(base);
        return QSize(int(2 * rect.width()), int(2 * rect.height()));
    }

    Z_ObjectVertical* action = nullptr;
    QTemporaryDir dir;
    QString answer;
    QStringList asked;
};

// The resolution that both the file and the clipboard image must carry on each axis.
const int dotsPerMetre = 11811;

bool clipboardHasImage()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The clipboard may hold no mime data at all, so the pointer is checked before hasImage.
    return data && data->hasImage();
}

} // namespace

// The selected chart as a picture in a PNG file and on the clipboard.
class TstPicture : public QObject
{
    Q_OBJECT
private slots:
    void nothingSelected_data();
    void nothingSelected();
    void chartToFile();
    void onlyTheChartIsDrawn();
    void chartToClipboard();
    void branchAlone();
    void fileNamesAndFailures_data();
    void fileNamesAndFailures();
    void tooLargeAPicture();
};

void TstPicture::nothingSelected_data()
{
    QTest::addColumn<bool>("toFile");
    QTest::newRow("file") << true;
    QTest::newRow("clipboard") << false;
}

// After detachZObject(false) the window finds no selected icon. Both paths report one box titled
// saveFilePNG, even for the clipboard, never open the dialog and put no image on the clipboard.
void TstPicture::nothingSelected()
{
    QFETCH(bool, toFile);
    PictureFixture f;
    QVERIFY(f.active);
    f.rep->grabber()->detachZObject(false);
    ReportRecorder recorder;
    if (toFile)
        f.window->saveToFilePNG();
    else
        f.window->saveToClipboard();
    QCOMPARE(recorder.titles(), QStringList{"saveFilePNG"});
    QCOMPARE(recorder.texts(), QStringList{"NO sel object"});
    QVERIFY(f.asked.isEmpty());
    QVERIFY(!clipboardHasImage());
}

void TstPicture::chartToFile()
{
    PictureFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;
    const QImage image = f.exportToFile(QStringLiteral("chart.png"));

    // The dialog starts in the current folder with the name noname.png.
    QCOMPARE(f.asked, (QStringList{"Save chart to PNG.", QDir::currentPath() + QStringLiteral("/noname.png"),
                                   "PNG (*.png)"}));
    // A successful export shows no box.
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(image.size(), f.doubled(f.chart, f.begin()));
    QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(image.dotsPerMeterY(), dotsPerMetre);
    // Transparent around the icons; the action in the middle is filled.
    QVERIFY(image.hasAlphaChannel());
    // The corner lies outside every icon, so it stays fully transparent, while the action's body
    // at the centre is opaque white.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(image.pixel(image.width() / 2, image.height() / 2), qRgba(255, 255, 255, 255));
    // The selected icon is selected again, the chart at its own size.
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
    QCOMPARE(f.status(), QStringLiteral(" Block "));
    QCOMPARE(f.chart->startVLine()->scale(), 1.0);
    QVERIFY(f.rep->crosser()->isVisible());
}

void TstPicture::onlyTheChartIsDrawn()
{
    PictureFixture f;
    QVERIFY(f.active);
    // Selected, the Begin shows its handles and dots in the chart's middle.
    f.select(f.begin());
    // With Begin selected, its handles and dots lie inside the area that is drawn, so this image
    // would show them if marks leaked into the export.
    const QImage first = f.exportToFile(QStringLiteral("first.png"));

    // Away from the origin mark, with the action selected and another chart
    // lying across it, the picture is the same.
    f.chart->startVLine()->setPos(3000, 3000);
    // A second chart is created over the moved chart, so it overlaps the exported area.
    f.window->cmd_createNewPrimitive(QPointF(3030, 3020));
    GXChart* other = f.rep->charts().last();
    QVERIFY(other != f.chart);
    f.select(f.action);
    const QImage second = f.exportToFile(QStringLiteral("second.png"));

    QVERIFY(!first.isNull());
    // The two images must be equal pixel for pixel, so neither the position, nor the selection,
    // nor the other chart reaches the picture.
    QCOMPARE(second, first);
    QVERIFY(other->startVLine()->isVisible());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
}

void TstPicture::chartToClipboard()
{
    PictureFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;
    // The clipboard path reports success in a box and never asks for a file name.
    f.key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);

    QCOMPARE(recorder.titles(), QStringList{"Clipboard"});
    QCOMPARE(recorder.texts(), QStringList{"Chart was copied."});
    const QImage image = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(image.size(), f.doubled(f.chart, f.begin()));
    // Unlike the file, the clipboard image has no alpha channel and a white background.
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
    QVERIFY(f.asked.isEmpty());

    // In a trace the key does nothing.
    recorder.clear();
    // In trace mode both export keys are ignored: no box appears and no dialog is opened.
    f.window->setRepMode(Defs::rmTrace, 0);
    f.key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    f.key(Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(recorder.count(), 0);
    QVERIFY(f.asked.isEmpty());
}

void TstPicture::branchAlone()
{
    PictureFixture f;
    QVERIFY(f.active);
    QString document;
    {
        // The silhouette is built in its own fixture and written out as XML. The block scope
        // destroys that fixture before the document is pasted into this window.
        SilhouetteChart s;
        s.c.chart->doRefresh(true);
        s.c.chart->structBlockToXml(s.c.begin(), s.c.begin(), document);
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/gx-schema"), document.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    // The pasted chart is placed at x −2000, and the clipboard is cleared again so that no other
    // test sees the schema.
    f.window->cmd_insertChartFromClipboard(QPointF(-2000, 0));
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    GXChart* silhouette = f.rep->charts().last();
    // The second icon of the start line carries, on its right, the line whose second icon must be
    // a branch name.
    Z_ObjectVertical* head = silhouette->startVLine()->firstObjV()->belowObjV();
    auto* branchLine = qobject_cast<Z_VLine*>(head->rightline.data());
    QVERIFY(branchLine);
    Z_ObjectVertical* second = branchLine->firstObjV()->belowObjV();
    QCOMPARE(second->id(), int(Defs::idNameBranch));

    f.select(second);
    const QImage branch = f.exportToFile(QStringLiteral("branch.png"));
    // With the branch name selected, only that branch's boundary is drawn, so its picture is
    // narrower than the whole silhouette's.
    QCOMPARE(branch.size(), f.doubled(silhouette, second));
    f.select(silhouette->startVLine()->firstObjV());
    const QImage whole = f.exportToFile(QStringLiteral("whole.png"));
    QCOMPARE(whole.size(), f.doubled(silhouette, silhouette->startVLine()->firstObjV()));
    QVERIFY(branch.width() < whole.width());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(silhouette->startVLine()->firstObjV()));
}

void TstPicture::fileNamesAndFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("failure");
    QTest::newRow("no suffix") << "chart" << "chart" << false;
    QTest::newRow("unknown suffix") << "chart.draft" << "chart.draft" << false;
    // The folder "missing" is never created, so writing fails and the box names the full path.
    QTest::newRow("missing folder") << "missing/chart.png" << "" << true;
    QTest::newRow("cancelled") << "" << "" << false;
}

void TstPicture::fileNamesAndFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(bool, failure);
    PictureFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;
    // An empty name stays an empty QString, so the dialog's answer means cancel.
    f.answer = name.isEmpty() ? QString() : f.dir.filePath(name);
    f.key(Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);

    // The dialog is asked in every row, including the one that is cancelled.
    QCOMPARE(f.asked.size(), 3);
    QCOMPARE(recorder.texts(), failure ? QStringList{"Can't write file: " + f.answer} : QStringList());
    const QStringList files = QDir(f.dir.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty()) {
        QFile file(f.dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file begins with the PNG signature even without a .png suffix, so the format does
        // not depend on the name.
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
    }
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
}

void TstPicture::tooLargeAPicture()
{
    PictureFixture f;
    QVERIFY(f.active);
    // A bound 20000 wide makes the doubled picture too large for either export.
    f.action->setBound(QRectF(0, 0, 20000, 40));
    f.chart->doRefresh(true);
    f.select(f.action);
    ReportRecorder recorder;
    f.key(Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
    f.key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);

    // The size is checked before the dialog and before the clipboard: each key gives one box and
    // nothing else. The selection and scale are left untouched.
    QCOMPARE(recorder.texts(), (QStringList{"The picture is too large.", "The picture is too large."}));
    QVERIFY(f.asked.isEmpty());
    QVERIFY(!clipboardHasImage());
    QCOMPARE(f.selected(), static_cast<Z_Object*>(f.action));
    QCOMPARE(f.chart->startVLine()->scale(), 1.0);
}

TARVIX_TEST(TstPicture)
#include "tst_picture.moc"
