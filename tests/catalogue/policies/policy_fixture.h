/*
 * Prepares a catalogue in which a policy can be stored and supplies the argument list that
 * describes one. SetUp runs the base session setup, raises the session's role flags, inserts the
 * clients and the pool by SQL and then has the two helpers load their data. policyValues builds a
 * positional list, addPolicy sends it through the AddPolicy command, and count reads a table's
 * size back. The role flags sit in the shared SessionState instance, so TearDown clears them
 * before the base class tears down. Derived fixtures have to call this SetUp first and stop if it
 * failed.
 */
#pragma once
// A fresh catalogue with the module metadata loaded, a second pool, two clients (one named with a
// quote) and the 57 values of a valid policy.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "ksfdhelper.h"
#include "modulehelper.h"

#include <QDateTime>

namespace policytest {

using namespace ksmtest;

class PolicyCatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the inserts would run against a session that was not set up.
        if (HasFatalFailure())
            return;
        KSGUI::SessionState::instance().authRef().role_flags = KSGUI::SuperUser;
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO clients (client_id, hostname, hwid) VALUES "
                                        "(3, 'O''Brien-pc', 'hw-3'), (4, 'db', 'hw-4')")));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_list (id, pool_name) VALUES (2, 'second')")));
        ModuleHelper::getInstance()->loadModules();
        KsfdHelper::getInstance()->loadParams();
    }

    void TearDown() override
    {
        KSGUI::SessionState::instance().authRef().role_flags = 0;
        CatalogueSessionTest::TearDown();
    }

    // Full backups on Sundays kept three months, incremental ones every 90 minutes, differential
    // ones off but moved after half a year.
    static QVariantList policyValues(const QString& name = QStringLiteral("O'Brien weekly"))
    {
        const QString none;
        // Tests replace values by position, so the order is a contract. Five general values come
        // first, then three blocks of ten with one layout, starting at 5, 15 and 25: the hour of
        // full backups is at 8, the other two hours at 18 and 28. The dates are at 35 and 36, the
        // description at 52, the launch intervals at 53 to 55.
        return {name, 2, QStringLiteral("Default pool"), 0, QStringLiteral("AES-256-CTR"),
                // full
                true, QStringLiteral("3 Months"), 30, 2, 999, 999, 0, false, QStringLiteral("second"),
                QStringLiteral("1 Years"),
                // incremental
                true, QStringLiteral("30 Days"), 0, 0, 1, 1, 1, false, QStringLiteral("Default pool"),
                QStringLiteral("1 Years"),
                // differential
                false, QStringLiteral("14 Days"), 0, 3, 999, 999, 999, true, QStringLiteral("second"),
                QStringLiteral("6 Months"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
                QDateTime(QDate(2027, 6, 30), QTime(23, 0)), true, QStringLiteral("1 Weeks"), false,
                QStringLiteral("Administrators"), true, QStringLiteral("Administrators"),
                QStringLiteral("ops@example.org"), QStringLiteral("Administrators"), none,
                QStringLiteral("Nobody"), none, QStringLiteral("Nobody"),
                QStringLiteral("o'brien@example.org"), QStringLiteral("Nobody"), none,
                QStringLiteral("O'Brien's servers"), QStringLiteral("0 min"), QStringLiteral("90 min"),
                QStringLiteral("0 min"), 1048576};
    }

    static int addPolicy(const QString& name = QStringLiteral("O'Brien weekly"))
    {
        // A result that is not a number converts to 0, which is why callers assert an id above 0.
        return run(KSDbEnum::AddPolicy, policyValues(name)).toInt();
    }

    static int count(const QString& table)
    {
        // A table name cannot be a bound SQL value, so it is put into the text.
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }
};

} // namespace policytest
