// The global configuration against a real catalogue: the login check, reading, and the update
// with its service-mode handshake and key hash, watched from a second connection.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "globalconfiguration.h"
#include "guiconfig.h"
#include "ksdbenum.h"
#include "log_capture.h"
#include "qt_print.h"
#include "session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <crypt.h>
#include <functional>

using namespace KSGUI;

namespace {

// Position of ks_key_hash in the exchange order. A read gives the stored hash here, while an
// update takes a clear password, or an empty text to keep the hash.
constexpr int keyIndex = 25;

// The ASSERT leaves this helper only: a failed statement marks the test as failed, but the caller
// goes on.
void run(const QString& statement)
{
    QSqlQuery query(getDataBase());
    ASSERT_TRUE(query.exec(statement))
        << statement.toStdString() << ": " << query.lastError().text().toStdString();
}

// The caller chooses the connection: the test's own, or the observer, which shows just what was
// committed. A missing row gives a marker text, so it cannot be mistaken for an empty value.
QString storedValue(QSqlDatabase db, const QString& param)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT value FROM global_configuration WHERE param = '%1'").arg(param));
    return query.first() ? query.value(0).toString() : QStringLiteral("<no row>");
}

// The table as one sorted string, for before-and-after comparison. It covers param and value only,
// and a row whose value is NULL drops out, because joining with NULL gives NULL and string_agg
// skips it.
QString wholeTable()
{
    QSqlQuery query(getDataBase());
    query.exec(QStringLiteral(
        "SELECT string_agg(param || '=' || value, ';' ORDER BY param) FROM global_configuration"));
    return query.first() ? query.value(0).toString() : QString();
}

// The updates of the service_mode row, as the catalogue's audit trigger recorded them.
QStringList serviceModeWrites()
{
    QSqlQuery query(getDataBase());
    // The query does not look at which column was changed, so tests that touch the row themselves
    // take this list as a baseline after their own statements.
    query.exec(QStringLiteral(
        "SELECT new_data::json->>'value' FROM kestrova_audit.logged_actions WHERE table_name = "
        "'global_configuration' AND new_data::json->>'param' = 'service_mode' ORDER BY id"));
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// Runs `step` as a page does: inside the running event loop.
void inEventLoop(const std::function<void()>& step)
{
    // The zero timer fires once exec() is running, so the step finds a live loop. That loop has
    // ended when this function returns; a timer the step leaves behind fires only when events are
    // processed again, as eventually() does.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        step();
        loop.quit();
    });
    loop.exec();
}

// Waits up to a minute for the condition. It is tested before the first wait, so one that already
// holds costs nothing.
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 60000)
            return false;
        // Without this a pending timer in this thread could not fire, and the condition would wait
        // for something that never comes.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

class GlobalConfigurationTest : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        ksmtest::CatalogueSessionTest::SetUp();
        KSDbEnum::getInstance(); // fills the command table
    }

    // A second connection that sees only what was committed.
    QSqlDatabase observer()
    {
        // The second argument keeps Qt from opening the connection on lookup. An open one to this
        // test's database is reused, and one left from another database is replaced.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("observer"), false);
        if (db.isValid() && db.databaseName() == mDbName && db.isOpen())
            return db;
        // The handle is let go first, because Qt expects no live copy of a connection when it is
        // removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("observer"));
        return ksmtest::openDatabase(mDbName, QStringLiteral("observer"));
    }

    QVariantList currentValues()
    {
        QVariantList values = getGlobalConfiguration();
        // The read gives the stored hash at this position; sent back as it is, it would be taken
        // for a new password and hashed again. An empty text leaves the hash alone.
        values[keyIndex] = QString();
        return values;
    }
};

} // namespace

TEST_F(GlobalConfigurationTest, LoginCheckOfMissingExtraAndDeprecatedNames)
{
    struct Case
    {
        const char* name;
        QStringList statements;
        const char* thrown; // "", "assert" or "critical"
        QStringList inText;
        // Whether the catalogue's setting for the previous-logins dialog reached GuiConfig, which
        // shows how far the check got before it threw.
        bool showPreviousApplied;
    };
    // Switched on in the catalogue while GuiConfig is reset to false before each check, so a true
    // afterwards can only come from the check.
    const QString showPrevOn = QStringLiteral("UPDATE global_configuration SET value = 'yes' WHERE param = "
                                              "'show_previous_login_attempts_after_logging_in'");
    const Case cases[] = {
        {"as built", {}, "", {}, true},
        {"deprecated name only logged",
         {QStringLiteral(
             "INSERT INTO global_configuration (param, value) VALUES ('dedup_clean_period', '1')")},
         "",
         {},
         true},
        {"missing and extra name",
         {QStringLiteral("DELETE FROM global_configuration WHERE param = 'monitoring_period'"),
          QStringLiteral("INSERT INTO global_configuration (param, value) VALUES ('own_param', '1')")},
         "assert",
         {QStringLiteral("There are new parameters in the database:\n own_param \n\nThere are no required "
                         "parameters in the database:\n monitoring_period")},
         false},
        {"extra name",
         {QStringLiteral("INSERT INTO global_configuration (param, value) VALUES ('own_param', '1')")},
         "critical",
         {QStringLiteral(
             "We found a difference in global_configuration table\nThere are new parameters in the "
             "database:\n own_param")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one catalogue, so the names added by an earlier case go out and the row
        // it deleted comes back before the next one changes anything.
        run(QStringLiteral(
            "DELETE FROM global_configuration WHERE param IN ('own_param', 'dedup_clean_period')"));
        run(QStringLiteral(
            "INSERT INTO global_configuration (param, value) VALUES ('monitoring_period', '1') ON "
            "CONFLICT DO NOTHING"));
        run(showPrevOn);
        for (const QString& statement : c.statements)
            run(statement);
        GuiConfig::getInstance()->setShowPrevLoginDialog(false);
        ksmtest::LogCapture capture;
        QString thrown;
        QString text;
        // Assert and Critical are told apart because the cases expect different ones: missing
        // names raise the first, extra names alone the second. With no exception both texts stay
        // empty, which is what the first two cases expect.
        try {
            checkDBGLobalConfiguration();
        } catch (const Assert& e) {
            thrown = QStringLiteral("assert");
            text = QString::fromUtf8(e.what());
        } catch (const Critical& e) {
            thrown = QStringLiteral("critical");
            text = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(thrown, QString::fromLatin1(c.thrown));
        for (const QString& part : c.inText)
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
        EXPECT_EQ(GuiConfig::getInstance()->showPrevLoginDialog(), c.showPreviousApplied);
        const bool deprecatedLine =
            ksmtest::LogCapture::lines()
                .filter(
                    QStringLiteral("deprecated parameters in global_configuration table: dedup_clean_period"))
                .size() == 1;
        // The log line is expected exactly in the case whose first statement adds the deprecated
        // name. For a case without statements value(0) is an empty text, so no line may appear.
        EXPECT_EQ(deprecatedLine, c.statements.value(0).contains(QLatin1String("dedup_clean_period")));
    }
}

TEST_F(GlobalConfigurationTest, ReadGivesEveryValueInExchangeOrder)
{
    const QVariantList values = KSDbEnum::commandHandler(KSDbEnum::GetGlobalConf)({}).toList();
    const QStringList names = KSDbEnum::commandHandler(KSDbEnum::GetGCParamsNames)({}).toStringList();
    ASSERT_EQ(names, globalConfigurationParams());
    // 67 values take the positions 0 to 66; the update tests below rely on this numbering.
    ASSERT_EQ(values.size(), 67);
    // Compares each value with the row of the name at the same index, so two swapped positions
    // would show up even though the counts match.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(values.at(i).toString(), storedValue(getDataBase(), names.at(i)))
            << names.at(i).toStdString();

    // A missing row has to stop the read, with its name in the text, rather than shift the later
    // values or give an empty one.
    run(QStringLiteral("DELETE FROM global_configuration WHERE param = 'monitoring_period'"));
    try {
        getGlobalConfiguration();
        FAIL() << "a missing row was not reported";
    } catch (const DBException& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith(QLatin1String("SELECT FROM global_configuration"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("monitoring_period"))) << text.toStdString();
    }
}

// Service mode off: it reads "yes" from the commit on and "no" again once the pause is over; the
// key is stored as the MD5-crypt hash with the fixed salt; the read-only values stay.
TEST_F(GlobalConfigurationTest, UpdateUnderServiceModeAndKeyHash)
{
    // The space, the dollar signs and the quotes would break or change the password if it were
    // placed in a statement unquoted.
    const QString password = QStringLiteral("K3y pa$$ 'word'");
    QVariantList values = currentValues();
    values[0] = QString(); // as the page sends it
    values[keyIndex] = password;
    values[3] = QStringLiteral("/var/it's here");
    values[31] = QStringLiteral("2030-01-01");
    values[66] = QString(); // as the page sends it; the last cleaning date goes back as read
    // A bool, to show that it is stored as the text "true".
    values[62] = true;
    const QString versionBefore = storedValue(getDataBase(), QStringLiteral("version"));
    const QString cleanedBefore = storedValue(getDataBase(), QStringLiteral("filesystems_clean_last_time"));

    ksmtest::LogCapture capture;
    // Run inside a loop so that the save returns while the restore of service mode is still
    // waiting; otherwise the "yes" below could not be seen.
    inEventLoop([&] { EXPECT_TRUE(KSDbEnum::commandHandler(KSDbEnum::UpdateGlobalConf)(values).toBool()); });

    // Read through the second connection, so that every value checked here is known to be
    // committed while service mode is still on.
    QSqlDatabase db = observer();
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(storedValue(db, QStringLiteral("service_mode")), QStringLiteral("yes"));
    EXPECT_EQ(storedValue(db, QStringLiteral("emergency_storage_local_catalog")),
              QStringLiteral("/var/it's here"));
    EXPECT_EQ(storedValue(db, QStringLiteral("clean_tape_drives_last_time")), QStringLiteral("2030-01-01"));
    EXPECT_EQ(storedValue(db, QStringLiteral("clean_bd_suspend_backup_for_device")), QStringLiteral("true"));
    EXPECT_EQ(storedValue(db, QStringLiteral("version")), versionBefore);
    EXPECT_EQ(storedValue(db, QStringLiteral("filesystems_clean_last_time")), cleanedBefore);

    const QByteArray clear = password.toUtf8();
    // The text is copied at once because crypt() returns a buffer that its next call overwrites.
    // The $1$ prefix selects MD5-crypt.
    const QString expectedHash = QString::fromLatin1(crypt(clear.constData(), "$1$tmvbkz7r$"));
    // 34 characters: 3 for the prefix, 8 of salt, a dollar sign and 22 of hash. A failed crypt()
    // would not give this length.
    EXPECT_EQ(expectedHash.size(), 34);
    EXPECT_EQ(storedValue(db, QStringLiteral("ks_key_hash")), expectedHash);

    // The polling also processes events, and that is what lets the waiting restore run.
    EXPECT_TRUE(
        eventually([&] { return storedValue(db, QStringLiteral("service_mode")) == QLatin1String("no"); }));
    // Exactly one switch on and one off, so neither step was repeated.
    EXPECT_EQ(serviceModeWrites(), (QStringList{QStringLiteral("yes"), QStringLiteral("no")}));

    // Neither the clear password nor its hash may appear in a log line written since the capture
    // began.
    for (const QString& line : ksmtest::LogCapture::lines()) {
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
        EXPECT_FALSE(line.contains(expectedHash)) << line.toStdString();
    }
}

// Without a running event loop (the test mode) no timer would ever fire: the save waits out the
// pause and returns with service mode back. Inside the loop a restore still waiting runs at once
// when asked (before a logout or the end of the program), and only once.
TEST_F(GlobalConfigurationTest, ServiceModeComesBackWithoutAnEventLoopAndWhenAskedEarly)
{
    QVariantList values = currentValues();
    values[22] = QStringLiteral("555");
    const QStringList writesBefore = serviceModeWrites();
    // Called with no loop running, so it returns only after the pause, when the other connection
    // already reads "no".
    EXPECT_TRUE(updateGlobalConfiguration(values));
    EXPECT_EQ(storedValue(observer(), QStringLiteral("service_mode")), QStringLiteral("no"));
    const QStringList onceMore{QStringLiteral("yes"), QStringLiteral("no")};
    EXPECT_EQ(serviceModeWrites(), writesBefore + onceMore);

    values[22] = QStringLiteral("556");
    // The same save inside a loop returns early, with service mode still on and the restore
    // pending.
    inEventLoop([&] { EXPECT_TRUE(updateGlobalConfiguration(values)); });
    EXPECT_EQ(storedValue(observer(), QStringLiteral("service_mode")), QStringLiteral("yes"));
    // No events are processed between the save and this call, so the "no" read next comes from the
    // call itself and not from the timer.
    restorePendingServiceMode();
    EXPECT_EQ(storedValue(observer(), QStringLiteral("service_mode")), QStringLiteral("no"));
    // Nothing is pending any more, so this must write nothing: the log ends with two pairs of yes
    // and no, one for each save.
    restorePendingServiceMode();
    EXPECT_EQ(serviceModeWrites(), writesBefore + onceMore + onceMore);
}

TEST_F(GlobalConfigurationTest, ServiceModeAlreadyOnIsLeftAloneAndEmptyPasswordKeepsTheHash)
{
    run(QStringLiteral("UPDATE global_configuration SET value = 'yes' WHERE param = 'service_mode'"));
    run(QStringLiteral("UPDATE global_configuration SET value = 'stored-hash' WHERE param = 'ks_key_hash'"));
    // Taken after the test's own switch to "yes", so that only what the save writes would be added
    // to it.
    const QStringList writesBefore = serviceModeWrites();
    // Service mode is now read as "yes" and sent back unchanged, so the save does not refuse it as
    // an attempt to switch the mode.
    QVariantList values = currentValues();
    values[22] = QStringLiteral("777");
    EXPECT_TRUE(updateGlobalConfiguration(values));

    QSqlDatabase db = observer();
    EXPECT_EQ(storedValue(db, QStringLiteral("max_system_monitoring_records")), QStringLiteral("777"));
    EXPECT_EQ(storedValue(db, QStringLiteral("ks_key_hash")), QStringLiteral("stored-hash"));
    // The save found service mode on and did not switch it, so it must not turn it off either; the
    // unchanged list of writes confirms that it left the row alone.
    EXPECT_EQ(storedValue(db, QStringLiteral("service_mode")), QStringLiteral("yes"));
    EXPECT_EQ(serviceModeWrites(), writesBefore);
}

// Refusals write nothing and leave service mode as it was; a failing statement names neither
// the password nor its hash.
TEST_F(GlobalConfigurationTest, RefusedUpdatesWriteNothing)
{
    const QString password = QStringLiteral("never-shown-secret");
    const QByteArray clear = password.toUtf8();
    const QString hash = QString::fromLatin1(crypt(clear.constData(), "$1$tmvbkz7r$"));
    struct Case
    {
        const char* name;
        // Statements run before the update to bring about the refusal; empty when the values alone
        // cause it.
        QString setUp;
        // How many values are handed over; 67 is the right number.
        int size;
        QString inText;
        QString serviceMode = QString(); // given in place of the stored one when not empty
    };
    const Case cases[] = {
        {"library sync",
         QStringLiteral(
             "UPDATE global_configuration SET clarification = 'LIBRARY SYNC' WHERE param = 'service_mode'"),
         67, QStringLiteral("Service mode state is: no. LT clarificaton is on")},
        {"one value short", QString(), 66, QStringLiteral("takes 67 values, 66 were given")},
        {"one value too many", QString(), 68, QStringLiteral("takes 67 values, 68 were given")},
        {"failing statement",
         QStringLiteral(
             "CREATE FUNCTION refuse_update() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF NEW.param = "
             "'monitoring_period' THEN RAISE EXCEPTION 'refused by the catalogue'; END IF; RETURN NEW; "
             "END$$; CREATE TRIGGER refuse_update BEFORE UPDATE ON global_configuration FOR EACH ROW "
             "EXECUTE FUNCTION refuse_update()"),
         67, QStringLiteral("refused by the catalogue")},
        // Switched through the server, never saved with the settings: a changed one is not dropped.
        {"service mode changed", QString(), 67,
         QStringLiteral("Service mode is switched with its own switch, not saved with the settings; nothing "
                        "was written"),
         QStringLiteral("yes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case left. The trigger function stays, which does no harm since
        // only one case creates it.
        run(QStringLiteral("DROP TRIGGER IF EXISTS refuse_update ON global_configuration"));
        run(QStringLiteral(
            "UPDATE global_configuration SET clarification = '' WHERE param = 'service_mode'"));
        if (!c.setUp.isEmpty())
            run(c.setUp);
        // Both baselines are taken after the set-up, so its own writes are not counted against the
        // update.
        const QString before = wholeTable();
        const QStringList writesBefore = serviceModeWrites();
        QVariantList values = currentValues();
        values[keyIndex] = password;
        // Position 23 is monitoring_period, the row whose update the trigger refuses in the
        // failing case.
        values[23] = QStringLiteral("99");
        if (!c.serviceMode.isEmpty())
            values[0] = c.serviceMode;
        // Cuts or pads the list to the size of the case: 66 drops the last value, 68 adds one
        // "extra", and 67 leaves it as it is.
        while (values.size() > c.size)
            values.removeLast();
        while (values.size() < c.size)
            values << QStringLiteral("extra");

        ksmtest::LogCapture capture;
        QString text;
        // Only Critical is caught, so an exception of an unrelated type ends the test as a
        // failure.
        try {
            KSDbEnum::commandHandler(KSDbEnum::UpdateGlobalConf)(values);
            ADD_FAILURE() << "the update was not refused";
        } catch (const Critical& e) {
            text = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(text.contains(c.inText)) << text.toStdString();
        EXPECT_FALSE(text.contains(password));
        // Matters most for the failing statement, which had the new hash among its values while
        // the error came from the database.
        EXPECT_FALSE(text.contains(hash)) << text.toStdString();
        for (const QString& line : ksmtest::LogCapture::lines())
            EXPECT_FALSE(line.contains(password) || line.contains(hash)) << line.toStdString();
        EXPECT_EQ(wholeTable(), before);
        // Needed beside the table comparison: a switch to "yes" and back would leave the table the
        // same, but not the audit log.
        EXPECT_EQ(serviceModeWrites(), writesBefore);
        EXPECT_EQ(storedValue(observer(), QStringLiteral("service_mode")), QStringLiteral("no"));
    }
}

TEST_F(GlobalConfigurationTest, NumberSettingsAreCheckedAsNumbers)
{
    // Three number settings with their positions in the exchange order.
    const std::pair<int, const char*> params[] = {
        {1, "file_transfer_block_size"}, {21, "ltfs_umount_timeout"}, {23, "monitoring_period"}};
    // Texts that a loose conversion could cut, wrap or accept: "1e3" could pass as 1000 and " 5"
    // as 5, and the last one, with twenty nines, is beyond 64 bits. The empty text is refused too,
    // unlike at the password's position.
    const QString texts[] = {QString(20000, QLatin1Char('7')),
                             QStringLiteral("notanumber"),
                             QStringLiteral("-5"),
                             QStringLiteral("1e3"),
                             QStringLiteral(" 5"),
                             QString(),
                             QStringLiteral("99999999999999999999")};
    // Guards the fixed positions above against a change of order; for the others the name in the
    // refusal does the same.
    ASSERT_EQ(globalConfigurationParams().at(1), QStringLiteral("file_transfer_block_size"));
    for (const auto& [position, name] : params) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(name) + " = " + text.left(20).toStdString());
            const QString before = wholeTable();
            QVariantList values = currentValues();
            values[position] = text;
            const QString refusal = ksmtest::thrownText<Critical>(
                [&] { KSDbEnum::commandHandler(KSDbEnum::UpdateGlobalConf)(values); });
            EXPECT_TRUE(refusal.contains(QLatin1String(name))) << refusal.toStdString();
            // The 20000 digits must not be repeated in full in the message.
            EXPECT_LT(refusal.size(), 300);
            EXPECT_EQ(wholeTable(), before);
        }
    }
    // The counterpart to the refusals: a proper number goes through the same command and is
    // committed.
    QVariantList values = currentValues();
    values[1] = QStringLiteral("4194304");
    EXPECT_TRUE(KSDbEnum::commandHandler(KSDbEnum::UpdateGlobalConf)(values).toBool());
    EXPECT_EQ(storedValue(observer(), QStringLiteral("file_transfer_block_size")), QStringLiteral("4194304"));
}
