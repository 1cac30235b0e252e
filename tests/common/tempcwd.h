#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh empty folder the working directory for as long as it lives,
// optionally with the compiled translation in it, as the program expects.
class TempWorkingDir
{
public:
    explicit TempWorkingDir(bool withTranslation = false)
        : previous(QDir::currentPath())
    {
        if (withTranslation)
            QFile::copy(QStringLiteral(TARVIX_QM_PATH), dir.filePath(QStringLiteral("tarvix_ru.qm")));
        QDir::setCurrent(dir.path());
    }
    ~TempWorkingDir() { QDir::setCurrent(previous); }

    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QString previous;
    QTemporaryDir dir;
};
