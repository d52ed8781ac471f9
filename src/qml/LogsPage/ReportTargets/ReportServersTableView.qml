import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Report servers"
    title: qsTr("Report servers")
}
