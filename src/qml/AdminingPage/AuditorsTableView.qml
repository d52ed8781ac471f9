import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Auditors"
    title: qsTr("Auditors")
}
