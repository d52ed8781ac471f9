import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Servers")
    firstPageName: "Servers"
}
