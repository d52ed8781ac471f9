// Pools against the catalogue: the six types with their extension rows, creation as one unit,
// updates, the removal guards in their order, block-device storages and the block sizes.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "loaders.h"
#include "notifier.h"
#include "poolsdatamanagement.h"
#include "qt_print.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

using namespace KSGUI;
using namespace ksmtest;

namespace {

// Holds characters that mean something on the way to the catalogue: the quotes, the LIKE wildcards
// % and _, the backslash, the SQL comment sign, and %1, which QString::arg would replace.
const QString hostileText = QStringLiteral("It's 100% a_b \\ \"x\" %1 --");

// Gives the extension part of a pool's values. The leading 0 holds the place of the pool id, which
// is not known before the pool is created; most update tests put the real id there. Sizes and
// counts of the block device type go in partly as text, as strings that GetPool is later expected
// to return as numbers.
QVariantList extensionValues(const QString& type)
{
    if (type == QLatin1String("Block device"))
        return {0u,
                QStringLiteral("SHA-2"),
                QStringLiteral("131072"),
                QStringLiteral("256"),
                QStringLiteral("Default pool"),
                8388608,
                true,
                QStringLiteral("02:00"),
                QStringLiteral("04:30"),
                QStringLiteral("500000"),
                15,
                false,
                0};
    if (type == QLatin1String("Tape library, Native"))
        return {0u, 1048576, 8388608, 2, 3, true, 4, 0, 0};
    if (type == QLatin1String("Client defined"))
        return {0u, 1048576, 8388608}; // ignored: this type has no extension row
    return {0u, 1048576, 8388608};
}

// The positions matter, because tests overwrite values by index: 1 is the type, 3 the compression,
// 6 the description, and 10 the extension values, nested as one list. GetPool returns the same
// first ten values but appends the extension values flat, so nested index n comes back at position
// 10 + n.
QVariantList poolValues(const QString& name, const QString& type, const QString& description = QString())
{
    return {name,
            type,
            QStringLiteral("kestrova-media"),
            QStringLiteral("zlib"),
            QStringLiteral("#ffffff"),
            QStringLiteral("#000000"),
            description,
            QVariant(),
            false,
            0,
            extensionValues(type)};
}

// Returns the id of the new pool. Callers compare it with 1 because that id belongs to the pool
// the catalogue starts with.
int addPool(const QString& name, const QString& type, const QString& description = QString())
{
    return run(KSDbEnum::AddPool, poolValues(name, type, description)).toInt();
}

class Pools : public ksmtest::CatalogueSessionTest
{
};

TEST_F(Pools, GetPoolReturnsThePoolRowAndItsTypesExtensionRow)
{
    // Each count is the ten pool values plus the length of the extension row: 10 + 3 = 13 for a
    // file system, 10 + 13 = 23 for a block device, 10 + 9 = 19 for the native tape library. A
    // client defined pool has no extension row and stays at 10, hence its null table name.
    const struct
    {
        const char* type;
        int count;
        const char* extensionTable;
    } cases[] = {
        {"File system", 13, "pool_file_system_extention"},
        {"Tape library, LTFS", 13, "pool_tape_library_ltfs_extention"},
        {"Cloud", 13, "pool_cloud_extention"},
        {"Block device", 23, "pool_block_device_extention"},
        {"Client defined", 10, nullptr},
        {"Tape library, Native", 19, "pool_tape_library_native_extention"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QString::fromUtf8(c.type);
        const int id = addPool(QStringLiteral("pool ") + type, type);
        ASSERT_GT(id, 1);
        // The id goes in as text here and as a number further down; both forms have to work.
        const QVariantList values = run(KSDbEnum::GetPool, {QString::number(id)}).toList();
        ASSERT_EQ(values.size(), c.count);
        EXPECT_EQ(values.at(1).toString(), type);
        EXPECT_EQ(values.at(2).toString(), QStringLiteral("kestrova-media"));
        // Without an extension row there is no position 10 to read and no table to count in.
        if (c.extensionTable) {
            EXPECT_EQ(values.at(10).toUInt(), uint(id)); // the extension row carries the new id
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE pool = %2")
                                 .arg(QString::fromUtf8(c.extensionTable))
                                 .arg(id))
                          .toInt(),
                      1);
        }
    }
    const int bd =
        scalar(QStringLiteral("SELECT id FROM pool_list WHERE pool_name = 'pool Block device'")).toInt();
    // The pools made in the loop are found again by name, as their ids went out of scope with it.
    const QVariantList values = run(KSDbEnum::GetPool, {bd}).toList();
    // Positions 10 to 14 are the pool id and the first four block device values. The sizes were
    // sent as the texts "131072" and "256" and are compared with numbers, and the metadata pool
    // comes back by its name.
    EXPECT_EQ(values.mid(10, 5),
              (QVariantList{bd, QStringLiteral("SHA-2"), 131072, 256, QStringLiteral("Default pool")}));
    const int native =
        scalar(QStringLiteral("SELECT id FROM pool_list WHERE pool_name = 'pool Tape library, Native'"))
            .toInt();
    // Position 11 skips the ten pool values and the pool id, which leaves the eight values of the
    // native tape library.
    EXPECT_EQ(run(KSDbEnum::GetPool, {native}).toList().mid(11),
              (QVariantList{1048576, 8388608, 2, 3, true, 4, 0, 0}));
}

TEST_F(Pools, ADuplicateNameIsRefusedAndWritesNothing)
{
    // The second pool has another type on purpose: a stray extension row from the refused call
    // would then show up in the cloud table, which is otherwise empty.
    addPool(QStringLiteral("twice"), QStringLiteral("File system"));
    const QString text = thrownText<DBException>(
        [] { run(KSDbEnum::AddPool, poolValues(QStringLiteral("twice"), QStringLiteral("Cloud"))); });
    EXPECT_EQ(text, QStringLiteral("A pool with this name exists already. Can't add new pool"));
    // Two pools are the built-in one and the first "twice".
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_list")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_cloud_extention")).toInt(), 0);
}

// A type the catalogue does not know is named in words; the statement that looked for it follows.
TEST_F(Pools, AnUnknownPoolTypeIsNamedInWordsAndChangesNothing)
{
    // The stored description is the probe: the refused update carries "after", so finding "before"
    // shows that the pool row was not touched.
    const int id = addPool(QStringLiteral("typed"), QStringLiteral("File system"), QStringLiteral("before"));
    // The name stays the same as the stored one, so a name conflict cannot be the cause of the
    // refusal.
    const QString text = thrownText<DBException>([id] {
        run(KSDbEnum::UpdatePool,
            {id, QVariant(poolValues(QStringLiteral("typed"), QStringLiteral("Punch cards"),
                                     QStringLiteral("after")))});
    });
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("The pool type \"Punch cards\" is not known to the catalogue.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Query was: SELECT id FROM destination_storage_types")))
        << text.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM pool_list WHERE id = %1").arg(id)).toString(),
              QStringLiteral("before"));
}

TEST_F(Pools, AFailedExtensionInsertRollsTheWholePoolBackAndReleasesTheMutex)
{
    QVariantList values = poolValues(QStringLiteral("half"), QStringLiteral("File system"));
    // The pool row itself is valid and only the extension row fails, as its block size is no
    // number. The error therefore has to name the extension table, and the pool row must be gone
    // afterwards.
    values[10] = QVariantList{0u, QStringLiteral("not a size"), 8388608};
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::AddPool, values);
                }).contains(QStringLiteral("pool_file_system_extention")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_list WHERE pool_name = 'half'")).toInt(), 0);
    EXPECT_TRUE(transactionReleased());
    // Adding the same name again works only if nothing of the failed pool was left behind and a
    // new transaction can begin.
    EXPECT_GT(addPool(QStringLiteral("half"), QStringLiteral("File system")), 1);
}

TEST_F(Pools, NamesAndDescriptionsKeepQuotesWildcardsAndBackslashes)
{
    const int id = addPool(hostileText, QStringLiteral("Cloud"), hostileText);
    QVariantList values = run(KSDbEnum::GetPool, {id}).toList();
    EXPECT_EQ(values.at(0).toString(), hostileText);
    EXPECT_EQ(values.at(6).toString(), hostileText);
    // The lookups in both directions have to treat the name as plain text too, not just the
    // commands that store and read it.
    EXPECT_EQ(getPoolIdByName(hostileText), uint(id));
    EXPECT_EQ(getPoolNameById(uint(id)), hostileText);

    // The new name ends in one more quote, so the update path is tested with text that differs
    // from what the insert stored.
    QVariantList update =
        poolValues(hostileText + QStringLiteral("'"), QStringLiteral("Cloud"), QStringLiteral("50% off_\\'"));
    // toList returns a copy, so the changed list has to be put back into the last element; without
    // that the update would still carry the placeholder 0 as pool id.
    QVariantList ext = update.last().toList();
    ext[0] = id;
    update.last() = ext;
    // The whole value list travels as a single second argument, wrapped in one QVariant.
    EXPECT_TRUE(run(KSDbEnum::UpdatePool, {id, QVariant(update)}).toBool());
    values = run(KSDbEnum::GetPool, {id}).toList();
    EXPECT_EQ(values.at(0).toString(), hostileText + QStringLiteral("'"));
    EXPECT_EQ(values.at(6).toString(), QStringLiteral("50% off_\\'"));
}

TEST_F(Pools, UpdateChangesOnlyWhatThePoolTypeAllows)
{
    // The expected compression differs by type: the block device pool keeps zlib, while the cloud
    // pool takes the zstd it is sent.
    const struct
    {
        const char* type;
        const char* compressionAfter;
    } cases[] = {{"Block device", "zlib"}, {"Cloud", "zstd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QString::fromUtf8(c.type);
        const int id = addPool(QStringLiteral("u ") + type, type);
        // Only the first ten values of this list are kept from the helper: the type is set right
        // below, and the extension values are replaced before the call.
        QVariantList values = poolValues(QStringLiteral("renamed ") + type, QStringLiteral("File system"));
        values[1] = type;
        // A block device pool's compression and hashing are fixed at creation: sent as stored (a
        // changed one is refused, as FixedColumns shows).
        if (type != QLatin1String("Block device"))
            values[3] = QStringLiteral("zstd");
        values[6] = QStringLiteral("new text");
        values[9] = 7;
        QVariantList ext = extensionValues(type);
        ext[0] = id;
        if (type == QLatin1String("Block device")) {
            // Nested index 5 comes back at position 10 + 5 = 15, the last of the five values
            // compared at the end of the loop. For the cloud pool, index 1 comes back at position
            // 11.
            ext[5] = 4194304; // changes
        } else {
            ext[1] = 65536;
        }
        values[10] = ext;
        ASSERT_TRUE(run(KSDbEnum::UpdatePool, {QString::number(id), QVariant(values)}).toBool());
        const QVariantList got = run(KSDbEnum::GetPool, {id}).toList();
        // The first four values are name, type, media server and compression, so this also shows
        // that type and server survive a rename.
        EXPECT_EQ(got.mid(0, 4),
                  (QVariantList{QStringLiteral("renamed ") + type, type, QStringLiteral("kestrova-media"),
                                QString::fromUtf8(c.compressionAfter)}));
        EXPECT_EQ(got.at(6).toString(), QStringLiteral("new text"));
        EXPECT_EQ(got.at(9).toInt(), 7);
        if (type == QLatin1String("Block device"))
            EXPECT_EQ(got.mid(11, 5), (QVariantList{QStringLiteral("SHA-2"), 131072, 256,
                                                    QStringLiteral("Default pool"), 4194304}));
        else
            EXPECT_EQ(got.mid(11), (QVariantList{65536, 8388608}));
    }
}

// Two pools are needed: renaming the second to the name of the first makes the pool row update
// fail, while the extension values sent with it are valid.
TEST_F(Pools, AFailedPoolRowUpdateLeavesTheExtensionRowUnchanged)
{
    addPool(QStringLiteral("taken"), QStringLiteral("File system"));
    const int id = addPool(QStringLiteral("mine"), QStringLiteral("File system"));
    QVariantList values = poolValues(QStringLiteral("taken"), QStringLiteral("File system"));
    // Both sizes differ from the stored 1048576 and 8388608, so an extension row written in spite
    // of the failure would be seen.
    values[10] = QVariantList{id, 65536, 4096};
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::UpdatePool, {id, QVariant(values)});
                }).contains(QStringLiteral("pool_list")));
    EXPECT_EQ(run(KSDbEnum::GetPool, {id}).toList().mid(11), (QVariantList{1048576, 8388608}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Pools, ValueChecks)
{
    // Bad values are reported as an Assert, not as a DBException from the database, and the text
    // quotes the column concerned. The list is taken by value, so each case can go on changing its
    // own copy.
    const auto refusal = [](QVariantList values) {
        return thrownText<Assert>([&] { run(KSDbEnum::AddPool, values); });
    };
    QVariantList values = poolValues(QString(), QStringLiteral("File system"));
    EXPECT_TRUE(refusal(values).contains(QStringLiteral("\"pool_name\"")));
    // Every case starts from a fresh valid list, so exactly one value is wrong and the column
    // named can only be that one.
    values = poolValues(QStringLiteral("zero"), QStringLiteral("File system"));
    // A number where text belongs is refused, even though an empty description is accepted.
    values[6] = 0;
    EXPECT_TRUE(refusal(values).contains(QStringLiteral("\"description\"")));
    values = poolValues(QStringLiteral("zero"), QStringLiteral("File system"));
    values[10] = QVariantList{0u, 0, 8388608};
    EXPECT_TRUE(refusal(values).contains(QStringLiteral("\"block_size\"")));
    // The one pool left is the built-in one; none of the three refused calls added a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_list")).toInt(), 1);

    // Empty colours, description and retention period and a zero part size are accepted.
    values = poolValues(QStringLiteral("plain"), QStringLiteral("File system"));
    values[4] = QString();
    values[5] = QString();
    values[7] = QVariant();
    EXPECT_GT(run(KSDbEnum::AddPool, values).toInt(), 1);
}

TEST_F(Pools, APoolWithoutItsExtensionRowCannotBeRead)
{
    // Pool 1 keeps its row in pool_list and loses only its extension row. Reading it must then
    // fail with the name of the missing table's SELECT, instead of returning a list that is too
    // short.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM pool_file_system_extention WHERE pool = 1")));
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::GetPool, {1});
                }).startsWith(QStringLiteral("SELECT FROM pool_file_system_extention")));
}

TEST_F(Pools, AnIdThatIsNotANumberIsRefusedNamingTheCommand)
{
    // The text starts with a digit, so a conversion that stopped at the first odd character would
    // take it for pool 1. The whole text has to be a number, and the refusal starts with the
    // number and name of the command.
    for (int command : {int(KSDbEnum::GetPool), int(KSDbEnum::RemovePool), int(KSDbEnum::UpdatePool)}) {
        const QString text = thrownText<Critical>([&] {
            run(command, {QStringLiteral("1 OR 1=1"), QVariantList{}});
        });
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("Command %1 [%2]").arg(command).arg(KSDbEnum::commandName(command))))
            << text.toStdString();
    }
}

// Each guard: a statement that makes something use pool :p, and the refusal it causes.
struct Guard
{
    // May hold several statements. The tests put the pool id in by plain text replacement, so :p
    // must not also be the beginning of some other word in the setup.
    const char* setup;
    const char* message;
};

// The order counts: other tests pick entries 1, 3 and 6 by index, so a new guard belongs at the
// end unless those are changed too. The embedded cloud entry also creates an ordinary cloud in the
// pool, so its text can only appear if embedded clouds are checked before associated ones. The
// last entry creates a second pool that keeps its metadata in the guarded one.
const Guard guards[] = {
    {"INSERT INTO global_schedule (client_id, resource_type, pool_id) VALUES (1, 1, :p)",
     "Unable to delete pool with rules in the global schedule"},
    {"INSERT INTO storage_local_catalogs (pool, path) VALUES (:p, '/srv')",
     "Unable to delete pool with associated file systems"},
    {"INSERT INTO storage_block_devices (pool, media_server, device) VALUES (:p, 1, '/dev/sdb')",
     "Unable to delete pool with associated block devices"},
    {"INSERT INTO tape_cartriges (volume_tag, pool) VALUES ('AB0001L8', :p)",
     "Unable to delete pool with associated tape cartridges"},
    {"INSERT INTO s3_clouds (name, access_key_id, secret_key_access, pool) VALUES ('c1', 'k', 's', :p); "
     "INSERT INTO s3_clouds_embedded (cloud) VALUES (currval('s3_clouds_id_seq'))",
     "Unable to delete pool with embedded clouds"},
    {"INSERT INTO s3_clouds (name, access_key_id, secret_key_access, pool) VALUES ('c2', 'k', 's', :p)",
     "Unable to delete pool with associated clouds"},
    {"INSERT INTO repository (client_hostname, client_hwid, resource_type, pool) VALUES ('h', 'w', 1, :p)",
     "Unable to delete pool with live archives"},
    {"INSERT INTO pool_list (pool_name, pool_type) VALUES ('bd', 4); INSERT INTO pool_block_device_extention "
     "(pool, meta_data_pool) VALUES (currval('pool_list_id_seq'), :p)",
     "Unable to delete pool with metadata of an active block device pool"},
};

class PoolGuards : public ksmtest::CatalogueSessionTest, public ::testing::WithParamInterface<Guard>
{
};

TEST_P(PoolGuards, RefuseTheRemovalWithTheirTextAndWriteNothing)
{
    // The pool is created after the base SetUp and before the guard's statements, which need its
    // id.
    const int id = addPool(QStringLiteral("guarded"), QStringLiteral("File system"));
    ASSERT_TRUE(exec(QString::fromUtf8(GetParam().setup).replace(QStringLiteral(":p"), QString::number(id))));
    // The whole table is compared, not just the guarded pool, because the setup may have added
    // another pool that must stay as well.
    const QString before =
        rows(QStringLiteral("SELECT * FROM pool_list ORDER BY id")).join(QLatin1Char('\n'));
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::RemovePool, {id, false});
              }),
              QString::fromUtf8(GetParam().message));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM pool_list ORDER BY id")).join(QLatin1Char('\n')), before);
    // A refused removal must not leave a task behind in the queue either.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_queue")).toInt(), 0);
}

// Each guard becomes a test of its own, numbered by its position in the array, so a failure in one
// does not hide the others.
INSTANTIATE_TEST_SUITE_P(EachGuard, PoolGuards, ::testing::ValuesIn(guards));

// A Russian session reads the refusal in Russian, as the page's other texts.
TEST_F(Pools, ARefusalReadsInTheSessionLanguage)
{
    QTranslator russian;
    // The translation file is read from the build directory named by the environment. If it is not
    // there, the test stops here instead of comparing untranslated text.
    ASSERT_TRUE(
        russian.load(qEnvironmentVariable("KSM_BINARY_DIR") + QStringLiteral("/gui/rc/langs/ksm2_ru.qm")));
    const int id = addPool(QStringLiteral("russian"), QStringLiteral("File system"));
    ASSERT_TRUE(exec(QString::fromUtf8(guards[6].setup).replace(QStringLiteral(":p"), QString::number(id))));
    // The translator is installed around the one call only, so that the later tests of the process
    // still see the untranslated texts.
    QCoreApplication::installTranslator(&russian);
    const QString text = thrownText<DBException>([&] { run(KSDbEnum::RemovePool, {id, false}); });
    QCoreApplication::removeTranslator(&russian);
    EXPECT_EQ(text, QStringLiteral("Нельзя удалить пул, в котором есть действующие архивы"));
}

TEST_F(Pools, TheFirstGuardThatAppliesGivesTheText)
{
    const int id = addPool(QStringLiteral("both"), QStringLiteral("File system"));
    // The rows are added in the reverse of the order in which the guards are checked. The text of
    // entry 1 must win over that of entry 3, which shows that the order of the checks decides and
    // not that of the rows.
    for (int g : {3, 1}) // a tape cartridge, then a local file system
        ASSERT_TRUE(
            exec(QString::fromUtf8(guards[g].setup).replace(QStringLiteral(":p"), QString::number(id))));
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::RemovePool, {id, false});
              }),
              QString::fromUtf8(guards[1].message));
}

TEST_F(Pools, AnUnusedPoolIsRemovedWithItsExtensionRowButNeverTheBuiltInPool)
{
    // The native tape library type has its own extension table, which holds this one row only, so
    // the count must fall to 0.
    const int id = addPool(QStringLiteral("free"), QStringLiteral("Tape library, Native"));
    run(KSDbEnum::RemovePool, {id, true});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_list WHERE id = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_tape_library_native_extention")).toInt(), 0);
    // The wording of this refusal is not fixed beyond its first character; the row count after it
    // is what shows that pool 1 is still there.
    EXPECT_FALSE(thrownText<Assert>([] {
                     run(KSDbEnum::RemovePool, {1, false});
                 }).startsWith(QLatin1Char('<')));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pool_list WHERE id = 1")).toInt(), 1);
}

TEST_F(Pools, BlockDeviceStorageProperties)
{
    // The storage is given id 7 and a worker count of 4; the steps below depend on both.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO storage_block_devices (id, pool, media_server, device, description, "
                            "parallel_workers) VALUES (7, 1, 1, '/dev/sdc', 'old', 4)")));
    // Counts the statements that set the worker count.
    ASSERT_TRUE(exec(QStringLiteral(
        "CREATE TABLE worker_writes (n integer); INSERT INTO worker_writes VALUES (0); "
        "CREATE FUNCTION count_worker_writes() RETURNS trigger LANGUAGE plpgsql AS "
        "$$BEGIN UPDATE worker_writes SET n = n + 1; RETURN NEW; END$$; "
        "CREATE TRIGGER worker_writes BEFORE UPDATE OF parallel_workers ON storage_block_devices "
        "FOR EACH ROW EXECUTE FUNCTION count_worker_writes()")));

    EXPECT_EQ(run(KSDbEnum::GetBlockDeviceStorage, {7}).toList(),
              (QVariantList{QStringLiteral("/dev/sdc"), QStringLiteral("Default pool"), QStringLiteral("old"),
                            4u}));
    // The count of 4 equals the stored one, so only the description may be written and the counter
    // stays at 0. The next call changes it to 6, and the counter goes to 1.
    EXPECT_TRUE(run(KSDbEnum::UpdateBlockDeviceStorage, {7, hostileText, 4}).toBool());
    EXPECT_EQ(scalar(QStringLiteral("SELECT n FROM worker_writes")).toInt(), 0);
    EXPECT_TRUE(run(KSDbEnum::UpdateBlockDeviceStorage, {7, hostileText, 6}).toBool());
    EXPECT_EQ(scalar(QStringLiteral("SELECT n FROM worker_writes")).toInt(), 1);
    EXPECT_EQ(run(KSDbEnum::GetBlockDeviceStorage, {7}).toList(),
              (QVariantList{QStringLiteral("/dev/sdc"), QStringLiteral("Default pool"), hostileText, 6u}));
    // There is no storage 8, and that is an error rather than an empty list.
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::GetBlockDeviceStorage, {8});
                }).startsWith(QStringLiteral("SELECT FROM storage_block_devices")));
}

// The worker count is checked before any statement, and the description and the count are
// written together or not at all: as the maintainer reported, -1 reached the catalogue as
// 4294967295 after the description had been committed, and the frame sent the update again.
TEST_F(Pools, ABlockDeviceUpdateWritesBothValuesOrNeither)
{
    // A reference into the shared session state, so these changes reach the code under test; the
    // login flag is taken back at the end.
    AuthData& a = SessionState::instance().authRef();
    a.auth_ok = true;
    a.super_user_name = a.username;
    a.role_flags = KSGUI::SuperUser | KSGUI::User;
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO storage_block_devices (id, pool, media_server, device, description, "
                            "parallel_workers) VALUES (7, 1, 1, '/dev/sdc', 'old', 4)")));
    const QString row = QStringLiteral("SELECT description, parallel_workers FROM storage_block_devices");
    // Goes through the public exec of the command object instead of the run helper. There a
    // failure does not arrive as an exception but as an invalid QVariant and a hasError signal, so
    // the tests count the signals.
    auto exec139 = [](const QVariantList& args) {
        return KSDbEnum::getInstance()->exec(KSDbEnum::UpdateBlockDeviceStorage, args);
    };

    // Covers a negative number, text that is no number, fractions in both forms, a number above
    // 2147483647, empty and null values, and a number with a leading space.
    const QVariant refused[] = {
        -1,         QStringLiteral("abc"), 2.5, QStringLiteral("2.5"), 4294967295LL, QString(),
        QVariant(), QStringLiteral(" 3")};
    for (const QVariant& workers : refused) {
        SCOPED_TRACE(workers.toString().toStdString());
        EXPECT_TRUE(
            thrownText<Critical>([&] {
                run(KSDbEnum::UpdateBlockDeviceStorage, {7, QStringLiteral("new"), workers});
            }).startsWith(QStringLiteral("parallel_workers must be a whole number from 0 to 2147483647")));
        // The spy is created after the direct call, so it counts the errors of exec alone. Exactly
        // one signal means that the refusal was reported once and not repeated by further
        // attempts.
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        EXPECT_FALSE(exec139({7, QStringLiteral("new"), workers}).isValid());
        EXPECT_EQ(errors.count(), 1);
        // Checked after both calls: neither of them may have stored the description "new".
        EXPECT_EQ(rows(row), QStringList{QStringLiteral("old|4")});
    }

    // A refusal at the second write takes the first back, once and for all attempts.
    ASSERT_TRUE(exec(QStringLiteral(
        "CREATE FUNCTION refuse_workers() RETURNS trigger LANGUAGE plpgsql AS "
        "$$BEGIN RAISE EXCEPTION 'workers refused'; END$$; "
        "CREATE TRIGGER refuse_workers BEFORE UPDATE OF parallel_workers ON storage_block_devices "
        "FOR EACH ROW EXECUTE FUNCTION refuse_workers()")));
    {
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        // The count has to differ from the stored 4, as an unchanged one is not written and would
        // never reach the trigger.
        EXPECT_FALSE(exec139({7, QStringLiteral("new"), 5}).isValid());
        ASSERT_EQ(errors.count(), 1);
        // The first argument of the signal carries the text raised in the database, so the cause
        // is not lost on the way to the user.
        EXPECT_TRUE(errors.at(0).at(0).toString().contains(QStringLiteral("workers refused")));
        EXPECT_EQ(rows(row), QStringList{QStringLiteral("old|4")});
        EXPECT_TRUE(transactionReleased());
    }
    // The trigger would refuse the valid updates that follow as well.
    ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER refuse_workers ON storage_block_devices")));

    // A whole number given as a real is one; both values are stored.
    EXPECT_TRUE(exec139({7, QStringLiteral("new"), 3.0}).toBool());
    EXPECT_EQ(rows(row), QStringList{QStringLiteral("new|3")});
    // The id may be a whole real number too, and the count may be text, as long as it reads as a
    // whole number.
    EXPECT_TRUE(exec139({7.0, QStringLiteral("newer"), QStringLiteral("10")}).toBool());
    EXPECT_EQ(rows(row), QStringList{QStringLiteral("newer|10")});
    a.auth_ok = false;
}

TEST_F(Pools, BlockSizesBeforeAndAfterTheLogin)
{
    // The sizes offered before anything is loaded, each double the one before, from 8192 to
    // 1048576.
    const QVariantList initial{8192u, 16384u, 32768u, 65536u, 131072u, 262144u, 524288u, 1048576u};
    EXPECT_EQ(run(KSDbEnum::GetBlockSizesList, {}).toList(), initial);
    // Cuts the catalogue's sizes at the upper end of the initial list, so that the loaded list can
    // be written as a part of it.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM block_sizes WHERE block_size > 1048576")));
    loadBlockSizes();
    // The loaded sizes replace the initial ones instead of being added to them: mid(3) drops 8192,
    // 16384 and 32768 and starts at 65536.
    EXPECT_EQ(run(KSDbEnum::GetBlockSizesList, {}).toList(), initial.mid(3));
    // A failed load keeps what the session had.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM block_sizes")));
    // An empty table is an error and must be noticed before the list in use is replaced; otherwise
    // the session would be left without any block size.
    EXPECT_EQ(thrownText<DBException>([] { loadBlockSizes(); }),
              QStringLiteral("DB doesn't contain data about block sizes."));
    EXPECT_EQ(run(KSDbEnum::GetBlockSizesList, {}).toList(), initial.mid(3));
}

} // namespace
