// Local-catalogue storages: the audit rows, the description-only update and the removal guard
// with its directory-prefix rule.
#include "lcstorages.h"
#include "qt_print.h"
#include "storage_fixture.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

const QString blocked = QStringLiteral(
    "Current storage can't be deleted because it contains several backups or metadata inside.");

class LCStorages : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        mUser = scalar(QStringLiteral("SELECT user")).toString();
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (id, hostname) VALUES (2, 'ms-two')")));
        mOtherFs = addPoolRow(QStringLiteral("other fs"), 1, 2);
        mBlockDevice = addPoolRow(QStringLiteral("blocks"), 4, 2);
    }

    void addRecord(const QString& infoFile, int pool)
    {
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO repository (client_hostname, client_hwid, resource_type, pool, "
                                "info_file) VALUES ('h', 'w', 1, %1, %2)")
                     .arg(pool)
                     .arg(sqlQuoted(infoFile))));
    }

    QString mUser;
    int mOtherFs = 0;
    int mBlockDevice = 0;
};

TEST_F(LCStorages, AddAndDeleteWriteTheirAuditRowsExactly)
{
    const QString path = QStringLiteral("/srv/it's %2 50%_a\\b");
    const int id = run(KSDbEnum::AddLCStorage, {path, QStringLiteral("Default pool"), hostileText}).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(run(KSDbEnum::GetLCStorage, {id}).toList(),
              (QVariantList{path, QStringLiteral("Default pool"), hostileText}));

    run(KSDbEnum::DeleteLCStorage, {QString::number(id), false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM storage_local_catalogs")).toInt(), 0);
    EXPECT_EQ(mediaServerLog(),
              (QStringList{
                  QStringLiteral("kestrova-media|[KSM2] Add to storage_local_catalogs. Path: %1. Pool: "
                                 "Default pool by user: %2")
                      .arg(path, mUser),
                  QStringLiteral("kestrova-media|[KSM2] Delete from storage_local_catalogs. Path: %1. Pool: "
                                 "Default pool by user: %2")
                      .arg(path, mUser)}));
}

TEST_F(LCStorages, AnUpdateWritesOnlyTheDescription)
{
    const int id =
        run(KSDbEnum::AddLCStorage, {QStringLiteral("/srv/a"), QStringLiteral("Default pool"), QString()})
            .toInt();
    EXPECT_TRUE(run(KSDbEnum::UpdateLCStorage,
                    {QString::number(id),
                     QVariantList{QStringLiteral("/srv/a"), QStringLiteral("Default pool"), hostileText}})
                    .toBool());
    EXPECT_EQ(rows(QStringLiteral("SELECT path, pool, description FROM storage_local_catalogs")),
              QStringList{QStringLiteral("/srv/a|1|") + hostileText});
    EXPECT_TRUE(
        thrownText<Assert>([&] {
            run(KSDbEnum::UpdateLCStorage,
                {QString::number(id), QVariantList{QString(), QStringLiteral("Default pool"), QString()}});
        }).startsWith(QStringLiteral("ASSERT failure in : \"path\"")));
    EXPECT_TRUE(thrownText<Assert>([] {
                    run(KSDbEnum::AddLCStorage, {QString(), QStringLiteral("Default pool"), QString()});
                }).startsWith(QStringLiteral("ASSERT failure in : \"path\"")));
    EXPECT_EQ(mediaServerLog().size(), 1);
}

TEST_F(LCStorages, TheRemovalGuardMatchesTheDirectoryAsAPrefix)
{
    const struct
    {
        const char* storage;
        const char* infoFile;
        const char* recordPool; // "own", "other fs" or "blocks"
        bool refused;
    } cases[] = {
        {"/data", "/data/2024/a.info", "own", true},  {"/data", "/data2/a.info", "own", false},
        {"/data/", "/data/a.info", "own", true},      {"/data/", "/data2/a.info", "own", false},
        {"/data", "/data/a.info", "other fs", false}, {"/data", "/data/a.info", "blocks", true},
        {"/da%ta", "/da%ta/a.info", "own", true},     {"/da%ta", "/daXYta/a.info", "own", false},
        {"/d_ta", "/data/a.info", "own", false},      {"/d\\ta", "/d\\ta/a.info", "own", true},
        {"/d\\ta", "/dta/a.info", "own", false},      {"/it's", "/it's/a.info", "own", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.storage) + " / " + c.infoFile + " / " + c.recordPool);
        ASSERT_TRUE(
            exec(QStringLiteral("DELETE FROM repository; DELETE FROM storage_local_catalogs; DELETE FROM "
                                "media_servers_log")));
        const QString storage = QString::fromUtf8(c.storage);
        const int id =
            run(KSDbEnum::AddLCStorage, {storage, QStringLiteral("Default pool"), QString()}).toInt();
        const QString pool = QString::fromUtf8(c.recordPool);
        addRecord(QString::fromUtf8(c.infoFile), pool == QLatin1String("own")      ? 1
                                                 : pool == QLatin1String("blocks") ? mBlockDevice
                                                                                   : mOtherFs);
        if (c.refused) {
            EXPECT_EQ(thrownText<DBException>([&] {
                          run(KSDbEnum::DeleteLCStorage, {QString::number(id), false});
                      }),
                      blocked);
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM storage_local_catalogs")).toInt(), 1);
            EXPECT_EQ(mediaServerLog().size(), 1); // only the addition
        } else {
            run(KSDbEnum::DeleteLCStorage, {QString::number(id), false});
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM storage_local_catalogs")).toInt(), 0);
            EXPECT_EQ(mediaServerLog().size(), 2);
        }
    }
}

TEST_F(LCStorages, AMissingStorageIsReportedAndNothingIsLogged)
{
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::DeleteLCStorage, {QStringLiteral("42"), false});
                }).startsWith(QStringLiteral("SELECT FROM storage_local_catalogs")));
    EXPECT_TRUE(mediaServerLog().isEmpty());
}

} // namespace
