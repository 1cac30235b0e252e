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
