// Size, duration and cartridge status texts.
#include "ks_size_texts.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ks_utils_common;

TEST(SizeTexts, FormatSize)
{
    struct Case
    {
        float size;
        int precision;
        const char* expected;
    } cases[] = {
        {0, 2, "0 B"},     {1536, 2, "1.50 kB"}, {1048576, 1, "1 MB"}, {1023, 0, "1023 B"},
        {1024, 3, "1 kB"}, {1536, 0, "2 kB"},    {1100, 1, "1.1 kB"},  {1073741824.0f * 5, 2, "5 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_size(c.size, c.precision), c.expected) << c.size << " / " << c.precision;
    // Neither infinity (it never falls below 1024) nor not-a-number has a unit.
    for (const float size : {INFINITY, -INFINITY, NAN})
        EXPECT_EQ(format_size(size, 2), "Unknown") << size;
    const std::string huge = format_size(std::ldexp(1.0f, 90), 2);
    EXPECT_EQ(huge.substr(huge.size() - 8), " Unknown");
}

TEST(SizeTexts, FormatDuration)
{
    struct Case
    {
        unsigned seconds;
        const char* expected;
    } cases[] = {{3661, "1h, 1m, 1s"}, {3600, "1h"},   {59, "59s"},     {0, ""},
                 {86400, "24h"},       {61, "1m, 1s"}, {3601, "1h, 1s"}};
    for (const auto& c : cases)
        EXPECT_EQ(format_duration(c.seconds), c.expected) << c.seconds;
    EXPECT_EQ(hours_to_seconds(2), 7200u);
    EXPECT_EQ(minutes_to_seconds(3), 180u);
}

TEST(SizeTexts, CartridgeStatus)
{
    const char* names[] = {"NOT_READY", "READY", "FROZEN", "SUSPENDED", "EXPORTED", "ERROR_STATUS"};
    for (uint8_t v = 0; v < 6; ++v) {
        EXPECT_EQ(cartridge_status_to_string(v), names[v]);
        EXPECT_EQ(cartridge_status_from_string(names[v]), v);
    }
    EXPECT_EQ(cartridge_status_to_string(6), "6");
    EXPECT_EQ(cartridge_status_to_string(255), "255");
    EXPECT_EQ(cartridge_status_from_string("ready"), 0);
    EXPECT_EQ(cartridge_status_from_string("READY "), 0);
    EXPECT_EQ(byte_to_string(200), "200");
    EXPECT_EQ(byte_value(255), 255u);
}
