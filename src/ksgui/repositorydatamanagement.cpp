#include "repositorydatamanagement.h"

#include "exceptions.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QObject>
#include <QTimeZone>

namespace KSGUI {

namespace {

QStringList columnNames()
{
    QStringList names;
    for (const RepositoryColumn& c : repositoryColumns())
        names << c.column;
    return names;
}

QHash<QString, ColumnReference> repositoryReferences()
{
    static const QHash<QString, ColumnReference> references = [] {
        const QString table = QStringLiteral("repository");
        QHash<QString, ColumnReference> r;
        r.insert(QStringLiteral("task_type"), ColumnReference(QStringLiteral("tt_id"), QStringLiteral("type"),
                                                              QStringLiteral("task_types"), table));
        r.insert(QStringLiteral("verification_status"),
                 ColumnReference(QStringLiteral("id"), QStringLiteral("status"),
                                 QStringLiteral("verification_status"), table));
        r.insert(QStringLiteral("pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                         QStringLiteral("pool_list"), table));
        r.insert(QStringLiteral("resource_type"),
                 ColumnReference(QStringLiteral("id"), QStringLiteral("resource_type"),
                                 QStringLiteral("resource_types"), table));
        r.insert(QStringLiteral("backup_type"),
                 ColumnReference(QStringLiteral("id"), QStringLiteral("backup_type"),
                                 QStringLiteral("backup_types"), table));
        r.insert(QStringLiteral("crypto"), ColumnReference(QStringLiteral("id"), QStringLiteral("algorithm"),
                                                           QStringLiteral("crypto"), table));
        r.insert(QStringLiteral("compress_flag"),
                 ColumnReference(QStringLiteral("ct_id"), QStringLiteral("compression"),
                                 QStringLiteral("compression_type"), table));

        const QString marker = sqlEscaped(Utils::getInstance()->noRuleOrStrategyRecord());
        r.insert(QStringLiteral("rule"),
                 ColumnReference(
                     QStringLiteral("(case when rule = 0 then '%1' else (SELECT name FROM global_schedule "
                                    "WHERE id = repository.rule) end) AS rule")
                         .arg(marker),
                     QString(), QString(), QString()));
        r.insert(QStringLiteral("strategy"),
                 ColumnReference(
                     QStringLiteral("(case when strategy = 0 then '%1' else (SELECT name FROM "
                                    "backup_strategies WHERE strategy_id = repository.strategy) end) AS "
                                    "strategy")
                         .arg(marker),
                     QString(), QString(), QString()));
        // The zone the system had when the table was built.
        const QString zone = sqlEscaped(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
        for (const char* column : {"created", "changed", "last_verification", "store_until"})
            r.insert(
                QString::fromLatin1(column),
                ColumnReference(QStringLiteral("to_char(%1 AT TIME ZONE '%2', 'YYYY.MM.DD HH24:MI:SS') AS %1")
                                    .arg(QString::fromLatin1(column), zone),
                                QString(), QString(), QString()));
        return r;
    }();
    return references;
}

} // namespace

const QVector<RepositoryColumn>& repositoryColumns()
{
    static const QVector<RepositoryColumn> columns{
        {QStringLiteral("name"), QT_TRANSLATE_NOOP("QObject", "Backup name"), 0},
        {QStringLiteral("reference_record"), "", 0},
        {QStringLiteral("task_id"), QT_TRANSLATE_NOOP("QObject", "Task ID"), 0},
        {QStringLiteral("task_type"), QT_TRANSLATE_NOOP("QObject", "Task type"), 1},
        {QStringLiteral("client_hostname"), QT_TRANSLATE_NOOP("QObject", "Host name"), 1},
        {QStringLiteral("client_hwid"), QT_TRANSLATE_NOOP("QObject", "HWID"), 1},
        {QStringLiteral("resource_type"), QT_TRANSLATE_NOOP("QObject", "Resource type"), 1},
        {QStringLiteral("resource"), QT_TRANSLATE_NOOP("QObject", "Resource"), 2},
        {QStringLiteral("rule"), QT_TRANSLATE_NOOP("QObject", "Rule name"), 1},
        {QStringLiteral("strategy"), QT_TRANSLATE_NOOP("QObject", "Strategy name"), 1},
        {QStringLiteral("pool"), QT_TRANSLATE_NOOP("QObject", "Pool name"), 1},
        {QStringLiteral("backup_type"), QT_TRANSLATE_NOOP("QObject", "Backup type"), 1},
        {QStringLiteral("crypto"), "", 0},
        {QStringLiteral("info_file"), QT_TRANSLATE_NOOP("QObject", "Backup file info"), 0},
        {QStringLiteral("info_file_size"), "", 0},
        {QStringLiteral("archive_name"), "", 0},
        {QStringLiteral("snap_name"), "", 0},
        {QStringLiteral("archive_size"), "", 0},
        {QStringLiteral("snapshot_size"), "", 0},
        {QStringLiteral("created"), QT_TRANSLATE_NOOP("QObject", "Created"), 1},
        {QStringLiteral("changed"), QT_TRANSLATE_NOOP("QObject", "Changed"), 1},
        {QStringLiteral("archive_creation_duration"), "", 0},
        {QStringLiteral("archive_transmission_duration"), "", 0},
        {QStringLiteral("server_compress_duration"), "", 0},
        {QStringLiteral("crypt_duration"), "", 0},
        {QStringLiteral("compress_flag"), "", 0},
        {QStringLiteral("last_obsoleted_notification"), "", 0},
        {QStringLiteral("last_verification"), QT_TRANSLATE_NOOP("QObject", "Last backup verification"), 0},
        {QStringLiteral("in_operation_now"), "", 0},
        {QStringLiteral("digital_signed"), "", 0},
        {QStringLiteral("archive_sign"), "", 0},
        {QStringLiteral("snapshot_sign"), "", 0},
        {QStringLiteral("verification_status"), QT_TRANSLATE_NOOP("QObject", "Archive status"), 3},
        {QStringLiteral("arguments"), "", 0},
        {QStringLiteral("storage_uuid"), "", 0},
        {QStringLiteral("store_until"), QT_TRANSLATE_NOOP("QObject", "Store until"), 0},
    };
    return columns;
}

RepositoryDataManagement::RepositoryDataManagement()
    : DBDataManagementAbstract(QStringLiteral("repository"), QStringLiteral("record_id"), columnNames(),
                               repositoryReferences())
{
}

RepositoryDataManagement::~RepositoryDataManagement() = default;

QVariantList RepositoryDataManagement::get(const QString& key)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    const QVariantList values = DBDataManagementAbstract::get(key);
    QVariantList rows;
    const QVector<RepositoryColumn>& columns = repositoryColumns();
    for (int i = 0; i < columns.size(); ++i) {
        const RepositoryColumn& c = columns.at(i);
        if (c.group == 0)
            continue;
        rows << QVariant(
            QVariantList{int(c.group), QObject::tr(c.label), values.value(i).toString(), c.column});
    }
    return rows;
}

void RepositoryDataManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(checkArgumentsCount(values, mParamsList.size()), QString(),
                QStringLiteral("checkArgumentsCount(values, mParamsList.size())"));
}

} // namespace KSGUI
