// The face the table model gives a cell reads as the cell's script reads the same value
// (TableViewLogic.js: cellText, alignsRight, isYesNo, textKind): a page shows the same text on
// the same side whichever of the two worked it out.
#include "cellface.h"
#include "qt_print.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct Face
{
    const char* what;
    QVariant value;
    QString text;
    bool right;
    bool yesNo = false;
    QString minutes = {};
    QString pathEnd = {}; // empty: not a path
    bool address = false;
    bool host = false;
};

TEST(CellFace, ReadsAsTheCellsScript)
{
    const QDateTime moment(QDate(2026, 12, 13), QTime(19, 43, 51, 250), Qt::LocalTime);
    const Face faces[] = {
        {"no value", QVariant(), "", false},
        {"a NULL text", QVariant(QVariant::String), "", false},
        {"a NULL moment", QVariant(QVariant::DateTime), "", true},
        {"true", true, "Yes", false, true},
        {"a stored false", QStringLiteral("false"), "No", false, true},
        {"a text that is a Yes", QStringLiteral("Yes"), "Yes", false, true},
        {"an integer", 42, "42", true},
        {"a negative big integer", qlonglong(-9007199254740993LL), "-9007199254740992", true},
        {"a fraction", 0.1 + 0.2, "0.30000000000000004", true},
        {"a large real", 1e21, "1e+21", true},
        {"a moment", moment, "13.12.2026 19:43:51", true, false, "13.12.2026 19:43"},
        {"a stored moment", QStringLiteral("2026-12-13 19:43:51.123+03"), "13.12.2026 19:43:51", true, false,
         "13.12.2026 19:43"},
        {"a stored date", QStringLiteral("2026.12.13"), "13.12.2026", true},
        {"a size", QStringLiteral("1023.50 MiB"), "1023.50 MiB", true},
        {"a share", QStringLiteral("75%"), "75%", true},
        {"a figure after a line break", QStringLiteral("12\n"), "12", false},
        {"a text of lines", QStringLiteral("first line\nsecond"), "first line", false},
        {"a built-in name", QStringLiteral("Default pool"), "Default pool", false},
        {"a path",
         QStringLiteral("/var/www/index.html"),
         "/var/www/index.html",
         false,
         false,
         {},
         QStringLiteral("\u2026/index.html")},
        {"a Windows path",
         QStringLiteral("C:\\Users\\backup.log"),
         "C:\\Users\\backup.log",
         false,
         false,
         {},
         QStringLiteral("\u2026/backup.log")},
        {"a MAC address",
         QStringLiteral("08:00:27:5d:22:b7"),
         "08:00:27:5d:22:b7",
         false,
         false,
         {},
         {},
         true},
        {"an IPv4 address", QStringLiteral("10.0.2.20"), "10.0.2.20", false, false, {}, {}, true},
        {"an IPv6 address", QStringLiteral("fe80::1"), "fe80::1", false, false, {}, {}, true},
        {"a hardware id", QStringLiteral("a7c3e915-ms03"), "a7c3e915-ms03", false, false, {}, {}, true},
        {"a domain name",
         QStringLiteral("siem.example.net"),
         "siem.example.net",
         false,
         false,
         {},
         {},
         false,
         true},
        {"a plain text", QStringLiteral("Backup of /home failed"), "Backup of /home failed", false},
    };
    for (const Face& f : faces) {
        const CellFace face = cellFace(f.value);
        EXPECT_TRUE(face.valid) << f.what;
        EXPECT_EQ(face.text, f.text) << f.what;
        EXPECT_EQ(face.right, f.right) << f.what;
        EXPECT_EQ(face.yesNo, f.yesNo) << f.what;
        EXPECT_EQ(face.minutes, f.minutes) << f.what;
        EXPECT_EQ(face.path, !f.pathEnd.isEmpty()) << f.what;
        EXPECT_EQ(face.pathEnd, f.pathEnd) << f.what;
        EXPECT_EQ(face.address, f.address) << f.what;
        EXPECT_EQ(face.host, f.host) << f.what;
    }
}

// A value the face does not cover is left to the cell's script.
TEST(CellFace, LeavesOtherValuesToTheScript)
{
    EXPECT_FALSE(cellFace(QDate(2026, 12, 13)).valid);
    EXPECT_FALSE(cellFace(QTime(19, 43)).valid);
    EXPECT_FALSE(cellFace(QByteArray("raw")).valid);
}

} // namespace
