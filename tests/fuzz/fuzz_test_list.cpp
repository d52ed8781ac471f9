// The scenario runner's test list, read from its file.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "maintest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    MainTest* runner = MainTest::getInstance();
    runner->resetState();
    runner->setTestListPath(
        QString::fromStdString(scratchFile(std::string(reinterpret_cast<const char*>(data), size))));
    if (!runner->parseFromJSON() && runner->loadError().isEmpty())
        __builtin_trap(); // a refused list always says why
    return 0;
}
