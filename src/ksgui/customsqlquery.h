#pragma once
// The query object of catalogue writes: opens, commits and rolls back its connection's
// transaction under a one-transaction-at-a-time rule, rolls back an uncommitted transaction when
// it is destroyed, and offers execute/commit/begin variants that throw KSGUI::DBException.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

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

private:
    enum class End { Commit, Rollback };
    bool endTransaction(End how);
    bool ownsTransaction() const;

    QSqlDatabase* mDb;
};

} // namespace KSGUI
