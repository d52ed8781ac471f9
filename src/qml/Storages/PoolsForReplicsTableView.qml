import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pools for replicas"
    title: qsTr("Pools for replicas")
}
