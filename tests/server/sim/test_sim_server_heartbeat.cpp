// The substitute server keeps the hosts that are on line on line: each renewal brings their last
// contact up to date, and leaves those off line (or never seen) as they are, also one a test
// marks off line later. The test calls for each renewal and waits until it has landed, so what
// it checks does not depend on how soon a loaded machine runs the server's timer.
#include "catalogue_fixture.h"
#include "private_sim_server.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>

using namespace ksmtest;

namespace {

// The server's default: a host seen half of it ago is on line, one seen a day ago is not.
constexpr int kAliveTimeout = 60;

class HostHeartbeat : public testing::Test
{
protected:
    void SetUp() override
    {
        dbName = createFreshDatabase();
        ASSERT_FALSE(dbName.isEmpty());
        db = openDatabase(dbName, QStringLiteral("heartbeat"));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        // The hosts the cases set, and a probe that tells when a renewal has landed; media server 1
        // is the catalogue's own.
        exec("INSERT INTO clients (client_id, hostname, hwid) VALUES (10, 'on-line', 'hw-on'), "
             "(11, 'off-line', 'hw-off'), (12, 'never-seen', 'hw-never'), (13, 'probe', 'hw-probe')");
        exec("INSERT INTO media_servers (id, hostname) VALUES (2, 'ms-off')");
        server.setAliveTimeout(kAliveTimeout);
        ASSERT_GT(server.start(dbName), 0);
    }

    void exec(const QString& sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Every host's last contact, by table and host name; null for none.
    std::map<QString, QVariant> contacts()
    {
        std::map<QString, QVariant> out;
        QSqlQuery q(db);
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT 'clients/' || hostname, last_online FROM clients UNION ALL "
                                  "SELECT 'media_servers/' || hostname, last_online FROM media_servers")))
            << q.lastError().text().toStdString();
        while (q.next())
            out[q.value(0).toString()] = q.value(1);
        return out;
    }

    // Calls for a renewal and waits until it has landed: the probe, seen half a timeout ago, is
    // renewed by it. One statement renews every host, so the others are done then too.
    void renew()
    {
        exec(QStringLiteral("UPDATE clients SET last_online = now() - interval '%1 seconds' "
                            "WHERE hostname = 'probe'")
                 .arg(kAliveTimeout / 2));
        // The renewal called for stamps the probe at or after this moment of the catalogue's
        // clock. One that began before it (the server's first at its start, or a periodic one on
        // a loaded machine) stamps an earlier time and is not the one waited for.
        QSqlQuery clock(db);
        ASSERT_TRUE(clock.exec(QStringLiteral("SELECT localtimestamp")) && clock.next());
        const QDateTime since = clock.value(0).toDateTime();
        server.renewHosts();
        // Only a hang guard: a renewal takes a few milliseconds.
        const QDeadlineTimer hang(120000);
        while (!(contacts()[QStringLiteral("clients/probe")].toDateTime() >= since)) {
            ASSERT_FALSE(hang.hasExpired()) << "the server renewed nothing";
            QThread::msleep(10);
        }
    }

    // Which hosts the last renewal brought up to date: each host name with "renewed" or "left".
    std::map<QString, QString> renewal(const std::map<QString, QVariant>& before)
    {
        std::map<QString, QString> out;
        for (const auto& [host, after] : contacts()) {
            if (host == QLatin1String("clients/probe"))
                continue;
            const QVariant was = before.count(host) ? before.at(host) : QVariant();
            out[host] = !after.isNull() && (was.isNull() || after.toDateTime() > was.toDateTime())
                            ? QStringLiteral("renewed")
                            : QStringLiteral("left");
        }
        return out;
    }

    // Sets the hosts' last contacts (SQL values by table and host name), lets a renewal land and
    // tells which it renewed.
    std::map<QString, QString> renewAfter(const std::map<QString, QString>& set)
    {
        for (const auto& [host, value] : set) {
            const QStringList at = host.split(QLatin1Char('/'));
            exec(QStringLiteral("UPDATE %1 SET last_online = %2 WHERE hostname = '%3'")
                     .arg(at[0], value, at[1]));
        }
        const std::map<QString, QVariant> before = contacts();
        renew();
        return renewal(before);
    }

    QString dbName;
    QSqlDatabase db;
    PrivateSimServer server;
};

const QString justNow = QStringLiteral("now()");
const QString halfATimeoutAgo = QStringLiteral("now() - interval '30 seconds'");
const QString aDayAgo = QStringLiteral("now() - interval '1 day'");
const QString never = QStringLiteral("NULL");

TEST_F(HostHeartbeat, OnLineHostsAreRenewedOthersLeftAsTheyAre)
{
    EXPECT_EQ(renewAfter({{"clients/on-line", halfATimeoutAgo},
                          {"clients/off-line", aDayAgo},
                          {"clients/never-seen", never},
                          {"media_servers/kestrova-media", justNow},
                          {"media_servers/ms-off", aDayAgo}}),
              (std::map<QString, QString>{{"clients/kestrova-media", "renewed"},
                                          {"clients/kestrova-server", "left"},
                                          {"clients/never-seen", "left"},
                                          {"clients/off-line", "left"},
                                          {"clients/on-line", "renewed"},
                                          {"media_servers/kestrova-media", "renewed"},
                                          {"media_servers/ms-off", "left"}}));
}

// A host renewed before and marked off line since stays off line: the server no longer hears
// from it. One marked on line again is kept again.
TEST_F(HostHeartbeat, HostsMarkedOffOrOnLineSinceStaySo)
{
    const auto first = renewAfter({{"clients/on-line", justNow},
                                   {"clients/off-line", aDayAgo},
                                   {"media_servers/kestrova-media", justNow}});
    EXPECT_EQ(first.at(QStringLiteral("clients/on-line")), QStringLiteral("renewed"));
    EXPECT_EQ(first.at(QStringLiteral("media_servers/kestrova-media")), QStringLiteral("renewed"));

    EXPECT_EQ(renewAfter({{"clients/on-line", aDayAgo},
                          {"clients/off-line", justNow},
                          {"media_servers/kestrova-media", never}}),
              (std::map<QString, QString>{{"clients/kestrova-media", "renewed"},
                                          {"clients/kestrova-server", "left"},
                                          {"clients/never-seen", "left"},
                                          {"clients/off-line", "renewed"},
                                          {"clients/on-line", "left"},
                                          {"media_servers/kestrova-media", "left"},
                                          {"media_servers/ms-off", "left"}}));
}

// A media server's machine is a client of the system too: while the media server is in touch, the
// client of its host name is on line with it, even one marked off line or never seen; a client in
// touch brings no media server of its host name back.
TEST_F(HostHeartbeat, MediaServerInTouchKeepsItsHostsClientOnLine)
{
    exec("INSERT INTO clients (client_id, hostname, hwid) VALUES (14, 'ms-off', 'hw-ms-off')");
    const std::map<QString, QString> cases[] = {
        {{"media_servers/kestrova-media", halfATimeoutAgo}, {"clients/kestrova-media", aDayAgo}},
        {{"media_servers/kestrova-media", justNow}, {"clients/kestrova-media", never}},
    };
    for (const auto& set : cases) {
        auto with = set;
        with.emplace("media_servers/ms-off", aDayAgo);
        with.emplace("clients/ms-off", halfATimeoutAgo);
        const auto renewed = renewAfter(with);
        EXPECT_EQ(renewed.at(QStringLiteral("clients/kestrova-media")), QStringLiteral("renewed"));
        EXPECT_EQ(renewed.at(QStringLiteral("clients/ms-off")), QStringLiteral("renewed"));
        EXPECT_EQ(renewed.at(QStringLiteral("media_servers/ms-off")), QStringLiteral("left"));
    }
}

} // namespace
