#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <zlib.h>

// Archives whose entries say what the test wants, true or not.
namespace CraftedZip {

// A raw deflate stream of the given bytes, repeated; the whole never needs
// to be in memory.
inline QByteArray deflated(const QByteArray& bytes, int times = 1)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    char buffer[64 * 1024];
    for (int i = 0; i < times; ++i) {
        const bool last = i + 1 == times;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        z.avail_in = uInt(bytes.size());
        int status;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 || (last && status != Z_STREAM_END));
    }
    deflateEnd(&z);
    return out;
}

inline quint32 crcOf(const QByteArray& bytes)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                         uInt(bytes.size())));
}

struct Entry {
    QString name;
    QByteArray data;  // as stored: deflated unless method is 0
    quint32 crc = 0;
    quint32 size = 0; // the size the entry claims
    int method = 8;

    // An honest deflated entry of the given bytes.
    static Entry of(const QString& name, const QByteArray& bytes)
    {
        return {name, deflated(bytes), crcOf(bytes), quint32(bytes.size()), 8};
    }
    // A folder: its name ends with "/", it holds nothing.
    static Entry folder(const QString& name) { return {name + QLatin1Char('/'), QByteArray(), 0, 0, 0}; }
};

inline void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

inline void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

inline QByteArray archive(const QList<Entry>& entries)
{
    QByteArray file;
    QByteArray directory;
    for (const Entry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        const quint32 local = quint32(file.size());
        put32(file, 0x04034b50);
        put16(file, 20);
        put16(file, 0);
        put16(file, quint32(e.method));
        put32(file, 0);
        put32(file, e.crc);
        put32(file, quint32(e.data.size()));
        put32(file, e.size);
        put16(file, quint32(name.size()));
        put16(file, 0);
        file += name + e.data;

        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, quint32(e.method));
        put32(directory, 0);
        put32(directory, e.crc);
        put32(directory, quint32(e.data.size()));
        put32(directory, e.size);
        put16(directory, quint32(name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, local);
        directory += name;
    }
    const quint32 at = quint32(file.size());
    file += directory;
    put32(file, 0x06054b50);
    put16(file, 0);
    put16(file, 0);
    put16(file, quint32(entries.size()));
    put16(file, quint32(entries.size()));
    put32(file, quint32(directory.size()));
    put32(file, at);
    put16(file, 0);
    return file;
}

inline quint32 get16(const QByteArray& b, int at)
{
    return quint32(uchar(b.at(at))) | quint32(uchar(b.at(at + 1))) << 8;
}

inline quint32 get32(const QByteArray& b, int at)
{
    return get16(b, at) | get16(b, at + 2) << 16;
}

// The entries of an archive as its directory and local headers give them,
// each with its bytes as stored; empty when the file is no such archive.
inline QList<Entry> entriesOf(const QByteArray& file)
{
    QList<Entry> entries;
    const int end = file.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > file.size())
        return entries;
    int at = int(get32(file, end + 16));
    for (quint32 i = 0, count = get16(file, end + 10); i < count; ++i) {
        if (at < 0 || at + 46 > end || get32(file, at) != 0x02014b50)
            return {};
        Entry e;
        const int nameLength = int(get16(file, at + 28));
        e.name = QString::fromUtf8(file.mid(at + 46, nameLength));
        e.method = int(get16(file, at + 10));
        e.crc = get32(file, at + 16);
        const int compressed = int(get32(file, at + 20));
        e.size = get32(file, at + 24);
        const int local = int(get32(file, at + 42));
        if (local < 0 || local + 30 > file.size() || get32(file, local) != 0x04034b50)
            return {};
        e.data = file.mid(local + 30 + int(get16(file, local + 26)) + int(get16(file, local + 28)), compressed);
        entries << e;
        at += 46 + nameLength + int(get16(file, at + 30)) + int(get16(file, at + 32));
    }
    return entries;
}

inline QList<Entry> entriesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? entriesOf(file.readAll()) : QList<Entry>();
}

// A line of /proc/self/status that gives kilobytes, in bytes.
inline qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

inline bool write(const QString& path, const QList<Entry>& entries)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(archive(entries)) >= 0;
}

// Rewrites the archive with a wrong checksum in the directory and header of
// every entry whose name ends so, all bytes as they were: a reader finds
// such an entry damaged. The entries changed, as written; none when the
// file is no archive, names no such entry or cannot be written.
inline QList<Entry> spoilChecksums(const QString& path, const QString& nameEnd)
{
    QList<Entry> entries = entriesOf(path);
    QList<Entry> spoilt;
    for (Entry& entry : entries) {
        if (entry.name.endsWith(nameEnd)) {
            entry.crc ^= 0x10;
            spoilt << entry;
        }
    }
    if (spoilt.isEmpty() || !write(path, entries))
        return {};
    return spoilt;
}

// Starts a new measure of the process's peak resident memory and gives the
// resident memory now, in bytes.
inline qint64 startPeakMeasure()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusBytes("VmRSS:");
}

// The peak resident memory since the last startPeakMeasure(), in bytes.
inline qint64 peakBytes()
{
    return statusBytes("VmHWM:");
}

} // namespace CraftedZip
