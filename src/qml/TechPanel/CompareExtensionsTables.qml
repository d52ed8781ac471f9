import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Extension table comparison"
    title: qsTr("Extension table comparison")
}
