#include "sha512.h"

#include "crypto_util.h"
#include "md_buffer.h"
#include "sha2_rounds.h"
#include "sha_routines.h"

#include <string>

namespace cppcrypto {

using namespace detail;

alignas(64) const uint64_t sha512_k[80] = {
    0x428a2f98d728ae22ull, 0x7137449123ef65cdull, 0xb5c0fbcfec4d3b2full, 0xe9b5dba58189dbbcull,
    0x3956c25bf348b538ull, 0x59f111f1b605d019ull, 0x923f82a4af194f9bull, 0xab1c5ed5da6d8118ull,
    0xd807aa98a3030242ull, 0x12835b0145706fbeull, 0x243185be4ee4b28cull, 0x550c7dc3d5ffb4e2ull,
    0x72be5d74f27b896full, 0x80deb1fe3b1696b1ull, 0x9bdc06a725c71235ull, 0xc19bf174cf692694ull,
    0xe49b69c19ef14ad2ull, 0xefbe4786384f25e3ull, 0x0fc19dc68b8cd5b5ull, 0x240ca1cc77ac9c65ull,
    0x2de92c6f592b0275ull, 0x4a7484aa6ea6e483ull, 0x5cb0a9dcbd41fbd4ull, 0x76f988da831153b5ull,
    0x983e5152ee66dfabull, 0xa831c66d2db43210ull, 0xb00327c898fb213full, 0xbf597fc7beef0ee4ull,
    0xc6e00bf33da88fc2ull, 0xd5a79147930aa725ull, 0x06ca6351e003826full, 0x142929670a0e6e70ull,
    0x27b70a8546d22ffcull, 0x2e1b21385c26c926ull, 0x4d2c6dfc5ac42aedull, 0x53380d139d95b3dfull,
    0x650a73548baf63deull, 0x766a0abb3c77b2a8ull, 0x81c2c92e47edaee6ull, 0x92722c851482353bull,
    0xa2bfe8a14cf10364ull, 0xa81a664bbc423001ull, 0xc24b8b70d0f89791ull, 0xc76c51a30654be30ull,
    0xd192e819d6ef5218ull, 0xd69906245565a910ull, 0xf40e35855771202aull, 0x106aa07032bbd1b8ull,
    0x19a4c116b8d2d0c8ull, 0x1e376c085141ab53ull, 0x2748774cdf8eeb99ull, 0x34b0bcb5e19b48a8ull,
    0x391c0cb3c5c95a63ull, 0x4ed8aa4ae3418acbull, 0x5b9cca4f7763e373ull, 0x682e6ff3d6b2b8a3ull,
    0x748f82ee5defb2fcull, 0x78a5636f43172f60ull, 0x84c87814a1f0ab72ull, 0x8cc702081a6439ecull,
    0x90befffa23631e28ull, 0xa4506cebde82bde9ull, 0xbef9a3f7b2c67915ull, 0xc67178f2e372532bull,
    0xca273eceea26619cull, 0xd186b8c721c0c207ull, 0xeada7dd6cde0eb1eull, 0xf57d4f7fee6ed178ull,
    0x06f067aa72176fbaull, 0x0a637dc5a2c898a6ull, 0x113f9804bef90daeull, 0x1b710b35131c471bull,
    0x28db77f523047d84ull, 0x32caab7b40c72493ull, 0x3c9ebe0a15c9bebcull, 0x431d67c49c100d4cull,
    0x4cc5d4becb3e42b6ull, 0x597f299cfc657e2aull, 0x5fcb6fab3ad6faecull, 0x6c44198c4a475817ull,
};

namespace {
const uint64_t iv512[8] = {
    0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull, 0xa54ff53a5f1d36f1ull,
    0x510e527fade682d1ull, 0x9b05688c2b3e6c1full, 0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull,
};
const uint64_t iv384[8] = {
    0xcbbb9d5dc1059ed8ull, 0x629a292a367cd507ull, 0x9159015a3070dd17ull, 0x152fecd8f70e5939ull,
    0x67332667ffc00b31ull, 0x8eb44a8768581511ull, 0xdb0c2e0d64f98fa7ull, 0x47b5481dbefa4fa4ull,
};
const uint64_t iv512_224[8] = {
    0x8c3d37c819544da2ull, 0x73e1996689dcd4d6ull, 0x1dfab7ae32ff9c82ull, 0x679dd514582f9fcfull,
    0x0f6d2b697bd44da8ull, 0x77e36f7304c48942ull, 0x3f9d85a86a1d36c8ull, 0x1112e6ad91d692a1ull,
};
const uint64_t iv512_256[8] = {
    0x22312194fc2bf72cull, 0x9f555fa3c84c64c2ull, 0x2393b86b6f53b151ull, 0x963877195940eabdull,
    0x96283ee2a88effe3ull, 0xbe5e1e2553863992ull, 0x2b0199fc2c85b8aaull, 0x0eb72ddc81c52ca2ull,
};
} // namespace

sha512::sha512(size_t hashsize) : hs(hashsize)
{
    state = static_cast<uint64_t*>(aligned_allocate(sizeof(uint64_t) * 8, 32));
    try {
        validate_hash_size(hashsize, 512);
        if (processor_features::has_avx2_bmi2()) {
            transform_fn = [this](void* data, uint64_t n) {
                if (n <= 1)
                    sha512_transform_ssse3(data, state, n);
                else
                    sha512_transform_avx2(data, state, n);
            };
        } else if (processor_features::has_sse41()) {
            uint64_t* s = state;
            transform_fn = [s](void* data, uint64_t n) { sha512_transform_ssse3(data, s, n); };
        } else {
            transform_fn = [this](void* data, uint64_t n) { transform(data, n); };
        }
    } catch (...) {
        aligned_release(state);
        throw;
    }
}

sha512::~sha512()
{
    clear();
    aligned_release(state);
}

void sha512::init()
{
    pos = 0;
    total = 0;
    switch (hs) {
    case 512:
        std::memcpy(state, iv512, sizeof(iv512));
        return;
    case 384:
        std::memcpy(state, iv384, sizeof(iv384));
        return;
    case 256:
        std::memcpy(state, iv512_256, sizeof(iv512_256));
        return;
    case 224:
        std::memcpy(state, iv512_224, sizeof(iv512_224));
        return;
    default:
        break;
    }
    // SHA-512/t for any other t: the initial value is the hash of "SHA-512/t" under a modified IV.
    for (int i = 0; i < 8; i++)
        state[i] = iv512[i] ^ 0xa5a5a5a5a5a5a5a5ull;
    const std::string text = "SHA-512/" + std::to_string(hs);
    unsigned char scratch[64];
    update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    final(scratch);
    for (int i = 0; i < 8; i++)
        state[i] = __builtin_bswap64(state[i]);
    pos = 0;
    total = 0;
}

void sha512::update(const unsigned char* data, size_t len)
{
    md_update<128>(buffer, pos, total, data, len,
                   [this](unsigned char* blocks, size_t n) { transform_fn(blocks, n); });
}

void sha512::final(unsigned char* hash)
{
    md_pad<128>(
        buffer, pos, total, [this](unsigned char* blocks, size_t n) { transform_fn(blocks, n); }, store_be64);
    for (int i = 0; i < 8; i++)
        state[i] = __builtin_bswap64(state[i]);
    std::memcpy(hash, state, hs / 8);
}

void sha512::clear()
{
    zero_memory(state, 64);
    zero_memory(buffer, sizeof(buffer));
}

#define CH(x, y, z) ((((y) ^ (z)) & (x)) ^ (z))
#define MAJ(x, y, z) (((x) & (y)) | (((x) | (y)) & (z)))
#define S0(x) (rotr64(x, 28) ^ rotr64(x, 34) ^ rotr64(x, 39))
#define S1(x) (rotr64(x, 14) ^ rotr64(x, 18) ^ rotr64(x, 41))
#define G0(x) (rotr64(x, 1) ^ rotr64(x, 8) ^ ((x) >> 7))
#define G1(x) (rotr64(x, 19) ^ rotr64(x, 61) ^ ((x) >> 6))
#define ROUND(a, b, c, d, e, f, g, h, i)                                                                     \
    do {                                                                                                     \
        uint64_t t1 = h + S1(e) + CH(e, f, g) + sha512_k[i] + w[i];                                          \
        d += t1;                                                                                             \
        h = t1 + S0(a) + MAJ(a, b, c);                                                                       \
    } while (0)

void sha512::transform(void* blocks, uint64_t count)
{
    const unsigned char* p = static_cast<const unsigned char*>(blocks);
    for (uint64_t blk = 0; blk < count; blk++, p += 128) {
        uint64_t w[80];
        for (int i = 0; i < 16; i++)
            w[i] = load_be64(p + i * 8);
        for (int i = 16; i < 80; i++)
            w[i] = G1(w[i - 2]) + w[i - 7] + G0(w[i - 15]) + w[i - 16];
        SHA2_LOAD_STATE(uint64_t);
        for (int i = 0; i < 80; i += 8) {
            SHA2_ROUNDS8(ROUND, i);
        }
        SHA2_ADD_STATE();
    }
}

} // namespace cppcrypto
