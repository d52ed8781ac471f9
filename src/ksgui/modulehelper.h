#pragma once
// The module metadata of the catalogue (resource_types with each module's extension parameters,
// and backup_types), loaded at every login and read by the handlers afterwards.
#include "extensionparams.h"

#include <QObject>
#include <QString>
#include <QStringList>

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

    static ModuleHelper* getInstance();

    // Reloads both lists; KSGUI::Assert when the catalogue cannot be read.
    void loadModules();
    // Fills params from the columns of <alias>_rule_extentions after its key and owner columns;
    // leaves them unchanged when the description cannot be read.
    void initParams(QString alias, std::vector<ModuleHelper::Param>& params);

public slots:
    QStringList getModuleNames() const;
    QStringList getModuleSystemNames() const;
    QStringList getAllBackupTypes() const;

private:
    ModuleHelper() = default;

    std::vector<Module> mModules;
    std::vector<BackupType> mBackupType;
};

namespace KSGUI {
// A column default as the editors show it: the text of a quoted default without its quotes
// and cast ('abc'::character varying gives abc); any other default unchanged.
QString unquotedColumnDefault(const QString& columnDefault);
// 0 for "boolean", 1 for "integer", 2 for any other data type.
int parameterTypeCode(const QString& dataType);
} // namespace KSGUI
