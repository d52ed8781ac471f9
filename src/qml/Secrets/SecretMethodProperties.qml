import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Secret method properties"
    title: qsTr("Secret method properties")
}
