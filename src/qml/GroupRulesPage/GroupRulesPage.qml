import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Group rules")
    firstPageName: "Group rules"
}
