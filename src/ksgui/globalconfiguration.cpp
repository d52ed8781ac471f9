/*
 * Reads, checks and saves the global_configuration table, with service mode switched on around a
 * save. paramTable fixes the names and their order, and both the value lists and the startup check
 * depend on it. updateGlobalConfiguration checks and hashes its input first, then writes
 * everything in one transaction, and only after the commit arranges for service mode to go back.
 * That restore runs in its own transaction, either from a timer whose state is kept in
 * pendingRestore or after a blocking pause.
 */
#include "globalconfiguration.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dbdatamanagementabstract.h"
#include "dberrors.h"
#include "exceptions.h"
#include "guiconfig.h"
#include "notifier.h"
#include "permissions.h"
#include "secretstatement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <crypt.h>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace KSGUI {

// The text a password hashes to depends on this setting, so changing it makes the same password
// produce a different hash from the one already stored.
const char* const ksKeyHashSetting = "$1$tmvbkz7r$";

namespace {

const QString table = QStringLiteral("global_configuration");
const QString serviceModeParam = QStringLiteral("service_mode");
const QString keyHashParam = QStringLiteral("ks_key_hash");
const QString versionParam = QStringLiteral("version");
constexpr int updateCommand = 108; // UpdateGlobalConf
// The server's own time to notice service mode before the manager switches it off again.
constexpr std::chrono::milliseconds serviceModeHold(2000);

// Every parameter, the key hash as an empty text: no page shows it, so it is never fetched.
QString readStatement()
{
    // The hash is masked by the server inside the statement, yet its row is still returned, so the
    // parameter counts as present.
    return QStringLiteral("select param, CASE WHEN param = %2 THEN '' ELSE value END AS value from %1")
        .arg(table, sqlQuoted(keyHashParam));
}

// The key hash's row is kept from every role but the super user, who alone edits the global
// configuration (see limitSecretColumns): for the others it is there unseen, and reads empty.
void addHiddenKeyHash(QHash<QString, QString>& values)
{
    // The row is added only for a user without the update permission. For one who has it, a
    // missing key hash stays missing and is reported by the callers.
    if (!values.contains(keyHashParam) && !checkUsersPermissions(updateCommand, QString()))
        values.insert(keyHashParam, QString());
}

// The parameters the manager reads but never writes.
bool isReadOnlyParam(const QString& param)
{
    // These parameters are left out of the UPDATE, and updateGlobalConfiguration compares what was
    // sent for them with the stored values instead.
    return param == serviceModeParam || param == versionParam ||
           param == QLatin1String("filesystems_clean_last_time");
}

// crypt_r keeps its state in the caller's buffer, so concurrent hashing is safe; the clear
// password and that state are wiped before they are freed.
QString keyHash(const QString& password)
{
    QByteArray clear = password.toUtf8();
    // make_unique value-initialises the structure, which gives crypt_r the zeroed state it needs
    // on first use. The structure is large, so it is kept off the stack.
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_r(clear.constData(), ksKeyHashSetting, data.get());
    // Failure shows as a null pointer or a text starting with '*'. The hash is copied here because
    // the pointer may refer to the buffer wiped below.
    const QString result = (hash && hash[0] != '*') ? QString::fromLatin1(hash) : QString();
    // explicit_bzero is used because the compiler may drop a plain memset on memory that is not
    // read again.
    explicit_bzero(clear.data(), static_cast<size_t>(clear.size()));
    explicit_bzero(data.get(), sizeof(crypt_data));
    // Thrown only after both buffers are wiped, so the failure path clears them too.
    if (result.isEmpty())
        throw Critical(QObject::tr("The Kestrova key password could not be hashed; nothing was written"));
    return result;
}

// Runs after the save has been committed, in a transaction of its own. Errors leave as exceptions,
// and the caller decides whether to rethrow or to show them.
void restoreServiceMode(const QString& previous)
{
    TransactionGuard transaction;
    setServiceModeValue(previous);
    transaction.query().commitOrThrow();
}

QString restoreFailureText(const QString& previous, const std::exception& e)
{
    return QObject::tr("The global configuration is saved, but service mode could not be set back to \"%1\".")
               .arg(previous) +
           QStringLiteral("\n\n") + QString::fromUtf8(e.what());
}

// Used when the restore was deferred: the save has already returned by then, so the failure is
// logged and shown instead of thrown.
void reportRestoreFailure(const QString& previous, const std::exception& e)
{
    const QString text = restoreFailureText(previous, e);
    qCWarning(lcCatalogue).noquote() << text;
    Notifier::getInstance()->showWarning(text);
}

// The restore that waits for its pause, while one does.
struct PendingRestore
{
    // A non-null timer means that a restore is waiting; previous has a meaning only while that is
    // so.
    QTimer* timer = nullptr;
    QString previous;
};
// One instance is shared by the function that schedules the restore and the one that carries it
// out.
PendingRestore& pendingRestore()
{
    static PendingRestore pending;
    return pending;
}

// While an event loop runs the pause is a timer, so the page stays responsive; without one (the
// test mode has an application object but never runs its loop) the caller waits and hears of a
// failure at once.
void restoreServiceModeLater(const QString& previous)
{
    // All three conditions are needed: an application object, its own thread, and a loop level
    // above 0, without which the timer would have nothing to fire it.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread() &&
        QThread::currentThread()->loopLevel() > 0) {
        PendingRestore& pending = pendingRestore();
        // A restore that is already waiting keeps the mode it remembered first; only its pause
        // begins again.
        if (!pending.timer) {
            pending.previous = previous;
            pending.timer = new QTimer;
            pending.timer->setSingleShot(true);
            QObject::connect(pending.timer, &QTimer::timeout, [] { restorePendingServiceMode(); });
        }
        // Calling start() on a running timer restarts it, so the full 2000 ms count from the
        // latest call.
        pending.timer->start(static_cast<int>(serviceModeHold.count()));
        return;
    }
    std::this_thread::sleep_for(serviceModeHold);
    try {
        restoreServiceMode(previous);
    } catch (const std::exception& e) {
        // The exception passes out through updateGlobalConfiguration although the settings are
        // already committed, which is why the text says that they are saved.
        throw Warning(restoreFailureText(previous, e));
    }
}

} // namespace

namespace {

// Every parameter in exchange order, and whether it is kept as a whole number (of minutes,
// seconds, days, bytes or items) that is checked as one before it is written.
struct ParamEntry
{
    const char* name;
    bool number;
};
// The order is the exchange format: getGlobalConfiguration returns values by it and
// updateGlobalConfiguration reads them by index. service_mode has to stay first, because
// isServiceModeLibrarySync takes the first name. Adding an entry also makes its database row
// mandatory, since checkDBGLobalConfiguration throws when one is missing.
const ParamEntry paramTable[] = {
    {"service_mode", false},
    {"file_transfer_block_size", true},
    {"data_spred_into_pool", false},
    {"emergency_storage_local_catalog", false},
    {"done_tasks_remove_period", true},
    {"error_tasks_remove_period", true},
    {"broken_tasks_remove_period", true},
    {"killed_tasks_remove_period", true},
    {"obsoleted_backup_notification_period", true},
    {"rule_validity_end_notification_period", true},
    {"strategy_validity_end_notification_period", true},
    {"rule_storage_capacity_reserve", true},
    {"strategy_storage_capacity_reserve", true},
    {"rule_storage_capacity_notification_period", true},
    {"strategy_storage_capacity_notification_period", true},
    {"service_window_start", false},
    {"service_window_end", false},
    {"pool_storage_capacity_reserve", true},
    {"tape_library_mount_point", false},
    {"suspended_task_restart_period", true},
    {"unload_tape_cartriges_whes_media_server_starts", false},
    {"ltfs_umount_timeout", true},
    {"max_system_monitoring_records", true},
    {"monitoring_period", true},
    {"digital_signature_public_key_obsolence", true},
    {"ks_key_hash", false},
    {"verify_archive_after_creation", false},
    {"kill_task_of_offline_client", false},
    {"create_new_task_if_client_offline", false},
    {"auto_delete_archive_from_broken_chain", false},
    {"consolidating_tape_library_tasks", false},
    {"clean_tape_drives_last_time", false},
    {"clean_tape_drives_period", true},
    {"auto_clean_tape_drives", false},
    {"dedup_provide_common_hash_table_for_client", false},
    {"dedup_provide_common_hash_table", false},
    {"dedup_verify_only_meta_data", false},
    {"mandatory_storage_time", true},
    {"clients_capacity_limits", false},
    {"global_schedule_capacity_limits", false},
    {"backup_strategies_capacity_limits", false},
    {"immutable_archives", false},
    {"delete_archives_with_zeroing", false},
    {"dont_delete_last_gs_rule_archive", false},
    {"dont_delete_last_strategy_rule_archive", false},
    {"wrong_auth_attempts_count", true},
    {"wrong_auth_block_period", true},
    {"show_previous_login_attempts_after_logging_in", false},
    {"repository_remove_chain", false},
    {"filesystems_clean_last_time", false},
    {"filesystems_clean_period", true},
    {"bandwith_limit_advantage", false},
    {"bandwith_client_limit", false},
    {"bandwith_rule_limit", false},
    {"search_backup_in_cluster_group", false},
    {"remote_replica_rule_validity_end_notification_period", true},
    {"filesystems_clean_enabled", false},
    {"verify_on_restore_error_corrupted_blocks", false},
    {"cartridge_unload_timeout", true},
    {"tape_library_warnings_limit", true},
    {"service_task_threads_count", true},
    {"service_task_policy", false},
    {"clean_bd_suspend_backup_for_device", false},
    {"start_clean_bd_after_backup", false},
    {"session_idle_timeout", false},
    {"allow_rapid_deleting_from_ltfs_tape", false},
    {"version", false},
};

// A name that is not in the table counts as not numeric.
bool isNumberParam(const QString& param)
{
    for (const ParamEntry& entry : paramTable)
        if (param == QLatin1String(entry.name))
            return entry.number;
    return false;
}

} // namespace

// Built once on the first call; the returned reference stays valid for the rest of the program.
const QStringList& globalConfigurationParams()
{
    static const QStringList params = [] {
        QStringList names;
        for (const ParamEntry& entry : paramTable)
            names << QLatin1String(entry.name);
        return names;
    }();
    return params;
}

// Rows with these names are tolerated: the startup check logs them and does not count them as
// unexpected.
const QStringList& deprecatedGlobalConfigurationParams()
{
    static const QStringList params = {QStringLiteral("dedup_clean_unused_blocks"),
                                       QStringLiteral("dedup_clean_period"),
                                       QStringLiteral("dedup_clean_last_time")};
    return params;
}

QStringList getGlobalConfigurationParamsNames()
{
    return globalConfigurationParams();
}

// Compares the table with paramTable in both directions. tableParams starts with every name read,
// and expected and deprecated names are struck off, so whatever remains is unexpected.
void checkDBGLobalConfiguration()
{
    QStringList tableParams;
    QHash<QString, QString> values;
    QSqlQuery query(getDataBase());
    // A table that cannot be read lacks every parameter, which the check below reports.
    if (query.exec(readStatement())) {
        while (query.next()) {
            const QString param = query.value(0).toString();
            tableParams << param;
            // For a repeated parameter the first value is kept, while tableParams holds both
            // names. removeOne strikes off just one of them, so the duplicate ends up among the
            // unexpected parameters.
            if (!values.contains(param))
                values.insert(param, query.value(1).toString());
        }
        addHiddenKeyHash(values);
        // The hidden key hash was added to values only, so its name is added here as well;
        // otherwise it would be reported missing to every user who may not see it.
        if (!tableParams.contains(keyHashParam) && values.contains(keyHashParam))
            tableParams << keyHashParam;
    } else {
        qCDebug(lcCatalogue).noquote() << "SELECT FROM global_configuration:" << query.lastError().text();
    }

    QStringList missing;
    for (const QString& param : globalConfigurationParams())
        if (!tableParams.removeOne(param))
            missing << param;
    QStringList deprecated;
    for (const QString& param : deprecatedGlobalConfigurationParams())
        if (tableParams.removeOne(param))
            deprecated << param;

    const QString joint = QStringLiteral(", ");
    if (!deprecated.isEmpty())
        qCDebug(lcCatalogue).noquote()
            << QStringLiteral("We found deprecated parameters in global_configuration table: %1")
                   .arg(deprecated.join(joint));
    // Missing parameters are reported first, and the message also lists the unexpected ones found
    // in the same pass.
    if (!missing.isEmpty())
        throw Assert(
            QStringLiteral("We found a difference in global_configuration table!\n") +
            QStringLiteral("There are new parameters in the database:\n %1 \n\nThere are no required "
                           "parameters in the database:\n %2")
                .arg(tableParams.join(joint), missing.join(joint)));

    const QString showPrevious = values.value(QStringLiteral("show_previous_login_attempts_after_logging_in"),
                                              QStringLiteral("Error"));
    // "Error" stands for a parameter without a value; apart from that, only "yes" turns the dialog
    // on. This comes before the check for unexpected parameters, so the setting is applied even
    // when that check throws.
    if (showPrevious != QLatin1String("Error"))
        GuiConfig::getInstance()->setShowPrevLoginDialog(showPrevious == QLatin1String("yes"));

    if (!tableParams.isEmpty())
        throw Critical(
            QStringLiteral("We found a difference in global_configuration table\n") +
            QStringLiteral("There are new parameters in the database:\n %1").arg(tableParams.join(joint)));
}

// A missing row is treated like a failed statement, because first() returns false for an empty
// result.
void loadSessionIdleTimeout()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT value FROM %1 WHERE param = 'session_idle_timeout'").arg(table)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1 FOR session_idle_timeout").arg(table),
                         query.lastError().text(), query.lastQuery());
    // toUInt() gives 0 for text that is not a number. A result of 0 turns session blocking off,
    // while 15 sets the timeout to 15 and turns blocking on.
    const uint minutes = query.value(0).toUInt();
    GuiConfig* config = GuiConfig::getInstance();
    config->setIdleTimeout(minutes);
    config->setSessionBlocking(minutes != 0);
}

// FOR UPDATE locks the row until the transaction ends, so this has to run inside the caller's
// transaction for the lock to outlast the statement. No matching row is an error.
QVariant selectGlobalConfigurationValueForUpdate(const QString& param)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT value FROM %1 WHERE param=%2 FOR UPDATE").arg(table, sqlQuoted(param))) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.value(0);
}

// Reads the clarification column of the service_mode row, not its value, and locks that row too.
bool isServiceModeLibrarySync()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT clarification FROM %1 WHERE param=%2 FOR UPDATE")
                        .arg(table, sqlQuoted(globalConfigurationParams().first()))) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.value(0).toString() == QLatin1String("LIBRARY SYNC");
}

// Opens no transaction of its own: both callers in this file hold one and commit it themselves.
void setServiceModeValue(const QString& value)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("UPDATE %1 SET value=%2 WHERE param='service_mode'").arg(table, sqlQuoted(value))))
        throwDBException(QStringLiteral("UPDATE %1").arg(table), query.lastError().text(), query.lastQuery());
}

QVariantList getGlobalConfiguration()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(readStatement()))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    QHash<QString, QString> values;
    while (query.next())
        values.insert(query.value(0).toString(), query.value(1).toString());
    addHiddenKeyHash(values);
    QVariantList result;
    // Rows arrive in no particular order, so the list is rebuilt in paramTable order.
    for (const QString& param : globalConfigurationParams()) {
        auto it = values.constFind(param);
        // A missing parameter fails the whole read, since leaving it out would shift every later
        // value by one position.
        if (it == values.constEnd())
            throwDBException(QStringLiteral("SELECT FROM %1").arg(table), param, QString());
        result << it.value();
    }
    return result;
}

// Runs from the timer or on a direct call, and does nothing when no restore is waiting.
void restorePendingServiceMode()
{
    PendingRestore& pending = pendingRestore();
    if (!pending.timer)
        return;
    // This may be running inside the timer's own timeout signal, where deleting the sender at once
    // would be unsafe. The state is cleared before the database work, so a repeated call returns
    // early and a failed restore is not tried again.
    pending.timer->deleteLater();
    pending.timer = nullptr;
    const QString previous = pending.previous;
    try {
        restoreServiceMode(previous);
    } catch (const std::exception& e) {
        // The exception stops here because it must not travel through Qt's event loop.
        reportRestoreFailure(previous, e);
    }
}

// Returns true or leaves with an exception. The list is taken by value because the password in it
// is replaced below.
bool updateGlobalConfiguration(QVariantList values)
{
    const QStringList& params = globalConfigurationParams();
    // Checked before anything else, since all later steps read the list by index.
    if (values.size() != params.size())
        throw Critical(
            QObject::tr("The global configuration takes %1 values, %2 were given; nothing was written")
                .arg(params.size())
                .arg(values.size()));

    // Runs before the transaction opens, so a bad number is refused without taking any lock.
    // Read-only parameters are skipped because they are compared with their stored values further
    // down.
    for (int i = 0; i < params.size(); ++i)
        if (isNumberParam(params.at(i)) && !isReadOnlyParam(params.at(i)))
            checkWholeNumber(params.at(i), values.at(i), 0, std::numeric_limits<qint64>::max());

    const int keyIndex = params.indexOf(keyHashParam);
    const QString password = values.at(keyIndex).toString();
    // crypt_r reads a C string and would stop at a NUL, so "abc", NUL, "def" would hash the same
    // as "abc".
    checkNoNul(password, keyHashParam);
    // Hashed first: the clear password leaves the list before any statement can fail.
    values[keyIndex] = password.isEmpty() ? QString() : keyHash(password);

    // Builds a single UPDATE joined to a VALUES list, for example ( 'monitoring_period', '5' ),(
    // 'immutable_archives', 'no' ), so all parameters are written by one statement.
    QString statement = QStringLiteral("UPDATE %1 AS t SET value=c.value FROM (VALUES ").arg(table);
    SecretParameters secrets;
    for (int i = 0; i < params.size(); ++i) {
        // An empty password means that the key stays as it is: its row is left out instead of
        // being overwritten with an empty text.
        if (isReadOnlyParam(params.at(i)) || (i == keyIndex && password.isEmpty()))
            continue;
        // The two-argument arg() fills both places in one pass, so a value that itself contains
        // "%2" is written as typed.
        statement += QStringLiteral("( %1, %2 ),")
                         .arg(sqlQuoted(params.at(i)), i == keyIndex ? secrets.add(values.at(i).toString())
                                                                     : sqlQuoted(sqlValueText(values.at(i))));
    }
    // Removes the comma after the last row. There is always one, because most parameters are added
    // unconditionally.
    statement.chop(1);
    // Rows whose value stays are not touched, so the audit lists only what changed.
    statement +=
        QStringLiteral(") AS c(param, value) WHERE c.param = t.param AND t.value IS DISTINCT FROM c.value");

    // Declared outside the block so that it outlives the transaction; it stays empty unless this
    // save switches the mode.
    QString switchedFrom;
    {
        TransactionGuard transaction;
        CustomSqlQuery& query = transaction.query();
        // The row lock makes concurrent saves queue here: a second one waits for the first to
        // commit and then reads the mode that it left.
        const QString serviceMode = selectGlobalConfigurationValueForUpdate(serviceModeParam).toString();
        if (isServiceModeLibrarySync())
            throwDBException(
                QStringLiteral("Service mode state is: %1. LT clarificaton is on").arg(serviceMode),
                QString(), QString());
        // Service mode is the server's, switched through it: a changed value here would be
        // reported as saved and dropped. The page sends none.
        const QString askedMode = values.at(params.indexOf(serviceModeParam)).toString();
        // With "yes" stored, an empty text or "yes" is accepted and "no" is refused.
        if (!askedMode.isEmpty() && askedMode != serviceMode)
            throw Critical(QObject::tr("Service mode is switched with its own switch, not saved with the "
                                       "settings; nothing was written"));
        // The other values the server keeps. The page sends its version as an empty text, which
        // sends none; the last cleaning date it sends back as it read it, so any other, an empty
        // one too, would be dropped.
        QStringList changed;
        // Only version and filesystems_clean_last_time get past this filter, and version only when
        // a text was sent for it.
        for (int i = 0; i < params.size(); ++i) {
            const QString asked = values.at(i).toString();
            if (params.at(i) == serviceModeParam || !isReadOnlyParam(params.at(i)) ||
                (params.at(i) == versionParam && asked.isEmpty()))
                continue;
            if (asked != selectGlobalConfigurationValueForUpdate(params.at(i)).toString())
                changed << params.at(i);
        }
        // The names are collected first so that one refusal covers them all.
        if (!changed.isEmpty())
            refuseChangedColumns(changed, table);
        // Only "no" is switched. With any other mode the save goes ahead as it is, and no restore
        // follows. The switch shares the transaction with the new values, so other sessions see
        // both at the same moment.
        if (serviceMode == QLatin1String("no")) {
            switchedFrom = serviceMode;
            setServiceModeValue(QStringLiteral("yes"));
        }
        // With a new key the statement carries its hash, which stays out of every message.
        if (!password.isEmpty())
            execSecretStatement(query, statement, secrets, QStringLiteral("UPDATE %1").arg(table));
        else if (!query.exec(statement))
            throwDBException(QStringLiteral("UPDATE %1").arg(table), query.lastError().text(),
                             query.lastQuery());
        // Has to come before the restore is arranged: the pause is meant to start once the server
        // can see service mode.
        query.commitOrThrow();
    }
    // A save made during the pause reads "yes", leaves switchedFrom empty and schedules nothing;
    // the restore already waiting still sets "no".
    if (!switchedFrom.isEmpty())
        restoreServiceModeLater(switchedFrom);
    return true;
}

} // namespace KSGUI
