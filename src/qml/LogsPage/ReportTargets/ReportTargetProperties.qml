import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Report recipient properties"
    title: qsTr("Report recipient properties")
}
