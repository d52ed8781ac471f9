#pragma once
// Paths that the test runner (tests/support/isolated and CMake) hands to every test.
#include <QByteArray>
#include <QString>

namespace ksmtest {

inline QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// The source tree, for fixtures stored beside the tests.
inline QString sourceDir() { return env("KSM_SOURCE_DIR"); }
// The build tree, for programs such as ksm and kestrova-sim-server.
inline QString binaryDir() { return env("KSM_BINARY_DIR"); }
// The per-test temporary folder (HOME and KESTROVA_ROOT lie inside it).
inline QString tempDir() { return env("KSM_TEST_TMP"); }

} // namespace ksmtest
