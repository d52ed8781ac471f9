#include "kuznyechik.h"

#include "crypto_util.h"
#include "gost_tables.h"

#include <emmintrin.h>

namespace cppcrypto {

using namespace detail;

namespace {

unsigned char gf_mul(unsigned a, unsigned b)
{
    unsigned r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        a <<= 1;
        if (a & 0x100)
            a ^= 0x1C3;
        b >>= 1;
    }
    return static_cast<unsigned char>(r);
}

const unsigned char l_coef[16] = {148, 32, 133, 16, 194, 192, 1, 251, 1, 192, 194, 16, 133, 32, 148, 1};

void l_forward(unsigned char* b)
{
    for (int round = 0; round < 16; round++) {
        unsigned char x = 0;
        for (int j = 0; j < 16; j++)
            x ^= gf_mul(b[j], l_coef[j]);
        std::memmove(b + 1, b, 15);
        b[0] = x;
    }
}

void l_inverse(unsigned char* b)
{
    for (int round = 0; round < 16; round++) {
        unsigned char x = b[0];
        std::memmove(b, b + 1, 15);
        for (int j = 0; j < 15; j++)
            x ^= gf_mul(b[j], l_coef[j]);
        b[15] = x;
    }
}

// LS, ILS and the iteration constants, computed once from pi and the linear map.
struct kuznyechik_tables
{
    alignas(64) uint64_t ls[16][256][2];
    alignas(64) uint64_t ils[16][256][2];
    uint64_t c[32][2];
    unsigned char pi_inv[256];

    kuznyechik_tables()
    {
        for (int v = 0; v < 256; v++)
            pi_inv[gost_pi[v]] = static_cast<unsigned char>(v);
        for (int j = 0; j < 16; j++)
            for (int v = 0; v < 256; v++) {
                unsigned char b[16] = {};
                b[j] = gost_pi[v];
                l_forward(b);
                std::memcpy(ls[j][v], b, 16);
                unsigned char d[16] = {};
                d[j] = pi_inv[v];
                l_inverse(d);
                std::memcpy(ils[j][v], d, 16);
            }
        for (int i = 0; i < 32; i++) {
            unsigned char b[16] = {};
            b[15] = static_cast<unsigned char>(i + 1);
            l_forward(b);
            std::memcpy(c[i], b, 16);
        }
    }
};

const kuznyechik_tables& tables()
{
    static const kuznyechik_tables t;
    return t;
}

// XOR over j of table[j][byte j of x].
inline void lookup(const uint64_t (*table)[256][2], uint64_t x0, uint64_t x1, uint64_t& r0, uint64_t& r1)
{
    uint64_t a = 0, b = 0;
    for (int j = 0; j < 8; j++) {
        const uint64_t* e = table[j][(x0 >> (8 * j)) & 0xff];
        a ^= e[0];
        b ^= e[1];
    }
    for (int j = 0; j < 8; j++) {
        const uint64_t* e = table[8 + j][(x1 >> (8 * j)) & 0xff];
        a ^= e[0];
        b ^= e[1];
    }
    r0 = a;
    r1 = b;
}

} // namespace

kuznyechik::~kuznyechik()
{
    clear();
}

void kuznyechik::clear()
{
    zero_memory(round_keys, sizeof(round_keys));
}

bool kuznyechik::init(const unsigned char* key, cipher_direction direction)
{
    const kuznyechik_tables& t = tables();
    uint64_t a1[2], a0[2];
    std::memcpy(a1, key, 16);
    std::memcpy(a0, key + 16, 16);
    std::memcpy(round_keys[0], a1, 16);
    std::memcpy(round_keys[1], a0, 16);
    for (int i = 0; i < 32; i++) {
        uint64_t r0, r1;
        lookup(t.ls, a1[0] ^ t.c[i][0], a1[1] ^ t.c[i][1], r0, r1);
        r0 ^= a0[0];
        r1 ^= a0[1];
        a0[0] = a1[0];
        a0[1] = a1[1];
        a1[0] = r0;
        a1[1] = r1;
        if ((i + 1) % 8 == 0) {
            const int k = (i + 1) / 4;
            std::memcpy(round_keys[k], a1, 16);
            std::memcpy(round_keys[k + 1], a0, 16);
        }
    }
    if (direction == decrypt) {
        for (int i = 1; i < 10; i++) {
            unsigned char b[16];
            std::memcpy(b, round_keys[i], 16);
            for (int j = 0; j < 16; j++)
                b[j] = gost_pi[b[j]];
            uint64_t x[2];
            std::memcpy(x, b, 16);
            lookup(t.ils, x[0], x[1], round_keys[i][0], round_keys[i][1]);
        }
    }
    zero_memory(a0, sizeof(a0));
    zero_memory(a1, sizeof(a1));
    return true;
}

void kuznyechik::encrypt_block(const unsigned char* in, unsigned char* out)
{
    // Each table entry is one 16-byte row; four partial sums keep the XOR chain short.
    const __m128i(*ls)[256] = reinterpret_cast<const __m128i(*)[256]>(tables().ls);
    const __m128i* rk = reinterpret_cast<const __m128i*>(round_keys);
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    for (int i = 0; i < 9; i++) {
        x = _mm_xor_si128(x, _mm_load_si128(rk + i));
        uint64_t lo = static_cast<uint64_t>(_mm_cvtsi128_si64(x));
        uint64_t hi = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(x, x)));
        __m128i s0 = _mm_load_si128(&ls[0][lo & 0xff]);
        __m128i s1 = _mm_load_si128(&ls[1][(lo >> 8) & 0xff]);
        __m128i s2 = _mm_load_si128(&ls[8][hi & 0xff]);
        __m128i s3 = _mm_load_si128(&ls[9][(hi >> 8) & 0xff]);
        for (int j = 2; j < 8; j += 2) {
            lo >>= 16;
            hi >>= 16;
            s0 = _mm_xor_si128(s0, _mm_load_si128(&ls[j][lo & 0xff]));
            s1 = _mm_xor_si128(s1, _mm_load_si128(&ls[j + 1][(lo >> 8) & 0xff]));
            s2 = _mm_xor_si128(s2, _mm_load_si128(&ls[j + 8][hi & 0xff]));
            s3 = _mm_xor_si128(s3, _mm_load_si128(&ls[j + 9][(hi >> 8) & 0xff]));
        }
        x = _mm_xor_si128(_mm_xor_si128(s0, s1), _mm_xor_si128(s2, s3));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_xor_si128(x, _mm_load_si128(rk + 9)));
}

void kuznyechik::decrypt_block(const unsigned char* in, unsigned char* out)
{
    const kuznyechik_tables& t = tables();
    unsigned char b[16];
    for (int j = 0; j < 16; j++)
        b[j] = gost_pi[in[j]];
    uint64_t x0, x1;
    lookup(t.ils, load_le64(b), load_le64(b + 8), x0, x1);
    x0 ^= round_keys[9][0];
    x1 ^= round_keys[9][1];
    for (int i = 8; i >= 1; i--) {
        lookup(t.ils, x0, x1, x0, x1);
        x0 ^= round_keys[i][0];
        x1 ^= round_keys[i][1];
    }
    store_le64(b, x0);
    store_le64(b + 8, x1);
    for (int j = 0; j < 16; j++)
        out[j] = t.pi_inv[b[j]] ^ reinterpret_cast<const unsigned char*>(round_keys[0])[j];
}

} // namespace cppcrypto
