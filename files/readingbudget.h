#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtGlobal>

// The tags of a chart document whose content becomes a text of the element.
const QSet<QString>& chartTextTags();

// How much memory reading may build, in bytes.
struct ReadingLimits {
    // What one chart document or fragment, or one whole open, may take
    // without asking the user.
    qint64 unasked = 0;
    // What no reading passes even when the user asks for it: more than the
    // machine could hold.
    qint64 ceiling = 0;
};

// What reading may build, counted by what it costs in memory: a small
// crafted file (a few kilobytes of bare items, or a long text that packs into
// nothing) must not make an open take gigabytes unasked. The costs are the
// heap the program takes per element, per text and per character of text,
// measured with `benchlayout reading` on a release build and rounded up.
class ReadingBudget
{
public:
    static constexpr qint64 lineCost = 2 << 10;
    static constexpr qint64 iconCost = 16 << 10;
    // The question and the connector heads make their two exit labels.
    static constexpr qint64 labelledIconCost = 48 << 10;
    static constexpr qint64 textCost = 20 << 10;
    // A text is html. A start tag that makes a block, a cell or a list item
    // costs a block laid out, but the first of a text, whose block the text
    // has anyway; one that only formats a run of text or frames the
    // document, as the html every save writes does, costs a run; each
    // character between tags is a laid-out character.
    static constexpr qint64 blockTagCost = 1 << 10;
    static constexpr qint64 runTagCost = 128;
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
    // count stops a little past the limit, by default the document limit.
    static qint64 documentCost(const QByteArray& xml);
    static qint64 documentCost(const QString& xml);
    static qint64 documentCost(const QByteArray& xml, qint64 limit);
    static qint64 documentCost(const QString& xml, qint64 limit);

    // The limits in force: those set, else the machine's.
    static ReadingLimits limits();
    // A quarter of the machine's memory unasked; as the ceiling, its memory
    // and swap together with room for the count's margin, so that whatever
    // the program held on this machine reads back on it.
    static ReadingLimits machineLimits();
    // Tests set their own limits; empty limits go back to the machine's.
    static void setLimits(const ReadingLimits& limits);

    // What one document may take now: the unasked limit, or the ceiling
    // while an open the user allowed builds its charts.
    static qint64 documentLimit();

    // While one exists, reading a document may take up to the ceiling.
    class Allowance
    {
    public:
        Allowance();
        ~Allowance();
        Allowance(const Allowance&) = delete;
        Allowance& operator=(const Allowance&) = delete;
    };

    // Whole megabytes, for the messages.
    static qint64 megabytes(qint64 bytes) { return bytes >> 20; }

private:
    void endTagName();

    qint64 m_limit;
    qint64 m_spent = 0;
    // Where the text's source stands: inside a tag, and reading the name of
    // a start tag.
    bool m_inTag = false;
    bool m_inName = false;
    static constexpr int maxTagName = 15;
    char m_tagName[maxTagName + 1] = {};
    int m_nameLength = 0;
    bool m_blockMade = false;
};
