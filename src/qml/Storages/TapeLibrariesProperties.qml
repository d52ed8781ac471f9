import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tape library properties"
    title: qsTr("Tape library properties")
}
