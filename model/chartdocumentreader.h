#pragma once

#include <QString>
#include <memory>

class GXChart;
class GXRep;
class Z_VLine;
struct ChartHeader;

// What the chart asks of the reader of its documents, which the files layer
// provides: one whole chart document is read into new elements for the
// chart, and its header into the chart's header.
class ChartDocumentReader
{
public:
    virtual ~ChartDocumentReader();

    // The files layer's reader of a whole chart of the repository.
    static std::unique_ptr<ChartDocumentReader> make(GXRep* rep, ChartHeader* header, GXChart* chart);

    // False when the document could not be read whole; what was read stays.
    virtual bool parse(const QString& xml) = 0;
    // Why the last parse failed.
    virtual QString failureText() const = 0;
    // The start line read, placed and hung with its elements, or null. It
    // stays the reader's, and goes with it, until it is taken.
    virtual Z_VLine* takeStartVLine() = 0;
};
