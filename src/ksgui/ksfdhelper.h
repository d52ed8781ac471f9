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

using KsfdExtentionType = CommonModuleExtentionType;

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// The common-module extension parameters: the columns of the five extension tables after their
// key (owner column first), loaded at every login. Readers on other threads take an immutable
// snapshot; a reload swaps in a new one.
class KsfdHelper : public QObject
{
    Q_OBJECT
public:
    using Param = KSGUI::ExtensionParam;
    using Snapshot = std::vector<std::pair<int, std::vector<Param>>>;

    static KsfdHelper* getInstance();

    // Reloads every type's parameters; KSGUI::Assert when the catalogue cannot be read. Columns
    // hidden from the catalogue user by a missing privilege end it with KSGUI::Warning naming
    // them, after the lists have been replaced.
    void loadParams();
    // The loaded parameters of an extension type; none when the type has no entry.
    std::optional<std::vector<Param>> params(int type) const;
    // The current state; never null (empty before the first login).
    std::shared_ptr<const Snapshot> snapshot() const;

    // Extension type to table name, for the five types.
    static const std::vector<std::pair<int, QString>>& extentionTables();

private:
    KsfdHelper();

    mutable std::mutex mSnapshotMutex; // guards the pointer only
    std::shared_ptr<const Snapshot> mParams;
};

namespace KSGUI {
// Names, defaults and type codes (as decimal text) of the type's columns after its key, owner
// column first; KSGUI::Assert "Extention type has no related table" for a type without entry.
QStringList getKsfdParameters(int type);
QStringList getKsfdParametersDefaultValues(int type);
QStringList getKsfdParametersTypes(int type);
// The type's translated title, "Unknown value" for any other number.
QString getKsfdTargetName(int type);
// The type's table; KSGUI::Assert for a type outside 0 to 4.
QString getKsfdTableName(int type);
// "rule", "strategy_rule" or "task"; a catalogue error for any other type.
QString getKsfdOwnerColumn(int type);
} // namespace KSGUI
