#include "reference.h"

#include <openssl/engine.h>
#include <openssl/evp.h>
#include <openssl/objects.h>

#include <random>
#include <stdexcept>

namespace crypto_test {

bytes from_hex(const std::string& hex)
{
    bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string to_hex(const unsigned char* p, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bytes reversed(bytes b)
{
    return bytes(b.rbegin(), b.rend());
}

bytes random_bytes(size_t n, uint32_t seed)
{
    std::mt19937 gen(seed);
    bytes b(n);
    for (auto& c : b)
        c = static_cast<unsigned char>(gen());
    return b;
}

std::vector<feature_set> runnable_feature_sets()
{
    using cppcrypto::processor_features;
    processor_features::detect();
    const std::vector<feature_set> all = {
        {"none", 0, 0, 0},
        {"sse2", 0, 0x4000000, 0},
        {"ssse3", 0x200, 0x4000000, 0},
        {"sse41", 0x80200, 0x4000000, 0},
        {"avx2_bmi2", 0x80200, 0x4000000, 0x120},
        {"sha_ext", 0x80200, 0x4000000, 0x20000120},
    };
    std::vector<feature_set> out;
    for (const auto& f : all)
        if ((f.leaf1_ecx & ~processor_features::leaf1_ecx) == 0 &&
            (f.leaf1_edx & ~processor_features::leaf1_edx) == 0 &&
            (f.leaf7_ebx & ~processor_features::leaf7_ebx) == 0)
            out.push_back(f);
    return out;
}

bytes digest(cppcrypto::crypto_hash& h, const bytes& msg)
{
    bytes out(h.hashsize() / 8);
    h.init();
    h.update(msg.data(), msg.size());
    h.final(out.data());
    return out;
}

bytes digest_split(cppcrypto::crypto_hash& h, const bytes& msg, uint32_t seed)
{
    std::mt19937 gen(seed);
    bytes out(h.hashsize() / 8);
    h.init();
    size_t done = 0;
    while (done < msg.size()) {
        // Mostly small pieces, sometimes several blocks at once.
        size_t piece = gen() % 4 == 0 ? gen() % 600 : gen() % 70;
        piece = std::min(piece, msg.size() - done);
        h.update(msg.data() + done, piece);
        done += piece;
    }
    h.final(out.data());
    return out;
}

bytes openssl_digest(const char* name, const bytes& msg)
{
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    if (!md)
        throw std::runtime_error(std::string("OpenSSL lacks ") + name);
    bytes out(EVP_MAX_MD_SIZE);
    unsigned n = 0;
    EVP_Digest(msg.data(), msg.size(), out.data(), &n, md, nullptr);
    EVP_MD_free(md);
    out.resize(n);
    return out;
}

namespace {
ENGINE* gost_engine()
{
    static ENGINE* e = [] {
        ENGINE* eng = ENGINE_by_id("gost");
        if (eng && !ENGINE_init(eng)) {
            ENGINE_free(eng);
            eng = nullptr;
        }
        return eng;
    }();
    return e;
}
} // namespace

bool gost_engine_available()
{
    return gost_engine() != nullptr;
}

bytes engine_streebog(size_t bits, const bytes& msg)
{
    ENGINE* e = gost_engine();
    const EVP_MD* md =
        ENGINE_get_digest(e, bits == 256 ? NID_id_GostR3411_2012_256 : NID_id_GostR3411_2012_512);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bytes out(64);
    unsigned n = 0;
    EVP_DigestInit_ex(ctx, md, e);
    EVP_DigestUpdate(ctx, msg.data(), msg.size());
    EVP_DigestFinal_ex(ctx, out.data(), &n);
    EVP_MD_CTX_free(ctx);
    out.resize(n);
    return out;
}

bytes engine_kuznyechik_ctr(const bytes& key, const bytes& iv, const bytes& msg)
{
    ENGINE* e = gost_engine();
    const EVP_CIPHER* c = ENGINE_get_cipher(e, NID_kuznyechik_ctr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    bytes out(msg.size() + 16);
    int n = 0, m = 0;
    EVP_EncryptInit_ex(ctx, c, e, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, out.data(), &n, msg.data(), static_cast<int>(msg.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(n + m));
    return out;
}

} // namespace crypto_test
