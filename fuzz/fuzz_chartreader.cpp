// libFuzzer target for the chart reader: every input is read as a chart
// document and as a fragment pasted at a dot; a chart that was read is laid
// out and written again, as opening a project does. Nothing may crash, hang
// or leak whatever the input holds.

#include "files/xmlhandler.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QEvent>
#include <cstddef>
#include <cstdint>

namespace {

void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char name[] = "fuzz_chartreader";
    static char* appArgv[] = {name, nullptr};
    // Lives as long as the process: the fuzzer never returns from its loop.
    new QApplication(appArgc, appArgv);
    // Boxes are recorded, never shown.
    new ReportRecorder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    {
        GXRep rep(nullptr);
        auto* chart = new GXChart(&rep, 0, 0, 0, xml);
        Z_VLine* line = chart->startVLine();
        if (line && line->firstObjV()) {
            chart->doRefresh(false);
            QString out;
            chart->structBlockToXml(line->firstObjV(), line->firstObjV(), out);
        }

        auto* target = new GXChart(&rep, 0, 0, 1, QString());
        Z_ObjectVertical* begin = target->startVLine()->firstObjV();
        {
            XMLHandler paste(nullptr, begin->dotDown, nullptr, nullptr);
            paste.parse(xml);
        }
        delete chart;
        delete target;
        releaseDeferred();
    }
    releaseDeferred();
    return 0;
}
