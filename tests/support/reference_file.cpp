#include "reference_file.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace ksmtest {

QString lineDifference(const QStringList& expected, const QStringList& actual)
{
    // Longest common subsequence, table from the ends; the files are small.
    const int n = expected.size();
    const int m = actual.size();
    std::vector<std::vector<int>> common(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            common[size_t(i)][size_t(j)] =
                expected.at(i) == actual.at(j)
                    ? common[size_t(i + 1)][size_t(j + 1)] + 1
                    : std::max(common[size_t(i + 1)][size_t(j)], common[size_t(i)][size_t(j + 1)]);
    QString out;
    int i = 0;
    int j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected.at(i) == actual.at(j)) {
            ++i;
            ++j;
        } else if (j < m && (i == n || common[size_t(i)][size_t(j + 1)] > common[size_t(i + 1)][size_t(j)])) {
            out += QStringLiteral("%1 + %2\n").arg(i + 1, 4).arg(actual.at(j));
            ++j;
        } else {
            out += QStringLiteral("%1 - %2\n").arg(i + 1, 4).arg(expected.at(i));
            ++i;
        }
    }
    return out;
}

::testing::AssertionResult matchesReference(const QString& path, const QByteArray& actual)
{
    if (qEnvironmentVariableIsSet("KSM_WRITE_GOLDEN")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual) != actual.size())
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no reference file " << path.toStdString()
                                             << " (KSM_WRITE_GOLDEN=1 writes it); the text was:\n"
                                             << actual.toStdString();
    const QByteArray expected = file.readAll();
    if (expected == actual)
        return ::testing::AssertionSuccess();
    const QStringList a = QString::fromUtf8(expected).split(QLatin1Char('\n'));
    const QStringList b = QString::fromUtf8(actual).split(QLatin1Char('\n'));
    return ::testing::AssertionFailure() << path.toStdString() << " differs (- reference, + actual):\n"
                                         << lineDifference(a, b).toStdString();
}

::testing::AssertionResult matchesReference(const QString& path, const QStringList& lines)
{
    return matchesReference(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace ksmtest
