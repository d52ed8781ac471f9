// The texts of periods, schedule values and cartridge statuses that pages read back, and the size
// texts of a number read from the input.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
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
    // Whatever the number, infinities and not-a-number included, a size text is short.
    const double number = std::strtod(bytes.c_str(), nullptr);
    // Beyond the float range the number is an infinity (the conversion itself would be undefined).
    const float single = std::fabs(number) > FLT_MAX && std::isfinite(number)
                             ? (number > 0 ? 1 : -1) * std::numeric_limits<float>::infinity()
                             : static_cast<float>(number);
    if (ks_utils_common::format_size(single, 2).size() > 64 ||
        utils->convertForHumanFromBytes(number).size() > 64)
        __builtin_trap();
    const uint8_t status = ks_utils_common::cartridge_status_from_string(bytes);
    if (ks_utils_common::cartridge_status_from_string(ks_utils_common::cartridge_status_to_string(status)) !=
        status)
        __builtin_trap();
    return 0;
}
