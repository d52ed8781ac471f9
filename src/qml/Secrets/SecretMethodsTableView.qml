import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Secret methods"
    title: qsTr("Secret methods")
}
