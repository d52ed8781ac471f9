#include "session.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "guiconfig.h"
#include "notifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QThread>
#include <QThreadStorage>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace KSGUI {

namespace {

void showAssert(const QString& message, const QString& details)
{
    Notifier::getInstance()->showAssert(message, details);
}

QString sslMode()
{
    return GuiConfig::getInstance()->getSSLMode();
}

bool printProgress()
{
    return GuiConfig::getInstance()->getLogsLevel() != 0;
}

void progress(const QString& text)
{
    if (!printProgress())
        return;
    std::printf("              %s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// The catalogue parameters of the last login; background threads open their own connections
// with them. The generation changes whenever the GUI thread's connections are replaced or
// closed, so that every thread drops its connection and opens a fresh one on next use.
struct ConnectionParams
{
    QString dbName, host, user, password, options;
    int port = 0;
};
std::mutex gParamsMutex;
ConnectionParams gParams;
std::atomic<quint64> gGeneration{1};
// Set by a logout, cleared by the next login's initDb.
std::atomic<bool> gSessionEnded{false};
std::atomic<quint64> gConnectionCounter{0};

ConnectionParams currentParams()
{
    std::lock_guard<std::mutex> lock(gParamsMutex);
    return gParams;
}

void configure(QSqlDatabase& db, const ConnectionParams& p)
{
    db.setDatabaseName(p.dbName);
    db.setHostName(p.host);
    db.setUserName(p.user);
    db.setPassword(p.password);
    db.setPort(p.port);
    db.setConnectOptions(p.options);
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void replaceConnection(QSqlDatabase& member, const QString& name)
{
    if (member.isValid()) {
        member.close();
        CustomSqlQuery::resetTransaction(name);
    }
    member = QSqlDatabase();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    member = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
}

// The connections of one background thread, removed when the thread ends.
struct ThreadConnections
{
    QSqlDatabase main, table;
    QString mainName, tableName;
    quint64 generation = 0;

    ~ThreadConnections() { drop(); }

    void drop()
    {
        dropOne(main, mainName);
        dropOne(table, tableName);
    }

    static void dropOne(QSqlDatabase& db, QString& name)
    {
        if (name.isEmpty())
            return;
        db.close();
        CustomSqlQuery::resetTransaction(name);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        name.clear();
    }

    QSqlDatabase& get(bool wantMain)
    {
        const quint64 current = gGeneration.load();
        if (generation != current) {
            drop();
            generation = current;
        }
        QSqlDatabase& db = wantMain ? main : table;
        QString& name = wantMain ? mainName : tableName;
        if (name.isEmpty()) {
            name =
                QStringLiteral("%1#%2")
                    .arg(wantMain ? SessionState::mainConnectionName : SessionState::tableModelConnectionName)
                    .arg(++gConnectionCounter);
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            configure(db, currentParams());
        }
        return db;
    }
};

// QThreadStorage deletes a thread's entry when that thread finishes, before QThread::wait()
// returns, so the connections never outlive the SQL layer at exit (a C++ thread_local would).
QThreadStorage<ThreadConnections*> tThreadConnections;

ThreadConnections& threadConnections()
{
    if (!tThreadConnections.hasLocalData())
        tThreadConnections.setLocalData(new ThreadConnections);
    return *tThreadConnections.localData();
}

} // namespace

const QString SessionState::mainConnectionName = QStringLiteral("main_connection");
const QString SessionState::tableModelConnectionName = QStringLiteral("table_model_connection");

SessionState& SessionState::instance()
{
    static SessionState state;
    return state;
}

AuthData SessionState::auth() const
{
    std::lock_guard<std::mutex> lock(mAuthMutex);
    return mAuth;
}

void SessionState::setAuth(const AuthData& data)
{
    std::lock_guard<std::mutex> lock(mAuthMutex);
    mAuth = data;
}

AuthData& SessionState::authRef()
{
    return mAuth;
}

std::mutex& SessionState::dbMutex()
{
    return mDbMutex;
}

QSqlDatabase& SessionState::threadConnection(bool main)
{
    QSqlDatabase& db = threadConnections().get(main);
    reconnectIfNeeded(db, 3);
    return db;
}

QSqlDatabase& SessionState::mainDb()
{
    if (!onGuiThread())
        return threadConnection(true);
    reconnectIfNeeded(mMain, 3);
    return mMain;
}

QSqlDatabase SessionState::tableModelDb()
{
    if (!onGuiThread())
        return threadConnection(false);
    reconnectIfNeeded(mTableModel, 3);
    return mTableModel;
}

DbInitResult SessionState::initDb()
{
    const AuthData a = auth();
    ConnectionParams p;
    p.dbName = a.db_name;
    p.host = a.db_host;
    p.user = a.username;
    p.password = a.password;
    p.port = a.db_port.toInt(); // not a number: 0
    p.options = QStringLiteral("sslmode=") + sslMode();
    {
        std::lock_guard<std::mutex> lock(gParamsMutex);
        gParams = p;
    }
    ++gGeneration;
    gSessionEnded = false;

    replaceConnection(mMain, mainConnectionName);
    progress(QStringLiteral("check PSQL driver for %1: %2")
                 .arg(mainConnectionName, mMain.isValid() ? QStringLiteral("ok") : QStringLiteral("error")));
    configure(mMain, p);
    replaceConnection(mTableModel, tableModelConnectionName);
    progress(QStringLiteral("check PSQL driver for %1: %2")
                 .arg(tableModelConnectionName,
                      mTableModel.isValid() ? QStringLiteral("ok") : QStringLiteral("error")));
    configure(mTableModel, p);

    if (!mMain.isValid() || !mTableModel.isValid()) {
        qCDebug(lcCatalogue) << "DB ERROR: PSQL driver is not available or could not be loaded";
        showAssert(QStringLiteral("InitDb: No PSQL driver for db"), QString());
        return DbInitNoDriver;
    }
    progress(QStringLiteral("create database objects"));

    if (!mMain.open() || !mTableModel.open()) {
        qCDebug(lcCatalogue).noquote() << "DB ERROR:" << mMain.lastError().text();
        qCDebug(lcCatalogue).noquote() << "DB1 ERROR:" << mTableModel.lastError().text();
        showAssert(QStringLiteral("InitDb: Fail to open db"),
                   QStringLiteral("DB name: %1.\nDB host name: %2.\nDB user name: %3.\nDB port: "
                                  "%4.\nDB connect options: sslmode=%5.\n")
                       .arg(a.db_name, a.db_host, a.username, a.db_port, sslMode()));
        return DbInitFailOpen;
    }
    progress(QStringLiteral("open database"));
    return DbInitSuccess;
}

void SessionState::closeConnections()
{
    mMain.close();
    CustomSqlQuery::resetTransaction(mainConnectionName);
    mTableModel.close();
    CustomSqlQuery::resetTransaction(tableModelConnectionName);
    ++gGeneration;
}

void SessionState::endSession()
{
    gSessionEnded = true;
    closeConnections();
    {
        std::lock_guard<std::mutex> lock(gParamsMutex);
        gParams.password.clear();
    }
    mMain.setPassword(QString());
    mTableModel.setPassword(QString());
    std::lock_guard<std::mutex> lock(mAuthMutex);
    mAuth.password.clear();
}

bool SessionState::sessionEnded()
{
    return gSessionEnded;
}

void SessionState::reconnectIfNeeded(QSqlDatabase& db, int attempts)
{
    static const int waits[] = {2, 100, 1};
    if (db.isOpen())
        return;
    if (gSessionEnded) {
        qCWarning(lcCatalogue).noquote() << db.connectionName() << "is not reopened: no session is open";
        return;
    }
    // Whatever transaction the closed connection had is gone with it.
    CustomSqlQuery::resetTransaction(db.connectionName());
    db.close();
    while (attempts >= 1 && !db.open()) {
        --attempts;
        db.close();
        const int wait = attempts >= 0 && attempts < 3 ? waits[attempts] : 100;
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    if (db.isOpen()) {
        qCDebug(lcCatalogue).noquote() << db.connectionName() << "was successfully reconnected";
    } else {
        showAssert(QObject::tr("Lost connection to the database"),
                   db.connectionName() + QObject::tr(" could not be reconnected"));
    }
}

QSqlDatabase getDataBase()
{
    return SessionState::instance().mainDb();
}

std::mutex& getTransactionMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace KSGUI

namespace KSSess {
QString hostname()
{
    return KSGUI::SessionState::instance().auth().host;
}
QString username()
{
    return KSGUI::SessionState::instance().auth().username;
}
QString password()
{
    return KSGUI::SessionState::instance().auth().password;
}
} // namespace KSSess
