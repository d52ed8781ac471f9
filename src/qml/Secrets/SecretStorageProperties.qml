import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Secret storage properties"
    title: qsTr("Secret storage properties")
}
