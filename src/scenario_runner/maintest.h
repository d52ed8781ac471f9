#pragma once
// The test mode: reads the command-line options, runs the enabled scenarios against a live
// catalogue and composes the text report.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>

class MainTest : public QObject
{
    Q_OBJECT
public:
    static MainTest* getInstance();

    void analyseParameters(QStringList& parsList);
    bool runAllTests();
    std::string testsReport();

    QString host() const;
    void setSecs(unsigned int seconds);
    bool isFill() const;
    bool isClear() const;

    unsigned int pauseSeconds = 1;

private:
    MainTest() = default;
    Q_DISABLE_COPY(MainTest)

    QList<QPair<QString, bool>> classResults;
    bool overallResult = true;
    QString testListPath = QStringLiteral("../ksm2/tests/testlists.json");
    QString hostName;
    bool fillDb = false;
    bool clearDb = false;
};
