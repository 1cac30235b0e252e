// The chart's reader of its documents is the chart reader of this layer.
#include "model/chartdocumentreader.h"

#include "files/xmlhandler.h"
#include "model/z_vline.h"

namespace {

// Adapts XMLHandler to the ChartDocumentReader interface: each override forwards to the one
// handler built from the constructor's arguments, so the reader keeps no state of its own.
class XmlChartDocumentReader : public ChartDocumentReader
{
public:
    XmlChartDocumentReader(GXRep* rep, ChartHeader* header, GXChart* chart)
        : m_handler(rep, nullptr, header, chart)
    {
    }

    bool parse(const QString& xml) override { return m_handler.parse(xml); }
    QString failureText() const override { return m_handler.failureText(); }
    Z_VLine* takeStartVLine() override { return m_handler.takeStartVLine(); }

private:
    XMLHandler m_handler;
};

} // namespace

ChartDocumentReader::~ChartDocumentReader() = default;

// The only reader made here is the XML one, and the caller owns it through the returned pointer.
std::unique_ptr<ChartDocumentReader> ChartDocumentReader::make(GXRep* rep, ChartHeader* header, GXChart* chart)
{
    return std::make_unique<XmlChartDocumentReader>(rep, header, chart);
}
