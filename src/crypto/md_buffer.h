#pragma once
// The block buffering and padding of the Merkle-Damgard hashes (MD5, SHA-1, SHA-2): whole blocks
// go to the compression straight from the caller's data, only a tail waits in the buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cppcrypto {
namespace detail {

// `compress(blocks, count)` takes count consecutive blocks; `total` counts bits.
template <size_t Block, class Compress>
inline void md_update(unsigned char* buffer, size_t& pos, uint64_t& total, const unsigned char* data,
                      size_t len, Compress&& compress)
{
    if (pos && pos + len >= Block) {
        std::memcpy(buffer + pos, data, Block - pos);
        compress(buffer, 1);
        total += (Block - pos) * 8;
        data += Block - pos;
        len -= Block - pos;
        pos = 0;
    }
    if (len >= Block) {
        const size_t blocks = len / Block;
        compress(const_cast<unsigned char*>(data), blocks);
        total += blocks * Block * 8;
        data += blocks * Block;
        len -= blocks * Block;
    }
    if (len) // an empty update may come with a null pointer
        std::memcpy(buffer + pos, data, len);
    pos += len;
    total += len * 8;
}

// 0x80, zeros and the bit count, which `store(at, total)` writes into the last 8 bytes; a
// 128-byte block has a 16-byte count whose high half stays zero.
template <size_t Block, class Compress, class Store>
inline void md_pad(unsigned char* buffer, size_t pos, uint64_t total, Compress&& compress, Store&& store)
{
    constexpr size_t countAt = Block - (Block == 128 ? 16 : 8);
    buffer[pos++] = 0x80;
    if (pos > countAt) {
        std::memset(buffer + pos, 0, Block - pos);
        compress(buffer, 1);
        pos = 0;
    }
    std::memset(buffer + pos, 0, Block - 8 - pos);
    store(buffer + Block - 8, total);
    compress(buffer, 1);
}

} // namespace detail
} // namespace cppcrypto
