#include "crypto_hash.h"

#include <algorithm>
#include <cpuid.h>
#include <stdexcept>

namespace cppcrypto {

uint64_t processor_features::leaf1_ecx = 0;
uint64_t processor_features::leaf1_edx = 0;
uint64_t processor_features::leaf7_ebx = 0;
uint64_t processor_features::leaf7_ecx = 0;
uint64_t processor_features::ext1_ecx = 0;
uint64_t processor_features::ext1_edx = 0;

void processor_features::detect()
{
    leaf1_ecx = leaf1_edx = leaf7_ebx = leaf7_ecx = ext1_ecx = ext1_edx = 0;
    unsigned a, b, c, d;
    __cpuid(0, a, b, c, d);
    const int32_t max_leaf = static_cast<int32_t>(a);
    if (max_leaf > 0) {
        __cpuid_count(1, 0, a, b, c, d);
        leaf1_ecx = c;
        leaf1_edx = d;
        if (max_leaf > 6) {
            __cpuid_count(7, 0, a, b, c, d);
            leaf7_ebx = b;
            leaf7_ecx = c;
        }
    }
    __cpuid(0x80000000, a, b, c, d);
    if (a > 0x80000000u) {
        __cpuid_count(0x80000001, 0, a, b, c, d);
        ext1_ecx = c;
        ext1_edx = d;
    }
}

namespace {
// Fills the record before main; objects built by earlier initialisers use portable routines.
struct feature_detector
{
    feature_detector() { processor_features::detect(); }
} detector_instance;
} // namespace

forced_processor_features::forced_processor_features(uint64_t leaf1_ecx, uint64_t leaf1_edx,
                                                     uint64_t leaf7_ebx)
{
    processor_features::leaf1_ecx = leaf1_ecx;
    processor_features::leaf1_edx = leaf1_edx;
    processor_features::leaf7_ebx = leaf7_ebx;
    processor_features::leaf7_ecx = 0;
    processor_features::ext1_ecx = 0;
    processor_features::ext1_edx = 0;
}

forced_processor_features::~forced_processor_features()
{
    processor_features::detect();
}

crypto_hash::~crypto_hash() {}

void crypto_hash::hash_string(const unsigned char* data, size_t len, unsigned char* hash)
{
    init();
    update(data, len);
    final(hash);
}

void crypto_hash::hash_string(const char* data, size_t len, unsigned char* hash)
{
    hash_string(reinterpret_cast<const unsigned char*>(data), len, hash);
}

void crypto_hash::hash_string(const std::string& data, unsigned char* hash)
{
    hash_string(reinterpret_cast<const unsigned char*>(data.data()), data.size(), hash);
}

void crypto_hash::validate_hash_size(size_t hs, size_t max)
{
    if (hs == 0)
        throw std::runtime_error("hash size can't be zero");
    if (hs % 8)
        throw std::runtime_error("cppcrypto does not support non-byte hash sizes");
    if (hs > max)
        throw std::runtime_error("invalid hash size");
}

void crypto_hash::validate_hash_size(size_t hs, std::initializer_list<size_t> allowed)
{
    if (hs == 0)
        throw std::runtime_error("hash size can't be zero");
    if (std::find(allowed.begin(), allowed.end(), hs) == allowed.end())
        throw std::runtime_error("invalid hash size");
}

} // namespace cppcrypto
