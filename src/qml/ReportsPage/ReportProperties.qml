import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Report properties"
    title: qsTr("Report properties")
}
