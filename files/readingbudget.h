#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtGlobal>

// The tags of a chart document whose content becomes a text of the element.
const QSet<QString>& chartTextTags();

// What reading may build, counted by what it costs in memory: a small
// crafted file (a few kilobytes of bare items, or a long text that packs into
// nothing) must not make an open take gigabytes. The costs are the heap the
// program takes per element, per text and per character of text, measured
// with `benchlayout reading` on a release build and rounded up.
class ReadingBudget
{
public:
    // One chart document or fragment: about 12,000 icons with a text each as
    // the program writes them, or 32,000 bare icons.
    static constexpr qint64 documentLimit = qint64(512) << 20;
    // One whole open: every chart of the project with its repositories and
    // views.
    static constexpr qint64 openLimit = qint64(1) << 30;

    static constexpr qint64 lineCost = 2 << 10;
    static constexpr qint64 iconCost = 16 << 10;
    // The question and the connector heads make their two exit labels.
    static constexpr qint64 labelledIconCost = 48 << 10;
    static constexpr qint64 textCost = 20 << 10;
    // A text is html: each start tag may make a block, a cell or a list
    // item, each character between tags a laid-out character.
    static constexpr qint64 tagCost = 1 << 10;
    static constexpr qint64 characterCost = 40;
    static constexpr qint64 repositoryCost = 8 << 10;
    static constexpr qint64 viewCost = 192 << 10;

    explicit ReadingBudget(qint64 limit) : m_limit(limit) {}

    // Each answers false once the budget is spent.
    bool chargeItem(const QString& itemName);
    // A new text, whose source then comes in pieces.
    bool chargeText();
    bool chargeTextPiece(const QChar* piece, int size);
    bool charge(qint64 bytes);

    qint64 spent() const { return m_spent; }
    qint64 limit() const { return m_limit; }
    bool exceeded() const { return m_spent > m_limit; }

    // What reading the chart document would build, by the same charges; a
    // document that is not well-formed counts up to where it breaks. The
    // count stops a little past the limit.
    static qint64 documentCost(const QByteArray& xml, qint64 limit = documentLimit);
    static qint64 documentCost(const QString& xml, qint64 limit = documentLimit);

    // The limit in whole megabytes, for the messages.
    static qint64 megabytes(qint64 bytes) { return bytes >> 20; }

private:
    qint64 m_limit;
    qint64 m_spent = 0;
    // Where the text's source stands: inside a tag, right after its "<".
    bool m_inTag = false;
    bool m_afterOpening = false;
};
