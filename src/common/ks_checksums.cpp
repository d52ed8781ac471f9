#include "ks_checksums.h"

#include "ks_log_stream.h"
#include "ks_validators.h"

#include "blake2.h"
#include "md5.h"
#include "sha1.h"
#include "sha256.h"
#include "sha512.h"
#include "skein256.h"
#include "skein512.h"
#include "streebog.h"

#include <fstream>
#include <sys/stat.h>

namespace kestrova_common {

void calc_hash(int type, int bits, const unsigned char* data, size_t len, unsigned char* out)
{
    const auto size = static_cast<size_t>(bits);
    // Streebog is built first: it refuses any size but 256 and 512 before anything runs.
    cppcrypto::streebog streebog(size);
    cppcrypto::sha1 sha1;
    cppcrypto::sha512 sha512(512);
    cppcrypto::sha256 sha256;
    cppcrypto::skein512 skein512(512);
    cppcrypto::skein256 skein256(256);
    cppcrypto::blake2b blake2b(size);

    cppcrypto::crypto_hash* hash = nullptr;
    switch (type) {
    case 0:
    case 1:
        hash = &streebog;
        break;
    case 2:
        hash = &sha1;
        break;
    case 3:
        hash = bits == 256 ? static_cast<cppcrypto::crypto_hash*>(&sha256) : &sha512;
        break;
    case 4:
        hash = bits == 256 ? static_cast<cppcrypto::crypto_hash*>(&skein256) : &skein512;
        break;
    case 5:
        hash = &blake2b;
        break;
    default:
        return;
    }
    hash->init();
    hash->update(data, len);
    hash->final(out);
}

std::string md5sum(std::string file)
{
    static const char* const function = "std::__cxx11::string kestrova_common::md5sum(std::__cxx11::string)";
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        KsLog(KsLogLevel::Error) << function << ": can't open file: " << file << std::endl;
        return std::string();
    }
    struct stat st
    {
    };
    if (stat(file.c_str(), &st) != 0) {
        KsLog(KsLogLevel::Error) << function << ": can't open file: " << file << std::endl;
        return std::string();
    }
    const auto size = static_cast<uint64_t>(st.st_size);
    const uint64_t blocks = size / 4096;
    const auto remainder = static_cast<std::streamsize>(size % 4096);

    cppcrypto::md5 md5;
    md5.init();
    char buffer[4096];
    for (uint64_t i = 0; i < blocks; ++i) {
        if (!in.read(buffer, sizeof(buffer))) {
            KsLog(KsLogLevel::Error) << function << ": read error. File: " << file << std::endl;
            return std::string();
        }
        md5.update(reinterpret_cast<const unsigned char*>(buffer), sizeof(buffer));
    }
    if (remainder != 0) {
        if (!in.read(buffer, remainder)) {
            KsLog(KsLogLevel::Error) << function << ": read error. File: " << file << std::endl;
            return std::string();
        }
        md5.update(reinterpret_cast<const unsigned char*>(buffer), static_cast<size_t>(remainder));
    }
    // An empty file gets the digest of the empty message.
    unsigned char digest[16];
    md5.final(digest);
    return bytes_to_hex(digest, sizeof(digest));
}

std::string bytes_to_hex(const unsigned char* data, uint32_t len)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<size_t>(len) * 2);
    for (uint32_t i = 0; i < len; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0f];
    }
    return text;
}

} // namespace kestrova_common

namespace ks_utils_common {

std::string sha256_hex(const char* data, size_t length)
{
    unsigned char digest[32];
    kestrova_common::calc_hash(3, 256, reinterpret_cast<const unsigned char*>(data), length, digest);
    return to_hex(digest, sizeof(digest));
}

} // namespace ks_utils_common
