import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Dashboard")
    firstPageName: "Dashboard"
}
