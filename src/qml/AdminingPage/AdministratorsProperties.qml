import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Administrator properties"
    title: qsTr("Administrator properties")
}
