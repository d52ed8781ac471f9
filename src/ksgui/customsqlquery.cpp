#include "customsqlquery.h"

#include "cataloguelog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"

#include <QDebug>
#include <QHash>
#include <QObject>
#include <QSqlError>

#include <chrono>
#include <mutex>
#include <thread>

namespace KSGUI {

namespace {

// Per connection name: the query object that opened the open transaction, or null when the
// transaction is still open but its owner is gone (a rollback that failed twice). Only the owner
// ends a transaction, so a background query or a look-up made beside it never rolls it back.
std::mutex gOwnersMutex;
QHash<QString, const CustomSqlQuery*> gOwners;

thread_local bool tChanged = false;
thread_local bool tSecret = false;

// The thread whose guard holds the transaction mutex: a second guard on that thread (a write
// started from inside another) is refused instead of waiting for itself.
std::mutex gGuardOwnerMutex;
std::thread::id gGuardOwner;

QSqlDatabase checkedDb(QSqlDatabase* db)
{
    if (!db)
        throw Assert(assertText(QString(), QStringLiteral("db"), __FILE__, __LINE__));
    return *db;
}

} // namespace

CustomSqlQuery::CustomSqlQuery(QSqlDatabase* db) : QSqlQuery(checkedDb(db)), mDb(db) {}

CustomSqlQuery::~CustomSqlQuery()
{
    if (ownsTransaction())
        rollback();
    std::lock_guard<std::mutex> lock(gOwnersMutex);
    auto it = gOwners.find(mDb->connectionName());
    if (it != gOwners.end() && it.value() == this)
        it.value() = nullptr; // the rollback failed twice: the flag stays set
}

bool CustomSqlQuery::transactionInProgress(const QString& connectionName)
{
    std::lock_guard<std::mutex> lock(gOwnersMutex);
    return gOwners.contains(connectionName);
}

void CustomSqlQuery::resetTransaction(const QString& connectionName)
{
    std::lock_guard<std::mutex> lock(gOwnersMutex);
    gOwners.remove(connectionName);
}

void CustomSqlQuery::noteWrite(const QSqlDatabase& db)
{
    if (!transactionInProgress(db.connectionName()))
        WriteJournal::noteChange();
}

bool CustomSqlQuery::ownsTransaction() const
{
    std::lock_guard<std::mutex> lock(gOwnersMutex);
    auto it = gOwners.constFind(mDb->connectionName());
    return it != gOwners.constEnd() && it.value() == this;
}

bool CustomSqlQuery::transaction()
{
    const QString name = mDb->connectionName();
    {
        std::lock_guard<std::mutex> lock(gOwnersMutex);
        if (gOwners.contains(name))
            throw Assert(assertText(QString(), QStringLiteral("Transaction is already in progress"), __FILE__,
                                    __LINE__));
        gOwners.insert(name, this);
    }
    if (mDb->transaction())
        return true;
    resetTransaction(name);
    qCWarning(lcCatalogue) << "Fail transaction";
    return false;
}

bool CustomSqlQuery::endTransaction(End how)
{
    // A transaction left behind by an owner whose rollback failed may be ended by anyone.
    bool mayEnd = false;
    {
        std::lock_guard<std::mutex> lock(gOwnersMutex);
        auto it = gOwners.constFind(mDb->connectionName());
        mayEnd = it != gOwners.constEnd() && (it.value() == this || it.value() == nullptr);
    }
    if (!mayEnd) {
        qCWarning(lcCatalogue) << (how == End::Commit ? "Fail commit:" : "Fail rollback:")
                               << "no transaction of this query is open";
        return false;
    }
    auto attempt = [&] { return how == End::Commit ? mDb->commit() : mDb->rollback(); };
    bool ok = attempt();
    // A failed COMMIT has already ended the transaction in PostgreSQL, and a second COMMIT would
    // report success for work that was lost: only a rollback is tried again.
    if (!ok && how == End::Rollback) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ok = attempt();
    }
    // A commit, failed or not, may have kept the work; so may a rollback that failed.
    if (how == End::Commit || !ok)
        WriteJournal::noteChange();
    if (ok) {
        resetTransaction(mDb->connectionName());
    } else {
        const QString error = mDb->lastError().text();
        qCWarning(lcCatalogue).noquote()
            << (error.trimmed().isEmpty() ? QStringLiteral("An error is not set") : error);
    }
    return ok;
}

bool CustomSqlQuery::commit()
{
    return endTransaction(End::Commit);
}

bool CustomSqlQuery::rollback()
{
    return endTransaction(End::Rollback);
}

void CustomSqlQuery::execOrThrow(const QString& query, ExecCheck check, const QString& extraMessage)
{
    if (!exec(query))
        throwDBException(QObject::tr("An error occurred during SQL request! ") + extraMessage,
                         lastError().text(), lastQuery());
    if (!query.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        noteWrite(*mDb);
    if (check == NoCheck)
        return;
    if (size() < 1)
        throwDBException(QObject::tr("Incorrect data size in SQL request! ") + extraMessage,
                         lastError().text(), lastQuery());
    if ((check & 1) == 0 && !first())
        throwDBException(QObject::tr("There is a problem to retrieve data from SQL request! ") + extraMessage,
                         lastError().text(), lastQuery());
}

void CustomSqlQuery::commitOrThrow()
{
    if (!commit())
        throwDBException(QObject::tr("An error occurred during commiting to DB"), QString(), QString());
}

void CustomSqlQuery::transactionOrThrow()
{
    if (!transaction())
        throwDBException(QObject::tr("An error occurred during transaction to DB"), QString(), QString());
}

namespace {

std::mutex& claimTransactionMutex()
{
    std::lock_guard<std::mutex> lock(gGuardOwnerMutex);
    if (gGuardOwner == std::this_thread::get_id())
        throw Assert(
            assertText(QString(), QStringLiteral("Transaction is already in progress"), __FILE__, __LINE__));
    return getTransactionMutex();
}

} // namespace

TransactionGuard::TransactionGuard() : TransactionGuard(getDataBase()) {}

TransactionGuard::TransactionGuard(const QSqlDatabase& db)
    : mDb(db), mLock(claimTransactionMutex()), mQuery(&mDb)
{
    {
        std::lock_guard<std::mutex> lock(gGuardOwnerMutex);
        gGuardOwner = std::this_thread::get_id();
    }
    try {
        mQuery.transactionOrThrow();
    } catch (...) {
        std::lock_guard<std::mutex> lock(gGuardOwnerMutex);
        gGuardOwner = std::thread::id();
        throw;
    }
}

// The query, destroyed before the lock, rolls an uncommitted transaction back while the mutex is
// still held, so the next writer finds the connection clean.
TransactionGuard::~TransactionGuard()
{
    std::lock_guard<std::mutex> lock(gGuardOwnerMutex);
    gGuardOwner = std::thread::id();
}

bool TransactionGuard::heldHere()
{
    std::lock_guard<std::mutex> lock(gGuardOwnerMutex);
    return gGuardOwner == std::this_thread::get_id();
}

JoinedTransaction::JoinedTransaction()
{
    if (!TransactionGuard::heldHere())
        mOwn.emplace();
}

void JoinedTransaction::commitOrThrow()
{
    if (mOwn)
        mOwn->query().commitOrThrow();
}

namespace WriteJournal {

void begin()
{
    tChanged = false;
    tSecret = false;
}

void noteChange()
{
    tChanged = true;
}

void noteSecret()
{
    tSecret = true;
}

bool mayRepeat()
{
    return !tChanged && !tSecret;
}

} // namespace WriteJournal

} // namespace KSGUI
