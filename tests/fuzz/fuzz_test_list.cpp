// The scenario runner's test list, read from its file.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "json_mutator.h"
#include "maintest.h"

// Writes each input to a scratch file and has the runner load it as its test list, trapping when a
// load fails without an error text. Inputs are varied by the JSON mutator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    MainTest* runner = MainTest::getInstance();
    // The runner is one instance shared by every input, so it is reset before each load.
    runner->resetState();
    const ScratchFile file(std::string(reinterpret_cast<const char*>(data), size));
    runner->setTestListPath(QString::fromStdString(file.path()));
    if (!runner->parseFromJSON() && runner->loadError().isEmpty())
        __builtin_trap(); // a refused list always says why
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return fuzz_json::mutateText(data, size, maxSize, seed);
}
