// The catalogue command frame against a real catalogue: a failed command runs again only when
// its first attempt provably left nothing behind, role grants as a supervisor either complete or
// change nothing, and the transaction guard rolls back, releases its lock and refuses a second
// transaction on its own thread instead of waiting for itself.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "notifier.h"
#include "privileges.h"
#include "qt_print.h"
#include "sqlbuilders.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace KSGUI;
using ksmtest::exec;
using ksmtest::rows;
using ksmtest::scalar;

namespace {

// Runs catalogue commands against a live PostgreSQL session and judges them by what they leave
// behind: rows, grants, error signals and the state of the transaction lock. Some cases put a
// Probe behind a command number and call it through KSDbEnum::exec, so that the body fails at a
// chosen point; others call the real commands or use TransactionGuard directly. SetUp gives the
// session its superuser identity before a case runs. Role names made by roleName() collect in
// mRoles, and TearDown drops them while the base fixture's session is still up.
class WriteFrame : public ksmtest::CatalogueSessionTest
{
protected:
    WriteFrame() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so without this
        // check the lines below would go on with a half-made session.
        if (HasFatalFailure())
            return;
        AuthData& a = SessionState::instance().authRef();
        a.super_user_name = a.username;
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
        // Called for its effect alone: the instance is asked for before a Probe swaps a handler
        // through the static swapHandler.
        KSDbEnum::getInstance();
    }

    void TearDown() override
    {
        // A case cut short between SET ROLE and RESET ROLE leaves the session acting as the
        // supervisor, and PostgreSQL lets only a superuser drop a superuser role.
        exec(QStringLiteral("RESET ROLE"));
        for (const QString& role : mRoles) {
            // DROP ROLE is refused while the role still owns objects or holds privileges, so DROP
            // OWNED has to clear them first.
            exec(QStringLiteral("DROP OWNED BY %1").arg(sqlRoleName(role)));
            exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(sqlRoleName(role)));
        }
        CatalogueSessionTest::TearDown();
    }

    // Roles are cluster-wide: every name carries the process id.
    QString roleName(const QString& stem)
    {
        // With process id 4321 the stem "sup" gives wf4321sup. The name is recorded before the
        // role exists, so TearDown also covers a case that stops right after creating it.
        const QString n = QStringLiteral("wf%1%2").arg(QCoreApplication::applicationPid()).arg(stem);
        mRoles << n;
        return n;
    }

    // Cases compare this count before and after instead of expecting a fixed number, because rows
    // committed by earlier steps stay in the table.
    static int groups() { return scalar(QStringLiteral("SELECT count(*) FROM client_groups")).toInt(); }

    QStringList mRoles;
};

// A probe behind a command number for the length of one case.
struct Probe
{
    // The installed lambda ignores the command's arguments and passes the body its attempt number,
    // starting from 1. It captures this, so the Probe has to stay where it is until its destructor
    // puts the previous handler back.
    Probe(int command, std::function<QVariant(int)> body) : mCommand(command)
    {
        mPrevious = KSDbEnum::swapHandler(command, [this, body](QList<QVariant>) { return body(++calls); });
    }
    ~Probe() { KSDbEnum::swapHandler(mCommand, mPrevious); }
    int calls = 0;

private:
    int mCommand;
    KSDbEnum::Handler mPrevious;
};

// Opens no transaction of its own: the row belongs to a TransactionGuard if the caller holds one,
// otherwise it is committed at once. The cases below rely on both.
void insertGroup(const QString& name)
{
    simpleInsert(QStringLiteral("client_groups"), {qMakePair(QStringLiteral("name"), sqlQuoted(name))},
                 QString());
}

// Throws the database exception that stands for a failing command. Handlers still need a return
// after it, as the compiler can't tell that this function doesn't come back.
void fail()
{
    throwDBException(QStringLiteral("probe failure"), QString(), QString());
}

// Each body fails on its first attempt, and the call count shows whether the frame tried again: 2
// means repeated, 1 means the failure was final.
TEST_F(WriteFrame, RepeatsOnlyWhatLeftNothingBehind)
{
    struct Case
    {
        const char* what;
        std::function<QVariant(int)> body;
        int calls;
        int groupsAdded;
        bool succeeds;
    };
    const Case cases[] = {
        {"a failure before any write",
         [](int call) -> QVariant {
             // The first attempt throws before touching the catalogue and the second returns 7, so
             // the caller gets a valid result and no row is added.
             if (call == 1)
                 fail();
             return 7;
         },
         2, 0, true},
        {"a rolled-back transaction",
         [](int call) -> QVariant {
             // Attempt 1 inserts "rolled back 1" and throws, so the guard undoes it while
             // unwinding. Attempt 2 inserts "rolled back 2" and commits. Two inserts ran, but one
             // group remains.
             TransactionGuard transaction;
             insertGroup(QStringLiteral("rolled back %1").arg(call));
             if (call == 1)
                 fail();
             transaction.query().commitOrThrow();
             return 7;
         },
         2, 1, true},
        {"a committed part",
         [](int) -> QVariant {
             {
                 // The inner block ends the guard before fail(), so the error arrives with no
                 // transaction open but a row already committed. A second run would repeat that
                 // write, hence one call.
                 TransactionGuard transaction;
                 insertGroup(QStringLiteral("committed"));
                 transaction.query().commitOrThrow();
             }
             fail();
             return 7;
         },
         1, 1, false},
        {"a write outside a transaction",
         [](int) -> QVariant {
             insertGroup(QStringLiteral("autocommitted"));
             fail();
             return 7;
         },
         1, 1, false},
        {"a failed commit",
         [](int) -> QVariant {
             TransactionGuard transaction;
             transaction.query().execOrThrow(QStringLiteral("SET CONSTRAINTS ALL DEFERRED"));
             // Row 1 refers to the absent row 99. The deferred constraint lets the INSERT pass and
             // is checked at COMMIT, which then fails. The command isn't repeated, although the
             // table turns out empty.
             transaction.query().execOrThrow(QStringLiteral("INSERT INTO deferred_probe VALUES (1, 99)"));
             transaction.query().commitOrThrow();
             return 7;
         },
         1, 0, false},
    };
    ASSERT_TRUE(exec(QStringLiteral("CREATE TABLE deferred_probe (id int PRIMARY KEY, ref int REFERENCES "
                                    "deferred_probe (id) DEFERRABLE INITIALLY DEFERRED)")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for every case, since the groups committed by the earlier ones are still
        // there.
        const int before = groups();
        Probe probe(KSDbEnum::AddClientGroups, c.body);
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        const QVariant result = KSDbEnum::getInstance()->exec(KSDbEnum::AddClientGroups, {});
        EXPECT_EQ(probe.calls, c.calls);
        EXPECT_EQ(result.isValid(), c.succeeds);
        // A repeat that succeeds is silent: the first attempt's error isn't signalled. A final
        // failure is signalled exactly once.
        EXPECT_EQ(errors.count(), c.succeeds ? 0 : 1);
        EXPECT_EQ(groups() - before, c.groupsAdded);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM deferred_probe")).toInt(), 0);
        EXPECT_TRUE(ksmtest::transactionReleased());
    }
}

// As a supervisor (a CREATEROLE role that may grant on the catalogue's tables), the login of a
// superuser role cannot be switched: the grant command must then leave no grant and no row, and
// report that refusal rather than "in ... list already".
TEST_F(WriteFrame, RoleGrantsAsSupervisorCompleteOrChangeNothing)
{
    // Membership in the owner's role lets the supervisor grant on its tables. The SUPERUSER
    // attribute isn't inherited through membership, so altering a superuser role stays forbidden.
    const QString owner =
        scalar(QStringLiteral("SELECT tableowner FROM pg_tables WHERE tablename='administrators'"))
            .toString();
    const QString supervisor = roleName(QStringLiteral("sup"));
    ASSERT_TRUE(exec(QStringLiteral("CREATE ROLE %1 CREATEROLE").arg(sqlRoleName(supervisor))));
    ASSERT_TRUE(exec(QStringLiteral("GRANT %1 TO %2").arg(sqlRoleName(owner), sqlRoleName(supervisor))));
    // The maintainers case names this server as its object.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (hostname) VALUES ('ms-2')")));

    struct Case
    {
        int command;
        const char* object;
        const char* table;
        const char* column;
    };
    const Case cases[] = {
        {KSDbEnum::AddToAdministrators, "Default", "administrators", "administrator"},
        {KSDbEnum::AddToMaintainers, "ms-2", "maintainers", "maintainer"},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(KSDbEnum::commandName(c.command).toStdString());
        const QString target = roleName(QStringLiteral("t%1").arg(++serial));
        // SUPERUSER provokes the refusal, and NOLOGIN gives a known start value, so a login
        // switched on by mistake would show in rolcanlogin. It has to be created before SET ROLE,
        // because the supervisor may not create superusers.
        ASSERT_TRUE(exec(QStringLiteral("CREATE ROLE %1 SUPERUSER NOLOGIN").arg(sqlRoleName(target))));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO users (username, email) VALUES (%1, %2)")
                             .arg(sqlQuoted(target), sqlQuoted(target + QStringLiteral("@x.test")))));
        // This view shows only grants that involve a currently enabled role, so the count is read
        // after RESET ROLE.
        const QString grants =
            QStringLiteral("SELECT count(*) FROM information_schema.role_table_grants WHERE grantee=%1")
                .arg(sqlQuoted(target));
        const QString roleRows =
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2=(SELECT id FROM users WHERE "
                           "username=%3)")
                .arg(QLatin1String(c.table), QLatin1String(c.column), sqlQuoted(target));

        ASSERT_TRUE(exec(QStringLiteral("SET ROLE %1").arg(sqlRoleName(supervisor))));
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        const QVariant result = KSDbEnum::getInstance()->exec(c.command, {target, QLatin1String(c.object)});
        // Comes before the checks, so that their queries run with the login's own rights and a
        // failed assertion doesn't leave the session as the supervisor.
        ASSERT_TRUE(exec(QStringLiteral("RESET ROLE")));

        EXPECT_FALSE(result.isValid());
        // Fatal on purpose: the next line reads the first recorded signal, which must exist.
        ASSERT_EQ(errors.count(), 1);
        const QString reason = errors.at(0).at(0).toString();
        EXPECT_FALSE(reason.contains(QLatin1String("already"))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String("Can't manage access to DB"))) << reason.toStdString();
        EXPECT_EQ(scalar(grants).toInt(), 0);
        EXPECT_EQ(scalar(roleRows).toInt(), 0);
        EXPECT_FALSE(
            scalar(QStringLiteral("SELECT rolcanlogin FROM pg_roles WHERE rolname=%1").arg(sqlQuoted(target)))
                .toBool());
        EXPECT_TRUE(ksmtest::transactionReleased());
    }
}

TEST_F(WriteFrame, GuardRollsBackUnlessCommittedAndReleasesItsLock)
{
    const int before = groups();
    // The exception leaves the lambda while the guard is alive, so the rollback happens during
    // unwinding and the original text "stop" still reaches the caller.
    EXPECT_EQ(ksmtest::thrownText<Critical>([] {
                  TransactionGuard transaction;
                  insertGroup(QStringLiteral("never"));
                  throw Critical(QStringLiteral("stop"));
              }),
              QStringLiteral("stop"));
    EXPECT_EQ(groups(), before);
    EXPECT_TRUE(ksmtest::transactionReleased());
    {
        TransactionGuard transaction;
        insertGroup(QStringLiteral("kept"));
        transaction.query().commitOrThrow();
    }
    EXPECT_EQ(groups(), before + 1);
    EXPECT_TRUE(ksmtest::transactionReleased());
}

TEST_F(WriteFrame, ASecondTransactionOnTheSameThreadIsRefusedNotAwaited)
{
    // The outer guard holds the transaction on this thread for the whole case. If the inner one
    // waited for it, nothing could ever release it and the test would hang.
    TransactionGuard outer;
    EXPECT_TRUE(ksmtest::thrownText<Assert>([] {
                    TransactionGuard inner;
                }).contains(QLatin1String("Transaction is already in progress")));
    // The refused one took nothing from the outer one.
    EXPECT_TRUE(CustomSqlQuery::transactionInProgress());
    outer.query().commitOrThrow();
}

// A write that used to open its transaction without the mutex now waits for a writer on another
// thread: the command finishes only after that writer let go.
TEST_F(WriteFrame, EveryTransactionWaitsForTheTransactionMutex)
{
    struct Case
    {
        int command;
        QVariantList args;
    };
    const Case cases[] = {
        {KSDbEnum::AddClient,
         {QStringLiteral("mutex-host"), QStringLiteral("HWM"), QStringLiteral("Default"),
          QStringLiteral("Default pool"), QString()}},
        {KSDbEnum::AddMediaServer, {QStringLiteral("mutex-ms"), QStringLiteral("d"), QStringLiteral("1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KSDbEnum::commandName(c.command).toStdString());
        std::atomic<bool> held{false};
        std::atomic<bool> released{false};
        std::thread writer([&] {
            std::lock_guard<std::mutex> lock(getTransactionMutex());
            // Set only once the mutex is held, so the command below can't start ahead of the
            // writer.
            held = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Set while the lock is still held. A command that waited therefore has to see true,
            // while one that ignored the mutex would normally finish within the 300 ms and see
            // false.
            released = true;
        });
        while (!held)
            std::this_thread::yield();
        const QVariant result = KSDbEnum::getInstance()->exec(c.command, c.args);
        // Read before join(), because after it the flag is true no matter when the command
        // finished.
        const bool finishedAfterRelease = released;
        writer.join();
        EXPECT_TRUE(result.isValid());
        EXPECT_TRUE(finishedAfterRelease);
    }
}

} // namespace
