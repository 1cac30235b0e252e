#include "files/projectarchive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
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
// The format's offsets have four bytes.
qint64 archiveLimit = 0xffffffffLL;
// A chart document is read into one string: two bytes a character.
const qint64 textLimit = (qint64(1) << 30) - (1 << 20);
qint64 entryLimit = textLimit;
// What the writer's buffer, one byte array, can hold.
const qint64 bufferLimit = (qint64(1) << 31) - (qint64(1) << 21);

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

// The checksum the format gives bytes: of an entry's data, and here of its
// bytes as stored too.
quint32 checksum(const QByteArray& bytes)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                         uInt(bytes.size())));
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
        if (failed || pos() + len > qMin(archiveLimit, bufferLimit)) {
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
    m_stored.append({m_count++, name, entry});
    m_storedBytes += entry.compressed;
    check();
}

// Qt's writer puts the entries one after the other in the order they were
// added, then its directory, then the end record without a comment. The
// entries are copied in that order; a stored entry's own header and bytes
// replace its place holder, and the directory follows the moved entries.
bool ProjectArchiveWriter::placeStoredEntries(QList<Piece>* pieces) const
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
        if (stored < m_stored.size() && m_stored.at(stored).index == i) {
            const StoredEntry& entry = m_stored.at(stored++).entry;
            const QByteArray name = record.mid(centralHeaderSize, u16(record, 28));
            QByteArray header;
            put32(header, localSignature);
            put16(header, u16(record, 6));
            put16(header, u16(record, 8));
            put16(header, quint32(entry.method));
            put32(header, entry.modified);
            put32(header, entry.crc);
            put32(header, quint32(entry.compressed));
            put32(header, quint32(entry.size));
            put16(header, quint32(name.size()));
            put16(header, 0);
            header += name;
            set16(record, 10, quint32(entry.method));
            set32(record, 12, entry.modified);
            set32(record, 16, entry.crc);
            set32(record, 20, quint32(entry.compressed));
            set32(record, 24, quint32(entry.size));
            pieces->append({header, -1});
            pieces->append({QByteArray(), stored - 1});
            written += header.size() + entry.compressed;
        } else {
            const qint64 from = locals.at(i);
            const qint64 to = i + 1 < m_count ? locals.at(i + 1) : directory;
            pieces->append({QByteArray::fromRawData(zip.constData() + from, int(to - from)), -1});
            written += to - from;
        }
        // The offsets of the format end here.
        if (written > archiveLimit)
            return false;
        central += record;
    }
    QByteArray record = zip.mid(int(end), endRecordSize);
    set32(record, 12, quint32(central.size()));
    set32(record, 16, quint32(written));
    pieces->append({central, -1});
    pieces->append({record, -1});
    return written + central.size() + record.size() <= archiveLimit;
}

// A stored entry's bytes come from memory or from its file, in pieces, and
// only while they are the bytes found before: the file may have changed
// since anyone looked at it.
bool ProjectArchiveWriter::writePiece(QFileDevice& file, const Piece& piece, StoredEntryReader& sources)
{
    bool refused = false;
    const auto writeAll = [&](const char* data, qint64 size) {
        qint64 done = 0;
        // A write that stops short is asked again, so that the refusal
        // comes with the system's reason.
        while (done < size) {
            const qint64 n = file.write(data + done, size - done);
            if (n <= 0) {
                refused = true;
                return false;
            }
            done += n;
        }
        return true;
    };
    if (piece.stored < 0) {
        if (writeAll(piece.bytes.constData(), piece.bytes.size()))
            return true;
        m_error = file.errorString();
        return false;
    }
    const StoredEntry& entry = m_stored.at(piece.stored).entry;
    if (sources.copy(entry, writeAll) == ProjectArchiveReader::Read)
        return true;
    m_error = refused ? file.errorString()
                      : QCoreApplication::translate("ProjectArchiveWriter",
                                                    "The file the kept charts are copied from is gone or "
                                                    "has changed: %1")
                            .arg(QDir::toNativeSeparators(entry.path));
    return false;
}

QList<StoredEntry> ProjectArchiveWriter::storedEntries() const
{
    QList<StoredEntry> entries;
    for (const Stored& stored : m_stored)
        entries << stored.entry;
    return entries;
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
    QList<Piece> pieces;
    if (m_stored.isEmpty())
        pieces.append({m_buffer->data(), -1});
    else if (!placeStoredEntries(&pieces)) {
        m_failed = true;
        return false;
    }
    // The new file is written beside the target and then takes its place:
    // a stored entry may come from the very file it replaces.
    QSaveFile file(path);
    // Unbuffered, a write the disk refuses fails here; a buffered one would
    // fail only in the final flush, whose failure commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = refusal(path, file.errorString());
        return false;
    }
    bool written = true;
    StoredEntryReader sources;
    for (const Piece& piece : qAsConst(pieces)) {
        written = writePiece(file, piece, sources);
        if (!written)
            break;
    }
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
    // From now on the stored entries lie in the file just written.
    const QString placed = QFileInfo(path).absoluteFilePath();
    for (Stored& stored : m_stored) {
        stored.entry.path = placed;
        stored.entry.name = stored.name;
        stored.entry.bytes = QByteArray();
        stored.entry.held = false;
    }
    return true;
}

namespace {

// Where the end record of the archive lies, with the record itself; -1
// when the file has none.
qint64 findEnd(QFile& file, QByteArray* record)
{
    const qint64 size = file.size();
    for (int back = 0; back <= 65535; ++back) {
        const qint64 pos = size - endRecordSize - back;
        if (pos < 0 || !file.seek(pos))
            return -1;
        *record = file.read(endRecordSize);
        if (record->size() == endRecordSize && u32(*record, 0) == endSignature)
            return pos;
    }
    return -1;
}

} // namespace

ProjectArchiveReader::ProjectArchiveReader(const QString& path)
    : m_file(path)
{
    if (!QFileInfo(path).isFile() || !m_file.open(QIODevice::ReadOnly))
        return;
    scan();
}

// Walks the archive's directory from its end record; a record that is not
// there ends the walk with what was found so far.
void ProjectArchiveReader::scan()
{
    if (m_file.size() == 0) {
        m_fault = Empty;
        return;
    }
    QByteArray eod;
    if (findEnd(m_file, &eod) < 0) {
        // An archive begins with an entry's local header: one without its
        // end was cut short.
        m_file.seek(0);
        const QByteArray head = m_file.read(4);
        m_fault = head.size() == 4 && u32(head, 0) == localSignature ? CutShort : NotArchive;
        return;
    }
    const int count = u16(eod, 10);
    qint64 at = u32(eod, 16);
    for (int i = 0; i < count; ++i) {
        m_file.seek(at);
        const QByteArray h = m_file.read(centralHeaderSize);
        if (h.size() < centralHeaderSize || u32(h, 0) != centralSignature)
            break;
        const int nameLength = u16(h, 28);
        const QByteArray rawName = m_file.read(nameLength);
        if (rawName.size() != nameLength)
            break;
        at += centralHeaderSize + nameLength + u16(h, 30) + u16(h, 32);

        Entry entry;
        // Bit 11 marks a name in UTF-8.
        entry.name = u16(h, 8) & 0x800 ? QString::fromUtf8(rawName) : QString::fromLocal8Bit(rawName);
        entry.crc = u32(h, 16);
        entry.compressed = u32(h, 20);
        entry.size = u32(h, 24);
        entry.local = u32(h, 42);
        m_entries.append(entry);
    }
    m_fault = !m_entries.isEmpty() ? NoFault : count == 0 ? NoEntries : DamagedDirectory;
}

ProjectArchiveReader::~ProjectArchiveReader() = default;

qint64 ProjectArchiveReader::maxEntryBytes()
{
    return entryLimit;
}

void ProjectArchiveReader::setMaxEntryBytes(qint64 bytes)
{
    entryLimit = bytes > 0 ? qMin(bytes, textLimit) : textLimit;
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

qint64 ProjectArchiveReader::entrySize(const QString& name) const
{
    const Entry* entry = find(name);
    return entry && !name.endsWith(QLatin1Char('/')) ? entry->size : -1;
}

ProjectArchiveReader::Result ProjectArchiveReader::read(const QString& name, QByteArray* data, qint64 limit)
{
    data->clear();
    if (!isValid())
        return Broken;
    const Entry* entry = find(name);
    if (!entry || name.endsWith(QLatin1Char('/')))
        return Missing;
    if (entry->size > (limit < 0 ? entryLimit : qMin(limit, entryLimit)))
        return TooLarge;
    const Result result = inflateEntry(*entry, data);
    if (result != Read)
        data->clear();
    return result;
}

ProjectArchiveReader::Result ProjectArchiveReader::locate(const QString& name, StoredEntry* stored)
{
    *stored = StoredEntry();
    if (!isValid())
        return Broken;
    const Entry* entry = find(name);
    if (!entry || name.endsWith(QLatin1Char('/')))
        return Missing;
    return stream(*entry, stored, Sink());
}

// The entry of its name first, then any other that is alike: a repository's
// folder is named afresh at each open, so another save of the project may
// have moved the entry to another name. Only bytes that check are taken.
QList<const ProjectArchiveReader::Entry*> ProjectArchiveReader::alike(const StoredEntry& stored)
{
    const auto isAlike = [&](const Entry& entry) {
        int method = 0;
        quint32 modified = 0;
        return !entry.name.endsWith(QLatin1Char('/')) && entry.crc == stored.crc
               && entry.compressed == stored.compressed && entry.size == stored.size
               && dataStart(entry, &method, &modified) >= 0 && method == stored.method
               && modified == stored.modified;
    };
    QList<const Entry*> found;
    const Entry* named = find(stored.name);
    if (named && isAlike(*named))
        found << named;
    for (const Entry& other : qAsConst(m_entries)) {
        if (&other != named && isAlike(other))
            found << &other;
    }
    return found;
}

ProjectArchiveReader::Result ProjectArchiveReader::copyStored(const StoredEntry& entry, const Sink& sink)
{
    if (!isValid())
        return Broken;
    const QList<const Entry*> found = alike(entry);
    if (found.isEmpty())
        return find(entry.name) ? Broken : Missing;
    // Among several alike, the bytes are checked before any goes out.
    const bool direct = !sink || found.size() == 1;
    for (const Entry* each : found) {
        StoredEntry now;
        if (stream(*each, &now, direct ? sink : Sink()) != Read || !now.sameAs(entry))
            continue;
        if (direct)
            return Read;
        return stream(*each, &now, sink) == Read && now.sameAs(entry) ? Read : Broken;
    }
    return Broken;
}

ProjectArchiveReader::Result ProjectArchiveReader::stream(const Entry& entry, StoredEntry* stored, const Sink& sink)
{
    int method = 0;
    quint32 modified = 0;
    const qint64 start = dataStart(entry, &method, &modified);
    if (start < 0 || start + entry.compressed > m_file.size() || !m_file.seek(start))
        return Broken;
    stored->path = QFileInfo(m_file.fileName()).absoluteFilePath();
    stored->name = entry.name;
    stored->compressed = entry.compressed;
    stored->method = method;
    stored->modified = modified;
    stored->crc = entry.crc;
    stored->size = entry.size;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (qint64 left = entry.compressed; left > 0;) {
        const QByteArray piece = m_file.read(qMin<qint64>(left, 1 << 20));
        if (piece.isEmpty())
            return Broken;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.constData()), uInt(piece.size()));
        left -= piece.size();
        if (sink && !sink(piece.constData(), piece.size()))
            return Broken;
    }
    stored->storedCrc = quint32(crc);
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
    return checksum(*data) == entry.crc ? Read : Broken;
}

StoredEntryReader::StoredEntryReader() = default;

StoredEntryReader::~StoredEntryReader() = default;

ProjectArchiveReader::Result StoredEntryReader::copy(const StoredEntry& entry, const ProjectArchiveReader::Sink& sink)
{
    if (entry.held) {
        const QByteArray& bytes = entry.bytes;
        if (bytes.size() != entry.compressed || checksum(bytes) != entry.storedCrc)
            return ProjectArchiveReader::Broken;
        return !sink || sink(bytes.constData(), bytes.size()) ? ProjectArchiveReader::Read
                                                              : ProjectArchiveReader::Broken;
    }
    std::unique_ptr<ProjectArchiveReader>& reader = m_readers[entry.path];
    if (!reader)
        reader.reset(new ProjectArchiveReader(entry.path));
    return reader->copyStored(entry, sink);
}

bool StoredEntryReader::hold(StoredEntry* entry)
{
    if (entry->held)
        return true;
    // One byte array holds them.
    if (entry->compressed > bufferLimit)
        return false;
    QByteArray bytes;
    // The size is checked against the file before any byte is read.
    const auto append = [&bytes, entry](const char* data, qint64 size) {
        if (bytes.isEmpty())
            bytes.reserve(int(entry->compressed));
        bytes.append(data, int(size));
        return true;
    };
    if (copy(*entry, append) != ProjectArchiveReader::Read)
        return false;
    entry->bytes = bytes;
    entry->held = true;
    return true;
}
