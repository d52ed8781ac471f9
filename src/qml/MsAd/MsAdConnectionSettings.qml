import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Domain controller connection"
    title: qsTr("Domain controller connection")
}
