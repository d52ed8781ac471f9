import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool information"
    title: qsTr("Pool information")
}
