import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Media servers"
    title: qsTr("Media servers")
}
