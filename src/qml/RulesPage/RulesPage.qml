import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Rules")
    firstPageName: "Rules"
}
