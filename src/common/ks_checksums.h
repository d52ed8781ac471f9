#pragma once
// Checksums: a digest chosen by the backup system's hash type code, the MD5 of a file, and
// hexadecimal texts of byte buffers.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrova_common {

// type 0/1 Streebog(bits), 2 SHA-1, 3 SHA-256/SHA-512, 4 Skein-256/Skein-512, 5 BLAKE2b(bits);
// other types leave out untouched. bits must be 256 or 512 (std::runtime_error otherwise).
// out must hold 64 bytes.
void calc_hash(int type, int bits, const unsigned char* data, size_t len, unsigned char* out);
// 32 lowercase hexadecimal digits, or the empty text (logged) when the file cannot be read.
std::string md5sum(std::string file);
std::string bytes_to_hex(const unsigned char* data, uint32_t len);

} // namespace kestrova_common

namespace ks_utils_common {
std::string sha256_hex(const char* data, size_t length);
} // namespace ks_utils_common
