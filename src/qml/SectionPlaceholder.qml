import QtQuick 2.15

// Stands in for a section that is not built yet: its page stack with a placeholder first page.
CustomStackView {
    id: root
    property string title: ""
    // The hint key of the first page.
    property string firstPageName: ""

    Component {
        id: firstPage
        PagePlaceholder {
            title: root.title
            pageName: root.firstPageName
        }
    }
    Component.onCompleted: push(firstPage, title)
}
