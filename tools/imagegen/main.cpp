/*
 * Builds every picture from `catalogue()` into the folder given on the command line and, when a
 * second argument is given, writes a Qt resource file listing them. The work runs in this order:
 * check the arguments, reject repeated names, write each PNG, then write the qrc. A failure to
 * write one picture is counted and the run goes on. The exit code is 2 for bad usage and 1 for a
 * repeated name or any write failure.
 */
#include "catalogue.h"

#include "drawkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>

// Draws every built-in picture of the program into a folder:
//   imagegen <images folder> [<qrc file to write>]
// The qrc file, when named, lists the pictures under the prefix "/" as
// "images/<name>", so the program finds them as ":/images/<name>".
namespace {

bool writePicture(const QDir& folder, const Picture& picture)
{
    // Premultiplied ARGB filled with transparent, so pixels no drawing touches stay transparent in
    // the saved PNG.
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives only inside this block, so painting has ended before the image is
        // saved.
        QPainter painter(&image);
        Kit::prepare(painter);
        picture.draw(painter);
    }
    const QString path = folder.filePath(picture.name);
    // Names may hold subfolders, so the file's parent folders are created first; a failure there
    // skips the save.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return image.save(path, "PNG");
}

bool writeQrc(const QString& path, const QVector<Picture>& pictures)
{
    // QSaveFile writes to a temporary file, and `commit` replaces the target only if every write
    // succeeded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    for (const Picture& picture : pictures)
        out << "        <file>images/" << picture.name << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    out.flush();
    return file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: imagegen <images folder> [<qrc file>]\n");
        return 2;
    }

    const QVector<Picture> pictures = catalogue();
    // Two pictures with one name would overwrite each other's PNG and be listed twice in the qrc,
    // so the run stops before any file is written.
    QSet<QString> seen;
    for (const Picture& picture : pictures) {
        if (seen.contains(picture.name)) {
            std::fprintf(stderr, "imagegen: %s is drawn twice\n", qPrintable(picture.name));
            return 1;
        }
        seen.insert(picture.name);
    }

    const QDir folder(args.at(1));
    int failed = 0;
    for (const Picture& picture : pictures) {
        if (!writePicture(folder, picture)) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(folder.filePath(picture.name)));
            ++failed;
        }
    }
    if (args.size() == 3 && !writeQrc(args.at(2), pictures)) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(args.at(2)));
        ++failed;
    }
    std::printf("imagegen: %d pictures written to %s\n", int(pictures.size()) - failed,
                qPrintable(folder.absolutePath()));
    return failed == 0 ? 0 : 1;
}
