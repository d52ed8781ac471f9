import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Objects")
    firstPageName: "Objects"
}
