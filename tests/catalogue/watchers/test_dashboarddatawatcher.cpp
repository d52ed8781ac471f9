// The dashboard figures against a real catalogue (the exact keys and values of one refresh, the
// on-line boundary, the RPO filter, the server states) and the array-text parsers.
#include "dashboarddatawatcher.h"
#include "log_capture.h"
#include "watcher_fixture.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QThread>

#include <ctime>
#include <ostream>

namespace {

// Fills a live PostgreSQL catalogue with rows of known age and size, lets the dashboard watcher
// refresh, and compares its parameter map with figures worked out by hand. The watcher is a single
// instance shared by all cases, so SetUp clears the filter an earlier case may have left. Cases go
// through refresh(), which starts an update, waits for it and only then reads the map.
// ZonedDashboard repeats the storage trend with the program and the catalogue in different time
// zones, and the parser tests at the end need no catalogue at all.
class DashboardCatalogue : public WatcherCatalogue
{
protected:
    void SetUp() override
    {
        WatcherCatalogue::SetUp();
        watcher = DashboardDataWatcher::getInstance();
        // Lets a refresh that is still running finish before the filter changes, so it can't mix
        // with this case's figures.
        watcher->waitForRefresh();
        watcher->setRPOResources({}, {});
        updated = std::make_unique<QSignalSpy>(watcher, &DashboardDataWatcher::updated);
    }
    void TearDown() override
    {
        // Stopped first, so that no refresh is working on the catalogue while the base fixture
        // takes it down.
        watcher->stop();
        WatcherCatalogue::TearDown();
    }
    // The spy is cleared first, so its count afterwards belongs to this refresh alone. update()
    // only asks for the refresh; reading the map before waitForRefresh() could give the previous
    // figures.
    QVariantMap refresh()
    {
        updated->clear();
        watcher->update();
        watcher->waitForRefresh();
        return watcher->getParams();
    }

    // Borrowed from getInstance() and never deleted here.
    DashboardDataWatcher* watcher = nullptr;
    std::unique_ptr<QSignalSpy> updated;
};

// Builds the expected figures of one day. All four groups are present even when zero, because the
// maps are compared whole.
QVariantMap day(int done, int execution, int paused, int error)
{
    return {{"Done", done}, {"Execution", execution}, {"On pause", paused}, {"Error", error}};
}

// Checks the whole map, down to its number of keys, so a figure that is added or lost fails here
// too.
TEST_F(DashboardCatalogue, OneRefreshGivesEveryKeyWithItsFigure)
{
    exec({
        // Tasks: today, on today's first instant, on yesterday's first instant and long ago.
        "INSERT INTO task_queue (status, created) VALUES (5, now()), (5, now()), (15, now()), (13, now()), "
        "(14, now()), (4, date_trunc('day', now())), (8, date_trunc('day', now()) - interval '1 day'), "
        "(6, date_trunc('day', now()) - interval '1 hour'), (7, now() - interval '10 days')",
        "INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('u1', 'h1'), ('u2', 'h2')",
        "INSERT INTO unauthorised_media_servers (hostname) VALUES ('u2')",
        "UPDATE media_servers SET last_online = now() - interval '10 seconds' WHERE id = 1",
        "INSERT INTO clients (hostname, hwid, last_online) VALUES ('c1', 'x1', now()), ('c2', 'x2', now() - "
        "interval '2 hours')",
        "INSERT INTO storage_local_catalogs (id, pool, path) VALUES (1, 1, '/a')",
        "INSERT INTO storage_local_catalogs_ext (filesystem, total, available) VALUES (1, 10737418240, "
        "4294967296)",
        "INSERT INTO storage_block_devices (pool, media_server, device, size) VALUES (1, 1, '/dev/sdb', "
        "2147483648)",
        "INSERT INTO s3_clouds (name, access_key_id, secret_key_access) VALUES ('c', 'k', 's'), ('d', 'k', "
        "'s')",
        "INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, created, "
        "archive_size, "
        "snapshot_size) VALUES ('c1', 'x1', 1, '/home', now() - interval '2 days', 3000000000, 1000000000)",
    });
    const QVariantMap p = refresh();
    EXPECT_EQ(updated->count(), 1);
    // 14 whole numbers, 6 sizes, 7 days of tasks, 2 server states, 2 RPO lists and 4 trends make
    // 35.
    EXPECT_EQ(p.size(), 35) << p.keys().join(",").toStdString();
    // Nine tasks are inserted but 3 + 1 + 2 + 2 = 8 are counted, so one status belongs to none of
    // the four groups. Of the two clients, c1 was seen just now and c2 two hours ago, which gives
    // one on line and one off line.
    const QVariantMap ints = {{"done_tasks", 3},      {"executioning_tasks", 1},   {"paused_tasks", 2},
                              {"error_tasks", 2},     {"unauthorized_media", 1},   {"online_media", 1},
                              {"offline_media", 0},   {"unauthorized_clients", 2}, {"online_clients", 1},
                              {"offline_clients", 1}, {"filesystem_count", 1},     {"block_devices_count", 1},
                              {"clouds_count", 2},    {"tape_libs_count", 0}};
    for (auto it = ints.begin(); it != ints.end(); ++it)
        EXPECT_EQ(p.value(it.key()).toInt(), it.value().toInt()) << it.key().toStdString();
    // Sizes are in units of 1024^3 bytes: 10737418240 gives 10 and 4294967296 gives 4, which
    // leaves 6 used. The trends below divide by 1000000000 instead.
    const QVariantMap doubles = {{"fs_total", 10.0}, {"fs_available", 4.0}, {"fs_used", 6.0},
                                 {"bd_total", 2.0},  {"bd_available", 2.0}, {"bd_used", 0.0}};
    for (auto it = doubles.begin(); it != doubles.end(); ++it)
        EXPECT_DOUBLE_EQ(p.value(it.key()).toDouble(), it.value().toDouble()) << it.key().toStdString();
    // The ten-day-old task is in the totals but in no day: paused_tasks is 2, while only one pause
    // appears among the seven days.
    EXPECT_EQ(p.value("tasks_today").toMap(), day(3, 1, 1, 0));
    // Both of yesterday's tasks count, the one on its first instant and the one an hour before
    // today's midnight, so a day includes its start and ends at the next midnight.
    EXPECT_EQ(p.value("tasks_day_ago").toMap(), day(0, 0, 0, 2));
    for (const char* key : {"tasks_two_days_ago", "tasks_three_days_ago", "tasks_four_days_ago",
                            "tasks_five_days_ago", "tasks_six_days_ago"})
        EXPECT_EQ(p.value(key).toMap(), day(0, 0, 0, 0)) << key;
    EXPECT_TRUE(p.value("primary_online").toBool());
    EXPECT_FALSE(p.value("secondary_online").toBool());
    // The six entries go from the tightest limit to the widest. The only backup is two days old,
    // so it misses the first four and meets the last two; the other list is the complement.
    EXPECT_EQ(p.value("complied_to_rpo").toStringList(), QStringList({"0", "0", "0", "0", "1", "1"}));
    EXPECT_EQ(p.value("not_complied_to_rpo").toStringList(), QStringList({"1", "1", "1", "1", "0", "0"}));
    const QVariantMap week = p.value("week_trend").toMap();
    ASSERT_EQ(week.size(), 7);
    // Trend points are keyed by local midnight in milliseconds, written as text.
    const qint64 today = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
    // Archive and snapshot sizes are added: 3000000000 + 1000000000 bytes give 4.0.
    EXPECT_DOUBLE_EQ(week.value(QString::number(today)).toDouble(), 4.0);
    // The backup made two days ago counts from the end of that day on.
    auto daysAgo = [](int n) {
        return QString::number(QDateTime(QDate::currentDate().addDays(-n), QTime(0, 0)).toMSecsSinceEpoch());
    };
    EXPECT_DOUBLE_EQ(week.value(daysAgo(2)).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(week.value(daysAgo(3)).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(week.value(QString::number(today - 6 * 86400000LL)).toDouble(), 0.0);
    EXPECT_EQ(p.value("month_trend").toMap().size(), 30);
    const QVariantMap half = p.value("halfyear_trend").toMap();
    EXPECT_EQ(half.size(), 6);
    // The newest point of a monthly trend lies on today, not on the first of the month.
    EXPECT_DOUBLE_EQ(half.value(QString::number(today)).toDouble(), 4.0);
    // QMap sorts its keys as text. Present-day millisecond stamps all have 13 digits, so text
    // order is time order and first() is the oldest point.
    EXPECT_DOUBLE_EQ(half.first().toDouble(), 0.0);
    EXPECT_EQ(p.value("year_trend").toMap().size(), 12);

    refresh(); // the same figures: no signal
    EXPECT_EQ(updated->count(), 0);
}

TEST_F(DashboardCatalogue, HostsOnLineUpToTheAliveTimeout)
{
    // The alive timeout is 60 seconds when the server gave none.
    exec({"UPDATE media_servers SET last_online = now() - interval '50 seconds' WHERE id = 1",
          "INSERT INTO media_servers (hostname, last_online) VALUES ('ms2', now() - interval '70 seconds')",
          "INSERT INTO clients (hostname, hwid, last_online) VALUES ('in', 'x1', now() - interval '50 "
          "seconds'), "
          "('out', 'x2', now() - interval '70 seconds'), ('never', 'x3', NULL)"});
    // Ages of 50 and 70 seconds lie on either side of the limit, with room for the time the test
    // itself takes. The client with a NULL last_online counts neither as on line nor as off line:
    // three clients give 1 and 1.
    const QVariantMap p = refresh();
    EXPECT_EQ(p.value("online_media").toInt(), 1);
    EXPECT_EQ(p.value("offline_media").toInt(), 1);
    EXPECT_EQ(p.value("online_clients").toInt(), 1);
    EXPECT_EQ(p.value("offline_clients").toInt(), 1);
    EXPECT_TRUE(p.value("primary_online").toBool());
    // One second past the limit is enough here, since the age can only grow before the refresh
    // reads it.
    exec({"UPDATE media_servers SET last_online = now() - interval '61 seconds' WHERE id = 1"});
    EXPECT_FALSE(refresh().value("primary_online").toBool());
}

TEST_F(DashboardCatalogue, RpoCountsWithAndWithoutTheFilter)
{
    exec(
        {"INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, created) VALUES "
         "('c1', 'x', 1, 'r1', now() - interval '30 seconds'), "
         "('c2', 'x', 1, 'r1', now() - interval '2 hours'), "
         "('c1', 'x', 1, 'r2', now() - interval '2 days'), ('c1', 'x', 1, 'r2', now() - interval '20 days'), "
         "('c3', 'x', 1, 'r3', now() - interval '10 minutes'), "
         "('c1', 'x', 1, 'O''Brien', now() - interval '20 days')"});
    // What counts is the newest backup of each client and resource pair. Unfiltered there are five
    // pairs, aged 30 seconds, 10 minutes, 2 hours, 2 days and 20 days; r2 of c1 counts by its
    // 2-day backup, not the older one. They meet the limits as 1, 2, 3, 3, 4, 4, and the rest of
    // the five are not complied. With r1, r2 and c1, c2 only three pairs remain, because c2 has no
    // backup of r2 and a missing pair isn't counted.
    const struct
    {
        QStringList resources, clients, complied, notComplied;
    } cases[] = {
        {{}, {}, {"1", "2", "3", "3", "4", "4"}, {"4", "3", "2", "2", "1", "1"}},
        {{"r1", "r2"}, {"c1", "c2"}, {"1", "1", "2", "2", "3", "3"}, {"2", "2", "1", "1", "0", "0"}},
        // Resources without clients: no pair matches.
        {{"r1"}, {}, {"0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}},
        // Clients without resources: no filter at all.
        {{}, {"c3"}, {"1", "2", "3", "3", "4", "4"}, {"4", "3", "2", "2", "1", "1"}},
        // A quote in a name is a value, never SQL.
        {{"O'Brien", "r3' OR '1'='1"},
         {"c1"},
         {"0", "0", "0", "0", "0", "0"},
         {"1", "1", "1", "1", "1", "1"}},
    };
    for (const auto& c : cases) {
        watcher->setRPOResources(c.resources, c.clients);
        const QVariantMap p = refresh();
        EXPECT_EQ(p.value("complied_to_rpo").toStringList(), c.complied)
            << c.resources.join(",").toStdString();
        EXPECT_EQ(p.value("not_complied_to_rpo").toStringList(), c.notComplied)
            << c.resources.join(",").toStdString();
    }
}

TEST_F(DashboardCatalogue, SecondaryServerStateAndAFailureLoggedOnce)
{
    exec({"INSERT INTO media_servers (hostname, last_online) VALUES ('sec1', now() - interval '5 minutes'), "
          "('sec2', now())",
          "INSERT INTO servers_hw_id_tmp (hostname, lic_server_type) VALUES ('sec1', 2)"});
    // The only secondary server was last seen five minutes ago, well past the alive timeout.
    EXPECT_FALSE(refresh().value("secondary_online").toBool());
    // Two secondary servers: the figures still come, on line when one of them is.
    exec({"INSERT INTO servers_hw_id_tmp (hostname, lic_server_type) VALUES ('sec2', 2)"});
    EXPECT_TRUE(refresh().value("secondary_online").toBool());

    const QVariantMap before = watcher->getParams();
    // Without this table the refresh can't read its figures. The map must then keep the previous
    // values as a whole instead of mixing in a partial result.
    exec({"ALTER TABLE tape_libraries RENAME TO tape_libraries_gone"});
    ksmtest::LogCapture log;
    refresh();
    refresh();
    EXPECT_EQ(updated->count(), 0);
    EXPECT_EQ(watcher->getParams(), before);
    // Two refreshes fail in the same way but leave one line, so a lasting fault doesn't fill the
    // log at every refresh.
    EXPECT_EQ(log.lines().filter("DashboardDataWatcher:").size(), 1) << log.lines().join("\n").toStdString();
}

// A refresh the page asks for (opening it, choosing RPO resources) while a table reads on the
// shared connection comes once the read is over.
TEST_F(DashboardCatalogue, RefreshAskedForWhileATableReadsComesAfterIt)
{
    updated->clear();
    {
        ksmtest::LogCapture log;
        // Plays the table that is reading: whoever needs the shared connection has to wait for
        // this mutex. This thread holds it while calling update(), so that call must return
        // without waiting.
        std::unique_lock<std::mutex> busy(KSGUI::SessionState::instance().dbMutex());
        watcher->update();
        // Until the request meets the held mutex (a hang guard only).
        QDeadlineTimer guard(120000);
        // Without waiting for this log line, the zero count below could pass merely because the
        // request had not begun yet.
        while (!ksmtest::LogCapture::holds("waits for the catalogue connection") && !guard.hasExpired())
            QThread::yieldCurrentThread();
        ASSERT_FALSE(guard.hasExpired()) << "the request never waited for the connection";
        EXPECT_EQ(updated->count(), 0);
    }
    // Has to come after the block that holds the mutex; inside it, the refresh could never finish
    // and this call would not return.
    watcher->waitForRefresh();
    EXPECT_EQ(updated->count(), 1);
}

// The program and the catalogue session in zones of their own: the storage trend cuts at the
// program's local midnights whatever either offset is.
struct Zones
{
    const char* program;
    const char* catalogue;
};

// GoogleTest finds this function by its name and argument type and uses it to print the parameter,
// so a failure shows the zone names instead of raw bytes.
void PrintTo(const Zones& z, std::ostream* out)
{
    *out << "program " << z.program << ", catalogue " << z.catalogue;
}

// Sets both zones in the environment before the base SetUp and restores them after the base
// TearDown, so the catalogue session lives entirely inside the changed zones and later tests get
// the old ones back.
class ZonedDashboard : public DashboardCatalogue, public ::testing::WithParamInterface<Zones>
{
protected:
    void SetUp() override
    {
        savedTz = qgetenv("TZ");
        savedPgTz = qgetenv("PGTZ");
        qputenv("TZ", GetParam().program);
        // libpq reads PGTZ when it connects, so a value set after the connection is made would
        // have no effect on that session.
        qputenv("PGTZ", GetParam().catalogue);
        // Makes the C library take up the new TZ at once; it is needed again after the old value
        // is restored.
        tzset();
        DashboardCatalogue::SetUp();
    }
    void TearDown() override
    {
        DashboardCatalogue::TearDown();
        restore("TZ", savedTz);
        restore("PGTZ", savedPgTz);
        tzset();
    }
    static void restore(const char* name, const QByteArray& value)
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. Only the first may be unset again, as an empty TZ is a setting in its own
        // right.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray savedTz, savedPgTz;
};

TEST_P(ZonedDashboard, StorageTrendCutsAtLocalMidnight)
{
    // Proves that the session really took the zone. Without it the case could pass with both sides
    // in the same zone and show nothing.
    ASSERT_EQ(scalar("SHOW TimeZone").toString(), QString::fromUtf8(GetParam().catalogue));
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    const qint64 start = midnight.toSecsSinceEpoch();
    // One backup an hour before today's local midnight, one an hour after.
    exec({QStringLiteral(
              "INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, "
              "created, archive_size, snapshot_size) VALUES ('c1', 'x1', 1, '/a', to_timestamp(%1), "
              "1000000000, 0), ('c1', 'x1', 1, '/b', to_timestamp(%2), 2000000000, 0)")
              .arg(start - 3600)
              .arg(start + 3600)});
    const QVariantMap week = refresh().value("week_trend").toMap();
    const qint64 key = midnight.toMSecsSinceEpoch();
    // The trend is cumulative. The 1000000000 bytes stored before midnight count from yesterday
    // on, and the 2000000000 stored after it only from today: 0, 1 and 3. A cut at the catalogue's
    // midnight would put both backups on the same side.
    EXPECT_DOUBLE_EQ(week.value(QString::number(key)).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(week.value(QString::number(midnight.addDays(-1).toMSecsSinceEpoch())).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(week.value(QString::number(midnight.addDays(-2).toMSecsSinceEpoch())).toDouble(), 0.0);
}

// In each pair the program's midnight falls near the middle of the catalogue's day. Midnight in
// Kolkata, for instance, is 13:30 or 14:30 in New York, so the two backups around it share one
// catalogue date.
INSTANTIATE_TEST_SUITE_P(ProgramAndCatalogue, ZonedDashboard,
                         ::testing::Values(Zones{"Asia/Kolkata", "America/New_York"},
                                           Zones{"America/Sao_Paulo", "Asia/Tokyo"},
                                           Zones{"Pacific/Auckland", "UTC"}));

// The input is the text form of a PostgreSQL array of records, where names with spaces carry
// quotes of their own. Several statuses add up to one group: Done 5 and Done_With_Defect 2 give 7,
// Execution 3 and Restarted 1 give 4, Broken 2 and Error 1 give 3. Killed, New and unknown names
// are left out, and empty or malformed text still yields all four groups at zero.
TEST(DashboardParsers, TasksByDayRecords)
{
    const struct
    {
        const char* text;
        QVariantMap expected;
    } cases[] = {
        {R"x({"(Done,5)","(Done_With_Defect,2)","(\"On pause\",1)"})x", day(7, 0, 1, 0)},
        {R"x({"(Execution,3)","(Restarted,1)","(Suspended,4)","(Broken,2)","(Error,1)"})x", day(0, 4, 4, 3)},
        {R"x({"(Killed,9)","(New,2)"})x", day(0, 0, 0, 0)},
        // A quoted name with a comma or a quote of its own stays one name.
        {R"x({"(\"Odd, \"\"name\"\"\",3)","(Done,1)"})x", day(1, 0, 0, 0)},
        {"{}", day(0, 0, 0, 0)},
        {"", day(0, 0, 0, 0)},
        {"no braces", day(0, 0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DashboardDataWatcher::parseTasksByDay(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(DashboardParsers, ArraysAndTrends)
{
    EXPECT_EQ(DashboardDataWatcher::arrayElements("{1,22,333}"), QStringList({"1", "22", "333"}));
    EXPECT_EQ(DashboardDataWatcher::arrayElements("{}"), QStringList());
    // Text without the enclosing braces isn't taken for an array and gives an empty list, just
    // like an empty array.
    EXPECT_EQ(DashboardDataWatcher::arrayElements("1,2"), QStringList());

    // The date is passed in and fixed, so the expected keys don't depend on the day the test runs.
    const QDate today(2024, 3, 15);
    auto key = [](const QDate& d) { return QString::number(QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch()); };
    // A daily trend is laid out backwards from today: the last of the three values belongs to 15
    // March and the ones before it to 14 and 13 March. 2500000000 bytes become 2.5.
    const QVariantMap week =
        DashboardDataWatcher::trendToMap("{1000000000,2500000000,3000000000}", false, today);
    const QVariantMap weekExpected = {
        {key(QDate(2024, 3, 13)), 1.0}, {key(QDate(2024, 3, 14)), 2.5}, {key(QDate(2024, 3, 15)), 3.0}};
    EXPECT_EQ(week, weekExpected);
    // With true the steps are months. The last value stays on today, 15 March, while the earlier
    // ones fall on the first of their months, 1 February and 1 January.
    const QVariantMap half =
        DashboardDataWatcher::trendToMap("{1000000000,2000000000,5000000000}", true, today);
    const QVariantMap halfExpected = {
        {key(QDate(2024, 1, 1)), 1.0}, {key(QDate(2024, 2, 1)), 2.0}, {key(QDate(2024, 3, 15)), 5.0}};
    EXPECT_EQ(half, halfExpected);
    EXPECT_TRUE(DashboardDataWatcher::trendToMap("{}", true, today).isEmpty());
}

} // namespace
