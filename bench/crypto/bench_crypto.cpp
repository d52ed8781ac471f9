// Throughput of each primitive next to OpenSSL's (and the GOST engine's), in rounds that
// alternate ours and the reference, on 16 KiB and 1 MiB messages; prints min / median / max of
// the per-round speed ratios. OpenSSL's SHA extensions are masked (OPENSSL_ia32cap), since our
// routines have no such variant.
//   bench_crypto [filter]    (only the primitives whose name contains filter)
#include "blake2.h"
#include "ctr.h"
#include "hmac.h"
#include "kuznyechik.h"
#include "md5.h"
#include "rounds.h"
#include "sha1.h"
#include "sha256.h"
#include "sha512.h"
#include "skein256.h"
#include "skein512.h"
#include "streebog.h"

#include <benchmark/benchmark.h>
#include <openssl/engine.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/objects.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const unsigned char bench_key[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                     17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const unsigned char bench_iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};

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

// One side of a pair: processes one message of the given size.
using job = std::function<void(const std::vector<unsigned char>& message)>;
using maker = std::function<job()>;

maker ours_hash(std::function<cppcrypto::crypto_hash*()> make)
{
    return [make] {
        std::shared_ptr<cppcrypto::crypto_hash> h(make());
        return job([h](const std::vector<unsigned char>& m) {
            unsigned char out[128];
            h->hash_string(m.data(), m.size(), out);
            benchmark::DoNotOptimize(out);
        });
    };
}

maker reference_md(const EVP_MD* md, ENGINE* e)
{
    return [md, e] {
        std::shared_ptr<EVP_MD_CTX> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        return job([ctx, md, e](const std::vector<unsigned char>& m) {
            unsigned char out[128];
            unsigned n = 0;
            EVP_DigestInit_ex(ctx.get(), md, e);
            EVP_DigestUpdate(ctx.get(), m.data(), m.size());
            EVP_DigestFinal_ex(ctx.get(), out, &n);
            benchmark::DoNotOptimize(out);
        });
    };
}

maker ours_hmac()
{
    return [] {
        auto sha = std::make_shared<cppcrypto::sha256>();
        auto h = std::make_shared<cppcrypto::hmac>(*sha, "benchmark key");
        return job([sha, h](const std::vector<unsigned char>& m) {
            unsigned char out[32];
            h->hash_string(m.data(), m.size(), out);
            benchmark::DoNotOptimize(out);
        });
    };
}

maker reference_hmac()
{
    return [] {
        return job([](const std::vector<unsigned char>& m) {
            unsigned char out[32];
            unsigned n = 0;
            HMAC(EVP_sha256(), "benchmark key", 13, m.data(), m.size(), out, &n);
            benchmark::DoNotOptimize(out);
        });
    };
}

maker ours_ctr()
{
    return [] {
        auto k = std::make_shared<cppcrypto::kuznyechik>();
        auto c = std::make_shared<cppcrypto::ctr>(*k);
        auto out = std::make_shared<std::vector<unsigned char>>();
        return job([k, c, out](const std::vector<unsigned char>& m) {
            out->resize(m.size());
            c->init(bench_key, 32, bench_iv, 8);
            c->encrypt(m.data(), m.size(), out->data());
            benchmark::DoNotOptimize(out->data());
        });
    };
}

maker engine_ctr()
{
    return [] {
        ENGINE* e = gost_engine();
        const EVP_CIPHER* cipher = ENGINE_get_cipher(e, NID_kuznyechik_ctr);
        std::shared_ptr<EVP_CIPHER_CTX> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        auto out = std::make_shared<std::vector<unsigned char>>();
        return job([e, cipher, ctx, out](const std::vector<unsigned char>& m) {
            out->resize(m.size() + 16);
            int n = 0;
            EVP_EncryptInit_ex(ctx.get(), cipher, e, bench_key, bench_iv);
            EVP_EncryptUpdate(ctx.get(), out->data(), &n, m.data(), static_cast<int>(m.size()));
            benchmark::DoNotOptimize(out->data());
        });
    };
}

struct pair_row
{
    std::string name;
    std::string reference;
    maker ours, theirs;
};

// Seconds for count messages.
double timed(const job& j, const std::vector<unsigned char>& m, int count)
{
    return ksbench::seconds([&] {
        for (int i = 0; i < count; ++i)
            j(m);
    });
}

} // namespace

int main(int argc, char** argv)
{
    // OpenSSL reads its capability mask when the library loads, so set it and start again.
    if (!std::getenv("OPENSSL_ia32cap")) {
        setenv("OPENSSL_ia32cap", ":~0x20000000", 1);
        execv("/proc/self/exe", argv);
    }
    const char* filter = argc > 1 ? argv[1] : "";

    std::vector<pair_row> pairs;
    auto add_hash = [&](const std::string& name, std::function<cppcrypto::crypto_hash*()> make,
                        const EVP_MD* md, ENGINE* e, const std::string& refname) {
        if (md)
            pairs.push_back({name, refname, ours_hash(make), reference_md(md, e)});
    };
    add_hash(
        "sha1", [] { return new cppcrypto::sha1; }, EVP_sha1(), nullptr, "openssl");
    add_hash(
        "sha256", [] { return new cppcrypto::sha256; }, EVP_sha256(), nullptr, "openssl");
    add_hash(
        "sha512", [] { return new cppcrypto::sha512(512); }, EVP_sha512(), nullptr, "openssl");
    add_hash(
        "md5", [] { return new cppcrypto::md5; }, EVP_md5(), nullptr, "openssl");
    add_hash(
        "blake2b512", [] { return new cppcrypto::blake2b(512); }, EVP_blake2b512(), nullptr, "openssl");
    add_hash(
        "blake2s256", [] { return new cppcrypto::blake2s(256); }, EVP_blake2s256(), nullptr, "openssl");
    pairs.push_back({"hmac_sha256", "openssl", ours_hmac(), reference_hmac()});
    ENGINE* e = gost_engine();
    const EVP_MD* g256 = e ? ENGINE_get_digest(e, NID_id_GostR3411_2012_256) : nullptr;
    const EVP_MD* g512 = e ? ENGINE_get_digest(e, NID_id_GostR3411_2012_512) : nullptr;
    add_hash(
        "streebog256", [] { return new cppcrypto::streebog(256); }, g256, e, "gost_engine");
    add_hash(
        "streebog512", [] { return new cppcrypto::streebog(512); }, g512, e, "gost_engine");
    if (e)
        pairs.push_back({"kuznyechik_ctr", "gost_engine", ours_ctr(), engine_ctr()});

    const int rounds = ksbench::rounds();
    std::printf(
        "Speed ratio, ours / reference (higher is faster): %d rounds after a warm-up, ours and the reference "
        "alternating; OpenSSL's SHA extensions masked\n",
        rounds);
    for (const size_t size : {size_t(16384), size_t(1048576)}) {
        const std::vector<unsigned char> message(size, 0x5a);
        std::printf("%zu-byte messages:\n", size);
        for (const pair_row& p : pairs) {
            if (!strstr(p.name.c_str(), filter))
                continue;
            const job ours = p.ours(), theirs = p.theirs();
            // About 20 ms a side and round, from a first timing of ours.
            timed(ours, message, 3);
            const double one = std::max(1e-7, timed(ours, message, 3) / 3);
            const int count = std::max(1, static_cast<int>(0.02 / one));
            const std::vector<ksbench::Pair> times = ksbench::alternate(
                rounds, 1, [&] { return timed(ours, message, count); },
                [&] { return timed(theirs, message, count); });
            const ksbench::Spread r = ksbench::spread(ksbench::speedRatios(times));
            std::vector<double> mine;
            for (const ksbench::Pair& t : times)
                mine.push_back(count * size / t.ours / 1e6);
            std::printf("  %-16s min %5.2fx  median %5.2fx  max %5.2fx   (ours %7.0f MB/s median, vs %s)\n",
                        p.name.c_str(), r.min, r.median, r.max, ksbench::spread(mine).median,
                        p.reference.c_str());
            std::fflush(stdout);
        }
    }
    if (!e)
        std::printf("  (the GOST engine is not installed: Streebog and Kuznyechik have no reference)\n");
    return 0;
}
