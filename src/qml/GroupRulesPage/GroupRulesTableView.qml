import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Group rules"
    title: qsTr("Group rules")
}
