// Themes and the language: which theme files are installed, applying one, and the translator.
#include "guiconfig.h"
#include "shelllog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>

void GuiConfig::loadThemesList()
{
    const QDir folder(guiResourceFolder("themes"));
    mThemesList =
        folder.entryList({QStringLiteral("*_theme")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
    if (mLogsLevel > 0)
        qCDebug(lcShell) << "Themes list:" << mThemesList;
}

void GuiConfig::loadTheme()
{
    if (!isUseShader()) {
        applyDarkTheme();
        return;
    }
    const QString path = guiResourceFolder("themes") + mTheme;
    if (QFile::exists(path))
        mStyle->applyFile(path);
}

QStringList GuiConfig::themesList() const
{
    return mThemesList;
}

QString GuiConfig::theme() const
{
    return mTheme;
}

void GuiConfig::setTheme(QString theme)
{
    mTheme = theme;
    loadTheme();
    emit themeChanged();
}

void GuiConfig::applyDarkTheme()
{
    mStyle->applyDark();
}

bool GuiConfig::isUseShader() const
{
    return !mThemesList.isEmpty() || (mUsingApp != ksm && mUsingApp != ksc);
}

QString GuiConfig::lang() const
{
    return mLang;
}

void GuiConfig::setLang(QString lang)
{
    if (!isFeatureAvailable(0, mUsingApp))
        return;

    QString file;
    QLocale locale;
    const QString langs = guiResourceFolder("langs") + appFolders.value(mUsingApp);
    if (lang == QLatin1String("Ru")) {
        file = langs + QStringLiteral("_ru.qm");
        locale = QLocale(QLocale::Russian, QLocale::Russia);
    } else if (lang == QLatin1String("En")) {
        file = langs + QStringLiteral("_en.qm");
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    if (!file.isEmpty() && mTranslator.load(file)) {
        QCoreApplication::installTranslator(&mTranslator);
        // Numbers follow the interface language, not the system's: Russian writes a decimal comma.
        // Figures stay ungrouped, as the stored values are.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(locale);
    }

    emit retranslated(lang != mLang);
    mLang = lang;
}
