#pragma once
// Small helpers of the catalogue tests: plain statements on the session's connection,
// the text of an expected exception and a command run through its handler.
#include "customsqlquery.h"
#include "ksdbenum.h"
#include "session.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace ksmtest {

inline ::testing::AssertionResult exec(const QString& statement)
{
    QSqlQuery q(KSGUI::getDataBase());
    if (!q.exec(statement))
        return ::testing::AssertionFailure()
               << statement.toStdString() << ": " << q.lastError().text().toStdString();
    return ::testing::AssertionSuccess();
}

inline QVariant scalar(const QString& statement)
{
    QSqlQuery q(KSGUI::getDataBase());
    if (!q.exec(statement) || !q.first())
        return QStringLiteral("<failed: %1>").arg(q.lastError().text());
    return q.value(0);
}

// The rows of a statement, each as its values joined by "|".
inline QStringList rows(const QString& statement)
{
    QStringList result;
    QSqlQuery q(KSGUI::getDataBase());
    if (!q.exec(statement))
        return {QStringLiteral("<failed: %1>").arg(q.lastError().text())};
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

// The text of the expected exception without the blank lines that end a catalogue error's headline.
template <class E, class F> QString thrownText(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return QString::fromUtf8(e.what()).trimmed();
    }
    return QStringLiteral("<nothing thrown>");
}

// The command's handler itself: its value, or what it throws.
inline QVariant run(int command, const QVariantList& args)
{
    KSDbEnum::getInstance();
    return KSDbEnum::commandHandler(command)(args);
}

// No transaction is left open and the transaction mutex is free.
inline ::testing::AssertionResult transactionReleased()
{
    if (KSGUI::CustomSqlQuery::transactionInProgress())
        return ::testing::AssertionFailure() << "a transaction is still open";
    if (!KSGUI::getTransactionMutex().try_lock())
        return ::testing::AssertionFailure() << "the transaction mutex is held";
    KSGUI::getTransactionMutex().unlock();
    return ::testing::AssertionSuccess();
}

} // namespace ksmtest
