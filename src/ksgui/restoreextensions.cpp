#include "restoreextensions.h"

#include "exceptions.h"
#include "guiconfig.h"
#include "modulehelper.h"
#include "multirow.h"
#include "sqlbuilders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KSGUI {

namespace {

const QString selectionFilePrefix = QStringLiteral("granular-restore-");

bool isHighLoadMailModule(const QString& systemName)
{
    return systemName == QLatin1String("rupost") || systemName == QLatin1String("vk_workmail");
}

bool isSelectionFileMailModule(const QString& systemName)
{
    return systemName == QLatin1String("mailion");
}

[[noreturn]] void refuseSelectionPath(const QString& path)
{
    throw Critical(
        QObject::tr("The granular restore selection %1 is not a selection file of the settings folder")
            .arg(path));
}

// Only the trees' own selection files are read: a plain file named "granular-restore-..." directly
// in the selection folder, never through a link. Anything else is refused before it is opened.
void checkSelectionPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.fileName().startsWith(selectionFilePrefix) || info.isSymLink())
        refuseSelectionPath(path);
    const QString folder = QDir(granularSelectionFolder()).canonicalPath();
    const QString parent = QDir(info.absolutePath()).canonicalPath();
    if (folder.isEmpty() || parent != folder)
        refuseSelectionPath(path);
}

QString missingSelectionFile()
{
    return QObject::tr("No file with data for granular restoration of mailion module");
}

// The whole selection file; O_NOFOLLOW keeps a link put in place after the check from being read.
QByteArray readSelectionFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            refuseSelectionPath(path);
        throw Critical(missingSelectionFile());
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuseSelectionPath(path);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Critical(missingSelectionFile());
    }
    const QByteArray content = file.readAll();
    file.close();
    return content;
}

// The selection text goes through the quoting helper rather than "$$" quotes, so a "$$" inside
// it cannot end the literal.
void insertEntities(int taskId, const QString& entities)
{
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("task"), QString::number(taskId))
          << qMakePair(QStringLiteral("entities"), sqlQuoted(entities));
    simpleInsert(QStringLiteral("granular_restore_entities"), pairs,
                 QObject::tr("Error is occurred during inserting to granular_restore_entities"));
}

} // namespace

QString granularSelectionFolder()
{
    return GuiConfig::getInstance()->configFolder() + QStringLiteral("tmp/");
}

void addGranularRestoreData(const QStringList& list, int resourceTypeId, int taskId, bool last)
{
    const QString systemName = ModuleHelper::getInstance()->getSystemModuleNameById(resourceTypeId);
    if (isHighLoadMailModule(systemName))
        addGranularRestoreEntities(list, taskId);
    else if (isSelectionFileMailModule(systemName))
        addGranularRestoreEntitiesFromFile(list, taskId, last);
    else
        addGranularRestoreFileList(list, taskId);
}

void addGranularRestoreFileList(const QStringList& list, int taskId)
{
    QVariantList rows;
    for (const QString& name : list)
        rows << QVariant(QStringList{QString::number(taskId), name});
    multiInsertSplit(QStringLiteral("granular_restore_list"),
                     {QStringLiteral("task"), QStringLiteral("filename")}, rows, false);
}

void addGranularRestoreEntitiesFromFile(const QStringList& list, int taskId, bool last)
{
    if (list.isEmpty())
        throw Critical(QObject::tr("No data for granular restoration of mailion module"));
    const QString path = list.first();
    checkSelectionPath(path);
    insertEntities(taskId, QString::fromUtf8(readSelectionFile(path)));
    if (last)
        QFile::remove(path);
}

void addGranularRestoreEntities(const QStringList& list, int taskId)
{
    KSGUI_CHECK(!list.isEmpty(), QString(), QStringLiteral("!list.isEmpty()"));
    insertEntities(taskId, list.first());
}

void addExtraRestoreParams(const QVariantList& list, int resourceTypeId, int taskId, int moduleRowId)
{
    if (list.isEmpty())
        return;
    if (ModuleHelper::getInstance()->getSystemModuleNameById(resourceTypeId) == QLatin1String("openstack"))
        addOpenstackRestoreParams(list, taskId, moduleRowId);
}

void addOpenstackRestoreParams(const QVariantList& list, int taskId, int moduleRowId)
{
    if (list.size() != 3)
        throw Critical(QObject::tr("Wrong size of extra restore parameters list for openstack"));
    if (list.at(0).toBool())
        return;
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("task"), QString::number(taskId))
          << qMakePair(QStringLiteral("target_project_id"), sqlValueOrNull(list.at(2)))
          << qMakePair(QStringLiteral("target_domain_id"), sqlValueOrNull(list.at(1)));
    const QString table = QStringLiteral("openstack_restore_task_extentions");
    if (moduleRowId < 1)
        simpleInsert(
            table, pairs,
            QObject::tr("Error is occurred during inserting into openstack_restore_task_extentions"));
    else
        simpleUpdate(table, pairs, QStringLiteral("id"), QString::number(moduleRowId));
}

} // namespace KSGUI
