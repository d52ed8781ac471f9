import QtQuick 2.15
import QtTest 1.15
import ImageSources 1.0
import customItems 1.0

// A sheet of every image, tinted as the controls tint icons, saved for the eye on both themes.
Item {
    id: testRoot
    width: 1920
    height: 1080

    ImageSources { id: imageSource }

    property var rows: []
    Component.onCompleted: rows = imageRows()

    function isLogo(url) {
        return url.indexOf("/logos/") >= 0
    }
    function imageRows() {
        var rows = []
        for (var key in imageSource) {
            var value = imageSource[key]
            if (typeof value === "string" && value.indexOf("qrc:/common_gui/rc/images/") === 0)
                rows.push({ name: key, url: value })
        }
        return rows
    }

    Component {
        id: sheetComponent
        Rectangle {
            width: testRoot.width
            height: testRoot.height
            color: GuiConfig.style.backgroundColorOfPage

            Rectangle {
                id: header
                width: parent.width
                height: GuiConfig.style.headerHeight
                color: GuiConfig.style.backgroundColorOfHeader
                Row {
                    anchors.fill: parent
                    anchors.margins: 5
                    spacing: 20
                    Image { source: GuiConfig.style.headerImagePath; height: parent.height; fillMode: Image.PreserveAspectFit; sourceSize.height: height }
                    Image { source: GuiConfig.style.headerSmallImagePath; height: parent.height; fillMode: Image.PreserveAspectFit; sourceSize.height: height }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: GuiConfig.theme() + (GuiConfig.isUseShader() ? "  (tinted icons)" : "")
                        color: GuiConfig.style.textColorOfEnabledItem2
                        font.pixelSize: GuiConfig.style.itemTextSize
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: GuiConfig.style.headerDelimetrLineHeight
                    color: GuiConfig.style.lineColorOfHeaderDelimetr
                }
            }

            Rectangle {
                id: menu
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: 64
                color: GuiConfig.style.menuBackgroundColor
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: GuiConfig.style.menuTopSpaceHeight
                    spacing: 16
                    Repeater {
                        model: testRoot.rows.filter(function (r) { return r.url.indexOf("/menuIcons/") >= 0 })
                        CustomImage {
                            width: 24; height: 24
                            source: modelData.url
                            color: GuiConfig.style.iconColorOfMenuButton
                        }
                    }
                }
            }

            Flow {
                anchors.top: header.bottom
                anchors.left: menu.right
                anchors.right: parent.right
                anchors.margins: GuiConfig.style.spacingOfPageBlock
                spacing: 4
                Repeater {
                    model: testRoot.rows
                    Rectangle {
                        readonly property bool logo: testRoot.isLogo(modelData.url)
                        width: logo ? 226 : 112
                        height: 58
                        radius: GuiConfig.style.blockRadius
                        // The white word mark needs a dark backdrop to be seen.
                        color: (modelData.name === "logoWhiteSource" || modelData.name === "logoBlackWhiteSource") ? GuiConfig.style.menuBackgroundColor : GuiConfig.style.backgroundColorOfPageBlock
                        CustomImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: parent.logo ? 200 : 24
                            height: parent.logo ? 30 : 24
                            source: modelData.url
                            applyColor: !parent.logo
                            color: GuiConfig.style.backgroundColorOfDefaultItem
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 3
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideMiddle
                            text: modelData.name.replace(/Source$/, "")
                            color: GuiConfig.style.textColorOfEnabledItem2
                            font.pixelSize: 10
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "IconSheet"
        when: windowShown

        function shoot(theme, file) {
            GuiConfig.setTheme(theme)
            var sheet = createTemporaryObject(sheetComponent, testRoot)
            verify(sheet !== null)
            waitForRendering(sheet)
            if (screenshotDir === "")
                return
            var done = false
            var ok = false
            sheet.grabToImage(function (result) {
                ok = result.saveToFile(screenshotDir + "/" + file)
                done = true
            })
            tryVerify(function () { return done }, 10000)
            verify(ok, file)
        }

        function test_light() { shoot("default_theme", "icons-light.png") }
        function test_dark() { shoot("dark_theme", "icons-dark.png") }
    }
}
