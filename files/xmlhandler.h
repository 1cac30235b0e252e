#pragma once

#include "files/readingbudget.h"
#include "model/defs.h"
#include "model/tblock.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

// Qt 5.15 deprecates its SAX classes; the chart reader is built on them on
// purpose, so the warning is silenced here and nowhere else.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <QXmlDefaultHandler>

class GXChart;
class GXRep;
class ZDot;
class ZPrimaObject;
class Z_VLine;
struct ChartHeader;

// The chart reader: reads one chart document or one clipboard fragment
// (root "gxstruct"). Every item becomes a new element made by the element
// factory; at the end of the root the document's names are turned into links,
// the structure is checked and, for a whole chart, every element is hung
// under its line. Until it hands them on, the reader owns the elements it
// made and releases them when it goes.
class XMLHandler : public QXmlDefaultHandler
{
public:
    // A chart document: the repository, no dot, the chart's header and the
    // chart. A paste: the dot alone; the rest is taken from the dot's icon.
    XMLHandler(GXRep* rep, ZDot* dot, ChartHeader* header, GXChart* chart);
    ~XMLHandler() override;
    XMLHandler(const XMLHandler&) = delete;
    XMLHandler& operator=(const XMLHandler&) = delete;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;
    QString errorString() const override;
    bool fatalError(const QXmlParseException& exception) override;
    bool startCDATA() override;
    bool endCDATA() override;

    // Parses the text with this reader as content and error handler.
    bool parse(const QString& xml);

    // Sets every link of every element from the names stored while parsing;
    // false (with the error text set) for a link to an element of a class
    // that link cannot hold.
    bool resolveLinks(const QList<ZPrimaObject*>& elements, const QHash<QString, ZPrimaObject*>& map);
    // Collects the block and hangs every collected element under its line
    // and every line under its element, with the chart as master chart.
    bool setuper(const TBlock& block, GXChart* chart);

    // A whole chart's start line, placed and hung with its elements. It stays
    // the reader's, and goes with it, until it is taken.
    Z_VLine* startVLine() const { return m_startVLine.data(); }
    Z_VLine* takeStartVLine();
    // The block assembled from a fragment; its elements stay the reader's
    // until takeElements().
    Defs::TypeBlock blockKind() const { return m_blockKind; }
    ZPrimaObject* blockFirst() const { return m_blockFirst.data(); }
    ZPrimaObject* blockLast() const { return m_blockLast.data(); }
    TBlock block() const { return TBlock{m_blockKind, blockFirst(), blockLast()}; }
    // Hands every element the reader still owns to the caller.
    QList<ZPrimaObject*> takeElements();
    // The links of a fragment's elements that name an element the fragment
    // does not hold, by element: they stay empty.
    const QHash<const ZPrimaObject*, QStringList>& linksOutside() const { return m_linksOutside; }

    bool oneLine() const { return m_oneLine; }
    int kind() const { return m_kind; }
    bool structFlag(Defs::TypeBlock kind) const;
    QString startName() const { return m_startName; }
    QString startPosText() const { return m_startPosText; }
    ZPrimaObject* currentElement() const { return m_current.data(); }
    QList<ZPrimaObject*> elementsRead() const;
    // Why the reading failed: the reader's own message, else the parser's.
    QString failureText() const { return m_error.isEmpty() ? m_parserMessage : m_error; }
    int elementCounter() const { return m_counter; }

private:
    bool startRoot(const QXmlAttributes& atts);
    bool startItem(const QXmlAttributes& atts);
    bool startChild(const QString& tag, const QXmlAttributes& atts);
    bool endText(const QString& tag);
    bool assemble();
    bool assembleBlock(Defs::TypeBlock kind, ZPrimaObject* first);
    bool checkStructure(const QList<ZPrimaObject*>& elements);
    void countElement();
    void releaseOwned();
    QString unknowTag(const QString& tag) const;
    void fail(const QString& text) { m_error = text; }
    QString tooLarge() const;

    QPointer<GXRep> m_rep;
    QPointer<ZDot> m_dot;
    ChartHeader* m_header = nullptr;
    QPointer<GXChart> m_chart;

    QString m_error;
    QString m_parserMessage;
    QPointer<ZPrimaObject> m_current;
    QList<QPointer<ZPrimaObject>> m_elements;
    // Elements still the reader's: released when it goes.
    QList<QPointer<ZPrimaObject>> m_owned;
    // The document's own names, for refusing an empty or repeated one.
    QHash<QString, ZPrimaObject*> m_names;
    QHash<ZPrimaObject*, QStringList> m_dcNames;
    QHash<const ZPrimaObject*, QStringList> m_linksOutside;
    QString m_text;
    bool m_inText = false;
    QSet<int> m_structs;
    bool m_rootSeen = false;
    QString m_startName;
    QString m_startPosText;
    int m_kind = 0;
    bool m_oneLine = true;
    bool m_progressShown = false;
    int m_counter = 0;
    Defs::TypeBlock m_blockKind = Defs::tbNone;
    QPointer<ZPrimaObject> m_blockFirst;
    QPointer<ZPrimaObject> m_blockLast;
    QPointer<Z_VLine> m_startVLine;
    bool m_startTaken = false;
    // The guard while reading; the document is measured before.
    ReadingBudget m_budget{ReadingBudget::documentLimit(), true};
};

#pragma GCC diagnostic pop
