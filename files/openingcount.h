#pragma once

#include "files/readingbudget.h"

#include <QByteArray>
#include <QtGlobal>

// What the open of a project counts before it builds anything: its
// repositories and views, what reading each chart document builds, and the
// bytes of the largest document, held with its text while it is read. The
// save counts what it writes the same way, so that a project saved on a
// machine is not refused when it is opened there.
class OpeningCount
{
public:
    explicit OpeningCount(const ReadingLimits& limits);

    void addProject(int repositories, int views);

    // How the open takes a chart entry that unpacks to `bytes`: too large
    // to be read at all (its bytes and text would pass the entry limit or
    // the ceiling), counted by its size alone (reading it to count it would
    // take more than an open may unasked), or read and counted by what it
    // builds.
    enum Taking { TooLarge, BySize, ByContent };
    Taking taking(qint64 bytes) const;

    void addSize(qint64 bytes);
    // Answers what reading the document builds, as counted.
    qint64 addDocument(const QByteArray& document);
    // A document counted before, by what it builds.
    void addCounted(qint64 cost, qint64 bytes);
    // A document as the open will take it: counted by its size or by what
    // it builds, or not at all when it is too large to be read. Answers how.
    Taking add(const QByteArray& document);
    // The same for a document of `bytes` whose reading was counted before
    // at `cost`.
    Taking add(qint64 bytes, qint64 cost);

    qint64 total() const { return m_built + m_held; }
    bool asks() const { return total() > m_limits.unasked; }
    bool beyondCeiling() const { return total() > m_limits.ceiling; }
    const ReadingLimits& limits() const { return m_limits; }

    // What reading one document holds besides what it builds: its bytes and
    // its text, two bytes a character.
    static qint64 heldWhileRead(qint64 bytes) { return 3 * bytes; }

private:
    ReadingLimits m_limits;
    qint64 m_built = 0;
    qint64 m_held = 0;
};
