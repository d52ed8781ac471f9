#pragma once
// The theme's values as properties of one object: QML binds to GuiConfig.style.x, and every binding
// follows when another theme is applied, without rebuilding the page.
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <variant>
#include <vector>

class GuiStyle : public QObject
{
    Q_OBJECT
    // One per key of a theme file, in the order in which a file is read.
    Q_PROPERTY(int itemHeight MEMBER itemHeight NOTIFY changed)
    Q_PROPERTY(int itemSpacing MEMBER itemSpacing NOTIFY changed)
    Q_PROPERTY(int itemRadius MEMBER itemRadius NOTIFY changed)
    Q_PROPERTY(int itemTextSize MEMBER itemTextSize NOTIFY changed)
    Q_PROPERTY(QString itemTextFont MEMBER itemTextFont NOTIFY changed)
    Q_PROPERTY(QColor textColorOfDisabledItem1 MEMBER textColorOfDisabledItem1 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfEnabledItem1 MEMBER textColorOfEnabledItem1 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfDisabledItem2 MEMBER textColorOfDisabledItem2 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfEnabledItem2 MEMBER textColorOfEnabledItem2 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfDisabledItem3 MEMBER textColorOfDisabledItem3 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfEnabledItem3 MEMBER textColorOfEnabledItem3 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfDisabledItem4 MEMBER textColorOfDisabledItem4 NOTIFY changed)
    Q_PROPERTY(QColor textColorOfEnabledItem4 MEMBER textColorOfEnabledItem4 NOTIFY changed)
    Q_PROPERTY(QColor frameColorOfItem MEMBER frameColorOfItem NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfDefaultItem MEMBER backgroundColorOfDefaultItem NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfDisabledItem MEMBER backgroundColorOfDisabledItem NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfHoverItem MEMBER backgroundColorOfHoverItem NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfClickedItem MEMBER backgroundColorOfClickedItem NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfItemInput MEMBER backgroundColorOfItemInput NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfItemLabel MEMBER backgroundColorOfItemLabel NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfHeader MEMBER backgroundColorOfHeader NOTIFY changed)
    Q_PROPERTY(QColor lineColorOfHeaderDelimetr MEMBER lineColorOfHeaderDelimetr NOTIFY changed)
    Q_PROPERTY(int headerHeight MEMBER headerHeight NOTIFY changed)
    Q_PROPERTY(int headerDelimetrLineHeight MEMBER headerDelimetrLineHeight NOTIFY changed)
    Q_PROPERTY(QString headerImagePath MEMBER headerImagePath NOTIFY changed)
    Q_PROPERTY(QString headerSmallImagePath MEMBER headerSmallImagePath NOTIFY changed)
    Q_PROPERTY(QString aboutKestrovaImagePath MEMBER aboutKestrovaImagePath NOTIFY changed)
    Q_PROPERTY(QString pagePlaceholderPath MEMBER pagePlaceholderPath NOTIFY changed)
    Q_PROPERTY(QString serviceImagePath MEMBER serviceImagePath NOTIFY changed)
    Q_PROPERTY(QString authImagePath MEMBER authImagePath NOTIFY changed)
    Q_PROPERTY(int menuWidth MEMBER menuWidth NOTIFY changed)
    Q_PROPERTY(int menuSmallWidth MEMBER menuSmallWidth NOTIFY changed)
    Q_PROPERTY(int menuTopSpaceHeight MEMBER menuTopSpaceHeight NOTIFY changed)
    Q_PROPERTY(QColor menuBackgroundColor MEMBER menuBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor menuWarningColor MEMBER menuWarningColor NOTIFY changed)
    Q_PROPERTY(int menuButtonHeight MEMBER menuButtonHeight NOTIFY changed)
    Q_PROPERTY(int menuButtonMarkerWidth MEMBER menuButtonMarkerWidth NOTIFY changed)
    Q_PROPERTY(int menuButtonTextSize MEMBER menuButtonTextSize NOTIFY changed)
    Q_PROPERTY(QColor textColorOfMenuButton MEMBER textColorOfMenuButton NOTIFY changed)
    Q_PROPERTY(QColor iconColorOfMenuButton MEMBER iconColorOfMenuButton NOTIFY changed)
    Q_PROPERTY(QColor menuButtonDefaultColor MEMBER menuButtonDefaultColor NOTIFY changed)
    Q_PROPERTY(QColor menuButtonUnderMouseColor MEMBER menuButtonUnderMouseColor NOTIFY changed)
    Q_PROPERTY(QColor menuButtonPressColor MEMBER menuButtonPressColor NOTIFY changed)
    Q_PROPERTY(QColor menuButtonSelectedColor MEMBER menuButtonSelectedColor NOTIFY changed)
    Q_PROPERTY(QColor menuButtonSelectedMarkerColor MEMBER menuButtonSelectedMarkerColor NOTIFY changed)
    Q_PROPERTY(QColor menuButtonDefaultMarkerColor MEMBER menuButtonDefaultMarkerColor NOTIFY changed)
    Q_PROPERTY(int spacingOfPageBlock MEMBER spacingOfPageBlock NOTIFY changed)
    Q_PROPERTY(int marginsSizeOfPageBlock MEMBER marginsSizeOfPageBlock NOTIFY changed)
    Q_PROPERTY(int blockRadius MEMBER blockRadius NOTIFY changed)
    Q_PROPERTY(int widthOfPageGridColumn MEMBER widthOfPageGridColumn NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfPage MEMBER backgroundColorOfPage NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfPageBlock MEMBER backgroundColorOfPageBlock NOTIFY changed)
    Q_PROPERTY(QColor textColorOfBlockHeader MEMBER textColorOfBlockHeader NOTIFY changed)
    Q_PROPERTY(QColor tableViewHeaderColor MEMBER tableViewHeaderColor NOTIFY changed)
    Q_PROPERTY(QColor tableViewRowColor MEMBER tableViewRowColor NOTIFY changed)
    Q_PROPERTY(QColor tableViewSelectedRowColor MEMBER tableViewSelectedRowColor NOTIFY changed)
    Q_PROPERTY(QColor tableViewHoveredRowColor MEMBER tableViewHoveredRowColor NOTIFY changed)
    Q_PROPERTY(QColor tableViewRowBorderColor MEMBER tableViewRowBorderColor NOTIFY changed)
    Q_PROPERTY(QColor textColorOfSuccessFigure MEMBER textColorOfSuccessFigure NOTIFY changed)
    Q_PROPERTY(QColor textColorOfProcessFigure MEMBER textColorOfProcessFigure NOTIFY changed)
    Q_PROPERTY(QColor textColorOfNeutralFigure MEMBER textColorOfNeutralFigure NOTIFY changed)
    Q_PROPERTY(QColor textColorOfErrorFigure MEMBER textColorOfErrorFigure NOTIFY changed)
    Q_PROPERTY(QColor textColorOfWarningFigure MEMBER textColorOfWarningFigure NOTIFY changed)
    Q_PROPERTY(int tableViewBorderWidth MEMBER tableViewBorderWidth NOTIFY changed)
    Q_PROPERTY(int tableViewRowHeight MEMBER tableViewRowHeight NOTIFY changed)
    Q_PROPERTY(
        QColor backgroundColorOfHoverTableButton MEMBER backgroundColorOfHoverTableButton NOTIFY changed)
    Q_PROPERTY(
        QColor backgroundColorOfClickedTableButton MEMBER backgroundColorOfClickedTableButton NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfScrollbarTrack MEMBER backgroundColorOfScrollbarTrack NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfScrollbarHandle MEMBER backgroundColorOfScrollbarHandle NOTIFY changed)
    Q_PROPERTY(QColor frameColorOfScrollbar MEMBER frameColorOfScrollbar NOTIFY changed)
    Q_PROPERTY(QColor backgroundColorOfScrollbarArrow MEMBER backgroundColorOfScrollbarArrow NOTIFY changed)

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

    int itemHeight = 0;
    int itemSpacing = 0;
    int itemRadius = 0;
    int itemTextSize = 0;
    QString itemTextFont;
    QColor textColorOfDisabledItem1;
    QColor textColorOfEnabledItem1;
    QColor textColorOfDisabledItem2;
    QColor textColorOfEnabledItem2;
    QColor textColorOfDisabledItem3;
    QColor textColorOfEnabledItem3;
    QColor textColorOfDisabledItem4;
    QColor textColorOfEnabledItem4;
    QColor frameColorOfItem;
    QColor backgroundColorOfDefaultItem;
    QColor backgroundColorOfDisabledItem;
    QColor backgroundColorOfHoverItem;
    QColor backgroundColorOfClickedItem;
    QColor backgroundColorOfItemInput;
    QColor backgroundColorOfItemLabel;
    QColor backgroundColorOfHeader;
    QColor lineColorOfHeaderDelimetr;
    int headerHeight = 0;
    int headerDelimetrLineHeight = 0;
    QString headerImagePath;
    QString headerSmallImagePath;
    QString aboutKestrovaImagePath;
    QString pagePlaceholderPath;
    QString serviceImagePath;
    QString authImagePath;
    int menuWidth = 0;
    int menuSmallWidth = 0;
    int menuTopSpaceHeight = 0;
    QColor menuBackgroundColor;
    QColor menuWarningColor;
    int menuButtonHeight = 0;
    int menuButtonMarkerWidth = 0;
    int menuButtonTextSize = 0;
    QColor textColorOfMenuButton;
    QColor iconColorOfMenuButton;
    QColor menuButtonDefaultColor;
    QColor menuButtonUnderMouseColor;
    QColor menuButtonPressColor;
    QColor menuButtonSelectedColor;
    QColor menuButtonSelectedMarkerColor;
    QColor menuButtonDefaultMarkerColor;
    int spacingOfPageBlock = 0;
    int marginsSizeOfPageBlock = 0;
    int blockRadius = 0;
    int widthOfPageGridColumn = 0;
    QColor backgroundColorOfPage;
    QColor backgroundColorOfPageBlock;
    QColor textColorOfBlockHeader;
    QColor tableViewHeaderColor;
    QColor tableViewRowColor;
    QColor tableViewSelectedRowColor;
    QColor tableViewHoveredRowColor;
    QColor tableViewRowBorderColor;
    // Figures and their names on a page block, readable on the block in either theme.
    QColor textColorOfSuccessFigure;
    QColor textColorOfProcessFigure;
    QColor textColorOfNeutralFigure;
    QColor textColorOfErrorFigure;
    QColor textColorOfWarningFigure;
    int tableViewBorderWidth = 0;
    int tableViewRowHeight = 0;
    QColor backgroundColorOfHoverTableButton;
    QColor backgroundColorOfClickedTableButton;
    QColor backgroundColorOfScrollbarTrack;
    QColor backgroundColorOfScrollbarHandle;
    QColor frameColorOfScrollbar;
    QColor backgroundColorOfScrollbarArrow;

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
