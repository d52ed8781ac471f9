#include "builtinnames.h"

#include <QJSEngine>
#include <QQmlEngine>

const QStringList& builtInNames()
{
    static const QStringList names = {QT_TRANSLATE_NOOP("BuiltInNames", "Nobody"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Administrators"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Maintainers"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Supervisors"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Default"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Default pool"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Built-in user"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Users without a group"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Client-group administrators"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Media-server maintainers"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Supervisors and auditors"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Built-in client group"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Built-in: the backup server"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Built-in: the first media server"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Built-in media server"),
                                      QT_TRANSLATE_NOOP("BuiltInNames", "Built-in file-system pool")};
    return names;
}

void registerBuiltInNames()
{
    // The array is a property of the singleton: a script reading the singleton itself through a
    // module's qualifier gets the type's wrapper, which is no Array.
    static const int type =
        qmlRegisterSingletonType("BuiltInNames", 1, 0, "BuiltInNames", [](QQmlEngine*, QJSEngine* engine) {
            const QStringList& names = builtInNames();
            QJSValue array = engine->newArray(names.size());
            for (int i = 0; i < names.size(); ++i)
                array.setProperty(i, names.at(i));
            QJSValue singleton = engine->newObject();
            singleton.setProperty(QStringLiteral("names"), array);
            return singleton;
        });
    Q_UNUSED(type)
}
