// The utilities, their enumerations and the parser's enumeration as QML pages reach them, registered
// and published the way the program's start-up does it.
#include "moduleparametersparser.h"
#include "utils.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

TEST(UtilsQml, SlotsAndEnumerationsFromQml)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());
    qmlRegisterUncreatableType<Utils>("logsSettingsEnum", 1, 0, "LogsSettingsType", QString());
    qmlRegisterUncreatableType<Utils>("SpecialConditionModuleEnum", 1, 0, "SpecialConditionModuleType",
                                      QString());
    qmlRegisterUncreatableType<ModuleParametersParser>("ModuleParameterType", 1, 0, "ModuleParameterType",
                                                       QString());
    ModuleParametersParser parser(nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("ModuleParametersParser"), &parser);

    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml 2.15
import logsSettingsEnum 1.0
import SpecialConditionModuleEnum 1.0
import ModuleParameterType 1.0
QtObject {
    property var results: {
        Utils.setTLServerTypeRequest(1)
        var entries = ModuleParametersParser.parseModuleParams('{"b": {"type": "boolean", "value": "true"}}')
        return [
            Utils.getMaxDom(1), Utils.getMaxDom(1, 2024),
            Utils.convertCronValueForUi(999), Utils.convertCronValueForUi(5) + 1,
            Utils.convertCronValueForDb("*"),
            Utils.moduleInSpecialList("VMware VM", SpecialConditionModuleType.RestoreParametersSorting),
            Utils.moduleInSpecialList("VMware VM", SpecialConditionModuleType.DestinationPathInRestore),
            LogsSettingsType.LocalSettingsForC, SpecialConditionModuleType.TargetResourceRestore,
            ModuleParameterType.ARRAY, ModuleParameterType.TIMESTAMP,
            Utils.getTLInventoryTaskId() + 1, Utils.getTLServerTypeRequest(),
            Utils.defaultBlockSize() * 2,
            Utils.passwordValidation("short")[0],
            Utils.getCartridgeStatusNames()[1].statusAlias,
            Utils.transferBufferSizes([[0, 2097152]])[1],
            Utils.inputValidatorPattern().length > Utils.inputValidatorPattern(true).length,
            entries.length, entries[0].param, entries[0].row,
            Utils.getVersion()
        ]
    }
}
)",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    const QVariantList results = object->property("results").toList();
    const QVariantList expected{28, 29, "*",   6,     999,     true,    false, 3, 3,   3, 8,
                                11, 1,  32768, false, "Ready", 2097152, true,  1, "b", 0, "2.7.0"};
    ASSERT_EQ(results.size(), expected.size());
    for (int i = 0; i < results.size(); ++i)
        EXPECT_EQ(results.at(i).toString(), expected.at(i).toString()) << "result " << i;
    Utils::getInstance()->setTLServerTypeRequest(0);
}
