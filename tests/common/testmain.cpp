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

namespace {
std::vector<std::pair<QString, Child>>& children()
{
    static std::vector<std::pair<QString, Child>> all;
    return all;
}
} // namespace

bool addChild(const char* name, Child run)
{
    children().emplace_back(QString::fromLatin1(name), std::move(run));
    return true;
}

Child child(const QString& name)
{
    for (const auto& entry : children()) {
        if (entry.first == name)
            return entry.second;
    }
    return {};
}

} // namespace TestRegistry

// Runs every registered test class. Arguments are passed to each class;
// "-class Name" runs only that class, "-child Name" only that child.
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
    const int childAt = args.indexOf(QStringLiteral("-child"));
    if (childAt >= 0 && childAt + 1 < args.size()) {
        const TestRegistry::Child run = TestRegistry::child(args.at(childAt + 1));
        return run ? run(args.mid(childAt + 2)) : 2;
    }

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
