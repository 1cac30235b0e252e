/*
 * Tallies what opening a project costs: repositories, views and documents add to the built total,
 * while only the largest per-document read footprint is kept, since documents are read one at a
 * time. taking() sorts an entry by its unpacked size, the add overloads apply that choice, and a
 * TooLarge entry adds nothing.
 */
#include "files/openingcount.h"

#include "files/projectarchive.h"

OpeningCount::OpeningCount(const ReadingLimits& limits)
    : m_limits(limits)
{
}

void OpeningCount::addProject(int repositories, int views)
{
    m_built += repositories * ReadingBudget::repositoryCost + views * ReadingBudget::viewCost;
}

OpeningCount::Taking OpeningCount::taking(qint64 bytes) const
{
    const qint64 held = heldWhileRead(bytes);
    // With 100 bytes, the footprint is 300: TooLarge if 100 passes the entry limit or 300 passes
    // the ceiling; otherwise BySize when 300 passes the unasked limit, else ByContent.
    if (bytes > ProjectArchiveReader::maxEntryBytes() || held > m_limits.ceiling)
        return TooLarge;
    return held > m_limits.unasked ? BySize : ByContent;
}

void OpeningCount::addSize(qint64 bytes)
{
    addCounted(heldWhileRead(bytes), bytes);
}

qint64 OpeningCount::addDocument(const QByteArray& document)
{
    const qint64 cost = ReadingBudget::documentCost(document, m_limits.ceiling);
    addCounted(cost, document.size());
    return cost;
}

void OpeningCount::addCounted(qint64 cost, qint64 bytes)
{
    m_built += cost;
    // One document is read at a time.
    m_held = qMax(m_held, heldWhileRead(bytes));
}

OpeningCount::Taking OpeningCount::add(const QByteArray& document)
{
    const Taking taken = taking(document.size());
    if (taken == BySize)
        addSize(document.size());
    else if (taken == ByContent)
        addDocument(document);
    return taken;
}

OpeningCount::Taking OpeningCount::add(qint64 bytes, qint64 cost)
{
    const Taking taken = taking(bytes);
    if (taken == BySize)
        addSize(bytes);
    else if (taken == ByContent)
        addCounted(cost, bytes);
    return taken;
}
