#include "globalconfiguration.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "guiconfig.h"
#include "notifier.h"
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

const char* const ksKeyHashSetting = "$1$tmvbkz7r$";

namespace {

const QString table = QStringLiteral("global_configuration");
const QString serviceModeParam = QStringLiteral("service_mode");
const QString keyHashParam = QStringLiteral("ks_key_hash");
// The server's own time to notice service mode before the manager switches it off again.
constexpr std::chrono::milliseconds serviceModeHold(2000);

// The parameters the manager reads but never writes.
bool isReadOnlyParam(const QString& param)
{
    return param == serviceModeParam || param == QLatin1String("version") ||
           param == QLatin1String("filesystems_clean_last_time");
}

// crypt_r keeps its state in the caller's buffer, so concurrent hashing is safe; the clear
// password and that state are wiped before they are freed.
QString keyHash(const QString& password)
{
    QByteArray clear = password.toUtf8();
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_r(clear.constData(), ksKeyHashSetting, data.get());
    const QString result = (hash && hash[0] != '*') ? QString::fromLatin1(hash) : QString();
    explicit_bzero(clear.data(), static_cast<size_t>(clear.size()));
    explicit_bzero(data.get(), sizeof(crypt_data));
    if (result.isEmpty())
        throw Critical(QObject::tr("The Kestrova key password could not be hashed; nothing was written"));
    return result;
}

void restoreServiceMode(const QString& previous)
{
    TransactionGuard transaction;
    setServiceModeValue(previous);
    transaction.commit();
}

QString restoreFailureText(const QString& previous, const std::exception& e)
{
    return QObject::tr("The global configuration is saved, but service mode could not be set back to \"%1\".")
               .arg(previous) +
           QStringLiteral("\n\n") + QString::fromUtf8(e.what());
}

void reportRestoreFailure(const QString& previous, const std::exception& e)
{
    const QString text = restoreFailureText(previous, e);
    qWarning().noquote() << text;
    Notifier::getInstance()->showWarning(text);
}

// The restore that waits for its pause, while one does.
struct PendingRestore
{
    QTimer* timer = nullptr;
    QString previous;
};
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
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread() &&
        QThread::currentThread()->loopLevel() > 0) {
        PendingRestore& pending = pendingRestore();
        if (!pending.timer) {
            pending.previous = previous;
            pending.timer = new QTimer;
            pending.timer->setSingleShot(true);
            QObject::connect(pending.timer, &QTimer::timeout, [] { restorePendingServiceMode(); });
        }
        pending.timer->start(static_cast<int>(serviceModeHold.count()));
        return;
    }
    std::this_thread::sleep_for(serviceModeHold);
    try {
        restoreServiceMode(previous);
    } catch (const std::exception& e) {
        throw Warning(restoreFailureText(previous, e));
    }
}

} // namespace

namespace {

// The parameters kept as whole numbers (of minutes, seconds, days, bytes or items).
bool isNumberParam(const QString& param)
{
    static const QStringList numbers{QStringLiteral("file_transfer_block_size"),
                                     QStringLiteral("done_tasks_remove_period"),
                                     QStringLiteral("error_tasks_remove_period"),
                                     QStringLiteral("broken_tasks_remove_period"),
                                     QStringLiteral("killed_tasks_remove_period"),
                                     QStringLiteral("obsoleted_backup_notification_period"),
                                     QStringLiteral("rule_validity_end_notification_period"),
                                     QStringLiteral("strategy_validity_end_notification_period"),
                                     QStringLiteral("rule_storage_capacity_reserve"),
                                     QStringLiteral("strategy_storage_capacity_reserve"),
                                     QStringLiteral("rule_storage_capacity_notification_period"),
                                     QStringLiteral("strategy_storage_capacity_notification_period"),
                                     QStringLiteral("pool_storage_capacity_reserve"),
                                     QStringLiteral("suspended_task_restart_period"),
                                     QStringLiteral("ltfs_umount_timeout"),
                                     QStringLiteral("max_system_monitoring_records"),
                                     QStringLiteral("monitoring_period"),
                                     QStringLiteral("digital_signature_public_key_obsolence"),
                                     QStringLiteral("clean_tape_drives_period"),
                                     QStringLiteral("mandatory_storage_time"),
                                     QStringLiteral("wrong_auth_attempts_count"),
                                     QStringLiteral("wrong_auth_block_period"),
                                     QStringLiteral("filesystems_clean_period"),
                                     QStringLiteral("remote_replica_rule_validity_end_notification_period"),
                                     QStringLiteral("cartridge_unload_timeout"),
                                     QStringLiteral("tape_library_warnings_limit"),
                                     QStringLiteral("service_task_threads_count")};
    return numbers.contains(param);
}

} // namespace

const QStringList& globalConfigurationParams()
{
    static const QStringList params = {
        QStringLiteral("service_mode"),
        QStringLiteral("file_transfer_block_size"),
        QStringLiteral("data_spred_into_pool"),
        QStringLiteral("emergency_storage_local_catalog"),
        QStringLiteral("done_tasks_remove_period"),
        QStringLiteral("error_tasks_remove_period"),
        QStringLiteral("broken_tasks_remove_period"),
        QStringLiteral("killed_tasks_remove_period"),
        QStringLiteral("obsoleted_backup_notification_period"),
        QStringLiteral("rule_validity_end_notification_period"),
        QStringLiteral("strategy_validity_end_notification_period"),
        QStringLiteral("rule_storage_capacity_reserve"),
        QStringLiteral("strategy_storage_capacity_reserve"),
        QStringLiteral("rule_storage_capacity_notification_period"),
        QStringLiteral("strategy_storage_capacity_notification_period"),
        QStringLiteral("service_window_start"),
        QStringLiteral("service_window_end"),
        QStringLiteral("pool_storage_capacity_reserve"),
        QStringLiteral("tape_library_mount_point"),
        QStringLiteral("suspended_task_restart_period"),
        QStringLiteral("unload_tape_cartriges_whes_media_server_starts"),
        QStringLiteral("ltfs_umount_timeout"),
        QStringLiteral("max_system_monitoring_records"),
        QStringLiteral("monitoring_period"),
        QStringLiteral("digital_signature_public_key_obsolence"),
        QStringLiteral("ks_key_hash"),
        QStringLiteral("verify_archive_after_creation"),
        QStringLiteral("kill_task_of_offline_client"),
        QStringLiteral("create_new_task_if_client_offline"),
        QStringLiteral("auto_delete_archive_from_broken_chain"),
        QStringLiteral("consolidating_tape_library_tasks"),
        QStringLiteral("clean_tape_drives_last_time"),
        QStringLiteral("clean_tape_drives_period"),
        QStringLiteral("auto_clean_tape_drives"),
        QStringLiteral("dedup_provide_common_hash_table_for_client"),
        QStringLiteral("dedup_provide_common_hash_table"),
        QStringLiteral("dedup_verify_only_meta_data"),
        QStringLiteral("mandatory_storage_time"),
        QStringLiteral("clients_capacity_limits"),
        QStringLiteral("global_schedule_capacity_limits"),
        QStringLiteral("backup_strategies_capacity_limits"),
        QStringLiteral("immutable_archives"),
        QStringLiteral("delete_archives_with_zeroing"),
        QStringLiteral("dont_delete_last_gs_rule_archive"),
        QStringLiteral("dont_delete_last_strategy_rule_archive"),
        QStringLiteral("wrong_auth_attempts_count"),
        QStringLiteral("wrong_auth_block_period"),
        QStringLiteral("show_previous_login_attempts_after_logging_in"),
        QStringLiteral("repository_remove_chain"),
        QStringLiteral("filesystems_clean_last_time"),
        QStringLiteral("filesystems_clean_period"),
        QStringLiteral("bandwith_limit_advantage"),
        QStringLiteral("bandwith_client_limit"),
        QStringLiteral("bandwith_rule_limit"),
        QStringLiteral("search_backup_in_cluster_group"),
        QStringLiteral("remote_replica_rule_validity_end_notification_period"),
        QStringLiteral("filesystems_clean_enabled"),
        QStringLiteral("verify_on_restore_error_corrupted_blocks"),
        QStringLiteral("cartridge_unload_timeout"),
        QStringLiteral("tape_library_warnings_limit"),
        QStringLiteral("service_task_threads_count"),
        QStringLiteral("service_task_policy"),
        QStringLiteral("clean_bd_suspend_backup_for_device"),
        QStringLiteral("start_clean_bd_after_backup"),
        QStringLiteral("session_idle_timeout"),
        QStringLiteral("allow_rapid_deleting_from_ltfs_tape"),
        QStringLiteral("version"),
    };
    return params;
}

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

void checkDBGLobalConfiguration()
{
    QStringList tableParams;
    QHash<QString, QString> values;
    QSqlQuery query(getDataBase());
    // A table that cannot be read lacks every parameter, which the check below reports.
    if (query.exec(QStringLiteral("select param, value from global_configuration"))) {
        while (query.next()) {
            const QString param = query.value(0).toString();
            tableParams << param;
            if (!values.contains(param))
                values.insert(param, query.value(1).toString());
        }
    } else {
        qDebug().noquote() << "SELECT FROM global_configuration:" << query.lastError().text();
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
        qDebug().noquote() << QStringLiteral(
                                  "We found deprecated parameters in global_configuration table: %1")
                                  .arg(deprecated.join(joint));
    if (!missing.isEmpty())
        throw Assert(
            QStringLiteral("We found a difference in global_configuration table!\n") +
            QStringLiteral("There are new parameters in the database:\n %1 \n\nThere are no required "
                           "parameters in the database:\n %2")
                .arg(tableParams.join(joint), missing.join(joint)));

    const QString showPrevious = values.value(QStringLiteral("show_previous_login_attempts_after_logging_in"),
                                              QStringLiteral("Error"));
    if (showPrevious != QLatin1String("Error"))
        GuiConfig::getInstance()->setShowPrevLoginDialog(showPrevious == QLatin1String("yes"));

    if (!tableParams.isEmpty())
        throw Critical(
            QStringLiteral("We found a difference in global_configuration table\n") +
            QStringLiteral("There are new parameters in the database:\n %1").arg(tableParams.join(joint)));
}

void loadSessionIdleTimeout()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT value FROM %1 WHERE param = 'session_idle_timeout'").arg(table)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1 FOR session_idle_timeout").arg(table),
                         query.lastError().text(), query.lastQuery());
    const uint minutes = query.value(0).toUInt();
    GuiConfig* config = GuiConfig::getInstance();
    config->setIdleTimeout(minutes);
    config->setSessionBlocking(minutes != 0);
}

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
    if (!query.exec(QStringLiteral("select param, value from %1").arg(table)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    QHash<QString, QString> values;
    while (query.next())
        values.insert(query.value(0).toString(), query.value(1).toString());
    QVariantList result;
    for (const QString& param : globalConfigurationParams()) {
        auto it = values.constFind(param);
        if (it == values.constEnd())
            throwDBException(QStringLiteral("SELECT FROM %1").arg(table), param, QString());
        result << it.value();
    }
    return result;
}

void restorePendingServiceMode()
{
    PendingRestore& pending = pendingRestore();
    if (!pending.timer)
        return;
    pending.timer->deleteLater();
    pending.timer = nullptr;
    const QString previous = pending.previous;
    try {
        restoreServiceMode(previous);
    } catch (const std::exception& e) {
        reportRestoreFailure(previous, e);
    }
}

bool updateGlobalConfiguration(QVariantList values)
{
    const QStringList& params = globalConfigurationParams();
    if (values.size() != params.size())
        throw Critical(
            QObject::tr("The global configuration takes %1 values, %2 were given; nothing was written")
                .arg(params.size())
                .arg(values.size()));

    for (int i = 0; i < params.size(); ++i)
        if (isNumberParam(params.at(i)) && !isReadOnlyParam(params.at(i)))
            checkWholeNumber(params.at(i), values.at(i).toString(), 0, std::numeric_limits<qint64>::max());

    const int keyIndex = params.indexOf(keyHashParam);
    const QString password = values.at(keyIndex).toString();
    // Hashed first: the clear password leaves the list before any statement can fail.
    values[keyIndex] = password.isEmpty() ? QString() : keyHash(password);

    QString statement = QStringLiteral("UPDATE %1 AS t SET value=c.value FROM (VALUES ").arg(table);
    for (int i = 0; i < params.size(); ++i) {
        if (isReadOnlyParam(params.at(i)) || (i == keyIndex && password.isEmpty()))
            continue;
        statement +=
            QStringLiteral("( %1, %2 ),").arg(sqlQuoted(params.at(i)), sqlQuoted(values.at(i).toString()));
    }
    statement.chop(1);
    // Rows whose value stays are not touched, so the audit lists only what changed.
    statement +=
        QStringLiteral(") AS c(param, value) WHERE c.param = t.param AND t.value IS DISTINCT FROM c.value");

    QString switchedFrom;
    {
        TransactionGuard transaction;
        CustomSqlQuery& query = transaction.query();
        const QString serviceMode = selectGlobalConfigurationValueForUpdate(serviceModeParam).toString();
        if (isServiceModeLibrarySync())
            throwDBException(
                QStringLiteral("Service mode state is: %1. LT clarificaton is on").arg(serviceMode),
                QString(), QString());
        if (serviceMode == QLatin1String("no")) {
            switchedFrom = serviceMode;
            setServiceModeValue(QStringLiteral("yes"));
        }
        if (!query.exec(statement)) {
            // The statement carries the key hash: it stays out of the message.
            QString shown = query.lastQuery();
            if (!password.isEmpty())
                shown.replace(values.at(keyIndex).toString(), QStringLiteral("********"));
            throwDBException(QStringLiteral("UPDATE %1").arg(table), query.lastError().text(), shown);
        }
        query.commitOrThrow();
    }
    if (!switchedFrom.isEmpty())
        restoreServiceModeLater(switchedFrom);
    return true;
}

} // namespace KSGUI
