#pragma once
// Common-module extension parameters: the kinds of object an extension table belongs to.
#include <QObject>

class CommonModuleExtentionType : public QObject
{
    Q_OBJECT
public:
    enum TypeCode {
        RuleKsfdExtention = 0,
        StrategyKsfdExtention = 1,
        UrgentKsfdExtention = 2,
        RemoteReplicationKsfdExtention = 3,
        RestoreTaskKsfdExtention = 4
    };
    Q_ENUM(TypeCode)

    explicit CommonModuleExtentionType(QObject* parent = nullptr) : QObject(parent) {}
};
