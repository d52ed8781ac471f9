import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "User properties"
    title: qsTr("User properties")
}
