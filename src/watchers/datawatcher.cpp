/*
 * Polls the catalogue counters on a timer and at login, and lets a permitted user switch the
 * service mode. Timer and login only post refresh() to the worker, which reads one row, stores it
 * in mParams under mMutex and then signals what changed. The getters read that map and do not wait
 * for a query. sendServiceMode() goes the other way: it writes to the catalogue on the calling
 * thread and then updates the map itself.
 */
#include "datawatcher.h"

#include "authorizer.h"
#include "customsqlquery.h"
#include "exceptions.h"
#include "guiconfig.h"
#include "notifier.h"
#include "session.h"
#include "watcherslog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>

#include <algorithm>
#include <limits>

DataWatcher* DataWatcher::getInstance()
{
    static DataWatcher* watcher = [] {
        static DataWatcher instance;
        // The worker's connection must close while the application (and the SQL layer) exists.
        qAddPostRoutine(shutdown);
        return &instance;
    }();
    return watcher;
}

DataWatcher::DataWatcher()
{
    // Gives the getters and the first comparison in refresh() a value for each key before any row
    // has been read.
    mParams = {{QStringLiteral("service_mode"), false},       {QStringLiteral("unauthorized_media"), 0},
               {QStringLiteral("unauthorized_clients"), 0},   {QStringLiteral("obsoleted_rules"), 0},
               {QStringLiteral("obsoleted_strategies"), 0},   {QStringLiteral("clients_requests_to_add"), 0},
               {QStringLiteral("clients_requests_to_del"), 0}};
    connect(&mTimer, &QTimer::timeout, this, &DataWatcher::startRefresh);
    connect(Authorizer::getInstance(), &Authorizer::loggedOut, this, &DataWatcher::stop);
    // Read at once on login: until the timer's next round the panel showed no counters at all.
    connect(Authorizer::getInstance(), &Authorizer::loggedIn, this, &DataWatcher::startRefresh);
    mTimer.start(refreshInterval(GuiConfig::getInstance()->updateTablePeriod()));
}

// A period of 4000 gives 6000, and 3335 gives 5002.5, cut to 5002. The upper bound keeps the value
// within int, since converting a larger double is undefined.
int DataWatcher::refreshInterval(int period)
{
    // The period enters as a plain number of milliseconds: any period up to 3333 gives 5 s.
    const double ms = 1.5 * period;
    return int(std::clamp<double>(ms, 5000, std::numeric_limits<int>::max()));
}

// refresh() reads the columns by position, as the names all and obsoleted repeat, so a new column
// must not shift the others. The counts are cross-joined with the service_mode row of
// global_configuration: without that row the statement returns nothing, counters included.
QString DataWatcher::statement()
{
    return QStringLiteral(
        "SELECT UnauthorizedMediaServers.all, UnauthorizedClients.all, Schedule.obsoleted, "
        "Strategies.obsoleted, global_configuration.value, ClientsRequestsToAdd.all, "
        "ClientsRequestsToDelete.all FROM "
        "(SELECT count(*) as all FROM unauthorised_media_servers) as UnauthorizedMediaServers, "
        "(SELECT count(*) as all FROM unauthorised_clients) as UnauthorizedClients, "
        "(SELECT COUNT(*) as obsoleted FROM global_schedule WHERE "
        "global_schedule.validity_end_period<now()) as Schedule, "
        "(SELECT COUNT(*) as obsoleted FROM backup_strategies WHERE "
        "backup_strategies.validity_end_period<now()) as Strategies, "
        "global_configuration, "
        "(SELECT count(*) as all FROM new_rule_requests) as ClientsRequestsToAdd, "
        "(SELECT count(*) as all FROM delete_rule_requests_view) as ClientsRequestsToDelete "
        "WHERE param='service_mode'");
}

void DataWatcher::startRefresh()
{
    mWorker.post([this] { refresh(); }, true);
}

void DataWatcher::stop()
{
    mWorker.stop();
}

void DataWatcher::shutdown()
{
    DataWatcher* watcher = getInstance();
    // The timer goes first, so that no later tick can post a refresh after the worker has been
    // stopped.
    watcher->mTimer.stop();
    watcher->stop();
}

void DataWatcher::refresh()
{
    // An early return keeps the old counters and emits nothing; the next tick tries again.
    QSqlRecord row;
    {
        std::unique_lock<std::mutex> lock;
        if (!WatcherSession::begin(lock, WatcherSession::WhenBusy::Skip))
            return;
        QSqlDatabase db;
        if (!WatcherSession::openConnection(db) || !mReader.read(db, statement(), row))
            return;
    }
    bool changed = false;
    bool modeChanged = false;
    bool mode = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const QVariantMap before = mParams;
        // Position 4 is left out because it holds the service mode as text, read separately below.
        static const int columns[] = {0, 1, 2, 3, 5, 6};
        static const char* const keys[] = {"unauthorized_media",      "unauthorized_clients",
                                           "obsoleted_rules",         "obsoleted_strategies",
                                           "clients_requests_to_add", "clients_requests_to_del"};
        for (int i = 0; i < 6; ++i)
            mParams[QLatin1String(keys[i])] = row.value(columns[i]).toInt();
        // Just the exact text yes turns the mode on; NULL or any other text reads as off.
        mode = row.value(4).toString() == QLatin1String("yes");
        mParams[QStringLiteral("service_mode")] = mode;
        changed = mParams != before;
        modeChanged = before.value(QStringLiteral("service_mode")).toBool() != mode;
    }
    // Both signals follow the release of mMutex, so a directly connected slot can call the getters
    // without locking it twice.
    if (changed)
        emit paramsChanged();
    if (changed && modeChanged)
        emit serviceModeChanged(mode);
}

QVariantMap DataWatcher::getParams() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mParams;
}

bool DataWatcher::isServiceMode() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mParams.value(QStringLiteral("service_mode")).toBool();
}

int DataWatcher::unauthorizedClients() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mParams.value(QStringLiteral("unauthorized_clients")).toInt();
}

int DataWatcher::unauthorizedMedia() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mParams.value(QStringLiteral("unauthorized_media")).toInt();
}

// When the permission is refused or the update throws, the map stays as it was and no mode signal
// goes out.
void DataWatcher::sendServiceMode(bool value)
{
    if (!Authorizer::getInstance()->checkUserPermission(KSGUI::Maintainer | KSGUI::Supervisor |
                                                        KSGUI::SuperUser)) {
        Notifier::getInstance()->showError(tr("Permission denied"), QString(), {});
        return;
    }
    KSGUI::CustomSqlQuery query(&Authorizer::db());
    try {
        query.execOrThrow(
            QStringLiteral("UPDATE global_configuration SET value = '%1' WHERE param = 'service_mode'")
                .arg(value ? QStringLiteral("yes") : QStringLiteral("no")));
    } catch (const KSGUI::Critical& e) {
        Notifier::getInstance()->showWarning(QString::fromUtf8(e.what()), QString(), {});
        return;
    } catch (...) {
        qCCritical(lcWatchers).noquote()
            << "Unexpected error during exec" << query.lastError().text() << query.lastQuery();
        return;
    }
    {
        // With the new mode stored here, a refresh that reads the same value does not announce it
        // again. serviceModeChanged() is emitted even if the mode already had this value.
        std::lock_guard<std::mutex> lock(mMutex);
        mParams[QStringLiteral("service_mode")] = value;
    }
    emit serviceModeChanged(value);
}
