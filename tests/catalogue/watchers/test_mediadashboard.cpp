// The media-server figures against a real catalogue: the composed statement's values per server,
// the load samples (even ids, newest first, at most 150) and a monitoring period of 0.
#include "mediadashboard.h"
#include "log_capture.h"
#include "watcher_fixture.h"

#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// Asks a MediaDashboard for one server's figures and compares them with seeded rows. update()
// makes a full refresh announced by updated, updateMonitoringData() reads load samples announced
// by monitoringDataUpdated, and after waitForRefresh() the results are read through getParam().
// The dashboard is new for each case, so a figure that was not read is an invalid value. Server 1
// has 400 samples from SetUp().
class MediaDashboardCatalogue : public WatcherCatalogue
{
protected:
    void SetUp() override
    {
        WatcherCatalogue::SetUp();
        dashboard = std::make_unique<MediaDashboard>(nullptr);
        updated = std::make_unique<QSignalSpy>(dashboard.get(), &MediaDashboard::updated);
        samples = std::make_unique<QSignalSpy>(dashboard.get(), &MediaDashboard::monitoringDataUpdated);
        // Sample n of server 1 lies n seconds after the epoch, so its time tells its id.
        exec({"INSERT INTO kestrova_server_system_monitoring (id, media_server, event_time, cpu_stime, "
              "cpu_utime, "
              "max_resident, net_load) SELECT g, 1, to_timestamp(g), 0.25, 0.25, 2048, 1024 FROM "
              "generate_series(1, 400) g"});
    }
    void TearDown() override
    {
        // The dashboard goes before the base class takes the session down, so it does not outlive
        // the catalogue session it reads from.
        dashboard.reset();
        WatcherCatalogue::TearDown();
    }
    // Splits an array in the database's text form: "{50.00,50.00}" loses its braces and becomes
    // two strings. "{}" and a missing value both give an empty list, and a NULL element stays as
    // the word NULL.
    QStringList array(const char* key) const
    {
        QString text = dashboard->getParam(key).toString();
        return text.mid(1, text.size() - 2).split(',', Qt::SkipEmptyParts);
    }

    std::unique_ptr<MediaDashboard> dashboard;
    std::unique_ptr<QSignalSpy> updated, samples;
};

TEST_F(MediaDashboardCatalogue, FullRefreshFiguresPerServer)
{
    // The filesystem has 3 GiB with 1 GiB available, hence 3.00 total and 2.00 used. The
    // cartridges hold 1 GiB free in A1 and 1 GiB used in A2, together 2.0, and their statuses are
    // 1, 1 and 4.
    exec({"INSERT INTO media_servers (id, hostname) VALUES (2, 'ms2')",
          "INSERT INTO pool_list (id, pool_name, media_server) VALUES (2, 'p2', 2)",
          "INSERT INTO storage_local_catalogs (id, pool, path) VALUES (1, 2, '/a')",
          "INSERT INTO storage_local_catalogs_ext (filesystem, total, available) VALUES (1, 3221225472, "
          "1073741824)",
          "INSERT INTO tape_libraries (vendor_id, model, media_server) VALUES ('HPE', 'lib', 2)",
          "INSERT INTO tape_cartriges (volume_tag, pool, status, free_capacity, used_capacity) VALUES "
          "('A1', 2, 1, 1073741824, 0), ('A2', 2, 1, 0, 1073741824), ('A3', 2, 4, 0, 0)"});
    const struct
    {
        int server;
        QVariant fsTotal, fsUsed;
        int libs, cartridges, status1, status4;
    } cases[] = {{2, "3.00", "2.00", 1, 3, 2, 1}, {1, QVariant(), QVariant(), 0, 0, 0, 0}};
    // Server 2 comes first on the same dashboard, so the empty figures expected of server 1 also
    // show that nothing of server 2 is left over. The sample checks after the loop need server 1
    // to be the last one read.
    for (const auto& c : cases) {
        updated->clear();
        dashboard->update(c.server);
        dashboard->waitForRefresh();
        EXPECT_EQ(updated->count(), 1);
        // A server without filesystem figures must give null, not zero, so the null state is
        // compared before any number.
        EXPECT_EQ(dashboard->getParam("FSTotal").isNull(), c.fsTotal.isNull()) << c.server;
        if (!c.fsTotal.isNull()) {
            EXPECT_DOUBLE_EQ(dashboard->getParam("FSTotal").toDouble(), c.fsTotal.toDouble());
            EXPECT_DOUBLE_EQ(dashboard->getParam("FSUsed").toDouble(), c.fsUsed.toDouble());
            EXPECT_DOUBLE_EQ(dashboard->getParam("TapeCartTotal").toDouble(), 2.0);
        }
        EXPECT_EQ(dashboard->getParam("TapeLibs").toInt(), c.libs) << c.server;
        EXPECT_EQ(dashboard->getParam("TapeCartridges").toInt(), c.cartridges) << c.server;
        EXPECT_EQ(dashboard->getParam("CartStatus1").toInt(), c.status1) << c.server;
        EXPECT_EQ(dashboard->getParam("CartStatus4").toInt(), c.status4) << c.server;
        EXPECT_EQ(dashboard->getParam("CartStatus0").toInt(), 0) << c.server;
        EXPECT_EQ(dashboard->getParam("Clouds").toInt(), 0) << c.server;
    }
    // The full refresh reads the full 150 samples of server 1.
    EXPECT_EQ(array("EventTime").size(), 150);
    EXPECT_EQ(array("Cpu").value(0), "50.00"); // 0.5 s of a 1 s period
    // The seeded 2048 is shown divided by 1024.
    EXPECT_EQ(array("Memory").value(0), "2");
}

TEST_F(MediaDashboardCatalogue, SamplesAreEvenNewestFirstAndCappedAt150)
{
    // Of ids 1 to 400 the even ones count, from 400 down. The 150th is 400 - 2 * 149 = 102, which
    // in milliseconds is 102000; a limit of 2 ends at 398. A limit of 500 is cut to 150.
    const struct
    {
        int limit;
        int count;
        double newest, oldest;
    } cases[] = {{500, 150, 400000, 102000}, {150, 150, 400000, 102000}, {2, 2, 400000, 398000}};
    for (const auto& c : cases) {
        samples->clear();
        dashboard->updateMonitoringData(1, c.limit);
        dashboard->waitForRefresh();
        ASSERT_EQ(samples->count(), 1);
        // Reading samples alone must not announce a full refresh.
        EXPECT_EQ(updated->count(), 0);
        const QStringList times = array("EventTime");
        ASSERT_EQ(times.size(), c.count) << c.limit;
        EXPECT_EQ(times.first().toDouble(), c.newest);
        EXPECT_EQ(times.last().toDouble(), c.oldest);
        for (const QString& t : times)
            EXPECT_EQ(qint64(t.toDouble()) / 1000 % 2, 0) << t.toStdString();
    }
    // The requests for 500 and for 2 leave the maximum as it was.
    EXPECT_EQ(dashboard->maxLimit(), 150);
}

TEST_F(MediaDashboardCatalogue, MonitoringPeriodZeroGivesNoProcessorFigureAndNoFailure)
{
    // The period divides the processor time, so 0 would be a division by zero. The processor
    // figure becomes NULL for both samples, while memory, which does not depend on the period, is
    // still read.
    exec({"UPDATE global_configuration SET value = '0' WHERE param = 'monitoring_period'"});
    dashboard->updateMonitoringData(1, 2);
    dashboard->waitForRefresh();
    ASSERT_EQ(samples->count(), 1);
    EXPECT_EQ(dashboard->getParam("Cpu").toString(), "{NULL,NULL}");
    EXPECT_EQ(array("Memory"), QStringList({"2", "2"}));
}

TEST_F(MediaDashboardCatalogue, LoggedOutOrBusySessionEmitsNothing)
{
    KSGUI::SessionState::instance().authRef().auth_ok = false;
    dashboard->update(1);
    dashboard->waitForRefresh();
    // The login is restored before the second half, so there only the held mutex can keep the
    // samples away.
    KSGUI::SessionState::instance().authRef().auth_ok = true;
    {
        // A request for samples gives up when the connection is busy. It has to, as this thread
        // waits for it with the mutex in hand; the full update in the next test waits instead.
        std::lock_guard<std::mutex> busy(KSGUI::SessionState::instance().dbMutex());
        dashboard->updateMonitoringData(1, 2);
        dashboard->waitForRefresh();
    }
    EXPECT_EQ(updated->count(), 0);
    EXPECT_EQ(samples->count(), 0);
    // No request got through on this new dashboard, so the figure was never set.
    EXPECT_FALSE(dashboard->getParam("EventTime").isValid());
}

// The page waits for its first figures: a request made while a table reads on the shared
// connection is answered once the read is over, not dropped.
TEST_F(MediaDashboardCatalogue, FiguresAskedForWhileATableReadsComeAfterIt)
{
    {
        ksmtest::LogCapture log;
        std::unique_lock<std::mutex> busy(KSGUI::SessionState::instance().dbMutex());
        dashboard->update(1);
        // Until the request meets the held mutex (a hang guard only).
        QDeadlineTimer guard(120000);
        // The loop does not process events, so the request must reach the mutex on another thread.
        // Its log line is the sign that it is waiting; without it the mutex might be released too
        // early and the test would show nothing.
        while (!ksmtest::LogCapture::holds("waits for the catalogue connection") && !guard.hasExpired())
            QThread::yieldCurrentThread();
        ASSERT_FALSE(guard.hasExpired()) << "the request never waited for the connection";
        EXPECT_EQ(updated->count(), 0);
    }
    // The mutex was released at the end of the block above. Waiting inside the block would hang,
    // since the request needs the mutex to finish.
    dashboard->waitForRefresh();
    EXPECT_EQ(updated->count(), 1);
    EXPECT_TRUE(dashboard->getParam("EventTime").isValid());
}

} // namespace
