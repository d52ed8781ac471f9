/*
 * Builds one large PostgreSQL statement, runs it on the worker and turns its single row into a map
 * of values for display. A refresh goes from update() to updatePrivate(), which copies the RPO
 * filter, builds the text with statement() and reads the row, then to parse(), which converts the
 * arrays, stores the results and emits updated() if something differs. statement() and parse() are
 * tied by column aliases, so an alias must change in both. The filter and the result map are
 * shared between callers and the worker under paramsMutex, which is held neither during the query
 * nor during the signal.
 */
#include "dashboarddatawatcher.h"

#include "authorizer.h"
#include "sqlbuilders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>

namespace {

// These four groups drive both the SQL filters and the sorting in parseTasksByDay(), so a status
// added to one list enters the totals and the day figures alike. A status in no list is counted
// nowhere. The names are pasted into SQL between single quotes without escaping, so a name must
// not contain a quote.
const QStringList doneStatuses = {QStringLiteral("Done"), QStringLiteral("Done_With_Defect")};
const QStringList executionStatuses = {QStringLiteral("Execution"),      QStringLiteral("Transmission"),
                                       QStringLiteral("Assigned"),       QStringLiteral("At_Client"),
                                       QStringLiteral("Start_Transfer"), QStringLiteral("Finish_Transfer"),
                                       QStringLiteral("Restarted")};
const QStringList pausedStatuses = {QStringLiteral("On pause"), QStringLiteral("Suspended")};
const QStringList errorStatuses = {QStringLiteral("Error"), QStringLiteral("Broken")};

// RPO windows in seconds, written as SQL expressions that the server evaluates: 12*3600 is 43200.
// The order here is the order of the elements in both RPO arrays.
const char* const rpoWindowTexts[] = {"60", "3600", "12*3600", "24*3600", "7*24*3600", "14*24*3600"};

// The index is the number of days back: dayColumns[d] names the SQL column and dayKeys[d] the
// result key of the same day, so both arrays must keep seven entries in the same order.
const char* const dayColumns[] = {"Today",       "DayAgo",      "TwoDaysAgo", "ThreeDaysAgo",
                                  "FourDaysAgo", "FiveDaysAgo", "SixDaysAgo"};
const char* const dayKeys[] = {"tasks_today",          "tasks_day_ago",       "tasks_two_days_ago",
                               "tasks_three_days_ago", "tasks_four_days_ago", "tasks_five_days_ago",
                               "tasks_six_days_ago"};

// The result fits between one pair of quotes supplied by the caller: Error and Broken give Error',
// 'Broken, which '%1' completes to 'Error', 'Broken'.
QString group(const QStringList& names)
{
    return names.join(QStringLiteral("', '"));
}

QString allGroups()
{
    return group(doneStatuses) + QStringLiteral("', '") + group(executionStatuses) + QStringLiteral("', '") +
           group(pausedStatuses) + QStringLiteral("', '") + group(errorStatuses);
}

// The four status groups' task counts, read in one pass over the queue.
QString taskStatusCounts()
{
    const struct
    {
        const char* column;
        const QStringList& statuses;
    } groups[] = {{"DoneTasks", doneStatuses},
                  {"ExecutionTasks", executionStatuses},
                  {"PausedTasks", pausedStatuses},
                  {"ErrorTasks", errorStatuses}};
    QStringList counts;
    // A task whose status is in no group adds to no column. An aggregate without GROUP BY still
    // gives one row of zeros for an empty queue, and statement() depends on that row.
    for (const auto& g : groups)
        counts << QStringLiteral("COUNT(*) FILTER (WHERE task_status.status IN ('%1')) AS %2")
                      .arg(group(g.statuses), QLatin1String(g.column));
    return QStringLiteral("(SELECT ") + counts.join(QLatin1Char(',')) +
           QStringLiteral(" FROM task_status JOIN task_queue ON task_queue.status=task_status.st_id) AS TS");
}

// A kind of host's unauthorised, on-line and off-line counts as one row; a host without a last
// contact counts as neither.
QString hostCounts(const QString& table, const QString& prefix, const QString& timeout)
{
    // The prefix is the alias of the row and also picks the kind of host: anything but M is
    // treated as clients.
    const bool media = prefix == QLatin1String("M");
    const QString unauthorised =
        media ? QStringLiteral("unauthorised_media_servers") : QStringLiteral("unauthorised_clients");
    const QString kind = media ? QStringLiteral("Media") : QStringLiteral("Clients");
    const QString unauthorisedColumn =
        media ? QStringLiteral("UnauthorizedMediaServers") : QStringLiteral("UnauthorizedClients");
    // Delta is the number of seconds since the last contact. With a timeout of 60, a host at
    // exactly 60 is on line and one at 61 is off line.
    return QStringLiteral("(SELECT (SELECT COUNT(*) FROM %1) AS %2, COUNT(*) FILTER (WHERE delta <= %3) AS "
                          "Online%4, COUNT(*) FILTER (WHERE delta > %3) AS Offline%4 FROM (SELECT "
                          "EXTRACT(EPOCH FROM (now() - last_online)) AS delta FROM %5) AS Deltas) AS %6")
        .arg(unauthorised, unauthorisedColumn, timeout, kind, table, prefix);
}

// Seconds since the epoch of a local moment written as the catalogue's time stamps without zone
// are read back by EXTRACT(EPOCH ...): its wall-clock time taken as UTC.
qint64 wallClockSeconds(const QDateTime& local)
{
    // Local 15 March 00:00 gives the seconds of 15 March 00:00 UTC, whatever the local offset.
    // Converting the local value directly would shift the day windows by that offset.
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

// repository.created has its zone: EXTRACT(EPOCH ...) gives the moment itself, whatever the
// zones of the program and of the catalogue session. A point is the bytes of the backups made
// before the moment, summed over the one pass of the Trend row.
QString trendPoint(const QDateTime& moment)
{
    return QStringLiteral("COALESCE(SUM(size) FILTER (WHERE made < %1), 0)").arg(moment.toSecsSinceEpoch());
}

// Lists the cut-off points oldest first. With end at 16 March and monthStart at 1 March, seven
// daily points run from 10 to 16 March; six monthly points are 1 October to 1 February and then 16
// March, because k = 0 takes end in place of monthStart.
QString trend(const QDateTime& end, const QDateTime& monthStart, int points, bool monthly)
{
    QStringList out;
    for (int k = -(points - 1); k <= 0; ++k) {
        if (!monthly)
            out << trendPoint(end.addDays(k));
        else
            out << trendPoint(k == 0 ? end : monthStart.addMonths(k));
    }
    return out.join(QLatin1Char(','));
}

// Splits `text` at the separators outside double quotes; inside quotes a backslash escapes the
// next character and, when `doubledQuotes`, "" stands for one quote. Quotes are removed.
QStringList splitQuoted(const QString& text, bool doubledQuotes)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tested before the quote, so an escaped quote becomes plain text and does not toggle
        // `quoted`. A backslash at the very end has nothing to escape and is kept as a character.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            current += text.at(++i);
        } else if (c == QLatin1Char('"')) {
            if (quoted && doubledQuotes && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                current += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == QLatin1Char(',') && !quoted) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last field has no separator after it. An empty text therefore gives one empty field, not
    // none, which is why arrayElements() returns early for {}.
    out << current;
    return out;
}

} // namespace

DashboardDataWatcher* DashboardDataWatcher::getInstance()
{
    // The outer static makes the registration of the post routine happen once, together with the
    // first use; its initialiser runs a single time even with concurrent callers.
    static DashboardDataWatcher* watcher = [] {
        static DashboardDataWatcher instance;
        // The worker's connection must close while the application (and the SQL layer) exists.
        qAddPostRoutine([] { getInstance()->stop(); });
        return &instance;
    }();
    return watcher;
}

DashboardDataWatcher::DashboardDataWatcher()
{
    // Logout does not clear mParams, so getParams() keeps returning the last figures.
    connect(Authorizer::getInstance(), &Authorizer::loggedOut, this, &DashboardDataWatcher::stop);
}

// Each part of the figures is one row read in as few passes over its tables as it can: a refresh
// costs the catalogue a few table scans and a plan of a dozen items, not a hundred sub-selects.
QString DashboardDataWatcher::statement(quint32 timeoutSeconds, const QString& rpoFilter,
                                        const QDateTime& now)
{
    // The FROM items are joined by commas, a cross join, so each must give exactly one row: an
    // item without rows would empty the whole result, and one with two would double it. Aggregates
    // without GROUP BY and selects made of scalar sub-queries keep this rule.
    const QString t = QString::number(timeoutSeconds);
    QStringList columns;
    QStringList from;

    columns << QStringLiteral("TS.DoneTasks") << QStringLiteral("TS.ExecutionTasks")
            << QStringLiteral("TS.PausedTasks") << QStringLiteral("TS.ErrorTasks");
    from << taskStatusCounts();

    columns << QStringLiteral("M.UnauthorizedMediaServers") << QStringLiteral("M.OnlineMedia")
            << QStringLiteral("M.OfflineMedia");
    from << hostCounts(QStringLiteral("media_servers"), QStringLiteral("M"), t);
    columns << QStringLiteral("C.UnauthorizedClients") << QStringLiteral("C.OnlineClients")
            << QStringLiteral("C.OfflineClients");
    from << hostCounts(QStringLiteral("clients"), QStringLiteral("C"), t);

    columns << QStringLiteral("FS.FSStorageTotal") << QStringLiteral("FS.FSStorageAvailable")
            << QStringLiteral("FS.FSStorageUsed") << QStringLiteral("BD.BDStorageTotal")
            << QStringLiteral("BD.BDStorageAvailable") << QStringLiteral("BD.BDStorageUsed");
    // Both templates cut to two decimals without rounding and turn the NULL sum of an empty table
    // into 0. File system sums are divided by 1024 three times, so 1610612736 gives 1.50; block
    // device sums are divided only twice.
    const QString fs = QStringLiteral("COALESCE(trunc(CAST(%1/pow(1024,3) AS NUMERIC), 2), 0) AS %2");
    const QString bd = QStringLiteral("COALESCE(trunc(CAST(SUM(CAST(blockDevicesCalculations(%1, id) AS "
                                      "DOUBLE PRECISION))/pow(1024,2) AS NUMERIC), 2), 0) AS %2");
    from << QStringLiteral("(SELECT ") +
                QStringList{
                    fs.arg(QStringLiteral("SUM(total)"), QStringLiteral("FSStorageTotal")),
                    fs.arg(QStringLiteral("SUM(available)"), QStringLiteral("FSStorageAvailable")),
                    fs.arg(QStringLiteral("(SUM(total)-SUM(available))"), QStringLiteral("FSStorageUsed"))}
                    .join(QLatin1Char(',')) +
                QStringLiteral(" FROM storage_local_catalogs_ext) AS FS");
    from << QStringLiteral("(SELECT ") +
                QStringList{bd.arg(QStringLiteral("1"), QStringLiteral("BDStorageTotal")),
                            bd.arg(QStringLiteral("2"), QStringLiteral("BDStorageAvailable")),
                            bd.arg(QStringLiteral("3"), QStringLiteral("BDStorageUsed"))}
                    .join(QLatin1Char(',')) +
                QStringLiteral(" FROM storage_block_devices) AS BD");

    // The newest backup of each resource and client, counted once per window.
    QStringList complied, notComplied;
    // At each window an age counts in one of the two arrays. An age of 5000 seconds exceeds 60 and
    // 3600 and fits the other four, so it adds 0,0,1,1,1,1 to CompliedToRPO and 1,1,0,0,0,0 to
    // NotCompliedToRPO.
    for (const char* w : rpoWindowTexts) {
        complied << QStringLiteral("COUNT(*) FILTER (WHERE age <= %1)").arg(QLatin1String(w));
        notComplied << QStringLiteral("COUNT(*) FILTER (WHERE age > %1)").arg(QLatin1String(w));
    }
    columns << QStringLiteral("RPOData.CompliedToRPO") << QStringLiteral("RPOData.NotCompliedToRPO");
    // DISTINCT ON keeps the first row of each resource and client, and created DESC makes that the
    // newest. WHERE TRUE lets the filter follow as an AND clause or be empty. The filter is added
    // with + and not through arg(), so a % with a digit in a resource name stays as it is.
    from << QStringLiteral("(SELECT ARRAY[") + complied.join(QLatin1Char(',')) +
                QStringLiteral("] AS CompliedToRPO, ARRAY[") + notComplied.join(QLatin1Char(',')) +
                QStringLiteral("] AS NotCompliedToRPO FROM (SELECT EXTRACT(EPOCH FROM (now() - created)) AS "
                               "age FROM (SELECT DISTINCT ON (resource, client_hostname) resource, created, "
                               "client_hostname FROM repository ORDER BY resource, client_hostname, created "
                               "DESC) AS RPORes WHERE TRUE ") +
                rpoFilter + QStringLiteral(") AS Ages) AS RPOData");

    // Day windows are half-open, so a task created on a boundary counts in one day only.
    const QString s = QString::number(wallClockSeconds(QDateTime(now.date(), QTime(0, 0))));
    // The template leaves its first parenthesis open. For today it opens the whole TasksByDay item
    // and is closed after the loop; for the other days the loop closes it, making each a scalar
    // sub-query whose column takes the inner alias. Each array element is a (status,count) record,
    // and a day without tasks gives {}.
    const QString byStatus = QStringLiteral(
        "(SELECT ARRAY (SELECT ROW(status,count) FROM (SELECT task_status.status, COUNT(task_status.status) "
        "FROM task_queue JOIN task_status ON task_queue.status = task_status.st_id WHERE %1 AND "
        "task_status.status=ANY(ARRAY['%2']) GROUP BY task_status.st_id ORDER BY task_status.st_id) AS "
        "Status) AS %3");
    QString days = byStatus.arg(QStringLiteral("EXTRACT(EPOCH FROM created) >= ") + s, allGroups(),
                                QLatin1String(dayColumns[0]));
    // For d = 1, s minus created must be above 0 and at most 86400: yesterday's midnight is
    // included, today's is not. Today's own window has no upper bound.
    for (int d = 1; d <= 6; ++d) {
        const QString window = QStringLiteral("%1 - EXTRACT(EPOCH FROM created) > %2*24*3600 AND %1 - "
                                              "EXTRACT(EPOCH FROM created) <= %3*24*3600")
                                   .arg(s)
                                   .arg(d - 1)
                                   .arg(d);
        days += QLatin1Char(',') + byStatus.arg(window, allGroups(), QLatin1String(dayColumns[d])) +
                QLatin1Char(')');
    }
    for (const char* day : dayColumns)
        columns << QStringLiteral("TasksByDay.") + QLatin1String(day);
    from << days + QStringLiteral(") AS TasksByDay");

    // Without media server 1 or with two secondary servers the figures still come: the states
    // read false or whether any secondary server is on line.
    columns << QStringLiteral("PrimaryServer.online")
            << QStringLiteral("PrimaryServer.SecondaryServerOnline");
    // The one arg() call fills both %1 marks and leaves the % of 'secondary%' alone, as no digit
    // follows it. A host without a last contact also ends as false through COALESCE.
    from << QStringLiteral(
                "(SELECT COALESCE((SELECT EXTRACT(EPOCH FROM(now() - last_online)) <= %1 FROM media_servers "
                "WHERE id = 1), false) AS online, COALESCE((SELECT bool_or(EXTRACT(EPOCH FROM(now() - "
                "last_online)) <= %1) FROM media_servers WHERE hostname IN (SELECT hostname FROM "
                "servers_hw_id_tmp JOIN lic_server_types ON lic_server_types.id = "
                "servers_hw_id_tmp.lic_server_type WHERE LOWER(lic_server_types.type) LIKE 'secondary%')), "
                "false) AS SecondaryServerOnline) AS PrimaryServer")
                .arg(t);

    columns << QStringLiteral("Amounts.FileSystemAmount") << QStringLiteral("Amounts.BlockDevicesAmount")
            << QStringLiteral("Amounts.CloudsAmount") << QStringLiteral("Amounts.TapeLibsAmount");
    from << QStringLiteral(
        "(SELECT CAST((SELECT COUNT(*) FROM storage_local_catalogs) AS integer) AS FileSystemAmount, "
        "CAST((SELECT COUNT(*) FROM storage_block_devices) AS integer) AS BlockDevicesAmount, "
        "CAST((SELECT COUNT(*) FROM s3_clouds) AS integer) AS CloudsAmount, "
        "CAST((SELECT COUNT(*) FROM tape_libraries) AS integer) AS TapeLibsAmount) AS Amounts");

    // Trend points count what was made strictly before their moment, so the last one must lie at
    // the coming midnight to take in today's backups.
    const QDateTime tomorrow(now.date().addDays(1), QTime(0, 0));
    const QDateTime monthStart(QDate(tomorrow.date().year(), tomorrow.date().month(), 1), QTime(0, 0));
    columns << QStringLiteral("Trend.WeekTrend") << QStringLiteral("Trend.MonthTrend")
            << QStringLiteral("Trend.HalfyearTrend") << QStringLiteral("Trend.YearTrend");
    // The four arrays hold 7 + 30 + 6 + 12 = 55 sums over one read of repository. A row where
    // either size is NULL has a NULL total, which SUM skips.
    from << QStringLiteral("(SELECT ARRAY [") + trend(tomorrow, monthStart, 7, false) +
                QStringLiteral("] AS WeekTrend, ARRAY [") + trend(tomorrow, monthStart, 30, false) +
                QStringLiteral("] AS MonthTrend, ARRAY [") + trend(tomorrow, monthStart, 6, true) +
                QStringLiteral("] AS HalfyearTrend, ARRAY [") + trend(tomorrow, monthStart, 12, true) +
                QStringLiteral(
                    "] AS YearTrend FROM (SELECT EXTRACT(EPOCH FROM created) AS made, archive_size + "
                    "snapshot_size AS size FROM repository) AS Sizes) AS Trend");

    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
           from.join(QLatin1Char(','));
}

// Takes the text form of a PostgreSQL array, such as {1,2,3}. Text without braces, including the
// empty text of a NULL column, gives an empty list, as {} does.
QStringList DashboardDataWatcher::arrayElements(const QString& arrayText)
{
    if (arrayText.size() < 2 || !arrayText.startsWith(QLatin1Char('{')) ||
        !arrayText.endsWith(QLatin1Char('}')))
        return {};
    const QString inner = arrayText.mid(1, arrayText.size() - 2);
    if (inner.isEmpty())
        return {};
    return splitQuoted(inner, false);
}

// Unpacks two layers of quoting. From {"(Done,3)","(\"On pause\",2)"} arrayElements() gives
// (Done,3) and ("On pause",2); the second split removes the record's own quotes. The result is
// Done 3, On pause 2, Execution 0 and Error 0: the four keys are present even for an empty array.
QVariantMap DashboardDataWatcher::parseTasksByDay(const QString& arrayText)
{
    int done = 0, execution = 0, paused = 0, error = 0;
    for (const QString& element : arrayElements(arrayText)) {
        // A record prints as (status,count); a status with a blank arrives quoted.
        if (!element.startsWith(QLatin1Char('(')) || !element.endsWith(QLatin1Char(')')))
            continue;
        const QStringList fields = splitQuoted(element.mid(1, element.size() - 2), true);
        if (fields.size() != 2)
            continue;
        const QString& status = fields.at(0);
        const int count = fields.at(1).toInt();
        if (doneStatuses.contains(status))
            done += count;
        else if (executionStatuses.contains(status))
            execution += count;
        else if (pausedStatuses.contains(status))
            paused += count;
        else if (errorStatuses.contains(status))
            error += count;
    }
    return {{QStringLiteral("Done"), done},
            {QStringLiteral("Execution"), execution},
            {QStringLiteral("On pause"), paused},
            {QStringLiteral("Error"), error}};
}

// Keys are milliseconds since the epoch as decimal text, values are divided by 1e9. With today at
// 15 March, seven daily values go to the midnights of 9 to 15 March, each at the start of the day
// it includes. Six monthly values go to 1 October to 1 February, and the last to 15 March.
QVariantMap DashboardDataWatcher::trendToMap(const QString& arrayText, bool monthly, const QDate& today)
{
    const QStringList values = arrayElements(arrayText);
    const int n = values.size();
    QVariantMap out;
    QDateTime day(today, QTime(0, 0));
    auto put = [&out](const QDateTime& moment, const QString& value) {
        out.insert(QString::number(moment.toMSecsSinceEpoch()), value.toDouble() / 1e9);
    };
    if (!monthly) {
        for (int i = 0; i < n; ++i)
            put(day.addDays(-(n - 1 - i)), values.at(i));
        return out;
    }
    // values.last() needs a list that is not empty; the daily branch needs no such test, as its
    // loop simply does not run.
    if (n == 0)
        return out;
    put(day, values.last());
    // Counted from the first of the month, since addMonths() from a 31st would be cut to the
    // length of shorter months. The loop stops one month before the current one, which the value
    // at `today` already represents.
    day = QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0));
    for (int i = 0; i < n - 1; ++i)
        put(day.addMonths(-(n - 1 - i)), values.at(i));
    return out;
}

// A caller learns of new figures through updated(), which stays silent when nothing changed or the
// refresh gave up early.
void DashboardDataWatcher::update()
{
    mWorker.post([this] { updatePrivate(); });
}

// Only stores the filter: the figures follow it from a later refresh, so call update() afterwards
// to see it applied. An empty resource list removes the filter, whatever `clients` holds.
void DashboardDataWatcher::setRPOResources(QStringList resources, QStringList clients)
{
    QString filter;
    // Both lists enter the text through one arg() call, so a %2 inside a resource name is not
    // taken for a mark.
    if (!resources.isEmpty()) {
        QStringList r, c;
        for (const QString& value : resources)
            r << KSGUI::sqlQuoted(value);
        for (const QString& value : clients)
            c << KSGUI::sqlQuoted(value);
        // ARRAY[] has no type of its own: an empty client list matches no client.
        filter =
            QStringLiteral("AND resource=ANY(ARRAY[%1]::text[]) AND client_hostname=ANY(ARRAY[%2]::text[])")
                .arg(r.join(QLatin1Char(',')), c.join(QLatin1Char(',')));
    }
    std::lock_guard<std::mutex> lock(paramsMutex);
    mRPOFilter = filter;
}

QVariantMap DashboardDataWatcher::getParams() const
{
    std::lock_guard<std::mutex> lock(paramsMutex);
    return mParams;
}

void DashboardDataWatcher::updatePrivate()
{
    // The block ends before parse(), so the session lock is gone when slots of updated() run.
    // Inside it, db is declared after lock and is therefore destroyed first. An early return
    // leaves the previous figures in place.
    QSqlRecord row;
    {
        std::unique_lock<std::mutex> lock;
        if (!WatcherSession::begin(lock, WatcherSession::WhenBusy::Wait))
            return;
        QSqlDatabase db;
        if (!WatcherSession::openConnection(db))
            return;
        // Copied only after begin() and openConnection(), so a filter set while those ran is still
        // used.
        QString filter;
        {
            std::lock_guard<std::mutex> params(paramsMutex);
            filter = mRPOFilter;
        }
        const QString text =
            statement(Authorizer::getInstance()->clientTimeout(), filter, QDateTime::currentDateTime());
        if (!mReader.read(db, text, row))
            return;
    }
    parse(row);
}

void DashboardDataWatcher::parse(const QSqlRecord& row)
{
    // Result key on the left, alias from statement() on the right. QSqlRecord gives an invalid
    // value for an unknown name, which reads as 0, so a mistyped alias shows up as a zero figure
    // and not as an error.
    static const char* const counts[][2] = {
        {"done_tasks", "DoneTasks"},
        {"executioning_tasks", "ExecutionTasks"},
        {"paused_tasks", "PausedTasks"},
        {"error_tasks", "ErrorTasks"},
        {"unauthorized_media", "UnauthorizedMediaServers"},
        {"online_media", "OnlineMedia"},
        {"offline_media", "OfflineMedia"},
        {"unauthorized_clients", "UnauthorizedClients"},
        {"online_clients", "OnlineClients"},
        {"offline_clients", "OfflineClients"},
        {"filesystem_count", "FileSystemAmount"},
        {"block_devices_count", "BlockDevicesAmount"},
        {"clouds_count", "CloudsAmount"},
        {"tape_libs_count", "TapeLibsAmount"},
    };
    static const char* const capacities[][2] = {
        {"fs_total", "FSStorageTotal"}, {"fs_available", "FSStorageAvailable"}, {"fs_used", "FSStorageUsed"},
        {"bd_total", "BDStorageTotal"}, {"bd_available", "BDStorageAvailable"}, {"bd_used", "BDStorageUsed"},
    };
    static const char* const trends[][2] = {
        {"week_trend", "WeekTrend"},
        {"month_trend", "MonthTrend"},
        {"halfyear_trend", "HalfyearTrend"},
        {"year_trend", "YearTrend"},
    };
    // PostgreSQL folds the unquoted aliases to lower case, so the row holds donetasks for
    // DoneTasks; the lookup works because QSqlRecord compares names without regard to case.
    auto value = [&row](const char* column) { return row.value(QLatin1String(column)); };
    const QDate today = QDate::currentDate();

    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(paramsMutex);
        const QVariantMap before = mParams;
        for (const auto& c : counts)
            mParams[QLatin1String(c[0])] = value(c[1]).toInt();
        for (const auto& c : capacities)
            mParams[QLatin1String(c[0])] = value(c[1]).toDouble();
        mParams[QStringLiteral("complied_to_rpo")] = arrayElements(value("CompliedToRPO").toString());
        mParams[QStringLiteral("not_complied_to_rpo")] = arrayElements(value("NotCompliedToRPO").toString());
        for (int d = 0; d < 7; ++d)
            mParams[QLatin1String(dayKeys[d])] = parseTasksByDay(value(dayColumns[d]).toString());
        mParams[QStringLiteral("primary_online")] = value("online").toBool();
        mParams[QStringLiteral("secondary_online")] = value("SecondaryServerOnline").toBool();
        // Indexes 2 and 3, half-year and year, are the monthly trends, so this test depends on the
        // order of trends[].
        for (int i = 0; i < 4; ++i)
            mParams[QLatin1String(trends[i][0])] = trendToMap(value(trends[i][1]).toString(), i >= 2, today);
        changed = mParams != before;
    }
    // Emitted after the mutex is released: a slot run directly on this thread that calls
    // getParams() would otherwise lock paramsMutex twice, and std::mutex is not recursive.
    if (changed)
        emit updated();
}
