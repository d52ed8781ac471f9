import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tape cartridges"
    title: qsTr("Tape cartridges")
}
