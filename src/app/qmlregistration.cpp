#include "qmlregistration.h"

#include "authorizer.h"
#include "builtinnames.h"
#include "ksdbenum.h"
#include "ksfdhelper.h"
#include "ksrequesttoserverenum.h"
#include "model.h"
#include "moduleparametersparser.h"
#include "poolsubstitutions.h"
#include "treemodel.h"
#include "utils.h"

#include <QQmlEngine>

void registerQmlTypes()
{
    // Each engine gets its own command catalogues; native callers use getInstance().
    qmlRegisterSingletonType<KSDbEnum>("KSDb", 1, 0, "KSDb",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new KSDbEnum(); });
    qmlRegisterSingletonType<KSRequestToServerEnum>(
        "KSServ", 1, 0, "KSServ",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new KSRequestToServerEnum(); });
    registerQmlPageTypes();
}

void registerQmlPageTypes()
{
    qmlRegisterSingletonType<PoolSubstitutions>(
        "PoolSubstitutions", 1, 0, "PoolSubstitutions",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new PoolSubstitutions(); });
    qmlRegisterType<AuthorizerEnum>("AuthorizerEnum", 1, 0, "AuthorizerEnum");
    qmlRegisterType<CommonModuleExtentionType>("KsfdExtentionType", 1, 0, "KsfdExtentionType");
    // A table model of a page's own, for rows that a server list gives instead of the catalogue.
    qmlRegisterType<Model>("TableModels", 1, 0, "TableModel");
    registerBuiltInNames();
}

void registerQmlEnumTypes()
{
    qmlRegisterUncreatableType<Utils>("logsSettingsEnum", 1, 0, "LogsSettingsType", QString());
    qmlRegisterUncreatableType<Utils>("SpecialConditionModuleEnum", 1, 0, "SpecialConditionModuleType",
                                      QString());
    qmlRegisterUncreatableType<ModuleParametersParser>("ModuleParameterType", 1, 0, "ModuleParameterType",
                                                       QString());
    qmlRegisterUncreatableType<TreeModel>("TreeType", 1, 0, "TreeType", QString());
}
