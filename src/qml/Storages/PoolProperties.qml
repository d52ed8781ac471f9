import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool properties"
    title: qsTr("Pool properties")
}
