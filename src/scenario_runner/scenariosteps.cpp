/*
 * Runs scenario test slots against the catalogue and the server. runIterations is the outer loop:
 * it requires an open session, sets the pause length, then calls one function per configured
 * sequence and stops at the first failure. For plain create-read-update-delete scenarios that
 * function is crudIteration, steered by a CrudSteps description. Commands go by name through
 * runCatalogue or runServer, which check that the name belongs to their own command range. Failed
 * checks are described by execText or refused. The MainTest singleton is the shared state:
 * parameters, pause, fill option, notes and created roles.
 */
#include "scenariosteps.h"

#include "authorizer.h"
#include "ksdbenum.h"
#include "ksrequesttoserverenum.h"
#include "maintest.h"
#include "notifier.h"
#include "scenariolog.h"
#include "session.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <optional>

#include <unistd.h>

namespace scenario {

bool sessionOpen()
{
    return Authorizer::getInstance()->getAuth().auth_ok;
}

void stepPause(unsigned times)
{
    // Blocks the calling thread, so no Qt events are handled meanwhile. With pauseSeconds 1 and
    // times 3 it waits three seconds.
    sleep(MainTest::getInstance()->pauseSeconds * times);
}

namespace {

// The catalogue's roles; nothing when they cannot be read.
std::optional<QSet<QString>> catalogueRoles()
{
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(QStringLiteral("SELECT rolname FROM pg_roles")))
        return std::nullopt;
    QSet<QString> roles;
    while (query.next())
        roles.insert(query.value(0).toString());
    return roles;
}

} // namespace

// Compares the role list before and after the command and reports each new name to the runner. If
// either list cannot be read, nothing is noted; an empty set in place of the first would make
// every existing role look new. The command itself runs in either case.
QVariant execCatalogue(int command, const QVariantList& args, bool retry)
{
    const std::optional<QSet<QString>> before = sessionOpen() ? catalogueRoles() : std::nullopt;
    const QVariant result = KSDbEnum::getInstance()->exec(command, args, retry);
    if (before) {
        if (const std::optional<QSet<QString>> after = catalogueRoles())
            for (const QString& role : *after - *before)
                MainTest::getInstance()->noteCreatedRole(role);
    }
    return result;
}

QVariant runCatalogue(const QString& functionName, const QVariantList& args)
{
    const int command = MainTest::getCommand(functionName);
    // The range is half open, with Count excluded. The invalid QVariant returned for a foreign
    // command converts to 0, false or an empty list, so the callers' checks fail on it.
    if (command < KSDbEnum::RemoveArchiveByRecordId || command >= KSDbEnum::Count) {
        qCWarning(lcScenario).noquote() << QStringLiteral("%1 is not a catalogue command").arg(functionName);
        return QVariant();
    }
    return execCatalogue(command, args);
}

// Takes a reply that converts to a number as it is, otherwise the first run of digits in its text:
// "task 42 of 50" gives 42. Without digits the result is 0, which callers treat as no task.
qint64 ServerAnswer::number() const
{
    bool ok = false;
    const qint64 plain = value.toLongLong(&ok);
    if (ok)
        return plain;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\d+")).match(value.toString());
    return match.hasMatch() ? match.captured().toLongLong() : 0;
}

ServerAnswer runServer(const QString& functionName, const QVariantList& args)
{
    ServerAnswer answer;
    const int command = MainTest::getCommand(functionName);
    if (command < KSRequestToServerEnum::MSG_LS || command >= KSRequestToServerEnum::Count) {
        answer.refusal = QStringLiteral("%1 is not a server command").arg(functionName);
        return answer;
    }
    // The request layer hands a refusal's text only to the notifier.
    Notifier* notifier = Notifier::getInstance();
    // The first non-empty message wins; later ones are dropped.
    auto keep = [&answer](QString message, QString, QVariantList) {
        if (answer.refusal.isEmpty())
            answer.refusal = message;
    };
    // Direct connections run the handler inside the emit, so the refusal is already stored when
    // exec returns.
    const QMetaObject::Connection warning =
        QObject::connect(notifier, &Notifier::hasWarning, notifier, keep, Qt::DirectConnection);
    const QMetaObject::Connection error =
        QObject::connect(notifier, &Notifier::hasError, notifier, keep, Qt::DirectConnection);
    const QMetaObject::Connection assertion =
        QObject::connect(notifier, &Notifier::hasAssert, notifier, keep, Qt::DirectConnection);
    answer.value = KSRequestToServerEnum::getInstance()->exec(command, args, QVariantList());
    // The handlers hold a reference to the local answer and must not outlive this call.
    QObject::disconnect(warning);
    QObject::disconnect(error);
    QObject::disconnect(assertion);
    answer.accepted = answer.value.isValid() && answer.refusal.isEmpty();
    if (answer.accepted)
        qCDebug(lcScenario).noquote()
            << QStringLiteral("Server answered %1: %2").arg(functionName, answer.value.toString());
    return answer;
}

// Covers both failures of a server step: a refusal, and an accepted reply without a number. It
// also adds the reason to the runner's notes, so calling it has a side effect.
QString refused(const QString& className, const QString& check, const ServerAnswer& answer)
{
    const QString reason =
        answer.accepted ? QStringLiteral("the reply carries no task number: %1").arg(answer.value.toString())
                        : QStringLiteral("the server refused: %1").arg(answer.refusal);
    MainTest::getInstance()->addNote(className, reason);
    return QStringLiteral("%1 (%2)").arg(check, reason);
}

QString exceptionText(const QString& slotName, const std::exception& e)
{
    return QStringLiteral("%1: %2").arg(slotName, QString::fromUtf8(e.what()));
}

// Changes the value only if it equals the host tag, so an explicitly configured host stays. A
// negative or too large index leaves the list alone.
void substituteHost(QVariantList& params, int index)
{
    if (index >= 0 && index < params.size() && params.at(index).toString() == MainTest::hostnameTag())
        params[index] = QVariant(MainTest::getInstance()->host());
}

// Zero stands for no key: 17 stays 17, while -1, 0 and non-numeric text give 0.
unsigned keyOf(const QVariant& created)
{
    bool ok = false;
    const int key = created.toInt(&ok);
    return ok && key > 0 ? unsigned(key) : 0;
}

// Returns the first column of the first row. A failed statement and an empty result both give an
// invalid QVariant, so callers cannot tell them apart.
QVariant lookUp(const QString& statement)
{
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(statement) || !query.first())
        return QVariant();
    return query.value(0);
}

// Builds the text of a failed check: name getRule, args parList and tail .toInt() end in
// getCommand("getRule"), parList).toInt(). The blank flag affects only this text, never the
// command.
QString execText(const QString& name, const QString& args, const QString& tail, bool blank)
{
    return QStringLiteral(
               "KSDbEnum::getInstance()->exec(%1MainTest::getInstance()->getCommand(\"%2\"), %3)%4")
        .arg(blank ? QStringLiteral(" ") : QString(), name, args, tail);
}

namespace {

void crudIteration(const CrudSteps& s, const TestSequence& test)
{
    MainTest* runner = MainTest::getInstance();
    QVariantList parList = runner->getParams(test, s.add);
    substituteHost(parList, s.hostIndex);
    const unsigned created = keyOf(runCatalogue(s.add, parList));
    SCENARIO_CHECK(created != 0, execText(s.add, QStringLiteral("parList"), QStringLiteral(".toInt()")));
    stepPause();

    // A keyValue function supplies one key for all commands. Without it the number goes as int to
    // get and delete, but as uint to update.
    const QVariant key = s.keyValue ? s.keyValue(created) : QVariant(int(created));
    const QVariant updateKey = s.keyValue ? key : QVariant(uint(created));
    SCENARIO_CHECK(!runCatalogue(s.get, {key}).toList().isEmpty(),
                   QLatin1Char('!') +
                       execText(s.get,
                                s.keyValue
                                    ? QStringLiteral("QVariantList{%1}").arg(s.keyName)
                                    : QStringLiteral("QVariantList{static_cast<int>(%1)}").arg(s.keyName),
                                QStringLiteral(".toList().isEmpty()")));
    stepPause();

    parList = runner->getParams(test, s.update);
    if (!parList.isEmpty())
        parList[0] = updateKey;
    // The second update parameter holds the list of new values. toList() copies it, hence the
    // write back; the callback receives the created number even when keyValue supplies another
    // key.
    if (s.updateValues && parList.size() > 1) {
        QVariantList values = parList.at(1).toList();
        s.updateValues(values, created);
        parList[1] = values;
    }
    SCENARIO_CHECK(
        runCatalogue(s.update, parList).toBool(),
        execText(s.update, QStringLiteral("parList"), QStringLiteral(".toBool()"), s.blankAfterExec));
    stepPause();

    if (s.afterUpdate) {
        s.afterUpdate(test, key);
        // A QtTest failure inside the callback does not end this function, so the state is asked
        // for; returning here skips the delete and afterIteration.
        if (QTest::currentTestFailed())
            return;
    }
    if (!runner->isFill()) {
        runCatalogue(s.remove, s.deleteFlag ? QVariantList{key, true} : QVariantList{key});
        stepPause();
    }
    if (s.afterIteration)
        s.afterIteration(test);
}

} // namespace

void runIterations(const QString& className, const QString& slotName, unsigned pauseSeconds,
                   const std::function<void(const TestSequence&)>& iteration, const QString& failurePrefix)
{
    // On failure QVERIFY2 returns from this function, before any sequence is fetched.
    QVERIFY2(sessionOpen(), "Authorizer::getInstance()->getAuth().auth_ok");
    MainTest* runner = MainTest::getInstance();
    const QList<TestSequence> tests = runner->getTests(className, slotName);
    runner->setSecs(pauseSeconds);
    for (const TestSequence& test : tests) {
        try {
            iteration(test);
        } catch (const std::exception& e) {
            // An exception derived from std::exception becomes a test failure and ends the loop.
            // Its text starts with failurePrefix, or with the slot name if the prefix is empty.
            QFAIL(qPrintable(exceptionText(failurePrefix.isEmpty() ? slotName : failurePrefix, e)));
        }
        if (QTest::currentTestFailed())
            return;
    }
}

void runCrud(const CrudSteps& steps)
{
    runIterations(steps.className, steps.slotName, 1,
                  [&steps](const TestSequence& test) { crudIteration(steps, test); });
}

} // namespace scenario
