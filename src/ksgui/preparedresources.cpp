#include "preparedresources.h"

#include "cataloguelog.h"
#include "clients.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "guiconfig.h"
#include "ksbackup.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "modulehelper.h"
#include "moduleparametersmanagement.h"
#include "multirow.h"
#include "notifier.h"
#include "policyruledatamanagement.h"
#include "ruledatamanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSqlError>
#include <QVector>

#include <mutex>

namespace KSGUI {

namespace {

const QString preparedTable = QStringLiteral("prepared_resources_tmp");

const QStringList& insertColumns()
{
    static const QStringList columns{QStringLiteral("client_id"),     QStringLiteral("client_hostname"),
                                     QStringLiteral("resource_type"), QStringLiteral("resource"),
                                     QStringLiteral("protected"),     QStringLiteral("has_backup")};
    return columns;
}

const QString notProtected = QStringLiteral("Not protected");
const QString noBackup = QStringLiteral("No");

void progress(int percent, bool paint)
{
    emit GuiConfig::getInstance()->busyIndicatorPercentChanged(percent);
    if (paint && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// A line the catalogue can store as it came: not empty and without NUL, which no text column
// holds. Everything else about it is made safe by quoting when it is written.
bool storableLine(const QString& line)
{
    return !line.isEmpty() && !line.contains(QChar(0));
}

// One resource line of a module whose resources are JSON objects: the field F takes the part
// under the first header label containing F, else the part at F's own position. Nothing when the
// line has fewer parts than fields; a label beyond the line's last part leaves its field empty.
std::optional<QString> jsonResource(const QString& line, const QStringList& fields, const QStringList& labels)
{
    const QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() < fields.size())
        return std::nullopt;
    QJsonObject object;
    for (int k = 0; k < fields.size(); ++k) {
        const QString& field = fields.at(k);
        int position = k;
        for (int l = 0; l < labels.size(); ++l)
            if (labels.at(l).contains(field, Qt::CaseInsensitive)) {
                position = l;
                break;
            }
        object.insert(field, parts.value(position));
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

struct Coverage
{
    QString resource;
    QString name;
};
// client key -> module name -> (resource, name text) in the order read.
using CoverageGroups = QMap<int, QMap<QString, QVector<Coverage>>>;

CoverageGroups readGroups(CustomSqlQuery& query, const QString& statement)
{
    query.execOrThrow(statement);
    CoverageGroups groups;
    while (query.next())
        groups[query.value(0).toInt()][query.value(1).toString()].append(
            {query.value(2).toString(), query.value(3).toString()});
    return groups;
}

struct PreparedRow
{
    int id = 0;
    int client = 0;
    QString module;
    QString resource;
};

// Does the prepared object supply every value of o? A key K of o is looked up under the
// prepared object's first key that K contains (case aside), else under K itself.
bool agrees(const QJsonObject& prepared, const QJsonObject& o)
{
    const QStringList preparedKeys = prepared.keys(); // sorted
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        QString key = it.key();
        for (const QString& p : preparedKeys)
            if (it.key().contains(p, Qt::CaseInsensitive)) {
                key = p;
                break;
            }
        QJsonValue value = prepared.value(key);
        if (value.isUndefined())
            value = QJsonValue(QJsonValue::Null);
        QJsonValue expected = it.value();
        if (expected.isUndefined())
            expected = QJsonValue(QJsonValue::Null);
        if (value != expected)
            return false;
    }
    return true;
}

bool isJsonObjectText(const QString& text, QJsonObject* object)
{
    if (!Utils::getInstance()->isJSON(text))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

QDateTime backupDate(const QString& text)
{
    QString date = text.section(QLatin1Char(';'), 0, 0);
    date.remove(QStringLiteral("Created: "));
    return QDateTime::fromString(date.trimmed(), QStringLiteral("yyyy.MM.dd hh:mm:ss"));
}

enum class Pass { Protected, HasBackup };

struct WorkEntry
{
    int id = 0;
    QString protectedText;
    QString backupText;
};

void applyGroups(const CoverageGroups& groups, const QVector<PreparedRow>& prepared,
                 QHash<int, int>& entryOfId, QVector<WorkEntry>& work, Pass pass)
{
    for (auto client = groups.constBegin(); client != groups.constEnd(); ++client) {
        for (auto module = client.value().constBegin(); module != client.value().constEnd(); ++module) {
            const QStringList fields = Utils::getInstance()->getParamsForJSONFormat(module.key());
            // The rows of this client and module, in the order read.
            QVector<int> candidates;
            for (int i = 0; i < prepared.size(); ++i)
                if (prepared.at(i).client == client.key() && prepared.at(i).module == module.key())
                    candidates << i;
            for (const Coverage& pair : module.value()) {
                int match = -1;
                if (fields.isEmpty()) {
                    for (int i : candidates)
                        if (prepared.at(i).resource == pair.resource) {
                            match = i;
                            break;
                        }
                } else {
                    QJsonObject o;
                    if (!isJsonObjectText(pair.resource, &o))
                        continue;
                    for (int i : candidates) {
                        QJsonObject own;
                        if (isJsonObjectText(prepared.at(i).resource, &own) && agrees(own, o)) {
                            match = i;
                            break;
                        }
                    }
                }
                if (match < 0)
                    continue;
                WorkEntry& entry = work[entryOfId.value(prepared.at(match).id)];
                if (pass == Pass::Protected) {
                    entry.protectedText = pair.name; // the last matching rule wins
                } else if (entry.backupText == noBackup ||
                           backupDate(pair.name) > backupDate(entry.backupText)) {
                    entry.backupText = pair.name;
                }
            }
        }
    }
}

QStringList listAt(const QVariantList& values, int position)
{
    return variantListToStringList(values.value(position).toList());
}

} // namespace

QString getPreparedResourcesTableName()
{
    return preparedTable;
}

bool sessionMayPrepareResources()
{
    return (SessionState::instance().auth().role_flags & (Supervisor | SuperUser)) != 0;
}

void makeTableForPreparedResources()
{
    if (!sessionMayPrepareResources())
        return;
    QSqlQuery query(getDataBase());
    const QString make =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION makeTableForPreparedResources() RETURNS VOID AS $$ BEGIN EXECUTE "
            "'CREATE "
            "TABLE IF NOT EXISTS public.%1 ( id serial NOT NULL, client_id integer NOT NULL, client_hostname "
            "text NOT NULL, resource_type text NOT NULL, resource text NOT NULL, protected text DEFAULT "
            "''Not "
            "protected'', has_backup text DEFAULT ''No'', UNIQUE (client_id, resource_type, resource), "
            "PRIMARY "
            "KEY (id)); CREATE INDEX IF NOT EXISTS idx_public_%1_id_column  ON "
            "public.prepared_resources_tmp(id);' WHERE NOT EXISTS (SELECT * FROM information_schema.tables "
            "WHERE table_schema = 'public' AND table_name = '%1'); EXCEPTION WHEN null_value_not_allowed "
            "THEN "
            "WHEN duplicate_table THEN WHEN others THEN RAISE EXCEPTION '% %', SQLSTATE, SQLERRM; END; $$ "
            "LANGUAGE plpgsql; ")
            .arg(preparedTable) +
        QStringLiteral("; SELECT makeTableForPreparedResources();");
    if (!query.exec(make))
        throwDBException(
            QObject::tr("Table for prepared resources can't be created or something is wrong with DB"),
            QString(), QString());

    if (!query.exec(QStringLiteral("SELECT conname AS constraint_name, contype AS constraint_type FROM "
                                   "pg_catalog.pg_constraint cons JOIN pg_catalog.pg_class t ON t.oid = "
                                   "cons.conrelid WHERE t.relname ='%1'")
                        .arg(preparedTable)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(preparedTable), query.lastError().text(),
                         query.lastQuery());
    const int constraints = query.size();
    if (constraints == 2)
        return;
    const QString primaryKey =
        QStringLiteral(" ALTER TABLE %1 ADD PRIMARY KEY (%2); ").arg(preparedTable, QStringLiteral("id"));
    const QString unique =
        QStringLiteral(" ALTER TABLE %1 ADD CONSTRAINT %1_client_id_resource_type_resource_key "
                       "UNIQUE (client_id, resource_type, resource); ")
            .arg(preparedTable);
    QString missing;
    if (constraints == 0) {
        missing = primaryKey + unique;
    } else if (constraints == 1) {
        if (!query.first())
            throwDBException(QStringLiteral("SELECT FIRST FROM %1").arg(preparedTable),
                             query.lastError().text(), query.lastQuery());
        const QString type = query.value(QStringLiteral("constraint_type")).toString();
        if (type == QLatin1String("p"))
            missing = unique;
        else if (type == QLatin1String("u"))
            missing = primaryKey;
    }
    if (missing.isEmpty())
        return;
    qCDebug(lcCatalogue).noquote()
        << QStringLiteral("Table %1 was incomplete. Additional conditions were added.").arg(preparedTable);
    if (!query.exec(missing))
        throwDBException(QStringLiteral("ALTER TABLE %1").arg(preparedTable), query.lastError().text(),
                         query.lastQuery());
}

void fillTableForPreparedResources(const QStringList& ids, const QStringList& hostnames,
                                   const QStringList& hwids, const QStringList& modules,
                                   const ModuleListRequest& ask)
{
    KSGUI_CHECK(!ids.isEmpty() && hostnames.size() == ids.size() && hwids.size() == ids.size() &&
                    modules.size() == ids.size(),
                QString(), QStringLiteral("four lists of one size, not empty"));
    const int pairs = ids.size();

    // Each module's labels are asked once, of the first client that has it.
    QHash<QString, QStringList> labels;
    for (int i = 0; i < pairs; ++i)
        if (!labels.contains(modules.at(i)))
            labels.insert(
                modules.at(i),
                ask(ModuleListKind::HeaderLabels, hwids.at(i), modules.at(i)).value_or(QStringList()));

    QVariantList rows;
    QStringList unanswered;
    for (int i = 0; i < pairs; ++i) {
        progress(int(double(i) / double(pairs) * 100.0), false);
        const QString& module = modules.at(i);
        const QStringList fields = Utils::getInstance()->getParamsForJSONFormat(module);
        const std::optional<QStringList> lines = ask(ModuleListKind::ResourceList, hwids.at(i), module);
        if (!lines) {
            unanswered << QStringLiteral("%1 (%2)").arg(hostnames.at(i), module);
            continue;
        }
        for (const QString& line : *lines) {
            if (!storableLine(line))
                continue;
            QString resource = line;
            if (!fields.isEmpty()) {
                const std::optional<QString> object = jsonResource(line, fields, labels.value(module));
                if (!object)
                    continue;
                resource = *object;
            }
            rows << QVariant(QStringList{ids.at(i), hostnames.at(i), module, resource, QString(), QString()});
        }
    }
    if (!rows.isEmpty())
        multiInsertSplit(preparedTable, insertColumns(), rows, true);
    if (!unanswered.isEmpty())
        Notifier::getInstance()->showWarning(
            QObject::tr("These clients did not give their resources and were skipped:\n%1")
                .arg(unanswered.join(QLatin1Char('\n'))));
}

void autoFillTableForPreparedResources(quint32 clientTimeoutSeconds, const ModuleListRequest& ask)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT client_id, hostname, hwid FROM %1 WHERE client_id>1 AND "
                                   "(now()-last_online)<'%2'")
                        .arg(getClientsTableName())
                        .arg(clientTimeoutSeconds)))
        throwDBException(QStringLiteral("SELECT FROM clients"), query.lastError().text(), query.lastQuery());
    const QMap<int, QStringList> available = getAvailableModulesOfAllClients();
    QStringList ids, hostnames, hwids, modules;
    while (query.next()) {
        const int client = query.value(0).toInt();
        for (const QString& module : available.value(client)) {
            // Resources of browsable modules are picked from the client's file tree instead.
            if (getIsBrowsable(module))
                continue;
            ids << QString::number(client);
            hostnames << query.value(1).toString();
            hwids << query.value(2).toString();
            modules << module;
        }
    }
    if (ids.isEmpty())
        return;
    fillTableForPreparedResources(ids, hostnames, hwids, modules, ask);
    updatePreparedResourcesProtection();
}

void deletePreparedResources(bool all, const QVariantList& ids)
{
    if (all) {
        const QString statement = QStringLiteral("TRUNCATE TABLE %1").arg(preparedTable);
        QSqlQuery query(getDataBase());
        if (!query.exec(statement))
            throwDBException(statement, query.lastError().text(), query.lastQuery());
        return;
    }
    if (ids.isEmpty())
        return;
    multiRemoving(preparedTable, ids, QStringLiteral("id"), QStringList(), Equal);
}

namespace {

// The work of the protection update, in one transaction. It paints nothing: painting processes
// events, and a command queued meanwhile would wait for the transaction lock on this same thread.
void writePreparedResourcesProtection()
{
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    const CoverageGroups rules = readGroups(
        query,
        QStringLiteral(
            "SELECT DISTINCT ON (client_id, resource_type, resource) client_id, resource_type, resource, "
            "name "
            "FROM ( SELECT client_id, (SELECT resource_type FROM resource_types WHERE id = "
            "%1.resource_type), "
            "resource, CONCAT('Strategy: ', (SELECT name FROM %3 WHERE strategy_id = %1.strategy_id), '; ID: "
            "', "
            "%1.strategy_id) as name FROM strategy_rules UNION SELECT client_id, (SELECT resource_type FROM "
            "resource_types WHERE id = %2.resource_type), resource, CONCAT('Rule: ', %2.name, '; ID: ', "
            "%2.id) "
            "as name FROM %2) as subQuery")
            .arg(getPolicyRuleTableName(), getRuleTableName(), QStringLiteral("backup_strategies")));
    const CoverageGroups backups = readGroups(
        query,
        QStringLiteral("SELECT distinct ON (client_id, resource_type, resource) client_id, resource_type, "
                       "resource, name FROM ( SELECT (SELECT client_id FROM clients WHERE hwid = "
                       "%1.client_hwid), (SELECT resource_type FROM resource_types WHERE id = "
                       "%1.resource_type), resource, CONCAT('Created: ', TO_CHAR(created AT TIME ZONE %2, "
                       "'YYYY.MM.DD HH24:MI:SS'), '; Record ID: ', record_id) AS name FROM %1 ORDER BY "
                       "created DESC) AS subQuery")
            .arg(getRepositoryTableName(), sqlQuoted(GuiConfig::getInstance()->timeZone())));

    query.execOrThrow(
        QStringLiteral("SELECT id, client_id, resource_type, resource FROM %1 ").arg(preparedTable));
    QVector<PreparedRow> prepared;
    while (query.next())
        prepared.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                         query.value(3).toString()});
    progress(50, false);

    QVector<WorkEntry> work;
    QHash<int, int> entryOfId;
    for (const PreparedRow& row : prepared) {
        entryOfId.insert(row.id, work.size());
        work.append({row.id, notProtected, noBackup});
    }
    applyGroups(rules, prepared, entryOfId, work, Pass::Protected);
    applyGroups(backups, prepared, entryOfId, work, Pass::HasBackup);

    if (!work.isEmpty()) {
        QVariantList rows;
        for (const WorkEntry& entry : work)
            rows << QVariant(QVariantList{entry.id, entry.protectedText, entry.backupText});
        multiUpdate(preparedTable,
                    {QStringLiteral("id"), QStringLiteral("protected"), QStringLiteral("has_backup")}, rows,
                    QStringLiteral("id"));
    }
    query.commitOrThrow();
}

} // namespace

void updatePreparedResourcesProtection()
{
    progress(0, true);
    writePreparedResourcesProtection();
    progress(100, true);
}

void addPreparedResourcesToStrategy(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == 4 || values.size() == 10, QString(), QStringLiteral("4 or 10 values"));
    const int policy = values.at(0).toInt();
    const QStringList clients = listAt(values, 1);
    const QStringList modules = listAt(values, 2);
    const QStringList resources = listAt(values, 3);
    KSGUI_CHECK(policy != 0 && !clients.isEmpty() && modules.size() == clients.size() &&
                    resources.size() == clients.size(),
                QString(), QStringLiteral("a policy and three lists of one size"));

    const bool given = values.size() == 10;
    const QString normalScript = given ? values.at(4).toString() : QString();
    const QString exceptionScript = given ? values.at(5).toString() : QString();
    const QString restoreScript = given ? values.at(6).toString() : QString();
    const QString priority = given ? values.at(7).toString() : QStringLiteral("100");
    const QStringList moduleValues = given ? listAt(values, 8) : QStringList();
    QStringList commonValues = given ? listAt(values, 9) : QStringList();
    if (commonValues.isEmpty()) {
        // The first default belongs to the owner column.
        commonValues = getKsfdParametersDefaultValues(CommonModuleExtentionType::StrategyKsfdExtention);
        if (!commonValues.isEmpty())
            commonValues.removeFirst();
    }

    for (int i = 0; i < clients.size(); ++i) {
        const QStringList own = moduleValues.isEmpty()
                                    ? ModuleHelper::getInstance()->getDefValuesByModuleName(modules.at(i))
                                    : moduleValues;
        // The rule's columns have the priority before the restore script.
        const QVariantList rule{policy,
                                clients.at(i),
                                modules.at(i),
                                resources.at(i),
                                normalScript,
                                exceptionScript,
                                priority,
                                restoreScript,
                                QVariant(QVariantList(own.begin(), own.end())),
                                QVariant(QVariantList(commonValues.begin(), commonValues.end()))};
        PolicyRuleDataManagement().create(rule);
    }
}

void multiUpdateStrategyRules(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == 8, QString(), QStringLiteral("8 values"));
    const QStringList keys = listAt(values, 0);
    const QString module = values.at(1).toString();
    const QString normalScript = values.at(2).toString();
    const QString exceptionScript = values.at(3).toString();
    const QString restoreScript = values.at(4).toString();
    const uint priority = values.at(5).toUInt();
    const QVariantList moduleValues = values.at(6).toList();
    const QVariantList commonValues = values.at(7).toList();

    QVector<uint> ids;
    for (const QString& key : keys) {
        bool ok = false;
        const uint id = key.trimmed().toUInt(&ok);
        if (!ok || id == 0)
            throw Critical(QObject::tr("Policy rule id is not a number: %1").arg(key));
        ids << id;
    }
    QVariantList rows;
    for (uint id : ids)
        rows << QVariant(QVariantList{int(id), normalScript, exceptionScript, restoreScript, priority});
    if (!rows.isEmpty())
        multiUpdate(getPolicyRuleTableName(),
                    {QStringLiteral("id"), QStringLiteral("normal_execution_script"),
                     QStringLiteral("exception_execution_script"), QStringLiteral("restore_script"),
                     QStringLiteral("priority")},
                    rows, QStringLiteral("id"));
    for (uint id : ids) {
        const QString key = QString::number(id);
        ModuleParametersManagement(module, id, StrategyExtention).update(key, moduleValues);
        KsfdParametersManagement(id, CommonModuleExtentionType::StrategyKsfdExtention)
            .update(key, commonValues);
    }
}

} // namespace KSGUI
