import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

// The objects page: the object tree at the left, the tables of the selected node at the right.
CustomStackView {
    id: root

    Component.onCompleted: push(objectsComponent, qsTr("Objects"))

    Component {
        id: objectsComponent
        CustomPageInStackView {
            id: objects
            pageName: "Objects"
            readonly property alias treeView: treeView
            readonly property alias tables: tables
            readonly property real minimumWidth: 4 * GuiConfig.style.itemHeight

            PageSources { id: pageSources }

            // The themed handle: the style's own is a bright bar on the dark theme.
            CustomSplitView {
                id: split
                anchors.fill: parent
                Rectangle {
                    SplitView.minimumWidth: objects.minimumWidth
                    // Wide enough for a group's name; a quarter of the page at most.
                    SplitView.preferredWidth: Math.max(objects.minimumWidth,
                                                       Math.min(root.width / 4, 10 * GuiConfig.style.itemHeight))
                    color: GuiConfig.style.backgroundColorOfPageBlock
                    ObjectTreeView {
                        id: treeView
                        anchors.fill: parent
                        anchors.margins: GuiConfig.style.itemSpacing
                        pageSources: pageSources
                        onSelected: tables.set([type, id, name])
                        onDoubleSelected: {
                            if (type === 2)
                                objects.seted(pageSources.objectProperties, qsTr("Properties: ") + name, [type, id, name])
                        }
                        onSeted: objects.seted(page, title, args)
                    }
                }
                ObjectTables {
                    id: tables
                    SplitView.minimumWidth: objects.minimumWidth
                    SplitView.fillWidth: true
                    clip: true
                    onSeted: objects.seted(page, title, args)
                }
            }
        }
    }
}
