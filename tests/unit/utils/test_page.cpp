// The page utilities: schedule values, month lengths, intervals, byte units, JSON and Base64
// checks, the text-input validator, the password policy, the stopwatch and the version texts.
#include "program_version.h"
#include "qt_print.h"
#include "utils.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <thread>

namespace {
Utils* u()
{
    return Utils::getInstance();
}
} // namespace

TEST(UtilsSchedule, AlwaysIs999AndStar)
{
    EXPECT_EQ(u()->getAlways(), 999u);
    EXPECT_EQ(u()->getAlwaysString(), QStringLiteral("*"));
    EXPECT_EQ(u()->getBackupParsSeparator(), QStringLiteral(":SEPARATE:"));
    EXPECT_EQ(u()->maxPeriod(), QStringLiteral("999 years"));
}

TEST(UtilsSchedule, CronValueForDb)
{
    const std::pair<QString, uint> cases[] = {
        {QStringLiteral("*"), 999}, {QStringLiteral("5"), 5},     {QStringLiteral("0"), 0},
        {QStringLiteral("59"), 59}, {QStringLiteral("999"), 999}, {QStringLiteral(""), 0},
        {QStringLiteral("x"), 0},   {QStringLiteral("**"), 0},    {QStringLiteral("-1"), 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(u()->convertCronValueForDb(text), value) << text.toStdString();
}

TEST(UtilsSchedule, CronValueForUi)
{
    const QVariant star = u()->convertCronValueForUi(999);
    EXPECT_EQ(star.userType(), QMetaType::QString);
    EXPECT_EQ(star.toString(), QStringLiteral("*"));
    for (uint value : {0u, 5u, 998u, 1000u}) {
        const QVariant v = u()->convertCronValueForUi(value);
        EXPECT_EQ(v.userType(), QMetaType::UInt) << value;
        EXPECT_EQ(v.toUInt(), value);
    }
}

TEST(UtilsSchedule, MaxDom)
{
    struct Case
    {
        uint month;
        int year;
        uint days;
    };
    const Case cases[] = {
        {0, -1, 31},
        {1, -1, 28},
        {2, -1, 31},
        {3, -1, 30},
        {4, -1, 31},
        {5, -1, 30},
        {6, -1, 31},
        {7, -1, 31},
        {8, -1, 30},
        {9, -1, 31},
        {10, -1, 30},
        {11, -1, 31},
        {1, 2024, 29},
        {1, 2023, 28},
        {1, 1900, 29},
        {1, 2000, 29},
        {12, -1, 30},
        {12, 2024, 30},
        {static_cast<uint>(-1), -1, 30},
        {0, 2024, 31},
        {3, 2024, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u()->getMaxDom(c.month, c.year), c.days) << c.month << " " << c.year;
    EXPECT_EQ(u()->getMaxDom(1), 28u);
}

TEST(UtilsIntervals, TranslatableAndTranslated)
{
    struct Case
    {
        QString interval;
        bool translatable;
        QString translated;
    };
    const Case cases[] = {
        {QStringLiteral("1 year 2 mons 3 days 04:05:06"), true,
         QStringLiteral("1 years 2 months 3 days 04:05:06")},
        {QStringLiteral("2 years"), true, QStringLiteral("2 years")},
        {QStringLiteral("5 mons"), true, QStringLiteral("5 months")},
        {QStringLiteral("1 mon 1 day"), true, QStringLiteral("1 months 1 days")},
        {QStringLiteral("10 days 12:00:00"), true, QStringLiteral("10 days 12:00:00")},
        {QStringLiteral("999 years"), true, QStringLiteral("999 years")},
        // A trailing blank after a unit word leaves nothing to translate.
        {QStringLiteral("1 year "), true, QStringLiteral("1 years")},
        // A time of day alone, or not after a unit word, is not translatable.
        {QStringLiteral("04:05:06"), false, QStringLiteral("04:05:06")},
        {QStringLiteral("3 04:05:06"), false, QStringLiteral("3 04:05:06")},
        {QString(), false, QString()},
        {QStringLiteral("1 hours"), false, QStringLiteral("1 hours")},
        {QStringLiteral("3 days 4:05:06"), false, QStringLiteral("3 days 4:05:06")},
        // "$" alone would also match before a final line feed; the whole text has to match.
        {QStringLiteral("1 day 04:05:06\n"), false, QStringLiteral("1 day 04:05:06\n")},
        {QStringLiteral("1 day 2 years"), false, QStringLiteral("1 day 2 years")},
        {QStringLiteral("year"), false, QStringLiteral("year")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval.toStdString());
        EXPECT_EQ(u()->isTranslatableInterval(c.interval), c.translatable);
        EXPECT_EQ(u()->translateInterval(c.interval), c.translated);
    }
}

TEST(UtilsBytes, HumanUnits)
{
    const double KiB = 1024.0;
    const std::pair<double, QString> cases[] = {
        {0, QStringLiteral("0 B")},
        {1, QStringLiteral("1 B")},
        {1023, QStringLiteral("1023 B")},
        {1024, QStringLiteral("1.00 KiB")},
        {1536, QStringLiteral("1.50 KiB")},
        {KiB * KiB - 1, QStringLiteral("1024.00 KiB")},
        {KiB * KiB, QStringLiteral("1.00 MiB")},
        {1.5 * KiB * KiB * KiB, QStringLiteral("1.50 GiB")},
        {KiB * KiB * KiB * KiB, QStringLiteral("1.00 TiB")},
        {5 * KiB * KiB * KiB * KiB * KiB, QStringLiteral("5120.00 TiB")},
        {std::ldexp(1.0, 64) - std::ldexp(1.0, 20), QStringLiteral("16777216.00 TiB")},
        // No byte count reaches 2^64 bytes: beyond it, or not a number at all, the size is unknown.
        {std::ldexp(1.0, 64), QStringLiteral("unknown")},
        {1e308, QStringLiteral("unknown")},
        {-1e308, QStringLiteral("unknown")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("unknown")},
        {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("unknown")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(u()->convertForHumanFromBytes(bytes), text) << bytes;
}

TEST(UtilsJson, IsJson)
{
    const std::pair<QString, bool> cases[] = {
        {QString(), false},
        {QStringLiteral("{}"), true},
        {QStringLiteral("[1, 2]"), true},
        {QStringLiteral(" {\"a\": {\"b\": null}} "), true},
        {QStringLiteral("{"), false},
        {QStringLiteral("plain"), false},
        {QStringLiteral("42"), false},
        {QStringLiteral("{'a': 1}"), false},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(u()->isJSON(text), json) << text.toStdString();
}

TEST(UtilsBase64, ToAndFrom)
{
    EXPECT_EQ(u()->convertStringToBase64(QStringLiteral("hello")), QStringLiteral("aGVsbG8="));
    EXPECT_EQ(u()->convertStringToBase64(QString()), QString());
    EXPECT_EQ(u()->convertStringToBase64(QStringLiteral("a:b/c?")), QStringLiteral("YTpiL2M/"));
    EXPECT_EQ(u()->convertStringFromBase64("aGVsbG8="), QStringLiteral("hello"));
    EXPECT_EQ(u()->convertStringFromBase64(""), QString());
    // The decoded text ends at the first zero byte.
    EXPECT_EQ(u()->convertStringFromBase64(QByteArray("ab\0cd", 5).toBase64()), QStringLiteral("ab"));
    // Decoded bytes are UTF-8.
    const QString word = QString::fromUtf8("\xd0\x9a\xd0\xbb\xd0\xb8\xd0\xb5\xd0\xbd\xd1\x82");
    EXPECT_EQ(u()->convertStringFromBase64(word.toUtf8().toBase64()), word);
}

TEST(UtilsValidator, PatternText)
{
    EXPECT_EQ(
        u()->inputValidatorPattern(),
        QStringLiteral("^(?!((.|\n)*)?:PWD_SEPARATE:)(?!((.|\n)*)?:SEPARATE:)[^'\\a\\f\\n\\r\\t\\v]*$"));
    EXPECT_EQ(u()->inputValidatorPattern(true),
              QStringLiteral("^(?!((.|\n)*)?:PWD_SEPARATE:)(?!((.|\n)*)?:SEPARATE:)[^']*$"));
}

// The fields use the pattern case-insensitively.
TEST(UtilsValidator, WhatFieldsAccept)
{
    struct Case
    {
        QString text;
        bool field;
        bool area;
    };
    const Case cases[] = {
        {QString(), true, true},
        {QStringLiteral("plain text, with a comma; and \"quotes\""), true, true},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz ABC 0123456789 _-+=*/\\"), true, true},
        {QString::fromUtf8("\xd0\x9a\xd0\xbb\xd0\xb8\xd0\xb5\xd0\xbd\xd1\x82"), true, true},
        {QStringLiteral(":SEPARATE"), true, true},
        {QStringLiteral("SEPARATE:"), true, true},
        {QStringLiteral(":PWD_SEPARATE"), true, true},
        {QStringLiteral(":SEPARATE:"), false, false},
        {QStringLiteral("a:SEPARATE:b"), false, false},
        {QStringLiteral("value:separate:"), false, false},
        {QStringLiteral(":Pwd_Separate:x"), false, false},
        {QStringLiteral("first line\nsecond :SEPARATE: line"), false, false},
        {QStringLiteral("it's"), false, false},
        {QStringLiteral("'"), false, false},
        {QStringLiteral("line\nfeed"), false, true},
        {QStringLiteral("tab\there"), false, true},
        {QStringLiteral("windows\r\nline"), false, true},
        {QStringLiteral("bell\a"), false, true},
        {QStringLiteral("form\ffeed"), false, true},
        {QStringLiteral("vertical\vtab"), false, true},
        {QStringLiteral("second line\n it's"), false, false},
    };
    const QRegularExpression field(u()->inputValidatorPattern(), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression area(u()->inputValidatorPattern(true),
                                  QRegularExpression::CaseInsensitiveOption);
    ASSERT_TRUE(field.isValid()) << field.errorString().toStdString();
    ASSERT_TRUE(area.isValid()) << area.errorString().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(field.match(c.text).hasMatch(), c.field);
        EXPECT_EQ(area.match(c.text).hasMatch(), c.area);
    }
}

TEST(UtilsPassword, Policy)
{
    const QString policy =
        QStringLiteral("Password minimum length must be no shorter than 12 symbols and must contain "
                       "at least 1 upper case letter, 1 special character, 1 digit");
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Abcdefgh1!x"), false},  // 11 characters
        {QStringLiteral("Abcdefgh1!xy"), true},  // 12, upper case, punctuation, digit
        {QStringLiteral("abcdefgh1!xy"), false}, // no upper case letter
        {QStringLiteral("Abcdefghi1xy"), false}, // no punctuation
        {QStringLiteral("Abcdefghi!xy"), false}, // no digit
        {QString(), false},
        {QStringLiteral("A1'\"!@#$%^&*()"), true},
    };
    for (const auto& [password, passes] : cases) {
        SCOPED_TRACE(password.toStdString());
        const QVariantList result = u()->passwordValidation(password);
        ASSERT_EQ(result.size(), 2);
        EXPECT_EQ(result.at(0).userType(), QMetaType::Bool);
        EXPECT_EQ(result.at(0).toBool(), passes);
        EXPECT_EQ(result.at(1).toString(), passes ? QString() : policy);
    }
}

TEST(UtilsTimer, LoopAndPrintedLine)
{
    u()->startTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    EXPECT_GE(u()->getLoopOfTimer(), 15u);

    testing::internal::CaptureStderr();
    u()->printLoopOfTimer(QStringLiteral("load pools"));
    u()->printLoopOfTimer();
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());
    const QRegularExpression line(
        QStringLiteral("^\\[Timer\\] load pools : \\d+ msec\r\n\\[Timer\\]  : \\d+ msec\r\n$"));
    EXPECT_TRUE(line.match(printed).hasMatch()) << printed.toStdString();
}

TEST(UtilsVersion, Texts)
{
    EXPECT_EQ(version_to_string({2, 7, 0}), "2.7.0");
    EXPECT_EQ(version_to_string({10, 0, 12}), "10.0.12");
    EXPECT_EQ(program_version_text, "2.7.0");
    EXPECT_EQ(u()->getVersion(), QStringLiteral("2.7.0"));
    const QString build = u()->getBuild();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(build).hasMatch())
        << build.toStdString();
    EXPECT_EQ(u()->getBuild(), build);
    const QString year = u()->getCompileYear();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^20\\d\\d$")).match(year).hasMatch())
        << year.toStdString();
}
