#include "files/readingbudget.h"

#include <QXmlStreamReader>

const QSet<QString>& chartTextTags()
{
    static const QSet<QString> tags = {
        "text_hidden", "text_icon", "text_icon_up", "text_icon2", "text_icon2_up", "text_icon3",
        "text_icon3_up", "text_tl", "text_tcl", "text_tcr", "text_tr", "text_cr", "text_br",
        "text_bcl", "text_bcr", "text_bl"};
    return tags;
}

namespace {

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
    m_afterOpening = false;
    return charge(textCost);
}

bool ReadingBudget::chargeTextPiece(const QChar* piece, int size)
{
    qint64 tags = 0;
    qint64 characters = 0;
    for (int i = 0; i < size; ++i) {
        const QChar c = piece[i];
        if (m_afterOpening) {
            m_afterOpening = false;
            if (c.isLetter())
                ++tags;
        }
        if (m_inTag) {
            m_inTag = c != QLatin1Char('>');
        } else if (c == QLatin1Char('<')) {
            m_inTag = true;
            m_afterOpening = true;
        } else {
            ++characters;
        }
    }
    return charge(tags * tagCost + characters * characterCost);
}

bool ReadingBudget::charge(qint64 bytes)
{
    m_spent += bytes;
    return !exceeded();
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
