#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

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

// Four blanks per nesting level; the empty text for a level below 1.
QString xmlIndent(int level);
// Replaces "&", "<" and ">" by their entities (the ampersand first).
QString xmlEscape(const QString& text);
// xmlEscape, double quotes as "&quot;", the whole put in double quotes.
QString xmlEscapeQuotes(const QString& text);
// Appends the indentation and the text: mode 0 as it is, 1 escaped, 2 escaped
// and quoted; any other mode appends nothing. No line break is added.
void xmlAppendLine(QString& target, int level, const QString& text, int mode);
