import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Tasks")
    firstPageName: "Tasks"
}
