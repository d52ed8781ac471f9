// Runs a fuzz target over the inputs in the folders or files it is given, without libFuzzer: the
// ordinary build checks each target against its seed corpus this way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int replay(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given(argv[i]);
        if (std::filesystem::is_directory(given)) {
            for (const auto& entry : std::filesystem::directory_iterator(given))
                if (entry.is_regular_file())
                    inputs += replay(entry.path());
        } else if (std::filesystem::is_regular_file(given)) {
            inputs += replay(given);
        }
    }
    std::cout << inputs << " inputs ran\n";
    // A corpus that is missing checks nothing.
    return inputs > 0 ? 0 : 1;
}
