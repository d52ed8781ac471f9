#pragma once
// The module metadata of the catalogue (resource_types with each module's extension parameters,
// and backup_types), loaded at every login and read by the handlers afterwards.
//
// Background threads (tree models, detached commands) read it while a new login may reload it:
// every reader works on an immutable snapshot, and a reload builds a new one and swaps the
// shared pointer, so no reader ever sees a list being rebuilt.
#include "extensionparams.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class ModuleHelper : public QObject
{
    Q_OBJECT
public:
    using Param = KSGUI::ExtensionParam;

    struct Module
    {
        int id = 0;
        QString displayName;
        QString systemName;
        bool browsable = false;
        QString defaultPath;
        bool full = false;
        bool incremental = false;
        bool differential = false;
        bool replication = false;
        bool customRestore = false;
        std::vector<Param> params;
    };

    struct BackupType
    {
        unsigned int id = 0;
        QString name;
    };

    // One loaded state: the modules and backup types in catalogue order.
    struct Snapshot
    {
        std::vector<Module> modules;
        std::vector<BackupType> backupTypes;
    };

    static ModuleHelper* getInstance();

    // Reloads both lists; KSGUI::Assert when the catalogue cannot be read. Modules whose alias is
    // not a plain identifier get no parameters and none of their tables is read. Extension columns
    // hidden from the catalogue user by a missing privilege end it with KSGUI::Warning naming them,
    // after the lists have been replaced.
    void loadModules();

    // The current state; never null (empty before the first login).
    std::shared_ptr<const Snapshot> snapshot() const;
    // The whole record of a module by display name; KSGUI::Critical on a miss.
    Module getModuleByName(const QString& moduleName) const;

public slots:
    // KSGUI::Assert "Module: <name>\nModules count: <n>" on a miss.
    QStringList getColumnNameByModuleName(const QString& moduleName) const;
    // The look-ups below end with KSGUI::Critical on a miss.
    QStringList getDefValuesByModuleName(const QString& moduleName) const;
    int getTypeParamByModuleName(const QString& moduleName, int paramNumber) const;
    QStringList getAvailableBackupType(const QString& moduleName) const;
    size_t getIdByModuleName(const QString& moduleName) const;
    size_t getIdByBackupName(const QString& backupName) const;
    QString getSystemModuleName(const QString& moduleName) const;
    QString getModuleNameBySystemName(const QString& systemName) const;
    QString getModuleNameById(int id) const;
    QString getBackupTypeById(int id) const;
    QString getModuleDefaultPathByName(const QString& moduleName) const;
    bool isBrowsable(const QString& moduleName) const;
    bool replicationSupport(const QString& moduleName) const;
    QStringList getModuleNames() const;
    QStringList getModuleSystemNames() const;
    QString getSystemModuleNameById(int id) const;
    bool customRestore(const QString& moduleName) const;
    // Reports through Notifier; throws only when the existence query fails.
    void checkBrokenModuleNames() const;
    QStringList getAllBackupTypes() const;

private:
    ModuleHelper();

    void publish(std::shared_ptr<const Snapshot> next);

    mutable std::mutex mSnapshotMutex; // guards the pointer only, never the lists
    std::shared_ptr<const Snapshot> mSnapshot;
};

namespace KSGUI {
// A column default as the editors show it: the text of a quoted default without its quotes
// and cast ('abc'::character varying gives abc); any other default unchanged.
QString unquotedColumnDefault(const QString& columnDefault);
// 0 for "boolean", 1 for "integer", 2 for any other data type.
int parameterTypeCode(const QString& dataType);

// The shared texts of the integrity reports, translated once.
QString brokenIntegrityHead(); // "DataBase integrity is broken.\n"
QString brokenIntegrityHint(); // "Try to fix it with ks_init upgrade method"

// Forwarders to the singleton (the handlers of the module commands).
QStringList getModuleParams(const QString& module);
QStringList getModuleParamsDefaultValue(const QString& module);
int getModuleParamType(const QString& module, int index);
QStringList getModuleBackupTypes(const QString& module);
bool getIsBrowsable(const QString& module);
int getModuleIdByName(const QString& module);
unsigned long getIdByBackupType(const QString& backupType);
QString getSystemModuleName(const QString& module);
QString getModuleNameBySystemName(const QString& systemName);
QString getModuleNameById(int id);
QString getBackupTypeById(int id);
QStringList getModuleNames();
QStringList getModuleSystemNames();
void checkBrokenModules();
QString getModuleDefaultPath(const QString& module);
QString getSystemModuleNameById(int id);
bool resourceTypeHasCustomRestore(const QString& module);
QStringList getAllBackupTypes();
} // namespace KSGUI
