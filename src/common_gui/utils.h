#pragma once
// Constants and small conversions shared by the QML pages and native code.
#include <QObject>

class Utils : public QObject
{
    Q_OBJECT
public:
    // The four logging-configuration tables: global and per-host settings of media servers and clients.
    enum LogsSettingsType {
        GeneralSettingsForMS = 0,
        GeneralSettingsForC = 1,
        LocalSettingsForMS = 2,
        LocalSettingsForC = 3
    };
    Q_ENUM(LogsSettingsType)

    enum SpecialConditionModuleType {
        NoCondition = 0,
        DestinationPathInRestore = 1,
        RestoreParametersSorting = 2,
        TargetResourceRestore = 3
    };
    Q_ENUM(SpecialConditionModuleType)

    static Utils* getInstance();

private:
    Utils() = default;
};
