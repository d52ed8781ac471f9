#include "exportimporttest.h"

#include "export_import/eisystem.h"
#include "export_import/exportrules.h"
#include "export_import/importrules.h"
#include "scenariosteps.h"

#include "session.h"

#include <QSqlQuery>

namespace {

using namespace scenario;

// How a read-back value is compared with its parameter.
enum class Compare { Text, Int, ZeroIsNull, EmptyIsNull };

QString readBack(const QVariant& value, Compare how)
{
    const QString text = value.toString();
    if ((how == Compare::ZeroIsNull && text == QLatin1String("0")) ||
        (how == Compare::EmptyIsNull && text.isEmpty()))
        return QString();
    return text;
}

// Compares the row read back with the parameters, position by position.
void compareRow(const QVariantList& data, const QVariantList& parList, const QVector<Compare>& positions,
                const char* dataName)
{
    for (int i = 0; i < positions.size(); ++i) {
        const QString what = QStringLiteral("%1[%2] against parList[%2]").arg(QLatin1String(dataName)).arg(i);
        if (positions.at(i) == Compare::Int) {
            QVERIFY2(data.value(i).toInt() == parList.value(i).toInt(),
                     qPrintable(QStringLiteral("%1: %2 != %3")
                                    .arg(what)
                                    .arg(data.value(i).toInt())
                                    .arg(parList.value(i).toInt())));
        } else {
            const QString actual = readBack(data.value(i), positions.at(i));
            QVERIFY2(
                actual == parList.value(i).toString(),
                qPrintable(
                    QStringLiteral("%1: \"%2\" != \"%3\"").arg(what, actual, parList.value(i).toString())));
        }
    }
}

// The create, read, compare, update, compare, remove and gone steps of one object.
struct ObjectSteps
{
    QString add, get, update, remove, table, keyName;
    QVector<Compare> positions;
    const char* dataName;
};

void objectSteps(const ObjectSteps& s, const TestSequence& test)
{
    MainTest* runner = MainTest::getInstance();
    const QVariantList parList = runner->getParams(test, s.add);
    const unsigned key = keyOf(runCatalogue(s.add, parList));
    SCENARIO_CHECK(key != 0, execText(s.add, QStringLiteral("parList"), QStringLiteral(".toInt()")));
    stepPause();

    QVariantList data = runCatalogue(s.get, {int(key)}).toList();
    SCENARIO_CHECK(!data.isEmpty(), QStringLiteral("!%1.isEmpty()").arg(QLatin1String(s.dataName)));
    compareRow(data, parList, s.positions, s.dataName);
    if (QTest::currentTestFailed())
        return;

    const QVariantList changed = runner->getParams(test, s.update);
    SCENARIO_CHECK(
        runCatalogue(s.update, {uint(key), QVariant(changed)}).toInt() != 0,
        execText(s.update, QStringLiteral("{%1, parList}").arg(s.keyName), QStringLiteral(".toInt()")));
    stepPause();
    data = runCatalogue(s.get, {int(key)}).toList();
    SCENARIO_CHECK(!data.isEmpty(), QStringLiteral("!%1.isEmpty()").arg(QLatin1String(s.dataName)));
    compareRow(data, changed, s.positions, s.dataName);
    if (QTest::currentTestFailed())
        return;

    runCatalogue(s.remove, {int(key), true});
    stepPause();
    QSqlQuery gone(KSGUI::getDataBase());
    SCENARIO_CHECK(gone.exec(QStringLiteral("SELECT * FROM %1 WHERE id = %2").arg(s.table).arg(key)) &&
                       !gone.first(),
                   QStringLiteral("%1 row %2 is removed").arg(s.table).arg(key));
}

} // namespace

void ExportImportTest::addSystem(const TestSequence& test)
{
    // A system an earlier test of the slot added goes first, so none is left behind.
    if (systemAdded)
        removeSystem();
    systemId = keyOf(runCatalogue(QStringLiteral("addEISystem"),
                                  MainTest::getInstance()->getParams(test, QStringLiteral("addEISystem"))));
    systemAdded = true;
}

void ExportImportTest::removeSystem()
{
    // Only the system this object added; none when its creation failed.
    if (systemId != 0)
        runCatalogue(QStringLiteral("removeEISystem"), {int(systemId), true});
    systemId = 0;
    systemAdded = false;
}

void ExportImportTest::cleanup()
{
    if (systemAdded)
        removeSystem();
}

void ExportImportTest::operateEISystemList()
{
    const ObjectSteps steps{QStringLiteral("addEISystem"),
                            QStringLiteral("getEISystem"),
                            QStringLiteral("updateEISystem"),
                            QStringLiteral("removeEISystem"),
                            KSGUI::getEISystemTableName(),
                            QStringLiteral("systemId"),
                            {Compare::Int, Compare::Text, Compare::Text, Compare::Text},
                            "systemData"};
    runIterations(QString::fromLatin1(metaObject()->className()), QStringLiteral("operateEISystemList"), 1,
                  [&steps](const TestSequence& test) { objectSteps(steps, test); });
}

void ExportImportTest::operateExportRules()
{
    const ObjectSteps steps{QStringLiteral("addExportRule"),
                            QStringLiteral("getExportRule"),
                            QStringLiteral("updateExportRule"),
                            QStringLiteral("removeExportRule"),
                            KSGUI::getExportRulesTableName(),
                            QStringLiteral("ruleId"),
                            {Compare::Text, Compare::ZeroIsNull, Compare::ZeroIsNull, Compare::Int,
                             Compare::EmptyIsNull, Compare::Int, Compare::Text},
                            "ruleData"};
    runIterations(QString::fromLatin1(metaObject()->className()), QStringLiteral("operateExportRules"), 1,
                  [this, &steps](const TestSequence& test) {
                      addSystem(test);
                      objectSteps(steps, test);
                  });
}

void ExportImportTest::operateImportRules()
{
    const ObjectSteps steps{QStringLiteral("addImportRule"),
                            QStringLiteral("getImportRule"),
                            QStringLiteral("updateImportRule"),
                            QStringLiteral("removeImportRule"),
                            KSGUI::getImportRulesTableName(),
                            QStringLiteral("ruleId"),
                            {Compare::Text, Compare::Text, Compare::EmptyIsNull, Compare::Text, Compare::Int,
                             Compare::Text, Compare::Int, Compare::EmptyIsNull, Compare::Text},
                            "ruleData"};
    runIterations(QString::fromLatin1(metaObject()->className()), QStringLiteral("operateImportRules"), 1,
                  [this, &steps](const TestSequence& test) {
                      addSystem(test);
                      stepPause();
                      objectSteps(steps, test);
                  });
}
