import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Policies"
    title: qsTr("Policies")
}
