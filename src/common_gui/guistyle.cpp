#include "guistyle.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSettings>

GuiStyle::GuiStyle(QObject* parent) : QObject(parent)
{
    for (const Value& value : values())
        set(value, value.light);
}

const std::vector<GuiStyle::Value>& GuiStyle::values()
{
    // In the order in which a theme file is read.
    static const std::vector<Value> table = {
        {"ItemHeight", &GuiStyle::itemHeight_, 30, 30},
        {"ItemSpacing", &GuiStyle::itemSpacing_, 5, 5},
        {"ItemRadius", &GuiStyle::itemRadius_, 5, 5},
        {"ItemTextSize", &GuiStyle::itemTextSize_, 14, 14},
        {"ItemTextFont", &GuiStyle::itemTextFont_, QStringLiteral("System"), QStringLiteral("System")},
        {"TextColorOfDisabledItem1", &GuiStyle::textColorOfDisabledItem1_, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfEnabledItem1", &GuiStyle::textColorOfEnabledItem1_, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfDisabledItem2", &GuiStyle::textColorOfDisabledItem2_, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#606060"))},
        {"TextColorOfEnabledItem2", &GuiStyle::textColorOfEnabledItem2_, QColor(Qt::black),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfDisabledItem3", &GuiStyle::textColorOfDisabledItem3_, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfEnabledItem3", &GuiStyle::textColorOfEnabledItem3_, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#009B82"))},
        {"TextColorOfDisabledItem4", &GuiStyle::textColorOfDisabledItem4_, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfEnabledItem4", &GuiStyle::textColorOfEnabledItem4_, QColor(QStringLiteral("#7F7F7F")),
         QColor(QStringLiteral("#E4E4E4"))},
        {"FrameColorOfItem", &GuiStyle::frameColorOfItem_, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"BackgroundColorOfDefaultItem", &GuiStyle::backgroundColorOfDefaultItem_,
         QColor(QStringLiteral("#00757A")), QColor(QStringLiteral("#009B82"))},
        {"BackgroundColorOfDisabledItem", &GuiStyle::backgroundColorOfDisabledItem_,
         QColor(QStringLiteral("#D9D9D9")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfHoverItem", &GuiStyle::backgroundColorOfHoverItem_,
         QColor(QStringLiteral("#22898E")), QColor(QStringLiteral("#007C68"))},
        {"BackgroundColorOfClickedItem", &GuiStyle::backgroundColorOfClickedItem_,
         QColor(QStringLiteral("#005B60")), QColor(QStringLiteral("#006252"))},
        {"BackgroundColorOfItemInput", &GuiStyle::backgroundColorOfItemInput_, QColor(Qt::white),
         QColor(QStringLiteral("transparent"))},
        {"BackgroundColorOfItemLabel", &GuiStyle::backgroundColorOfItemLabel_, QColor(Qt::white),
         QColor(QStringLiteral("transparent"))},
        {"BackgroundColorOfHeader", &GuiStyle::backgroundColorOfHeader_, QColor(Qt::white),
         QColor(QStringLiteral("#272727"))},
        {"LineColorOfHeaderDelimetr", &GuiStyle::lineColorOfHeaderDelimetr_, QColor(Qt::gray),
         QColor(QStringLiteral("#404040"))},
        {"HeaderHeight", &GuiStyle::headerHeight_, 50, 50},
        {"HeaderDelimetrLineHeight", &GuiStyle::headerDelimetrLineHeight_, 0, 1},
        {"HeaderImagePath", &GuiStyle::headerImagePath_,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar Kestrova (1).svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar Kestrova Dark theme.svg")},
        {"HeaderSmallImagePath", &GuiStyle::headerSmallImagePath_,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar alone.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar alone.svg")},
        {"AboutKestrovaImagePath", &GuiStyle::aboutKestrovaImagePath_,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar aboutKestrova.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar aboutKestrova Dark theme.svg")},
        {"PagePlaceholderPath", &GuiStyle::pagePlaceholderPath_,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PagePlaceholder.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PagePlaceholder.svg")},
        {"ServiceImagePath", &GuiStyle::serviceImagePath_,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")},
        {"AuthImagePath", &GuiStyle::authImagePath_,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")},
        {"MenuWidth", &GuiStyle::menuWidth_, 280, 280},
        {"MenuSmallWidth", &GuiStyle::menuSmallWidth_, 40, 40},
        {"MenuTopSpaceHeight", &GuiStyle::menuTopSpaceHeight_, 30, 30},
        {"MenuBackgroundColor", &GuiStyle::menuBackgroundColor_, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#272727"))},
        {"MenuWarningColor", &GuiStyle::menuWarningColor_, QColor(QStringLiteral("#BF3B24")),
         QColor(QStringLiteral("#BF3B24"))},
        {"MenuButtonHeight", &GuiStyle::menuButtonHeight_, 40, 40},
        {"MenuButtonMarkerWidth", &GuiStyle::menuButtonMarkerWidth_, 5, 5},
        {"MenuButtonTextSize", &GuiStyle::menuButtonTextSize_, 16, 16},
        {"TextColorOfMenuButton", &GuiStyle::textColorOfMenuButton_, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"IconColorOfMenuButton", &GuiStyle::iconColorOfMenuButton_, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"MenuButtonDefaultColor", &GuiStyle::menuButtonDefaultColor_, QColor(Qt::transparent),
         QColor(QStringLiteral("transparent"))},
        {"MenuButtonUnderMouseColor", &GuiStyle::menuButtonUnderMouseColor_,
         QColor(QStringLiteral("#22898E")), QColor(QStringLiteral("#009B82"))},
        {"MenuButtonPressColor", &GuiStyle::menuButtonPressColor_, QColor(QStringLiteral("#005B60")),
         QColor(QStringLiteral("#006252"))},
        {"MenuButtonSelectedColor", &GuiStyle::menuButtonSelectedColor_, QColor(QStringLiteral("#22898E")),
         QColor(QStringLiteral("#009B82"))},
        {"MenuButtonSelectedMarkerColor", &GuiStyle::menuButtonSelectedMarkerColor_,
         QColor(QStringLiteral("#005B60")), QColor(QStringLiteral("#006252"))},
        {"MenuButtonDefaultMarkerColor", &GuiStyle::menuButtonDefaultMarkerColor_, QColor(Qt::transparent),
         QColor(QStringLiteral("transparent"))},
        {"PageBlockSpacing", &GuiStyle::spacingOfPageBlock_, 10, 10},
        {"MarginsSizeOfPageBlock", &GuiStyle::marginsSizeOfPageBlock_, 15, 15},
        {"BlockRadius", &GuiStyle::blockRadius_, 5, 5},
        {"WidthOfPageGridColumn", &GuiStyle::widthOfPageGridColumn_, 500, 700},
        {"BackgroundColorOfPage", &GuiStyle::backgroundColorOfPage_, QColor(QStringLiteral("#F2F2F2")),
         QColor(QStringLiteral("#303030"))},
        {"BackgroundColorOfPageBlock", &GuiStyle::backgroundColorOfPageBlock_, QColor(Qt::white),
         QColor(QStringLiteral("#404040"))},
        {"TextColorOfBlockHeader", &GuiStyle::textColorOfBlockHeader_, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TableViewHeaderColor", &GuiStyle::tableViewHeaderColor_, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#009B82"))},
        {"TableViewRowColor", &GuiStyle::tableViewRowColor_, QColor(Qt::white),
         QColor(QStringLiteral("#404040"))},
        {"TableViewSelectedRowColor", &GuiStyle::tableViewSelectedRowColor_,
         QColor(QStringLiteral("#C8C8C8")), QColor(QStringLiteral("#606060"))},
        {"TableViewHoveredRowColor", &GuiStyle::tableViewHoveredRowColor_, QColor(QStringLiteral("#C8C8C8")),
         QColor(QStringLiteral("#606060"))},
        {"TableViewRowBorderColor", &GuiStyle::tableViewRowBorderColor_, QColor(Qt::lightGray),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfSuccessFigure", &GuiStyle::textColorOfSuccessFigure_, QColor(QStringLiteral("#1E6B38")),
         QColor(QStringLiteral("#6FD08C"))},
        {"TextColorOfProcessFigure", &GuiStyle::textColorOfProcessFigure_, QColor(QStringLiteral("#3B5B9A")),
         QColor(QStringLiteral("#A9BEEA"))},
        {"TextColorOfNeutralFigure", &GuiStyle::textColorOfNeutralFigure_, QColor(QStringLiteral("#595959")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfErrorFigure", &GuiStyle::textColorOfErrorFigure_, QColor(QStringLiteral("#C0102C")),
         QColor(QStringLiteral("#FF99A6"))},
        {"TextColorOfWarningFigure", &GuiStyle::textColorOfWarningFigure_, QColor(QStringLiteral("#8A5A00")),
         QColor(QStringLiteral("#E8C46A"))},
        {"TableViewBorderWidth", &GuiStyle::tableViewBorderWidth_, 1, 1},
        {"TableViewRowHeight", &GuiStyle::tableViewRowHeight_, 30, 30},
        {"BackgroundColorOfHoverTableButton", &GuiStyle::backgroundColorOfHoverTableButton_,
         QColor(QStringLiteral("#D9D9D9")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfClickedTableButton", &GuiStyle::backgroundColorOfClickedTableButton_,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#404040"))},
        {"BackgroundColorOfScrollbarTrack", &GuiStyle::backgroundColorOfScrollbarTrack_,
         QColor(QStringLiteral("#F2F2F2")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfScrollbarHandle", &GuiStyle::backgroundColorOfScrollbarHandle_,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#303030"))},
        {"FrameColorOfScrollbar", &GuiStyle::frameColorOfScrollbar_, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#7F7F7F"))},
        {"BackgroundColorOfScrollbarArrow", &GuiStyle::backgroundColorOfScrollbarArrow_,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#303030"))},
    };
    return table;
}

void GuiStyle::set(const Value& value, const QVariant& setting)
{
    if (auto size = std::get_if<int GuiStyle::*>(&value.member))
        this->*(*size) = setting.toInt();
    else if (auto text = std::get_if<QString GuiStyle::*>(&value.member))
        this->*(*text) = *text == &GuiStyle::itemTextFont_ ? installedFamily(setting.toString()) : setting.toString();
    else if (auto color = std::get_if<QColor GuiStyle::*>(&value.member))
        this->*(*color) =
            setting.userType() == QMetaType::QColor ? setting.value<QColor>() : QColor(setting.toString());
}

QString GuiStyle::installedFamily(const QString& family)
{
    // A family the machine lacks costs a full font search wherever text asks for it.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return family;
    if (family != QLatin1String("System") && QFontDatabase().hasFamily(family))
        return family;
    static const QString platformFamily = QFontInfo(QGuiApplication::font()).family();
    return platformFamily;
}

void GuiStyle::applyDark()
{
    for (const Value& value : values())
        set(value, value.dark);
    emit changed();
}

void GuiStyle::applyFile(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Theme"));
    for (const Value& value : values()) {
        const QString key = QString::fromLatin1(value.key);
        if (settings.contains(key))
            set(value, settings.value(key));
    }
    settings.endGroup();
    emit changed();
}

int GuiStyle::itemHeightWithSpacings() const
{
    return itemHeight_ + 2 * itemSpacing_;
}
