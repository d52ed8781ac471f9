import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Report server properties"
    title: qsTr("Report server properties")
}
