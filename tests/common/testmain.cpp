#include "tests/common/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

namespace TestRegistry {

std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

bool add(const char* name, Factory make)
{
    entries().push_back({name, std::move(make)});
    return true;
}

} // namespace TestRegistry

// Runs every registered test class. Arguments are passed to each class;
// "-class Name" runs only that class.
int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    // The application sees only the program's name: the main window takes
    // its first argument as a project file to open.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString only;
    const int classAt = args.indexOf(QStringLiteral("-class"));
    if (classAt >= 0 && classAt + 1 < args.size()) {
        only = args.at(classAt + 1);
        args.removeAt(classAt + 1);
        args.removeAt(classAt);
    }

    const QString startDir = QDir::currentPath();
    int failed = 0;
    for (const auto& entry : TestRegistry::entries()) {
        if (!only.isEmpty() && only != QLatin1String(entry.name))
            continue;
        QDir::setCurrent(startDir);
        std::unique_ptr<QObject> test(entry.make());
        failed += QTest::qExec(test.get(), args);
    }
    return failed == 0 ? 0 : 1;
}
