// "Check plan" through the substitute server: the server marks the plan's check status in its
// catalogue, and a scripted refusal reaches the user as a warning with the plan left as it was.
#include "catalogue_fixture.h"
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "session.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
const QString PW = QStringLiteral("i36-pass");
// Rows of this test in the server's shared database, far from the serial keys of other tests.
const int client = 36001;
const int checkedPlan = 36001;
const int refusedPlan = 36002;

using C = KSRequestToServerEnum;

class PlanCheckAgainstServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(ksmtest::useSimServer(), "sim_server", "the substitute server is not running");
        mDb = ksmtest::openDatabase(ksmtest::simServerParams().dbName, QStringLiteral("i36_server_db"));
        ASSERT_TRUE(mDb.isOpen());
        for (const QString& statement :
             {QStringLiteral("DELETE FROM clients WHERE client_id = %1").arg(client),
              QStringLiteral("INSERT INTO clients (client_id, hostname, hwid) VALUES (%1, 'i36', 'HW-I36')")
                  .arg(client),
              QStringLiteral(
                  "INSERT INTO disaster_recovery_plan (id, client, resource_type, resource) VALUES "
                  "(%1, %3, 1, '/etc'), (%2, %3, 1, '/var')")
                  .arg(checkedPlan)
                  .arg(refusedPlan)
                  .arg(client)}) {
            QSqlQuery q(mDb);
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        }
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = QStringLiteral("i36checker");
        auth.password = PW;
        auth.role_flags = KSGUI::Administrator | KSGUI::User;
        auth.auth_ok = true;
        KSGUI::SessionState::instance().setAuth(auth);
    }

    QString status(int plan)
    {
        QSqlQuery q(mDb);
        if (!q.exec(
                QStringLiteral("SELECT s.check_status FROM disaster_recovery_plan p JOIN "
                               "disaster_recovery_record_status s ON s.id = p.check_status WHERE p.id = %1")
                    .arg(plan)) ||
            !q.first())
            return QStringLiteral("<none>");
        return q.value(0).toString();
    }

    QSqlDatabase mDb;
    KSRequestToServerEnum serv;
};

TEST_F(PlanCheckAgainstServer, CheckMarksThePlan)
{
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    QSignalSpy executed(&serv, &C::actionExecuted);
    ASSERT_EQ(status(checkedPlan), QStringLiteral("Unchecked"));
    EXPECT_TRUE(serv.exec(C::CHECK_DRP_RECORD_STATUS, {checkedPlan}).isValid());
    EXPECT_EQ(status(checkedPlan), QStringLiteral("Success"));
    EXPECT_EQ(executed.size(), 1);
    EXPECT_EQ(warnings.size(), 0);

    // A plan the server does not know is an error reply, not a silent success.
    EXPECT_FALSE(serv.exec(C::CHECK_DRP_RECORD_STATUS, {99999999}).isValid());
    EXPECT_EQ(executed.size(), 1);
    EXPECT_EQ(warnings.size(), 1);
}

TEST_F(PlanCheckAgainstServer, ScriptedRefusalIsAWarning)
{
    // The server sees the request unmasked; the plan id makes the prefix this test's own.
    ksmtest::addScriptedReply(QStringLiteral("CHECK DRP RECORD STATUS:i36checker") + SEP + PW + SEP +
                                  QString::number(refusedPlan),
                              QStringLiteral("CLIENT IS UNREACHABLE"));
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    QSignalSpy executed(&serv, &C::actionExecuted);
    EXPECT_FALSE(serv.exec(C::CHECK_DRP_RECORD_STATUS, {refusedPlan}).isValid());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("Сlient is unreachable"));
    EXPECT_EQ(warnings.at(0).at(1).toString(), QStringLiteral("Command: 275 [CHECK_DRP_RECORD_STATUS]"));
    EXPECT_EQ(executed.size(), 0);
    EXPECT_EQ(status(refusedPlan), QStringLiteral("Unchecked"));
}

} // namespace
