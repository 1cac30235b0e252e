/*
 * Helpers for writing chart documents as XML text. They provide a string buffer with a stream
 * attached, number formatting that rounds a value the way a reread document keeps it, and
 * indentation and escaping for lines. The static holds() consults the element set of the innermost
 * XmlWrittenElements still alive, reached through s_current; when none is alive it accepts every
 * element.
 */
#include "model/xmlwriter.h"

XmlTextBuffer::XmlTextBuffer()
    : m_stream(&m_text)
{
}

QString& XmlTextBuffer::text()
{
    // Flushing first makes text written through stream() show up in the returned string.
    m_stream.flush();
    return m_text;
}

QTextStream& XmlTextBuffer::stream()
{
    return m_stream;
}

void XmlTextBuffer::clear()
{
    // Flushed before clearing so that buffered stream output cannot reappear after the clear.
    m_stream.flush();
    m_text.clear();
}

QByteArray XmlTextBuffer::toUtf8()
{
    return text().toUtf8();
}

QString xmlNumber(double value)
{
    return QString::number(value, 'g', 6);
}

double xmlReadNumber(const QString& text)
{
    // toFloat gives 0 for text that is not a number, and the clamp turns a value such as 1e20 into
    // 1e9.
    const double value = double(text.toFloat());
    if (!qIsFinite(value))
        return 0.0;
    return qBound(-1e9, value, 1e9);
}

double xmlKeptNumber(double value)
{
    // A round trip through six digits and single precision: 1234567 is written as 1.23457e+06 and
    // kept as 1234570.
    return xmlReadNumber(xmlNumber(value));
}

QString xmlIndent(int level)
{
    if (level < 1)
        return QString();
    return QString(level * 4, QLatin1Char(' '));
}

QString xmlEscape(const QString& text)
{
    QString result = text;
    // The ampersand is replaced first so that the entities added next are not escaped again.
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return result;
}

QString xmlEscapeQuotes(const QString& text)
{
    QString result = xmlEscape(text);
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QLatin1Char('"') + result + QLatin1Char('"');
}

void xmlAppendLine(QString& target, int level, const QString& text, int mode)
{
    switch (mode) {
    case 0:
        target += xmlIndent(level) + text;
        break;
    case 1:
        target += xmlIndent(level) + xmlEscape(text);
        break;
    case 2:
        target += xmlIndent(level) + xmlEscapeQuotes(text);
        break;
    default:
        break;
    }
}

XmlWrittenElements* XmlWrittenElements::s_current = nullptr;

bool XmlWrittenElements::holds(const QObject* element)
{
    // With no XmlWrittenElements alive, every element counts as held.
    return !s_current || s_current->m_elements.contains(element);
}
