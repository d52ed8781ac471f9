import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Export rules"
    title: qsTr("Export rules")
}
