// The substitute server's media servers sample their load as the real ones do: one row a
// monitoring period for each media server on line, stamped with the catalogue's local time, none
// for one off line. The test calls for a sample and waits until it has landed.
#include "catalogue_fixture.h"
#include "private_sim_server.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

class LoadSamples : public testing::Test
{
protected:
    void SetUp() override
    {
        dbName = createFreshDatabase();
        ASSERT_FALSE(dbName.isEmpty());
        db = openDatabase(dbName, QStringLiteral("load_samples"));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        exec(
            QStringLiteral("UPDATE global_configuration SET value = '30' WHERE param = 'monitoring_period'"));
        exec(QStringLiteral("UPDATE media_servers SET last_online = now() WHERE id = 1"));
        exec(QStringLiteral("INSERT INTO media_servers (id, hostname, last_online) VALUES "
                            "(2, 'ms-off', now() - interval '1 day'), (3, 'ms-never', NULL)"));
        ASSERT_GT(server.start(dbName), 0);
    }

    void exec(const QString& sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    int value(const QString& sql)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql) && q.next())
            << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.value(0).toInt();
    }

    QString dbName;
    QSqlDatabase db;
    PrivateSimServer server;
};

TEST_F(LoadSamples, MediaServersOnLineWriteASampleStampedNow)
{
    server.sampleLoad();
    // Only a hang guard: a sample takes a few milliseconds.
    const QDeadlineTimer hang(120000);
    while (value(QStringLiteral(
               "SELECT count(*) FROM kestrova_server_system_monitoring WHERE media_server = 1")) == 0) {
        ASSERT_FALSE(hang.hasExpired()) << "no sample written";
        QThread::msleep(20);
    }
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT count(*) FROM kestrova_server_system_monitoring WHERE media_server <> 1")),
              0)
        << "a media server off line sampled its load";
    // Stamped now in the catalogue's local time, as the manager's charts read it, and its
    // processor share of the period (the manager's own expression) a share a machine can have.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT count(*) FROM kestrova_server_system_monitoring WHERE media_server = 1 AND "
                  "abs(EXTRACT(EPOCH FROM now() - CAST(event_time AS timestamp with time zone))) > 60")),
              0);
    EXPECT_EQ(
        value(QStringLiteral(
            "SELECT count(*) FROM kestrova_server_system_monitoring WHERE media_server = 1 AND (NOT "
            "(cpu_stime + cpu_utime) * 100.0 / (SELECT CAST(value AS NUMERIC) FROM global_configuration "
            "WHERE param = 'monitoring_period') BETWEEN 1 AND 100 OR max_resident <= 0 OR net_load <= 0)")),
        0);
}

} // namespace
