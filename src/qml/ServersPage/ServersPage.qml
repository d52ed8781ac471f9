import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."
import "ServersLogic.js" as Logic

// The servers tree at the left; at the right what belongs to the selected node: a media
// server's figures and load, a pool's storages or a storage's properties (read-only).
CustomStackView {
    id: root

    Component.onCompleted: push(serversComponent, qsTr("Servers"))

    Component {
        id: serversComponent
        CustomPageInStackView {
            id: serversView
            pageName: "Servers"
            readonly property alias tree: tree
            readonly property alias content: content
            property int shownServer: -1

            function show(type, id, typeName) {
                if (type === 1 && shownServer === id && content.depth > 0)
                    return
                content.clear()
                shownServer = -1
                var target = Logic.rightSide(type, id, typeName)
                if (target === null)
                    return
                var item = content.push(pageSources[target[0]], "", target[1])
                if (type === 1)
                    shownServer = id
                else if (type === 0 && item)
                    item.enabled = false
            }

            PageSources { id: pageSources }

            // The theme's handle: the plain one is a light bar on the dark theme.
            CustomSplitView {
                anchors.fill: parent
                Rectangle {
                    SplitView.preferredWidth: 260
                    SplitView.minimumWidth: 160
                    color: GuiConfig.style.backgroundColorOfPageBlock
                    ServersTreeView {
                        id: tree
                        anchors.fill: parent
                        anchors.margins: GuiConfig.style.itemSpacing
                        pageSources: pageSources
                        onSelected: serversView.show(type, id, name)
                        onDoubleSelected: {
                            if (type === 2)
                                content.push(pageSources.poolProperties, "", ["edit", id])
                        }
                        onSeted: serversView.seted(page, title, args)
                    }
                }
                CustomStackView {
                    id: content
                    SplitView.fillWidth: true
                    loaderMode: true
                    framed: false
                    clip: true
                }
            }
        }
    }
}
