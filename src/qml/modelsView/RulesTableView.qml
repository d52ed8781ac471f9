import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Rules"
    title: qsTr("Rules")
}
