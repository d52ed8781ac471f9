import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Virtual machine files"
    title: qsTr("Virtual machine files")
}
