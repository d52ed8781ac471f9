import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Logs")
    firstPageName: "Logs"
}
