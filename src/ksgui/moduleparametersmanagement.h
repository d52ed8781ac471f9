#pragma once
// A module's own extension row for one owner (rule, policy rule or remote replication rule),
// written and read inside the owner's transaction; and the lists of modules installed on clients.
#include "dbdatamanagementabstract.h"

#include <QMap>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

namespace KSGUI {

enum TableType { RuleExtention = 0, StrategyExtention = 1, RemoteReplicationExtention = 2 };

// <alias><suffix of the kind>; a catalogue error for an unknown kind, KSGUI::Critical for an
// unknown module or an alias that cannot name a table.
QString getTableName(const QString& moduleName, int kind);
// "rule", "strategy_rule" or "rule"; a catalogue error for an unknown kind.
QString getModuleOwnerColumn(int kind);

class ModuleParametersManagement : public DBDataManagementAbstract
{
public:
    ModuleParametersManagement(const QString& moduleName, unsigned int ownerId, TableType kind);

    // values: the module's parameter values in parameter order, without the owner id.
    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;
    QVariantList get(const QString& key) override;
    using DBDataManagementAbstract::get;
    using DBDataManagementAbstract::update;
    void validateValues(const QVariantList& values) override;

    bool validateExtentionTableExistance() const;

private:
    QString mModuleName;
    unsigned int mOwnerId;
};

// One UNION over the client lists of the modules (but the skipped ones), each part made from
// `part` with %1 the alias literal and %2 the alias's client-list table.
QSqlQuery clientListUnion(const QString& part, const QStringList& skippedAliases = {});
// Display name to alias of every module listed on at least one client (command 28).
QVariantMap getAvailableModules();
// Client id to the display names of its modules, in row order.
QMap<int, QStringList> getAvailableModulesOfAllClients();
// The same keyed by the client id in decimal text (command 29).
QVariantMap getAvailableModulesMap();

} // namespace KSGUI
