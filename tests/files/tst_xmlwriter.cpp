/*
 * Checks the XML writing helpers: indentation by level, escaping of text and of quoted values,
 * appending a line in one of several modes, a buffer that takes both streamed and directly
 * appended text, and numbers written to six significant digits and kept so that they read back as
 * written. Each data function fills rows that the slot of the same name fetches and compares with
 * one call.
 */
#include "tests/common/testregistry.h"

#include "model/xmlwriter.h"

#include <QTest>

class TstXmlWriter : public QObject
{
    Q_OBJECT
private slots:
    void indent_data();
    void indent();
    void escape_data();
    void escape();
    void escapeQuotes_data();
    void escapeQuotes();
    void appendLine_data();
    void appendLine();
    void bufferCollectsStreamAndDirectText();
    void keptNumber_data();
    void keptNumber();
};

// Four spaces per level; zero and negative levels give nothing, so level 3 gives 12 spaces.
void TstXmlWriter::indent_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative") << -2 << QString();
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("one") << 1 << QString(4, ' ');
    QTest::newRow("two") << 2 << QString(8, ' ');
    QTest::newRow("three") << 3 << QString(12, ' ');
}

void TstXmlWriter::indent()
{
    QFETCH(int, level);
    QFETCH(QString, expected);
    const QString result = xmlIndent(level);
    QCOMPARE(result, expected);
    // Indentation is only ever made of spaces.
    QVERIFY(!result.contains('\t'));
}

// Escaping changes only <, & and >, and it is not idempotent: "&lt;x" turns into "&amp;lt;x", so
// text must be escaped exactly once. Quotes and non-ASCII letters pass unchanged.
void TstXmlWriter::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("mixed") << "a<b&c" << "a&lt;b&amp;c";
    QTest::newRow("entity escaped again") << "&lt;x" << "&amp;lt;x";
    QTest::newRow("greater") << "a>b" << "a&gt;b";
    QTest::newRow("all three") << "<&>" << "&lt;&amp;&gt;";
    QTest::newRow("quotes untouched") << "say \"hi\" 'x'" << "say \"hi\" 'x'";
    QTest::newRow("non-ascii") << QString::fromUtf8("Привет <мир>")
                               << QString::fromUtf8("Привет &lt;мир&gt;");
}

void TstXmlWriter::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(xmlEscape(text), expected);
}

// The quoting form wraps the text in double quotes and escapes inner double quotes as &quot; as
// well as the markup signs; apostrophes stay. Empty text still gives the two quotes.
void TstXmlWriter::escapeQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << "\"\"";
    QTest::newRow("one quote") << "\"" << "\"&quot;\"";
    QTest::newRow("plain") << "abc" << "\"abc\"";
    QTest::newRow("markup and quotes") << "a<\"b\">&" << "\"a&lt;&quot;b&quot;&gt;&amp;\"";
    QTest::newRow("apostrophe stays") << "it's" << "\"it's\"";
}

void TstXmlWriter::escapeQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(xmlEscapeQuotes(text), expected);
}

// Mode 0 appends the text raw after the indentation, mode 1 escapes it, mode 2 escapes and quotes
// it, and mode 3 or a negative mode appends nothing. The helper never adds a line break of its
// own: "x" at level 1 becomes "x" plus four spaces plus the text.
void TstXmlWriter::appendLine_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mode 0, level 1, no line break")
        << "x" << 1 << "<a v=\"1\"/>" << 0 << "x    <a v=\"1\"/>";
    QTest::newRow("mode 0 keeps markup") << QString() << 0 << "<?xml?>\n" << 0 << "<?xml?>\n";
    QTest::newRow("mode 1 escapes") << "x" << 2 << "a<b\"" << 1 << "x        a&lt;b\"";
    QTest::newRow("mode 2 escapes and quotes") << QString() << 1 << "a\"b" << 2
                                                << "    \"a&quot;b\"";
    QTest::newRow("mode 3 appends nothing") << "keep" << 2 << "text" << 3 << "keep";
    QTest::newRow("negative mode appends nothing") << "keep" << 1 << "text" << -1 << "keep";
    QTest::newRow("negative level has no indentation") << QString() << -1 << "t" << 0 << "t";
}

void TstXmlWriter::appendLine()
{
    QFETCH(QString, start);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    // A copy, so that the start text is the prefix the call appends after.
    QString target = start;
    xmlAppendLine(target, level, text, mode);
    QCOMPARE(target, expected);
}

// Streamed text and text appended through text() land in one string, in the order written, and
// toUtf8 gives that same string's bytes.
void TstXmlWriter::bufferCollectsStreamAndDirectText()
{
    XmlTextBuffer buffer;
    QVERIFY(buffer.text().isEmpty());

    buffer.stream() << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The direct append must fall between the two streamed lines, so text() hands out the very
    // string the stream writes into.
    xmlAppendLine(buffer.text(), 1, QString::fromUtf8("<n v=\"ё\"/>\n"), 0);
    buffer.stream() << "</gxstruct>\n";
    const QString expected = QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n    <n v=\"ё\"/>\n</gxstruct>\n");
    QCOMPARE(buffer.text(), expected);
    QCOMPARE(buffer.toUtf8(), expected.toUtf8());

    // After clear, both the string and the stream start again from empty.
    buffer.clear();
    QVERIFY(buffer.text().isEmpty());
    buffer.stream() << "again";
    QCOMPARE(buffer.text(), QStringLiteral("again"));
}

// Numbers are written to six significant digits: 13.953125 gives "13.9531", 77.90625001 rounds up
// to "77.9063", and 1234567 switches to the exponent form "1.23457e+06".
void TstXmlWriter::keptNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("more digits than six") << 13.953125 << "13.9531";
    QTest::newRow("rounded up") << 77.90625001 << "77.9063";
    QTest::newRow("single precision left over") << 77.906225204467773 << "77.9062";
    QTest::newRow("no short binary form") << 0.1 << "0.1";
    QTest::newRow("large") << 1234567.0 << "1.23457e+06";
    QTest::newRow("small and negative") << -0.000123456789 << "-0.000123457";
}

// The value a document keeps writes as the value did, and is kept as it is:
// an icon's number held that way survives any number of writes and reads.
void TstXmlWriter::keptNumber()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    // Seventeen significant digits tell any two doubles apart, so a failure prints exactly which
    // kept value came out. The kept value must write the same text, stay unchanged when kept
    // again, and be the very value that reading the text gives.
    QCOMPARE(xmlNumber(value), written);
    const double kept = xmlKeptNumber(value);
    QCOMPARE(xmlNumber(kept), written);
    QVERIFY2(xmlKeptNumber(kept) == kept, qPrintable(QString::number(kept, 'g', 17)));
    QVERIFY2(xmlReadNumber(written) == kept, qPrintable(QString::number(kept, 'g', 17)));
}

TARVIX_TEST(TstXmlWriter)
#include "tst_xmlwriter.moc"
