#include "files/projectarchive.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <limits>
#include <zlib.h>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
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
    : m_file(path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > entryLimit * 8 || !m_file.open(QIODevice::ReadOnly))
        return;
    scan();
    m_valid = !m_entries.isEmpty();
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

const int methodStored = 0;
const int methodDeflated = 8;

} // namespace

// Walks the archive's directory from its end record; a record that is not
// there ends the walk with what was found so far.
void ProjectArchiveReader::scan()
{
    const qint64 size = m_file.size();
    const int eodSize = 22;
    QByteArray eod;
    for (int back = 0;; ++back) {
        const qint64 pos = size - eodSize - back;
        if (pos < 0 || back > 65535)
            return;
        m_file.seek(pos);
        eod = m_file.read(eodSize);
        if (eod.size() == eodSize && u32(eod, 0) == 0x06054b50)
            break;
    }
    const int count = u16(eod, 10);
    qint64 at = u32(eod, 16);
    for (int i = 0; i < count; ++i) {
        m_file.seek(at);
        const QByteArray h = m_file.read(46);
        if (h.size() < 46 || u32(h, 0) != 0x02014b50)
            break;
        const int nameLength = u16(h, 28);
        const QByteArray rawName = m_file.read(nameLength);
        if (rawName.size() != nameLength)
            break;
        at += 46 + nameLength + u16(h, 30) + u16(h, 32);

        Entry entry;
        // Bit 11 marks a name in UTF-8.
        entry.name = u16(h, 8) & 0x800 ? QString::fromUtf8(rawName) : QString::fromLocal8Bit(rawName);
        entry.crc = u32(h, 16);
        entry.compressed = u32(h, 20);
        entry.size = u32(h, 24);
        entry.local = u32(h, 42);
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

ProjectArchiveReader::Result ProjectArchiveReader::read(const QString& name, QByteArray* data)
{
    data->clear();
    if (!m_valid)
        return Broken;
    // The first entry of the name counts, folders included.
    for (const Entry& entry : qAsConst(m_entries)) {
        if (entry.name != name)
            continue;
        if (name.endsWith(QLatin1Char('/')))
            return Missing;
        if (entry.size > entryLimit || m_total + entry.size > maxTotalBytes())
            return TooLarge;
        const Result result = inflateEntry(entry, data);
        if (result == Read)
            m_total += data->size();
        else
            data->clear();
        return result;
    }
    return Missing;
}

// The data of one entry, never more than its declared size: data that runs
// past it, ends short of it or fails its checksum is a broken entry.
ProjectArchiveReader::Result ProjectArchiveReader::inflateEntry(const Entry& entry, QByteArray* data)
{
    if (!m_file.seek(entry.local))
        return Broken;
    const QByteArray lh = m_file.read(30);
    if (lh.size() != 30 || u32(lh, 0) != 0x04034b50)
        return Broken;
    const int method = u16(lh, 8);
    const qint64 dataStart = entry.local + 30 + u16(lh, 26) + u16(lh, 28);
    if (dataStart + entry.compressed > m_file.size() || !m_file.seek(dataStart))
        return Broken;
    if (method == methodStored && entry.compressed != entry.size)
        return Broken;
    if (method != methodStored && method != methodDeflated)
        return Broken;

    qint64 out = 0;
    bool ended = false;
    if (method == methodStored) {
        data->resize(int(entry.size));
        out = m_file.read(data->data(), entry.size);
        ended = out == entry.size;
    } else {
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return Broken;
        // The buffer grows with what the stream really gives, up to one byte
        // past the declared size, which shows data that runs past it.
        const qint64 chunk = 64 * 1024;
        const qint64 room = entry.size + 1;
        qint64 left = entry.compressed;
        QByteArray input;
        for (;;) {
            if (z.avail_in == 0 && left > 0) {
                input = m_file.read(qMin(left, chunk));
                if (input.isEmpty())
                    break;
                left -= input.size();
                z.next_in = reinterpret_cast<Bytef*>(input.data());
                z.avail_in = uInt(input.size());
            }
            if (out == data->size()) {
                if (out == room)
                    break;
                data->resize(int(qMin(room, qMax(chunk, 2 * out))));
            }
            z.next_out = reinterpret_cast<Bytef*>(data->data() + out);
            z.avail_out = uInt(data->size() - out);
            const int status = inflate(&z, Z_NO_FLUSH);
            out = data->size() - z.avail_out;
            if (status == Z_STREAM_END) {
                ended = true;
                break;
            }
            // Short of input with none left: the stream is cut off.
            if (status == Z_BUF_ERROR ? z.avail_in == 0 && left == 0 : status != Z_OK)
                break;
        }
        inflateEnd(&z);
    }
    if (!ended || out != entry.size)
        return Broken;
    data->resize(int(entry.size));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data->constData()),
                            uInt(data->size()));
    return crc == entry.crc ? Read : Broken;
}
