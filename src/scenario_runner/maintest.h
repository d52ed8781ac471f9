#pragma once
// The test mode: reads the command-line options and the test list, runs the enabled scenarios
// against a live catalogue and composes the text report; scenarios take their tests, command
// numbers and the catalogue reset from it.
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>
#include <vector>

struct TestFunction
{
    QString name;
    QVariantList parameters;
};

using TestSequence = std::vector<TestFunction>;

class MainTest : public QObject
{
    Q_OBJECT
public:
    // What getCommand answers for a name that is not in the table: no command has this number.
    static constexpr int unknownCommand = -1;

    static MainTest* getInstance();

    void analyseParameters(QStringList& parsList);
    bool runAllTests();
    void registerTestTypes();
    bool parseFromJSON();
    bool runTest(const QString& className);
    std::string testsReport();

    QList<TestSequence> getTests(const QString& className, const QString& slotName) const;
    QVariantList getParams(const TestSequence& test, const QString& name) const;
    QStringList getFunctionNames(const TestSequence& test) const;

    static int getCommand(const QString& name);
    // Every test-function name with its command number.
    static const QMap<QString, int>& commandNames();
    // The reset's tables with the largest key each keeps, in the order they are cleared.
    static const QList<QPair<QString, int>>& resetBaselines();
    unsigned int getLastIdByTableName(const QString& table);
    // Clears the reset's tables down to their baselines. Of the catalogue roles it drops only those
    // this run created (see noteCreatedRole) whose users rows the reset deletes: a catalogue user
    // the run did not make keeps its login.
    bool resetDB();
    // A catalogue role that a command of this run created.
    void noteCreatedRole(const QString& role);

    QString host() const;
    static QString hostnameTag();
    static QString passwordTag();
    void setSecs(unsigned int seconds);
    // A line for the report under the running class's result (a server's refusal, say).
    void addNote(const QString& className, const QString& note);
    bool isFill() const;
    bool isClear() const;

    // Test access: the list file to read, the state of a fresh start, and why a list was refused.
    void setTestListPath(const QString& path);
    void resetState();
    QString loadError() const;

    unsigned int pauseSeconds = 1;

private:
    MainTest() = default;
    Q_DISABLE_COPY(MainTest)

    bool loadFailed(const QString& problem);

    using SlotTable = QMultiMap<QString, TestSequence>;

    QList<QPair<QString, bool>> classResults;
    QList<QStringList> classNotes;
    int runningEntry = -1;
    QMap<QString, SlotTable> testTable;
    bool overallResult = true;
    QString testListPath = QStringLiteral("../ksm2/tests/testlists.json");
    QString hostName;
    bool fillDb = false;
    bool clearDb = false;
    QString listProblem;
    QSet<QString> createdRoles;
};
