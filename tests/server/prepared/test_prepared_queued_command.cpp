// A catalogue command queued while the protection of prepared resources is being updated (a save
// of the global configuration, say) runs instead of waiting for the transaction lock that the
// update would hold on the same thread while it paints its progress.
#include "catalogue_session.h"
#include "globalconfiguration.h"
#include "hang_guard.h"
#include "ksdbenum.h"
#include "session.h"

#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PreparedProtection : public ksmtest::CatalogueSessionTest
{
protected:
    PreparedProtection() : ksmtest::CatalogueSessionTest(true) {}

    void SetUp() override
    {
        ksmtest::CatalogueSessionTest::SetUp();
        AuthData& auth = KSGUI::SessionState::instance().authRef();
        auth.super_user_name = auth.username;
        auth.role_flags = KSGUI::User | KSGUI::SuperUser;
    }
};

TEST_F(PreparedProtection, ASaveQueuedDuringTheUpdateRuns)
{
    KSDbEnum* db = KSDbEnum::getInstance();
    db->exec(KSDbEnum::MakePreparedResourcesTable, {}, false);
    QSqlQuery query(KSGUI::getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO prepared_resources_tmp (client_id, client_hostname, resource_type, resource) VALUES "
        "(1, 'queued', 'File system', '/srv/queued')")));

    QVariantList values = KSGUI::getGlobalConfiguration();
    values[25] = QString(); // the key password: keep the stored hash
    values[22] = QStringLiteral("4321");
    QVariant saved;
    QTimer::singleShot(0, [&] { saved = db->exec(KSDbEnum::UpdateGlobalConf, values, false); });
    {
        ksmtest::HangGuard guard("a save queued during the protection update", std::chrono::seconds(60));
        db->exec(KSDbEnum::UpdatePreparedTableColumn, {}, false);
    }
    EXPECT_TRUE(saved.toBool()) << "the queued save did not run";
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT (SELECT value FROM global_configuration WHERE param='max_system_monitoring_records'), "
        "(SELECT value FROM global_configuration WHERE param='service_mode'), "
        "(SELECT protected || '|' || has_backup FROM prepared_resources_tmp WHERE "
        "client_hostname='queued')")));
    ASSERT_TRUE(query.first());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("4321"));
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("no"));
    EXPECT_EQ(query.value(2).toString(), QStringLiteral("Not protected|No"));
}

} // namespace
