#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

// While it lives, no file of this process may grow beyond the given size:
// a write past it fails with EFBIG instead of raising SIGXFSZ. Everything is
// restored on destruction, so the rest of the test program is not affected.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lowered = old;
        lowered.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return active; }

private:
    rlimit old{};
    void (*oldHandler)(int) = SIG_DFL;
    bool active = false;
};

// A tmpfs of the given size mounted on a fresh folder for as long as it
// lives; isMounted() is false where the process may not mount.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes)
    {
        options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted = dir.isValid()
                  && ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0,
                             options.constData())
                         == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return mounted; }

    // From now on the file system refuses every change, as a read-only
    // folder does whoever asks.
    bool makeReadOnly()
    {
        return mounted
               && ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                          options.constData())
                      == 0;
    }
    QString filePath(const QString& name) const { return dir.filePath(name); }

    // Takes all the space that is left, in a file of its own.
    void fill()
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    // Gives back bytes of the filler, so that exactly about that much is free.
    void release(qint64 bytes)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        filler.resize(qMax<qint64>(0, filler.size() - bytes));
    }

private:
    QTemporaryDir dir;
    QByteArray options;
    bool mounted = false;
};
