// The substitute server keeps the hosts that are on line on line past its alive timeout, and
// leaves those off line (or never seen) as they are, also one a test marks off line later.
#include "catalogue_fixture.h"
#include "private_sim_server.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

constexpr int kAliveTimeout = 1; // seconds; the server renews every quarter of it

class HostHeartbeat : public testing::Test
{
protected:
    void SetUp() override
    {
        dbName = createFreshDatabase();
        ASSERT_FALSE(dbName.isEmpty());
        db = openDatabase(dbName, QStringLiteral("heartbeat"));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        // On line, off line for a day, and never seen; media server 1 on line, 2 off line.
        exec("INSERT INTO clients (client_id, hostname, hwid, last_online) VALUES "
             "(10, 'on-line', 'hw-on', now()), (11, 'off-line', 'hw-off', now() - interval '1 day'), "
             "(12, 'never-seen', 'hw-never', NULL)");
        exec("UPDATE media_servers SET last_online = now() WHERE id = 1");
        exec("INSERT INTO media_servers (id, hostname, last_online) VALUES (2, 'ms-off', "
             "now() - interval '1 day')");
        server.setAliveTimeout(kAliveTimeout);
        ASSERT_GT(server.start(dbName), 0);
    }

    void exec(const char* sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << ": " << q.lastError().text().toStdString();
    }

    // Host name and whether it is on line by the server's timeout, in the catalogue's own clock.
    QStringList state(const char* table)
    {
        QSqlQuery q(db);
        const QString sql = QStringLiteral("SELECT hostname, CASE WHEN last_online IS NULL THEN 'never' "
                                           "WHEN now() - last_online < interval '%1 seconds' THEN 'on' "
                                           "ELSE 'off' END FROM %2 WHERE hostname <> 'kestrova-server' "
                                           "ORDER BY hostname")
                                .arg(kAliveTimeout)
                                .arg(QLatin1String(table));
        QStringList out;
        if (!q.exec(sql))
            return {q.lastError().text()};
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return out;
    }

    // Lets the catalogue's clock pass `timeouts` alive timeouts from now; the check is what the
    // server did meanwhile, not how long this took.
    void letTimeoutsPass(int timeouts)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT clock_timestamp() + interval '%1 seconds'")
                               .arg(timeouts * kAliveTimeout)));
        ASSERT_TRUE(q.first());
        const QVariant until = q.value(0);
        QSqlQuery passed(db);
        passed.prepare(QStringLiteral("SELECT clock_timestamp() > ?"));
        passed.addBindValue(until);
        for (;;) {
            ASSERT_TRUE(passed.exec() && passed.first()) << passed.lastError().text().toStdString();
            if (passed.value(0).toBool())
                return;
            QThread::msleep(50);
        }
    }

    QString dbName;
    QSqlDatabase db;
    PrivateSimServer server;
};

TEST_F(HostHeartbeat, OnLineHostsOutliveTheTimeoutOthersStayAsTheyAre)
{
    letTimeoutsPass(3);
    EXPECT_EQ(state("clients"),
              (QStringList{"kestrova-media=never", "never-seen=never", "off-line=off", "on-line=on"}));
    EXPECT_EQ(state("media_servers"), (QStringList{"kestrova-media=on", "ms-off=off"}));

    // A host marked off line stays off line: the server no longer hears from it.
    exec("UPDATE clients SET last_online = now() - interval '1 day' WHERE client_id = 10");
    exec("UPDATE media_servers SET last_online = NULL WHERE id = 1");
    letTimeoutsPass(3);
    EXPECT_EQ(state("clients"),
              (QStringList{"kestrova-media=never", "never-seen=never", "off-line=off", "on-line=off"}));
    EXPECT_EQ(state("media_servers"), (QStringList{"kestrova-media=never", "ms-off=off"}));
}

TEST_F(HostHeartbeat, HostsOnLineAgainAreKeptAgain)
{
    exec("UPDATE clients SET last_online = now() WHERE client_id = 11");
    letTimeoutsPass(3);
    EXPECT_EQ(state("clients"),
              (QStringList{"kestrova-media=never", "never-seen=never", "off-line=on", "on-line=on"}));
}

} // namespace
