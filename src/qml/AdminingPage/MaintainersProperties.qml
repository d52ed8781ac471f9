import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintainer properties"
    title: qsTr("Maintainer properties")
}
