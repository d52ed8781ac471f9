import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintainers"
    title: qsTr("Maintainers")
}
