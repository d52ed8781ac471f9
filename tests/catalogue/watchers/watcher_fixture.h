/*
 * Gives the watcher tests their common base: a catalogue session plus two static helpers on the
 * application's database connection, one to seed rows and one to read a single value back.
 */
#pragma once
// A logged-in session on a fresh catalogue, with a helper that runs seeding statements.
#include "catalogue_session.h"
#include "qt_print.h"
#include "session.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

class WatcherCatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    WatcherCatalogue() : CatalogueSessionTest(true) {}

    // A failing statement ends this helper and skips the statements after it, but the calling test
    // goes on.
    static void exec(const QStringList& statements)
    {
        for (const QString& statement : statements) {
            QSqlQuery q(KSGUI::getDataBase());
            ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << "\n"
                                           << q.lastError().text().toStdString();
        }
    }
    // An error and an empty result both give an invalid value.
    static QVariant scalar(const QString& statement)
    {
        QSqlQuery q(KSGUI::getDataBase());
        if (!q.exec(statement) || !q.next())
            return QVariant();
        return q.value(0);
    }
};
