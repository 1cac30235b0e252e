#pragma once

#include <QString>
#include <QtGlobal>

// An archive file as it was when it was read: a file of the same path whose
// size, time of change or directory differ is another file.
struct ArchiveStamp {
    QString path;
    qint64 size = -1;
    // Milliseconds since the epoch.
    qint64 modified = 0;
    // The checksum of the directory and the end record.
    quint32 directoryCrc = 0;

    bool operator==(const ArchiveStamp& other) const
    {
        return path == other.path && size == other.size && modified == other.modified
               && directoryCrc == other.directoryCrc;
    }
    bool operator!=(const ArchiveStamp& other) const { return !(*this == other); }
};

// Where an entry lies in an archive file, with the method, checksum and
// sizes its directory gives for it. Its bytes stay in the file: copied from
// there as they are, the entry comes out the same byte for byte, damaged or
// not.
struct StoredEntry {
    ArchiveStamp file;
    // Where the entry's bytes begin, and how many there are.
    qint64 dataAt = 0;
    qint64 compressed = 0;
    int method = 0;
    // The date and time of the local header, as the archive gives them.
    quint32 modified = 0;
    quint32 crc = 0;
    qint64 size = 0;
};
