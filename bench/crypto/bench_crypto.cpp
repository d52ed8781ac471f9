// Throughput of each primitive next to OpenSSL's (and the GOST engine's), in rounds that
// alternate ours and the reference, on 16 KiB and 1 MiB messages; prints min / median / max of
// the per-round speed ratios. Each is measured twice: with the SHA extensions masked on both sides
// (OpenSSL as a second copy of the library loaded under OPENSSL_ia32cap, ours built under a forced
// feature record), which compares the routines of processors without them, and as the dispatch
// of this processor chooses.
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
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/engine.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/params.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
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

// The OpenSSL calls a reference makes, from one copy of the library. A reference fetches its
// digest or MAC once and reuses one context, as a user of OpenSSL 3 would.
struct openssl_calls
{
    decltype(&EVP_MD_fetch) md_fetch;
    decltype(&EVP_MD_CTX_new) ctx_new;
    decltype(&EVP_MD_CTX_free) ctx_free;
    decltype(&EVP_DigestInit_ex) init;
    decltype(&EVP_DigestUpdate) update;
    decltype(&EVP_DigestFinal_ex) final;
    decltype(&EVP_MAC_fetch) mac_fetch;
    decltype(&EVP_MAC_free) mac_free;
    decltype(&EVP_MAC_CTX_new) mac_ctx_new;
    decltype(&EVP_MAC_CTX_free) mac_ctx_free;
    decltype(&EVP_MAC_init) mac_init;
    decltype(&EVP_MAC_update) mac_update;
    decltype(&EVP_MAC_final) mac_final;
};

const openssl_calls linked_openssl = {
    EVP_MD_fetch,       EVP_MD_CTX_new, EVP_MD_CTX_free, EVP_DigestInit_ex, EVP_DigestUpdate,
    EVP_DigestFinal_ex, EVP_MAC_fetch,  EVP_MAC_free,    EVP_MAC_CTX_new,   EVP_MAC_CTX_free,
    EVP_MAC_init,       EVP_MAC_update, EVP_MAC_final};

// The linked library once more, in a namespace of its own, so that it reads a capability mask
// without the SHA extensions when it starts; the copy linked in keeps the processor's own.
const openssl_calls* masked_openssl()
{
    static const openssl_calls* calls = []() -> const openssl_calls* {
        Dl_info info;
        if (!dladdr(reinterpret_cast<void*>(&EVP_MD_fetch), &info) || !info.dli_fname)
            return nullptr;
        const char* before = std::getenv("OPENSSL_ia32cap");
        const std::string saved = before ? before : "";
        setenv("OPENSSL_ia32cap", ":~0x20000000", 1);
        void* lib = dlmopen(LM_ID_NEWLM, info.dli_fname, RTLD_NOW | RTLD_LOCAL);
        static openssl_calls c;
        bool ok = lib != nullptr;
        auto sym = [&](auto& f, const char* name) {
            f = lib ? reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name)) : nullptr;
            ok = ok && f;
        };
        sym(c.md_fetch, "EVP_MD_fetch");
        sym(c.ctx_new, "EVP_MD_CTX_new");
        sym(c.ctx_free, "EVP_MD_CTX_free");
        sym(c.init, "EVP_DigestInit_ex");
        sym(c.update, "EVP_DigestUpdate");
        sym(c.final, "EVP_DigestFinal_ex");
        sym(c.mac_fetch, "EVP_MAC_fetch");
        sym(c.mac_free, "EVP_MAC_free");
        sym(c.mac_ctx_new, "EVP_MAC_CTX_new");
        sym(c.mac_ctx_free, "EVP_MAC_CTX_free");
        sym(c.mac_init, "EVP_MAC_init");
        sym(c.mac_update, "EVP_MAC_update");
        sym(c.mac_final, "EVP_MAC_final");
        // The mask is read when the library initialises itself, which loading does not do.
        decltype(&OPENSSL_init_crypto) start = nullptr;
        sym(start, "OPENSSL_init_crypto");
        if (ok)
            ok = start(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr) == 1;
        if (before)
            setenv("OPENSSL_ia32cap", saved.c_str(), 1);
        else
            unsetenv("OPENSSL_ia32cap");
        return ok ? &c : nullptr;
    }();
    return calls;
}

// Ours as on a processor without the SHA extensions (CPUID leaf 7 EBX bit 29, the bit the
// OpenSSL mask clears): routines are bound when an object is constructed.
maker without_sha_extensions(maker make)
{
    return [make] {
        using cppcrypto::processor_features;
        const cppcrypto::forced_processor_features masked(
            processor_features::leaf1_ecx, processor_features::leaf1_edx,
            processor_features::leaf7_ebx & ~uint64_t(0x20000000));
        return make();
    };
}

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

maker reference_md(const openssl_calls& o, const EVP_MD* md, ENGINE* e)
{
    return [&o, md, e] {
        std::shared_ptr<EVP_MD_CTX> ctx(o.ctx_new(), o.ctx_free);
        return job([&o, ctx, md, e](const std::vector<unsigned char>& m) {
            unsigned char out[128];
            unsigned n = 0;
            o.init(ctx.get(), md, e);
            o.update(ctx.get(), m.data(), m.size());
            o.final(ctx.get(), out, &n);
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

// Keyed once; each message restarts from the keyed state (EVP_MAC_init without a key), as
// OpenSSL 3 allows. The digest is fetched once, when the parameters are set.
maker reference_hmac(const openssl_calls& o)
{
    return [&o] {
        EVP_MAC* mac = o.mac_fetch(nullptr, "HMAC", nullptr);
        std::shared_ptr<EVP_MAC_CTX> ctx(o.mac_ctx_new(mac), o.mac_ctx_free);
        o.mac_free(mac); // the context keeps its own reference
        char digest[] = "SHA256";
        const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
        o.mac_init(ctx.get(), reinterpret_cast<const unsigned char*>("benchmark key"), 13, params);
        return job([&o, ctx](const std::vector<unsigned char>& m) {
            unsigned char out[32];
            size_t n = 0;
            o.mac_init(ctx.get(), nullptr, 0, nullptr);
            o.mac_update(ctx.get(), m.data(), m.size());
            o.mac_final(ctx.get(), out, &n, sizeof out);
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

// A reference is OpenSSL in both dispatches, or the GOST engine alone (masked left empty).
struct pair_row
{
    std::string name;
    std::string reference;
    maker ours, theirs, masked;
};

// Seconds of this thread's CPU time for count messages: both sides compute on this thread alone,
// so the time the machine gives to other work counts for neither.
double timed(const job& j, const std::vector<unsigned char>& m, int count)
{
    return ksbench::threadSeconds([&] {
        for (int i = 0; i < count; ++i)
            j(m);
    });
}

// One column: min / median / max of the per-round speed ratios of ours against one reference, in
// rounds that alternate the two; also gives our median throughput.
std::string column(const job& ours, const job& theirs, const std::vector<unsigned char>& message, int count,
                   double* oursMBs)
{
    const std::vector<ksbench::Pair> times = ksbench::alternate(
        ksbench::rounds(), 1, [&] { return timed(ours, message, count); },
        [&] { return timed(theirs, message, count); });
    const ksbench::Spread r = ksbench::spread(ksbench::speedRatios(times));
    std::vector<double> mine;
    for (const ksbench::Pair& t : times)
        mine.push_back(count * message.size() / t.ours / 1e6);
    *oursMBs = ksbench::spread(mine).median;
    char text[96];
    std::snprintf(text, sizeof text, "min %5.2fx  median %5.2fx  max %5.2fx", r.min, r.median, r.max);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const char* filter = argc > 1 ? argv[1] : "";
    // The linked library (with the GOST engine) starts first, before the second copy is loaded.
    ENGINE* e = gost_engine();
    const openssl_calls* masked = masked_openssl();

    std::vector<pair_row> pairs;
    auto add_hash = [&](const std::string& name, std::function<cppcrypto::crypto_hash*()> make,
                        const char* digest) {
        // Fetched once, for the life of the program.
        const EVP_MD* md = linked_openssl.md_fetch(nullptr, digest, nullptr);
        const EVP_MD* mdMasked = masked ? masked->md_fetch(nullptr, digest, nullptr) : nullptr;
        if (md)
            pairs.push_back({name, "openssl", ours_hash(make), reference_md(linked_openssl, md, nullptr),
                             mdMasked ? reference_md(*masked, mdMasked, nullptr) : maker()});
    };
    add_hash(
        "sha1", [] { return new cppcrypto::sha1; }, "SHA1");
    add_hash(
        "sha256", [] { return new cppcrypto::sha256; }, "SHA256");
    add_hash(
        "sha512", [] { return new cppcrypto::sha512(512); }, "SHA512");
    add_hash(
        "md5", [] { return new cppcrypto::md5; }, "MD5");
    add_hash(
        "blake2b512", [] { return new cppcrypto::blake2b(512); }, "BLAKE2B-512");
    add_hash(
        "blake2s256", [] { return new cppcrypto::blake2s(256); }, "BLAKE2S-256");
    pairs.push_back({"hmac_sha256", "openssl", ours_hmac(), reference_hmac(linked_openssl),
                     masked ? reference_hmac(*masked) : maker()});
    auto add_engine = [&](const std::string& name, std::function<cppcrypto::crypto_hash*()> make, int nid) {
        if (const EVP_MD* md = e ? ENGINE_get_digest(e, nid) : nullptr)
            pairs.push_back(
                {name, "gost_engine", ours_hash(make), reference_md(linked_openssl, md, e), maker()});
    };
    add_engine(
        "streebog256", [] { return new cppcrypto::streebog(256); }, NID_id_GostR3411_2012_256);
    add_engine(
        "streebog512", [] { return new cppcrypto::streebog(512); }, NID_id_GostR3411_2012_512);
    if (e)
        pairs.push_back({"kuznyechik_ctr", "gost_engine", ours_ctr(), engine_ctr(), maker()});

    std::printf("Speed ratio, ours / reference (higher is faster): %d rounds after a warm-up, ours and the "
                "reference alternating; both with their SHA extensions masked, then as each runs here\n",
                ksbench::rounds());
    if (!masked)
        std::printf("  (a second, masked copy of OpenSSL could not be loaded: masked column left empty)\n");
    for (const size_t size : {size_t(16384), size_t(1048576)}) {
        const std::vector<unsigned char> message(size, 0x5a);
        std::printf("%zu-byte messages:\n", size);
        for (const pair_row& p : pairs) {
            if (!strstr(p.name.c_str(), filter))
                continue;
            const job ours = p.ours();
            // About 20 ms a side and round, from a first timing of ours.
            timed(ours, message, 3);
            const double one = std::max(1e-7, timed(ours, message, 3) / 3);
            const int count = std::max(1, static_cast<int>(0.02 / one));
            double mbs = 0;
            if (p.masked) {
                const std::string m =
                    column(without_sha_extensions(p.ours)(), p.masked(), message, count, &mbs);
                std::printf("  %-16s %s %-7s  %s\n", p.name.c_str(), p.reference.c_str(), "masked",
                            m.c_str());
            }
            const std::string d = column(ours, p.theirs(), message, count, &mbs);
            std::printf("  %-16s %s %-7s  %s   (ours %6.0f MB/s median)\n", p.name.c_str(),
                        p.reference.c_str(), p.masked ? "default" : "", d.c_str(), mbs);
            std::fflush(stdout);
        }
    }
    if (!e)
        std::printf("  (the GOST engine is not installed: Streebog and Kuznyechik have no reference)\n");
    return 0;
}
