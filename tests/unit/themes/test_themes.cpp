// Themes, languages, column layouts and page hints of the settings object. The object exists once
// per process, so each suite runs in its own process with its own installation root (see
// CMakeLists.txt) and installs what it needs there before creating the object.
#include "guiconfig.h"
#include "guistyle.h"
#include "test_paths.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace {

QString root()
{
    return qEnvironmentVariable("KESTROVA_ROOT");
}

QString fixture(const QString& name)
{
    return ksmtest::sourceDir() + QStringLiteral("/tests/unit/themes/fixtures/") + name;
}

void copyInto(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString() << " -> " << to.toStdString();
}

QString themesFolder()
{
    return root() + QStringLiteral("/gui/rc/themes/");
}

void installFixtureThemes()
{
    const QDir dir(fixture(QStringLiteral("themes")));
    for (const QString& name : dir.entryList(QDir::Files))
        copyInto(dir.filePath(name), themesFolder() + name);
    // The installed light theme, as shipped.
    copyInto(ksmtest::sourceDir() + QStringLiteral("/src/common_gui/gui_rc/themes/default_theme"),
             themesFolder() + QStringLiteral("default_theme"));
    // Folders count as themes too.
    QDir().mkpath(themesFolder() + QStringLiteral("Zeta_theme"));
}

void installTranslations()
{
    for (const char* name : {"ksm2_ru.qm", "ksm2_en.qm"})
        copyInto(ksmtest::binaryDir() + QStringLiteral("/gui/rc/langs/") + QLatin1String(name),
                 root() + QStringLiteral("/gui/rc/langs/") + QLatin1String(name));
}

GuiConfig* config()
{
    static GuiConfig* instance = [] {
        GuiConfig::init(GuiConfig::ksm);
        return GuiConfig::getInstance();
    }();
    return instance;
}

// A theme value read through its slot, as QML reads it.
QVariant slotValue(const char* slot, int type)
{
    GuiConfig* c = config();
    bool ok = false;
    QVariant result;
    if (type == QMetaType::Int) {
        int v = 0;
        ok = QMetaObject::invokeMethod(c, slot, Qt::DirectConnection, Q_RETURN_ARG(int, v));
        result = v;
    } else if (type == QMetaType::QString) {
        QString v;
        ok = QMetaObject::invokeMethod(c, slot, Qt::DirectConnection, Q_RETURN_ARG(QString, v));
        result = v;
    } else {
        QColor v;
        ok = QMetaObject::invokeMethod(c, slot, Qt::DirectConnection, Q_RETURN_ARG(QColor, v));
        result = v;
    }
    EXPECT_TRUE(ok) << "no slot " << slot;
    return result;
}

struct Expected
{
    const char* slot;
    QVariant value;
};

QObject* style()
{
    return config()->property("style").value<QObject*>();
}

// Each value through its slot and through the property of the same name that QML binds to.
void expectValues(const std::vector<Expected>& table, const char* where)
{
    for (const Expected& e : table) {
        const QVariant actual = slotValue(e.slot, e.value.userType());
        EXPECT_EQ(actual, e.value) << where << ": " << e.slot << " is " << actual.toString().toStdString()
                                   << ", wanted " << e.value.toString().toStdString();
        const QVariant bound = style()->property(e.slot);
        EXPECT_EQ(bound, e.value) << where << ": style." << e.slot << " is " << bound.toString().toStdString()
                                  << ", wanted " << e.value.toString().toStdString();
    }
}

const QString logos = QStringLiteral("qrc:/common_gui/rc/images/logos/");

// A sample of every kind of theme value, with its light default and its dark value.
const std::vector<Expected> lightValues = {
    {"itemHeight", 30},
    {"textColorOfEnabledItem2", QColor(Qt::black)},
    {"backgroundColorOfDefaultItem", QColor("#00757A")},
    {"backgroundColorOfItemInput", QColor(Qt::white)},
    {"lineColorOfHeaderDelimetr", QColor(Qt::gray)},
    {"headerDelimetrLineHeight", 0},
    {"headerImagePath", logos + QStringLiteral("Pelmar Kestrova (1).svg")},
    {"aboutKestrovaImagePath", logos + QStringLiteral("Pelmar aboutKestrova.svg")},
    {"authImagePath", logos + QStringLiteral("PelmarWithoutTail.svg")},
    {"menuBackgroundColor", QColor("#00757A")},
    {"menuButtonDefaultColor", QColor(Qt::transparent)},
    {"spacingOfPageBlock", 10},
    {"widthOfPageGridColumn", 500},
    {"backgroundColorOfPage", QColor("#F2F2F2")},
    {"tableViewRowBorderColor", QColor(Qt::lightGray)},
    {"backgroundColorOfScrollbarArrow", QColor("#BFBFBF")},
    {"itemHeightWithSpacings", 40},
};

const std::vector<Expected> darkValues = {
    {"itemHeight", 30},
    {"textColorOfEnabledItem2", QColor("#E4E4E4")},
    {"backgroundColorOfDefaultItem", QColor("#009B82")},
    {"backgroundColorOfItemInput", QColor(Qt::transparent)},
    {"lineColorOfHeaderDelimetr", QColor("#404040")},
    {"headerDelimetrLineHeight", 1},
    {"headerImagePath", logos + QStringLiteral("Pelmar Kestrova Dark theme.svg")},
    {"aboutKestrovaImagePath", logos + QStringLiteral("Pelmar aboutKestrova Dark theme.svg")},
    {"authImagePath", logos + QStringLiteral("PelmarWithoutTail.svg")},
    {"menuBackgroundColor", QColor("#272727")},
    {"menuButtonDefaultColor", QColor(Qt::transparent)},
    {"spacingOfPageBlock", 10},
    {"widthOfPageGridColumn", 700},
    {"backgroundColorOfPage", QColor("#303030")},
    {"tableViewRowBorderColor", QColor("#D9D9D9")},
    {"backgroundColorOfScrollbarArrow", QColor("#303030")},
    {"itemHeightWithSpacings", 40},
};

// Colours that no theme changes.
const std::vector<Expected> constantColours = {
    {"defaultTextColorOfEnabledItem1", QColor(Qt::white)},
    {"defaultTextColorOfDisabledItem2", QColor("#D9D9D9")},
    {"defaultTextColorOfEnabledItem2", QColor(Qt::black)},
    {"defaultFrameColorOfItem", QColor("#D9D9D9")},
    {"defaultBackgroundColorOfDefaultItem", QColor("#00757A")},
    {"defaultBackgroundColorOfPageBlock", QColor(Qt::white)},
    {"colorOfErrorStatus", QColor("#F2B2B2")},
    {"borderColorOfErrorStatus", QColor("#EF2D49")},
    {"colorOfSuccessStatus", QColor("#D5FAD5")},
    {"borderColorOfSuccessStatus", QColor("#32834D")},
    {"colorOfOFFStatus", QColor("#D9D9D9")},
    {"borderColorOfOFFStatus", QColor("#7F7F7F")},
    {"colorOfWarningStatus", QColor("#EDE089")},
    {"borderColorOfWarningStatus", QColor("#B58927")},
    {"colorOfProcessStatus1", QColor("#E5E5FA")},
    {"colorOfProcessStatus2", QColor("#E8E8FA")},
    {"colorOfProcessStatus3", QColor("#FFFFFF")},
    {"borderColorOfProcessStatus", QColor("#849BC8")},
    {"textColorStatus", QColor("#000000")},
    {"itemBorderWidth", 1},
    {"scrollWidth", 2},
};

} // namespace

// ---- no theme installed: the built-in dark theme ----

TEST(ThemesNoneInstalled, ShowsTheDarkThemeWithoutShader)
{
    ASSERT_FALSE(QFileInfo::exists(themesFolder()));
    GuiConfig* c = config();
    EXPECT_TRUE(c->themesList().isEmpty());
    EXPECT_FALSE(c->isUseShader());
    EXPECT_EQ(c->theme(), "default_theme");
    expectValues(darkValues, "no theme");
    expectValues(constantColours, "no theme");
}

TEST(ThemesNoneInstalled, SetThemeStaysDarkAndSignals)
{
    GuiConfig* c = config();
    QSignalSpy changed(c, &GuiConfig::themeChanged);
    c->setTheme(QStringLiteral("wide_theme"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(c->theme(), "wide_theme");
    expectValues(darkValues, "no theme after setTheme");
}

// "System" and a family the machine lacks would each cost a full font search wherever text is
// drawn: the text is drawn with an installed family instead, and an installed one stays as named.
TEST(ThemesNoneInstalled, TextIsDrawnWithAnInstalledFamily)
{
    GuiConfig* c = config();
    const QFontDatabase fonts;
    EXPECT_TRUE(fonts.hasFamily(c->itemTextFont())) << c->itemTextFont().toStdString();
    EXPECT_EQ(style()->property("itemTextFont").toString(), c->itemTextFont());
    EXPECT_TRUE(fonts.hasFamily(GuiStyle::installedFamily(QStringLiteral("Roboto"))));
    EXPECT_TRUE(fonts.hasFamily(GuiStyle::installedFamily(QStringLiteral("no such family"))));
    EXPECT_EQ(GuiStyle::installedFamily(QStringLiteral("DejaVu Sans")), "DejaVu Sans");
}

// ---- several theme files installed ----

class ThemesInstalled : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        installFixtureThemes();
        config();
    }
};

TEST_F(ThemesInstalled, ListsThemesByNameRegardlessOfCase)
{
    GuiConfig* c = config();
    const QStringList expected{"Alpha_theme",   "broken_theme", "default_theme",
                               "partial_theme", "wide_theme",   "Zeta_theme"};
    EXPECT_EQ(c->themesList(), expected);
    EXPECT_TRUE(c->isUseShader());
}

TEST_F(ThemesInstalled, ShippedDefaultThemeGivesTheLightValues)
{
    EXPECT_EQ(config()->theme(), "default_theme");
    expectValues(lightValues, "default_theme");
    expectValues(constantColours, "default_theme");
}

TEST_F(ThemesInstalled, AbsentKeysKeepThePreviousThemesValues)
{
    GuiConfig* c = config();
    c->setTheme(QStringLiteral("default_theme"));
    c->setTheme(QStringLiteral("wide_theme"));
    EXPECT_EQ(c->menuWidth(), 300);
    EXPECT_EQ(c->itemHeight(), 36);
    EXPECT_EQ(c->itemHeightWithSpacings(), 46);

    // broken_theme has no MenuWidth and no ItemHeight.
    c->setTheme(QStringLiteral("broken_theme"));
    EXPECT_EQ(c->menuWidth(), 300);
    EXPECT_EQ(c->itemHeight(), 36);
    EXPECT_EQ(c->itemTextFont(), "DejaVu Sans");
    EXPECT_EQ(c->backgroundColorOfPage(), QColor("#F2F2F2"));
}

TEST_F(ThemesInstalled, ColourTexts)
{
    GuiConfig* c = config();
    c->setTheme(QStringLiteral("broken_theme"));
    EXPECT_FALSE(c->menuBackgroundColor().isValid());

    c->setTheme(QStringLiteral("partial_theme"));
    EXPECT_EQ(c->menuBackgroundColor(), QColor("#123456"));
    EXPECT_EQ(c->tableViewRowColor(), QColor(Qt::transparent));
    EXPECT_EQ(c->backgroundColorOfPage(), QColor("steelblue"));
}

TEST_F(ThemesInstalled, UnknownThemeLeavesEveryValueAndSignals)
{
    GuiConfig* c = config();
    c->setTheme(QStringLiteral("default_theme"));
    QSignalSpy changed(c, &GuiConfig::themeChanged);
    c->setTheme(QStringLiteral("missing_theme"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(c->theme(), "missing_theme");
    expectValues(lightValues, "missing_theme");

    // Naming the same theme again still signals.
    c->setTheme(QStringLiteral("missing_theme"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ThemesInstalled, DarkThemeOnDemand)
{
    GuiConfig* c = config();
    c->setTheme(QStringLiteral("default_theme"));
    c->applyDarkTheme();
    expectValues(darkValues, "applyDarkTheme");
    EXPECT_TRUE(c->isUseShader());
}

// Bindings follow a theme change: every style property that a theme can change notifies, its value
// is the slot's, and applying a theme, a theme file or the dark theme signals the change. Only a
// theme writes them: a page that assigned one would change it for every page until the next theme.
TEST_F(ThemesInstalled, StyleFollowsEveryThemeChange)
{
    GuiConfig* c = config();
    QObject* s = style();
    ASSERT_NE(s, nullptr);
    const QMetaObject* meta = s->metaObject();
    QSignalSpy changed(s, SIGNAL(changed()));
    struct Step
    {
        const char* what;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"setTheme(wide_theme)", [c] { c->setTheme(QStringLiteral("wide_theme")); }},
        {"setTheme(partial_theme)", [c] { c->setTheme(QStringLiteral("partial_theme")); }},
        {"applyDarkTheme", [c] { c->applyDarkTheme(); }},
        {"setTheme(default_theme)", [c] { c->setTheme(QStringLiteral("default_theme")); }},
    };
    for (const Step& step : steps) {
        changed.clear();
        step.apply();
        EXPECT_EQ(changed.count(), 1) << step.what;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            EXPECT_TRUE(property.isConstant() || property.notifySignal().name() == "changed")
                << property.name();
            EXPECT_FALSE(property.isWritable()) << property.name();
            EXPECT_EQ(property.read(s), slotValue(property.name(), property.userType()))
                << step.what << ": " << property.name();
        }
    }
    EXPECT_EQ(s->property("menuWidth").toInt(), 280);
    EXPECT_EQ(s->property("itemHeightWithSpacings").toInt(), 40);
}

TEST_F(ThemesInstalled, ConstantColoursUnderEveryTheme)
{
    GuiConfig* c = config();
    for (const QString& name : c->themesList()) {
        c->setTheme(name);
        expectValues(constantColours, qPrintable(name));
    }
}

TEST_F(ThemesInstalled, SavingRefreshesTheList)
{
    GuiConfig* c = config();
    copyInto(fixture(QStringLiteral("themes/wide_theme")), themesFolder() + QStringLiteral("new_theme"));
    EXPECT_FALSE(c->themesList().contains("new_theme"));
    c->saveMain();
    EXPECT_TRUE(c->themesList().contains("new_theme"));
    QFile::remove(themesFolder() + QStringLiteral("new_theme"));
    c->saveMain();
}

// ---- column layouts ----

namespace {

QString columnFile()
{
    return config()->configFolder() + QStringLiteral(".ks_gui_column_settings");
}

} // namespace

TEST(ColumnLayouts, NothingSavedGivesEmptyResults)
{
    GuiConfig* c = config();
    ASSERT_FALSE(QFileInfo::exists(columnFile()));
    EXPECT_TRUE(c->loadColumnsViewParameters(QStringLiteral("Pools")).isEmpty());
    EXPECT_TRUE(c->loadColumnsPositions(QStringLiteral("Pools")).isEmpty());
}

TEST(ColumnLayouts, VisibilityIsAnArrayNamedAfterTheTable)
{
    GuiConfig* c = config();
    c->saveColumnsViewParameters(QStringLiteral("Pools"), {true, false, true});
    {
        QSettings file(columnFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value("Pools/size").toInt(), 3);
        EXPECT_EQ(file.value("Pools/1/arg1").toBool(), true);
        EXPECT_EQ(file.value("Pools/2/arg2").toBool(), false);
        EXPECT_EQ(file.value("Pools/3/arg3").toBool(), true);
    }
    EXPECT_EQ(c->loadColumnsViewParameters(QStringLiteral("Pools")), QVariantList({true, false, true}));
    EXPECT_TRUE(c->loadColumnsViewParameters(QStringLiteral("Tasks")).isEmpty());

    // Values arrive from QML as numbers or texts too.
    c->saveColumnsViewParameters(QStringLiteral("Tasks"), {0, 1, QStringLiteral("true")});
    EXPECT_EQ(c->loadColumnsViewParameters(QStringLiteral("Tasks")), QVariantList({false, true, true}));
    EXPECT_EQ(c->loadColumnsViewParameters(QStringLiteral("Pools")), QVariantList({true, false, true}));
}

TEST(ColumnLayouts, MissingElementReadsAsVisible)
{
    GuiConfig* c = config();
    c->saveColumnsViewParameters(QStringLiteral("Clients"), {false, false});
    {
        QSettings file(columnFile(), QSettings::IniFormat);
        file.remove("Clients/2/arg2");
    }
    EXPECT_EQ(c->loadColumnsViewParameters(QStringLiteral("Clients")), QVariantList({false, true}));
}

TEST(ColumnLayouts, PositionsPerRole)
{
    GuiConfig* c = config();
    c->saveColumnPosition(QStringLiteral("Pools"), 3, 0);
    c->saveColumnPosition(QStringLiteral("Pools"), 12, 4);
    c->saveColumnPosition(QStringLiteral("Pools"), 3, 1);
    {
        QSettings file(columnFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value("PoolsPositions/col3").toInt(), 1);
    }
    const QVariantMap positions = c->loadColumnsPositions(QStringLiteral("Pools"));
    EXPECT_EQ(positions.keys(), QStringList({"col12", "col3"}));
    EXPECT_EQ(positions.value("col3").toInt(), 1);
    EXPECT_EQ(positions.value("col12").toInt(), 4);
    // Positions and visibility of one table live side by side.
    EXPECT_EQ(c->loadColumnsViewParameters(QStringLiteral("Pools")).size(), 3);
    EXPECT_TRUE(c->loadColumnsPositions(QStringLiteral("Tasks")).isEmpty());
}

TEST(ColumnLayouts, PositionCreatesTheFile)
{
    GuiConfig* c = config();
    QFile::remove(columnFile());
    c->saveColumnPosition(QStringLiteral("Rules"), 0, 2);
    EXPECT_TRUE(QFileInfo::exists(columnFile()));
    EXPECT_EQ(c->loadColumnsPositions(QStringLiteral("Rules")), QVariantMap({{"col0", 2}}));
}

// ---- page hints ----

namespace {

QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

QString hintsFile()
{
    return root() + QStringLiteral("/gui/rc/info/pages_info");
}

} // namespace

class PageHints : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        installTranslations();
        copyInto(fixture(QStringLiteral("info/pages_info")), hintsFile());
        config();
    }
};

TEST_F(PageHints, ReadAtStartUp)
{
    GuiConfig* c = config();
    // The later of two entries with one name wins.
    EXPECT_EQ(c->getPageInfo(QStringLiteral("Pools")), QStringList({"Pools again", "second text"}));
    // No title: "Help" in the current language.
    EXPECT_EQ(c->lang(), "Ru");
    EXPECT_EQ(c->getPageInfo(QStringLiteral("Tasks")),
              QStringList({QStringLiteral("Справка"), "Tasks without a title"}));
    EXPECT_EQ(c->getPageInfo(QStringLiteral("Журнал")),
              QStringList({QStringLiteral("Журналы"), QStringLiteral("Текст подсказки")}));
}

TEST_F(PageHints, UnknownOrEmptyNamesGiveEmptyLists)
{
    GuiConfig* c = config();
    EXPECT_TRUE(c->getPageInfo(QString()).isEmpty());
    EXPECT_TRUE(c->getPageInfo(QStringLiteral("No such page")).isEmpty());
    EXPECT_TRUE(c->getPageInfo(QStringLiteral("pools")).isEmpty());
}

TEST_F(PageHints, LoadingAgainAddsToTheHints)
{
    GuiConfig* c = config();
    copyInto(fixture(QStringLiteral("info/pages_info_more")), hintsFile());
    c->loadPagesInfo();
    EXPECT_EQ(c->getPageInfo(QStringLiteral("Clients")), QStringList({"Clients", "added later"}));
    EXPECT_EQ(c->getPageInfo(QStringLiteral("Pools")), QStringList({"Pools again", "second text"}));
}

TEST_F(PageHints, MissingFileWarnsAndKeepsTheHints)
{
    GuiConfig* c = config();
    QFile::remove(hintsFile());
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    c->loadPagesInfo();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings,
              QStringList({"Couldn't open file with pages info!", "Wrong size of file with pages info!"}));
    EXPECT_EQ(c->getPageInfo(QStringLiteral("Pools")), QStringList({"Pools again", "second text"}));
}

// ---- language ----

class Language : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        installTranslations();
        config();
    }
};

TEST_F(Language, FirstStartIsRussian)
{
    EXPECT_EQ(config()->lang(), "Ru");
    EXPECT_EQ(QCoreApplication::translate("GuiConfig", "Help"), QStringLiteral("Справка"));
    EXPECT_EQ(QCoreApplication::translate("Utils", "%n years", nullptr, 5), QStringLiteral("5 лет"));
    EXPECT_EQ(QCoreApplication::translate("Utils", "%n years", nullptr, 2), QStringLiteral("2 года"));
}

TEST_F(Language, SwitchSignalsWhetherTheLanguageChanged)
{
    GuiConfig* c = config();
    QSignalSpy spy(c, &GuiConfig::retranslated);
    struct Step
    {
        const char* lang;
        bool changed;
        const char* help; // "Help" in context GuiConfig afterwards
    };
    const Step steps[] = {
        {"Ru", false, "Справка"}, // the same language reloads its file
        {"En", true, "Help"},     {"En", false, "Help"},
        {"Ru", true, "Справка"},  {"De", true, "Справка"}, // no file for it: the last translation stays
        {"ru", true, "Справка"},                           // names are exact
        {"Ru", true, "Справка"},
    };
    for (const Step& step : steps) {
        spy.clear();
        c->setLang(QString::fromUtf8(step.lang));
        ASSERT_EQ(spy.count(), 1) << step.lang;
        EXPECT_EQ(spy.at(0).at(0).toBool(), step.changed) << step.lang;
        EXPECT_EQ(c->lang(), QString::fromUtf8(step.lang));
        EXPECT_EQ(QCoreApplication::translate("GuiConfig", "Help"), QString::fromUtf8(step.help))
            << step.lang;
    }
}

TEST_F(Language, EnglishPlurals)
{
    GuiConfig* c = config();
    c->setLang(QStringLiteral("En"));
    EXPECT_EQ(QCoreApplication::translate("Utils", "%n years", nullptr, 1), QStringLiteral("1 year"));
    EXPECT_EQ(QCoreApplication::translate("Utils", "%n days", nullptr, 3), QStringLiteral("3 days"));
    c->setLang(QStringLiteral("Ru"));
}

// Sizes and shares are written the way the chosen language writes numbers, whatever the system's
// locale; the last case leaves the language alone when it has no translation.
TEST_F(Language, NumbersFollowTheChosenLanguage)
{
    GuiConfig* c = config();
    Utils* u = Utils::getInstance();
    struct Case
    {
        const char* lang;
        double bytes;
        const char* size;
        double share;
        const char* shareText;
    };
    const Case cases[] = {
        {"En", 48210, "47.08 KiB", 18.75, "18.75"},
        {"Ru", 48210, "47,08 КиБ", 18.75, "18,75"},
        {"En", 5.0 * 1024 * 1024 * 1024 * 1024, "5.00 TiB", 0, "0.00"},
        {"Ru", 5.0 * 1024 * 1024 * 1024 * 1024, "5,00 ТиБ", 0, "0,00"},
        {"Ru", 1023.0 * 1024 * 1024 + 512 * 1024, "1023,50 МиБ", 1234.5, "1234,50"},
        {"En", 1023.0 * 1024 * 1024 + 512 * 1024, "1023.50 MiB", 1234.5, "1234.50"},
        {"Ru", 512, "512 Б", 100, "100,00"},
        {"De", 48210, "47,08 КиБ", 18.75, "18,75"},
    };
    for (const Case& k : cases) {
        c->setLang(QString::fromUtf8(k.lang));
        EXPECT_EQ(u->convertForHumanFromBytes(k.bytes), QString::fromUtf8(k.size)) << k.lang << " " << k.size;
        EXPECT_EQ(QLocale().toString(k.share, 'f', 2), QString::fromUtf8(k.shareText))
            << k.lang << " " << k.share;
    }
    c->setLang(QStringLiteral("Ru"));
}

TEST_F(Language, StoredLanguageIsSaved)
{
    GuiConfig* c = config();
    c->setLang(QStringLiteral("En"));
    c->saveMain();
    QSettings file(c->configFolder() + QStringLiteral(".ks_gui_main_settings"), QSettings::IniFormat);
    EXPECT_EQ(file.value("Main/Lang").toString(), "En");
}
