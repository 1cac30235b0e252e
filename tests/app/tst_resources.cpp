#include "tests/common/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

// Every picture the sources name must be built into the program, and every
// built-in picture must load with the size its users rely on.
class TstResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usedImagesExist_data();
    void usedImagesExist();
    void stopCursorsExist_data();
    void stopCursorsExist();
    void builtInImagesLoad_data();
    void builtInImagesLoad();
    void lineIconsStandOnTheirLine_data();
    void lineIconsStandOnTheirLine();

private:
    // Resource path -> the first place in the sources that names it.
    QMap<QString, QString> used;
};

namespace {

bool isBuildFolder(const QFileInfo& dir)
{
    return dir.fileName().startsWith(QLatin1Char('.')) || dir.fileName().startsWith(QLatin1String("build"))
        || QFileInfo::exists(dir.filePath() + QLatin1String("/CMakeCache.txt"));
}

void collectSources(const QString& folder, QStringList& files)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink() && !isBuildFolder(entry))
                collectSources(entry.filePath(), files);
        } else {
            const QString suffix = entry.suffix();
            if (suffix == QLatin1String("cpp") || suffix == QLatin1String("h") || suffix == QLatin1String("ui"))
                files << entry.filePath();
        }
    }
}

} // namespace

void TstResources::initTestCase()
{
    // The pictures live in the core library; a static library keeps its
    // resource data only when something asks for it.
    Q_INIT_RESOURCE(resources);

    const QString root = QStringLiteral(TARVIX_SOURCE_DIR);
    QVERIFY2(QFileInfo(root + QLatin1String("/CMakeLists.txt")).exists(), qPrintable(root));

    QStringList files;
    collectSources(root, files);
    const QRegularExpression path(QStringLiteral(R"(:/images/[A-Za-z0-9_./-]+)"));
    for (const QString& name : qAsConst(files)) {
        QFile file(name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            auto matches = path.globalMatch(line);
            while (matches.hasNext()) {
                QString found = matches.next().captured();
                while (found.endsWith(QLatin1Char('.')))
                    found.chop(1);
                if (!used.contains(found))
                    used.insert(found, QDir(root).relativeFilePath(name) + QLatin1Char(':')
                                           + QString::number(lineNumber));
            }
        }
    }
    // The start screen names its pictures; finding none means the scan looked
    // in the wrong place, not that every picture is there.
    QVERIFY2(used.contains(QStringLiteral(":/images/tarvix_splash_rus.png")),
             "the scan of the sources found no picture of the start screen");
}

void TstResources::usedImagesExist_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("where");
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TstResources::usedImagesExist()
{
    QFETCH(QString, path);
    QFETCH(QString, where);
    QVERIFY2(QFile::exists(path), qPrintable(path + QLatin1String(" named at ") + where + QLatin1String(" is not built in")));
    QVERIFY2(!QImage(path).isNull(), qPrintable(path + QLatin1String(" does not load as an image")));
}

// The cursor of palette buttons 2 to 32 over a place that refuses the block
// is the button's picture with "_stop" before ".png"; the code builds these
// names, so no scan can find them.
void TstResources::stopCursorsExist_data()
{
    QTest::addColumn<QString>("path");
    const char* const pictures[] = {
        "tb_connector", "tb_branch", "tb_switch", "tb_rect", "tb_concurrent_processes", "tb_concurrent_process",
        "tb_switch_loop", "tb_strict_for_loop", "tb_simple_loop", "tb_fork", "tb_interaction", "tb_input",
        "tb_output", "tb_strict_deadline", "tb_parametrs", "tb_shelf", "tb_comment_label", "tb_label",
        "tb_start", "tb_pause", "tb_insertion", "tb_comment", "tb_divergence", "tb_convergence",
        "tb_triple_shelf", "tb_for_loop", "tb_deadline", "tb_holder", "tb_parse", "tb_gathering", "tb_function"};
    int button = 2;
    for (const char* picture : pictures) {
        const QString plain = QStringLiteral(":/images/%1_32x32.png").arg(QLatin1String(picture));
        QTest::newRow(qPrintable(QStringLiteral("button %1 plain").arg(button))) << plain;
        QTest::newRow(qPrintable(QStringLiteral("button %1 stop").arg(button)))
            << QStringLiteral(":/images/%1_32x32_stop.png").arg(QLatin1String(picture));
        ++button;
    }
}

void TstResources::stopCursorsExist()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(32, 32));
}

void TstResources::builtInImagesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // The start screen lays its widgets over a 600 x 400 picture; the window
    // icon is 32 x 32. Listed by name, so a missing one fails here too.
    const QSize startScreen(600, 400);
    QMap<QString, QSize> expected;
    expected.insert(QStringLiteral(":/images/tarvix_splash_rus.png"), startScreen);
    expected.insert(QStringLiteral(":/images/tarvix_splash_eng.png"), startScreen);
    expected.insert(QStringLiteral(":/images/tarvix_ico_32x32.png"), QSize(32, 32));

    // Every other built-in picture is a pictogram for a 32 x 32 button or
    // the 32 x 32 cursor label of a chart view.
    QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!expected.contains(path))
            expected.insert(path, QSize(32, 32));
    }
    QVERIFY2(expected.size() > 3, "no pictures are built in");
    for (auto e = expected.cbegin(); e != expected.cend(); ++e)
        QTest::newRow(qPrintable(e.key())) << e.key() << e.value();
}

void TstResources::builtInImagesLoad()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY2(image.hasAlphaChannel() || size != QSize(32, 32), "pictograms need a transparent ground");
}

void TstResources::lineIconsStandOnTheirLine_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("twoParts");

    QTest::newRow("action") << "tb_rect" << false;
    QTest::newRow("shelf") << "tb_shelf" << false;
    QTest::newRow("input") << "tb_input" << true;
    QTest::newRow("output") << "tb_output" << true;
    QTest::newRow("interaction") << "tb_interaction" << true;
}

// The palette picture of an icon of a line shows the line entering it at the
// top and leaving it at the bottom; the flag and the box of a two-part icon
// take one fill, so that they read as one icon, as in the chart.
void TstResources::lineIconsStandOnTheirLine()
{
    QFETCH(QString, picture);
    QFETCH(bool, twoParts);

    const QString path = QStringLiteral(":/images/%1_32x32.png").arg(picture);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(path));
    auto inked = [&image](int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = 14; x <= 17; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 128 && c.lightness() < 128)
                    return true;
            }
        }
        return false;
    };
    QVERIFY2(inked(0, 3), "no line above");
    QVERIFY2(inked(28, 31), "no line below");
    if (twoParts) {
        const QColor flag = image.pixelColor(14, 9);
        const QColor box = image.pixelColor(10, 21);
        QVERIFY(flag.alpha() > 200 && box.alpha() > 200);
        QVERIFY2(qAbs(flag.red() - box.red()) <= 1 && qAbs(flag.green() - box.green()) <= 1
                     && qAbs(flag.blue() - box.blue()) <= 1,
                 qPrintable(QStringLiteral("flag ") + flag.name() + QStringLiteral(", box ") + box.name()));
    }
}

TARVIX_TEST(TstResources)
#include "tst_resources.moc"
