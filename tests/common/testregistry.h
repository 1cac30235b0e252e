#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

// Every test class of a folder registers itself here; the folder's one
// executable runs them all.
namespace TestRegistry {

using Factory = std::function<QObject*()>;

struct Entry {
    const char* name;
    Factory make;
};

std::vector<Entry>& entries();
bool add(const char* name, Factory make);

// What a test runs in a second process: the executable started with
// "-child NAME" and further arguments runs only that, and exits with its
// result.
using Child = std::function<int(const QStringList& args)>;
bool addChild(const char* name, Child run);
// The child of that name, or an empty function.
Child child(const QString& name);

} // namespace TestRegistry

#define TARVIX_TEST(Class) \
    static const bool tarvix_registered_##Class = \
        TestRegistry::add(#Class, [] { return static_cast<QObject*>(new Class); });

#define TARVIX_TEST_CHILD(Name, Function) \
    static const bool tarvix_child_##Function = TestRegistry::addChild(Name, Function);
