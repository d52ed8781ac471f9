import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Report recipients"
    title: qsTr("Report recipients")
}
