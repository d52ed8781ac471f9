// The module parameter descriptions a client sends, turned into the settings dialog's rows.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "json_mutator.h"
#include "moduleparametersparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    ModuleParametersParser parser(nullptr);
    // Every entry stands for a parameter written in the text: more entries than bytes means some
    // part of the text was parsed over and over.
    QVariantList pending = parser.parseModuleParams(json);
    std::size_t entries = 0;
    while (!pending.isEmpty()) {
        const QVariantMap entry = pending.takeLast().toMap();
        if (++entries > size)
            __builtin_trap();
        for (const QVariant& child : entry.value(QStringLiteral("children_list")).toList())
            pending << child.toMap().value(QStringLiteral("objects")).toList();
    }
    (void)parser.getWarning(json);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return fuzz_json::mutateText(data, size, maxSize, seed);
}
