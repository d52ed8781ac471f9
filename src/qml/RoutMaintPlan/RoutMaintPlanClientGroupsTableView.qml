import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan: client groups"
    title: qsTr("Maintenance plan: client groups")
}
