/*
 * Provides the common base for the tape tests. SetUp first runs the session's own setup, then
 * requires the substitute server, points the session at the local host with super-user rights and
 * inserts pool 7. A derived SetUp has to call this one before its own inserts and return if the
 * test was skipped.
 */
#pragma once
// A logged-in session on a fresh catalogue with a tape pool, and the substitute server in reach.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "qt_print.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

namespace tapetest {

using namespace ksmtest;

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
const QString MS = QStringLiteral("kestrova-media"); // media server 1
const QString POOL = QStringLiteral("Tapes");

class TapeTest : public ksmtest::CatalogueSessionTest
{
protected:
    TapeTest() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        KSM_REQUIRE_FIXTURE(ksmtest::useSimServer(), "sim_server", "the substitute server is not running");
        AuthData& a = KSGUI::SessionState::instance().authRef();
        a.host = QStringLiteral("127.0.0.1");
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
        // The row has to agree with POOL and MS, since tests pass the pool by name.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_list (id, pool_name, pool_type, media_server) "
                                        "VALUES (7, 'Tapes', 6, 1)")));
    }

    static QString user() { return KSGUI::SessionState::instance().authRef().username; }
    static QString password() { return KSGUI::SessionState::instance().authRef().password; }
};

} // namespace tapetest
