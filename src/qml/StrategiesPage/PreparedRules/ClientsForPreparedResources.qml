import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Clients for prepared resources"
    title: qsTr("Clients for prepared resources")
}
