// The selected chart as a picture: a PNG file or an image on the clipboard,
// drawn at twice its size at 300 dots per inch.
#include "app/mainwindow.h"

#include "app/filedialogs.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

namespace {

// 300 dots per inch.
const int dotsPerMetre = 11811;
// Beyond this a side cannot be painted, and the image would take gigabytes.
const int largestSide = 32767;
const qint64 largestArea = qint64(1) << 28;

// The icon whose chart part is drawn: a Begin or a branch name stands for
// itself (the whole chart, or the branch); any other icon for its chart's Begin.
Z_ObjectVertical* pictureBase(Z_Object* selected)
{
    if (selected->id() == Defs::idBegin || selected->id() == Defs::idNameBranch)
        return qobject_cast<Z_ObjectVertical*>(selected);
    GXChart* chart = selected->masterChart();
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    return start ? start->firstObjV() : nullptr;
}

// The line that holds the whole chart of the base icon: a branch's line
// hangs from the chart's start line.
Z_VLine* keptLineOf(Z_ObjectVertical* base)
{
    Z_VLine* line = base ? base->vLine() : nullptr;
    if (Z_ObjectVertical* hang = line ? line->aboveObjV() : nullptr)
        return hang->vLine();
    return line;
}

// While it lives only the kept line's chart shows in its repository; then
// every chart shows again.
class OnlyChartShown
{
public:
    OnlyChartShown(GXRep* rep, Z_VLine* kept) : m_rep(rep)
    {
        for (GXChart* chart : rep->charts()) {
            Z_VLine* start = chart ? chart->startVLine() : nullptr;
            if (start && start != kept)
                start->hide();
        }
    }
    ~OnlyChartShown()
    {
        if (!m_rep)
            return;
        for (GXChart* chart : m_rep->charts()) {
            if (Z_VLine* start = chart ? chart->startVLine() : nullptr)
                start->show();
        }
    }
    OnlyChartShown(const OnlyChartShown&) = delete;
    OnlyChartShown& operator=(const OnlyChartShown&) = delete;

private:
    QPointer<GXRep> m_rep;
};

// Draws the base icon's chart part without handles, dots and origin mark,
// then selects the icon again. A null image when it would be too large,
// which is reported.
QImage drawChart(Z_Object* selected, Z_ObjectVertical* base, Z_VLine* kept, bool forFile)
{
    GXChart* chart = base->masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    if (!rep)
        return QImage();

    const qreal oldScale = kept->scale();
    kept->setScale(2.0);
    const QRectF rect = chart->calcBoundarySchema(base);
    rep->grabber()->detachZObject(false);
    chart->hideDots();

    const int width = int(rect.width());
    const int height = int(rect.height());
    QImage image;
    if (width <= largestSide && height <= largestSide && qint64(width) * height <= largestArea)
        image = QImage(width, height, forFile ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888);
    if (!image.isNull()) {
        image.fill(forFile ? QColor(Qt::transparent) : QColor(Qt::white));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        rep->crosser()->hide();
        rep->render(&painter, QRectF(0, 0, width, height), rect, Qt::KeepAspectRatio);
        rep->crosser()->show();
    }

    kept->setScale(oldScale);
    selected->selectInGrabber();
    if (image.isNull() && width > 0 && height > 0) {
        report(MainWindow::tr("Tarvix"), MainWindow::tr("The picture is too large."),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, rep->mainWindow());
    }
    return image;
}

} // namespace

Z_Object* MainWindow::pictureIcon()
{
    GXRep* rep = curRep();
    Z_Object* selected = rep ? rep->grabber()->zObject() : nullptr;
    if (!selected || !pictureBase(selected)) {
        report(QStringLiteral("saveFilePNG"), QStringLiteral("NO sel object"), ReportKind::Information,
               QMessageBox::Ok, QMessageBox::NoButton, this);
        return nullptr;
    }
    return selected;
}

void MainWindow::saveToFilePNG()
{
    Z_Object* selected = pictureIcon();
    if (!selected)
        return;
    Z_ObjectVertical* base = pictureBase(selected);
    Z_VLine* kept = keptLineOf(base);
    OnlyChartShown only(curRep(), kept);
    const QImage image = drawChart(selected, base, kept, true);
    if (image.isNull())
        return;

    const QFileInfo project(projectFile.fileName());
    QString name = project.completeBaseName();
    name.remove(QLatin1Char('.') + project.suffix());
    const QString proposed = project.path() + QLatin1Char('/') + name + QStringLiteral(".png");
    const QString path = FileDialogs::getSaveFileName(this, tr("Save chart to PNG."), proposed,
                                                      QStringLiteral("PNG (*.png)"));
    if (path.isEmpty())
        return;

    // A name without a known picture suffix still gets a PNG; the old file
    // is replaced only by a complete new one.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QImageWriter writer(&file, format);
        written = writer.write(image);
    }
    if (!written || !file.commit()) {
        report(tr("Tarvix"), tr("Can't write file: ") + path, ReportKind::Warning, QMessageBox::Ok,
               QMessageBox::NoButton, this);
    }
}

void MainWindow::saveToClipboard()
{
    Z_Object* selected = pictureIcon();
    if (!selected)
        return;
    Z_ObjectVertical* base = pictureBase(selected);
    Z_VLine* kept = keptLineOf(base);
    {
        OnlyChartShown only(curRep(), kept);
        const QImage image = drawChart(selected, base, kept, false);
        if (image.isNull())
            return;
        auto* data = new QMimeData;
        data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    }
    report(tr("Clipboard"), tr("Chart was copied."), ReportKind::Information, QMessageBox::Ok,
           QMessageBox::NoButton, this);
}
