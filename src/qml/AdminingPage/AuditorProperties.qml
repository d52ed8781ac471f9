import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Auditor properties"
    title: qsTr("Auditor properties")
}
