import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Backup pool management"
    title: qsTr("Backup pool management")
}
