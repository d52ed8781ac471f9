/*
 * Names the extension tables of a module, reads and writes its parameter rows in them through
 * DBDataManagementAbstract, and lists which modules the clients have. The constructor takes table,
 * owner column and parameter columns from ModuleHelper, so the modules must be loaded first.
 * create, update and get check the tables before they touch a row, and the two writes put the
 * owner id in front of the caller's values. The client functions share one union query over the
 * modules' client list tables and turn its aliases into display names.
 */
#include "moduleparametersmanagement.h"

#include "cataloguelog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "modulehelper.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QObject>
#include <QSqlQuery>

namespace KSGUI {

namespace {

// The position in this list is the table kind: getTableName indexes it with kind, and
// validateExtentionTableExistance compares positions with RemoteReplicationExtention. The order
// therefore has to follow the enum values.
const QStringList& tableSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("_rule_extentions"),
                                         QStringLiteral("_strategy_extentions"),
                                         QStringLiteral("_remote_replication_extentions")};
    return suffixes;
}

[[noreturn]] void undefinedTableType()
{
    throwDBException(QObject::tr("Table type for module parameters is undefined"), QString(), QString());
}

// The owner column, then the module's parameters; names that cannot be written bare are refused
// before any statement is built from them.
QStringList moduleColumns(const QString& moduleName, int kind)
{
    // A module name that is not loaded ends here with Assert, before the owner column is looked
    // up.
    QStringList columns = ModuleHelper::getInstance()->getColumnNameByModuleName(moduleName);
    columns.prepend(getModuleOwnerColumn(kind));
    for (const QString& column : columns)
        if (!isPlainIdentifier(column))
            throw Critical(QObject::tr("Module '%1' has a parameter column that is not a plain name: %2")
                               .arg(moduleName, column));
    return columns;
}

} // namespace

QString getTableName(const QString& moduleName, int kind)
{
    KSGUI_CHECK(!moduleName.isEmpty(), QString(), QStringLiteral("module name"));
    // The range is tested before the alias look-up, so a bad kind is reported as such even for an
    // unknown module. For a module with alias "files", the strategy kind gives
    // "files_strategy_extentions".
    if (kind < 0 || kind >= tableSuffixes().size())
        undefinedTableType();
    const QString alias = ModuleHelper::getInstance()->getSystemModuleName(moduleName);
    if (!isPlainIdentifier(alias))
        throw Critical(
            QObject::tr("Module '%1' has an alias that cannot name a table: %2").arg(moduleName, alias));
    return alias + tableSuffixes().at(kind);
}

QString getModuleOwnerColumn(int kind)
{
    switch (kind) {
    case RuleExtention:
    case RemoteReplicationExtention:
        return QStringLiteral("rule");
    case StrategyExtention:
        return QStringLiteral("strategy_rule");
    default:
        undefinedTableType();
    }
}

// The table name and the columns are worked out before the base class is constructed, so an
// unknown module, a bad kind or a refused name throws and no object comes into being.
ModuleParametersManagement::ModuleParametersManagement(const QString& moduleName, unsigned int ownerId,
                                                       TableType kind)
    : DBDataManagementAbstract(getTableName(moduleName, kind), getModuleOwnerColumn(kind),
                               moduleColumns(moduleName, kind), {}),
      mModuleName(moduleName), mOwnerId(ownerId)
{
}

bool ModuleParametersManagement::validateExtentionTableExistance() const
{
    QStringList tables;
    // All three kinds are asked about in one query, in kind order, so exists can be indexed by
    // kind below.
    for (int kind = 0; kind < tableSuffixes().size(); ++kind)
        tables << getTableName(mModuleName, kind);
    const QVector<bool> exists = tablesExist(tables);
    const bool replication = ModuleHelper::getInstance()->replicationSupport(mModuleName);

    // The constructor does not keep the kind, so it is read back from the ending of the table
    // name. No suffix is the ending of another, so at most one matches.
    int own = -1;
    for (int kind = 0; kind < tableSuffixes().size(); ++kind)
        if (mTableName.endsWith(tableSuffixes().at(kind)))
            own = kind;
    if (own < 0)
        throw Assert(QObject::tr("Wrong table provided for ModuleParametersManagement '%1'").arg(mTableName));
    if (own == RemoteReplicationExtention && !replication)
        throw Critical(QObject::tr("Module doesn't support remote replication"));

    bool otherMissing = false;
    bool otherPresent = false;
    for (int kind = 0; kind < tableSuffixes().size(); ++kind) {
        // The remote replication table is left out for a module without replication support, so
        // its absence is not taken for damage.
        if (kind == own || (kind == RemoteReplicationExtention && !replication))
            continue;
        (exists.value(kind) ? otherPresent : otherMissing) = true;
    }
    const bool ownExists = exists.value(own);
    // If this table is missing but another one is there, the set is damaged and the call ends. If
    // all are missing, the code goes on and returns false, which callers take as a module without
    // extension tables.
    if (!ownExists && otherPresent)
        throw Critical(brokenIntegrityHead() + QObject::tr("Table %1 doesn't exist").arg(mTableName) +
                       QStringLiteral(". ") + brokenIntegrityHint());
    // This object's own table is there and can be used, so a gap among the others is only logged.
    if (ownExists && otherMissing)
        qCCritical(lcCatalogue).noquote() << brokenIntegrityHead() +
                                                 QObject::tr("Some extentions tables are absent") +
                                                 QStringLiteral(". ") + brokenIntegrityHint();
    return ownExists;
}

int ModuleParametersManagement::create(const QVariantList& values)
{
    const bool empty = values.isEmpty();
    // Without tables there is nowhere to store values: an empty list counts as done and gives 1,
    // while a list with values gives 0 and nothing is written.
    if (!validateExtentionTableExistance())
        return empty ? 1 : 0;
    // mParamsList also holds the owner column, so a size above 1 means that the module has real
    // parameters and needs values. With the owner column alone, an empty list is fine and a row
    // with just the owner id is written.
    if (empty && mParamsList.size() > 1)
        throwDBException(QObject::tr("Not empty table %1 exists but arguments for module '%2' are empty")
                             .arg(mTableName, mModuleName),
                         QString(), QString());
    QVariantList row = values;
    row.prepend(QVariant(mOwnerId));
    return DBDataManagementAbstract::create(row) > 0 ? 1 : 0;
}

bool ModuleParametersManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("owner key"));
    const bool empty = values.isEmpty();
    // The same rule as in create, as a bool: with no tables, an update without values succeeds and
    // one with values fails.
    if (!validateExtentionTableExistance())
        return empty;
    if (empty && mParamsList.size() > 1)
        throwDBException(QObject::tr("Not empty table %1 exists but arguments for module '%2' are empty")
                             .arg(mTableName, mModuleName),
                         QString(), QString());
    QVariantList row = values;
    // The row gets mOwnerId from the constructor as its owner value, while key only tells the base
    // class which row to change; the two are not compared here.
    row.prepend(QVariant(mOwnerId));
    return DBDataManagementAbstract::update(key, row);
}

QVariantList ModuleParametersManagement::get(const QString& key)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("owner key"));
    if (!validateExtentionTableExistance())
        return {};
    return DBDataManagementAbstract::get(key);
}

void ModuleParametersManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == mParamsList.size(), QString(),
                QStringLiteral("values match the module parameters"));
    // Expects the whole row, owner id first, so the loop starts at 1 and column i is parameter i -
    // 1 in ModuleHelper. With three columns, values 1 and 2 are checked against parameters 0 and
    // 1.
    for (int i = 1; i < values.size(); ++i) {
        const int code = ModuleHelper::getInstance()->getTypeParamByModuleName(mModuleName, i - 1);
        if (!valueFitsType(values.at(i), code))
            throw Assert(assertText(QString(), mParamsList.at(i), __FILE__, __LINE__));
    }
}

QSqlQuery clientListUnion(const QString& part, const QStringList& skippedAliases)
{
    QStringList parts;
    // In part, %1 becomes the quoted alias and %2 the client list table. The table name is written
    // bare, which is why an alias that is not a plain identifier is passed over.
    for (const QString& alias : ModuleHelper::getInstance()->getModuleSystemNames())
        if (isPlainIdentifier(alias) && !skippedAliases.contains(alias))
            parts << part.arg(sqlQuoted(alias), alias + QStringLiteral("_client_list"));
    QSqlQuery query(getDataBase());
    // With no usable alias there is no statement to run, and this ends in the same exception as a
    // failed query.
    if (parts.isEmpty() || !query.exec(parts.join(QStringLiteral(" union "))))
        throwDBException(QStringLiteral("SELECT FROM clients resource tables"), QString(), QString());
    return query;
}

QVariantMap getAvailableModules()
{
    // The union drops equal rows, so each module with at least one client gives one row and a
    // module with an empty client list gives none.
    QSqlQuery query = clientListUnion(QStringLiteral("SELECT %1 as mod FROM %2"));
    QVariantMap modules;
    while (query.next()) {
        const QString alias = query.value(0).toString();
        modules.insert(ModuleHelper::getInstance()->getModuleNameBySystemName(alias), alias);
    }
    return modules;
}

QMap<int, QStringList> getAvailableModulesOfAllClients()
{
    QSqlQuery query = clientListUnion(QStringLiteral("SELECT client, %1 as mod FROM %2"));
    QMap<int, QStringList> clients;
    // A client found in the lists of two modules gets one entry with both names. The query has no
    // ORDER BY, so the order of the names is not fixed.
    while (query.next())
        clients[query.value(0).toInt()]
            << ModuleHelper::getInstance()->getModuleNameBySystemName(query.value(1).toString());
    return clients;
}

QVariantMap getAvailableModulesMap()
{
    QVariantMap map;
    const QMap<int, QStringList> clients = getAvailableModulesOfAllClients();
    // The numeric ids become text keys, and QVariantMap sorts them as text: "10" comes before "9".
    for (auto it = clients.constBegin(); it != clients.constEnd(); ++it)
        map.insert(QString::number(it.key()), it.value());
    return map;
}

} // namespace KSGUI
