#include "sha1.h"

#include "crypto_util.h"
#include "md_buffer.h"
#include "sha_routines.h"

namespace cppcrypto {

using namespace detail;

sha1::sha1()
{
    state = static_cast<uint32_t*>(aligned_allocate(sizeof(uint32_t) * 5, 32));
    try {
        if (processor_features::has_sha()) {
            uint32_t* s = state;
            transform_fn = [s](void* data, uint64_t n) { sha1_transform_shani(s, data, n); };
        } else if (processor_features::has_avx2_bmi2()) {
            // One or two blocks are quicker without the pipeline of pairs.
            uint32_t* s = state;
            transform_fn = [s](void* data, uint64_t n) {
                if (n <= 2)
                    sha1_transform_ssse3(s, data, n);
                else
                    sha1_transform_avx2(s, data, n);
            };
        } else if (processor_features::has_ssse3()) {
            uint32_t* s = state;
            transform_fn = [s](void* data, uint64_t n) { sha1_transform_ssse3(s, data, n); };
        } else {
            transform_fn = [this](void* data, uint64_t n) { transform(data, n); };
        }
    } catch (...) {
        aligned_release(state);
        throw;
    }
}

sha1::~sha1()
{
    clear();
    aligned_release(state);
}

void sha1::init()
{
    state[0] = 0x67452301u;
    state[1] = 0xefcdab89u;
    state[2] = 0x98badcfeu;
    state[3] = 0x10325476u;
    state[4] = 0xc3d2e1f0u;
    pos = 0;
    total = 0;
}

void sha1::update(const unsigned char* data, size_t len)
{
    md_update<64>(buffer, pos, total, data, len,
                  [this](unsigned char* blocks, size_t n) { transform_fn(blocks, n); });
}

void sha1::final(unsigned char* hash)
{
    md_pad<64>(
        buffer, pos, total, [this](unsigned char* blocks, size_t n) { transform_fn(blocks, n); }, store_be64);
    for (int i = 0; i < 5; i++)
        state[i] = __builtin_bswap32(state[i]);
    std::memcpy(hash, state, 20);
}

void sha1::clear()
{
    zero_memory(state, 20);
    zero_memory(buffer, sizeof(buffer));
}

// Portable compression; also used by the SSSE3 entry when the processor lacks SSSE3.
void sha1_transform_portable(uint32_t* state, const void* blocks, uint64_t count)
{
    const unsigned char* p = static_cast<const unsigned char*>(blocks);
    for (uint64_t blk = 0; blk < count; blk++, p += 64) {
        uint32_t w[80];
        for (int i = 0; i < 16; i++)
            w[i] = load_be32(p + i * 4);
        for (int i = 16; i < 80; i++)
            w[i] = rotl32(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
#define STEP(f, k, i)                                                                                        \
    do {                                                                                                     \
        uint32_t t = rotl32(a, 5) + (f) + e + (k) + w[i];                                                    \
        e = d;                                                                                               \
        d = c;                                                                                               \
        c = rotl32(b, 30);                                                                                   \
        b = a;                                                                                               \
        a = t;                                                                                               \
    } while (0)
        for (int i = 0; i < 20; i++)
            STEP((b & c) ^ (~b & d), 0x5a827999u, i);
        for (int i = 20; i < 40; i++)
            STEP(b ^ c ^ d, 0x6ed9eba1u, i);
        for (int i = 40; i < 60; i++)
            STEP((b & c) ^ (b & d) ^ (c & d), 0x8f1bbcdcu, i);
        for (int i = 60; i < 80; i++)
            STEP(b ^ c ^ d, 0xca62c1d6u, i);
#undef STEP
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    }
}

void sha1::transform(void* blocks, uint64_t count)
{
    sha1_transform_portable(state, blocks, count);
}

} // namespace cppcrypto
