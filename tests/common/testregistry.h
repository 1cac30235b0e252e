#pragma once

#include <QObject>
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

} // namespace TestRegistry

#define TARVIX_TEST(Class) \
    static const bool tarvix_registered_##Class = \
        TestRegistry::add(#Class, [] { return static_cast<QObject*>(new Class); });
