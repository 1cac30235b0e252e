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
#include <QList>
#include <QPair>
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

// The archive reader reads from a file; one file serves every input, and
// one more its copy.
QString archivePath(const char* name = "input.gxpro")
{
    static QTemporaryDir* dir = new QTemporaryDir;
    return dir->filePath(QString::fromLatin1(name));
}

// The bytes of a stored entry as they lie in its file, empty when they do
// not check.
QByteArray storedBytes(ProjectArchiveReader& archive, const StoredEntry& entry)
{
    QByteArray bytes;
    const auto append = [&bytes](const char* data, qint64 size) {
        bytes.append(data, int(size));
        return true;
    };
    return archive.copyStored(entry, append) == ProjectArchiveReader::Read ? bytes : QByteArray();
}

// Commits the copy and reads it back: every document as it went in, every
// kept entry with its stored bytes, method, time, checksums and sizes.
void checkSavedCopy(ProjectArchiveWriter& writer, const QList<QPair<QString, QByteArray>>& documents,
                    const QList<QPair<QString, StoredEntry>>& kept)
{
    const QString path = archivePath("copy.gxpro");
    if (!writer.commit(path))
        qFatal("the copy of what was read was not written: %s", qPrintable(writer.errorString()));
    ProjectArchiveReader input(archivePath());
    ProjectArchiveReader copy(path);
    for (const auto& document : documents) {
        QByteArray again;
        if (copy.read(document.first, &again, document.second.size()) != ProjectArchiveReader::Read
            || again != document.second)
            qFatal("a document read is not written back as it was: %s", qPrintable(document.first));
    }
    for (const auto& each : kept) {
        StoredEntry again;
        if (copy.locate(each.first, &again) != ProjectArchiveReader::Read || !again.sameAs(each.second))
            qFatal("a kept entry is not copied as it was stored: %s", qPrintable(each.first));
        const QByteArray before = storedBytes(input, each.second);
        if (before.size() != each.second.compressed || storedBytes(copy, again) != before)
            qFatal("a kept entry's bytes are not copied as they were stored: %s", qPrintable(each.first));
    }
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

    // What was read is saved again as a save writes it, the entries that
    // could not be read copied as stored; the copy must give back each of
    // them byte for byte.
    ProjectArchiveWriter writer;
    writer.addFile(QStringLiteral("project.xml"), projectXml);
    QList<QPair<QString, QByteArray>> documents;
    QList<QPair<QString, StoredEntry>> kept;
    for (int r = 0; r < description.reps.size(); ++r) {
        const RepRecord& record = description.reps.at(r);
        for (int c = 0; c < record.charts.size(); ++c) {
            QByteArray chart;
            const QString entry = QStringLiteral("REPS/") + record.rep_name_uuid + QLatin1Char('/')
                                  + record.charts.at(c) + QStringLiteral(".xml");
            const QString saved = QStringLiteral("REPS/r%1/c%2.xml").arg(r).arg(c);
            const ProjectArchiveReader::Result result = archive.read(entry, &chart);
            if (result == ProjectArchiveReader::Read) {
                readChart(QString::fromUtf8(chart));
                writer.addFile(saved, chart);
                documents << qMakePair(saved, chart);
            } else if (result != ProjectArchiveReader::Missing) {
                // An entry that cannot be unpacked is kept where it lies.
                StoredEntry stored;
                if (archive.locate(entry, &stored) == ProjectArchiveReader::Read) {
                    writer.addStoredFile(saved, stored);
                    kept << qMakePair(saved, stored);
                }
            }
        }
    }
    checkSavedCopy(writer, documents, kept);
}
