#pragma once

#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QTextDocument;

// The html of a text without formatting: what is written before, between
// and after its paragraphs, and the formats the html reader gives them. A
// text in a form is held as its plain text and the form, and a document made
// from them is the one the html reader makes of the html.
//
// The program's own form is that of a text typed into a document of the
// application's font; the html of a file written with another font, or read
// with one and saved again, is in a form learned from it. A form is learned
// by reading a probe html in it with the html reader and taken only when a
// document made from the plain text holds exactly the same blocks, fragments
// and formats and writes exactly the same html.
class TextForm
{
public:
    // The form of the html the document writes for a typed text: a
    // document of the font whose text frame has the margin.
    static const TextForm* plain(const QFont& font, double margin);

    // The form the html is in, with the plain text it holds; null when the
    // html is more than paragraphs of plain characters in one format, and
    // only the html reader can take it in.
    static const TextForm* find(const QString& html, const QFont& font, double margin, QString& plain);

    // Whether a document of the text writes and reads it back as it is: no
    // controls but line ends, no separators or marks of the document's own.
    static bool isPlainText(const QString& text);

    // Fills the document with the plain text, formatted as the html reader
    // formats it in this form.
    void load(QTextDocument* document, const QString& plain) const;
    // Html in this form that the html reader reads as the plain text.
    QString readHtml(const QString& plain) const;

    // The html the document filled with the plain text writes; a null
    // string when only that document can tell (an empty paragraph).
    QString html(const QString& plain) const;

    // True for the program's own form: a document of it is the typed text.
    bool isPlain() const { return !m_formatted; }

private:
    TextForm() = default;

    bool matches(const QString& html, QString& plain) const;

    QFont m_font;
    double m_margin = 0.0;
    // As read.
    QString m_head;
    QString m_between;
    QString m_tail;
    // As written; empty head and tail when the document's html could not be
    // cut into them.
    QString m_writtenHead;
    QString m_writtenBetween;
    QString m_writtenTail;
    bool m_writes = false;
    bool m_formatted = false;
    QTextBlockFormat m_block;
    QTextCharFormat m_blockChar;
    QTextCharFormat m_char;

    friend struct TextForms;
};
