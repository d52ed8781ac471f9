import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan: all resource types"
    title: qsTr("Maintenance plan: all resource types")
}
