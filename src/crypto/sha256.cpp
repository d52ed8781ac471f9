#include "sha256.h"

#include "crypto_util.h"
#include "md_buffer.h"
#include "sha2_rounds.h"
#include "sha_routines.h"

namespace cppcrypto {

using namespace detail;

alignas(64) const uint32_t sha256_k[64] = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u, 0xab1c5ed5u,
    0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu, 0x9bdc06a7u, 0xc19bf174u,
    0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu, 0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau,
    0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u, 0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u,
    0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu, 0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u,
    0xa2bfe8a1u, 0xa81a664bu, 0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u,
    0x19a4c116u, 0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u, 0xc67178f2u,
};

namespace {
const uint32_t sha256_iv[8] = {
    0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au, 0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u,
};
const uint32_t sha224_iv[8] = {
    0xc1059ed8u, 0x367cd507u, 0x3070dd17u, 0xf70e5939u, 0xffc00b31u, 0x68581511u, 0x64f98fa7u, 0xbefa4fa4u,
};
} // namespace

sha256::sha256()
{
    state = static_cast<uint32_t*>(aligned_allocate(sizeof(uint32_t) * 8, 32));
    try {
        if (processor_features::has_sha()) {
            uint32_t* s = state;
            transform_fn = [s](void* data, uint64_t n) { sha256_transform_shani(data, s, n); };
        } else if (processor_features::has_avx2_bmi2()) {
            // One block (every final block) costs less on the SSSE3 routine.
            transform_fn = [this](void* data, uint64_t n) {
                if (n <= 1)
                    sha256_transform_ssse3(data, state, n);
                else
                    sha256_transform_avx2(data, state, n);
            };
        } else if (processor_features::has_sse41()) {
            uint32_t* s = state;
            transform_fn = [s](void* data, uint64_t n) { sha256_transform_ssse3(data, s, n); };
        } else if (processor_features::has_sse2()) {
            transform_fn = [this](void* data, uint64_t n) { sha256_transform_sse2(state, data, n * 64); };
        } else {
            transform_fn = [this](void* data, uint64_t n) { transform(data, n); };
        }
    } catch (...) {
        aligned_release(state);
        throw;
    }
}

sha256::~sha256()
{
    clear();
    aligned_release(state);
}

sha224::~sha224() {}

void sha256::init()
{
    std::memcpy(state, sha256_iv, sizeof(sha256_iv));
    pos = 0;
    total = 0;
}

void sha224::init()
{
    std::memcpy(state, sha224_iv, sizeof(sha224_iv));
    pos = 0;
    total = 0;
}

void sha256::update(const unsigned char* data, size_t len)
{
    md_update<64>(buffer, pos, total, data, len,
                  [this](unsigned char* blocks, size_t n) { transform_fn(blocks, n); });
}

void sha256::final(unsigned char* hash)
{
    md_pad<64>(
        buffer, pos, total, [this](unsigned char* blocks, size_t n) { transform_fn(blocks, n); }, store_be64);
    for (int i = 0; i < 8; i++)
        state[i] = __builtin_bswap32(state[i]);
    std::memcpy(hash, state, hashsize() / 8);
}

void sha256::clear()
{
    zero_memory(state, 32);
    zero_memory(buffer, sizeof(buffer));
}

#define CH(x, y, z) (((x) & (y)) ^ (~(x) & (z)))
#define MAJ(x, y, z) (((x) & (y)) ^ ((x) & (z)) ^ ((y) & (z)))
#define S0(x) (rotr32(x, 2) ^ rotr32(x, 13) ^ rotr32(x, 22))
#define S1(x) (rotr32(x, 6) ^ rotr32(x, 11) ^ rotr32(x, 25))
#define G0(x) (rotr32(x, 7) ^ rotr32(x, 18) ^ ((x) >> 3))
#define G1(x) (rotr32(x, 17) ^ rotr32(x, 19) ^ ((x) >> 10))
#define ROUND(a, b, c, d, e, f, g, h, i)                                                                     \
    do {                                                                                                     \
        uint32_t t1 = h + S1(e) + CH(e, f, g) + sha256_k[i] + w[i];                                          \
        d += t1;                                                                                             \
        h = t1 + S0(a) + MAJ(a, b, c);                                                                       \
    } while (0)

void sha256::transform(void* blocks, uint64_t count)
{
    const unsigned char* p = static_cast<const unsigned char*>(blocks);
    for (uint64_t blk = 0; blk < count; blk++, p += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; i++)
            w[i] = load_be32(p + i * 4);
        for (int i = 16; i < 64; i++)
            w[i] = G1(w[i - 2]) + w[i - 7] + G0(w[i - 15]) + w[i - 16];
        SHA2_LOAD_STATE(uint32_t);
        for (int i = 0; i < 64; i += 8) {
            SHA2_ROUNDS8(ROUND, i);
        }
        SHA2_ADD_STATE();
    }
}

} // namespace cppcrypto
