#include "loaders.h"

#include "dberrors.h"
#include "exceptions.h"
#include "session.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace KSGUI {

namespace {

// Filled at login on the GUI thread and only read afterwards, while no login runs.
std::vector<std::pair<std::size_t, QString>> gAlgorithms;
// Until a login loads the catalogue's list.
QStringList gLoggingLevels = {QStringLiteral("Error"),  QStringLiteral("Warning"), QStringLiteral("Info"),
                              QStringLiteral("Debug"),  QStringLiteral("Debug1"),  QStringLiteral("Debug2"),
                              QStringLiteral("Debug3"), QStringLiteral("Debug4")};
std::vector<std::pair<int, QString>> gRoles;
// Until the first login: the sizes from 2^13 to 2^20 bytes.
QVariantList gBlockSizes{8192u, 16384u, 32768u, 65536u, 131072u, 262144u, 524288u, 1048576u};
std::vector<std::pair<int, QString>> gCheckStatuses;

const char* const walInfoParseFunction =
    R"sql(CREATE OR REPLACE FUNCTION walInfoParse(entry TEXT, record NUMERIC)
RETURNS TEXT AS $$
DECLARE
  info TEXT;
  parts TEXT[];
BEGIN
  EXECUTE FORMAT('SELECT value FROM postgresql_repository_extentions WHERE param = ''wal_info'' AND record = %s LIMIT 1', record)
    INTO info;
  IF info IS NULL THEN
    RETURN NULL;
  END IF;
  parts := string_to_array(info, ' ');
  FOR i IN 1 .. coalesce(array_length(parts, 1), 0) - 1 LOOP
    IF parts[i] = entry THEN
      IF entry = 'WAL' THEN
        RETURN parts[i + 1] || coalesce(parts[i + 2], '');
      END IF;
      RETURN parts[i + 1];
    END IF;
  END LOOP;
  RETURN 'None';
END;
$$ LANGUAGE plpgsql)sql";

const char* const incrementalSubtypeFunction =
    R"sql(CREATE OR REPLACE FUNCTION getIncrementalSubtype(record NUMERIC)
RETURNS TEXT AS $$
DECLARE
  engine TEXT;
  subtype TEXT;
  mode TEXT;
BEGIN
  -- Qualified names: the argument and the column share the name record.
  engine := (SELECT value FROM postgresql_repository_extentions e
             WHERE e.record = getIncrementalSubtype.record AND e.param = 'engine' LIMIT 1);
  subtype := (SELECT value FROM postgresql_repository_extentions e
              WHERE e.record = getIncrementalSubtype.record AND e.param = 'incremental_subtype' LIMIT 1);
  mode := (SELECT value FROM postgresql_repository_extentions e
           WHERE e.record = getIncrementalSubtype.record AND e.param = 'pg_pro_backup_mode' LIMIT 1);
  IF engine = 'pg_probackup' THEN
    RETURN mode;
  END IF;
  RETURN subtype;
END;
$$ LANGUAGE plpgsql)sql";

} // namespace

void loadAlgorithmList()
{
    gAlgorithms.clear();
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT id, algorithm FROM crypto")))
        throw Assert(QStringLiteral("SELECT FROM crypto"));
    while (query.next())
        gAlgorithms.emplace_back(query.value(0).toULongLong(), query.value(1).toString());
    if (gAlgorithms.empty())
        throw Assert(QObject::tr("DB doesn't contain data about algorithms."));
}

QStringList getAlgorithmList()
{
    if (gAlgorithms.empty())
        loadAlgorithmList();
    QStringList names;
    for (const auto& algorithm : gAlgorithms)
        names << algorithm.second;
    return names;
}

QString getAlgorithmNameById(std::size_t id)
{
    if (gAlgorithms.empty())
        loadAlgorithmList();
    for (const auto& algorithm : gAlgorithms)
        if (algorithm.first == id)
            return algorithm.second;
    throw Assert(assertText(QString(), QStringLiteral("known algorithm id"), __FILE__, __LINE__));
}

void loadLoggingLevels()
{
    // A failed load keeps the list of the previous login.
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT level_name FROM logging_levels")))
        throwDBException(QStringLiteral("Table logging_levels doesn't exist or something is wrong with DB"),
                         QString(), QString());
    QStringList levels;
    while (query.next())
        levels << query.value(0).toString();
    if (levels.isEmpty())
        throwDBException(QObject::tr("DB doesn't contain data about logging levels."), QString(), QString());
    gLoggingLevels = levels;
}

QStringList getLogLevelsList()
{
    return gLoggingLevels;
}

void loadRolesList()
{
    gRoles.clear();
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT id, name FROM roles")))
        throwDBException(QObject::tr("DB cant select from table roles"), query.lastError().text(),
                         query.lastQuery());
    while (query.next())
        gRoles.emplace_back(query.value(0).toInt(), query.value(1).toString());
    if (gRoles.empty())
        throwDBException(QObject::tr("DB doesn't contain data about roles."), QString(), QString());
}

QStringList getRolesList()
{
    if (gRoles.empty())
        loadRolesList();
    QStringList names;
    for (const auto& role : gRoles)
        names << role.second;
    return names;
}

void loadBlockSizes()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT block_size FROM block_sizes order by id ASC")))
        throwDBException(QObject::tr("Table block_sizes doesn't exist or something is wrong with DB"),
                         QString(), QString());
    // A failed load keeps the sizes the session had.
    QVariantList sizes;
    while (query.next())
        sizes << query.value(0).toUInt();
    if (sizes.isEmpty())
        throwDBException(QObject::tr("DB doesn't contain data about block sizes."), QString(), QString());
    gBlockSizes = sizes;
}

QVariantList getBlockSizesList()
{
    return gBlockSizes;
}

void loadCheckStatusList()
{
    gCheckStatuses.clear();
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT id, check_status FROM disaster_recovery_record_status")))
        throwDBException(QStringLiteral("Something is wrong with DB or with one of its tables such as "
                                        "disaster_recovery_record_status"),
                         query.lastError().text(), query.lastQuery());
    while (query.next())
        gCheckStatuses.emplace_back(query.value(0).toInt(), query.value(1).toString());
    if (gCheckStatuses.empty())
        throwDBException(QObject::tr("DB doesn't contain data about disaster recovery plan status."),
                         QString(), QString());
}

QStringList getCheckStatusList()
{
    if (gCheckStatuses.empty())
        loadCheckStatusList();
    QStringList names;
    for (const auto& status : gCheckStatuses)
        names << status.second;
    return names;
}

std::size_t getIdByCheckStatusName(const QString& name)
{
    if (gCheckStatuses.empty())
        loadCheckStatusList();
    for (const auto& status : gCheckStatuses)
        if (status.second == name)
            return std::size_t(status.first);
    throw Assert(assertText(QStringLiteral("KSGUI::getIdByCheckStatusName"), QStringLiteral("known name"),
                            __FILE__, __LINE__));
}

QString getCheckStatusNameById(std::size_t id)
{
    if (gCheckStatuses.empty())
        loadCheckStatusList();
    for (const auto& status : gCheckStatuses)
        if (std::size_t(status.first) == id)
            return status.second;
    throw Assert(assertText(QStringLiteral("KSGUI::getCheckStatusNameById"), QStringLiteral("known id"),
                            __FILE__, __LINE__));
}

void createRepositoryFunctions()
{
    const AuthData auth = SessionState::instance().auth();
    if (auth.username != auth.super_user_name)
        return;
    QSqlQuery query(getDataBase());
    if (!query.exec(QString::fromUtf8(walInfoParseFunction)))
        throwDBException(
            QStringLiteral("Function for front wal info parsing can't be created or something is "
                           "wrong with DB"),
            QString(), QString());
    if (!query.exec(QString::fromUtf8(incrementalSubtypeFunction)))
        throwDBException(QStringLiteral("Function for getting incremental subtype can't be created or "
                                        "something is wrong with DB"),
                         QString(), QString());
}

} // namespace KSGUI
