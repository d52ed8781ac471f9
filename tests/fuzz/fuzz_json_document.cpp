// The flat JSON reading and the path walk of the backup system's JSON documents, and the file
// listing document read back from a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_file.h"
#include "json_mutator.h"
#include "ks_json_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)kestrova_common::parse_json_string_map(text);
    (void)kestrova_common::get_json_value_by_path(text, {"Files", "f", "size"});
    std::vector<std::string> lines;
    const ScratchFile file(text);
    (void)kestrova_common::parse_file_listing_json(file.path(), lines);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return fuzz_json::mutateText(data, size, maxSize, seed);
}
