// The medium changer's element status lines as the server relays them.
#include <cstddef>
#include <cstdint>

#include "changerstatus.h"
#include "exceptions.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
    try {
        const KSGUI::ChangerStatus status = KSGUI::ChangerStatus::parse(lines);
        for (const KSGUI::ChangerSlot& slot : status.storageSlots)
            if (slot.number < 1 || slot.number > status.slotCount)
                __builtin_trap();
    } catch (const KSGUI::Critical&) {
        // A line it cannot read is refused by design.
    }
    return 0;
}
