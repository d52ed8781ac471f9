#include "blake2.h"

#include "crypto_util.h"

#include <utility>

namespace cppcrypto {

using namespace detail;

namespace detail {

const uint64_t blake2b_iv[8] = {0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull,
                                0xa54ff53a5f1d36f1ull, 0x510e527fade682d1ull, 0x9b05688c2b3e6c1full,
                                0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull};
const uint32_t blake2s_iv[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};

} // namespace detail

namespace {

// BLAKE2b and BLAKE2s differ only in the word, the block (16 words), the rounds and the rotations.
template <class W> struct blake2_shape;
template <> struct blake2_shape<uint64_t>
{
    static constexpr int rounds = 12, r1 = 32, r2 = 24, r3 = 16, r4 = 63;
    static const uint64_t* iv() { return blake2b_iv; }
};
template <> struct blake2_shape<uint32_t>
{
    static constexpr int rounds = 10, r1 = 16, r2 = 12, r3 = 8, r4 = 7;
    static const uint32_t* iv() { return blake2s_iv; }
};

template <class W> inline W rotr(W x, int n)
{
    return (x >> n) | (x << (8 * sizeof(W) - n));
}

template <class W> inline void blake2_init(W* state, size_t hs, size_t& pos, uint64_t& total)
{
    std::memcpy(state, blake2_shape<W>::iv(), 8 * sizeof(W));
    state[0] ^= W(0x01010000u) ^ static_cast<W>(hs / 8);
    pos = 0;
    total = 0;
}

// The last block is compressed only by final, flagged as the last: an update that fills the
// buffer exactly keeps it. Whole blocks with more input after them go to `blocks` straight from
// the caller's data.
template <class W, class Compress, class Blocks>
inline void blake2_update(unsigned char* buffer, size_t& pos, uint64_t& total, const unsigned char* data,
                          size_t len, Compress&& compress, Blocks&& blocks)
{
    constexpr size_t block = 16 * sizeof(W);
    if (pos + len > block) {
        if (pos) {
            const size_t n = block - pos;
            std::memcpy(buffer + pos, data, n);
            total += n;
            compress(false);
            data += n;
            len -= n;
            pos = 0;
        }
        if (len > block) {
            const size_t n = (len - 1) / block;
            blocks(total, data, n);
            total += n * block;
            data += n * block;
            len -= n * block;
        }
    }
    if (len) // an empty update may come with a null pointer
        std::memcpy(buffer + pos, data, len);
    pos += len;
    total += len;
}

template <class W, class Compress>
inline void blake2_final(const W* state, unsigned char* buffer, size_t pos, size_t hs, unsigned char* hash,
                         Compress&& compress)
{
    constexpr size_t block = 16 * sizeof(W);
    std::memset(buffer + pos, 0, block - pos);
    compress(true);
    for (size_t i = 0; i < hs / 8; i++)
        hash[i] = static_cast<unsigned char>(state[i / sizeof(W)] >> (8 * (i % sizeof(W))));
}

// x is added to a before b, so that only one addition waits for b.
#define G(a, b, c, d, x, y)                                                                                  \
    a = a + (x) + b;                                                                                         \
    d = rotr<W>(d ^ a, S::r1);                                                                               \
    c = c + d;                                                                                               \
    b = rotr<W>(b ^ c, S::r2);                                                                               \
    a = a + (y) + b;                                                                                         \
    d = rotr<W>(d ^ a, S::r3);                                                                               \
    c = c + d;                                                                                               \
    b = rotr<W>(b ^ c, S::r4)

// One round with its message indices fixed at compile time.
template <class W, size_t R> inline void blake2_round(W (&v)[16], const W (&m)[16])
{
    using S = blake2_shape<W>;
    constexpr const unsigned char* s = blake2_sigma[R];
    G(v[0], v[4], v[8], v[12], m[s[0]], m[s[1]]);
    G(v[1], v[5], v[9], v[13], m[s[2]], m[s[3]]);
    G(v[2], v[6], v[10], v[14], m[s[4]], m[s[5]]);
    G(v[3], v[7], v[11], v[15], m[s[6]], m[s[7]]);
    G(v[0], v[5], v[10], v[15], m[s[8]], m[s[9]]);
    G(v[1], v[6], v[11], v[12], m[s[10]], m[s[11]]);
    G(v[2], v[7], v[8], v[13], m[s[12]], m[s[13]]);
    G(v[3], v[4], v[9], v[14], m[s[14]], m[s[15]]);
}

#undef G

template <class W, size_t... R>
inline void blake2_rounds(W (&v)[16], const W (&m)[16], std::index_sequence<R...>)
{
    (blake2_round<W, R>(v, m), ...);
}

// The portable compression of one block; `total` is the byte count t, whose high word is zero for
// BLAKE2b.
template <class W>
inline void blake2_compress(W* state, const unsigned char* block, uint64_t total, bool last)
{
    using S = blake2_shape<W>;
    W m[16], v[16];
    for (int i = 0; i < 16; i++)
        if constexpr (sizeof(W) == 8)
            m[i] = load_le64(block + i * 8);
        else
            m[i] = load_le32(block + i * 4);
    for (int i = 0; i < 8; i++) {
        v[i] = state[i];
        v[i + 8] = S::iv()[i];
    }
    v[12] ^= static_cast<W>(total);
    if constexpr (sizeof(W) == 4)
        v[13] ^= static_cast<W>(total >> 32);
    v[14] ^= last ? static_cast<W>(~W(0)) : W(0);
    blake2_rounds(v, m, std::make_index_sequence<S::rounds>());
    // Word by word in general registers, where the rounds left them: as vectors, the words would
    // first go out to memory.
    for (int i = 0; i < 8; i++) {
        W x = v[i] ^ v[i + 8];
        __asm__("" : "+r"(x));
        state[i] ^= x;
    }
}

template <class W> void blake2_blocks(W* h, uint64_t total, const unsigned char* data, size_t blocks)
{
    W state[8];
    std::memcpy(state, h, sizeof state);
    for (size_t i = 0; i < blocks; i++, data += 16 * sizeof(W)) {
        total += 16 * sizeof(W);
        blake2_compress(state, data, total, false);
    }
    std::memcpy(h, state, sizeof state);
}

} // namespace

void blake2b_blocks_portable(uint64_t* h, uint64_t total, const unsigned char* data, size_t blocks)
{
    blake2_blocks(h, total, data, blocks);
}

void blake2s_blocks_portable(uint32_t* h, uint64_t total, const unsigned char* data, size_t blocks)
{
    blake2_blocks(h, total, data, blocks);
}

// ---- BLAKE2b ----

blake2b::blake2b(size_t hashsize) : hs(hashsize)
{
    state = static_cast<uint64_t*>(aligned_allocate(64, 64));
    try {
        buffer = static_cast<unsigned char*>(aligned_allocate(128, 64));
    } catch (...) {
        aligned_release(state);
        throw;
    }
    try {
        validate_hash_size(hashsize, 512);
        // One routine for every processor: the scalar rounds run the four column (or diagonal)
        // mixes side by side, where a vector form puts them in the lanes of one register and so
        // makes each round one chain of dependent instructions; with SSE4.1 and with AVX2 that
        // measured over 1.5 times slower.
        transform_fn = [this](bool last) { transform(last); };
    } catch (...) {
        aligned_release(buffer);
        aligned_release(state);
        throw;
    }
}

blake2b::~blake2b()
{
    clear();
    aligned_release(buffer);
    aligned_release(state);
}

void blake2b::init()
{
    blake2_init(state, hs, pos, total);
}

void blake2b::update(const unsigned char* data, size_t len)
{
    blake2_update<uint64_t>(
        buffer, pos, total, data, len, [this](bool last) { transform_fn(last); },
        [this](uint64_t t, const unsigned char* d, size_t n) { blake2_blocks(state, t, d, n); });
}

void blake2b::final(unsigned char* hash)
{
    blake2_final(state, buffer, pos, hs, hash, [this](bool last) { transform_fn(last); });
}

void blake2b::clear()
{
    zero_memory(state, 64);
    zero_memory(buffer, 128);
}

void blake2b::transform(bool last)
{
    blake2_compress(state, buffer, total, last);
}

// ---- BLAKE2s ----

blake2s::blake2s(size_t hashsize) : hs(hashsize)
{
    state = static_cast<uint32_t*>(aligned_allocate(32, 64));
    try {
        buffer = static_cast<unsigned char*>(aligned_allocate(64, 64));
    } catch (...) {
        aligned_release(state);
        throw;
    }
    try {
        validate_hash_size(hashsize, 256);
        transform_fn = [this](bool last) { transform(last); };
    } catch (...) {
        aligned_release(buffer);
        aligned_release(state);
        throw;
    }
}

blake2s::~blake2s()
{
    clear();
    aligned_release(buffer);
    aligned_release(state);
}

void blake2s::init()
{
    blake2_init(state, hs, pos, total);
}

void blake2s::update(const unsigned char* data, size_t len)
{
    blake2_update<uint32_t>(
        buffer, pos, total, data, len, [this](bool last) { transform_fn(last); },
        [this](uint64_t t, const unsigned char* d, size_t n) { blake2_blocks(state, t, d, n); });
}

void blake2s::final(unsigned char* hash)
{
    blake2_final(state, buffer, pos, hs, hash, [this](bool last) { transform_fn(last); });
}

void blake2s::clear()
{
    zero_memory(state, 32);
    zero_memory(buffer, 64);
}

void blake2s::transform(bool last)
{
    blake2_compress(state, buffer, total, last);
}

} // namespace cppcrypto
