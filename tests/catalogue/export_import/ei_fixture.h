/*
 * Gives the export and import tests one prepared catalogue session. The setup adds base rows
 * through plain SQL, then both systems through the program's own command, and keeps the ids that
 * command returns. The static value builders supply argument lists for the add commands; their
 * names and ids point at rows made in the setup, so the two must change together.
 */
#pragma once
// A fresh catalogue with two clients (one named with a quote), a second pool, a schedule rule, a
// policy with one rule, and the export and import systems that the rules name.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"

namespace eitest {

using namespace ksmtest;

class EICatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // A fatal assertion in the base setup only returns from that function, so without this
        // check the inserts would run on a session that failed to open.
        if (HasFatalFailure())
            return;
        KSGUI::SessionState::instance().authRef().role_flags = KSGUI::SuperUser;
        // Ids are fixed so later rows and the value builders can name them: rule 9 ties policy 7
        // to client 4, and policy 8 stays without rules. The doubled quote stores o'brien-pc.
        for (const char* statement :
             {"INSERT INTO clients (client_id, hostname, hwid) VALUES (3, 'zeta', 'hw-z'), "
              "(4, 'o''brien-pc', 'hw-b')",
              "INSERT INTO pool_list (id, pool_name) VALUES (2, 'second')",
              "INSERT INTO global_schedule (id, name, client_id, pool_id, resource_type, resource) VALUES "
              "(5, 'nightly', 3, 1, 1, '/etc')",
              "INSERT INTO backup_strategies (strategy_id, name, pool_id) VALUES (7, 'weekly', 1), (8, "
              "'empty', 1)",
              "INSERT INTO strategy_rules (id, strategy_id, client_id, resource_type, resource) VALUES "
              "(9, 7, 4, 1, '/home')"})
            ASSERT_TRUE(exec(QString::fromUtf8(statement)));
        exportSystem =
            run(KSDbEnum::AddEISystem, systemValues(QStringLiteral("out.example.org"), "Export")).toInt();
        importSystem =
            run(KSDbEnum::AddEISystem, systemValues(QStringLiteral("in.example.org"), "Import")).toInt();
        // toInt gives 0 for a value that is not a number, so this also catches a command that
        // returned no id.
        ASSERT_GT(exportSystem, 0);
        ASSERT_GT(importSystem, 0);
    }

    void TearDown() override
    {
        // The session state is a singleton that outlives the test, so the role set in SetUp would
        // otherwise carry over.
        KSGUI::SessionState::instance().authRef().role_flags = 0;
        CatalogueSessionTest::TearDown();
    }

    static QVariantList systemValues(const QString& fqdn, const char* type)
    {
        return {fqdn, QLatin1String(type), QStringLiteral("HW-") + fqdn, QStringLiteral("O'Brien's site")};
    }

    static QVariantList exportRuleValues(const QString& name = QStringLiteral("O'Brien export"))
    {
        // Values go by position: 5 is the nightly schedule rule, and out.example.org must match
        // the export system's name.
        return {name,
                5,
                QVariant(),
                QStringLiteral("out.example.org"),
                QStringLiteral("3 Days"),
                2,
                QStringLiteral("to the other site")};
    }

    static QVariantList importRuleValues(const QString& name = QStringLiteral("O'Brien import"))
    {
        return {name,
                QStringLiteral("in.example.org"),
                QStringLiteral("remote-hw"),
                QStringLiteral("File system"),
                3,
                QStringLiteral("second"),
                1,
                QStringLiteral("1 Years"),
                QString()};
    }

    static int count(const QString& table)
    {
        // A table name cannot be a bound parameter, so it is pasted in unquoted.
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    int exportSystem = 0;
    int importSystem = 0;
};

} // namespace eitest
