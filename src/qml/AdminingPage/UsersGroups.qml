import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "User groups"
    title: qsTr("User groups")
}
