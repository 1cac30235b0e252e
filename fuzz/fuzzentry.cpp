#include "fuzz/fuzzentry.h"

#include "files/projectarchive.h"
#include "files/projectdescription.h"
#include "files/xmlhandler.h"
#include "files/xmlhandlerpro.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

namespace {

void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void readChart(const QString& xml)
{
    {
        GXRep rep(nullptr);
        auto* chart = new GXChart(&rep, 0, 0, 0, xml);
        Z_VLine* line = chart->startVLine();
        if (line && line->firstObjV()) {
            chart->doRefresh(false);
            QString out;
            chart->structBlockToXml(line->firstObjV(), line->firstObjV(), out);
        }

        auto* target = new GXChart(&rep, 0, 0, 1, QString());
        Z_ObjectVertical* begin = target->startVLine()->firstObjV();
        {
            XMLHandler paste(nullptr, begin->dotDown(), nullptr, nullptr);
            paste.parse(xml);
        }
        delete chart;
        delete target;
        releaseDeferred();
    }
    releaseDeferred();
}

// The archive reader reads from a file; one file serves every input.
QString archivePath()
{
    static QTemporaryDir* dir = new QTemporaryDir;
    return dir->filePath(QStringLiteral("input.gxpro"));
}

} // namespace

void fuzzInitialize(const char* name)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char* appArgv[] = {const_cast<char*>(name), nullptr};
    new QApplication(appArgc, appArgv);
    new ReportRecorder;
    // A forged entry size may not make the fuzzer inflate a gigabyte per input.
    ProjectArchiveReader::setMaxEntryBytes(1024 * 1024);
}

void fuzzChartReader(const uint8_t* data, size_t size)
{
    readChart(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
}

void fuzzProjectReader(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    {
        ProjectDescription description;
        QString error;
        parseProjectXml(bytes, &description, &error);
    }

    const QString path = archivePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return;
    }
    ProjectArchiveReader archive(path);
    QByteArray projectXml;
    if (!archive.isValid() || archive.read(QStringLiteral("project.xml"), &projectXml) != ProjectArchiveReader::Read)
        return;
    ProjectDescription description;
    QString error;
    if (!parseProjectXml(projectXml, &description, &error))
        return;
    mergeRepeatedListings(&description);
    for (const RepRecord& record : qAsConst(description.reps)) {
        for (const QString& id : record.charts) {
            QByteArray chart;
            const QString entry = QStringLiteral("REPS/") + record.rep_name_uuid + QLatin1Char('/') + id
                                  + QStringLiteral(".xml");
            const ProjectArchiveReader::Result result = archive.read(entry, &chart);
            if (result == ProjectArchiveReader::Read) {
                readChart(QString::fromUtf8(chart));
            } else if (result != ProjectArchiveReader::Missing) {
                // An entry that cannot be unpacked is kept where it lies.
                StoredEntry stored;
                archive.locate(entry, &stored);
            }
        }
    }
}
