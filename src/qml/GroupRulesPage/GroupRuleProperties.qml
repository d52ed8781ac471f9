import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Group rule properties"
    title: qsTr("Group rule properties")
}
