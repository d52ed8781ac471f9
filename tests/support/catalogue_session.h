#pragma once
// The session pointed at a fresh copy of the test catalogue, for tests that link the catalogue
// layer (ksgui) and run with FIXTURES catalogue. Header only: the support library itself does
// not link that layer.
#include "catalogue_fixture.h"
#include "guiconfig.h"
#include "session.h"

#include <gtest/gtest.h>

namespace ksmtest {

// The settings that the catalogue layer reads, loaded once per process.
inline void initSettingsOnce()
{
    static const bool done = [] {
        GuiConfig::init(GuiConfig::ksm);
        return true;
    }();
    (void)done;
}

// Points the session at database `db` of the fixture as `user` and opens its connections.
inline ::testing::AssertionResult openSessionOn(const QString& db, const QString& user,
                                                const QString& password)
{
    const CatalogueParams p = catalogueParams();
    AuthData& a = KSGUI::SessionState::instance().authRef();
    a.db_host = p.host;
    a.db_port = QString::number(p.port);
    a.db_name = db;
    a.username = user;
    a.password = password;
    const KSGUI::DbInitResult result = KSGUI::SessionState::instance().initDb();
    if (result != KSGUI::DbInitSuccess)
        return ::testing::AssertionFailure() << "the session's connections did not open: " << int(result);
    return ::testing::AssertionSuccess();
}

// Makes a fresh database, points the session at it as the catalogue superuser (marked as logged
// in when `loggedIn`) and opens the session's connections. `dbName` receives the database name.
inline ::testing::AssertionResult openSessionOnFreshCatalogue(QString* dbName = nullptr,
                                                              bool loggedIn = false)
{
    if (!catalogueAvailable())
        return ::testing::AssertionFailure() << "the catalogue fixture is not running";
    const QString db = createFreshDatabase();
    if (db.isEmpty())
        return ::testing::AssertionFailure() << "no fresh database could be made";
    if (loggedIn)
        KSGUI::SessionState::instance().authRef().auth_ok = true;
    const CatalogueParams p = catalogueParams();
    const ::testing::AssertionResult opened = openSessionOn(db, p.superuser, p.password);
    if (opened && dbName)
        *dbName = db;
    return opened;
}

// A test whose every case has the session on a database of its own; the connections close after.
class CatalogueSessionTest : public ::testing::Test
{
protected:
    explicit CatalogueSessionTest(bool loggedIn = false) : mLoggedIn(loggedIn) {}

    static void SetUpTestSuite() { initSettingsOnce(); }

    void SetUp() override { ASSERT_TRUE(openSessionOnFreshCatalogue(&mDbName, mLoggedIn)); }

    void TearDown() override
    {
        if (mLoggedIn)
            KSGUI::SessionState::instance().authRef().auth_ok = false;
        KSGUI::SessionState::instance().closeConnections();
    }

    QString mDbName;

private:
    const bool mLoggedIn;
};

} // namespace ksmtest
