#include "catalogue_fixture.h"

#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace ksmtest {

namespace {

QString stateFile(const char* name)
{
    return QString::fromLocal8Bit(qgetenv("KSM_TEST_STATE")) + QLatin1Char('/') + QLatin1String(name);
}

// A connection to the maintenance database as the superuser; check PQstatus.
PGconn* connectMaintenance(const CatalogueParams& p)
{
    const QByteArray host = p.host.toUtf8(), port = QByteArray::number(p.port), user = p.superuser.toUtf8(),
                     password = p.password.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
    const char* values[] = {host.constData(), port.constData(),     "postgres",
                            user.constData(), password.constData(), "10",
                            nullptr};
    return PQconnectdbParams(keys, values, 0);
}

// Runs each statement on a maintenance connection of its own, all at once. With `wait`, waits
// for all and answers whether every one succeeded; without, leaves them running and answers
// whether every one was sent: the server carries a sent statement out whether or not anyone
// stays to read its result.
bool runMaintenance(const CatalogueParams& p, const QStringList& statements, bool wait = true)
{
    std::vector<PGconn*> conns;
    bool ok = true;
    for (const QString& sql : statements) {
        PGconn* conn = connectMaintenance(p);
        if (PQstatus(conn) != CONNECTION_OK || !PQsendQuery(conn, sql.toUtf8().constData())) {
            qWarning("catalogue fixture: %s", PQerrorMessage(conn));
            PQfinish(conn);
            ok = false;
            continue;
        }
        conns.push_back(conn);
    }
    for (PGconn* conn : conns) {
        while (PGresult* r = wait ? PQgetResult(conn) : nullptr) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                qWarning("catalogue fixture: %s", PQresultErrorMessage(r));
                ok = false;
            }
            PQclear(r);
        }
        PQfinish(conn);
    }
    return ok;
}

std::mutex createdMutex;
std::vector<QString>& createdDatabases()
{
    // Never destroyed: the exit handler that drops the databases still reads it.
    static auto* names = new std::vector<QString>;
    return *names;
}

void dropCreatedDatabases()
{
    // Each drop waits for a checkpoint of the whole cluster; drops sent together share theirs,
    // where one after another a process of many cases waited minutes on a loaded machine. A few
    // at a time, as the cluster's connections are shared by every test of the run. The last few
    // are sent and left to the server: nothing after this process reads those databases, and
    // waiting for their checkpoint added seconds to every test's time.
    const CatalogueParams p = catalogueParams();
    std::lock_guard<std::mutex> lock(createdMutex);
    const std::vector<QString>& names = createdDatabases();
    constexpr size_t together = 8;
    for (size_t first = 0; first < names.size(); first += together) {
        QStringList drops;
        for (size_t i = first; i < names.size() && i < first + together; ++i)
            drops << QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(names[i]);
        runMaintenance(p, drops, first + together < names.size());
    }
    createdDatabases().clear();
}

} // namespace

QString fixtureValue(const QString& envFile, const QString& key)
{
    QFile f(envFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    const QString prefix = key + QLatin1Char('=');
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

bool catalogueAvailable()
{
    return catalogueParams().port > 0;
}

CatalogueParams catalogueParams()
{
    const QString env = stateFile("catalogue.env");
    CatalogueParams p;
    p.host = fixtureValue(env, QStringLiteral("KSM_CATALOGUE_HOST"));
    p.port = fixtureValue(env, QStringLiteral("KSM_CATALOGUE_PORT")).toInt();
    p.superuser = fixtureValue(env, QStringLiteral("KSM_CATALOGUE_SUPERUSER"));
    p.password = fixtureValue(env, QStringLiteral("KSM_CATALOGUE_PASSWORD"));
    p.templateDb = fixtureValue(env, QStringLiteral("KSM_CATALOGUE_TEMPLATE"));
    const QString dir = fixtureValue(env, QStringLiteral("KSM_CATALOGUE_DIR"));
    if (!dir.isEmpty())
        p.serverLog = dir + QStringLiteral("/server.log");
    return p;
}

QString createFreshDatabase()
{
    static std::atomic<int> counter{0};
    static std::once_flag registered;
    const CatalogueParams p = catalogueParams();
    if (p.port <= 0 || p.templateDb.isEmpty())
        return {};
    // Names only from digits and fixed letters, so they need no quoting care.
    const QString name =
        QStringLiteral("ksm_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // A file copy: the default copies the template page by page through the shared buffers and
    // the log, several times the work, and leaves every checkpoint of the run those pages to write.
    if (!runMaintenance(p, {QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\" STRATEGY FILE_COPY")
                                .arg(name, p.templateDb)}))
        return {};
    std::call_once(registered, [] { std::atexit(dropCreatedDatabases); });
    std::lock_guard<std::mutex> lock(createdMutex);
    createdDatabases().push_back(name);
    return name;
}

// Connections left in Qt's registry must go before the application object and its driver
// plugins, or the process crashes on its way out.
void removeConnections()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

QString demoDataSql()
{
    QFile data(sourceDir() + QStringLiteral("/sim/catalogue/demo-data.sql"));
    return data.open(QIODevice::ReadOnly) ? QString::fromUtf8(data.readAll()) : QString();
}

QSqlDatabase openDatabase(const QString& name, const QString& connectionName)
{
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(removeConnections); });
    const CatalogueParams p = catalogueParams();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(p.host);
    db.setPort(p.port);
    db.setUserName(p.superuser);
    db.setPassword(p.password);
    db.setDatabaseName(name);
    db.open();
    return db;
}

} // namespace ksmtest
