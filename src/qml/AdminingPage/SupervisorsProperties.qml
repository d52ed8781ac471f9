import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Supervisor properties"
    title: qsTr("Supervisor properties")
}
