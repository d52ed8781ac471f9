import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Domain group associations"
    title: qsTr("Domain group associations")
}
