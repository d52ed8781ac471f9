import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Media server properties"
    title: qsTr("Media server properties")
}
