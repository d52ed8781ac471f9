import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool groups"
    title: qsTr("Pool groups")
}
