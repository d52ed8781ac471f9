#pragma once
// The one measuring method of every benchmark: after a warm-up, rounds that run ours and the
// reference back to back, alternating which goes first, and the per-round ratios summed up as
// min / median / max. A single figure from one run hides the machine's noise; this shows it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace ksbench {

// Rounds after the warm-up: KSM_BENCH_ROUNDS, at least 7 (the default 9).
inline int rounds()
{
    const char* v = std::getenv("KSM_BENCH_ROUNDS");
    const int n = v ? std::atoi(v) : 9;
    return std::max(7, n);
}

struct Spread
{
    double min = 0, median = 0, max = 0;
};

inline Spread spread(std::vector<double> v)
{
    Spread s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.max = v.back();
    const size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return s;
}

inline double seconds(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The calling thread's CPU time for f: for work that runs on this thread alone, the time it
// computed, without the time a loaded machine gave to others.
inline double threadSeconds(const std::function<void()>& f)
{
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    f();
    return now() - start;
}

// One round's pair of times, ours first.
struct Pair
{
    double ours = 0, reference = 0;
};

// Runs warmUp untimed rounds, then n rounds; each round times both sides, the first side
// alternating, and keeps both times.
inline std::vector<Pair> alternate(int n, int warmUp, const std::function<double()>& ours,
                                   const std::function<double()>& reference)
{
    for (int i = 0; i < warmUp; ++i) {
        ours();
        reference();
    }
    std::vector<Pair> out;
    for (int i = 0; i < n; ++i) {
        Pair p;
        if (i % 2 == 0) {
            p.ours = ours();
            p.reference = reference();
        } else {
            p.reference = reference();
            p.ours = ours();
        }
        out.push_back(p);
    }
    return out;
}

// Per-round ratios: reference time over ours (a speed ratio: higher is faster) or the inverse.
inline std::vector<double> speedRatios(const std::vector<Pair>& pairs)
{
    std::vector<double> r;
    for (const Pair& p : pairs)
        r.push_back(p.reference / p.ours);
    return r;
}

inline std::vector<double> costRatios(const std::vector<Pair>& pairs)
{
    std::vector<double> r;
    for (const Pair& p : pairs)
        r.push_back(p.ours / p.reference);
    return r;
}

inline void printSpread(const char* label, const Spread& s, const char* unit, const char* note)
{
    std::printf("  %-30s min %7.2f%s  median %7.2f%s  max %7.2f%s  %s\n", label, s.min, unit, s.median, unit,
                s.max, unit, note);
}

} // namespace ksbench
