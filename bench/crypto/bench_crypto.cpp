// Throughput of each primitive on 16 KiB messages next to OpenSSL's, measured in the same run.
// OpenSSL's SHA extensions are masked (OPENSSL_ia32cap), since our routines have no such variant.
#include "blake2.h"
#include "ctr.h"
#include "hmac.h"
#include "kuznyechik.h"
#include "md5.h"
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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const size_t message_size = 16384;

std::vector<unsigned char>& message()
{
    static std::vector<unsigned char> m(message_size, 0x5a);
    return m;
}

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

void ours(benchmark::State& state, std::function<cppcrypto::crypto_hash*()> make)
{
    std::unique_ptr<cppcrypto::crypto_hash> h(make());
    unsigned char out[128];
    for (auto _ : state) {
        h->hash_string(message().data(), message().size(), out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message_size));
}

void reference_md(benchmark::State& state, const EVP_MD* md, ENGINE* e)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char out[128];
    unsigned n = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex(ctx, md, e);
        EVP_DigestUpdate(ctx, message().data(), message().size());
        EVP_DigestFinal_ex(ctx, out, &n);
        benchmark::DoNotOptimize(out);
    }
    EVP_MD_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message_size));
}

void ours_hmac(benchmark::State& state)
{
    cppcrypto::sha256 sha;
    cppcrypto::hmac h(sha, "benchmark key");
    unsigned char out[32];
    for (auto _ : state) {
        h.hash_string(message().data(), message().size(), out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message_size));
}

void reference_hmac(benchmark::State& state)
{
    unsigned char out[32];
    unsigned n = 0;
    for (auto _ : state) {
        HMAC(EVP_sha256(), "benchmark key", 13, message().data(), message().size(), out, &n);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message_size));
}

const unsigned char bench_key[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                     17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const unsigned char bench_iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};

void ours_ctr(benchmark::State& state)
{
    cppcrypto::kuznyechik k;
    cppcrypto::ctr c(k);
    std::vector<unsigned char> out(message_size);
    for (auto _ : state) {
        c.init(bench_key, 32, bench_iv, 8);
        c.encrypt(message().data(), message().size(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message_size));
}

void engine_ctr(benchmark::State& state)
{
    ENGINE* e = gost_engine();
    const EVP_CIPHER* cipher = ENGINE_get_cipher(e, NID_kuznyechik_ctr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> out(message_size + 16);
    int n = 0;
    for (auto _ : state) {
        EVP_EncryptInit_ex(ctx, cipher, e, bench_key, bench_iv);
        EVP_EncryptUpdate(ctx, out.data(), &n, message().data(), static_cast<int>(message_size));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message_size));
}

// Keeps each run's throughput so that the ratios can be printed after the table.
class ratio_reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs) {
            auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end())
                rates[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

struct pair_row
{
    std::string name;
    std::string reference;
};

} // namespace

int main(int argc, char** argv)
{
    // OpenSSL reads its capability mask when the library loads, so set it and start again.
    if (!std::getenv("OPENSSL_ia32cap")) {
        setenv("OPENSSL_ia32cap", ":~0x20000000", 1);
        execv("/proc/self/exe", argv);
    }

    using cppcrypto::crypto_hash;
    std::vector<pair_row> pairs;
    auto add_hash = [&](const std::string& name, std::function<crypto_hash*()> make, const EVP_MD* md,
                        ENGINE* e, const std::string& refname) {
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), ours, make);
        if (md) {
            benchmark::RegisterBenchmark((refname + "/" + name).c_str(), reference_md, md, e);
            pairs.push_back({"ours/" + name, refname + "/" + name});
        }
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
    add_hash(
        "skein256", [] { return new cppcrypto::skein256(256); }, nullptr, nullptr, "");
    add_hash(
        "skein512", [] { return new cppcrypto::skein512(512); }, nullptr, nullptr, "");
    benchmark::RegisterBenchmark("ours/hmac_sha256", ours_hmac);
    benchmark::RegisterBenchmark("openssl/hmac_sha256", reference_hmac);
    pairs.push_back({"ours/hmac_sha256", "openssl/hmac_sha256"});
    ENGINE* e = gost_engine();
    const EVP_MD* g256 = e ? ENGINE_get_digest(e, NID_id_GostR3411_2012_256) : nullptr;
    const EVP_MD* g512 = e ? ENGINE_get_digest(e, NID_id_GostR3411_2012_512) : nullptr;
    add_hash(
        "streebog256", [] { return new cppcrypto::streebog(256); }, g256, e, "gost_engine");
    add_hash(
        "streebog512", [] { return new cppcrypto::streebog(512); }, g512, e, "gost_engine");
    benchmark::RegisterBenchmark("ours/kuznyechik_ctr", ours_ctr);
    if (e) {
        benchmark::RegisterBenchmark("gost_engine/kuznyechik_ctr", engine_ctr);
        pairs.push_back({"ours/kuznyechik_ctr", "gost_engine/kuznyechik_ctr"});
    }

    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nThroughput ratio on %zu-byte messages (ours / reference, higher is faster):\n",
                message_size);
    for (const auto& p : pairs) {
        auto a = reporter.rates.find(p.name), b = reporter.rates.find(p.reference);
        if (a != reporter.rates.end() && b != reporter.rates.end() && b->second > 0)
            std::printf("  %-22s %6.2fx  (%8.1f MB/s vs %8.1f MB/s, %s)\n", p.name.substr(5).c_str(),
                        a->second / b->second, a->second / 1e6, b->second / 1e6, p.reference.c_str());
    }
    if (!e)
        std::printf("  (the GOST engine is not installed: Streebog and Kuznyechik have no reference)\n");
    benchmark::Shutdown();
    return 0;
}
