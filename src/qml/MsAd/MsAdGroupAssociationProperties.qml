import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Domain group association properties"
    title: qsTr("Domain group association properties")
}
