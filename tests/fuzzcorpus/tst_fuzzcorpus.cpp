// Feeds every file of the fuzz corpora through the fuzz targets' own entry
// functions, so that the corpora are read under the sanitizers of the test
// build without a libFuzzer build.

#include "fuzz/fuzzentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

int runCorpus(const QString& folder, void (*entry)(const uint8_t*, size_t))
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "empty corpus: %s\n", qPrintable(folder));
        return 1;
    }
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(info.filePath()));
            return 1;
        }
        const QByteArray data = file.readAll();
        entry(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    }
    std::printf("%s: %d inputs read\n", qPrintable(folder), int(files.size()));
    return 0;
}

} // namespace

int main()
{
    fuzzInitialize("tst_fuzzcorpus");
    int failed = runCorpus(QStringLiteral(TARVIX_SOURCE_DIR "/fuzz/corpus"), fuzzChartReader);
    failed += runCorpus(QStringLiteral(TARVIX_SOURCE_DIR "/fuzz/corpus-project"), fuzzProjectReader);
    return failed;
}
