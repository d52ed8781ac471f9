import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan: resource types"
    title: qsTr("Maintenance plan: resource types")
}
