import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Rules for several resources"
    title: qsTr("Rules for several resources")
}
