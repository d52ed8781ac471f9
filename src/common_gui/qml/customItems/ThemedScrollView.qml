import QtQuick 2.15
import QtQuick.Controls 2.15

// A scroll view with the themed bars standing in its padding beside the content, never over it.
ScrollView {
    id: view
    rightPadding: ScrollBar.vertical.room
    bottomPadding: ScrollBar.horizontal.room

    ScrollBar.vertical: ThemedScrollBar {
        parent: view
        x: view.mirrored ? 0 : view.width - width
        y: view.topPadding
        height: view.availableHeight
    }
    ScrollBar.horizontal: ThemedScrollBar {
        parent: view
        x: view.leftPadding
        y: view.height - height
        width: view.availableWidth
    }
}
