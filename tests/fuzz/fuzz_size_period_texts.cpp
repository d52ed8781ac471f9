// The texts of periods, schedule values and cartridge statuses that pages read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_file.h"
#include "ks_size_texts.h"
#include "utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), int(bytes.size()));
    Utils* utils = Utils::getInstance();
    (void)utils->translateInterval(text);
    (void)utils->convertCronValueForDb(text);
    const uint8_t status = ks_utils_common::cartridge_status_from_string(bytes);
    if (ks_utils_common::cartridge_status_from_string(ks_utils_common::cartridge_status_to_string(status)) !=
        status)
        __builtin_trap();
    return 0;
}
