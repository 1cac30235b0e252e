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

quint32 u32(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 u16(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

void setBytes(QByteArray& b, int at, quint32 v, int count)
{
    for (int k = 0; k < count; ++k)
        b[at + k] = char((v >> (8 * k)) & 0xff);
}

void set16(QByteArray& b, int at, quint32 v)
{
    setBytes(b, at, v, 2);
}

void set32(QByteArray& b, int at, quint32 v)
{
    setBytes(b, at, v, 4);
}

const int methodStored = 0;
const int methodDeflated = 8;
const quint32 localSignature = 0x04034b50;
const quint32 centralSignature = 0x02014b50;
const quint32 endSignature = 0x06054b50;
const int localHeaderSize = 30;
const int centralHeaderSize = 46;
const int endRecordSize = 22;

} // namespace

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
    if (m_zip->status() != QZipWriter::NoError || m_buffer->failed
        || m_buffer->size() + m_storedBytes > archiveLimit)
        m_failed = true;
}

bool ProjectArchiveWriter::isSafeNamePart(const QString& part)
{
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        return false;
    for (const QChar c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

bool ProjectArchiveWriter::isSafeName(const QString& name)
{
    // A folder's name may end with its separator.
    const QString path = name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (!isSafeNamePart(part))
            return false;
    }
    return true;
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
    if (!isSafeName(name)) {
        m_failed = true;
        return;
    }
    m_zip->addDirectory(name);
    ++m_count;
    check();
}

void ProjectArchiveWriter::addFile(const QString& name, const QByteArray& data)
{
    if (m_failed)
        return;
    if (!isSafeName(name)) {
        m_failed = true;
        return;
    }
    m_zip->addFile(name, data);
    ++m_count;
    check();
}

void ProjectArchiveWriter::addStoredFile(const QString& name, const StoredEntry& entry)
{
    if (m_failed)
        return;
    if (!isSafeName(name)) {
        m_failed = true;
        return;
    }
    // An empty entry holds the place, with the name, flags and permissions
    // Qt's writer gives it; the stored bytes take it when the file is
    // written.
    m_zip->addFile(name, QByteArray());
    m_stored.append(qMakePair(m_count++, entry));
    m_storedBytes += entry.data.size();
    check();
}

// Qt's writer puts the entries one after the other in the order they were
// added, then its directory, then the end record without a comment. The
// entries are copied in that order; a stored entry's own header and bytes
// replace its place holder, and the directory follows the moved entries.
bool ProjectArchiveWriter::placeStoredEntries(QList<QByteArray>* pieces) const
{
    const QByteArray& zip = m_buffer->data();
    const qint64 end = zip.size() - endRecordSize;
    if (end < 0 || u32(zip, end) != endSignature || u16(zip, end + 10) != m_count)
        return false;
    const qint64 directory = u32(zip, end + 16);

    // The directory's records, with where each entry's own part begins.
    QList<QByteArray> records;
    QList<qint64> locals;
    qint64 at = directory;
    for (int i = 0; i < m_count; ++i) {
        if (at + centralHeaderSize > end || u32(zip, at) != centralSignature)
            return false;
        const qint64 size = centralHeaderSize + u16(zip, at + 28) + u16(zip, at + 30) + u16(zip, at + 32);
        if (at + size > end)
            return false;
        const qint64 local = u32(zip, at + 42);
        if (local < (locals.isEmpty() ? 0 : locals.last() + localHeaderSize) || local + localHeaderSize > directory)
            return false;
        records.append(zip.mid(int(at), int(size)));
        locals.append(local);
        at += size;
    }
    if (at != end || (m_count > 0 && locals.first() != 0))
        return false;

    QByteArray central;
    qint64 written = 0;
    int stored = 0;
    for (int i = 0; i < m_count; ++i) {
        QByteArray& record = records[i];
        set32(record, 42, quint32(written));
        if (stored < m_stored.size() && m_stored.at(stored).first == i) {
            const StoredEntry& entry = m_stored.at(stored++).second;
            const QByteArray name = record.mid(centralHeaderSize, u16(record, 28));
            QByteArray header;
            put32(header, localSignature);
            put16(header, u16(record, 6));
            put16(header, u16(record, 8));
            put16(header, quint32(entry.method));
            put32(header, entry.modified);
            put32(header, entry.crc);
            put32(header, quint32(entry.data.size()));
            put32(header, quint32(entry.size));
            put16(header, quint32(name.size()));
            put16(header, 0);
            header += name;
            set16(record, 10, quint32(entry.method));
            set32(record, 12, entry.modified);
            set32(record, 16, entry.crc);
            set32(record, 20, quint32(entry.data.size()));
            set32(record, 24, quint32(entry.size));
            pieces->append(header);
            pieces->append(entry.data);
            written += header.size() + entry.data.size();
        } else {
            const qint64 from = locals.at(i);
            const qint64 to = i + 1 < m_count ? locals.at(i + 1) : directory;
            pieces->append(QByteArray::fromRawData(zip.constData() + from, int(to - from)));
            written += to - from;
        }
        central += record;
    }
    QByteArray record = zip.mid(int(end), endRecordSize);
    set32(record, 12, quint32(central.size()));
    set32(record, 16, quint32(written));
    pieces->append(central);
    pieces->append(record);
    return written + central.size() + record.size() <= archiveLimit;
}

namespace {

// Why the file may not be made or replaced, in the system's words; Qt's own
// text for a file that exists but may not be written gives no reason.
QString refusal(const QString& path, const QString& otherwise)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(path);
    if (::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0)
        return qt_error_string(errno);
    if (info.exists() && ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) != 0)
        return qt_error_string(errno);
#else
    Q_UNUSED(path)
#endif
    return otherwise;
}

} // namespace

bool ProjectArchiveWriter::commit(const QString& path)
{
    m_error.clear();
    if (!m_failed) {
        m_zip->close();
        check();
    }
    if (m_failed)
        return false;
    QList<QByteArray> pieces;
    if (m_stored.isEmpty())
        pieces.append(m_buffer->data());
    else if (!placeStoredEntries(&pieces)) {
        m_failed = true;
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, a write the disk refuses fails here; a buffered one would
    // fail only in the final flush, whose failure commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = refusal(path, file.errorString());
        return false;
    }
    // A write that stops short is asked again, so that the refusal comes
    // with the system's reason.
    bool written = true;
    for (const QByteArray& bytes : qAsConst(pieces)) {
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        written = done == bytes.size();
        if (!written)
            break;
    }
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

const ProjectArchiveReader::Entry* ProjectArchiveReader::find(const QString& name) const
{
    // The first entry of the name counts, folders included.
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

ProjectArchiveReader::Result ProjectArchiveReader::read(const QString& name, QByteArray* data)
{
    data->clear();
    if (!m_valid)
        return Broken;
    const Entry* entry = find(name);
    if (!entry || name.endsWith(QLatin1Char('/')))
        return Missing;
    if (entry->size > entryLimit || m_total + entry->size > maxTotalBytes())
        return TooLarge;
    const Result result = inflateEntry(*entry, data);
    if (result == Read)
        m_total += data->size();
    else
        data->clear();
    return result;
}

ProjectArchiveReader::Result ProjectArchiveReader::readStored(const QString& name, StoredEntry* stored)
{
    *stored = StoredEntry();
    if (!m_valid)
        return Broken;
    const Entry* entry = find(name);
    if (!entry || name.endsWith(QLatin1Char('/')))
        return Missing;
    if (m_total + entry->compressed > maxTotalBytes())
        return TooLarge;
    int method = 0;
    quint32 modified = 0;
    const qint64 start = dataStart(*entry, &method, &modified);
    if (start < 0 || start + entry->compressed > m_file.size() || !m_file.seek(start))
        return Broken;
    QByteArray data = m_file.read(entry->compressed);
    if (data.size() != entry->compressed)
        return Broken;
    m_total += data.size();
    stored->method = method;
    stored->modified = modified;
    stored->crc = entry->crc;
    stored->size = entry->size;
    stored->data = data;
    return Read;
}

qint64 ProjectArchiveReader::dataStart(const Entry& entry, int* method, quint32* modified)
{
    if (!m_file.seek(entry.local))
        return -1;
    const QByteArray lh = m_file.read(localHeaderSize);
    if (lh.size() != localHeaderSize || u32(lh, 0) != localSignature)
        return -1;
    *method = u16(lh, 8);
    *modified = u32(lh, 10);
    return entry.local + localHeaderSize + u16(lh, 26) + u16(lh, 28);
}

// The data of one entry, never more than its declared size: data that runs
// past it, ends short of it or fails its checksum is a broken entry.
ProjectArchiveReader::Result ProjectArchiveReader::inflateEntry(const Entry& entry, QByteArray* data)
{
    int method = 0;
    quint32 modified = 0;
    const qint64 start = dataStart(entry, &method, &modified);
    if (start < 0 || start + entry.compressed > m_file.size() || !m_file.seek(start))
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
