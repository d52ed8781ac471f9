#include "maintest.h"

#include "authorizer.h"

#include <QDateTime>
#include <QDebug>

namespace {

QString installationRoot()
{
    const QString root = qEnvironmentVariable("KESTROVA_ROOT");
    return root.isEmpty() ? QStringLiteral("/opt/kestrova") : root;
}

} // namespace

MainTest* MainTest::getInstance()
{
    static MainTest instance;
    return &instance;
}

void MainTest::analyseParameters(QStringList& parsList)
{
    Q_ASSERT_X(!parsList.empty(), "MainTest::analyseParameters", "!parsList.empty()");

    // Each pass applies the first option it recognises and removes it; repeated until a pass
    // finds nothing, so options take effect in list order.
    bool recognised = true;
    while (recognised && !parsList.isEmpty()) {
        recognised = false;
        for (int i = 0; i < parsList.size() && !recognised; ++i) {
            const QString arg = parsList.at(i);
            const bool hasValue = i + 1 < parsList.size();
            if (arg == QLatin1String("-p") || arg == QLatin1String("-password") ||
                arg == QLatin1String("password")) {
                if (hasValue)
                    Authorizer::getInstance()->setDevPassword(parsList.takeAt(i + 1));
                parsList.removeAt(i);
                recognised = true;
            } else if (arg == QLatin1String("host") || arg == QLatin1String("-host")) {
                if (hasValue)
                    hostName = parsList.takeAt(i + 1);
                parsList.removeAt(i);
                recognised = true;
            } else if (arg == QLatin1String("path") || arg == QLatin1String("-path")) {
                testListPath = installationRoot() + QStringLiteral("/rc/tests/testlists.json");
                parsList.removeAt(i);
                recognised = true;
            } else if (arg == QLatin1String("clear") || arg == QLatin1String("-clear")) {
                clearDb = true;
                parsList.removeAt(i);
                recognised = true;
            } else if (arg == QLatin1String("fill") || arg == QLatin1String("-fill")) {
                fillDb = true;
                parsList.removeAt(i);
                recognised = true;
            }
        }
    }

    qDebug() << "KSM2 TESTS #####################"
             << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    qDebug() << "The following input parameters were received from command line:";
    qDebug() << "Host:" << hostName << "Path:" << testListPath << "DB clear:" << clearDb
             << "DB fill:" << fillDb;
    qDebug() << "";
}

bool MainTest::runAllTests()
{
    // No scenario class is registered and no test list is loaded yet: nothing runs and the
    // result is a failure, as for a missing list.
    overallResult = !classResults.isEmpty();
    return overallResult;
}

std::string MainTest::testsReport()
{
    const std::string hashes(52, '#');
    const std::string hyphens(52, '-');
    std::string report = hashes + "\n";
    report += "########### TESTS DEBUGGING STARTED ################\n\n";
    report += "----------- Total tests result: " + std::string(overallResult ? "OK!" : "NOK") +
              " ----------------\n\n";
    report += hyphens + "\n";
    for (const auto& entry : classResults) {
        report += "###### Test : " + entry.first.toStdString() + " is " +
                  (entry.second ? "completed: OK!" : "incompleted: NOK") + " \n";
        report += hyphens + "\n";
    }
    report += "\n########### TESTS DEBUGGING ENDED ##################\n";
    report += hashes + "\n";
    return report;
}

QString MainTest::host() const
{
    return hostName;
}

void MainTest::setSecs(unsigned int seconds)
{
    pauseSeconds = seconds;
}

bool MainTest::isFill() const
{
    return fillDb;
}

bool MainTest::isClear() const
{
    return clearDb;
}
