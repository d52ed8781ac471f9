/*
 * Prepares a catalogue session in which rules can be added. The set-up builds on the base session,
 * sets the superuser flag, inserts two clients and a second pool and then loads the module
 * metadata. A test next calls addRule, which sends the positional list from ruleValues through the
 * AddRule command and hands back the id. The role flag lives in the SessionState instance shared
 * by the whole process, so the tear-down clears it again.
 */
#pragma once
// A fresh catalogue with the module metadata loaded, a client whose name holds a quote, and the
// 43 values of a valid rule for it.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "ksfdhelper.h"
#include "modulehelper.h"

#include <QDateTime>

namespace ruletest {

using namespace ksmtest;

class RuleCatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        KSGUI::SessionState::instance().authRef().role_flags = KSGUI::SuperUser;
        // The doubled quote stores O'Brien-pc. The ids are fixed because ruleValues and the tests
        // name client 3 directly; client 4 has an empty hwid.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO clients (client_id, hostname, hwid) VALUES "
                                        "(3, 'O''Brien-pc', 'hw-3'), (4, 'no-hwid', '')")));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_list (id, pool_name) VALUES (2, 'second')")));
        ModuleHelper::getInstance()->loadModules();
        KsfdHelper::getInstance()->loadParams();
        // The database user is kept because audit lines of client requests end with that name.
        mUser = scalar(QStringLiteral("SELECT user")).toString();
    }

    void TearDown() override
    {
        // GoogleTest runs the tear-down even after a failed set-up, so the flag does not leak into
        // the next test.
        KSGUI::SessionState::instance().authRef().role_flags = 0;
        CatalogueSessionTest::TearDown();
    }

    // A File system rule of client 3 with both extension lists.
    static QVariantList ruleValues(const QString& name = QStringLiteral("nightly"))
    {
        // Values are matched by position: 41 plain ones here and two lists after them make the 43.
        // An entry added or dropped shifts the meaning of those behind it.
        QVariantList v{name,
                       3,
                       QStringLiteral("Default pool"),
                       0,
                       30,
                       2,
                       999,
                       999,
                       999,
                       QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
                       QDateTime(QDate(2027, 6, 30), QTime(23, 0)),
                       QStringLiteral("30 Days"),
                       true,
                       QStringLiteral("1 Weeks"),
                       QStringLiteral("File system"),
                       QStringLiteral("/home/o'brien"),
                       QStringLiteral("full"),
                       QStringLiteral("None"),
                       2,
                       false,
                       QStringLiteral("Administrators"),
                       false,
                       QStringLiteral("second"),
                       QStringLiteral("1 Years"),
                       QStringLiteral("Administrators"),
                       QStringLiteral("ops@example.org"),
                       QString(),
                       QStringLiteral("Administrators"),
                       QString(),
                       QStringLiteral("/opt/notify.sh"),
                       QStringLiteral("Nobody"),
                       QString(),
                       QStringLiteral("Nobody"),
                       QString(),
                       QStringLiteral("Nobody"),
                       QString(),
                       true,
                       100,
                       QStringLiteral("0 min"),
                       QString(),
                       0};
        // The QVariant wrapper keeps each list as one element. Streaming a bare QVariantList would
        // append its items one by one, giving 46 values and not 43.
        v << QVariant(QVariantList{true, QStringLiteral("*.tmp")}) << QVariant(QVariantList{true, false, 4});
        return v;
    }

    // Tests that compare audit lines clear global_schedule_log after calling this.
    static int addRule(const QString& name = QStringLiteral("nightly"))
    {
        return run(KSDbEnum::AddRule, ruleValues(name)).toInt();
    }

    // The table name goes into the statement as it is, so pass fixed names and no input.
    static int count(const QString& table)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    QString mUser;
};

} // namespace ruletest
