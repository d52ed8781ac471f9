import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Extension check"
    title: qsTr("Extension check")
}
