import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Report objects"
    title: qsTr("Report objects")
}
