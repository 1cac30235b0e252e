/*
 * Keeps the open and save prompts as replaceable function objects that start as thin wrappers over
 * QFileDialog. restoreDefaults puts those wrappers back after a replacement.
 */
#include "app/filedialogs.h"

#include <QFileDialog>

namespace {

QString askOpen(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString askSave(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

} // namespace

FileDialogs::Ask FileDialogs::getOpenFileName = askOpen;
FileDialogs::Ask FileDialogs::getSaveFileName = askSave;

void FileDialogs::restoreDefaults()
{
    getOpenFileName = askOpen;
    getSaveFileName = askSave;
}
