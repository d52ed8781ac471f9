// Enumeration texts and the yes/no texts.
#include "ks_enum_texts.h"

#include <gtest/gtest.h>

using namespace kestrova_common;

TEST(EnumTexts, Ciphers)
{
    const std::vector<std::pair<std::string, int>> names = {{"nocrypt", 1},
                                                            {"anubis", 2},
                                                            {"kuznyechik", 7},
                                                            {"GOST_R_34_12_2015", 7},
                                                            {"\xD0\x93\xD0\x9E\xD0\xA1\xD0\xA2"
                                                             "34.12-2015",
                                                             7},
                                                            {"rijndael", 9},
                                                            {"AES", 9},
                                                            {"aes", 1},
                                                            {"Kuznyechik", 1},
                                                            {"twofish", 15},
                                                            {"", 1},
                                                            {"unknown", 1}};
    for (const auto& n : names)
        EXPECT_EQ(cipher_from_string(n.first), n.second) << n.first;
    const std::vector<std::pair<unsigned, std::string>> codes = {
        {0, "nocrypt"}, {1, "nocrypt"}, {5, "camellia"}, {9, "rijndael"}, {15, "twofish"}, {16, "nocrypt"}};
    for (const auto& c : codes)
        EXPECT_EQ(cipher_to_string(c.first), c.second);
    EXPECT_EQ(cipher_to_string(cipher_from_string("AES")), "rijndael");
}

TEST(EnumTexts, BackupTaskPoolCompressionStatus)
{
    EXPECT_EQ(backup_type_to_string(1), "full");
    EXPECT_EQ(backup_type_to_string(3), "differential");
    EXPECT_EQ(backup_type_to_string(0), "UNKNOWN");
    EXPECT_EQ(backup_type_from_string("incremental"), 2);
    EXPECT_EQ(backup_type_from_string("Full"), 0);

    EXPECT_EQ(task_type_to_string(1), "Backup global");
    EXPECT_EQ(task_type_to_string(8), "Granular restore");
    EXPECT_EQ(task_type_to_string(12), "Move meta");
    for (int wrong : {0, -1, 13})
        EXPECT_EQ(task_type_to_string(wrong), "Wrong");

    EXPECT_EQ(pool_type_to_string(2), "Tape library, LTFS");
    EXPECT_EQ(pool_type_to_string(6), "Tape library, Native");
    EXPECT_EQ(pool_type_to_string(0), "WRONG POOL TYPE");

    EXPECT_EQ(compression_type_to_string(1), "None");
    EXPECT_EQ(compression_type_to_string(2), "fast");
    EXPECT_EQ(compression_type_to_string(5), "Wrong or deprecated compression type: 5");
    EXPECT_EQ(compression_type_to_string(0), "Wrong or deprecated compression type: 0");
    EXPECT_EQ(compression_type_to_string(-1), "Wrong or deprecated compression type: 4294967295");

    const std::vector<std::pair<unsigned, std::string>> statuses = {
        {1, "New"},          {3, "At_Client"},           {11, "Start_Transfer"},
        {13, "On pause"},    {15, "Done with a defect"}, {0, "Wrong status"},
        {16, "Wrong status"}};
    for (const auto& s : statuses)
        EXPECT_EQ(task_status_to_string(s.first), s.second);
}

TEST(EnumTexts, TruthValues)
{
    for (const char* yes : {"YES", "True", "t", "y", "yes"})
        EXPECT_TRUE(string_is_true(yes)) << yes;
    for (const char* other : {"1", "on", "", "truth"})
        EXPECT_FALSE(string_is_true(other)) << other;
    for (const char* no : {"NO", "False", "f", "n"})
        EXPECT_TRUE(string_is_false(no)) << no;
    EXPECT_FALSE(string_is_false("0"));
    EXPECT_FALSE(string_is_false("maybe"));
    EXPECT_TRUE(is_in_list({"Abc"}, "Abc", true));
    EXPECT_FALSE(is_in_list({"Abc"}, "abc", true));
    EXPECT_FALSE(is_in_list({"Abc"}, "Abc", false)); // elements are not lowered
    EXPECT_EQ(bool_to_string(true), "true");
    EXPECT_EQ(bool_to_string(false), "false");
}
