// Log journals and logging settings against a real catalogue: the purge by age, the level list,
// and the change messages that logging settings queue for media servers and clients.
#include "catalogue_session.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "loaders.h"
#include "log_capture.h"
#include "logs.h"
#include "qt_print.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace KSGUI;

namespace {

const QString sep = QStringLiteral(":PWD_SEPARATE:");

void run(const QString& statement)
{
    QSqlQuery query(getDataBase());
    ASSERT_TRUE(query.exec(statement))
        << statement.toStdString() << ": " << query.lastError().text().toStdString();
}

QStringList column(const QString& statement)
{
    QSqlQuery query(getDataBase());
    EXPECT_TRUE(query.exec(statement))
        << statement.toStdString() << ": " << query.lastError().text().toStdString();
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// "<machine id>=<message>" of every pending change, by machine.
QStringList pending(const QString& table, const QString& keyColumn)
{
    return column(
        QStringLiteral("SELECT %2 || '=' || message FROM %1 ORDER BY %2, id").arg(table, keyColumn));
}

QStringList msChanges()
{
    return pending(QStringLiteral("media_servers_logging_changes"), QStringLiteral("media_server_id"));
}

QStringList clientChanges()
{
    return pending(QStringLiteral("clients_logging_changes"), QStringLiteral("client_id"));
}

QString expectCritical(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Critical& e) {
        return QString::fromUtf8(e.what());
    } catch (const Assert& e) {
        return QString::fromUtf8(e.what());
    }
    ADD_FAILURE() << "nothing was refused";
    return QString();
}

class LogsTest : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        ksmtest::CatalogueSessionTest::SetUp();
        KSDbEnum::getInstance(); // fills the command table
        loadLoggingLevels();
        mLevels = getLogLevelsList();
    }
    QStringList mLevels;
};

} // namespace

TEST_F(LogsTest, EveryCommandOfTheAreaIsWired)
{
    for (int command = KSDbEnum::DeleteLogsOlderThan; command <= KSDbEnum::DeleteLogSettings; ++command) {
        try {
            KSDbEnum::commandHandler(command)({});
        } catch (const Critical& e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QLatin1String("not available in this build")))
                << command;
        }
    }
}

// Each journal loses the rows older than the limit; a row exactly at the limit stays.
TEST_F(LogsTest, PurgeIsStrictPerJournal)
{
    const QDateTime limit(QDate(2024, 3, 15), QTime(10, 30));
    const QString limitText = limit.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const QStringList operational = {QStringLiteral("clients_log"), QStringLiteral("media_servers_log"),
                                     QStringLiteral("global_schedule_log"), QStringLiteral("task_log"),
                                     QStringLiteral("repository_log")};
    for (const QString& table : operational)
        run(QStringLiteral(
                "INSERT INTO %1 (dt, hostname, message) VALUES ('2024-03-15 10:29:59', 'h', 'old'), "
                "('2024-03-15 10:30:00', 'h', 'at'), ('2024-03-15 10:31:00', 'h', 'new')")
                .arg(table));
    run(QStringLiteral(
        "INSERT INTO ksm_auth_log (data_time, success, username) VALUES ('2024-03-15 10:29:59', true, "
        "'old'), ('2024-03-15 10:30:00', true, 'at'), ('2024-03-15 10:31:00', true, 'new')"));
    run(QStringLiteral("DELETE FROM kestrova_audit.logged_actions"));
    // A zoned column: the limit is the local time of the limit text.
    run(QStringLiteral(
            "INSERT INTO kestrova_audit.logged_actions (schema_name, table_name, action, action_tstamp, "
            "query) VALUES ('p', 't', 'I', %1, 'old'), ('p', 't', 'I', %2, 'at'), ('p', 't', 'I', %3, 'new')")
            .arg(sqlQuoted(formatSqlDateTime(limit.addSecs(-1))), sqlQuoted(formatSqlDateTime(limit)),
                 sqlQuoted(formatSqlDateTime(limit.addSecs(60)))));

    QStringList all = operational;
    all << QStringLiteral("ksm_auth_log") << QStringLiteral("kestrova_audit.logged_actions");
    std::reverse(all.begin(), all.end());
    const QVariantList result =
        KSDbEnum::commandHandler(KSDbEnum::DeleteLogsOlderThan)({all, limitText}).toList();
    QVariantList expected;
    for (const QString& table : all)
        expected << table << QStringLiteral("1");
    EXPECT_EQ(result, expected);

    for (const QString& table : operational)
        EXPECT_EQ(column(QStringLiteral("SELECT message FROM %1 ORDER BY dt").arg(table)),
                  (QStringList{QStringLiteral("at"), QStringLiteral("new")}))
            << table.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT username FROM ksm_auth_log ORDER BY data_time")),
              (QStringList{QStringLiteral("at"), QStringLiteral("new")}));
    EXPECT_EQ(
        column(QStringLiteral("SELECT query FROM kestrova_audit.logged_actions ORDER BY action_tstamp")),
        (QStringList{QStringLiteral("at"), QStringLiteral("new")}));

    // Nothing older is left: the counts read 0.
    EXPECT_EQ(deleteLogsOlderThan({QStringList{QStringLiteral("task_log")}, limitText}),
              (QVariantList{QStringLiteral("task_log"), QStringLiteral("0")}));
}

TEST_F(LogsTest, PurgeRefusalsAndPartialFailure)
{
    run(QStringLiteral("INSERT INTO task_log (dt, hostname, message) VALUES ('2000-01-01', 'h', 'old')"));
    const QString limit = QStringLiteral("01.01.2020 00:00");
    struct Case
    {
        const char* name;
        QVariantList args;
        QString inText;
    };
    const Case cases[] = {
        {"name outside the list",
         {QStringList{QStringLiteral("task_log"), QStringLiteral("users")}, limit},
         QStringLiteral("bad table name \"users\"; nothing was purged")},
        {"injected name",
         {QStringList{QStringLiteral("task_log"), QStringLiteral("task_log; DROP TABLE users")}, limit},
         QStringLiteral("bad table name")},
        {"one argument", {QStringList{QStringLiteral("task_log")}}, QStringLiteral("bad arguments")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = expectCritical([&] { deleteLogsOlderThan(c.args); });
        EXPECT_TRUE(text.contains(c.inText)) << text.toStdString();
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM task_log")), QStringList{QStringLiteral("1")});
    }

    // A journal that cannot be purged: the ones before it stay purged and the message says so.
    run(QStringLiteral("DROP TABLE repository_log CASCADE"));
    const QString text = expectCritical([&] {
        deleteLogsOlderThan(
            {QStringList{QStringLiteral("task_log"), QStringLiteral("repository_log")}, limit});
    });
    EXPECT_TRUE(text.contains(QLatin1String("Can't remove data from table: repository_log")))
        << text.toStdString();
    // The headline itself, the first line that a notification shows, names what was purged.
    EXPECT_EQ(
        text.section(QLatin1Char('\n'), 0, 0),
        QStringLiteral("Log purge stopped at \"repository_log\". Purged before the failure: task_log (1)."))
        << text.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM task_log")), QStringList{QStringLiteral("0")});
}

TEST_F(LogsTest, LevelListFollowsTheCatalogueAndSurvivesAnEmptyOne)
{
    EXPECT_EQ(mLevels, column(QStringLiteral("SELECT level_name FROM logging_levels")));
    EXPECT_EQ(KSDbEnum::commandHandler(KSDbEnum::GetLogLevelsList)({}).toStringList(), mLevels);
    run(QStringLiteral("DELETE FROM logging_levels"));
    const QString text = expectCritical([] { loadLoggingLevels(); });
    EXPECT_TRUE(text.contains(QLatin1String("DB doesn't contain data about logging levels.")))
        << text.toStdString();
    EXPECT_EQ(getLogLevelsList(), mLevels);
}

// Machines: media server 1 "kestrova-media" with client 2 on its host (built in); media server 2
// "ms-two" with client 3 on its host; clients 4 "alpha" and 5 "beta" on no media-server host.
class LogSettingsTest : public LogsTest
{
protected:
    void SetUp() override
    {
        LogsTest::SetUp();
        run(QStringLiteral("INSERT INTO clients (client_id, hostname, hwid) VALUES (3, 'ms-two', 'hw-ms2'), "
                           "(4, 'alpha', 'hw-a'), (5, 'beta', 'hw-b')"));
        run(QStringLiteral("INSERT INTO media_servers (id, hostname, client_id) VALUES (2, 'ms-two', 3)"));
    }

    // level 3, 5 Mb, 10 files, type 2, no target, logging locally, remote server "collector".
    QString message(int level = 3) const
    {
        return QStringList{mLevels.at(level - 1),
                           QStringLiteral("5"),
                           QStringLiteral("10"),
                           QStringLiteral("1"),
                           QStringLiteral("2"),
                           QString(),
                           QString(),
                           QString(),
                           QStringLiteral("collector")}
            .join(sep);
    }
    static QVariantList settings(int level = 3)
    {
        return {level, 5,         10,        2,         QVariant(),
                true,  QString(), QString(), QString(), QStringLiteral("collector")};
    }
    static QVariantList withKind(int kind, const QVariantList& head, const QVariantList& tail = {})
    {
        return QVariantList{kind} + head + settings() + tail;
    }
};

TEST_F(LogSettingsTest, LocalSettingsReachTheMachineAndItsHost)
{
    run(QStringLiteral(
        "INSERT INTO media_servers_logging_changes (media_server_id, message) VALUES (1, 'stale')"));
    run(QStringLiteral(
        "INSERT INTO clients_logging_changes (client_id, message) VALUES (2, 'stale'), (4, 'other')"));

    const int key =
        KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(withKind(2, {QStringLiteral("kestrova-media")}))
            .toInt();
    EXPECT_GT(key, 0);
    EXPECT_EQ(column(QStringLiteral("SELECT concat_ws(',', media_server_id, log_level, log_file_max_size, "
                                    "log_file_max_rotate, logging_type, report_target, log_locally) FROM "
                                    "media_servers_logging_configuration")),
              QStringList{QStringLiteral("1,3,5,10,2,t")});
    EXPECT_EQ(msChanges(), QStringList{QStringLiteral("1=") + message()});
    EXPECT_EQ(clientChanges(), (QStringList{QStringLiteral("2=") + message(), QStringLiteral("4=other")}));

    // A client's local settings: the hwid names the client and is not stored.
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(
        withKind(3, {QStringLiteral("alpha")}, {QStringLiteral("hw-a")}));
    EXPECT_EQ(column(QStringLiteral("SELECT client_id FROM clients_logging_configuration")),
              QStringList{QStringLiteral("4")});
    EXPECT_EQ(clientChanges(),
              (QStringList{QStringLiteral("2=") + message(), QStringLiteral("4=") + message()}));

    const QVariantList stored =
        KSDbEnum::commandHandler(KSDbEnum::GetLogSettings)({2, QStringLiteral("1")}).toList();
    EXPECT_EQ(variantListToStringList(stored),
              (QStringList{QStringLiteral("kestrova-media"), QStringLiteral("3"), QStringLiteral("5"),
                           QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("0"),
                           QStringLiteral("true")}));
    EXPECT_TRUE(stored.value(5).isNull()); // no report target
    EXPECT_EQ(KSDbEnum::commandHandler(KSDbEnum::GetAvailableMSForLogSettings)({}).toList(),
              QVariantList{QStringLiteral("ms-two")});
    EXPECT_EQ(KSDbEnum::commandHandler(KSDbEnum::GetAvailableClientsForLogSettings)({}).toList(),
              QVariantList{QStringLiteral("beta (hw-b)")});
}

// Refusals leave the settings and the pending messages as they were.
TEST_F(LogSettingsTest, RefusalsWriteNothing)
{
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(withKind(2, {QStringLiteral("kestrova-media")}));
    run(QStringLiteral("UPDATE media_servers_logging_changes SET message = 'pending'"));
    run(QStringLiteral("UPDATE clients_logging_changes SET message = 'pending'"));
    const QString settingsBefore = column(QStringLiteral("SELECT string_agg(concat_ws(',', media_server_id, "
                                                         "log_level, log_file_max_size), ';') FROM "
                                                         "media_servers_logging_configuration"))
                                       .join(QString());
    QVariantList zeroSize = withKind(2, {QStringLiteral("ms-two")});
    zeroSize[3] = 0;
    QVariantList levelTooHigh = withKind(2, {QStringLiteral("ms-two")});
    levelTooHigh[2] = 99;
    QVariantList levelZero = withKind(0, {});
    levelZero[1] = 0;
    struct Case
    {
        const char* name;
        std::function<void()> action;
        QString inText;
    };
    const Case cases[] = {
        {"duplicate media server",
         [] {
             KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(
                 withKind(2, {QStringLiteral("kestrova-media")}));
         },
         QStringLiteral("A media server with such name is present in the list already")},
        {"zero file size", [&] { KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(zeroSize); },
         QStringLiteral("\"log_file_max_size\" file ksgui/logs")},
        {"level above the list", [&] { KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(levelTooHigh); },
         QStringLiteral("The logging level \"99\" is not one of the")},
        {"level zero on the general settings",
         [&] {
             KSDbEnum::commandHandler(KSDbEnum::UpdateLogSettings)({QStringLiteral("1"), levelZero});
         },
         QStringLiteral("The logging level \"0\"")},
        {"general kind given to delete",
         [] {
             KSDbEnum::commandHandler(KSDbEnum::DeleteLogSettings)(
                 {1, QVariantList{1}, QVariantList{0, 2, 1, 10}});
         },
         QStringLiteral("Wrong logging type")},
        {"apply to all with a bad level",
         [&] {
             KSDbEnum::commandHandler(KSDbEnum::UpdateLogSettings)({QStringLiteral("1"), levelZero, true});
         },
         QStringLiteral("The logging level \"0\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = expectCritical(c.action);
        EXPECT_TRUE(text.contains(c.inText)) << text.toStdString();
        EXPECT_EQ(column(QStringLiteral("SELECT string_agg(concat_ws(',', media_server_id, log_level, "
                                        "log_file_max_size), ';') FROM media_servers_logging_configuration"))
                      .join(QString()),
                  settingsBefore);
        EXPECT_EQ(msChanges(), QStringList{QStringLiteral("1=pending")});
        EXPECT_EQ(clientChanges(), QStringList{QStringLiteral("2=pending")});
        EXPECT_EQ(column(QStringLiteral("SELECT log_level FROM media_servers_global_logging_configuration")),
                  QStringList{QStringLiteral("3")});
    }
}

// Which machines a change of the general settings reaches.
TEST_F(LogSettingsTest, GeneralSettingsReachMachinesWithoutLocalOnes)
{
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(withKind(2, {QStringLiteral("kestrova-media")}));
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(
        withKind(3, {QStringLiteral("alpha")}, {QStringLiteral("hw-a")}));
    run(QStringLiteral("DELETE FROM media_servers_logging_changes"));
    run(QStringLiteral("DELETE FROM clients_logging_changes"));

    // Media servers: ms-two has no local settings, so it and the client on its host get the change.
    QVariantList general = withKind(0, {});
    general[1] = 4;
    EXPECT_TRUE(
        KSDbEnum::commandHandler(KSDbEnum::UpdateLogSettings)({QStringLiteral("1"), general}).toBool());
    EXPECT_EQ(msChanges(), QStringList{QStringLiteral("2=") + message(4)});
    EXPECT_EQ(clientChanges(), QStringList{QStringLiteral("3=") + message(4)});
    EXPECT_EQ(column(QStringLiteral("SELECT log_level FROM media_servers_global_logging_configuration")),
              QStringList{QStringLiteral("4")});

    // Clients: only those on no media-server host and without local settings.
    run(QStringLiteral("DELETE FROM clients_logging_changes"));
    KSDbEnum::commandHandler(KSDbEnum::UpdateLogSettings)({QStringLiteral("1"), withKind(1, {})});
    EXPECT_EQ(clientChanges(), QStringList{QStringLiteral("5=") + message()});
    EXPECT_EQ(msChanges(), QStringList{QStringLiteral("2=") + message(4)});

    // Applied to all: the local settings go and every such client gets the change.
    run(QStringLiteral("DELETE FROM clients_logging_changes"));
    KSDbEnum::commandHandler(KSDbEnum::UpdateLogSettings)({QStringLiteral("1"), withKind(1, {}), true});
    EXPECT_TRUE(column(QStringLiteral("SELECT client_id FROM clients_logging_configuration")).isEmpty());
    EXPECT_EQ(clientChanges(),
              (QStringList{QStringLiteral("4=") + message(), QStringLiteral("5=") + message()}));

    // Every media server has local settings: no message, a debug line, the row still changes.
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(withKind(2, {QStringLiteral("ms-two")}));
    run(QStringLiteral("DELETE FROM media_servers_logging_changes"));
    run(QStringLiteral("DELETE FROM clients_logging_changes"));
    ksmtest::LogCapture capture;
    general[1] = 2;
    KSDbEnum::commandHandler(KSDbEnum::UpdateLogSettings)({QStringLiteral("1"), general});
    EXPECT_TRUE(msChanges().isEmpty());
    EXPECT_TRUE(clientChanges().isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT log_level FROM media_servers_global_logging_configuration")),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(
        ksmtest::LogCapture::lines()
            .filter(QStringLiteral("no available media servers.\nPossibly that media servers have their own"))
            .size(),
        1);
}

TEST_F(LogSettingsTest, DeletingLocalSettingsSendsTheGeneralOnes)
{
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(withKind(2, {QStringLiteral("ms-two")}));
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(
        withKind(3, {QStringLiteral("alpha")}, {QStringLiteral("hw-a")}));
    KSDbEnum::commandHandler(KSDbEnum::AddLogSettings)(
        withKind(3, {QStringLiteral("beta")}, {QStringLiteral("hw-b")}));
    run(QStringLiteral("DELETE FROM media_servers_logging_changes"));
    run(QStringLiteral("DELETE FROM clients_logging_changes"));
    const QString general = QStringList{mLevels.at(1), QStringLiteral("1"), QStringLiteral("10")}.join(sep);
    const QVariantList messageValues = {QStringLiteral("1"), 2, 1, 10};

    EXPECT_TRUE(KSDbEnum::commandHandler(KSDbEnum::DeleteLogSettings)({3, QVariantList{4, 5}, messageValues})
                    .toBool());
    EXPECT_TRUE(column(QStringLiteral("SELECT client_id FROM clients_logging_configuration")).isEmpty());
    EXPECT_EQ(clientChanges(), (QStringList{QStringLiteral("4=") + general, QStringLiteral("5=") + general}));
    EXPECT_TRUE(msChanges().isEmpty());

    run(QStringLiteral("DELETE FROM clients_logging_changes"));
    EXPECT_TRUE(
        KSDbEnum::commandHandler(KSDbEnum::DeleteLogSettings)({2, QVariantList{2}, messageValues}).toBool());
    EXPECT_TRUE(
        column(QStringLiteral("SELECT media_server_id FROM media_servers_logging_configuration")).isEmpty());
    EXPECT_EQ(msChanges(), QStringList{QStringLiteral("2=") + general});
    EXPECT_EQ(clientChanges(), QStringList{QStringLiteral("3=") + general});
}
