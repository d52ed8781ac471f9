import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tape drive properties"
    title: qsTr("Tape drive properties")
}
