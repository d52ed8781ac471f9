import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool group properties"
    title: qsTr("Pool group properties")
}
