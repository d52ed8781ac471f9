#pragma once
// The interface that every hash of the library implements, and the processor feature record.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace cppcrypto {

// What CPUID reported at start-up; the block routines are chosen from these words.
class processor_features
{
public:
    static uint64_t leaf1_ecx;
    static uint64_t leaf1_edx;
    static uint64_t leaf7_ebx;
    static uint64_t leaf7_ecx;
    static uint64_t ext1_ecx;
    static uint64_t ext1_edx;

    static void detect();

    static bool has_sse2() { return (leaf1_edx & 0x4000000) != 0; }
    static bool has_ssse3() { return (leaf1_ecx & 0x200) != 0; }
    static bool has_sse41() { return (leaf1_ecx & 0x80000) != 0; }
    static bool has_avx2_bmi2() { return (leaf7_ebx & 0x120) == 0x120; }
    // The SHA extensions; their routines also use SSE4.1, which every processor with them has.
    static bool has_sha() { return (leaf7_ebx & 0x20000000) != 0 && has_sse41(); }
};

// Stands in another record for its lifetime, so that the objects constructed meanwhile bind the
// routines of a processor that reports these words; detects the real one again at its end. For
// tests and benchmarks, while no other thread constructs a hash.
class forced_processor_features
{
public:
    forced_processor_features(uint64_t leaf1_ecx, uint64_t leaf1_edx, uint64_t leaf7_ebx);
    ~forced_processor_features();
    forced_processor_features(const forced_processor_features&) = delete;
    forced_processor_features& operator=(const forced_processor_features&) = delete;
};

class crypto_hash
{
public:
    crypto_hash() = default;
    crypto_hash(const crypto_hash&) = delete;
    crypto_hash& operator=(const crypto_hash&) = delete;
    virtual ~crypto_hash();

    virtual void init() = 0;
    virtual void update(const unsigned char* data, size_t len) = 0;
    virtual void final(unsigned char* hash) = 0;
    virtual size_t hashsize() = 0;
    virtual size_t blocksize() = 0;
    virtual crypto_hash* clone() = 0;
    virtual void clear() = 0;

    void hash_string(const unsigned char* data, size_t len, unsigned char* hash);
    void hash_string(const char* data, size_t len, unsigned char* hash);
    void hash_string(const std::string& data, unsigned char* hash);

protected:
    static void validate_hash_size(size_t hs, size_t max);
    static void validate_hash_size(size_t hs, std::initializer_list<size_t> allowed);
};

} // namespace cppcrypto
