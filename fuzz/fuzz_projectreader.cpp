// libFuzzer target for the project reader: every input is read as a project
// description and as a project archive, whose description and chart
// documents are read as opening a project reads them, and what was read is
// saved again and checked. Nothing may crash, hang or leak whatever the
// input holds.

#include "fuzz/fuzzentry.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    fuzzInitialize("fuzz_projectreader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzProjectReader(data, size);
    return 0;
}
