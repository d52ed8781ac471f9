#pragma once
// Processor-specific SHA block routines; each updates the chaining words in place.
#include <cstdint>

namespace cppcrypto {

void sha256_transform_ssse3(const void* data, uint32_t* state, uint64_t blocks);
void sha256_transform_avx2(const void* data, uint32_t* state, uint64_t blocks);
void sha256_transform_sse2(uint32_t* state, const void* data, uint64_t length);
void sha256_transform_shani(const void* data, uint32_t* state, uint64_t blocks);
void sha512_transform_ssse3(const void* data, uint64_t* state, uint64_t blocks);
void sha512_transform_avx2(const void* data, uint64_t* state, uint64_t blocks);
// Reaches the SSSE3 routine through a pointer resolved on the first call.
void sha1_transform_ssse3(uint32_t* state, const void* data, uint64_t blocks);
void sha1_transform_avx2(uint32_t* state, const void* data, uint64_t blocks);
void sha1_transform_shani(uint32_t* state, const void* data, uint64_t blocks);

extern const uint32_t sha256_k[64];
extern const uint64_t sha512_k[80];

} // namespace cppcrypto
