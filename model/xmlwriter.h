#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QTextStream>

class QObject;

// The text of one XML document under construction. Writers append ready-made
// lines to text() (or through stream()); the owner converts the finished text
// to UTF-8 where it leaves the program.
class XmlTextBuffer
{
public:
    XmlTextBuffer();
    XmlTextBuffer(const XmlTextBuffer&) = delete;
    XmlTextBuffer& operator=(const XmlTextBuffer&) = delete;

    // Everything appended so far; pending stream output is flushed first.
    QString& text();
    QTextStream& stream();
    void clear();
    QByteArray toUtf8();

private:
    QString m_text;
    QTextStream m_stream;
};

// A number as a chart document writes it: the general notation with six
// significant digits (100, 12.5, 1.23457e+06).
QString xmlNumber(double value);
// A number as a chart document gives it: read in single precision in the C
// locale, as the documents were always read, and widened; what is no finite
// number reads as 0, and the rest is kept within a range no layout overflows.
double xmlReadNumber(const QString& text);
// The value a chart document keeps of a number: written and read back.
double xmlKeptNumber(double value);

// Four blanks per nesting level; the empty text for a level below 1.
QString xmlIndent(int level);
// Replaces "&", "<" and ">" by their entities (the ampersand first).
QString xmlEscape(const QString& text);
// xmlEscape, double quotes as "&quot;", the whole put in double quotes.
QString xmlEscapeQuotes(const QString& text);
// Appends the indentation and the text: mode 0 as it is, 1 escaped, 2 escaped
// and quoted; any other mode appends nothing. No line break is added.
void xmlAppendLine(QString& target, int level, const QString& text, int mode);

// The elements a chart document or fragment holds while it is written. A
// link that names another element outside the chain (a support, a partner,
// a question, the collectors an icon holds up) is written only when that
// element is written too, so a document never names what it does not hold.
class XmlWrittenElements
{
public:
    template <class List>
    explicit XmlWrittenElements(const List& elements)
        : m_outer(s_current)
    {
        for (const auto* element : elements)
            m_elements.insert(element);
        s_current = this;
    }
    ~XmlWrittenElements() { s_current = m_outer; }
    XmlWrittenElements(const XmlWrittenElements&) = delete;
    XmlWrittenElements& operator=(const XmlWrittenElements&) = delete;

    // True for an element of the document being written, and for every
    // element when none is being written.
    static bool holds(const QObject* element);

private:
    QSet<const QObject*> m_elements;
    XmlWrittenElements* m_outer;
    static XmlWrittenElements* s_current;
};
