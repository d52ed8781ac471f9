// The status counters against a real catalogue: the figures and signals of a refresh, the
// service-mode write and its permission, and a refresh beside an open GUI-thread transaction.
#include "authorizer.h"
#include "customsqlquery.h"
#include "datawatcher.h"
#include "log_capture.h"
#include "watcher_fixture.h"

#include <QSignalSpy>

namespace {

// Drives the one DataWatcher of the process against seeded catalogue rows and checks its figures,
// its two signals and its service-mode write. A case seeds through exec(), calls refresh() and
// then compares getters and spy counts. The watcher outlives a case, so figures read earlier may
// still be in it when the next case starts, while the database and the spies are new.
class DataWatcherCatalogue : public WatcherCatalogue
{
protected:
    void SetUp() override
    {
        WatcherCatalogue::SetUp();
        watcher = DataWatcher::getInstance();
        // A refresh of the previous case's database may still be queued.
        watcher->waitForRefresh();
        // The spies attach after the wait above, so signals of a leftover refresh are not counted
        // in the new case.
        changed = std::make_unique<QSignalSpy>(watcher, &DataWatcher::paramsChanged);
        mode = std::make_unique<QSignalSpy>(watcher, &DataWatcher::serviceModeChanged);
    }
    void TearDown() override
    {
        watcher->stop();
        // The session state is a singleton and the role case ends with SuperUser set, so the flags
        // go back to 0 here for whatever runs next.
        KSGUI::SessionState::instance().authRef().role_flags = 0;
        WatcherCatalogue::TearDown();
    }
    // Runs one whole refresh. Both spies are emptied first, so the counts a case reads afterwards
    // belong to the latest refresh() alone, and the wait makes the new figures readable on return.
    void refresh()
    {
        changed->clear();
        mode->clear();
        watcher->startRefresh();
        watcher->waitForRefresh();
    }

    DataWatcher* watcher = nullptr;
    std::unique_ptr<QSignalSpy> changed, mode;
};

// The table period enters as a plain number: one and a half times it, truncated, never below 5000.
TEST(DataWatcherInterval, OneAndAHalfTimesThePeriodWithAFloorOf5000)
{
    // 3333 gives 4999.5 and is lifted to 5000, 3334 is the first to pass the floor with 5001, and
    // 3335 gives 5002.5, cut to 5002. Two thousand million would give 3000000000, more than an int
    // holds, so the largest int is expected.
    const struct
    {
        int period, ms;
    } cases[] = {{-5, 5000},
                 {0, 5000},
                 {1, 5000},
                 {10, 5000},
                 {600, 5000},
                 {3333, 5000},
                 {3334, 5001},
                 {3335, 5002},
                 {4000, 6000},
                 {10001, 15001},
                 {2000000000, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(DataWatcher::refreshInterval(c.period), c.ms) << c.period;
}

TEST_F(DataWatcherCatalogue, RefreshReadsEveryCounterAndSignalsOnlyChanges)
{
    // Host 'm' is in both unauthorised tables and counts once in each, giving 3 clients and 1
    // media server. Of the three rules only the one whose end has passed is obsolete: a future end
    // and a NULL end do not count. The three identical requests to add count as 3.
    exec({"INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('a', 'h1'), ('b', 'h2')",
          "INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('m', 'h3')",
          "INSERT INTO unauthorised_media_servers (hostname) VALUES ('m')",
          "INSERT INTO global_schedule (id, client_id, resource_type, validity_end_period) VALUES "
          "(1, 1, 1, now() - interval '1 day'), (2, 1, 1, now() + interval '1 day'), (3, 1, 1, NULL)",
          "INSERT INTO backup_strategies (strategy_id, name, validity_end_period) VALUES "
          "(1, 's1', now() - interval '1 hour'), (2, 's2', now() - interval '2 hours')",
          "INSERT INTO new_rule_requests (client_id, resource_type) VALUES (1, 'File system'), (1, 'File "
          "system'), "
          "(1, 'File system')",
          "INSERT INTO delete_rule_requests (rule_id) VALUES (2)",
          "UPDATE global_configuration SET value = 'yes' WHERE param = 'service_mode'"});
    refresh();
    // The whole map is compared, so an additional or missing key fails as well as a wrong figure.
    const QVariantMap expected = {{"service_mode", true},        {"unauthorized_media", 1},
                                  {"unauthorized_clients", 3},   {"obsoleted_rules", 1},
                                  {"obsoleted_strategies", 2},   {"clients_requests_to_add", 3},
                                  {"clients_requests_to_del", 1}};
    EXPECT_EQ(watcher->getParams(), expected);
    EXPECT_EQ(watcher->unauthorizedClients(), 3);
    EXPECT_EQ(watcher->unauthorizedMedia(), 1);
    EXPECT_TRUE(watcher->isServiceMode());
    // Several figures changed in this refresh, yet paramsChanged comes once for all of them.
    EXPECT_EQ(changed->count(), 1);
    // An assertion that ends the test, because the next line indexes the first recorded signal and
    // would be out of range with none.
    ASSERT_EQ(mode->count(), 1);
    EXPECT_EQ(mode->at(0).at(0).toBool(), true);

    refresh(); // same figures: silence
    EXPECT_EQ(changed->count(), 0);
    EXPECT_EQ(mode->count(), 0);

    // Removing one of the three requests moves one count from 3 to 2 and leaves the mode alone,
    // which separates the two signals.
    exec({"DELETE FROM new_rule_requests WHERE id = (SELECT min(id) FROM new_rule_requests)"});
    refresh(); // a count only
    EXPECT_EQ(changed->count(), 1);
    EXPECT_EQ(mode->count(), 0);
    EXPECT_EQ(watcher->getParams().value("clients_requests_to_add").toInt(), 2);

    // Only the exact lower-case word switches service mode on.
    exec({"UPDATE global_configuration SET value = 'YES' WHERE param = 'service_mode'"});
    refresh();
    EXPECT_FALSE(watcher->isServiceMode());
    ASSERT_EQ(mode->count(), 1);
    EXPECT_EQ(mode->at(0).at(0).toBool(), false);
}

// A login reads the counters at once, not on the timer's next round seconds later.
TEST_F(DataWatcherCatalogue, LoginReadsTheCountersAtOnce)
{
    exec({"INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('a', 'h1'), ('b', 'h2')"});
    // Guards against a figure of 2 carried over from an earlier case, with which the final check
    // would pass without any read.
    ASSERT_NE(watcher->unauthorizedClients(), 2);
    // The signal is emitted by hand and startRefresh() is not called here, so the new figure can
    // only come from the watcher's own reaction to the login.
    emit Authorizer::getInstance()->loggedIn();
    watcher->waitForRefresh();
    EXPECT_EQ(watcher->unauthorizedClients(), 2);
}

TEST_F(DataWatcherCatalogue, NoServiceModeRowLogsOnceAndKeepsTheFigures)
{
    exec({"INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('a', 'h1')"});
    refresh();
    const QVariantMap before = watcher->getParams();
    // A second client arrives together with the loss of the row. Had the failed refresh stored
    // part of what it read, the client figure would be 2 and differ from the saved map.
    exec({"INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('b', 'h2')",
          "DELETE FROM global_configuration WHERE param = 'service_mode'"});
    ksmtest::LogCapture log;
    // Two failing refreshes in a row must leave a single log line between them.
    refresh();
    refresh();
    EXPECT_EQ(watcher->getParams(), before);
    EXPECT_EQ(changed->count(), 0);
    EXPECT_EQ(log.lines().filter("DataWatcher:").size(), 1) << log.lines().join("\n").toStdString();
}

TEST_F(DataWatcherCatalogue, LoggedOutOrBusySessionSkipsTheRefresh)
{
    exec({"INSERT INTO unauthorised_clients (hostname, hwid) SELECT 'h' || g, 'w' || g FROM "
          "generate_series(1, 4) g"});
    // Only the login flag changes; the connection and the four seeded rows stay, so the skip is
    // due to the flag.
    KSGUI::SessionState::instance().authRef().auth_ok = false;
    refresh();
    KSGUI::SessionState::instance().authRef().auth_ok = true;
    EXPECT_NE(watcher->unauthorizedClients(), 4);
    EXPECT_EQ(changed->count(), 0);
    {
        // This thread holds the mutex while refresh() waits for the end. A refresh that blocked on
        // the mutex would hang the test, so it has to give up instead.
        std::lock_guard<std::mutex> busy(KSGUI::SessionState::instance().dbMutex());
        refresh();
    }
    EXPECT_NE(watcher->unauthorizedClients(), 4);
    EXPECT_EQ(changed->count(), 0);
    // With the login back and the mutex free, the same call reads the 4 clients: a skipped refresh
    // does not stop later ones.
    refresh();
    EXPECT_EQ(watcher->unauthorizedClients(), 4);
}

TEST_F(DataWatcherCatalogue, ServiceModeIsWrittenOnlyWithTheRole)
{
    const struct
    {
        uint8_t flags;
        bool written;
    } cases[] = {{0, false},
                 {KSGUI::User, false},
                 {KSGUI::Administrator, false},
                 {KSGUI::Auditor, false},
                 {KSGUI::Maintainer, true},
                 {KSGUI::Supervisor, true},
                 {KSGUI::SuperUser, true}};
    for (const auto& c : cases) {
        // The row is put back behind the watcher's back, so after the first permitted role the
        // watcher already holds "on". A signal is still expected for the later roles, as it
        // follows the write and not a change of the value.
        exec({"UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'"});
        KSGUI::SessionState::instance().authRef().role_flags = c.flags;
        mode->clear();
        watcher->sendServiceMode(true);
        // The table itself is read, with no wait before it, so the write must be finished when
        // sendServiceMode() returns.
        EXPECT_EQ(scalar("SELECT value FROM global_configuration WHERE param = 'service_mode'").toString(),
                  c.written ? "yes" : "no")
            << int(c.flags);
        EXPECT_EQ(mode->count(), c.written ? 1 : 0) << int(c.flags);
    }
    // Already on: written again and signalled again.
    mode->clear();
    // Relies on the last case of the table, SuperUser, having left both the role and the mode on.
    watcher->sendServiceMode(true);
    ASSERT_EQ(mode->count(), 1);
    EXPECT_TRUE(mode->at(0).at(0).toBool());
    EXPECT_TRUE(watcher->isServiceMode());
    watcher->sendServiceMode(false);
    EXPECT_EQ(scalar("SELECT value FROM global_configuration WHERE param = 'service_mode'").toString(), "no");
    EXPECT_FALSE(watcher->isServiceMode());
}

TEST_F(DataWatcherCatalogue, RefreshLeavesTheGuiThreadTransactionAlone)
{
    KSGUI::CustomSqlQuery writer(&KSGUI::SessionState::instance().mainDb());
    // The transaction stays open on the main connection across the refresh, with one uncommitted
    // row in it.
    writer.transactionOrThrow();
    writer.execOrThrow("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('a', 'h1')");
    refresh();
    // The refresh read on its own connection: it saw nothing uncommitted and ended nothing.
    EXPECT_EQ(watcher->unauthorizedClients(), 0);
    // A refresh that used the main connection could have committed or rolled back the writer's
    // work; the commit below needs the transaction still open.
    EXPECT_TRUE(KSGUI::CustomSqlQuery::transactionInProgress());
    writer.commitOrThrow();
    refresh();
    EXPECT_EQ(watcher->unauthorizedClients(), 1);
}

} // namespace
