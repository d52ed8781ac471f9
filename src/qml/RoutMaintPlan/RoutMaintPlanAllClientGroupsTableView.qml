import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan: all client groups"
    title: qsTr("Maintenance plan: all client groups")
}
