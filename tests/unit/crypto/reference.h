#pragma once
// Helpers shared by the crypto tests: forced feature records, hex, and OpenSSL references.
#include "crypto_hash.h"

#include <cstdint>
#include <string>
#include <vector>

namespace crypto_test {

using bytes = std::vector<unsigned char>;

bytes from_hex(const std::string& hex);
std::string to_hex(const unsigned char* p, size_t n);
inline std::string to_hex(const bytes& b)
{
    return to_hex(b.data(), b.size());
}
bytes reversed(bytes b);
bytes random_bytes(size_t n, uint32_t seed);

// One feature record that the tests force, with a name for the test output.
struct feature_set
{
    const char* name;
    uint64_t leaf1_ecx;
    uint64_t leaf1_edx;
    uint64_t leaf7_ebx;
};

// The records from "nothing" up to AVX2+BMI2 and the SHA extensions that this processor can
// actually run.
std::vector<feature_set> runnable_feature_sets();

// Forces a record for its lifetime and restores the detected one afterwards.
struct forced_features : cppcrypto::forced_processor_features
{
    explicit forced_features(const feature_set& f)
        : forced_processor_features(f.leaf1_ecx, f.leaf1_edx, f.leaf7_ebx)
    {
    }
};

// The whole-message digest of an object through init/update/final.
bytes digest(cppcrypto::crypto_hash& h, const bytes& msg);
// The same message fed in pieces whose sizes come from the given seed.
bytes digest_split(cppcrypto::crypto_hash& h, const bytes& msg, uint32_t seed);

// OpenSSL's digest by name ("SHA256", "MD5", "BLAKE2B-512", ...).
bytes openssl_digest(const char* name, const bytes& msg);

// The GOST engine, when installed: Streebog digests and Kuznyechik in CTR mode (8-byte iv).
bool gost_engine_available();
bytes engine_streebog(size_t bits, const bytes& msg);
bytes engine_kuznyechik_ctr(const bytes& key, const bytes& iv, const bytes& msg);

} // namespace crypto_test
