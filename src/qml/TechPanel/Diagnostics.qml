import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The catalogue integrity tests of the technical panel.
CustomPageInStackView {
    id: page
    pageName: "Diagnostics"
    title: qsTranslate("ShellLogic", "Diagnostics panel")
    readonly property bool permitted: Authorizer.checkUserPermission(0x1c)
    readonly property string tablesText: qsTr("Availability of modules extentions tables")
    readonly property var rows: [
        [tablesText + qsTr(" (brief output)"), function () { page.briefCheck() }],
        [tablesText + qsTr(" (detailed output)"), function () { page.seted(pageSources.checkExtensionsExists, page.rows[1][0], []) }],
        [qsTr("Parameters matching in modules extentions tables"),
         function () { page.seted(pageSources.compareExtensionsTables, page.rows[2][0], []) }]
    ]
    property alias rowRepeater: repeater

    function set(args) {}
    function briefCheck() {
        commands.run(KSDb.CheckBrokenModules, [])
    }

    PageSources { id: pageSources }
    CustomScrollView {
        anchors.fill: parent
        CustomGroup {
            id: group
            visible: page.permitted
            x: Math.max(0, (page.width - width) / 2)
            y: GuiConfig.style.spacingOfPageBlock
            width: Math.min(page.width, LayoutLogic.cardWidth(GuiConfig.style.itemHeight))
            CustomColumnLayout {
                width: parent.width
                headerText: qsTr("Database integrity tests")
                Repeater {
                    id: repeater
                    model: page.rows
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: GuiConfig.style.itemSpacing
                        Rectangle {
                            visible: index > 0
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: GuiConfig.style.tableViewRowBorderColor
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 2 * GuiConfig.style.itemSpacing
                            ThemedText {
                                Layout.fillWidth: true
                                text: modelData[0]
                                wrapMode: Text.WordWrap
                                color: GuiConfig.style.textColorOfEnabledItem2
                            }
                            DefButton {
                                buttonText: qsTr("Check")
                                onClicked: modelData[1]()
                            }
                        }
                    }
                }
            }
        }
    }
}
