#include "files/readingbudget.h"

#include "model/z_textbox.h"

#include <QXmlStreamReader>

#ifdef Q_OS_LINUX
#include <sys/sysinfo.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

const QSet<QString>& chartTextTags()
{
    static const QSet<QString> tags = {
        "text_hidden", "text_icon", "text_icon_up", "text_icon2", "text_icon2_up", "text_icon3",
        "text_icon3_up", "text_tl", "text_tcl", "text_tcr", "text_tr", "text_cr", "text_br",
        "text_bcl", "text_bcr", "text_bl"};
    return tags;
}

namespace {

ReadingLimits limitsSet;
int allowances = 0;

// What one start tag of a text's html makes: the tags that only format a
// run of text or frame the document make no block of their own; a cell makes
// more than a paragraph; any other tag is charged as a block.
enum class TagMakes { Run, Block, Cell };

TagMakes tagMakes(const char* name)
{
    static const char* const runs[] = {
        "html", "head", "meta", "style", "title", "body", "span", "a", "b", "i", "u", "s",
        "em", "strong", "font", "sub", "sup", "small", "big", "code", "tt", "kbd", "samp", "var",
        "cite", "dfn", "q", "nobr", "strike", "del", "ins", "br"};
    for (const char* tag : runs) {
        if (qstrcmp(tag, name) == 0)
            return TagMakes::Run;
    }
    if (qstrcmp(name, "td") == 0 || qstrcmp(name, "th") == 0)
        return TagMakes::Cell;
    return TagMakes::Block;
}

// The bare items by what each builds, in bytes.
struct ItemWeight {
    qint64 cost;
    QSet<QString> names;
};

const QList<ItemWeight>& itemWeights()
{
    static const QList<ItemWeight> weights = {
        {1408, {"vline"}},
        {3328, {"comment_left", "comment_right", "impact", "param", "synchro", "wait"}},
        {4352,
         {"action", "begin", "choice", "choice_emitter", "comment", "down_collector", "end", "for", "for_end",
          "function", "gathering", "insertion", "interval_down", "interval_up", "lcollector", "left_downer",
          "left_upper", "name_branch", "para_vprimary", "parse", "pause", "ppconvergent", "ppdivergent",
          "rcollector", "right_downer", "right_upper", "silhouette_down", "start_timer", "variant",
          "variant_one", "vprimary", "vterminator"}},
        {4864,
         {"address", "arrow_emitter", "comment_label", "input", "label", "output", "para_emitter",
          "para_process", "para_vterminator", "shelf", "silhouette_up"}},
        {5632, {"para_collector", "shelf3"}},
        // The question and the connector heads make their two exit labels.
        {40 << 10, {"connector_down", "connector_up", "question"}}};
    return weights;
}

// Counts the events the reader gives; data is fed to it piece by piece, so
// that the bytes are never decoded all at once.
qint64 scan(QXmlStreamReader& reader, const QByteArray* data, qint64 limit)
{
    const int piece = 256 * 1024;
    int fed = 0;
    const auto feed = [&] {
        if (!data || fed >= data->size())
            return false;
        reader.addData(data->mid(fed, piece));
        fed += piece;
        return true;
    };
    feed();
    ReadingBudget budget(limit);
    int textDepth = 0;
    while (!budget.exceeded()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
                continue;
            break;
        }
        if (token == QXmlStreamReader::EndDocument)
            break;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QStringRef name = reader.name();
            if (name == QLatin1String("item")) {
                const QStringRef item = reader.attributes().value(QStringLiteral("name"));
                if (!item.isEmpty())
                    budget.chargeItem(item.toString());
            } else {
                const QString tag = name.toString();
                if (chartTextTags().contains(tag)) {
                    budget.beginText(tag);
                    ++textDepth;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (textDepth > 0 && chartTextTags().contains(reader.name().toString())) {
                --textDepth;
                budget.endText();
            }
            break;
        case QXmlStreamReader::Characters:
            if (textDepth > 0)
                budget.chargeTextPiece(reader.text().constData(), reader.text().size());
            break;
        default:
            break;
        }
    }
    return budget.spent();
}

} // namespace

qint64 ReadingBudget::itemCost(const QString& itemName)
{
    qint64 heaviest = 0;
    for (const ItemWeight& weight : itemWeights()) {
        if (weight.names.contains(itemName))
            return weight.cost;
        heaviest = qMax(heaviest, weight.cost);
    }
    return heaviest;
}

bool ReadingBudget::chargeItem(const QString& itemName)
{
    return charge(itemCost(itemName));
}

bool ReadingBudget::beginText(const QString& tag)
{
    endText();
    m_inTag = false;
    m_inName = false;
    m_nameLength = 0;
    m_blockMade = false;
    m_characters = 0;
    m_tags = 0;
    m_tagsCost = 0;
    m_source.clear();
    m_sourceCut = false;
    if (tag == QLatin1String("text_hidden")) {
        m_text = Hidden;
        return charge(hiddenTextCost);
    }
    m_text = Shown;
    if (tag.endsWith(QLatin1String("_up")))
        return charge(upperTextCost);
    return charge(tag.startsWith(QLatin1String("text_icon")) ? keptTextCost : outerTextCost);
}

bool ReadingBudget::endText(const QString* source)
{
    const TextKind text = m_text;
    m_text = NoText;
    if (text != Shown)
        return !exceeded();
    if (m_inName)
        endTagName();
    // A source too long to be looked at whole is charged as one that makes
    // a document.
    const bool kept = source ? Z_Textbox::keepsPlain(*source) : !m_sourceCut && Z_Textbox::keepsPlain(m_source);
    m_source = QString();
    const qint64 read = m_characters * readingCharacterCost + m_tags * readingTagCost;
    if (kept) {
        m_largestText = qMax(m_largestText, read + m_characters * sharedLayoutCharacterCost);
        return !exceeded();
    }
    m_largestText = qMax(m_largestText, read);
    return charge(textDocumentCost + m_characters * (characterCost - keptCharacterCost) + m_tagsCost);
}

void ReadingBudget::endTagName()
{
    m_inName = false;
    if (m_nameLength == 0)
        return;
    m_tagName[qMin(m_nameLength, maxTagName)] = '\0';
    // A name longer than any the html reader knows is charged as a block.
    const TagMakes makes = m_nameLength <= maxTagName ? tagMakes(m_tagName) : TagMakes::Block;
    if (makes == TagMakes::Run) {
        m_tagsCost += runTagCost;
    } else {
        if (m_blockMade)
            m_tagsCost += makes == TagMakes::Cell ? cellTagCost : blockTagCost;
        m_blockMade = true;
    }
    ++m_tags;
    m_nameLength = 0;
}

bool ReadingBudget::chargeTextPiece(const QChar* piece, int size)
{
    if (m_text == NoText)
        return !exceeded();
    // A hidden text is kept as it is written, markup and all.
    if (m_text == Hidden) {
        m_characters += size;
        m_largestText = qMax(m_largestText, m_characters * readingCharacterCost);
        return charge(qint64(size) * hiddenCharacterCost);
    }
    if (!m_sourceGiven && !m_sourceCut) {
        if (m_source.size() + qint64(size) <= maxSource) {
            m_source.append(piece, size);
        } else {
            m_source = QString();
            m_sourceCut = true;
        }
    }
    qint64 characters = 0;
    for (int i = 0; i < size; ++i) {
        const QChar c = piece[i];
        if (m_inName) {
            // A start tag's name begins with a letter; an end tag, a comment
            // or a declaration makes nothing.
            if (c.isLetterOrNumber() && (c.isLetter() || m_nameLength > 0)) {
                // A name not in plain letters is charged as a block.
                const char letter = c.unicode() < 128 ? char(c.toLower().unicode()) : '?';
                if (m_nameLength < maxTagName)
                    m_tagName[m_nameLength] = letter;
                m_nameLength = qMin(m_nameLength + 1, maxTagName + 1);
                continue;
            }
            endTagName();
        }
        if (m_inTag) {
            m_inTag = c != QLatin1Char('>');
        } else if (c == QLatin1Char('<')) {
            m_inTag = true;
            m_inName = true;
        } else {
            ++characters;
        }
    }
    m_characters += characters;
    // What reading it holds so far, whatever it turns out to be.
    m_largestText = qMax(m_largestText, m_characters * readingCharacterCost + m_tags * readingTagCost);
    return charge(characters * keptCharacterCost);
}

bool ReadingBudget::charge(qint64 bytes)
{
    m_spent += bytes;
    return !exceeded();
}

qint64 ReadingBudget::documentCost(const QByteArray& xml)
{
    return documentCost(xml, documentLimit());
}

qint64 ReadingBudget::documentCost(const QString& xml)
{
    return documentCost(xml, documentLimit());
}

qint64 ReadingBudget::documentCost(const QByteArray& xml, qint64 limit)
{
    QXmlStreamReader reader;
    return scan(reader, &xml, limit);
}

qint64 ReadingBudget::documentCost(const QString& xml, qint64 limit)
{
    QXmlStreamReader reader(xml);
    return scan(reader, nullptr, limit);
}

ReadingLimits ReadingBudget::limits()
{
    return limitsSet.unasked > 0 ? limitsSet : machineLimits();
}

ReadingLimits ReadingBudget::machineLimits()
{
    static const ReadingLimits machine = [] {
        qint64 memory = 0;
        qint64 swap = 0;
#ifdef Q_OS_LINUX
        struct sysinfo info {};
        if (sysinfo(&info) == 0) {
            memory = qint64(info.totalram) * info.mem_unit;
            swap = qint64(info.totalswap) * info.mem_unit;
        }
#elif defined(_SC_PHYS_PAGES) && defined(_SC_PAGE_SIZE)
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        if (pages > 0 && pageSize > 0)
            memory = qint64(pages) * pageSize;
#endif
        // A machine that does not tell is taken for a small one.
        if (memory <= 0)
            memory = qint64(4) << 30;
        // The count runs up to a quarter above what reading takes: the
        // ceiling leaves that much over all the memory the program could
        // have held on this machine.
        return ReadingLimits{memory / 4, memory + memory / 4 + swap};
    }();
    return machine;
}

void ReadingBudget::setLimits(const ReadingLimits& limits)
{
    limitsSet = limits;
}

qint64 ReadingBudget::documentLimit()
{
    const ReadingLimits now = limits();
    return allowances > 0 ? now.ceiling : now.unasked;
}

ReadingBudget::Allowance::Allowance()
{
    ++allowances;
}

ReadingBudget::Allowance::~Allowance()
{
    --allowances;
}
