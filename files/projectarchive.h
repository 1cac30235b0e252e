#pragma once

#include "model/storedentry.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QBuffer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

class QZipWriter;

// Builds a project archive in memory and, when every entry went in whole,
// puts it in place of the target file in one step: the old file stays as it
// was until the new one is complete.
class ProjectArchiveWriter
{
public:
    ProjectArchiveWriter();
    ~ProjectArchiveWriter();
    ProjectArchiveWriter(const ProjectArchiveWriter&) = delete;
    ProjectArchiveWriter& operator=(const ProjectArchiveWriter&) = delete;

    // Entries after the first failure are not added.
    void setTopPermissions(bool top);
    void addDirectory(const QString& name);
    void addFile(const QString& name, const QByteArray& data);
    // Writes the entry's bytes as they are, with its method, checksum and
    // sizes, without looking at what they hold.
    void addStoredFile(const QString& name, const StoredEntry& entry);
    bool ok() const { return !m_failed; }
    // Closes the archive and writes it over the target through a temporary
    // file in the target's folder. False, with the target untouched, on any
    // failure so far or now.
    bool commit(const QString& path);
    // Why the last commit failed, in the system's words; empty when the
    // archive itself went wrong.
    QString errorString() const { return m_error; }

    // An archive may not grow beyond this many bytes; tests lower it to
    // make a save fail halfway.
    static qint64 maxArchiveBytes();
    static void setMaxArchiveBytes(qint64 bytes);

    // Whether the text can be one part of an entry name: not empty, no
    // folder separator, drive or colon, not "." nor "..". Entry names the
    // writer takes are made of such parts only, so that none leaves the
    // archive's root.
    static bool isSafeNamePart(const QString& part);
    static bool isSafeName(const QString& name);

private:
    class BoundedBuffer;
    void check();
    // Puts the stored entries in place of the empty ones that hold their
    // places, into the pieces the file is written from.
    bool placeStoredEntries(QList<QByteArray>* pieces) const;

    std::unique_ptr<BoundedBuffer> m_buffer;
    std::unique_ptr<QZipWriter> m_zip;
    // Entries added so far, and the stored ones among them by their place.
    int m_count = 0;
    QList<QPair<int, StoredEntry>> m_stored;
    qint64 m_storedBytes = 0;
    bool m_failed = false;
    QString m_error;
};

// Reads a project archive into memory, entry by entry; nothing is extracted
// to disk. The directory's sizes are not trusted: every entry is inflated by
// our own code, stopping at the size it declares, and must end exactly there
// with its checksum right.
class ProjectArchiveReader
{
public:
    explicit ProjectArchiveReader(const QString& path);
    ~ProjectArchiveReader();
    ProjectArchiveReader(const ProjectArchiveReader&) = delete;
    ProjectArchiveReader& operator=(const ProjectArchiveReader&) = delete;

    // Whether the file could be opened as an archive.
    bool isValid() const { return m_valid; }

    // TooLarge: beyond the bound of one entry, or of all entries this reader
    // has read together. Broken: the data does not agree with the directory.
    enum Result { Read, Missing, TooLarge, Broken };
    Result read(const QString& name, QByteArray* data);
    // The entry's bytes as stored, not unpacked nor checked: Read whenever
    // its local header and all its bytes are in the file. They count
    // towards the bound of all entries together.
    Result readStored(const QString& name, StoredEntry* entry);

    static qint64 maxEntryBytes();
    static void setMaxEntryBytes(qint64 bytes);
    // All entries one reader gives out together: a description that names
    // one large entry over and over could otherwise make far more than the
    // file holds.
    static qint64 maxTotalBytes() { return 4 * maxEntryBytes(); }

private:
    // One entry of the archive's directory.
    struct Entry {
        QString name;
        quint32 crc = 0;
        qint64 compressed = 0;
        qint64 size = 0;
        qint64 local = 0;
    };
    void scan();
    const Entry* find(const QString& name) const;
    // Where the entry's data begin, after its local header, or -1 when
    // the header is not there; the method and time go to the pointers.
    qint64 dataStart(const Entry& entry, int* method, quint32* modified);
    Result inflateEntry(const Entry& entry, QByteArray* data);

    QFile m_file;
    QList<Entry> m_entries;
    qint64 m_total = 0;
    bool m_valid = false;
};
