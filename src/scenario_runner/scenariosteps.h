#pragma once
// What the scenario classes share: the session check, the pause, catalogue and server commands
// by test-function name, and the text of a refused server request.
#include "maintest.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtTest/QtTest>

#include <exception>
#include <functional>

namespace scenario {

bool sessionOpen();
// Blocks for `times` pauses of the runner's current length.
void stepPause(unsigned times = 1);

// The catalogue command of a test-function name; an empty value for a name that is no catalogue
// command, as for a command that failed.
QVariant runCatalogue(const QString& functionName, const QVariantList& args);
// Runs a catalogue command by number and notes the catalogue roles it created for the reset.
QVariant execCatalogue(int command, const QVariantList& args, bool retry = true);

// A server request's outcome: its value, or the server's (or the channel's) text when refused.
struct ServerAnswer
{
    QVariant value;
    QString refusal;
    bool accepted = false;

    // The number the reply carries ("Task 17 was added to a queue" carries 17); 0 when none.
    qint64 number() const;
};

ServerAnswer runServer(const QString& functionName, const QVariantList& args);

// The failure text of a server step, and a note of it for the run's report.
QString refused(const QString& className, const QString& check, const ServerAnswer& answer);

// "%1: %2" with the slot and the exception text.
QString exceptionText(const QString& slotName, const std::exception& e);

// The element at `index` becomes the run's host when it is exactly the host tag.
void substituteHost(QVariantList& params, int index);

// The key a create command answered; 0 when it answered none.
unsigned keyOf(const QVariant& created);

// The value of a single-value query on the main catalogue connection (built from quoted values
// only); invalid when it failed or found no row.
QVariant lookUp(const QString& statement);

// The create / read / update / delete steps that most scenario classes run per test of their
// slot. The key is the one the create command answered, so a scenario only touches its own rows.
struct CrudSteps
{
    QString className;
    QString slotName;
    QString add, get, update, remove;
    QString keyName;            // the key's name in the check texts
    bool blankAfterExec = true; // the update check text's form
    int hostIndex = -1;         // the create parameter that may hold the host tag
    bool deleteFlag = true;     // whether the delete gets the flag
    // The key as the read, update and delete steps name the row; the created key by default.
    std::function<QVariant(unsigned created)> keyValue;
    // Fills what the update's value list (the update's second parameter) must say of the row.
    std::function<void(QVariantList& values, unsigned created)> updateValues;
    // Runs after the update; may fail the test function.
    std::function<void(const TestSequence& test, const QVariant& key)> afterUpdate;
    // Runs when the iteration's own steps are done; may fail the test function.
    std::function<void(const TestSequence& test)> afterIteration;
};

// The session check, then `iteration` for every test of the class's slot, each inside the
// exception guard ("<failurePrefix>: <what>"); the first failure ends the slot.
void runIterations(const QString& className, const QString& slotName, unsigned pauseSeconds,
                   const std::function<void(const TestSequence&)>& iteration,
                   const QString& failurePrefix = QString());

// runIterations with the create / read / update / delete steps.
void runCrud(const CrudSteps& steps);

// "KSDbEnum::getInstance()->exec(MainTest::getInstance()->getCommand("<name>"), <args>)<tail>"
QString execText(const QString& name, const QString& args, const QString& tail, bool blank = false);

} // namespace scenario

// A failed check with a computed message ends the slot as QVERIFY2 does.
#define SCENARIO_CHECK(condition, message)                                                                   \
    do {                                                                                                     \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, qPrintable(message), __FILE__,         \
                            __LINE__))                                                                       \
            return;                                                                                          \
    } while (false)
