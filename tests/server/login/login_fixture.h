#pragma once
// The base of the login tests: the settings loaded once, cases skipped when the substitute server
// or the catalogue is not running, the notifier's assertions and warnings recorded, and the
// session logged out after every case.
#include "authorizer.h"
#include "catalogue_session.h"
#include "notifier.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class LoginFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ksmtest::initSettingsOnce(); }

    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(ksmtest::useSimServer() && ksmtest::catalogueAvailable(), "sim_server",
                            "the substitute server or the catalogue is not running");
        asserts = std::make_unique<QSignalSpy>(Notifier::getInstance(), &Notifier::hasAssert);
        warnings = std::make_unique<QSignalSpy>(Notifier::getInstance(), &Notifier::hasWarning);
    }

    void TearDown() override
    {
        Authorizer::getInstance()->logOut();
        // The alive timeout of the login is fetched on a thread of its own: the next login waits for its end.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return Authorizer::getInstance()->serverDataThread() == nullptr; }, 120000));
    }

    std::unique_ptr<QSignalSpy> asserts, warnings;
};
