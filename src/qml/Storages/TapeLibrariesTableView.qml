import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tape libraries"
    title: qsTr("Tape libraries")
}
