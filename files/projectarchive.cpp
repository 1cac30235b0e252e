#include "files/projectarchive.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

namespace {
// Far above any real project, far below what a byte array can hold.
qint64 archiveLimit = qint64(512) * 1024 * 1024;
qint64 entryLimit = qint64(64) * 1024 * 1024;
}

// A byte buffer that refuses to grow beyond the archive limit and remembers
// that it did, since the zip writer does not look at what its writes return.
class ProjectArchiveWriter::BoundedBuffer : public QBuffer
{
public:
    bool failed = false;

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        if (failed || pos() + len > archiveLimit) {
            failed = true;
            return -1;
        }
        return QBuffer::writeData(data, len);
    }
};

ProjectArchiveWriter::ProjectArchiveWriter()
    : m_buffer(new BoundedBuffer)
{
    m_buffer->open(QIODevice::WriteOnly);
    m_zip.reset(new QZipWriter(m_buffer.get()));
    m_zip->setCompressionPolicy(QZipWriter::AutoCompress);
    check();
}

ProjectArchiveWriter::~ProjectArchiveWriter()
{
    // The writer closes its device; it must go before the buffer.
    m_zip.reset();
}

qint64 ProjectArchiveWriter::maxArchiveBytes()
{
    return archiveLimit;
}

void ProjectArchiveWriter::setMaxArchiveBytes(qint64 bytes)
{
    archiveLimit = bytes;
}

void ProjectArchiveWriter::check()
{
    if (m_zip->status() != QZipWriter::NoError || m_buffer->failed)
        m_failed = true;
}

void ProjectArchiveWriter::setTopPermissions(bool top)
{
    // Owner all, group read and execute, others execute for the three top
    // folders; every later entry records none. (Qt's zip writer stores the
    // owner's execute bit as a write bit, so the mode reads 0651.)
    m_zip->setCreationPermissions(top ? QFile::Permissions(0x7051) : QFile::Permissions());
}

void ProjectArchiveWriter::addDirectory(const QString& name)
{
    if (m_failed)
        return;
    m_zip->addDirectory(name);
    check();
}

void ProjectArchiveWriter::addFile(const QString& name, const QByteArray& data)
{
    if (m_failed)
        return;
    m_zip->addFile(name, data);
    check();
}

bool ProjectArchiveWriter::commit(const QString& path)
{
    if (m_failed)
        return false;
    m_zip->close();
    check();
    if (m_failed)
        return false;
    const QByteArray& bytes = m_buffer->data();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

ProjectArchiveReader::ProjectArchiveReader(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > entryLimit * 8)
        return;
    m_zip.reset(new QZipReader(path));
    m_valid = m_zip->status() == QZipReader::NoError && m_zip->count() > 0;
}

ProjectArchiveReader::~ProjectArchiveReader() = default;

qint64 ProjectArchiveReader::maxEntryBytes()
{
    return entryLimit;
}

void ProjectArchiveReader::setMaxEntryBytes(qint64 bytes)
{
    entryLimit = bytes;
}

bool ProjectArchiveReader::contains(const QString& name) const
{
    return entryNames().contains(name);
}

QStringList ProjectArchiveReader::entryNames() const
{
    QStringList names;
    if (!m_valid)
        return names;
    for (const QZipReader::FileInfo& info : m_zip->fileInfoList())
        names << info.filePath;
    return names;
}

ProjectArchiveReader::Result ProjectArchiveReader::read(const QString& name, QByteArray* data) const
{
    data->clear();
    if (!m_valid)
        return Broken;
    for (const QZipReader::FileInfo& info : m_zip->fileInfoList()) {
        if (info.filePath != name || !info.isFile)
            continue;
        if (info.size < 0 || info.size > entryLimit)
            return TooLarge;
        *data = m_zip->fileData(name);
        // A size in the directory that the data belies marks a damaged or
        // forged entry.
        if (data->size() != info.size) {
            data->clear();
            return Broken;
        }
        return Read;
    }
    return Missing;
}
