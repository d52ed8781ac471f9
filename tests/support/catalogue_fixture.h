#pragma once
// Access to the "catalogue" CTest fixture: a PostgreSQL 15 cluster whose template database
// holds the substitute schema. Tests that use it are added with FIXTURES catalogue.
#include <QSqlDatabase>
#include <QString>

namespace ksmtest {

struct CatalogueParams
{
    QString host;
    int port = 0;
    QString superuser;
    QString password;
    QString templateDb;
    QString serverLog; // the cluster's own log, where it writes failed and logged statements
};

// True when the fixture has written ${KSM_TEST_STATE}/catalogue.env.
bool catalogueAvailable();
// The fixture's parameters (empty when it is not available).
CatalogueParams catalogueParams();
// A new database copied from the template; it is dropped when the process exits.
// Returns its name, or an empty text when it could not be made.
QString createFreshDatabase();
// The demo catalogue's rows, as the demo loads them over the schema (empty when unreadable).
QString demoDataSql();
// A connection to database `name` as the catalogue superuser, opened (check isOpen()).
QSqlDatabase openDatabase(const QString& name, const QString& connectionName);

// KEY=value lines of a fixture's env file.
QString fixtureValue(const QString& envFile, const QString& key);

} // namespace ksmtest
