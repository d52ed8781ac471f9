import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plans"
    title: qsTr("Maintenance plans")
}
