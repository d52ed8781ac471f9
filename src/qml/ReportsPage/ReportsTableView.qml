import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Reports"
    title: qsTr("Reports")
}
