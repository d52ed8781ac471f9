import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "User group properties"
    title: qsTr("User group properties")
}
