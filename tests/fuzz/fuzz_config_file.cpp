// The backup system's configuration files: read, queried, written back and read again.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "ks_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ScratchFile file(std::string(reinterpret_cast<const char*>(data), size));
    const std::string& path = file.path();
    try {
        ks_config::ConfigFile config(path);
        if (config.has_variable("server"))
            (void)config.get_variable("server");
        config.set_variable("fuzz", "value with blanks");
        config.remove_variable("port");
        if (config.save(path)) {
            const ks_config::ConfigFile again(path);
            if (again.get_variable("fuzz") != "value with blanks")
                __builtin_trap();
        }
    } catch (const ks_config::WrongConfigException&) {
    } catch (const ks_config::VariableAbsentException&) {
    }
    return 0;
}
