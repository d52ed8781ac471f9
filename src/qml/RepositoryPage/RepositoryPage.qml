import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Repository")
    firstPageName: "Repository"
}
