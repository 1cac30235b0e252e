#pragma once

#include "model/storedentry.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QBuffer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QZipWriter;
class StoredEntryReader;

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
    // Writes the entry's bytes as they are, with its method, time, checksum
    // and sizes, without looking at what they hold: they are copied when the
    // archive is committed, from memory where they are held, else from
    // their file, wherever the entry lies in it now, and only while they
    // are the bytes found before.
    void addStoredFile(const QString& name, const StoredEntry& entry);
    bool ok() const { return !m_failed; }
    // Closes the archive and writes it over the target through a temporary
    // file in the target's folder. False, with the target untouched, on any
    // failure so far or now.
    bool commit(const QString& path);
    // Why the last commit failed, in the system's words; empty when the
    // archive itself went wrong.
    QString errorString() const { return m_error; }
    // After a commit, the stored entries in the order they were added, each
    // as it now lies in the file written, under its name there.
    QList<StoredEntry> storedEntries() const;

    // An archive may not grow beyond this many bytes, by default the most
    // the format's offsets reach; tests lower it to make a save fail
    // halfway.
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
    // A part of the file: bytes, or the stored entry of that index, copied
    // from where it lies.
    struct Piece {
        QByteArray bytes;
        int stored = -1;
    };
    // A stored entry, its place among the entries and its name here.
    struct Stored {
        int index = 0;
        QString name;
        StoredEntry entry;
    };
    void check();
    // Puts the stored entries in place of the empty ones that hold their
    // places, into the pieces the file is written from.
    bool placeStoredEntries(QList<Piece>* pieces) const;
    bool writePiece(QFileDevice& file, const Piece& piece, StoredEntryReader& sources);

    std::unique_ptr<BoundedBuffer> m_buffer;
    std::unique_ptr<QZipWriter> m_zip;
    // Entries added so far, and the stored ones among them.
    int m_count = 0;
    QList<Stored> m_stored;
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

    // Why the file cannot be read as an archive: it cannot be opened, holds
    // nothing, is no ZIP archive, ends before its directory, has a directory
    // that does not lie where its end says, or lists no entry.
    enum Fault { NoFault, NoFile, Empty, NotArchive, CutShort, DamagedDirectory, NoEntries };
    Fault fault() const { return m_fault; }
    bool isValid() const { return m_fault == NoFault; }

    // TooLarge: the entry would unpack to more than the limit given, or than
    // maxEntryBytes(). Broken: the data does not agree with the directory.
    enum Result { Read, Missing, TooLarge, Broken };
    Result read(const QString& name, QByteArray* data, qint64 limit = -1);
    // The size the directory gives the entry, or -1 when it is not in the
    // file. Reading never gives more.
    qint64 entrySize(const QString& name) const;
    // Where the entry lies, with the checksum of its bytes as stored, not
    // unpacked nor checked: Read whenever its local header and all its
    // bytes are in the file.
    Result locate(const QString& name, StoredEntry* entry);

    // Takes the bytes of an entry piece by piece; false stops the copy.
    using Sink = std::function<bool(const char* data, qint64 size)>;
    // Hands the bytes of the stored entry to the sink, when the file still
    // holds it as found before (StoredEntry::sameAs), wherever it lies now:
    // under its name, else under another. Read when every byte went and
    // they are those found; Missing when no entry has its name and none is
    // alike; Broken when it is another entry now, or the sink refused. The
    // sink may have had bytes before the check fails.
    Result copyStored(const StoredEntry& entry, const Sink& sink);

    // The most one entry may unpack to: what one text can hold, since a
    // document is read as one. Tests lower it.
    static qint64 maxEntryBytes();
    static void setMaxEntryBytes(qint64 bytes);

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
    // The entries whose directory record and local header agree with the
    // stored one's, the one of its name first.
    QList<const Entry*> alike(const StoredEntry& stored);
    // Reads the entry's bytes as stored, handing them to the sink when there
    // is one; the entry as it lies goes to the pointer, with the checksum of
    // its bytes.
    Result stream(const Entry& entry, StoredEntry* stored, const Sink& sink);
    Result inflateEntry(const Entry& entry, QByteArray* data);

    QFile m_file;
    QList<Entry> m_entries;
    Fault m_fault = NoFile;
};

// Stored entries read back from wherever they lie: from memory where they
// are held, else from their files, each file scanned once.
class StoredEntryReader
{
public:
    StoredEntryReader();
    ~StoredEntryReader();
    StoredEntryReader(const StoredEntryReader&) = delete;
    StoredEntryReader& operator=(const StoredEntryReader&) = delete;

    // As ProjectArchiveReader::copyStored; held bytes go to the sink once
    // they check against their checksum. An empty sink only checks.
    ProjectArchiveReader::Result copy(const StoredEntry& entry,
                                      const ProjectArchiveReader::Sink& sink = ProjectArchiveReader::Sink());
    // Reads the entry's bytes into it, when they are still those found.
    bool hold(StoredEntry* entry);

private:
    std::map<QString, std::unique_ptr<ProjectArchiveReader>> m_readers;
};
