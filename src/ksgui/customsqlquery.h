#pragma once
// The query object of catalogue writes: opens, commits and rolls back its connection's
// transaction under a one-transaction-at-a-time rule, rolls back an uncommitted transaction when
// it is destroyed, and offers execute/commit/begin variants that throw KSGUI::DBException.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <mutex>
#include <optional>

namespace KSGUI {

class CustomSqlQuery : public QSqlQuery
{
public:
    enum ExecCheck {
        NoCheck = 0,  // none
        NotEmpty = 1, // at least one row
        FirstRow = 2, // at least one row, positioned on the first
    };

    explicit CustomSqlQuery(QSqlDatabase* db);
    ~CustomSqlQuery();
    CustomSqlQuery(const CustomSqlQuery&) = delete;
    CustomSqlQuery& operator=(const CustomSqlQuery&) = delete;

    bool transaction();
    bool commit();
    bool rollback();

    void execOrThrow(const QString& query, ExecCheck check = NoCheck,
                     const QString& extraMessage = QString());
    void commitOrThrow();
    void transactionOrThrow();

    // Whether a transaction opened through this class is open on the named connection (the
    // transaction flag; the one that matters is that of the GUI thread's main connection).
    static bool transactionInProgress(const QString& connectionName = QStringLiteral("main_connection"));
    // Forgets the transaction of a connection that was closed or reopened.
    static void resetTransaction(const QString& connectionName);
    // A write statement ran on the connection: outside a transaction it has stayed.
    static void noteWrite(const QSqlDatabase& db);

private:
    enum class End { Commit, Rollback };
    bool endTransaction(End how);
    bool ownsTransaction() const;

    QSqlDatabase* mDb;
};

// One catalogue write transaction: takes the process-wide transaction mutex, opens the
// transaction on the connection (the session's main one by default) and rolls it back unless
// query().commitOrThrow() succeeded. No events may be processed while a guard lives: it holds a lock.
class TransactionGuard
{
public:
    TransactionGuard();
    explicit TransactionGuard(const QSqlDatabase& db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // The query that holds the transaction, for the statements of the write.
    CustomSqlQuery& query() { return mQuery; }
    QSqlDatabase& db() { return mDb; }
    // Whether a guard of this thread holds the transaction.
    static bool heldHere();

private:
    QSqlDatabase mDb;
    std::unique_lock<std::mutex> mLock;
    CustomSqlQuery mQuery;
};

// The transaction of one write that may also run as a step of a larger one: the caller's when
// this thread's guard holds it (the caller commits), otherwise one of its own.
class JoinedTransaction
{
public:
    JoinedTransaction();
    // Commits the write's own transaction; a joined one is left to its owner.
    void commitOrThrow();

private:
    std::optional<TransactionGuard> mOwn;
};

// What one attempt of a catalogue command left behind, kept per thread: the command frame
// repeats a failed attempt only when it provably changed nothing (no commit, no failed or
// uncertain end of a transaction, no write outside a transaction) and sent no secret, which goes
// to the catalogue once.
namespace WriteJournal {
void begin();
void noteChange();
void noteSecret();
bool mayRepeat();
} // namespace WriteJournal

} // namespace KSGUI
