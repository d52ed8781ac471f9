import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Recovery plan settings"
    title: qsTr("Recovery plan settings")
}
