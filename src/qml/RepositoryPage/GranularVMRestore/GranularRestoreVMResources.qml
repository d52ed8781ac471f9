import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Virtual machine resources"
    title: qsTr("Virtual machine resources")
}
