// The module parameter descriptions a client sends, turned into the settings dialog's rows.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "moduleparametersparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    ModuleParametersParser parser(nullptr);
    (void)parser.parseModuleParams(json);
    (void)parser.getWarning(json);
    return 0;
}
