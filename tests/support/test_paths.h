#pragma once
// Paths that the test runner (tests/support/isolated and CMake) hands to every test.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ksmtest {

inline QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// The source tree, for fixtures stored beside the tests.
inline QString sourceDir()
{
    return env("KSM_SOURCE_DIR");
}
// The build tree, for programs such as ksm and kestrova-sim-server.
inline QString binaryDir()
{
    return env("KSM_BINARY_DIR");
}
// The per-test temporary folder (HOME and KESTROVA_ROOT lie inside it).
inline QString tempDir()
{
    return env("KSM_TEST_TMP");
}

// Whether ctest set the fixture up for this test ("catalogue", "sim_server"): then a service that
// cannot be reached is a fault, where a test run by hand without it may skip.
inline bool fixtureExpected(const QString& name)
{
    return env("KSM_FIXTURES").split(QLatin1Char(',')).contains(name);
}

} // namespace ksmtest

// Skips the test when the service its fixture starts is not there on a run by hand; under ctest,
// which set the fixture up, the test fails instead of passing without checking anything.
#define KSM_REQUIRE_FIXTURE(available, fixture, what)                                                        \
    do {                                                                                                     \
        if (!(available)) {                                                                                  \
            if (ksmtest::fixtureExpected(QStringLiteral(fixture)))                                           \
                GTEST_FAIL() << what << " (ctest set up the " fixture " fixture)";                           \
            GTEST_SKIP() << what;                                                                            \
        }                                                                                                    \
    } while (false)
