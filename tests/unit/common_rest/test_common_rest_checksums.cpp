// Digests by type code, file MD5 and hexadecimal texts, against the openssl tool.
#include "ks_checksums.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kestrova_common;
using namespace resttest;

namespace {

std::string digestOf(int type, int bits, const std::string& data, size_t bytes)
{
    unsigned char out[64] = {};
    calc_hash(type, bits, reinterpret_cast<const unsigned char*>(data.data()), data.size(), out);
    return bytes_to_hex(out, static_cast<uint32_t>(bytes));
}

std::string opensslDigest(const std::string& algorithm, const std::string& file)
{
    std::string t = shell("openssl dgst -" + algorithm + " " + shellQuote(file));
    while (!t.empty() && t.back() == '\n')
        t.pop_back();
    return t.substr(t.rfind(' ') + 1);
}

} // namespace

TEST(Checksums, CalcHashByType)
{
    EXPECT_EQ(digestOf(3, 256, "abc", 32),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digestOf(3, 512, "abc", 64).substr(0, 32), "ddaf35a193617abacc417349ae204131");
    EXPECT_EQ(digestOf(2, 256, "abc", 20), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(digestOf(0, 256, "abc", 32), digestOf(1, 256, "abc", 32));
    EXPECT_NE(digestOf(4, 256, "abc", 32), digestOf(4, 512, "abc", 32));
    EXPECT_EQ(digestOf(5, 512, "abc", 64).substr(0, 32), "ba80a53f981c4d0d6a2797b69f12f6e9");
    for (int type : {6, -1}) {
        unsigned char out[64];
        std::fill(std::begin(out), std::end(out), 0xAB);
        calc_hash(type, 256, reinterpret_cast<const unsigned char*>("abc"), 3, out);
        EXPECT_TRUE(std::all_of(std::begin(out), std::end(out), [](unsigned char c) { return c == 0xAB; }));
    }
    unsigned char out[64];
    try {
        calc_hash(2, 160, reinterpret_cast<const unsigned char*>("abc"), 3, out);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid hash size");
    }
    EXPECT_EQ(ks_utils_common::sha256_hex("abc", 3), digestOf(3, 256, "abc", 32));
}

TEST(Checksums, Md5sumOfFiles)
{
    captureLog();
    for (size_t size : {1u, 4095u, 4096u, 4097u, 10000u}) {
        const std::string file = tmp() + "/f" + std::to_string(size);
        std::string content;
        for (size_t i = 0; i < size; ++i)
            content += static_cast<char>(i * 7 % 251);
        writeFile(file, content);
        EXPECT_EQ(md5sum(file), opensslDigest("md5", file)) << size;
    }
    const std::string empty = tmp() + "/empty";
    writeFile(empty, "");
    EXPECT_EQ(md5sum(empty), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Checksums, Md5sumOfMissingFileLogs)
{
    auto log = captureLog();
    EXPECT_EQ(md5sum(tmp() + "/none"), "");
    EXPECT_NE(log->all().find(
                  "std::__cxx11::string kestrova_common::md5sum(std::__cxx11::string): can't open file: " +
                  tmp() + "/none"),
              std::string::npos);
}

TEST(Checksums, BytesToHex)
{
    const unsigned char bytes[] = {0x00, 0x0f, 0xff};
    EXPECT_EQ(bytes_to_hex(bytes, 3), "000fff");
    EXPECT_EQ(bytes_to_hex(bytes, 0), "");
}
