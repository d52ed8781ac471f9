import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Remote replication")
    firstPageName: "Remote replication"
}
