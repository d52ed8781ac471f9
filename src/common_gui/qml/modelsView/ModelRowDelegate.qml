import QtQuick 2.15

// A row that reports right clicks and double clicks; left clicks stay with the table's own
// selection handling.
ModelRowDelegateDefault {
    id: root
    property alias mouseArea: area
    // A right click on a row not yet selected asks for it to be selected first.
    signal selected(int row, bool isSelected)
    signal rightClicked(int row)
    signal doubleClicked(int row)

    MouseArea {
        id: area
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: {
            if (styleData.row === undefined || styleData.row < 0)
                return
            if (!styleData.selected)
                root.selected(styleData.row, true)
            root.rightClicked(styleData.row)
        }
        onDoubleClicked: root.doubleClicked(styleData.row)
    }
}
