import QtQuick 2.15
import QtQuick.Layouts 1.15

// A notice of a page: a state that holds while the user works there (service mode off, a figure
// that cannot be trusted, what the role may not do, what to choose, a check's finding), in a
// frame with the icon and colour of its severity, apart from what stands around it.
Rectangle {
    id: root
    enum Severity { Info, Warning, Error }
    // The notice's text; its own line breaks, written for a dialog, run on unless `keepsLines`.
    property string notice: ""
    property bool keepsLines: false
    property int severity: PageNotice.Info
    // What the page's measures read it by.
    readonly property int noticeSeverity: severity
    // The text as shown.
    readonly property alias text: label.text
    readonly property alias textItem: label
    readonly property real pad: 2 * GuiConfig.style.itemSpacing
    readonly property color accent: severity === PageNotice.Error ? GuiConfig.style.textColorOfErrorFigure
                                  : severity === PageNotice.Warning ? GuiConfig.style.textColorOfWarningFigure
                                  : GuiConfig.style.backgroundColorOfDefaultItem

    Layout.fillWidth: true
    Layout.topMargin: GuiConfig.style.itemSpacing
    Layout.bottomMargin: GuiConfig.style.itemSpacing
    implicitWidth: icon.width + label.implicitWidth + 3 * pad
    implicitHeight: Math.max(label.implicitHeight, icon.y - pad + icon.height) + 2 * pad
    radius: GuiConfig.style.itemRadius
    color: GuiConfig.style.backgroundColorOfPageBlock
    border.width: 1
    border.color: accent

    // The severity's band along the left edge, inside the frame.
    Rectangle {
        x: 0
        width: GuiConfig.style.itemSpacing
        height: parent.height
        radius: root.radius
        color: root.accent
    }
    CustomImage {
        id: icon
        x: root.pad + GuiConfig.style.itemSpacing / 2
        // Beside the first line.
        y: root.pad + Math.max(0, (lineMetrics.height - height) / 2)
        width: 0.6 * GuiConfig.style.itemHeight
        height: width
        source: root.severity === PageNotice.Error ? imageSource.criticalNotifierSource
              : root.severity === PageNotice.Warning ? imageSource.warningNotifierSource
              : imageSource.infoNotifierSource
        color: root.accent
    }
    FontMetrics { id: lineMetrics; font: label.font }
    ThemedText {
        id: label
        x: icon.x + icon.width + root.pad
        y: root.pad
        width: Math.max(0, root.width - x - root.pad)
        text: root.keepsLines ? root.notice : root.notice.replace(/\s*\n\s*/g, " ")
        wrapMode: Text.WordWrap
        color: GuiConfig.style.textColorOfEnabledItem2
    }
}
