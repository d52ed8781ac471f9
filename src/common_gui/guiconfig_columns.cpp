// Column layouts of the table views, kept per table in the column-settings file, and the page
// hints of the installed hints file.
#include "guiconfig.h"
#include "shelllog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// Page name -> [title, text]; loading again adds to what is there.
QMap<QString, QStringList> pagesInfo;

} // namespace

QString GuiConfig::columnSettingsPath() const
{
    return configFolder() + mColumnSettingsFileName;
}

QVariantList GuiConfig::loadColumnsViewParameters(QString name)
{
    Q_ASSERT_X(!name.isEmpty(), "GuiConfig::loadColumnsViewParameters", "!name.isEmpty()");
    QVariantList visible;
    if (name.isEmpty() || !QFile::exists(columnSettingsPath()))
        return visible;

    QSettings settings(columnSettingsPath(), QSettings::IniFormat);
    const int size = settings.beginReadArray(name);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        visible.append(settings.value(QStringLiteral("arg%1").arg(i + 1), true).toBool());
    }
    settings.endArray();
    return visible;
}

void GuiConfig::saveColumnsViewParameters(QString name, QVariantList args)
{
    Q_ASSERT_X(!name.isEmpty() && !args.isEmpty(), "GuiConfig::saveColumnsViewParameters",
               "!name.isEmpty() && !args.isEmpty()");
    if (name.isEmpty() || args.isEmpty())
        return;

    const QString path = columnSettingsPath();
    if (!QFile::exists(path)) {
        const QString folder = configFolder();
        if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
            qCWarning(lcShell) << folder << "coundn`t be created";
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcShell) << "Can't create settings file with tests";
            return;
        }
    }

    QSettings settings(path, QSettings::IniFormat);
    settings.beginWriteArray(name, args.size());
    for (int i = 0; i < args.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("arg%1").arg(i + 1), args.at(i).toBool());
    }
    settings.endArray();
    settings.sync();
}

QVariantMap GuiConfig::loadColumnsPositions(QString name)
{
    Q_ASSERT_X(!name.isEmpty(), "GuiConfig::loadColumnsPositions", "!name.isEmpty()");
    QVariantMap positions;
    if (name.isEmpty() || !QFile::exists(columnSettingsPath()))
        return positions;

    QSettings settings(columnSettingsPath(), QSettings::IniFormat);
    settings.beginGroup(name + QStringLiteral("Positions"));
    for (const QString& key : settings.childKeys())
        positions.insert(key, settings.value(key));
    settings.endGroup();
    return positions;
}

void GuiConfig::saveColumnPosition(QString name, int role, int position)
{
    Q_ASSERT_X(!name.isEmpty() && role >= 0 && position >= 0, "GuiConfig::saveColumnPosition",
               "!name.isEmpty() && role >=0 && position >= 0");
    if (name.isEmpty() || role < 0 || position < 0)
        return;

    const QString path = columnSettingsPath();
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcShell) << "Can't create settings file with tests";
            return;
        }
    }

    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(name + QStringLiteral("Positions"));
    settings.setValue(QStringLiteral("col%1").arg(role), position);
    settings.endGroup();
    settings.sync();
}

void GuiConfig::loadPagesInfo()
{
    const QString path = guiResourceFolder("info") + mPagesInfoFileName;
    if (!QFile::exists(path))
        qCWarning(lcShell) << "Couldn't open file with pages info!";

    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const int size = settings.beginReadArray(QStringLiteral("Hints"));
    if (size == 0)
        qCWarning(lcShell) << "Wrong size of file with pages info!";
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString title = settings.value(QStringLiteral("pageTitle"), tr("Help")).toString();
        const QString text = settings.value(QStringLiteral("pageInfo")).toString();
        const QString name = settings.value(QStringLiteral("pageName")).toString();
        pagesInfo.insert(name, {title, text});
    }
    settings.endArray();
}

QStringList GuiConfig::getPageInfo(QString name) const
{
    if (name.isEmpty())
        return {};
    return pagesInfo.value(name);
}
