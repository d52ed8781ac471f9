import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Users"
    title: qsTr("Users")
}
