#include "ctr.h"

#include "crypto_hash.h"
#include "crypto_util.h"

#include <emmintrin.h>
#include <memory>

namespace cppcrypto {

using namespace detail;

stream_cipher::~stream_cipher() {}

ctr::ctr(const block_cipher& c) : block_bytes(c.blocksize() / 8)
{
    std::unique_ptr<block_cipher> owned(c.clone());
    std::unique_ptr<unsigned char[]> ks(new unsigned char[block_bytes]);
    std::unique_ptr<unsigned char[]> cn(new unsigned char[block_bytes]);
    cipher = owned.release();
    keystream = ks.release();
    counter = cn.release();
    position = 0;
}

ctr::~ctr()
{
    clear();
    delete[] keystream;
    delete[] counter;
    delete cipher;
}

void ctr::clear()
{
    zero_memory(keystream, block_bytes);
    zero_memory(counter, block_bytes);
    cipher->clear();
}

void ctr::init(const unsigned char* key, size_t /*keylen*/, const unsigned char* iv, size_t ivlen)
{
    cipher->init(key, block_cipher::encrypt);
    // Reading past the block would overrun the counter buffer.
    if (ivlen > block_bytes)
        ivlen = block_bytes;
    if (ivlen)
        std::memcpy(counter, iv, ivlen);
    std::memset(counter + ivlen, 0, block_bytes - ivlen);
    position = 0;
}

void ctr::encrypt(const unsigned char* in, size_t len, unsigned char* out)
{
    size_t i = 0;
    if (position) {
        while (len && position < block_bytes) {
            out[i] = in[i] ^ keystream[position++];
            i++;
            len--;
        }
        if (!len)
            return;
    }
    position = 0;
    const bool wide = processor_features::has_sse2();
    if (block_bytes == 16 && len >= 16) {
        // The counter stays in two registers and each block's input is written with one
        // 16-byte store: a byte-wise increment in memory would make the next block's load wait
        // for that store to retire, which keeps consecutive blocks from overlapping.
        uint64_t hi = load_be64(counter), lo = load_be64(counter + 8);
        alignas(16) unsigned char block[16];
        alignas(16) unsigned char ks[16];
        do {
            const __m128i c = _mm_set_epi64x(static_cast<long long>(__builtin_bswap64(lo)),
                                             static_cast<long long>(__builtin_bswap64(hi)));
            _mm_store_si128(reinterpret_cast<__m128i*>(block), c);
            cipher->encrypt_block(block, ks);
            if (++lo == 0)
                ++hi;
            if (wide) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
                const __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(ks));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_xor_si128(d, k));
            } else {
                for (size_t j = 0; j < 16; j++)
                    out[i + j] = in[i + j] ^ ks[j];
            }
            i += 16;
            len -= 16;
        } while (len >= 16);
        store_be64(counter, hi);
        store_be64(counter + 8, lo);
        std::memcpy(keystream, ks, 16);
        zero_memory(block, sizeof(block));
        zero_memory(ks, sizeof(ks));
    }
    while (len) {
        cipher->encrypt_block(counter, keystream);
        for (size_t j = block_bytes; j-- > 0;)
            if (++counter[j])
                break;
        if (len >= block_bytes) {
            if (wide && block_bytes == 16) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
                const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keystream));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_xor_si128(d, k));
            } else {
                for (size_t j = 0; j < block_bytes; j++)
                    out[i + j] = in[i + j] ^ keystream[j];
            }
            i += block_bytes;
            len -= block_bytes;
        } else {
            for (size_t j = 0; j < len; j++)
                out[i + j] = in[i + j] ^ keystream[j];
            position = len;
            len = 0;
        }
    }
}

void ctr::decrypt(const unsigned char* in, size_t len, unsigned char* out)
{
    encrypt(in, len, out);
}

} // namespace cppcrypto
