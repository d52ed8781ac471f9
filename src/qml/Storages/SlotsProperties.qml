import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Slot properties"
    title: qsTr("Slot properties")
}
