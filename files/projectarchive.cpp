#include "files/projectarchive.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <limits>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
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
    m_error.clear();
    if (!m_failed) {
        m_zip->close();
        check();
    }
    if (m_failed)
        return false;
    const QByteArray& bytes = m_buffer->data();
    QSaveFile file(path);
    // Unbuffered, a write the disk refuses fails here; a buffered one would
    // fail only in the final flush, whose failure commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        m_created = false;
        return false;
    }
    m_created = true;
    // A write that stops short is asked again, so that the refusal comes
    // with the system's reason.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    bool written = done == bytes.size();
    if (!written)
        m_error = file.errorString();
#ifdef Q_OS_UNIX
    // The new file is on the disk before it takes the old one's place.
    if (written && ::fsync(file.handle()) != 0) {
        m_error = qt_error_string(errno);
        written = false;
    }
#endif
    if (!written) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

ProjectArchiveReader::ProjectArchiveReader(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > entryLimit * 8)
        return;
    m_zip.reset(new QZipReader(path));
    m_valid = m_zip->status() == QZipReader::NoError && m_zip->count() > 0;
    if (m_valid)
        scan(path);
}

namespace {

quint32 u32(const QByteArray& b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

quint16 u16(const QByteArray& b, int at)
{
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

} // namespace

// Walks the archive's directory the way the zip reader does and checks each
// entry against the file before the reader is let at its data.
void ProjectArchiveReader::scan(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    const int eodSize = 22;
    QByteArray eod;
    for (int back = 0;; ++back) {
        const qint64 pos = size - eodSize - back;
        if (pos < 0 || back > 65535)
            return;
        file.seek(pos);
        eod = file.read(eodSize);
        if (eod.size() == eodSize && u32(eod, 0) == 0x06054b50)
            break;
    }
    const int count = u16(eod, 10);
    qint64 at = u32(eod, 16);
    for (int i = 0; i < count; ++i) {
        file.seek(at);
        const QByteArray h = file.read(46);
        if (h.size() < 46 || u32(h, 0) != 0x02014b50)
            break;
        const int nameLength = u16(h, 28);
        const QByteArray rawName = file.read(nameLength);
        if (rawName.size() != nameLength)
            break;
        at += 46 + nameLength + u16(h, 30) + u16(h, 32);

        Entry entry;
        entry.name = QString::fromLocal8Bit(rawName);
        const qint64 compressed = u32(h, 20);
        entry.size = u32(h, 24);
        const qint64 local = u32(h, 42);
        file.seek(local);
        const QByteArray lh = file.read(30);
        if (lh.size() == 30 && u32(lh, 0) == 0x04034b50) {
            const int method = u16(lh, 8);
            const qint64 dataStart = local + 30 + u16(lh, 26) + u16(lh, 28);
            const qint64 intMax = std::numeric_limits<int>::max();
            // Deflate adds a few bytes per block at worst: much more data than
            // the entry claims to hold is a forgery.
            entry.sound = compressed <= intMax && entry.size <= intMax
                          && dataStart + compressed <= size
                          && (method == 0 || method == 8)
                          && compressed <= entry.size + entry.size / 1000 + 1024;
        }
        m_entries.append(entry);
    }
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
    // The zip reader takes the first entry of the name, folders included.
    for (const Entry& entry : m_entries) {
        if (entry.name != name)
            continue;
        if (name.endsWith(QLatin1Char('/')))
            return Missing;
        if (entry.size > entryLimit)
            return TooLarge;
        if (!entry.sound)
            return Broken;
        *data = m_zip->fileData(name);
        // A size in the directory that the data belies marks a damaged or
        // forged entry.
        if (data->size() != entry.size) {
            data->clear();
            return Broken;
        }
        return Read;
    }
    return Missing;
}
