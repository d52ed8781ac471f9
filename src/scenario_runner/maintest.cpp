/*
 * Runs the scenarios named in a JSON list and reports how they went, with one MainTest instance
 * holding tests and results. analyseParameters comes first, as it can change the list path.
 * runAllTests then registers the scenario classes, which also reads the list into classResults and
 * testTable, and runs the classes one by one through QTest. Meanwhile scenarios fetch their data
 * with getTests and getParams and add report lines with addNote; testsReport makes the text
 * afterwards. State stays until resetState, so a second run needs that call first.
 */
#include "maintest.h"

#include <algorithm>

#include "authorizer.h"
#include "authtest.h"
#include "bandwidthtest.h"
#include "checkdisrecplantest.h"
#include "clientgroupstest.h"
#include "clientstest.h"
#include "cloudstoragetest.h"
#include "disasterrecoveryplantest.h"
#include "dynamicpoolgroupstest.h"
#include "exportimporttest.h"
#include "globconftest.h"
#include "lcstoragetest.h"
#include "mediaserverstest.h"
#include "policiestest.h"
#include "poolstest.h"
#include "remotereplicstest.h"
#include "reportstest.h"
#include "rulestest.h"
#include "scenariolog.h"
#include "tapelibrariestest.h"
#include "universaltest.h"
#include "urgentbackuptest.h"
#include "usersgroupstest.h"
#include "userstest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QtTest/QtTest>

#include <exception>
#include <memory>

namespace {

QString installationRoot()
{
    // A variable that is set but empty counts as not set, since both give an empty string.
    const QString root = qEnvironmentVariable("KESTROVA_ROOT");
    return root.isEmpty() ? QStringLiteral("/opt/kestrova") : root;
}

// The scenario classes this build has, registered under their class names. Only these names are
// ever created: a meta-type of another kind cast to a test object would crash.
QStringList& scenarioNames()
{
    static QStringList names;
    return names;
}

template <class T> void registerScenario(const char* name)
{
    // The name has to equal the classname in the test list, because runTest finds the type by that
    // text.
    qRegisterMetaType<T>(name);
    if (!scenarioNames().contains(QLatin1String(name)))
        scenarioNames() << QLatin1String(name);
}

// A key that, when present, must hold a value of the given kind.
bool wrongKind(const QJsonObject& object, const char* key, QJsonValue::Type kind)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key passes and later reads as empty, but an explicit null has a type of its own
    // and is refused.
    return !value.isUndefined() && value.type() != kind;
}

// "enabled" counts only as a whole number other than 0.
bool isEnabled(const QJsonObject& entry)
{
    return entry.value(QLatin1String("enabled")).toInt(0) != 0;
}

// How many tests of a slot are read: all for null, the first n for a whole number, none else.
// Never more than are listed: a number beyond the list would only add empty tests, up to billions.
int testsToRead(const QJsonObject& slot, int listed)
{
    const QJsonValue number = slot.value(QLatin1String("testsnumber"));
    // A missing key is Undefined, not Null, so it does not land here and ends at 0.
    if (number.isNull())
        return listed;
    // toInt(0) gives 0 for a number that is not whole, so the comparison fails for it. With 3
    // tests listed, 2 gives 2, 10 gives 3 and 2.5 gives 0; -1 stays -1, and the caller's loop then
    // makes no pass.
    if (number.isDouble() && number.toDouble() == double(number.toInt(0)))
        return std::min(number.toInt(0), listed);
    return 0;
}

// Parameters as the scenarios expect them: every JSON number a double, whatever its form, and
// the text NULL a missing value.
QVariant parameterValue(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    // Elements go through this same function, so numbers and NULL texts inside nested lists are
    // converted too.
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue& element : value.toArray())
            list << parameterValue(element);
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        // Held in a variable so that both iterators belong to one object that outlives the loop.
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), parameterValue(it.value()));
        return map;
    }
    // The lists write a missing value as the text NULL; the commands take a null value for it.
    if (value.isString() && value.toString() == QLatin1String("NULL"))
        return QVariant();
    // Booleans, other texts and JSON null arrive here, as does a missing key, which becomes an
    // invalid QVariant.
    return value.toVariant();
}

} // namespace

MainTest* MainTest::getInstance()
{
    static MainTest instance;
    return &instance;
}

// Takes the options it knows out of parsList and leaves the rest to the caller. With {host, srv1,
// x, fill} the first pass sets hostName to srv1 and removes two elements, the second sets fillDb
// and removes fill, the third finds nothing, and {x} remains.
void MainTest::analyseParameters(QStringList& parsList)
{
    Q_ASSERT_X(!parsList.empty(), "MainTest::analyseParameters", "!parsList.empty()");

    // Each pass applies the first option it recognises and removes it; repeated until a pass
    // finds nothing, so options take effect in list order.
    bool recognised = true;
    while (recognised && !parsList.isEmpty()) {
        recognised = false;
        // Stops at the first hit because a removal shifts the elements behind it; the next pass
        // starts again at index 0.
        for (int i = 0; i < parsList.size() && !recognised; ++i) {
            const QString arg = parsList.at(i);
            const bool hasValue = i + 1 < parsList.size();
            if (arg == QLatin1String("-p") || arg == QLatin1String("-password") ||
                arg == QLatin1String("password")) {
                // The value is taken while the option still stands at index i; removing the option
                // first would shift the value. An option in last place has no value and is just
                // removed.
                if (hasValue)
                    Authorizer::getInstance()->setDevPassword(parsList.takeAt(i + 1));
                parsList.removeAt(i);
                recognised = true;
            } else if (arg == QLatin1String("host") || arg == QLatin1String("-host")) {
                // The next element becomes the host whatever it says: host followed by fill sets
                // hostName to fill and leaves fillDb alone.
                if (hasValue)
                    hostName = parsList.takeAt(i + 1);
                parsList.removeAt(i);
                recognised = true;
            } else if (arg == QLatin1String("path") || arg == QLatin1String("-path")) {
                // Takes no value: it switches to the list under the installation root, and the
                // element after it stays in parsList to be judged by itself.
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

    qCDebug(lcScenario) << "KSM2 TESTS #####################"
                        << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    qCDebug(lcScenario) << "The following input parameters were received from command line:";
    qCDebug(lcScenario) << "Host:" << hostName << "Path:" << testListPath << "DB clear:" << clearDb
                        << "DB fill:" << fillDb;
    qCDebug(lcScenario) << "";
}

// Makes the scenario classes known to runTest, then reads the test list. A new scenario class
// needs a line here, or runTest refuses its name.
void MainTest::registerTestTypes()
{
    registerScenario<AuthTest>("AuthTest");
    registerScenario<UrgentBackupTest>("UrgentBackupTest");
    registerScenario<RulesTest>("RulesTest");
    registerScenario<PoliciesTest>("PoliciesTest");
    registerScenario<GlobConfTest>("GlobConfTest");
    registerScenario<RemoteReplicsTest>("RemoteReplicsTest");
    registerScenario<DisasterRecoveryPlanTest>("DisasterRecoveryPlanTest");
    registerScenario<CheckDisRecPlanTest>("CheckDisRecPlanTest");
    registerScenario<PoolsTest>("PoolsTest");
    registerScenario<DynamicPoolGroupsTest>("DynamicPoolGroupsTest");
    registerScenario<LCStorageTest>("LCStorageTest");
    registerScenario<CloudStorageTest>("CloudStorageTest");
    registerScenario<TapeLibrariesTest>("TapeLibrariesTest");
    registerScenario<BandwidthTest>("BandwidthTest");
    registerScenario<ClientsTest>("ClientsTest");
    registerScenario<ClientGroupsTest>("ClientGroupsTest");
    registerScenario<UsersTest>("UsersTest");
    registerScenario<UsersGroupsTest>("UsersGroupsTest");
    registerScenario<MediaServersTest>("MediaServersTest");
    registerScenario<ReportsTest>("ReportsTest");
    registerScenario<ExportImportTest>("ExportImportTest");
    registerScenario<UniversalTest>("UniversalTest");
    // The result is not needed here: a refused list leaves classResults empty, which runAllTests
    // counts as a failure.
    parseFromJSON();
}

// Returns false so that parseFromJSON can record the problem, drop earlier results and leave in
// one statement.
bool MainTest::loadFailed(const QString& problem)
{
    // A list that is not whole runs nothing: half a list could run scenarios out of their order.
    listProblem = problem;
    classResults.clear();
    testTable.clear();
    overallResult = false;
    qCWarning(lcScenario).noquote() << QStringLiteral("Test list \"%1\": %2").arg(testListPath, problem);
    return false;
}

// Checks the list level by level, from classes to slots, tests and functions, and gathers it in
// local variables; the members are filled after the last check. A wrong kind ends in loadFailed
// with a path such as [2].slots[0].tests[1].functions[3]. Empty slots, tests and functions arrays
// are logged but accepted.
bool MainTest::parseFromJSON()
{
    QFile file(testListPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcScenario) << "Cant open json file with tests";
        return loadFailed(QStringLiteral("cannot be opened: %1").arg(file.errorString()));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(lcScenario) << parseError.errorString();
        return loadFailed(QStringLiteral("is not JSON: %1 at offset %2")
                              .arg(parseError.errorString())
                              .arg(parseError.offset));
    }
    // array() is empty also when the top level is an object, so one test covers both cases and the
    // message tells them apart.
    const QJsonArray classes = document.array();
    if (classes.isEmpty()) {
        qCWarning(lcScenario) << "jsonClassArray is empty";
        return loadFailed(document.isArray() ? QStringLiteral("holds no class entry")
                                             : QStringLiteral("is not an array of class entries"));
    }

    QList<QPair<QString, bool>> results;
    QMap<QString, SlotTable> tables;
    for (int c = 0; c < classes.size(); ++c) {
        const QString at = QStringLiteral("[%1]").arg(c);
        if (!classes.at(c).isObject()) {
            qCWarning(lcScenario) << classes.at(c) << " jsonClassArray's element is not an object!";
            return loadFailed(QStringLiteral("entry %1 is not an object").arg(at));
        }
        const QJsonObject entry = classes.at(c).toObject();
        if (wrongKind(entry, "classname", QJsonValue::String))
            return loadFailed(QStringLiteral("entry %1.classname is not a text").arg(at));
        // A disabled entry is checked no further, so mistakes in its slots do not refuse the list.
        if (!isEnabled(entry))
            continue;
        const QString className = entry.value(QLatin1String("classname")).toString();
        // Added ahead of the slot checks, so an enabled class without slots still runs and gets
        // its line in the report.
        results.append({className, false});
        if (wrongKind(entry, "slots", QJsonValue::Array))
            return loadFailed(QStringLiteral("entry %1.slots is not an array").arg(at));
        const QJsonArray slotArray = entry.value(QLatin1String("slots")).toArray();
        if (slotArray.isEmpty()) {
            qCWarning(lcScenario) << classes.at(c) << "jsonSlotsArray is empty";
            continue;
        }
        // A multimap, because the tests of a slot are separate values under the same slotname.
        SlotTable slotTable;
        for (int s = 0; s < slotArray.size(); ++s) {
            const QString slotAt = QStringLiteral("%1.slots[%2]").arg(at).arg(s);
            if (!slotArray.at(s).isObject())
                return loadFailed(QStringLiteral("entry %1 is not an object").arg(slotAt));
            const QJsonObject slot = slotArray.at(s).toObject();
            if (wrongKind(slot, "slotname", QJsonValue::String))
                return loadFailed(QStringLiteral("entry %1.slotname is not a text").arg(slotAt));
            if (wrongKind(slot, "tests", QJsonValue::Array))
                return loadFailed(QStringLiteral("entry %1.tests is not an array").arg(slotAt));
            const QString slotName = slot.value(QLatin1String("slotname")).toString();
            const QJsonArray tests = slot.value(QLatin1String("tests")).toArray();
            if (tests.isEmpty())
                qCWarning(lcScenario) << slotArray.at(s) << "jsonTestsArray is empty";
            const int count = testsToRead(slot, tests.size());
            for (int t = 0; t < count; ++t) {
                const QString testAt = QStringLiteral("%1.tests[%2]").arg(slotAt).arg(t);
                const QJsonValue test = tests.at(t);
                if (!test.isObject())
                    return loadFailed(QStringLiteral("entry %1 is not an object").arg(testAt));
                if (wrongKind(test.toObject(), "functions", QJsonValue::Array))
                    return loadFailed(QStringLiteral("entry %1.functions is not an array").arg(testAt));
                const QJsonArray functions = test.toObject().value(QLatin1String("functions")).toArray();
                if (functions.isEmpty())
                    qCWarning(lcScenario) << "jsonFunctionsArray is empty";
                TestSequence sequence;
                for (int f = 0; f < functions.size(); ++f) {
                    const QString functionAt = QStringLiteral("%1.functions[%2]").arg(testAt).arg(f);
                    if (!functions.at(f).isObject())
                        return loadFailed(QStringLiteral("entry %1 is not an object").arg(functionAt));
                    const QJsonObject function = functions.at(f).toObject();
                    if (wrongKind(function, "functionname", QJsonValue::String))
                        return loadFailed(
                            QStringLiteral("entry %1.functionname is not a text").arg(functionAt));
                    if (wrongKind(function, "parameters", QJsonValue::Array))
                        return loadFailed(
                            QStringLiteral("entry %1.parameters is not an array").arg(functionAt));
                    // A missing parameters key becomes an invalid QVariant, whose toList is empty,
                    // so the function is stored without parameters.
                    sequence.push_back(
                        {function.value(QLatin1String("functionname")).toString(),
                         parameterValue(function.value(QLatin1String("parameters"))).toList()});
                }
                slotTable.insert(slotName, sequence);
            }
        }
        // Replaces a table of the same name: when a class is enabled twice with slots, both of its
        // runs see the later entry's tests.
        tables.insert(className, slotTable);
    }
    // Appended in list order, which is the order of the runs. A second parse without resetState
    // adds the entries again.
    classResults.append(results);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        testTable.insert(it.key(), it.value());
    return true;
}

// Runs one scenario object and returns true when QTest counts no failure. The class must have been
// registered before; an unknown name gives false, not an exception.
bool MainTest::runTest(const QString& className)
{
    const int type = scenarioNames().contains(className)
                         ? QMetaType::type(className.toLocal8Bit().constData())
                         : int(QMetaType::UnknownType);
    if (type == QMetaType::UnknownType) {
        qCWarning(lcScenario).noquote() << QStringLiteral("No scenario class is named %1").arg(className);
        return false;
    }
    void* object = QMetaType::create(type);
    // Starts as a failure, so a run that ends in an exception is not taken for a pass.
    int failed = 1;
    try {
        // An argument count of 0 keeps the program's own options away from QTest.
        failed = QTest::qExec(static_cast<QObject*>(object), 0, nullptr);
    } catch (const std::exception& e) {
        qCWarning(lcScenario).noquote() << QStringLiteral("Scenario %1 ended with an exception: %2")
                                               .arg(className, QString::fromUtf8(e.what()));
    } catch (...) {
        qCWarning(lcScenario).noquote()
            << QStringLiteral("Scenario %1 ended with an exception").arg(className);
    }
    // Reached after an exception too, since both handlers end normally; the object was created
    // here and is freed here.
    QMetaType::destroy(type, object);
    return failed == 0;
}

// Returns true only if at least one class was enabled and all of them passed. A failing class does
// not stop those after it.
bool MainTest::runAllTests()
{
    // The catalogue driver is a plugin, and plugins load only under an application object.
    std::unique_ptr<QCoreApplication> application;
    // Static because QCoreApplication keeps a reference to argc, and argv must stay valid as long
    // as it exists.
    static int argc = 1;
    static char programName[] = "ksm";
    static char* argv[] = {programName, nullptr};
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);

    registerTestTypes();
    // False from the start for an empty list, so a refused list or one with nothing enabled is not
    // reported as OK.
    overallResult = !classResults.isEmpty();
    classNotes.clear();
    // One empty list per entry, so that classNotes and classResults share their index, which
    // addNote and testsReport rely on.
    for (int i = 0; i < classResults.size(); ++i)
        classNotes << QStringList();
    for (int i = 0; i < classResults.size(); ++i) {
        runningEntry = i;
        classResults[i].second = runTest(classResults[i].first);
        // runTest has already been called at this point, so the && skips no class.
        overallResult = overallResult && classResults[i].second;
    }
    runningEntry = -1;
    return overallResult;
}

// Works from the stored results alone. Before a run overallResult still has its initial true, so
// the text means something only after runAllTests.
std::string MainTest::testsReport()
{
    const std::string hashes(52, '#');
    const std::string hyphens(52, '-');
    std::string report = hashes + "\n";
    report += "########### TESTS DEBUGGING STARTED ################\n\n";
    report += "----------- Total tests result: " + std::string(overallResult ? "OK!" : "NOK") +
              " ----------------\n\n";
    if (!listProblem.isEmpty())
        report += "Test list \"" + testListPath.toStdString() + "\" " + listProblem.toStdString() + "\n\n";
    report += hyphens + "\n";
    for (int i = 0; i < classResults.size(); ++i) {
        const auto& entry = classResults.at(i);
        report += "###### Test : " + entry.first.toStdString() + " is " +
                  (entry.second ? "completed: OK!" : "incompleted: NOK") + " \n";
        // value(i) gives an empty list for an index that does not exist, as before the first run.
        for (const QString& note : classNotes.value(i))
            report += "       " + note.toStdString() + "\n";
        report += hyphens + "\n";
    }
    report += "\n########### TESTS DEBUGGING ENDED ##################\n";
    report += hashes + "\n";
    return report;
}

QList<TestSequence> MainTest::getTests(const QString& className, const QString& slotName) const
{
    const auto table = testTable.constFind(className);
    if (table == testTable.constEnd())
        return {};
    // QMultiMap puts the value inserted last at the front, so tests listed as a, b, c come back as
    // c, b, a.
    return table->values(slotName);
}

// Searches from the front, so of two functions with the same name the first counts. The empty list
// for a missing name looks like that of a function without parameters; only the log tells them
// apart.
QVariantList MainTest::getParams(const TestSequence& test, const QString& name) const
{
    for (const TestFunction& function : test)
        if (function.name == name)
            return function.parameters;
    qCWarning(lcScenario).noquote() << QStringLiteral("The test has no function %1").arg(name);
    return {};
}

QStringList MainTest::getFunctionNames(const TestSequence& test) const
{
    QStringList names;
    for (const TestFunction& function : test)
        names << function.name;
    return names;
}

QString MainTest::host() const
{
    return hostName;
}

QString MainTest::hostnameTag()
{
    return QStringLiteral("@hostname");
}

QString MainTest::passwordTag()
{
    return QStringLiteral("@password");
}

void MainTest::setSecs(unsigned int seconds)
{
    pauseSeconds = seconds;
}

// Goes by the running entry's index, so a class listed twice keeps the notes of its runs apart.
// Outside a run, or under another class name, the note goes to the log instead.
void MainTest::addNote(const QString& className, const QString& note)
{
    if (runningEntry >= 0 && runningEntry < classNotes.size() &&
        classResults.at(runningEntry).first == className)
        classNotes[runningEntry] << note;
    else
        qCWarning(lcScenario).noquote() << className << note;
}

bool MainTest::isFill() const
{
    return fillDb;
}

bool MainTest::isClear() const
{
    return clearDb;
}

void MainTest::setTestListPath(const QString& path)
{
    testListPath = path;
}

// Gives the members the values of their initialisers in the header, so the two places must agree.
// Registered scenario names and a password already handed to Authorizer stay.
void MainTest::resetState()
{
    pauseSeconds = 1;
    testListPath = QStringLiteral("../ksm2/tests/testlists.json");
    hostName.clear();
    fillDb = false;
    clearDb = false;
    classResults.clear();
    classNotes.clear();
    runningEntry = -1;
    testTable.clear();
    listProblem.clear();
    createdRoles.clear();
    overallResult = true;
}

// A set, so a role noted twice counts once; resetDB takes out the ones it has dropped.
void MainTest::noteCreatedRole(const QString& role)
{
    createdRoles.insert(role);
}

// Empty unless a list was refused. A later good parse does not clear it; resetState does.
QString MainTest::loadError() const
{
    return listProblem;
}
