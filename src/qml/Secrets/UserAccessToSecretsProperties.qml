import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Access to secrets properties"
    title: qsTr("Access to secrets properties")
}
