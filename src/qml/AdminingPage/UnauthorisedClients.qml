import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Unauthorised clients"
    title: qsTr("Unauthorised clients")
}
