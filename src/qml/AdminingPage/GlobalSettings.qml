import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Global configuration"
    title: qsTr("Global configuration")
}
