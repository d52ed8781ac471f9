// Adding a whole tape library against the substitute server's changer status texts: every row
// it writes, refusals that leave nothing behind, and the commands on its devices.
#include "exceptions.h"
#include "ksrequesttoserverenum.h"
#include "tape_fixture.h"
#include "tlstoragesmanagement.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

using namespace tapetest;

namespace {

// Lists a drive's fields by position: SCSI path, vendor, model, sg device, nst path, type,
// library, transfer element, serial number. The library is 0 because its id does not exist until
// the addition has written the library row; the stored drive is expected to carry the new id.
QVariantList drive(const QString& sg, const QString& nst, int element, const QString& serial)
{
    return {QStringLiteral("[3:0:0:%1]").arg(element),
            QStringLiteral("HPE"),
            QStringLiteral("Ultrium 7-SCSI"),
            sg,
            nst,
            1,
            0,
            element,
            serial};
}

// The command's arguments as the addition page builds them.
QVariantList libraryArgs(const QString& device, int drives = 2)
{
    // Each drive is wrapped in a QVariant before it is appended. Appending the bare list would
    // join its fields to the outer list, and the command would no longer get one entry per drive.
    QVariantList driveLists;
    for (int i = 0; i < drives; ++i)
        driveLists << QVariant(drive(QStringLiteral("/dev/sg1%1").arg(i), QStringLiteral("/dev/nst%1").arg(i),
                                     i, QStringLiteral("DRV%1").arg(i)));
    // Four arguments: the library, its changer, the drives and the pool. The changer's device path
    // also picks the status text the server answers with, so a test chooses its scenario through
    // that path alone.
    return {QVariantList{QStringLiteral("HPE"), QStringLiteral("MSL2024"), MS, QString()},
            QVariantList{QStringLiteral("[3:0:0:9]"), QStringLiteral("HPE"), QStringLiteral("MSL G3"), device,
                         0, QString(), QStringLiteral("CHG1")},
            driveLists, QVariantList{POOL}};
}

// The log table is counted too, so an audit row that outlives a refused addition shows up as a
// difference.
const char* const tapeTables[] = {"tape_libraries", "medium_changers", "library_tape_drives",
                                  "library_slots",  "tape_cartriges",  "media_servers_log"};

// Same field order as drive(), but with a real library id. The test relies on the positions: 4 is
// the tape device path, 7 the transfer element and 8 the serial number.
QVariantList drive_values(int library)
{
    return {"[3:0:0:7]", "HPE", "Ultrium 7-SCSI", "/dev/sg17", "/dev/nst9", 1, library, 0, "DRV9"};
}

// Gives one "table=count" text per table, so a failed comparison names the table that changed.
// Only row counts are compared; a row altered in place goes unnoticed here.
QStringList counts()
{
    QStringList out;
    for (const char* table : tapeTables)
        out << QStringLiteral("%1=%2")
                   .arg(QLatin1String(table))
                   .arg(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt());
    return out;
}

class TapeLibraryAddition : public TapeTest
{
protected:
    // Builds the row as rows() prints it, with columns joined by a bar: host name, then message.
    // The user comes from the current session, so this works only once SetUp has logged in.
    static QString audit(const char* tag)
    {
        return QStringLiteral(
                   "kestrova-media|[KSM2] Add new tape cartrige into the collection. Tag: %1. Pool: "
                   "Tapes by user:  %2") // two blanks, as the message is built
            .arg(QLatin1String(tag), user());
    }
};

} // namespace

// The status text lists five slots and two loaded drives. The audit rows are expected in writing
// order, cartridges in slots before those in drives, and C00001L5 gets none because it was in the
// collection already.
TEST_F(TapeLibraryAddition, WritesEveryRowOfTheChanger)
{
    // Known already: keeps its description and pool.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO tape_cartriges (tc_id, type, pool, volume_tag, description) "
                                    "VALUES (50, 3, 1, 'C00001L5', 'kept')")));
    const QVariant id = run(KSDbEnum::AddTapeLibrary, libraryArgs(QStringLiteral("/dev/sg-two-drives")));
    ASSERT_GT(id.toInt(), 0);
    EXPECT_TRUE(transactionReleased());
    const QString lib = id.toString();

    // The media server was passed as a host name and is stored as id 1. The empty last column is
    // empty text; a NULL would print as "NULL".
    EXPECT_EQ(rows(QStringLiteral("SELECT vendor_id, model, media_server, description FROM tape_libraries")),
              QStringList{QStringLiteral("HPE|MSL2024|1|")});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT scsi_path, device, library, description, lun FROM medium_changers")),
        QStringList{QStringLiteral("[3:0:0:9]|/dev/sg-two-drives|%1||CHG1").arg(lib)});
    // Cartridge and slot ids are generated, so subqueries turn them into tags and slot numbers
    // that can be compared. Drive 0, for example, holds C00002L5 taken from slot 2.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT device, nst_path, type, library, sys_transfer_element, lun, "
                            "(SELECT volume_tag FROM tape_cartriges WHERE tc_id = d.cartrige), "
                            "(SELECT sys_slot_number FROM library_slots WHERE sl_id = d.loaded_from_slot) "
                            "FROM library_tape_drives d ORDER BY lt_id")),
        (QStringList{QStringLiteral("/dev/sg10|/dev/nst0|1|%1|0|DRV0|C00002L5|2").arg(lib),
                     QStringLiteral("/dev/sg11|/dev/nst1|1|%1|1|DRV1|C00005L5|5").arg(lib)}));
    // Slots 2 and 5 are NULL because their cartridges sit in the drives, yet both still get a row,
    // which the drives' loaded_from_slot needs to point at.
    EXPECT_EQ(rows(QStringLiteral("SELECT sys_slot_number, slot_type, (SELECT volume_tag FROM tape_cartriges "
                                  "WHERE tc_id = s.cartrige) FROM library_slots s ORDER BY sys_slot_number")),
              (QStringList{"1|1|C00001L5", "2|1|NULL", "3|1|CLN003L1", "4|1|C0004", "5|1|NULL"}));
    // The type follows from the tag: C00002L5 gives LTO-5, CLN003L1 gives CLEAN in spite of its L1
    // ending, and C0004 gives Unknown. For C00001L5, the pool and description show that the stored
    // row was not overwritten.
    EXPECT_EQ(rows(QStringLiteral("SELECT volume_tag, (SELECT type FROM tape_types WHERE tt_id = c.type), "
                                  "(SELECT pool_name FROM pool_list WHERE id = c.pool), description "
                                  "FROM tape_cartriges c ORDER BY volume_tag")),
              (QStringList{"C00001L5|LTO-5|Default pool|kept", "C00002L5|LTO-5|Tapes|",
                           "C00005L5|LTO-5|Tapes|", "C0004|Unknown|Tapes|", "CLN003L1|CLEAN|Tapes|"}));
    // One audit row per new cartridge, on the pool's media server.
    EXPECT_EQ(rows(QStringLiteral("SELECT hostname, message FROM media_servers_log WHERE message LIKE "
                                  "'%tape cartrige%' ORDER BY record_id")),
              (QStringList{audit("CLN003L1"), audit("C0004"), audit("C00002L5"), audit("C00005L5")}));
}

// Covers a changer without slots and one whose last two slots are of the import/export type, each
// with a single empty drive.
TEST_F(TapeLibraryAddition, SlotKindsAndEmptyDrives)
{
    const struct
    {
        const char* device;
        QStringList slotRows; // number|type|tag
        QStringList drives;   // element|tag
    } cases[] = {
        {"/dev/sg-header-only", {}, {"0|NULL"}},
        {"/dev/sg-mail-slots",
         {"1|1|B00001L6", "2|1|NULL", "3|1|NULL", "4|1|B00004L8", "5|2|NULL", "6|2|B00006L9"},
         {"0|NULL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // The queries below do not filter by library, so the previous case's slots and drives must
        // go first. This relies on the deletion of a library taking them with it.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM tape_libraries")));
        const QVariant id = run(KSDbEnum::AddTapeLibrary, libraryArgs(QString::fromLatin1(c.device), 1));
        ASSERT_GT(id.toInt(), 0);
        // A row such as "6|2|B00006L9" reads as slot 6, type 2, holding that cartridge; "5|2|NULL"
        // is an empty slot of the same type.
        EXPECT_EQ(
            rows(QStringLiteral("SELECT sys_slot_number, slot_type, (SELECT volume_tag FROM tape_cartriges "
                                "WHERE tc_id = s.cartrige) FROM library_slots s ORDER BY sys_slot_number")),
            c.slotRows);
        // The cartridge column is read as a plain id here, which is enough while the drives are
        // expected empty; a loaded one would print a number.
        EXPECT_EQ(rows(QStringLiteral("SELECT sys_transfer_element, cartrige FROM library_tape_drives")),
                  c.drives);
    }
    // The slot type names the slots page shows.
    EXPECT_EQ(rows(QStringLiteral("SELECT lst_id, type FROM library_slot_types ORDER BY lst_id")),
              (QStringList{"1|Storage Element", "2|Storage Element Import/Export"}));
}

// Each refusal must give its exact message, leave the row counts as they were and release the
// transaction. The last part repeats this against a catalogue that already holds a library.
TEST_F(TapeLibraryAddition, FailuresLeaveNothing)
{
    KSRequestToServerEnum serv;
    // The page lists the devices first; the changer status, the second request, fails.
    const QString failing = QStringLiteral("/dev/sg-fails-%1").arg(QCoreApplication::applicationPid());
    // The key must equal the request text to the letter: command, user, password, media server id
    // and device, joined by SEP. The process id in the device name keeps the key apart from that
    // of another test process.
    ksmtest::addScriptedReply(QStringLiteral("GET MTX STATUS:") + user() + SEP + password() + SEP + "1" +
                                  SEP + failing,
                              QStringLiteral("TAPE LIBRARY SYNC MTX STATUS IS EMPTY"));
    ASSERT_TRUE(serv.exec(KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_EXT_LSSCSI, {1}).isValid());
    // A drive loaded from a slot the changer does not list: refused after slots and cartridges
    // were written, so the transaction must take them back.
    const QString missing = QStringLiteral("/dev/sg-missing-%1").arg(QCoreApplication::applicationPid());
    // The header announces 3 slots but only 1 and 3 are listed, while drive 0 names slot 2 as its
    // cartridge's origin. Looking up slot 2 is what fails.
    ksmtest::addScriptedReply(
        QStringLiteral("GET MTX STATUS:") + user() + SEP + password() + SEP + "1" + SEP + missing,
        QStringLiteral("SEND REQUESTED MTX STATUS"),
        QJsonObject{
            {"type", "text_list"},
            {"value",
             QJsonArray{"  Storage Changer /dev/sgm:1 Drives, 3 Slots ( 0 Import/Export )",
                        "Data Transfer Element 0:Full (Storage Element 2 Loaded):VolumeTag = F00002L7",
                        "      Storage Element 1:Full :VolumeTag=F00001L7",
                        "      Storage Element 3:Empty"}}});

    // The baseline is whatever the fresh catalogue holds, not necessarily zero, so it has to be
    // taken before the first addition.
    const QStringList empty = counts();
    const struct
    {
        QString device;
        QString message;
    } cases[] = {
        {failing, QStringLiteral("Can't get robots statuses from server")},
        {QStringLiteral("/dev/sg-out-of-range"),
         QStringLiteral(
             "Can't read the changer status line: \"      Storage Element 3:Full :VolumeTag=E00003L7\"")},
        {QStringLiteral("/dev/sg-truncated"),
         QStringLiteral("Can't read the changer status line: \"      Storage Element 2:Fu\"")},
        {QStringLiteral("/dev/sg-no-such-changer"), QStringLiteral("Can't get robots statuses from server")},
        {missing, QStringLiteral("Wrong slot number, it doesn't present among library slots yet")},
    };
    // The cases share one baseline: rows left by one refusal would also fail the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        EXPECT_EQ(thrownText<KSGUI::Critical>([&] { run(KSDbEnum::AddTapeLibrary, libraryArgs(c.device)); }),
                  c.message);
        EXPECT_EQ(counts(), empty);
        EXPECT_TRUE(transactionReleased());
    }

    // Succeeds right after the refusals, so they have not blocked later additions. It also leaves
    // exactly one library, which lets the unfiltered lib_id query below find the id named in the
    // message.
    ASSERT_GT(run(KSDbEnum::AddTapeLibrary, libraryArgs(QStringLiteral("/dev/sg3"))).toInt(), 0);
    const QStringList afterOne = counts();
    // The same changer again on the same media server is in use.
    EXPECT_EQ(thrownText<KSGUI::Critical>(
                  [&] { run(KSDbEnum::AddTapeLibrary, libraryArgs(QStringLiteral("/dev/sg3"))); }),
              QStringLiteral(
                  "Can't add new library to configuration. Selected medium changer is used at library ID: %1")
                  .arg(scalar(QStringLiteral("SELECT lib_id FROM tape_libraries")).toString()));
    EXPECT_EQ(counts(), afterOne);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(TapeLibraryAddition, DeviceCommands)
{
    // One changer and one drive are written, so the two queries below need no filter to find their
    // ids.
    const QString lib =
        run(KSDbEnum::AddTapeLibrary, libraryArgs(QStringLiteral("/dev/sg-header-only"), 1)).toString();
    const QString changer = scalar(QStringLiteral("SELECT changer_id FROM medium_changers")).toString();
    const QString drive = scalar(QStringLiteral("SELECT lt_id FROM library_tape_drives")).toString();

    // The media server comes back as its host name, in the same field order the addition takes,
    // although the table stores its id.
    EXPECT_EQ(run(KSDbEnum::GetTapeLibrary, {lib}).toList(), (QVariantList{"HPE", "MSL2024", MS, ""}));
    EXPECT_EQ(run(KSDbEnum::GetRobot, {changer}).toList().value(6), QVariant("CHG1"));

    // The changer: a new serial number is written, an empty one refused.
    QVariantList robot{"[3:0:0:9]", "HPE", "MSL G3", "/dev/sg-header-only", lib.toInt(), "", "CHG2"};
    EXPECT_TRUE(run(KSDbEnum::UpdateRobot, {changer, robot}).toBool());
    EXPECT_EQ(scalar(QStringLiteral("SELECT lun FROM medium_changers")).toString(), QStringLiteral("CHG2"));
    // Position 6 is the serial number, and the refusal names its column, lun.
    robot[6] = QString();
    EXPECT_TRUE(thrownText<KSGUI::Assert>([&] {
                    run(KSDbEnum::UpdateRobot, {changer, robot});
                }).contains("\"lun\""));

    // A drive: transfer element 0 passes validation, an empty tape device path does not;
    // AddTapeDrive writes the same list unvalidated, the empty text as NULL.
    QVariantList d = drive_values(lib.toInt());
    EXPECT_TRUE(run(KSDbEnum::UpdateTapeDrive, {drive, d}).toBool());
    d[4] = QString();
    EXPECT_TRUE(thrownText<KSGUI::Assert>([&] {
                    run(KSDbEnum::UpdateTapeDrive, {drive, d});
                }).contains("\"nst_path\""));
    // The QVariant wrapper passes the list as one argument instead of as the argument list itself.
    // The new row repeats the first drive's library, element and serial number, and is still
    // accepted.
    run(KSDbEnum::AddTapeDrive, {QVariant(d)});
    // Ordering by id puts the updated drive first and the added one second.
    EXPECT_EQ(rows(QStringLiteral("SELECT lun, nst_path FROM library_tape_drives ORDER BY lt_id")),
              (QStringList{"DRV9|/dev/nst9", "DRV9|NULL"}));
    EXPECT_EQ(run(KSDbEnum::GetTapeDrive, {drive}).toList().value(8), QVariant("DRV9"));
    // Removes the first drive by its id, so the one row left is the drive added above.
    run(KSDbEnum::DeleteTapeDrive, {drive, false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM library_tape_drives")).toInt(), 1);

    // Slots and libraries change only through the server.
    EXPECT_TRUE(thrownText<KSGUI::Assert>([&] {
                    // The id belongs to a stored library, so the refusal cannot come from a
                    // missing row.
                    KSGUI::TLStoragesManagement().update(lib, {});
                }).contains("Current method is depricated!"));
    // A key that is not a number never reaches SQL.
    EXPECT_TRUE(
        thrownText<KSGUI::Critical>([&] { run(KSDbEnum::GetRobot, {"1 OR 1=1"}); }).contains("not a number"));
}
