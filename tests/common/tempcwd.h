#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh empty folder the working directory for as long as it lives.
class TempWorkingDir
{
public:
    TempWorkingDir()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    ~TempWorkingDir() { QDir::setCurrent(previous); }

    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QString previous;
    QTemporaryDir dir;
};
