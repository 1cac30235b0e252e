#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// An entry of an archive file, found by its name there, with the method,
// time, checksum and sizes it was found with and a checksum of its bytes as
// stored. Its bytes stay in the file: copied from there as they are, the
// entry comes out the same byte for byte, damaged or not. They are held in
// memory only while something keeps the entry whose file is replaced.
struct StoredEntry {
    // The archive file, and the entry's name in it.
    QString path;
    QString name;
    qint64 compressed = 0;
    int method = 0;
    // The date and time of the local header, as the archive gives them.
    quint32 modified = 0;
    quint32 crc = 0;
    qint64 size = 0;
    // The checksum of the bytes as stored (compressed), taken when the
    // entry was found.
    quint32 storedCrc = 0;
    // The bytes as stored, when held.
    QByteArray bytes;
    bool held = false;

    // Whether the other one is the same entry, wherever it lies: the same
    // method, time, checksums and sizes.
    bool sameAs(const StoredEntry& other) const
    {
        return compressed == other.compressed && method == other.method && modified == other.modified
               && crc == other.crc && size == other.size && storedCrc == other.storedCrc;
    }
};
