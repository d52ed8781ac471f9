import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Cloud storage properties"
    title: qsTr("Cloud storage properties")
}
