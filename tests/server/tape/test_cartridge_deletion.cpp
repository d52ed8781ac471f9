// Cartridge deletion and edits: the slot, drive and task guards in their order, and the
// cartridge commands on their own.
#include "exceptions.h"
#include "notifier.h"
#include "tape_fixture.h"

#include <QSignalSpy>

using namespace tapetest;

namespace {

class CartridgeDeletion : public TapeTest
{
protected:
    void SetUp() override
    {
        TapeTest::SetUp();
        if (IsSkipped())
            return;
        // Library 1 with one changer and one drive; cartridges 1 to 4: 1 in slot 3, 2 in the
        // drive, 3 with two running tasks and a finished one, 4 free with a finished task.
        for (const char* statement : {
                 "INSERT INTO tape_libraries (lib_id, vendor_id, model, media_server) VALUES (1, 'HPE', 'M', "
                 "1)",
                 "INSERT INTO medium_changers (changer_id, device, library, lun) VALUES (4, '/dev/sg3', 1, "
                 "'C')",
                 "INSERT INTO library_tape_drives (lt_id, device, library, sys_transfer_element) "
                 "VALUES (1, '/dev/sg2', 1, 0)",
                 "INSERT INTO tape_cartriges (tc_id, type, pool, volume_tag) VALUES (1, 5, 7, 'G00001L7'), "
                 "(2, 5, 7, 'G00002L7'), (3, 5, 7, 'G00003L7'), (4, 5, 7, 'G00004L7')",
                 "INSERT INTO library_slots (medium_changer, sys_slot_number, cartrige) VALUES (4, 3, 1)",
                 "INSERT INTO loaded_cartriges (lt_id, library, sys_transfer_element, sys_slot_number, "
                 "volume_tag) "
                 "VALUES (1, 1, 0, 5, 'G00002L7')",
                 "INSERT INTO tl_task_queue (type, status, cartrige) VALUES (1, 2, 3), (2, 2, 3), (1, 4, 3), "
                 "(1, 4, 4)",
                 "SELECT setval('tape_cartriges_tc_id_seq', 100)",
             })
            ASSERT_TRUE(exec(QString::fromLatin1(statement)));
    }

    static QStringList cartridges()
    {
        return rows(QStringLiteral("SELECT tc_id FROM tape_cartriges ORDER BY tc_id"));
    }
};

} // namespace

TEST_F(CartridgeDeletion, GuardsInOrder)
{
    const QString slot = QStringLiteral("It is impossible to delete cartridge from the collection. This "
                                        "cartridge is used in library with robot ID: "
                                        "4. Slot number: 3 \nTo delete this cartridge from the collection "
                                        "you must export it from the library "
                                        "first, then delete it again.");
    const QString drive = QStringLiteral("It is impossible to delete cartridge G00002L7 from the collection. "
                                         "This cartridge is loaded into tape drive "
                                         "of library ID: 1.  Transfer element ID: 1 Slot number: 5 \nTo "
                                         "delete this cartridge from the collection you "
                                         "must export it from the library first, then delete it again");
    const struct
    {
        QVariantList ids;
        QString message;
    } cases[] = {
        // The slot guard runs first, whatever else the list holds.
        {{2, 1}, slot},
        {{4, 2, 3}, drive},
    };
    ASSERT_TRUE(exec(QStringLiteral("UPDATE loaded_cartriges SET sys_transfer_element = 1")));
    for (const auto& c : cases) {
        EXPECT_EQ(thrownText<KSGUI::Critical>([&] { run(KSDbEnum::DeleteCartrige, {QVariant(c.ids)}); }),
                  c.message);
        EXPECT_EQ(cartridges(), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tl_task_queue")).toInt(), 4);
        EXPECT_TRUE(transactionReleased());
    }
}

TEST_F(CartridgeDeletion, LiveTasksKeepTheirCartridgeWithAWarning)
{
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    run(KSDbEnum::DeleteCartrige, {QVariant(QVariantList{3, 4})});
    ASSERT_EQ(warnings.size(), 1);
    // One mention per live task.
    EXPECT_EQ(warnings.at(0).at(0).toString(),
              QStringLiteral(
                  "It is impossible to delete cartridges with live tasks in the tape library task queue. "
                  "Cartridges IDs: 3, 3"));
    EXPECT_EQ(cartridges(), (QStringList{"1", "2", "3"}));
    // The deleted cartridge's finished task went with it; cartridge 3 keeps all of its tasks.
    EXPECT_EQ(rows(QStringLiteral("SELECT cartrige, status FROM tl_task_queue ORDER BY id")),
              (QStringList{"3|2", "3|2", "3|4"}));
    EXPECT_TRUE(transactionReleased());

    // Ids reach SQL only as numbers.
    EXPECT_TRUE(thrownText<KSGUI::Critical>([] {
                    run(KSDbEnum::DeleteCartrige, {QVariant(QVariantList{"4) OR (1=1"})});
                }).contains("not a number"));
}

TEST_F(CartridgeDeletion, CartridgeCommands)
{
    const QVariant id = run(KSDbEnum::AddCartrige, {"LTO-8", POOL, "H00001L8", "new one"});
    ASSERT_GT(id.toInt(), 0);
    EXPECT_EQ(run(KSDbEnum::GetCartrige, {id}).toList(),
              (QVariantList{"LTO-8", POOL, "H00001L8", "new one"}));
    // Only tag and description change; type and pool are the stored ones.
    EXPECT_TRUE(run(KSDbEnum::UpdateCartrige, {id, QVariantList{"LTO-8", POOL, "H00002L8", ""}}).toBool());
    EXPECT_EQ(run(KSDbEnum::GetCartrige, {id}).toList(), (QVariantList{"LTO-8", POOL, "H00002L8", ""}));
    EXPECT_TRUE(thrownText<KSGUI::Assert>([&] {
                    run(KSDbEnum::UpdateCartrige, {id, QVariantList{"LTO-8", POOL, "", ""}});
                }).contains("\"volume_tag\""));
    // A tag with a quote is stored as typed and its audit line stays one literal.
    const QVariant quoted = run(KSDbEnum::AddCartrige, {"Unknown", POOL, "O'Brien", ""});
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT volume_tag FROM tape_cartriges WHERE tc_id = %1").arg(quoted.toInt())),
        QVariant("O'Brien"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM media_servers_log WHERE message LIKE '%Tag: O''Brien.%'"))
            .toInt(),
        1);

    // Every type name a tag can give exists, so the reference always stores a type.
    EXPECT_EQ(rows(QStringLiteral("SELECT type FROM tape_types ORDER BY tt_id")),
              (QStringList{"Unknown", "CLEAN", "LTO-5", "LTO-6", "LTO-7", "LTO-8", "LTO-9"}));
}
