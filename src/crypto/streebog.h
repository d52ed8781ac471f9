#pragma once
// Streebog, the hash function of GOST R 34.11-2012 (RFC 6986), with 256- or 512-bit output.
#include "crypto_hash.h"

namespace cppcrypto {

class streebog : public crypto_hash
{
public:
    explicit streebog(size_t hashsize = 512);
    ~streebog() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return hs; }
    size_t blocksize() override { return 512; }
    crypto_hash* clone() override { return new streebog(hs); }
    void clear() override;

    void transform(bool final_stage);

private:
    // The compression of one 64-byte block, wherever it is held.
    void compress(const unsigned char* block, bool final_stage);

    uint64_t* state;
    uint64_t* sum;
    unsigned char* buffer;
    size_t hs;
    size_t pos = 0;
    uint64_t total = 0;
};

// The vector compressions: h = g_N(h, m) in place.
void streebog_transform_sse41(uint64_t* h, uint64_t n, const uint64_t* m, const uint64_t (*lps)[256],
                              const uint64_t (*c)[8]);
void streebog_transform_sse2(uint64_t* h, uint64_t n, const uint64_t* m, const uint64_t (*lps)[256],
                             const uint64_t (*c)[8]);

} // namespace cppcrypto
