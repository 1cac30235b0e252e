#include "files/readingbudget.h"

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

// The tags that only format a run of text or frame the document: they make
// no block of their own. Any other tag is charged as a block.
bool isRunTag(const char* name)
{
    static const char* const tags[] = {
        "html", "head", "meta", "style", "title", "body", "span", "a", "b", "i", "u", "s",
        "em", "strong", "font", "sub", "sup", "small", "big", "code", "tt", "kbd", "samp", "var",
        "cite", "dfn", "q", "nobr", "strike", "del", "ins", "br"};
    for (const char* tag : tags) {
        if (qstrcmp(tag, name) == 0)
            return true;
    }
    return false;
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
            } else if (chartTextTags().contains(name.toString())) {
                budget.chargeText();
                ++textDepth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (textDepth > 0 && chartTextTags().contains(reader.name().toString()))
                --textDepth;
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

bool ReadingBudget::chargeItem(const QString& itemName)
{
    if (itemName == QLatin1String("vline"))
        return charge(lineCost);
    if (itemName == QLatin1String("question") || itemName == QLatin1String("connector_up")
        || itemName == QLatin1String("connector_down"))
        return charge(labelledIconCost);
    return charge(iconCost);
}

bool ReadingBudget::chargeText()
{
    m_inTag = false;
    m_inName = false;
    m_nameLength = 0;
    m_blockMade = false;
    return charge(textCost);
}

void ReadingBudget::endTagName()
{
    m_inName = false;
    if (m_nameLength == 0)
        return;
    m_tagName[qMin(m_nameLength, maxTagName)] = '\0';
    if (m_nameLength <= maxTagName && isRunTag(m_tagName)) {
        charge(runTagCost);
    } else {
        if (m_blockMade)
            charge(blockTagCost);
        m_blockMade = true;
    }
    m_nameLength = 0;
}

bool ReadingBudget::chargeTextPiece(const QChar* piece, int size)
{
    qint64 characters = 0;
    for (int i = 0; i < size; ++i) {
        const QChar c = piece[i];
        if (m_inName) {
            // A start tag's name begins with a letter; an end tag, a comment
            // or a declaration makes nothing.
            if (c.isLetterOrNumber() && (c.isLetter() || m_nameLength > 0)) {
                // A name longer than any the html reader knows, or not in
                // plain letters, is charged as a block.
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
    return charge(characters * characterCost);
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
