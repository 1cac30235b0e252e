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
// nothing) must not make an open take gigabytes unasked, and what the program
// saved must open again on the machine that held it. The costs are the heap
// reading builds per element, per text, per character and per piece of html
// markup, measured with `benchlayout reading` on a release build and rounded
// up by less than a fourth.
class ReadingBudget
{
public:
    // What one bare item of the kind builds; an unknown kind is charged as
    // the heaviest.
    static qint64 itemCost(const QString& itemName);
    // A text read in the form the program writes (or another plain form) is
    // held as its characters and drawn through a text item all such texts
    // share; an icon's upper text and a text at a corner cost a little less
    // than its own. Markup the forms do not cover makes a document of the
    // text's own: a laid-out block, each character laid out, and each tag
    // what it makes.
    static constexpr qint64 keptTextCost = 2944;
    static constexpr qint64 upperTextCost = 2304;
    static constexpr qint64 outerTextCost = 2624;
    static constexpr qint64 keptCharacterCost = 5;
    static constexpr qint64 textDocumentCost = 14 << 10;
    static constexpr qint64 characterCost = 14;
    // A start tag that makes a block costs a block laid out, but the first
    // of a text, whose block the text has anyway; a table cell more. One that
    // only formats a run of text or frames the document costs a run.
    static constexpr qint64 blockTagCost = 480;
    static constexpr qint64 cellTagCost = 800;
    static constexpr qint64 runTagCost = 60;
    // While one text is read its source and parsed markup are held, and the
    // shared item holds the layout of the kept text it last laid out: the
    // largest text of a document counts that much once more.
    static constexpr qint64 readingCharacterCost = 8;
    static constexpr qint64 readingTagCost = 128;
    static constexpr qint64 sharedLayoutCharacterCost = 16;
    // A hidden text is held as its source.
    static constexpr qint64 hiddenTextCost = 192;
    static constexpr qint64 hiddenCharacterCost = 2;
    static constexpr qint64 repositoryCost = 8 << 10;
    static constexpr qint64 viewCost = 192 << 10;

    // A budget that is not given each text's whole source at its end keeps
    // what it needs of it.
    explicit ReadingBudget(qint64 limit, bool sourceGiven = false) : m_limit(limit), m_sourceGiven(sourceGiven) {}

    // Each answers false once the budget is spent.
    bool chargeItem(const QString& itemName);
    // A new text of the tag, whose source then comes in pieces; its end,
    // given its whole source or not, charges its own document when it has
    // one.
    bool beginText(const QString& tag);
    bool chargeTextPiece(const QChar* piece, int size);
    bool endText(const QString* source = nullptr);
    bool charge(qint64 bytes);

    qint64 spent() const { return m_spent + m_largestText; }
    qint64 limit() const { return m_limit; }
    bool exceeded() const { return spent() > m_limit; }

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
    bool m_sourceGiven;
    qint64 m_spent = 0;
    // The text being read: of which kind, its characters and tags, and its
    // source while it is short enough to be looked at whole.
    enum TextKind { NoText, Hidden, Shown };
    TextKind m_text = NoText;
    static constexpr int maxSource = 1 << 24;
    qint64 m_characters = 0;
    qint64 m_tags = 0;
    qint64 m_tagsCost = 0;
    qint64 m_largestText = 0;
    QString m_source;
    bool m_sourceCut = false;
    // Where the text's source stands: inside a tag, and reading the name of
    // a start tag.
    bool m_inTag = false;
    bool m_inName = false;
    static constexpr int maxTagName = 15;
    char m_tagName[maxTagName + 1] = {};
    int m_nameLength = 0;
    bool m_blockMade = false;
};
