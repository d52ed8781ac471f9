#pragma once
// A fresh catalogue per case with the module metadata loaded, a target client, a rule, a policy
// and a pool, for the backup-record and restore tests.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "ksfdhelper.h"
#include "modulehelper.h"
#include "session.h"

#include <QVariantList>

namespace restoretest {

using namespace ksmtest;

const char* const ownersSql[] = {
    "INSERT INTO clients (client_id, hostname, hwid) VALUES (3, 'target-pc', 'hw-target'), (4, 'src-pc', "
    "'hw-src')",
    "INSERT INTO pool_list (id, pool_name, pool_type, media_server) VALUES (2, 'second', 1, 1)",
    "INSERT INTO global_schedule (id, client_id, resource_type, resource, name) VALUES (7, 4, 1, '/etc', "
    "'nightly')",
    "INSERT INTO backup_strategies (strategy_id, name) VALUES (1, 'weekly'), (2, 'emptied')",
    "INSERT INTO strategy_rules (id, strategy_id, client_id, resource_type, resource) VALUES (1, 1, 4, 1, "
    "'/home')",
};

class RestoreTest : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        KSGUI::SessionState::instance().authRef().host = QStringLiteral("backup.example");
        for (const char* statement : ownersSql)
            ASSERT_TRUE(exec(QString::fromUtf8(statement)));
        ModuleHelper::getInstance()->loadModules();
        KsfdHelper::getInstance()->loadParams();
        mUser = scalar(QStringLiteral("SELECT user")).toString();
    }

    // A record of `resourceType` on pool 2; `reference` 0 for a base record.
    static void addRecord(int id, int resourceType, int reference, const QString& rule = QStringLiteral("7"),
                          const QString& strategy = QStringLiteral("NULL"), int backupType = 1)
    {
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO repository (record_id, client_hostname, client_hwid, rule, "
                                "strategy, resource_type, resource, backup_type, crypto, pool, "
                                "reference_record) VALUES (%1, 'src-pc', 'hw-src', %2, %3, %4, '/etc', %5, "
                                "2, 2, %6)")
                     .arg(id)
                     .arg(rule, strategy)
                     .arg(resourceType)
                     .arg(backupType)
                     .arg(reference ? QString::number(reference) : QStringLiteral("NULL"))));
    }

    // The twelve restore parameters of a file-system restore to /srv/r without deployment.
    static QVariantList restoreParams(const QStringList& chain, const QStringList& granular = {},
                                      const QStringList& names = {}, const QStringList& values = {},
                                      const QVariantList& extra = {},
                                      const QString& resType = QStringLiteral("File system"))
    {
        return {QStringLiteral("hw-target"),
                QStringLiteral("/srv/r"),
                resType,
                QStringLiteral("/etc"),
                false,
                chain,
                granular,
                names,
                values,
                QString(),
                QVariantList{true, 2},
                extra};
    }

    // Command 6 through its handler, with the parameter list as its one argument.
    static QVariant restoreCommand(const QVariantList& params)
    {
        return run(KSDbEnum::RestoreBackup, QVariantList{QVariant(params)});
    }

    static QStringList tasks()
    {
        return rows(QStringLiteral(
            "SELECT client, task_type, resource_type, resource, backup_type, crypto, "
            "normal_execution_script, repository_id, priority, pool, rule, strategy, arguments "
            "FROM task_queue ORDER BY task_id"));
    }

    QString mUser;
};

} // namespace restoretest
