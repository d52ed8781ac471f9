import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Prepared resources"
    title: qsTr("Prepared resources")
}
