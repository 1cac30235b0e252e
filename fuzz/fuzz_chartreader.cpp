// libFuzzer target for the chart reader: every input is read as a chart
// document and as a fragment pasted at a dot; a chart that was read is laid
// out and written again, as opening a project does. Nothing may crash, hang
// or leak whatever the input holds.

#include "fuzz/fuzzentry.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    fuzzInitialize("fuzz_chartreader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzChartReader(data, size);
    return 0;
}
