#include "guistyle.h"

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
        {"ItemHeight", &GuiStyle::itemHeight, 30, 30},
        {"ItemSpacing", &GuiStyle::itemSpacing, 5, 5},
        {"ItemRadius", &GuiStyle::itemRadius, 5, 5},
        {"ItemTextSize", &GuiStyle::itemTextSize, 14, 14},
        {"ItemTextFont", &GuiStyle::itemTextFont, QStringLiteral("System"), QStringLiteral("System")},
        {"TextColorOfDisabledItem1", &GuiStyle::textColorOfDisabledItem1, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfEnabledItem1", &GuiStyle::textColorOfEnabledItem1, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfDisabledItem2", &GuiStyle::textColorOfDisabledItem2, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#606060"))},
        {"TextColorOfEnabledItem2", &GuiStyle::textColorOfEnabledItem2, QColor(Qt::black),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfDisabledItem3", &GuiStyle::textColorOfDisabledItem3, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfEnabledItem3", &GuiStyle::textColorOfEnabledItem3, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#009B82"))},
        {"TextColorOfDisabledItem4", &GuiStyle::textColorOfDisabledItem4, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfEnabledItem4", &GuiStyle::textColorOfEnabledItem4, QColor(QStringLiteral("#7F7F7F")),
         QColor(QStringLiteral("#E4E4E4"))},
        {"FrameColorOfItem", &GuiStyle::frameColorOfItem, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"BackgroundColorOfDefaultItem", &GuiStyle::backgroundColorOfDefaultItem,
         QColor(QStringLiteral("#00757A")), QColor(QStringLiteral("#009B82"))},
        {"BackgroundColorOfDisabledItem", &GuiStyle::backgroundColorOfDisabledItem,
         QColor(QStringLiteral("#D9D9D9")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfHoverItem", &GuiStyle::backgroundColorOfHoverItem,
         QColor(QStringLiteral("#22898E")), QColor(QStringLiteral("#007C68"))},
        {"BackgroundColorOfClickedItem", &GuiStyle::backgroundColorOfClickedItem,
         QColor(QStringLiteral("#005B60")), QColor(QStringLiteral("#006252"))},
        {"BackgroundColorOfItemInput", &GuiStyle::backgroundColorOfItemInput, QColor(Qt::white),
         QColor(QStringLiteral("transparent"))},
        {"BackgroundColorOfItemLabel", &GuiStyle::backgroundColorOfItemLabel, QColor(Qt::white),
         QColor(QStringLiteral("transparent"))},
        {"BackgroundColorOfHeader", &GuiStyle::backgroundColorOfHeader, QColor(Qt::white),
         QColor(QStringLiteral("#272727"))},
        {"LineColorOfHeaderDelimetr", &GuiStyle::lineColorOfHeaderDelimetr, QColor(Qt::gray),
         QColor(QStringLiteral("#404040"))},
        {"HeaderHeight", &GuiStyle::headerHeight, 50, 50},
        {"HeaderDelimetrLineHeight", &GuiStyle::headerDelimetrLineHeight, 0, 1},
        {"HeaderImagePath", &GuiStyle::headerImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar Kestrova (1).svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar Kestrova Dark theme.svg")},
        {"HeaderSmallImagePath", &GuiStyle::headerSmallImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar alone.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar alone.svg")},
        {"AboutKestrovaImagePath", &GuiStyle::aboutKestrovaImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar aboutKestrova.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar aboutKestrova Dark theme.svg")},
        {"PagePlaceholderPath", &GuiStyle::pagePlaceholderPath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PagePlaceholder.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PagePlaceholder.svg")},
        {"ServiceImagePath", &GuiStyle::serviceImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")},
        {"AuthImagePath", &GuiStyle::authImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")},
        {"MenuWidth", &GuiStyle::menuWidth, 280, 280},
        {"MenuSmallWidth", &GuiStyle::menuSmallWidth, 40, 40},
        {"MenuTopSpaceHeight", &GuiStyle::menuTopSpaceHeight, 30, 30},
        {"MenuBackgroundColor", &GuiStyle::menuBackgroundColor, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#272727"))},
        {"MenuWarningColor", &GuiStyle::menuWarningColor, QColor(QStringLiteral("#BF3B24")),
         QColor(QStringLiteral("#BF3B24"))},
        {"MenuButtonHeight", &GuiStyle::menuButtonHeight, 40, 40},
        {"MenuButtonMarkerWidth", &GuiStyle::menuButtonMarkerWidth, 5, 5},
        {"MenuButtonTextSize", &GuiStyle::menuButtonTextSize, 16, 16},
        {"TextColorOfMenuButton", &GuiStyle::textColorOfMenuButton, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"IconColorOfMenuButton", &GuiStyle::iconColorOfMenuButton, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"MenuButtonDefaultColor", &GuiStyle::menuButtonDefaultColor, QColor(Qt::transparent),
         QColor(QStringLiteral("transparent"))},
        {"MenuButtonUnderMouseColor", &GuiStyle::menuButtonUnderMouseColor, QColor(QStringLiteral("#22898E")),
         QColor(QStringLiteral("#009B82"))},
        {"MenuButtonPressColor", &GuiStyle::menuButtonPressColor, QColor(QStringLiteral("#005B60")),
         QColor(QStringLiteral("#006252"))},
        {"MenuButtonSelectedColor", &GuiStyle::menuButtonSelectedColor, QColor(QStringLiteral("#22898E")),
         QColor(QStringLiteral("#009B82"))},
        {"MenuButtonSelectedMarkerColor", &GuiStyle::menuButtonSelectedMarkerColor,
         QColor(QStringLiteral("#005B60")), QColor(QStringLiteral("#006252"))},
        {"MenuButtonDefaultMarkerColor", &GuiStyle::menuButtonDefaultMarkerColor, QColor(Qt::transparent),
         QColor(QStringLiteral("transparent"))},
        {"PageBlockSpacing", &GuiStyle::spacingOfPageBlock, 10, 10},
        {"MarginsSizeOfPageBlock", &GuiStyle::marginsSizeOfPageBlock, 15, 15},
        {"BlockRadius", &GuiStyle::blockRadius, 5, 5},
        {"WidthOfPageGridColumn", &GuiStyle::widthOfPageGridColumn, 500, 700},
        {"BackgroundColorOfPage", &GuiStyle::backgroundColorOfPage, QColor(QStringLiteral("#F2F2F2")),
         QColor(QStringLiteral("#303030"))},
        {"BackgroundColorOfPageBlock", &GuiStyle::backgroundColorOfPageBlock, QColor(Qt::white),
         QColor(QStringLiteral("#404040"))},
        {"TextColorOfBlockHeader", &GuiStyle::textColorOfBlockHeader, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TableViewHeaderColor", &GuiStyle::tableViewHeaderColor, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#009B82"))},
        {"TableViewRowColor", &GuiStyle::tableViewRowColor, QColor(Qt::white),
         QColor(QStringLiteral("#404040"))},
        {"TableViewSelectedRowColor", &GuiStyle::tableViewSelectedRowColor, QColor(QStringLiteral("#C8C8C8")),
         QColor(QStringLiteral("#606060"))},
        {"TableViewHoveredRowColor", &GuiStyle::tableViewHoveredRowColor, QColor(QStringLiteral("#C8C8C8")),
         QColor(QStringLiteral("#606060"))},
        {"TableViewRowBorderColor", &GuiStyle::tableViewRowBorderColor, QColor(Qt::lightGray),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfSuccessFigure", &GuiStyle::textColorOfSuccessFigure, QColor(QStringLiteral("#1E6B38")),
         QColor(QStringLiteral("#6FD08C"))},
        {"TextColorOfProcessFigure", &GuiStyle::textColorOfProcessFigure, QColor(QStringLiteral("#3B5B9A")),
         QColor(QStringLiteral("#A9BEEA"))},
        {"TextColorOfNeutralFigure", &GuiStyle::textColorOfNeutralFigure, QColor(QStringLiteral("#595959")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfErrorFigure", &GuiStyle::textColorOfErrorFigure, QColor(QStringLiteral("#C0102C")),
         QColor(QStringLiteral("#FF99A6"))},
        {"TextColorOfWarningFigure", &GuiStyle::textColorOfWarningFigure, QColor(QStringLiteral("#8A5A00")),
         QColor(QStringLiteral("#E8C46A"))},
        {"TableViewBorderWidth", &GuiStyle::tableViewBorderWidth, 1, 1},
        {"TableViewRowHeight", &GuiStyle::tableViewRowHeight, 30, 30},
        {"BackgroundColorOfHoverTableButton", &GuiStyle::backgroundColorOfHoverTableButton,
         QColor(QStringLiteral("#D9D9D9")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfClickedTableButton", &GuiStyle::backgroundColorOfClickedTableButton,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#404040"))},
        {"BackgroundColorOfScrollbarTrack", &GuiStyle::backgroundColorOfScrollbarTrack,
         QColor(QStringLiteral("#F2F2F2")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfScrollbarHandle", &GuiStyle::backgroundColorOfScrollbarHandle,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#303030"))},
        {"FrameColorOfScrollbar", &GuiStyle::frameColorOfScrollbar, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#7F7F7F"))},
        {"BackgroundColorOfScrollbarArrow", &GuiStyle::backgroundColorOfScrollbarArrow,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#303030"))},
    };
    return table;
}

void GuiStyle::set(const Value& value, const QVariant& setting)
{
    if (auto size = std::get_if<int GuiStyle::*>(&value.member))
        this->*(*size) = setting.toInt();
    else if (auto text = std::get_if<QString GuiStyle::*>(&value.member))
        this->*(*text) = setting.toString();
    else if (auto color = std::get_if<QColor GuiStyle::*>(&value.member))
        this->*(*color) =
            setting.userType() == QMetaType::QColor ? setting.value<QColor>() : QColor(setting.toString());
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
    return itemHeight + 2 * itemSpacing;
}
