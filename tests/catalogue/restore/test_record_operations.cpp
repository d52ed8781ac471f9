// Verify and copy tasks with their audit lines, the pools a record may be copied or moved to,
// the metadata pools of a media server, record properties and the backed-up resource types.
#include "exceptions.h"
#include "ksbackup.h"
#include "qt_print.h"
#include "restore_fixture.h"

#include <cstdlib>

using namespace KSGUI;
using namespace restoretest;

namespace {

class RecordOperations : public RestoreTest
{
protected:
    void SetUp() override
    {
        RestoreTest::SetUp();
        if (HasFatalFailure())
            return;
        addRecord(1, 1, 0, QStringLiteral("7"), QStringLiteral("1"));
        addRecord(2, 1, 1, QStringLiteral("8"), QStringLiteral("1"));
        addRecord(3, 2, 0, QStringLiteral("0"), QStringLiteral("0"));
    }

    static QStringList queued()
    {
        return rows(QStringLiteral(
            "SELECT client, task_type, resource_type, resource, backup_type, crypto, "
            "repository_id, pool, rule, strategy, arguments FROM task_queue ORDER BY task_id"));
    }

    QStringList audit() const
    {
        return rows(QStringLiteral("SELECT hostname, message FROM task_log ORDER BY record_id"));
    }
};

TEST_F(RecordOperations, VerifyQueuesATaskWithTheOwnersThatStillExist)
{
    // Each names the task it queued, for the page to tell the user.
    const int task = run(KSDbEnum::VerifyBackup, {1}).toInt();
    EXPECT_EQ(task, scalar(QStringLiteral("SELECT max(task_id) FROM task_queue")).toInt());
    run(KSDbEnum::VerifyBackup, {2}); // its rule is gone, its policy is not
    run(KSDbEnum::VerifyBackup, {3});
    EXPECT_EQ(queued(), (QStringList{"1|5|1|/etc|1|2|1|2|7|1|NULL", "1|5|1|/etc|1|2|2|2|NULL|1|NULL",
                                     "1|5|2|/etc|1|2|3|2|NULL|NULL|NULL"}));
    const QString line =
        QStringLiteral(
            "backup.example|[KSM2] Create task to verify record ID: %1 from repository by user:  ") +
        mUser;
    EXPECT_EQ(audit(), (QStringList{line.arg(1), line.arg(2), line.arg(3)}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(RecordOperations, CopyQueuesATaskToTheNamedPool)
{
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO pool_list (id, pool_name, pool_type) VALUES (5, 'O''Neil pool', 3)")));
    const int task = run(KSDbEnum::CopyBackup, {1, QStringLiteral("O'Neil pool")}).toInt();
    EXPECT_EQ(task, scalar(QStringLiteral("SELECT max(task_id) FROM task_queue")).toInt());
    EXPECT_EQ(queued(), QStringList{"1|9|1|/etc|1|2|1|2|NULL|NULL|5"});
    EXPECT_EQ(audit(),
              QStringList{QStringLiteral("backup.example|[KSM2] Create task to copy record ID: 1 to pool "
                                         "ID: 5 from repository by user:  ") +
                          mUser});
    EXPECT_TRUE(transactionReleased());
}

TEST_F(RecordOperations, AMissingRecordOrPoolQueuesNothing)
{
    EXPECT_THROW(verifyBackup(99), DBException);
    EXPECT_THROW(copyBackup(99, QStringLiteral("second")), DBException);
    EXPECT_ANY_THROW(copyBackup(1, QStringLiteral("no such pool")));
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(audit().isEmpty());
    EXPECT_TRUE(transactionReleased());
    EXPECT_THROW(verifyBackup(0), Assert);
    EXPECT_THROW(copyBackup(1, QString()), Assert);
}

TEST_F(RecordOperations, TheTransferMatrixCoversEveryPairOfPoolTypes)
{
    // source type -> destination types with (copy, move); all other pairs are (no, no)
    const QMap<int, QMap<int, QPair<bool, bool>>> allowed{
        {1, {{1, {true, true}}, {2, {true, true}}, {3, {true, true}}}},
        {2, {{1, {true, true}}, {2, {true, true}}, {3, {true, true}}}},
        {3, {{1, {true, true}}, {2, {true, true}}, {3, {true, true}}}},
        {4, {{4, {true, true}}, {1, {true, false}}, {2, {true, false}}}},
    };
    for (int source = 1; source <= 6; ++source)
        for (int destination = 1; destination <= 6; ++destination) {
            SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(source).arg(destination).toStdString());
            ASSERT_TRUE(poolTransferMatrix().value(source).contains(destination));
            const PoolTransfer t = poolTransferMatrix().value(source).value(destination);
            const QPair<bool, bool> expected = allowed.value(source).value(destination, {false, false});
            EXPECT_EQ(t.copy, expected.first);
            EXPECT_EQ(t.move, expected.second);
        }
}

TEST_F(RecordOperations, DestinationPoolsFollowTheMatrixAndTheBlockDeviceRules)
{
    const char* const pools[] = {
        "INSERT INTO media_servers (id, hostname) VALUES (2, 'ms-2')",
        "INSERT INTO pool_list (id, pool_name, pool_type, media_server) VALUES (3, 'ltfs-1', 2, 1), (4, "
        "'cloud', 3, "
        "1), (5, 'bd-a', 4, 1), (6, 'bd-same', 4, 2), (7, 'bd-other-size', 4, 1), (8, 'client', 5, 1), (9, "
        "'native-1', 6, 1), (10, 'ltfs-2', 2, 2), (11, 'native-2', 6, 2)",
        "INSERT INTO pool_block_device_extention (pool, algorithm, block_size, hash_length) VALUES (5, 2, "
        "131072, "
        "160), (6, 2, 131072, 160), (7, 2, 65536, 160)",
    };
    for (const char* statement : pools)
        ASSERT_TRUE(exec(QString::fromUtf8(statement)));
    struct Case
    {
        unsigned source;
        bool move;
        QStringList expected;
    };
    const Case cases[] = {
        {2, false, {"Default pool", "ltfs-1", "cloud", "ltfs-2"}},
        {2, true, {"Default pool", "ltfs-1", "cloud", "ltfs-2"}},
        {3, true, {"Default pool", "second", "cloud", "ltfs-2"}},
        {4, false, {"Default pool", "second", "ltfs-1", "ltfs-2"}},
        // block device: same media server for tape, equal hashing for block devices
        {5, false, {"Default pool", "second", "ltfs-1", "bd-same"}},
        {5, true, {"bd-same"}},
        {8, false, {}},
        {9, false, {}},
        {99, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("pool %1 %2").arg(c.source).arg(c.move ? "move" : "copy").toStdString());
        EXPECT_EQ(run(KSDbEnum::GetAvailableDestinationPools, {c.source, c.move}).toStringList(), c.expected);
    }
}

TEST_F(RecordOperations, MetadataPoolsAreTheFileSystemPoolsOfTheMediaServer)
{
    const char* const pools[] = {
        "INSERT INTO media_servers (id, hostname) VALUES (2, 'ms-2')",
        "INSERT INTO pool_list (id, pool_name, pool_type, media_server) VALUES (3, 'empty path', 1, 1), (4, "
        "'cloud', "
        "3, 1), (5, 'other server', 1, 2)",
        "INSERT INTO storage_local_catalogs (pool, path) VALUES (2, '/data/second'), (3, ''), (5, "
        "'/data/other')",
    };
    for (const char* statement : pools)
        ASSERT_TRUE(exec(QString::fromUtf8(statement)));
    const QVariantList result = run(KSDbEnum::GetAvailableMetaDataPools, {1}).toList();
    ASSERT_EQ(result.size(), 2);
    const QStringList names = result.at(0).toStringList();
    const QVariantList flags = result.at(1).toList();
    ASSERT_EQ(names.size(), flags.size());
    QMap<QString, bool> byName;
    for (int i = 0; i < names.size(); ++i)
        byName.insert(names.at(i), flags.at(i).toBool());
    const QMap<QString, bool> expected{{"Default pool", false}, {"empty path", false}, {"second", true}};
    EXPECT_EQ(byName, expected);
}

TEST_F(RecordOperations, RecordPropertiesAreTheShownColumnsWithTheirGroups)
{
    ASSERT_TRUE(exec(
        QStringLiteral("UPDATE repository SET task_type = 1, verification_status = 2, created = "
                       "'2026-01-02 03:04:05+00', changed = '2026-01-03 00:00:00+00' WHERE record_id = 3")));
    const QVariantList rowsOf3 = run(KSDbEnum::GetRecordProperties, {QStringLiteral("3")}).toList();
    QStringList shown;
    for (const QVariant& row : rowsOf3) {
        QStringList texts;
        for (const QVariant& value : row.toList())
            texts << value.toString();
        shown << texts.join(QLatin1Char('|'));
    }
    // The test runs with TZ=Asia/Tokyo (+9, no daylight saving).
    EXPECT_EQ(shown, (QStringList{
                         "1|Task type|Backup|task_type",
                         "1|Host name|src-pc|client_hostname",
                         "1|HWID|hw-src|client_hwid",
                         "1|Resource type|PostgreSQL universal|resource_type",
                         "2|Resource|/etc|resource",
                         "1|Rule name|#NotRule_NotStrategy#|rule",
                         "1|Strategy name|#NotRule_NotStrategy#|strategy",
                         "1|Pool name|second|pool",
                         "1|Backup type|full|backup_type",
                         "1|Created|2026.01.02 12:04:05|created",
                         "1|Changed|2026.01.03 09:00:00|changed",
                         "3|Archive status|Verified|verification_status",
                     }));
    const QVariantList rowsOf1 = run(KSDbEnum::GetRecordProperties, {QStringLiteral("1")}).toList();
    ASSERT_EQ(rowsOf1.size(), 12);
    EXPECT_EQ(rowsOf1.at(5).toList().at(2).toString(), QStringLiteral("nightly"));
    EXPECT_EQ(rowsOf1.at(6).toList().at(2).toString(), QStringLiteral("weekly"));
    EXPECT_THROW(run(KSDbEnum::GetRecordProperties, {QStringLiteral("99")}), DBException);
}

TEST_F(RecordOperations, BackedUpResourceTypesNameEachTypeOnce)
{
    const QVariantMap types = run(KSDbEnum::GetBackedUpResourceTypes, {}).toMap();
    EXPECT_EQ(types, (QVariantMap{{"File system", "filesystem"}, {"PostgreSQL universal", "postgresql"}}));
    EXPECT_EQ(getRepositoryTableName(), QStringLiteral("repository"));
}

} // namespace

// The zone is read when the record column table is first built: set it before any test runs.
static const bool zoneSet = [] { return setenv("TZ", "Asia/Tokyo", 1) == 0; }();
