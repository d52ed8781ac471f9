#pragma once
// The theme's values as properties of one object: QML binds to GuiConfig.style.x, and every binding
// follows when another theme is applied, without rebuilding the page.
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <variant>
#include <vector>

// A theme value: QML reads it and binds to it; only applying a theme writes it, and says so
// with changed().
// clang-format off
#define KSM_THEME_VALUE(Type, name)                 \
    Q_PROPERTY(Type name READ name NOTIFY changed)  \
public:                                             \
    Type name() const { return name##_; }           \
private:                                            \
    Type name##_{};
// clang-format on

class GuiStyle : public QObject
{
    Q_OBJECT
    // One per key of a theme file, in the order in which a file is read.
    KSM_THEME_VALUE(int, itemHeight)
    KSM_THEME_VALUE(int, itemSpacing)
    KSM_THEME_VALUE(int, itemRadius)
    KSM_THEME_VALUE(int, itemTextSize)
    KSM_THEME_VALUE(QString, itemTextFont)
    KSM_THEME_VALUE(QColor, textColorOfDisabledItem1)
    KSM_THEME_VALUE(QColor, textColorOfEnabledItem1)
    KSM_THEME_VALUE(QColor, textColorOfDisabledItem2)
    KSM_THEME_VALUE(QColor, textColorOfEnabledItem2)
    KSM_THEME_VALUE(QColor, textColorOfDisabledItem3)
    KSM_THEME_VALUE(QColor, textColorOfEnabledItem3)
    KSM_THEME_VALUE(QColor, textColorOfDisabledItem4)
    KSM_THEME_VALUE(QColor, textColorOfEnabledItem4)
    KSM_THEME_VALUE(QColor, frameColorOfItem)
    KSM_THEME_VALUE(QColor, backgroundColorOfDefaultItem)
    KSM_THEME_VALUE(QColor, backgroundColorOfDisabledItem)
    KSM_THEME_VALUE(QColor, backgroundColorOfHoverItem)
    KSM_THEME_VALUE(QColor, backgroundColorOfClickedItem)
    KSM_THEME_VALUE(QColor, backgroundColorOfItemInput)
    KSM_THEME_VALUE(QColor, backgroundColorOfItemLabel)
    KSM_THEME_VALUE(QColor, backgroundColorOfHeader)
    KSM_THEME_VALUE(QColor, lineColorOfHeaderDelimetr)
    KSM_THEME_VALUE(int, headerHeight)
    KSM_THEME_VALUE(int, headerDelimetrLineHeight)
    KSM_THEME_VALUE(QString, headerImagePath)
    KSM_THEME_VALUE(QString, headerSmallImagePath)
    KSM_THEME_VALUE(QString, aboutKestrovaImagePath)
    KSM_THEME_VALUE(QString, pagePlaceholderPath)
    KSM_THEME_VALUE(QString, serviceImagePath)
    KSM_THEME_VALUE(QString, authImagePath)
    KSM_THEME_VALUE(int, menuWidth)
    KSM_THEME_VALUE(int, menuSmallWidth)
    KSM_THEME_VALUE(int, menuTopSpaceHeight)
    KSM_THEME_VALUE(QColor, menuBackgroundColor)
    KSM_THEME_VALUE(QColor, menuWarningColor)
    KSM_THEME_VALUE(int, menuButtonHeight)
    KSM_THEME_VALUE(int, menuButtonMarkerWidth)
    KSM_THEME_VALUE(int, menuButtonTextSize)
    KSM_THEME_VALUE(QColor, textColorOfMenuButton)
    KSM_THEME_VALUE(QColor, iconColorOfMenuButton)
    KSM_THEME_VALUE(QColor, menuButtonDefaultColor)
    KSM_THEME_VALUE(QColor, menuButtonUnderMouseColor)
    KSM_THEME_VALUE(QColor, menuButtonPressColor)
    KSM_THEME_VALUE(QColor, menuButtonSelectedColor)
    KSM_THEME_VALUE(QColor, menuButtonSelectedMarkerColor)
    KSM_THEME_VALUE(QColor, menuButtonDefaultMarkerColor)
    KSM_THEME_VALUE(int, spacingOfPageBlock)
    KSM_THEME_VALUE(int, marginsSizeOfPageBlock)
    KSM_THEME_VALUE(int, blockRadius)
    KSM_THEME_VALUE(int, widthOfPageGridColumn)
    KSM_THEME_VALUE(QColor, backgroundColorOfPage)
    KSM_THEME_VALUE(QColor, backgroundColorOfPageBlock)
    KSM_THEME_VALUE(QColor, textColorOfBlockHeader)
    KSM_THEME_VALUE(QColor, tableViewHeaderColor)
    KSM_THEME_VALUE(QColor, tableViewRowColor)
    KSM_THEME_VALUE(QColor, tableViewSelectedRowColor)
    KSM_THEME_VALUE(QColor, tableViewHoveredRowColor)
    KSM_THEME_VALUE(QColor, tableViewRowBorderColor)
    // Figures and their names on a page block, readable on the block in either theme.
    KSM_THEME_VALUE(QColor, textColorOfSuccessFigure)
    KSM_THEME_VALUE(QColor, textColorOfProcessFigure)
    KSM_THEME_VALUE(QColor, textColorOfNeutralFigure)
    KSM_THEME_VALUE(QColor, textColorOfErrorFigure)
    KSM_THEME_VALUE(QColor, textColorOfWarningFigure)
    KSM_THEME_VALUE(int, tableViewBorderWidth)
    KSM_THEME_VALUE(int, tableViewRowHeight)
    KSM_THEME_VALUE(QColor, backgroundColorOfHoverTableButton)
    KSM_THEME_VALUE(QColor, backgroundColorOfClickedTableButton)
    KSM_THEME_VALUE(QColor, backgroundColorOfScrollbarTrack)
    KSM_THEME_VALUE(QColor, backgroundColorOfScrollbarHandle)
    KSM_THEME_VALUE(QColor, frameColorOfScrollbar)
    KSM_THEME_VALUE(QColor, backgroundColorOfScrollbarArrow)

    Q_PROPERTY(int itemHeightWithSpacings READ itemHeightWithSpacings NOTIFY changed)

    // Values that no theme changes.
    Q_PROPERTY(int itemBorderWidth MEMBER itemBorderWidth CONSTANT)
    Q_PROPERTY(int scrollWidth MEMBER scrollWidth CONSTANT)
    Q_PROPERTY(QColor defaultTextColorOfEnabledItem1 MEMBER defaultTextColorOfEnabledItem1 CONSTANT)
    Q_PROPERTY(QColor defaultTextColorOfDisabledItem2 MEMBER defaultTextColorOfDisabledItem2 CONSTANT)
    Q_PROPERTY(QColor defaultTextColorOfEnabledItem2 MEMBER defaultTextColorOfEnabledItem2 CONSTANT)
    Q_PROPERTY(QColor defaultFrameColorOfItem MEMBER defaultFrameColorOfItem CONSTANT)
    Q_PROPERTY(QColor defaultBackgroundColorOfDefaultItem MEMBER defaultBackgroundColorOfDefaultItem CONSTANT)
    Q_PROPERTY(QColor defaultBackgroundColorOfPageBlock MEMBER defaultBackgroundColorOfPageBlock CONSTANT)
    Q_PROPERTY(QColor colorOfErrorStatus MEMBER colorOfErrorStatus CONSTANT)
    Q_PROPERTY(QColor borderColorOfErrorStatus MEMBER borderColorOfErrorStatus CONSTANT)
    Q_PROPERTY(QColor colorOfSuccessStatus MEMBER colorOfSuccessStatus CONSTANT)
    Q_PROPERTY(QColor borderColorOfSuccessStatus MEMBER borderColorOfSuccessStatus CONSTANT)
    Q_PROPERTY(QColor colorOfOFFStatus MEMBER colorOfOFFStatus CONSTANT)
    Q_PROPERTY(QColor borderColorOfOFFStatus MEMBER borderColorOfOFFStatus CONSTANT)
    Q_PROPERTY(QColor colorOfWarningStatus MEMBER colorOfWarningStatus CONSTANT)
    Q_PROPERTY(QColor borderColorOfWarningStatus MEMBER borderColorOfWarningStatus CONSTANT)
    Q_PROPERTY(QColor colorOfProcessStatus1 MEMBER colorOfProcessStatus1 CONSTANT)
    Q_PROPERTY(QColor colorOfProcessStatus2 MEMBER colorOfProcessStatus2 CONSTANT)
    Q_PROPERTY(QColor colorOfProcessStatus3 MEMBER colorOfProcessStatus3 CONSTANT)
    Q_PROPERTY(QColor borderColorOfProcessStatus MEMBER borderColorOfProcessStatus CONSTANT)
    Q_PROPERTY(QColor textColorStatus MEMBER textColorStatus CONSTANT)

public:
    // Starts with the light values.
    explicit GuiStyle(QObject* parent = nullptr);

    void applyDark();
    // Applies the keys of the group "Theme" that the file holds; absent keys keep their values.
    void applyFile(const QString& path);

    int itemHeightWithSpacings() const;

    const int itemBorderWidth = 1;
    const int scrollWidth = 2;
    const QColor defaultTextColorOfEnabledItem1{Qt::white};
    const QColor defaultTextColorOfDisabledItem2{0xD9, 0xD9, 0xD9};
    const QColor defaultTextColorOfEnabledItem2{Qt::black};
    const QColor defaultFrameColorOfItem{0xD9, 0xD9, 0xD9};
    const QColor defaultBackgroundColorOfDefaultItem{0x00, 0x75, 0x7A};
    const QColor defaultBackgroundColorOfPageBlock{Qt::white};
    const QColor colorOfErrorStatus{0xF2, 0xB2, 0xB2};
    const QColor borderColorOfErrorStatus{0xEF, 0x2D, 0x49};
    const QColor colorOfSuccessStatus{0xD5, 0xFA, 0xD5};
    const QColor borderColorOfSuccessStatus{0x32, 0x83, 0x4D};
    const QColor colorOfOFFStatus{0xD9, 0xD9, 0xD9};
    const QColor borderColorOfOFFStatus{0x7F, 0x7F, 0x7F};
    const QColor colorOfWarningStatus{0xED, 0xE0, 0x89};
    const QColor borderColorOfWarningStatus{0xB5, 0x89, 0x27};
    const QColor colorOfProcessStatus1{0xE5, 0xE5, 0xFA};
    const QColor colorOfProcessStatus2{0xE8, 0xE8, 0xFA};
    const QColor colorOfProcessStatus3{0xFF, 0xFF, 0xFF};
    const QColor borderColorOfProcessStatus{0x84, 0x9B, 0xC8};
    const QColor textColorStatus{0x00, 0x00, 0x00};

signals:
    void changed();

public:
    // The family to draw with for one that a theme or page names: itself when installed, else the
    // platform's own font ("System" names no family, only that font).
    Q_INVOKABLE static QString installedFamily(const QString& family);

private:
    // One theme value: its key in a theme file, its member, the light value and the dark value.
    struct Value
    {
        const char* key;
        std::variant<int GuiStyle::*, QString GuiStyle::*, QColor GuiStyle::*> member;
        QVariant light;
        QVariant dark;
    };
    static const std::vector<Value>& values();
    void set(const Value& value, const QVariant& setting);
};
