import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pools"
    title: qsTr("Pools")
}
