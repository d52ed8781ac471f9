#pragma once
// Turns a backup module's parameter document into the form entries of the module-settings dialog.
#include <QObject>

class ModuleParametersParser : public QObject
{
    Q_OBJECT
public:
    enum ModuleParameterType {
        BOOL = 0,
        INT = 1,
        STRING = 2,
        ARRAY = 3,
        UINT = 4,
        INT_ARRAY = 5,
        TEXT = 6,
        TIME = 7,
        TIMESTAMP = 8
    };
    Q_ENUM(ModuleParameterType)

    explicit ModuleParametersParser(QObject* parent);
};
