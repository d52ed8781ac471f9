import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Supervisors"
    title: qsTr("Supervisors")
}
