import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Remote replication properties"
    title: qsTr("Remote replication properties")
}
