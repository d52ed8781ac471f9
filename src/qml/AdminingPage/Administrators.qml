import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Administrators"
    title: qsTr("Administrators")
}
