import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Replica pool properties"
    title: qsTr("Replica pool properties")
}
