#include "model/textform.h"

#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A character a paragraph of a typed text holds as it is, and the html
// writer writes as it is or as one of four escapes: no controls, no line
// or paragraph separators, none of the document's own marks, and no
// non-breaking space, which reads back as a plain one.
bool isPlainCharacter(ushort u)
{
    return u >= 0x20 && u != 0x7f && u != 0x2028 && u != 0x2029 && !(u >= 0xfdd0 && u <= 0xfdef) && u != 0xfffc
        && u != QChar::Nbsp;
}

// The plain text of a paragraph as written in the html, or false when it
// holds anything but plain characters and the four escapes the writer makes.
bool unescapeParagraph(const QStringRef& written, QString& plain)
{
    static const QLatin1String escapes[] = {QLatin1String("&amp;"), QLatin1String("&lt;"),
                                            QLatin1String("&gt;"), QLatin1String("&quot;")};
    static const char escaped[] = {'&', '<', '>', '"'};
    for (int i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        if (c != QLatin1Char('&')) {
            if (c == QLatin1Char('<') || c == QLatin1Char('>') || !isPlainCharacter(c.unicode()))
                return false;
            plain += c;
            continue;
        }
        bool known = false;
        for (int k = 0; k < 4 && !known; ++k) {
            if (written.mid(i, escapes[k].size()) == escapes[k]) {
                plain += QLatin1Char(escaped[k]);
                i += escapes[k].size() - 1;
                known = true;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

// The plain text of html cut into paragraphs by the pieces, or false.
bool plainBetween(const QString& html, const QString& head, const QString& between, const QString& tail,
                  bool emptyParagraphs, QString& plain)
{
    if (!html.startsWith(head) || !html.endsWith(tail))
        return false;
    const int end = html.size() - tail.size();
    int from = head.size();
    if (end < from)
        return false;
    plain.clear();
    plain.reserve(end - from);
    for (;;) {
        int next = html.indexOf(between, from);
        if (next < 0 || next >= end)
            next = end;
        if (next == from && !emptyParagraphs)
            return false;
        if (!unescapeParagraph(html.midRef(from, next - from), plain))
            return false;
        if (next == end)
            return true;
        plain += QLatin1Char('\n');
        from = next + between.size();
    }
}

// The probe a form is learned and checked with: escapes, a letter the
// writer keeps as it is, and spaces that a reader of ordinary html would
// fold.
const QString& firstProbe()
{
    static const QString text = QStringLiteral("Tq1Z & <a> \"b\" '\u0416");
    return text;
}

const QString& secondProbe()
{
    static const QString text = QStringLiteral("  Tq 2  Z ");
    return text;
}

// The same blocks, fragments, formats and frame, writing the same html.
bool sameDocument(const QTextDocument* a, const QTextDocument* b)
{
    if (a->rootFrame()->frameFormat() != b->rootFrame()->frameFormat()
        || !a->rootFrame()->childFrames().isEmpty() || !b->rootFrame()->childFrames().isEmpty()
        || a->blockCount() != b->blockCount())
        return false;
    for (QTextBlock x = a->begin(), y = b->begin(); x.isValid() && y.isValid(); x = x.next(), y = y.next()) {
        if (x.text() != y.text() || x.blockFormat() != y.blockFormat() || x.charFormat() != y.charFormat())
            return false;
        QTextBlock::iterator i = x.begin();
        QTextBlock::iterator j = y.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            if (i.fragment().text() != j.fragment().text()
                || i.fragment().charFormat() != j.fragment().charFormat())
                return false;
        }
        if (!i.atEnd() || !j.atEnd())
            return false;
    }
    return a->toHtml(QByteArray()) == b->toHtml(QByteArray());
}

// What is written before, between and after the paragraphs of html read as
// the two probes; false when the html is not cut that way.
bool cutAroundProbes(const QString& html, QString& head, QString& between, QString& tail)
{
    const QString first = firstProbe().toHtmlEscaped();
    const QString second = secondProbe().toHtmlEscaped();
    const int at1 = html.indexOf(first);
    const int at2 = at1 < 0 ? -1 : html.indexOf(second, at1 + first.size());
    if (at2 < 0 || html.indexOf(first, at1 + 1) >= 0 || html.indexOf(second, at2 + 1) >= 0)
        return false;
    head = html.left(at1);
    between = html.mid(at1 + first.size(), at2 - at1 - first.size());
    tail = html.mid(at2 + second.size());
    return true;
}

// The pieces html of plain paragraphs in one format would be cut into, as
// the html writer writes them: a body, each paragraph in a <p> with the same
// spans, with the white space after the body between two paragraphs.
bool guessPieces(const QString& html, QString& head, QString& between, QString& tail)
{
    const int body = html.indexOf(QLatin1String("<body"));
    const int bodyEnd = body < 0 ? -1 : html.indexOf(QLatin1Char('>'), body) + 1;
    const int paragraph = bodyEnd <= 0 ? -1 : html.indexOf(QLatin1String("<p"), bodyEnd);
    if (paragraph < 0 || paragraph + 2 >= html.size()
        || (html.at(paragraph + 2) != QLatin1Char(' ') && html.at(paragraph + 2) != QLatin1Char('>')))
        return false;
    const QString gap = html.mid(bodyEnd, paragraph - bodyEnd);
    if (!gap.trimmed().isEmpty())
        return false;
    int start = html.indexOf(QLatin1Char('>'), paragraph) + 1;
    int spans = 0;
    while (start > 0 && spans < 4 && html.midRef(start).startsWith(QLatin1String("<span "))) {
        start = html.indexOf(QLatin1Char('>'), start) + 1;
        ++spans;
    }
    if (start <= 0)
        return false;
    const QString closing = QStringLiteral("</span>").repeated(spans) + QStringLiteral("</p>");
    const int end = html.lastIndexOf(closing);
    if (end < start)
        return false;
    head = html.left(start);
    between = closing + gap + html.mid(paragraph, start - paragraph);
    tail = html.mid(end);
    return true;
}

} // namespace

// Every form made, kept for the life of the program: a text holds its form.
// Files may name any number of fonts; past a few dozen forms learned, html
// in yet another goes to the html reader as it comes.
struct TextForms {
    std::vector<std::unique_ptr<TextForm>> forms;
    // The pieces of the last html whose probe failed.
    std::vector<std::pair<QString, QString>> refused;
    const TextForm* last = nullptr;
    int learned = 0;
    static constexpr int maxForms = 64;

    static TextForms& instance()
    {
        static TextForms all;
        return all;
    }

    static bool fits(const TextForm& form, const QFont& font, double margin)
    {
        return form.m_margin == margin && form.m_font == font;
    }

    const TextForm* plain(const QFont& font, double margin)
    {
        for (const auto& form : forms) {
            if (!form->m_formatted && fits(*form, font, margin))
                return form.get();
        }
        std::unique_ptr<TextForm> form(new TextForm);
        form->m_font = font;
        form->m_margin = margin;
        QTextDocument probe;
        probe.setDefaultFont(font);
        probe.setDocumentMargin(margin);
        probe.setPlainText(firstProbe() + QLatin1Char('\n') + secondProbe());
        form->m_writes = cutAroundProbes(probe.toHtml(QByteArray()), form->m_head, form->m_between, form->m_tail);
        form->m_writtenHead = form->m_head;
        form->m_writtenBetween = form->m_between;
        form->m_writtenTail = form->m_tail;
        forms.push_back(std::move(form));
        return forms.back().get();
    }

    const TextForm* learn(const QString& html, const QFont& font, double margin)
    {
        QString head;
        QString between;
        QString tail;
        QString plain;
        // Html that is not plain paragraphs between the pieces costs no probe.
        if (learned >= maxForms || !guessPieces(html, head, between, tail)
            || !plainBetween(html, head, between, tail, false, plain))
            return nullptr;
        for (const auto& known : refused) {
            if (known.first == head && known.second == tail)
                return nullptr;
        }
        std::unique_ptr<TextForm> form(new TextForm);
        form->m_font = font;
        form->m_margin = margin;
        form->m_head = head;
        form->m_between = between;
        form->m_tail = tail;
        form->m_formatted = true;
        if (!check(*form)) {
            if (refused.size() >= maxForms)
                refused.erase(refused.begin());
            refused.emplace_back(head, tail);
            return nullptr;
        }
        ++learned;
        forms.push_back(std::move(form));
        return forms.back().get();
    }

    // Reads the probes in the form's html with the html reader, takes the
    // formats it gives, and keeps the form only when the probes' plain text
    // in those formats makes the same document.
    static bool check(TextForm& form)
    {
        const QString probe = firstProbe() + QLatin1Char('\n') + secondProbe();
        QGraphicsTextItem read;
        QTextDocument* document = read.document();
        document->setDefaultFont(form.m_font);
        document->setDocumentMargin(form.m_margin);
        read.setHtml(form.m_head + firstProbe().toHtmlEscaped() + form.m_between + secondProbe().toHtmlEscaped()
                     + form.m_tail);
        const QTextBlock first = document->begin();
        if (document->blockCount() != 2 || read.toPlainText() != probe || first.begin().atEnd())
            return false;
        form.m_block = first.blockFormat();
        form.m_blockChar = first.charFormat();
        form.m_char = first.begin().fragment().charFormat();
        QTextDocument made;
        made.setDefaultFont(form.m_font);
        made.setDocumentMargin(form.m_margin);
        form.load(&made, probe);
        if (!sameDocument(document, &made))
            return false;
        form.m_writes = cutAroundProbes(made.toHtml(QByteArray()), form.m_writtenHead, form.m_writtenBetween,
                                        form.m_writtenTail);
        return true;
    }
};

const TextForm* TextForm::plain(const QFont& font, double margin)
{
    TextForms& all = TextForms::instance();
    if (all.last && !all.last->m_formatted && TextForms::fits(*all.last, font, margin))
        return all.last;
    all.last = all.plain(font, margin);
    return all.last;
}

const TextForm* TextForm::find(const QString& html, const QFont& font, double margin, QString& plain)
{
    TextForms& all = TextForms::instance();
    if (all.last && TextForms::fits(*all.last, font, margin) && all.last->matches(html, plain))
        return all.last;
    const TextForm* own = TextForm::plain(font, margin);
    if (own->matches(html, plain))
        return own;
    for (const auto& form : all.forms) {
        if (form->m_formatted && TextForms::fits(*form, font, margin) && form->matches(html, plain)) {
            all.last = form.get();
            return all.last;
        }
    }
    const TextForm* learned = all.learn(html, font, margin);
    if (learned && learned->matches(html, plain)) {
        all.last = learned;
        return learned;
    }
    return nullptr;
}

bool TextForm::matches(const QString& html, QString& plain) const
{
    // A typed text may hold empty paragraphs; the probes of a learned form
    // had none.
    return !m_head.isEmpty() && plainBetween(html, m_head, m_between, m_tail, !m_formatted, plain);
}

void TextForm::load(QTextDocument* document, const QString& plain) const
{
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    if (!m_formatted) {
        document->setPlainText(plain);
    } else {
        // Typed in with its formats: formatting the typed text afterwards
        // costs as much again.
        document->clear();
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        cursor.setBlockFormat(m_block);
        cursor.setBlockCharFormat(m_blockChar);
        for (int from = 0;;) {
            const int next = plain.indexOf(QLatin1Char('\n'), from);
            cursor.insertText(plain.mid(from, next < 0 ? -1 : next - from), m_char);
            if (next < 0)
                break;
            cursor.insertBlock(m_block, m_blockChar);
            from = next + 1;
        }
        cursor.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
}

QString TextForm::readHtml(const QString& plain) const
{
    QString out = m_head;
    int from = 0;
    for (;;) {
        const int next = plain.indexOf(QLatin1Char('\n'), from);
        out += plain.mid(from, next < 0 ? -1 : next - from).toHtmlEscaped();
        if (next < 0)
            break;
        out += m_between;
        from = next + 1;
    }
    return out + m_tail;
}

QString TextForm::html(const QString& plain) const
{
    if (!m_writes || plain.isEmpty())
        return QString();
    QString out;
    out.reserve(m_writtenHead.size() + m_writtenTail.size() + plain.size() * 2);
    out += m_writtenHead;
    int from = 0;
    for (;;) {
        int next = plain.indexOf(QLatin1Char('\n'), from);
        if (next < 0)
            next = plain.size();
        if (next == from)
            return QString();
        const QStringRef paragraph = plain.midRef(from, next - from);
        for (const QChar c : paragraph) {
            switch (c.unicode()) {
            case '&': out += QLatin1String("&amp;"); break;
            case '<': out += QLatin1String("&lt;"); break;
            case '>': out += QLatin1String("&gt;"); break;
            case '"': out += QLatin1String("&quot;"); break;
            default:
                if (!isPlainCharacter(c.unicode()))
                    return QString();
                out += c;
            }
        }
        if (next == plain.size())
            break;
        out += m_writtenBetween;
        from = next + 1;
    }
    out += m_writtenTail;
    return out;
}

bool TextForm::isPlainText(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('\n') && !isPlainCharacter(c.unicode()))
            return false;
    }
    return true;
}
