#pragma once
// Common-module extension parameters: the kinds of object an extension table belongs to.
#include "extensionparams.h"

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

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The common-module extension parameters: the columns of the five extension tables after their
// key (owner column first), loaded at every login.
class KsfdHelper : public QObject
{
    Q_OBJECT
public:
    using Param = KSGUI::ExtensionParam;

    static KsfdHelper* getInstance();

    // Reloads every type's parameters; KSGUI::Assert when the catalogue cannot be read.
    void loadParams();
    // Fills params from the table's columns after its key; a missing table gives none.
    void initParams(const QString& table, std::vector<Param>& params);
    // The loaded parameters of an extension type; nullptr when the type has no entry.
    const std::vector<Param>* params(int type) const;

    // Extension type to table name, for the five types.
    static const std::vector<std::pair<int, QString>>& extentionTables();

private:
    KsfdHelper() = default;

    std::vector<std::pair<int, std::vector<Param>>> mParams;
};
