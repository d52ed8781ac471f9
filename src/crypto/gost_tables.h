#pragma once
// Constant tables of the GOST algorithms, derived once from the published substitution and matrices.
#include <cstdint>

namespace cppcrypto {
namespace detail {

// The substitution pi shared by GOST R 34.11-2012 and GOST R 34.12-2015.
extern const unsigned char gost_pi[256];

// Streebog's LPS table, [j][v] = l(pi(v) in byte j), and its iteration constants, little-endian words.
const uint64_t (*streebog_lps())[256];
extern const uint64_t streebog_c[12][8];

} // namespace detail
} // namespace cppcrypto
