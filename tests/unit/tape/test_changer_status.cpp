// The changer status parser on the substitute server's fixture texts, and the tape type that a
// volume tag names.
#include "cartrigesmanagement.h"
#include "changerstatus.h"
#include "exceptions.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Finds the text below the folder named by the environment variable KSM_SOURCE_DIR. If the file
// can't be opened the list is empty, which callers must tell apart from a real text.
QStringList fixture(const QString& name)
{
    QFile f(QString::fromLocal8Bit(qgetenv("KSM_SOURCE_DIR")) + QStringLiteral("/sim/server/fixtures/tape/") +
            name + QStringLiteral(".mtx"));
    QStringList lines;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

// "number:type:tag" per slot, "element:source:tag" per drive (source 0 for an empty drive).
QStringList slotsOf(const KSGUI::ChangerStatus& s)
{
    // An empty slot has no tag, so its row ends with the colon, as in "2:1:".
    QStringList out;
    for (const KSGUI::ChangerSlot& slot : s.storageSlots)
        out << QStringLiteral("%1:%2:%3").arg(slot.number).arg(slot.type).arg(slot.volumeTag);
    return out;
}

// "0:2:C00002L5" reads as drive 0 holding the tape C00002L5 that came from slot 2.
QStringList drivesOf(const KSGUI::ChangerStatus& s)
{
    QStringList out;
    for (const KSGUI::ChangerDrive& d : s.drives)
        out << QStringLiteral("%1:%2:%3").arg(d.transferElement).arg(d.sourceSlot).arg(d.volumeTag);
    return out;
}

} // namespace

TEST(ChangerStatus, ReadsFixtureTexts)
{
    // The counts and the rows are checked separately because they come from different lines:
    // "sg-header-only" announces 1 drive and 4 slots but lists none, so its counts can't be
    // derived from the rows. In "sg-two-drives" the tapes from slots 2 and 5 are in the drives,
    // and both slots are expected without a tag.
    const struct
    {
        const char* fixture;
        int drives;
        int slotCount;
        QStringList slotRows;
        QStringList driveLines;
    } cases[] = {
        {"sg-header-only", 1, 4, {}, {}},
        {"sg-mail-slots",
         1,
         6,
         {"1:1:B00001L6", "2:1:", "3:1:", "4:1:B00004L8", "5:2:", "6:2:B00006L9"},
         {"0:0:"}},
        {"sg-two-drives",
         2,
         5,
         {"1:1:C00001L5", "2:1:", "3:1:CLN003L1", "4:1:C0004", "5:1:"},
         {"0:2:C00002L5", "1:5:C00005L5"}},
        {"sg3",
         2,
         8,
         {"1:1:", "2:1:A00002L7", "3:1:A00003L7", "4:1:", "5:1:", "6:1:", "7:1:CLN001L1", "8:2:A00008L7"},
         {"0:1:A00001L7", "1:0:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QStringList lines = fixture(QString::fromLatin1(c.fixture));
        // Stops on a missing fixture here, before the parser is blamed for it.
        ASSERT_FALSE(lines.isEmpty());
        const KSGUI::ChangerStatus s = KSGUI::ChangerStatus::parse(lines);
        EXPECT_EQ(s.driveCount, c.drives);
        EXPECT_EQ(s.slotCount, c.slotCount);
        EXPECT_EQ(slotsOf(s), c.slotRows);
        EXPECT_EQ(drivesOf(s), c.driveLines);
    }
}

TEST(ChangerStatus, RefusesWithTheLineItCannotRead)
{
    // Announces 1 drive and 4 slots, which sets the range for the cases below: slot 0 lies under
    // it and a drive's source slot 9 lies above it.
    const QString header = QStringLiteral("  Storage Changer /dev/sgx:1 Drives, 4 Slots ( 0 Import/Export )");
    const struct
    {
        const char* name;
        QStringList lines;
        // The line the error must quote, with its leading blanks unchanged. For an empty text
        // there is no line to quote, so the quotes are empty.
        QString badLine;
    } cases[] = {
        {"truncated text", fixture(QStringLiteral("sg-truncated")),
         QStringLiteral("      Storage Element 2:Fu")},
        {"slot out of range", fixture(QStringLiteral("sg-out-of-range")),
         QStringLiteral("      Storage Element 3:Full :VolumeTag=E00003L7")},
        {"no header", fixture(QStringLiteral("sg-no-header")),
         QStringLiteral("Data Transfer Element 0:Empty")},
        {"empty text", {}, QString()},
        {"slot 0",
         {header, QStringLiteral("      Storage Element 0:Empty")},
         QStringLiteral("      Storage Element 0:Empty")},
        {"slot line without a state",
         {header, QStringLiteral("      Storage Element 2")},
         QStringLiteral("      Storage Element 2")},
        {"tag part without '='",
         {header, QStringLiteral("      Storage Element 2:Full :VolumeTag")},
         QStringLiteral("      Storage Element 2:Full :VolumeTag")},
        {"drive cut short",
         {header, QStringLiteral("Data Transfer Element 0:Full (Storage Element 3")},
         QStringLiteral("Data Transfer Element 0:Full (Storage Element 3")},
        {"drive source out of range",
         {header,
          QStringLiteral("Data Transfer Element 0:Full (Storage Element 9 Loaded):VolumeTag = X00009L7")},
         QStringLiteral("Data Transfer Element 0:Full (Storage Element 9 Loaded):VolumeTag = X00009L7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            KSGUI::ChangerStatus::parse(c.lines);
            // Reached only if the parser did not throw. ADD_FAILURE records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "accepted";
        } catch (const KSGUI::Critical& e) {
            // Comparing the whole message also guards the fixture cases: an unopened fixture is an
            // empty text, whose error quotes an empty line and so does not match.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Can't read the changer status line: \"%1\"").arg(c.badLine));
        }
    }
}

TEST(TapeType, ByVolumeTag)
{
    // A tag names a type only if it has exactly eight characters with a capital L in seventh
    // place. The eighth then decides: "A00001L5" to "A00001L9" give LTO-5 to LTO-9, while 4, 0 and
    // X give Unknown. The cleaning tape CLN001L1 has its own answer, and an empty tag is Unknown
    // rather than an error.
    const struct
    {
        const char* tag;
        const char* type;
    } cases[] = {
        {"A00001L5", "LTO-5"},    {"A00001L6", "LTO-6"},   {"A00001L7", "LTO-7"},   {"A00001L8", "LTO-8"},
        {"A00001L9", "LTO-9"},    {"CLN001L1", "CLEAN"},   {"A00001L4", "Unknown"}, {"A00001L0", "Unknown"},
        {"A00001M7", "Unknown"}, // 7th character not L
        {"A0001L7", "Unknown"},  // seven characters
        {"A000001L7", "Unknown"}, {"A00001LX", "Unknown"}, {"", "Unknown"},         {"A00001l7", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KSGUI::getTapeTypeByVolumeTag(QString::fromLatin1(c.tag)), QString::fromLatin1(c.type))
            << c.tag;
}
