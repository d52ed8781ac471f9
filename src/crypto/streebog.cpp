#include "streebog.h"

#include "crypto_util.h"
#include "gost_tables.h"

namespace cppcrypto {

using namespace detail;

namespace detail {

const unsigned char gost_pi[256] = {
    252, 238, 221, 17,  207, 110, 49,  22,  251, 196, 250, 218, 35,  197, 4,   77,  233, 119, 240, 219,
    147, 46,  153, 186, 23,  54,  241, 187, 20,  205, 95,  193, 249, 24,  101, 90,  226, 92,  239, 33,
    129, 28,  60,  66,  139, 1,   142, 79,  5,   132, 2,   174, 227, 106, 143, 160, 6,   11,  237, 152,
    127, 212, 211, 31,  235, 52,  44,  81,  234, 200, 72,  171, 242, 42,  104, 162, 253, 58,  206, 204,
    181, 112, 14,  86,  8,   12,  118, 18,  191, 114, 19,  71,  156, 183, 93,  135, 21,  161, 150, 41,
    16,  123, 154, 199, 243, 145, 120, 111, 157, 158, 178, 177, 50,  117, 25,  61,  255, 53,  138, 126,
    109, 84,  198, 128, 195, 189, 13,  87,  223, 245, 36,  169, 62,  168, 67,  201, 215, 121, 214, 246,
    124, 34,  185, 3,   224, 15,  236, 222, 122, 148, 176, 188, 220, 232, 40,  80,  78,  51,  10,  74,
    167, 151, 96,  115, 30,  0,   98,  68,  26,  184, 56,  130, 100, 159, 38,  65,  173, 69,  70,  146,
    39,  94,  85,  47,  140, 163, 165, 125, 105, 213, 149, 59,  7,   88,  179, 64,  134, 172, 29,  247,
    48,  55,  107, 228, 136, 217, 231, 137, 225, 27,  131, 73,  76,  63,  248, 254, 141, 83,  170, 144,
    202, 216, 133, 97,  32,  113, 103, 164, 45,  43,  9,   91,  203, 155, 37,  208, 190, 229, 108, 82,
    89,  166, 116, 210, 230, 244, 180, 192, 209, 102, 175, 194, 57,  75,  99,  182};

// Rows of the matrix A, the first acting on the most significant bit.
const uint64_t streebog_a[64] = {
    0x8e20faa72ba0b470ull, 0x47107ddd9b505a38ull, 0xad08b0e0c3282d1cull, 0xd8045870ef14980eull,
    0x6c022c38f90a4c07ull, 0x3601161cf205268dull, 0x1b8e0b0e798c13c8ull, 0x83478b07b2468764ull,
    0xa011d380818e8f40ull, 0x5086e740ce47c920ull, 0x2843fd2067adea10ull, 0x14aff010bdd87508ull,
    0x0ad97808d06cb404ull, 0x05e23c0468365a02ull, 0x8c711e02341b2d01ull, 0x46b60f011a83988eull,
    0x90dab52a387ae76full, 0x486dd4151c3dfdb9ull, 0x24b86a840e90f0d2ull, 0x125c354207487869ull,
    0x092e94218d243cbaull, 0x8a174a9ec8121e5dull, 0x4585254f64090fa0ull, 0xaccc9ca9328a8950ull,
    0x9d4df05d5f661451ull, 0xc0a878a0a1330aa6ull, 0x60543c50de970553ull, 0x302a1e286fc58ca7ull,
    0x18150f14b9ec46ddull, 0x0c84890ad27623e0ull, 0x0642ca05693b9f70ull, 0x0321658cba93c138ull,
    0x86275df09ce8aaa8ull, 0x439da0784e745554ull, 0xafc0503c273aa42aull, 0xd960281e9d1d5215ull,
    0xe230140fc0802984ull, 0x71180a8960409a42ull, 0xb60c05ca30204d21ull, 0x5b068c651810a89eull,
    0x456c34887a3805b9ull, 0xac361a443d1c8cd2ull, 0x561b0d22900e4669ull, 0x2b838811480723baull,
    0x9bcf4486248d9f5dull, 0xc3e9224312c8c1a0ull, 0xeffa11af0964ee50ull, 0xf97d86d98a327728ull,
    0xe4fa2054a80b329cull, 0x727d102a548b194eull, 0x39b008152acb8227ull, 0x9258048415eb419dull,
    0x492c024284fbaec0ull, 0xaa16012142f35760ull, 0x550b8e9e21f7a530ull, 0xa48b474f9ef5dc18ull,
    0x70a6a56e2440598eull, 0x3853dc371220a247ull, 0x1ca76e95091051adull, 0x0edd37c48a08a6d8ull,
    0x07e095624504536cull, 0x8d70c431ac02a736ull, 0xc83862965601dd1bull, 0x641c314b2b8ee083ull};

// C1..C12, least significant word first.
alignas(16) const uint64_t streebog_c[12][8] = {
    {0xdd806559f2a64507ull, 0x05767436cc744d23ull, 0xa2422a08a460d315ull, 0x4b7ce09192676901ull,
     0x714eb88d7585c4fcull, 0x2f6a76432e45d016ull, 0xebcb2f81c0657c1full, 0xb1085bda1ecadae9ull},
    {0xe679047021b19bb7ull, 0x55dda21bd7cbcd56ull, 0x5cb561c2db0aa7caull, 0x9ab5176b12d69958ull,
     0x61d55e0f16b50131ull, 0xf3feea720a232b98ull, 0x4fe39d460f70b5d7ull, 0x6fa3b58aa99d2f1aull},
    {0x991e96f50aba0ab2ull, 0xc2b6f443867adb31ull, 0xc1c93a376062db09ull, 0xd3e20fe490359eb1ull,
     0xf2ea7514b1297b7bull, 0x06f15e5f529c1f8bull, 0x0a39fc286a3d8435ull, 0xf574dcac2bce2fc7ull},
    {0x220cbebc84e3d12eull, 0x3453eaa193e837f1ull, 0xd8b71333935203beull, 0xa9d72c82ed03d675ull,
     0x9d721cad685e353full, 0x488e857e335c3c7dull, 0xf948e1a05d71e4ddull, 0xef1fdfb3e81566d2ull},
    {0x601758fd7c6cfe57ull, 0x7a56a27ea9ea63f5ull, 0xdfff00b723271a16ull, 0xbfcd1747253af5a3ull,
     0x359e35d7800fffbdull, 0x7f151c1f1686104aull, 0x9a3f410c6ca92363ull, 0x4bea6bacad474799ull},
    {0xfa68407a46647d6eull, 0xbf71c57236904f35ull, 0x0af21f66c2bec6b6ull, 0xcffaa6b71c9ab7b4ull,
     0x187f9ab49af08ec6ull, 0x2d66c4f95142a46cull, 0x6fa4c33b7a3039c0ull, 0xae4faeae1d3ad3d9ull},
    {0x8886564d3a14d493ull, 0x3517454ca23c4af3ull, 0x06476983284a0504ull, 0x0992abc52d822c37ull,
     0xd3473e33197a93c9ull, 0x399ec6c7e6bf87c9ull, 0x51ac86febf240954ull, 0xf4c70e16eeaac5ecull},
    {0xa47f0dd4bf02e71eull, 0x36acc2355951a8d9ull, 0x69d18d2bd1a5c42full, 0xf4892bcb929b0690ull,
     0x89b4443b4ddbc49aull, 0x4eb7f8719c36de1eull, 0x03e7aa020c6e4141ull, 0x9b1f5b424d93c9a7ull},
    {0x7261445183235adbull, 0x0e38dc92cb1f2a60ull, 0x7b2b8a9aa6079c54ull, 0x800a440bdbb2ceb1ull,
     0x3cd955b7e00d0984ull, 0x3a7d3a1b25894224ull, 0x944c9ad8ec165fdeull, 0x378f5a541631229bull},
    {0x74b4c7fb98459cedull, 0x3698fad1153bb6c3ull, 0x7a1e6c303b7652f4ull, 0x9fe76702af69334bull,
     0x1fffe18a1b336103ull, 0x8941e71cff8a78dbull, 0x382ae548b2e4f3f3ull, 0xabbedea680056f52ull},
    {0x6bcaa4cd81f32d1bull, 0xdea2594ac06fd85dull, 0xefbacd1d7d476e98ull, 0x8a1d71efea48b9caull,
     0x2001802114846679ull, 0xd8fa6bbbebab0761ull, 0x3002c6cd635afe94ull, 0x7bcd9ed0efc889fbull},
    {0x48bc924af11bd720ull, 0xfaf417d5d9b21b99ull, 0xe71da4aa88e12852ull, 0x5d80ef9d1891cc86ull,
     0xf82012d430219f9bull, 0xcda43c32bcdf1d77ull, 0xd21380b00449b17aull, 0x378ee767f11631baull}};

namespace {
struct lps_table
{
    alignas(64) uint64_t t[8][256];
    lps_table()
    {
        for (int j = 0; j < 8; j++)
            for (int v = 0; v < 256; v++) {
                const uint64_t x = static_cast<uint64_t>(gost_pi[v]) << (8 * j);
                uint64_t r = 0;
                for (int k = 0; k < 64; k++)
                    if (x >> k & 1)
                        r ^= streebog_a[63 - k];
                t[j][v] = r;
            }
    }
};
} // namespace

const uint64_t (*streebog_lps())[256]
{
    static const lps_table table;
    return table.t;
}

} // namespace detail

namespace {

inline void lps(const uint64_t* x, uint64_t* out, const uint64_t (*t)[256])
{
    for (int i = 0; i < 8; i++) {
        const int s = 8 * i;
        out[i] = t[0][(x[0] >> s) & 0xff] ^ t[1][(x[1] >> s) & 0xff] ^ t[2][(x[2] >> s) & 0xff] ^
                 t[3][(x[3] >> s) & 0xff] ^ t[4][(x[4] >> s) & 0xff] ^ t[5][(x[5] >> s) & 0xff] ^
                 t[6][(x[6] >> s) & 0xff] ^ t[7][(x[7] >> s) & 0xff];
    }
}

void streebog_portable(uint64_t* h, uint64_t n, const uint64_t* m, const uint64_t (*t)[256])
{
    uint64_t k[8], v[8], tmp[8];
    for (int i = 0; i < 8; i++)
        tmp[i] = h[i];
    tmp[0] ^= n;
    lps(tmp, k, t);
    for (int i = 0; i < 8; i++)
        tmp[i] = m[i] ^ k[i];
    lps(tmp, v, t);
    for (int r = 0; r < 12; r++) {
        for (int i = 0; i < 8; i++)
            tmp[i] = k[i] ^ streebog_c[r][i];
        lps(tmp, k, t);
        if (r < 11) {
            for (int i = 0; i < 8; i++)
                tmp[i] = v[i] ^ k[i];
            lps(tmp, v, t);
        }
    }
    for (int i = 0; i < 8; i++)
        h[i] ^= v[i] ^ k[i] ^ m[i];
}

} // namespace

streebog::streebog(size_t hashsize) : hs(hashsize)
{
    state = static_cast<uint64_t*>(aligned_allocate(64, 32));
    sum = static_cast<uint64_t*>(aligned_allocate(64, 32));
    buffer = static_cast<unsigned char*>(aligned_allocate(64, 32));
    try {
        validate_hash_size(hashsize, {256, 512});
    } catch (...) {
        aligned_release(buffer);
        aligned_release(sum);
        aligned_release(state);
        throw;
    }
}

streebog::~streebog()
{
    clear();
    aligned_release(buffer);
    aligned_release(sum);
    aligned_release(state);
}

void streebog::init()
{
    std::memset(state, hs == 256 ? 0x01 : 0x00, 64);
    std::memset(sum, 0, 64);
    pos = 0;
    total = 0;
}

void streebog::clear()
{
    zero_memory(state, 64);
    zero_memory(sum, 64);
    zero_memory(buffer, 64);
}

void streebog::transform(bool final_stage)
{
    compress(buffer, final_stage);
}

void streebog::compress(const unsigned char* block, bool final_stage)
{
    const uint64_t n = final_stage ? 0 : total;
    uint64_t m[8];
    std::memcpy(m, block, 64);
    const uint64_t(*t)[256] = streebog_lps();
    if (processor_features::has_sse41())
        streebog_transform_sse41(state, n, m, t, streebog_c);
    else if (processor_features::has_sse2())
        streebog_transform_sse2(state, n, m, t, streebog_c);
    else
        streebog_portable(state, n, m, t);
    if (!final_stage) {
        unsigned carry = 0;
        for (int i = 0; i < 8; i++) {
            const uint64_t a = sum[i];
            const uint64_t s = a + m[i];
            const uint64_t r = s + carry;
            carry = (s < a) | (r < s);
            sum[i] = r;
        }
    }
}

void streebog::update(const unsigned char* data, size_t len)
{
    if (pos && pos + len >= 64) {
        std::memcpy(buffer + pos, data, 64 - pos);
        transform(false);
        total += 512;
        data += 64 - pos;
        len -= 64 - pos;
        pos = 0;
    }
    // Whole blocks are compressed from the caller's data, without a pass through the buffer.
    for (; len >= 64; data += 64, len -= 64) {
        compress(data, false);
        total += 512;
    }
    // An empty message may come as a null pointer, which memcpy must not be given.
    if (len)
        std::memcpy(buffer + pos, data, len);
    pos += len;
}

void streebog::final(unsigned char* hash)
{
    buffer[pos] = 0x01;
    std::memset(buffer + pos + 1, 0, 63 - pos);
    transform(false);
    total += 8 * pos;
    std::memset(buffer, 0, 64);
    store_le64(buffer, total);
    transform(true);
    std::memcpy(buffer, sum, 64);
    transform(true);
    std::memcpy(hash, reinterpret_cast<unsigned char*>(state) + (64 - hs / 8), hs / 8);
}

} // namespace cppcrypto
