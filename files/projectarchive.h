#pragma once

#include <QByteArray>
#include <QList>
#include <QBuffer>
#include <QString>
#include <QStringList>
#include <memory>

class QZipReader;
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
    bool ok() const { return !m_failed; }
    // Closes the archive and writes it over the target through a temporary
    // file in the target's folder. False, with the target untouched, on any
    // failure so far or now.
    bool commit(const QString& path);
    // Why the last commit failed, in the system's words; empty when the
    // archive itself went wrong.
    QString errorString() const { return m_error; }
    // Whether the last commit got as far as creating the new file.
    bool createdFile() const { return m_created; }

    // An archive may not grow beyond this many bytes; tests lower it to
    // make a save fail halfway.
    static qint64 maxArchiveBytes();
    static void setMaxArchiveBytes(qint64 bytes);

private:
    class BoundedBuffer;
    void check();

    std::unique_ptr<BoundedBuffer> m_buffer;
    std::unique_ptr<QZipWriter> m_zip;
    bool m_failed = false;
    QString m_error;
    bool m_created = false;
};

// Reads a project archive into memory, entry by entry; nothing is extracted
// to disk, and entries beyond a sane size are refused unread.
class ProjectArchiveReader
{
public:
    explicit ProjectArchiveReader(const QString& path);
    ~ProjectArchiveReader();
    ProjectArchiveReader(const ProjectArchiveReader&) = delete;
    ProjectArchiveReader& operator=(const ProjectArchiveReader&) = delete;

    // Whether the file could be opened as an archive.
    bool isValid() const { return m_valid; }
    bool contains(const QString& name) const;
    QStringList entryNames() const;

    enum Result { Read, Missing, TooLarge, Broken };
    Result read(const QString& name, QByteArray* data) const;

    static qint64 maxEntryBytes();
    static void setMaxEntryBytes(qint64 bytes);

private:
    // One entry of the archive's directory, as the zip reader finds it, and
    // whether its sizes and place agree with the file: the zip reader trusts
    // them, and a forged size can make it read past its data or never end.
    struct Entry {
        QString name;
        qint64 size = 0;
        bool sound = false;
    };
    void scan(const QString& path);

    std::unique_ptr<QZipReader> m_zip;
    QList<Entry> m_entries;
    bool m_valid = false;
};
