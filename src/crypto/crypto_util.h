#pragma once
// Small helpers shared by the primitives: aligned buffers, byte order, rotations, wiping.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace cppcrypto {
namespace detail {

inline void* aligned_allocate(size_t size, size_t alignment)
{
    void* p = nullptr;
    if (posix_memalign(&p, alignment, size) != 0)
        throw std::bad_alloc();
    return p;
}

inline void aligned_release(void* p)
{
    std::free(p);
}

// Volatile stores so that wiping secret state survives dead-store elimination.
inline void zero_memory(void* p, size_t n)
{
    volatile unsigned char* v = static_cast<volatile unsigned char*>(p);
    while (n--)
        *v++ = 0;
}

inline uint32_t rotl32(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}
inline uint32_t rotr32(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}
inline uint64_t rotl64(uint64_t x, int n)
{
    return (x << n) | (x >> (64 - n));
}
inline uint64_t rotr64(uint64_t x, int n)
{
    return (x >> n) | (x << (64 - n));
}

inline uint32_t load_be32(const void* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return __builtin_bswap32(v);
}
inline uint64_t load_be64(const void* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}
inline uint32_t load_le32(const void* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline uint64_t load_le64(const void* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void store_be32(void* p, uint32_t v)
{
    v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}
inline void store_be64(void* p, uint64_t v)
{
    v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}
inline void store_le32(void* p, uint32_t v)
{
    std::memcpy(p, &v, 4);
}
inline void store_le64(void* p, uint64_t v)
{
    std::memcpy(p, &v, 8);
}

} // namespace detail
} // namespace cppcrypto
