import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Modules for prepared resources"
    title: qsTr("Modules for prepared resources")
}
