import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tape cartridge properties"
    title: qsTr("Tape cartridge properties")
}
