/*
 * Loads the resource types, their parameters and the backup types from the database into one
 * immutable snapshot and answers look-ups from it. loadModules builds a new snapshot aside and
 * publish swaps the pointer under a mutex; before the first load the lists are empty, so look-ups
 * by name or id miss. A reader takes the pointer once and finishes its work on that state,
 * whatever a reload does meanwhile. A missed look-up throws, with the number of loaded entries in
 * the text. checkBrokenModuleNames goes back to the database to see which extension tables exist
 * and reports through Notifier.
 */
#include "modulehelper.h"

#include "cataloguelog.h"
#include "exceptions.h"
#include "notifier.h"
#include "session.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Joined to a module's alias to name its rule table. loadModules uses the result both to request
// the columns and to find them again in the answer, so both uses need exactly the same spelling.
const QString& ruleSuffix()
{
    static const QString suffix = QStringLiteral("_rule_extentions");
    return suffix;
}

// Shared by moduleMiss, which throws it as Critical, and getColumnNameByModuleName, which throws
// it as Assert, so both misses read alike. A count of 0 tells that no module is loaded at all.
QString moduleMissText(const QString& name, size_t count)
{
    return QStringLiteral("Module: ") + name + QStringLiteral("\nModules count: ") + QString::number(count);
}

[[noreturn]] void moduleMiss(const QString& name, size_t count)
{
    throw KSGUI::Critical(moduleMissText(name, count));
}

[[noreturn]] void moduleIdMiss(int id, size_t count)
{
    throw KSGUI::Critical(QStringLiteral("Module id: ") + QString::number(id) +
                          QStringLiteral("\nModules count: ") + QString::number(count));
}

// Being [[noreturn]], it can stand as the last statement of the two backup type look-ups, which
// have no return after their loops.
[[noreturn]] void backupTypeMiss(const QString& what, size_t count)
{
    throw KSGUI::Critical(QStringLiteral("Backup type: ") + what + QStringLiteral("\nBackup types count: ") +
                          QString::number(count));
}

// Gives the first match in catalogue order, or null. The pointer leads into the snapshot's own
// vector, so it is valid only while the caller holds a shared pointer to that snapshot.
template <typename Pred> const ModuleHelper::Module* findModule(const ModuleHelper::Snapshot& s, Pred pred)
{
    const auto it = std::find_if(s.modules.begin(), s.modules.end(), pred);
    return it == s.modules.end() ? nullptr : &*it;
}

// Returns a reference into s, not a copy. Callers keep the shared pointer in a local variable for
// as long as they use it; otherwise a reload could free the module while it is being read. Names
// are compared exactly, case included.
const ModuleHelper::Module& moduleByName(const ModuleHelper::Snapshot& s, const QString& name)
{
    const ModuleHelper::Module* m =
        findModule(s, [&](const ModuleHelper::Module& x) { return x.displayName == name; });
    if (!m)
        moduleMiss(name, s.modules.size());
    return *m;
}

const ModuleHelper::Module& moduleById(const ModuleHelper::Snapshot& s, int id)
{
    const ModuleHelper::Module* m = findModule(s, [&](const ModuleHelper::Module& x) { return x.id == id; });
    if (!m)
        moduleIdMiss(id, s.modules.size());
    return *m;
}

} // namespace

namespace KSGUI {

QString unquotedColumnDefault(const QString& columnDefault)
{
    // The pattern is anchored at the start, so a default such as nextval('seq'::regclass) does not
    // match and comes back whole. The greedy group runs up to the last quote on the line, which
    // leaves out a cast that follows it.
    static const QRegularExpression quoted(QStringLiteral("^'(.*)'"));
    const QRegularExpressionMatch match = quoted.match(columnDefault);
    // An empty literal ('' with its cast) is an empty text: pages would otherwise store the
    // expression itself as the value.
    if (match.hasMatch())
        return match.captured(1);
    return columnDefault;
}

// The comparison is exact and case-sensitive: "bigint" is not "integer" and gives 2, like a text
// type.
int parameterTypeCode(const QString& dataType)
{
    if (dataType == QLatin1String("boolean"))
        return 0;
    if (dataType == QLatin1String("integer"))
        return 1;
    return 2;
}

QString brokenIntegrityHead()
{
    // The static is filled on the first call, so a translator has to be installed before that; one
    // installed later does not change the text. The same holds for brokenIntegrityHint.
    static const QString text = QObject::tr("DataBase integrity is broken.\n");
    return text;
}

QString brokenIntegrityHint()
{
    static const QString text = QObject::tr("Try to fix it with ks_init upgrade method");
    return text;
}

} // namespace KSGUI

// Starting with an empty snapshot instead of a null pointer lets each reader dereference the
// result of snapshot() without a check, even before the first login.
ModuleHelper::ModuleHelper() : mSnapshot(std::make_shared<const Snapshot>()) {}

ModuleHelper* ModuleHelper::getInstance()
{
    static ModuleHelper helper;
    return &helper;
}

std::shared_ptr<const ModuleHelper::Snapshot> ModuleHelper::snapshot() const
{
    // The lock covers only the copying of the pointer. The copy raises the reference count, which
    // keeps this state alive for the caller after publish has replaced it.
    std::lock_guard<std::mutex> lock(mSnapshotMutex);
    return mSnapshot;
}

void ModuleHelper::publish(std::shared_ptr<const Snapshot> next)
{
    // The previous snapshot is not changed here: readers that still hold it go on with the old
    // lists, and it is freed when the last of them lets go.
    std::lock_guard<std::mutex> lock(mSnapshotMutex);
    mSnapshot = std::move(next);
}

// Readers see the previous snapshot until publish is called. If the database is closed or
// resource_types cannot be read, the exception leaves before that and the old state stays in use.
void ModuleHelper::loadModules()
{
    QSqlDatabase db = KSGUI::getDataBase();
    if (!db.isOpen())
        throw KSGUI::Assert(tr("DB isn't accessible."));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM resource_types")))
        throw KSGUI::Assert(QStringLiteral("SELECT FROM resource_types"));
    auto next = std::make_shared<Snapshot>();
    QStringList ruleTables;
    while (query.next()) {
        const QSqlRecord row = query.record();
        Module module;
        const QString alias = row.value(QStringLiteral("alias")).toString();
        // Only a plain alias adds a rule table to the list. The module itself is still stored
        // below, so it can be found by name and id, and checkBrokenModuleNames later reports it as
        // broken.
        if (KSGUI::isPlainIdentifier(alias)) {
            ruleTables << alias + ruleSuffix();
        } else {
            qCWarning(lcCatalogue).noquote()
                << "Module alias is not a plain identifier, its tables are not read:" << alias;
        }
        module.id = row.value(QStringLiteral("id")).toInt();
        module.displayName = row.value(QStringLiteral("resource_type")).toString();
        module.systemName = alias;
        module.browsable = row.value(QStringLiteral("browsable")).toBool();
        module.defaultPath = row.value(QStringLiteral("default_path")).toString();
        module.full = row.value(QStringLiteral("t_full")).toBool();
        module.incremental = row.value(QStringLiteral("t_inc")).toBool();
        module.differential = row.value(QStringLiteral("t_diff")).toBool();
        module.replication = row.value(QStringLiteral("replication")).toBool();
        module.customRestore = row.value(QStringLiteral("custom_restore")).toBool();
        next->modules.push_back(std::move(module));
    }
    // Every module's parameters in one read of the column description: one statement per module
    // cost the catalogue a plan of that view each, at every login. The first two columns of a rule
    // table (its key and its owner) are not parameters.
    KSGUI::ExtensionParamsByTable params;
    KSGUI::loadExtensionParams(ruleTables, 2, params);
    // Parameters are matched by table name, not by position, because ruleTables is shorter than
    // the module list when an alias was refused. Such a module finds no entry and ends up with an
    // empty parameter list.
    for (Module& module : next->modules)
        module.params = params.value(module.systemName + ruleSuffix());
    const QHash<QString, QStringList> hiddenColumns = KSGUI::hiddenExtensionColumns(ruleTables);
    QStringList hidden;
    // Walking ruleTables instead of the hash keeps the message in catalogue order. Each entry
    // reads like "files_rule_extentions (path, mask)".
    for (const QString& table : ruleTables)
        if (hiddenColumns.contains(table))
            hidden << QStringLiteral("%1 (%2)").arg(table,
                                                    hiddenColumns.value(table).join(QStringLiteral(", ")));
    if (!query.exec(QStringLiteral("SELECT * FROM backup_types"))) {
        // The modules just read stay; the backup types keep what they held.
        next->backupTypes = snapshot()->backupTypes;
        // Publishing comes before the throw, so a caller that catches this Assert already works
        // with the new modules and the earlier backup types. After a failure on the very first
        // load the backup type list is empty.
        publish(std::move(next));
        throw KSGUI::Assert(QStringLiteral("SELECT FROM backup_types"));
    }
    while (query.next()) {
        const QSqlRecord row = query.record();
        next->backupTypes.push_back(
            {row.value(QStringLiteral("id")).toUInt(), row.value(QStringLiteral("backup_type")).toString()});
    }
    publish(std::move(next));
    // Thrown last on purpose of order: the new lists are already published, so a caller may show
    // the warning and carry on with the loaded modules.
    if (!hidden.isEmpty())
        throw KSGUI::Warning(tr("Some module parameters are hidden from the catalogue user by missing "
                                "privileges:\n %1.")
                                 .arg(hidden.join(QStringLiteral(",\n "))));
}

ModuleHelper::Module ModuleHelper::getModuleByName(const QString& moduleName) const
{
    // The temporary shared pointer lives until the end of the full expression, and the module is
    // copied into the return value within it. The result therefore stays valid after any reload.
    return moduleByName(*snapshot(), moduleName);
}

QStringList ModuleHelper::getColumnNameByModuleName(const QString& moduleName) const
{
    const auto s = snapshot();
    // Uses findModule directly because a miss has to end in Assert here, while moduleByName would
    // throw Critical.
    const Module* m = findModule(*s, [&](const Module& x) { return x.displayName == moduleName; });
    if (!m)
        throw KSGUI::Assert(moduleMissText(moduleName, s->modules.size()));
    QStringList names;
    for (const Param& p : m->params)
        names << p.name;
    return names;
}

QStringList ModuleHelper::getDefValuesByModuleName(const QString& moduleName) const
{
    const auto s = snapshot();
    QStringList values;
    for (const Param& p : moduleByName(*s, moduleName).params)
        values << p.defaultValue;
    return values;
}

int ModuleHelper::getTypeParamByModuleName(const QString& moduleName, int paramNumber) const
{
    const auto s = snapshot();
    const Module& m = moduleByName(*s, moduleName);
    // paramNumber counts from 0 over the parameters alone, without the key and owner columns of
    // the table. The check is needed because operator[] does not test its range: with 3 parameters
    // 0 to 2 pass, while -1 and 3 end in Critical.
    if (paramNumber < 0 || static_cast<size_t>(paramNumber) >= m.params.size())
        throw KSGUI::Critical(QStringLiteral("Module: ") + moduleName +
                              QStringLiteral("\nParameter index: ") + QString::number(paramNumber) +
                              QStringLiteral("\nParameters count: ") + QString::number(m.params.size()));
    return m.params[static_cast<size_t>(paramNumber)].type;
}

// Builds the list from the module's three flags, in this fixed order and with fixed words; the
// names loaded from backup_types play no part. A module with no flag set gives an empty list.
QStringList ModuleHelper::getAvailableBackupType(const QString& moduleName) const
{
    const auto s = snapshot();
    const Module& m = moduleByName(*s, moduleName);
    QStringList kinds;
    if (m.full)
        kinds << QStringLiteral("full");
    if (m.incremental)
        kinds << QStringLiteral("incremental");
    if (m.differential)
        kinds << QStringLiteral("differential");
    return kinds;
}

size_t ModuleHelper::getIdByModuleName(const QString& moduleName) const
{
    const auto s = snapshot();
    return static_cast<size_t>(moduleByName(*s, moduleName).id);
}

size_t ModuleHelper::getIdByBackupName(const QString& backupName) const
{
    const auto s = snapshot();
    for (const BackupType& t : s->backupTypes)
        if (t.name == backupName)
            return t.id;
    backupTypeMiss(backupName, s->backupTypes.size());
}

QString ModuleHelper::getSystemModuleName(const QString& moduleName) const
{
    const auto s = snapshot();
    return moduleByName(*s, moduleName).systemName;
}

// The reverse of getSystemModuleName. On a miss the alias that was looked for stands in the
// "Module:" line of the message, not a display name.
QString ModuleHelper::getModuleNameBySystemName(const QString& systemName) const
{
    const auto s = snapshot();
    const Module* m = findModule(*s, [&](const Module& x) { return x.systemName == systemName; });
    if (!m)
        moduleMiss(systemName, s->modules.size());
    return m->displayName;
}

QString ModuleHelper::getModuleNameById(int id) const
{
    const auto s = snapshot();
    return moduleById(*s, id).displayName;
}

QString ModuleHelper::getBackupTypeById(int id) const
{
    const auto s = snapshot();
    // The sign is tested before the cast, since -1 as an unsigned int would become 4294967295 and
    // could be compared as if it were a real id.
    for (const BackupType& t : s->backupTypes)
        if (id >= 0 && t.id == static_cast<unsigned int>(id))
            return t.name;
    backupTypeMiss(QString::number(id), s->backupTypes.size());
}

QString ModuleHelper::getModuleDefaultPathByName(const QString& moduleName) const
{
    const auto s = snapshot();
    // "/var/lib" becomes "/var/lib/", while "/etc/app.conf", which contains a dot, and an empty
    // path come back unchanged.
    const QString path = moduleByName(*s, moduleName).defaultPath;
    // A folder's path ends in one "/": the root ("/") stays as it is, never "//".
    if (path.isEmpty() || path.contains(QLatin1Char('.')) || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool ModuleHelper::isBrowsable(const QString& moduleName) const
{
    const auto s = snapshot();
    return moduleByName(*s, moduleName).browsable;
}

bool ModuleHelper::replicationSupport(const QString& moduleName) const
{
    const auto s = snapshot();
    return moduleByName(*s, moduleName).replication;
}

// The order is that of the loaded catalogue, the same as in getModuleSystemNames. The two lists
// match by position only if no reload happened between the calls, as each call takes its own
// snapshot.
QStringList ModuleHelper::getModuleNames() const
{
    const auto s = snapshot();
    QStringList names;
    for (const Module& module : s->modules)
        names << module.displayName;
    return names;
}

QStringList ModuleHelper::getModuleSystemNames() const
{
    const auto s = snapshot();
    QStringList names;
    for (const Module& module : s->modules)
        names << module.systemName;
    return names;
}

QString ModuleHelper::getSystemModuleNameById(int id) const
{
    const auto s = snapshot();
    return moduleById(*s, id).systemName;
}

bool ModuleHelper::customRestore(const QString& moduleName) const
{
    const auto s = snapshot();
    return moduleByName(*s, moduleName).customRestore;
}

// A module is broken when some of its extension tables exist and others don't, or when its alias
// is not a plain identifier. Having none of the tables counts as whole. Both loops below walk the
// same snapshot, which keeps the answers in step with the modules.
void ModuleHelper::checkBrokenModuleNames() const
{
    static const QStringList suffixes = {ruleSuffix(), QStringLiteral("_strategy_extentions"),
                                         QStringLiteral("_task_extentions"),
                                         QStringLiteral("_remote_replication_extentions")};
    const auto s = snapshot();
    // A module whose alias cannot name a table is broken; its tables are not asked about.
    QStringList tables;
    // Each plain alias adds exactly four names, in the order of suffixes, and a refused alias adds
    // none. The second loop relies on this to find a module's answers by position.
    for (const Module& m : s->modules)
        if (KSGUI::isPlainIdentifier(m.systemName))
            for (const QString& suffix : suffixes)
                tables << m.systemName + suffix;
    const QVector<bool> exists = tables.isEmpty() ? QVector<bool>() : KSGUI::tablesExist(tables);
    const QStringList deprecated = Utils::getInstance()->deprecatedModules();
    QStringList broken;
    int at = 0;
    for (const Module& m : s->modules) {
        if (!KSGUI::isPlainIdentifier(m.systemName)) {
            broken << m.displayName;
            continue;
        }
        // The position moves on before the deprecated check, because the tables of a deprecated
        // module were asked about too. With two plain modules and a refused one between them, the
        // first starts at 0 and the second at 4.
        const int first = at;
        at += suffixes.size();
        if (deprecated.contains(m.systemName))
            continue;
        // The fourth answer, for the remote replication table, counts only if the module supports
        // replication; without that support its absence is no fault.
        QVector<bool> flags = {exists.value(first), exists.value(first + 1), exists.value(first + 2)};
        if (m.replication)
            flags << exists.value(first + 3);
        // Present, present, absent makes the module broken; three times present or three times
        // absent does not.
        if (flags.contains(true) && flags.contains(false))
            broken << m.displayName;
    }
    if (broken.isEmpty()) {
        Notifier::getInstance()->showInfo(tr("All extentions tables are presented!"), QString(), {});
        return;
    }
    Notifier::getInstance()->showError(KSGUI::brokenIntegrityHead() +
                                           tr("Some extention tables are absent for modules:\n %1.")
                                               .arg(broken.join(QStringLiteral(",\n "))) +
                                           QStringLiteral("\n\n") + KSGUI::brokenIntegrityHint(),
                                       QString(), {});
}

QStringList ModuleHelper::getAllBackupTypes() const
{
    const auto s = snapshot();
    QStringList names;
    for (const BackupType& type : s->backupTypes)
        names << type.name;
    return names;
}

namespace KSGUI {

namespace {
// The functions below add no checks of their own, so exceptions from the look-ups pass through
// them to the caller.
ModuleHelper* helper()
{
    return ModuleHelper::getInstance();
}
} // namespace

QStringList getModuleParams(const QString& module)
{
    return helper()->getColumnNameByModuleName(module);
}
QStringList getModuleParamsDefaultValue(const QString& module)
{
    return helper()->getDefValuesByModuleName(module);
}
int getModuleParamType(const QString& module, int index)
{
    return helper()->getTypeParamByModuleName(module, index);
}
QStringList getModuleBackupTypes(const QString& module)
{
    return helper()->getAvailableBackupType(module);
}
bool getIsBrowsable(const QString& module)
{
    return helper()->isBrowsable(module);
}
// The id is an int in Module and only passes through size_t on the way, so the cast back gives the
// value that was loaded.
int getModuleIdByName(const QString& module)
{
    return static_cast<int>(helper()->getIdByModuleName(module));
}
unsigned long getIdByBackupType(const QString& backupType)
{
    return static_cast<unsigned long>(helper()->getIdByBackupName(backupType));
}
QString getSystemModuleName(const QString& module)
{
    return helper()->getSystemModuleName(module);
}
QString getModuleNameBySystemName(const QString& systemName)
{
    return helper()->getModuleNameBySystemName(systemName);
}
QString getModuleNameById(int id)
{
    return helper()->getModuleNameById(id);
}
QString getBackupTypeById(int id)
{
    return helper()->getBackupTypeById(id);
}
QStringList getModuleNames()
{
    return helper()->getModuleNames();
}
QStringList getModuleSystemNames()
{
    return helper()->getModuleSystemNames();
}
void checkBrokenModules()
{
    helper()->checkBrokenModuleNames();
}
QString getModuleDefaultPath(const QString& module)
{
    return helper()->getModuleDefaultPathByName(module);
}
QString getSystemModuleNameById(int id)
{
    return helper()->getSystemModuleNameById(id);
}
bool resourceTypeHasCustomRestore(const QString& module)
{
    return helper()->customRestore(module);
}
QStringList getAllBackupTypes()
{
    return helper()->getAllBackupTypes();
}

} // namespace KSGUI
